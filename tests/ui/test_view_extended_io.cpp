// The extended search against pairo-cli, its csv save through the save-as flow, and the
// stock list chosen in the file dialog, with a file that cannot be read.
#include "test_view_extended_support.h"

#include "cli/PairoCli.h"
#include "document/NetworkCsv.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/SaveAs.h"
#include "settings/SettingsKeys.h"
#include "test_files.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>

using namespace view_test;

namespace {

// The count of characters read must equal the whole length, so a cell such as "4.7x" is reported
// and not taken as 4.7. The check is not fatal: the value is returned either way.
double Number(const std::string& text)
{
    std::size_t used = 0;
    const double value = ReadNumber(text, &used);
    EXPECT_EQ(used, text.size()) << text;
    return value;
}

// The numbers of one csv row against the answer they stand for, bit for bit.
void ExpectRowIsAnswer(const std::vector<std::string>& row, const CNetworkAnswer& answer, std::size_t i)
{
    // The ten columns are the shape, R1 to R4, the value, its error, the minimum, the maximum and
    // the worst error. A wrong count ends only this function, before an index could run past the
    // row; the caller's loop goes on.
    ASSERT_EQ(row.size(), 10u) << i;
    EXPECT_EQ(row[0], ShapeText(answer)) << i;
    // The csv has four resistor columns whatever the answer uses: with m_nCount = 2, R1 and R2
    // must equal the answer's values and R3 and R4 must be empty.
    for (int r = 0; r < 4; ++r) {
        if (r < answer.m_nCount)
            EXPECT_EQ(Number(row[static_cast<std::size_t>(1 + r)]), answer.m_dR[static_cast<std::size_t>(r)]) << i;
        else
            EXPECT_EQ(row[static_cast<std::size_t>(1 + r)], "") << i;
    }
    EXPECT_EQ(Number(row[5]), answer.m_dValue) << i;
    EXPECT_EQ(Number(row[6]), answer.m_dError) << i;
    EXPECT_EQ(Number(row[8]), answer.m_dMax) << i;
}

} // namespace

// The same search is made in the window and on the command line, then compared row by row. The
// order is part of the comparison, since row i of the document is matched with record i + 1.
TEST_F(UiTest, TheExtendedTableHasPairoClisAnswersInItsOrder)
{
    struct Case {
        // One search in both forms: pattern is the window's choice and cliPattern the name that
        // the command line takes for it.
        int pattern;
        const char* cliPattern;
        const char* target;
        const char* limit;
    };
    for (const Case& c : {Case{kSeries, "series", "4.7k", "0.2"}, Case{kDivider, "divider", "0.3", "0.1"}}) {
        StartApp(&m_profile);
        CMainFrame& frame = Frame();
        // The second pass starts with the profile of the first, in which the bar was left visible;
        // an unconditional toggle would hide it.
        if (!ExtBar(frame).IsBarVisible())
            ToggleExtendedBar(frame);
        ChooseExtSeries(frame, kE96);
        ChooseResistors(frame, 3);
        ChoosePattern(frame, c.pattern);
        TypeInto(ErrLimitEdit(frame), c.limit);
        TypeInto(TargetEdit(frame), c.target);
        PressEnter(frame);

        const CliResult cli = RunPairoCli({"--pattern", c.cliPattern, "--series", "E96", "--resistors", "3",
                                           "--limit", c.limit, "--format", "csv", c.target});
        ASSERT_EQ(cli.exitCode, 0) << cli.err;
        const auto records = ReadCsv(cli.out);
        // The first record is the heading, so more than two records mean at least two answers,
        // without which the order would not be tested.
        ASSERT_GT(records.size(), 2u) << c.target;
        const std::vector<CNetworkAnswer>& rows = Doc(frame).GetExtendedRows();
        ASSERT_EQ(rows.size(), records.size() - 1) << c.target;
        ASSERT_EQ(View(frame).GetItemCount(), static_cast<int>(rows.size()));
        const auto table = AllRows(frame);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ExpectRowIsAnswer(records[i + 1], rows[i], i);
            // The table writes resistors as the command line's table does.
            EXPECT_EQ(table[i][0], records[i + 1][0]) << i;
            // The csv gives the full number and the table its short form, so the number is put
            // through ResistorCell before the two are compared.
            EXPECT_EQ(table[i][1], ResistorCell(Number(records[i + 1][1]))) << i;
        }
        EXPECT_EQ(frame.m_strFound, std::to_string(rows.size()) + " 組見つかりました。");
        CloseApp();
    }
}

// The sort is changed before saving, so a file written in the order of the search and not of the
// table would fail.
TEST_F(UiTest, ExtendedAnswersAreSavedAsCsvInTheTablesOrderAndBaseAnswersAsText)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ToggleExtendedBar(frame);
    ChooseExtSeries(frame, kE48);
    ChooseResistors(frame, 3);
    TypeInto(ExtEdit(frame, IDC_EXT_TOLERANCE), "2");
    Calculate(frame, {kParallel, "3.3k", IDC_E24, "0.2"});
    ASSERT_GT(View(frame).GetItemCount(), 3);
    ClickCaption(frame, 1);  // R1 ascending: the file follows the table

    // Sets up the answer to the dialog, then opens it with Ctrl+S. An empty path cancels; in both
    // cases the dialog's filters and proposed name are first handed back through the two pointers.
    auto saveAs = [this](const QString& path, QStringList* filters, QString* proposed) {
        // The handler is registered before the key is sent, because the modal dialog holds up the
        // code that opened it. It captures by value, which copies the pointers, so its writes
        // still reach the caller's variables.
        WhenModal(kSaveAsDialogName, [=](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            *filters = dialog->nameFilters();
            *proposed = dialog->selectedFiles().value(0);
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name box as a whole path, then the Save button.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            // accept() is protected in QFileDialog, so it is invoked by name. The direct
            // connection makes it run at once, inside the handler.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        });
        QMainWindow* main = Frame().GetMainWindow();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        // The key goes to the widget with the focus, hence the wait for an active window above;
        // the shortcut needs one too.
        QTest::keyClick(main->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    };
    QStringList filters;
    QString proposed;
    const QString path = TempPath("answers.csv");
    saveAs(path, &filters, &proposed);
    EXPECT_EQ(filters.value(0), QString("CSV ファイル (*.csv)"));
    EXPECT_TRUE(proposed.endsWith(".csv")) << proposed.toStdString();
    const QByteArray bytes = ReadAll(path);
    // The file begins with the three bytes of the UTF-8 byte order mark. They are skipped before
    // parsing, or they would become part of the first heading, "shape".
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const auto records = ReadCsv(std::string_view(bytes.constData() + 3, static_cast<std::size_t>(bytes.size() - 3)));
    ASSERT_EQ(records.size(), static_cast<std::size_t>(View(frame).GetItemCount()) + 1);
    EXPECT_EQ(records[0], (std::vector<std::string>{"shape", "R1", "R2", "R3", "R4", "value", "error_percent", "min",
                                                    "max", "worst_error_percent"}));
    // The document's rows are expected in the table's present order, so record i + 1, row i and
    // table line i all stand for the same answer.
    const std::vector<CNetworkAnswer>& rows = Doc(frame).GetExtendedRows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ExpectRowIsAnswer(records[i + 1], rows[i], i);
        EXPECT_EQ(CellValue(View(frame).GetListCtrl().GetItemText(static_cast<int>(i), 1)),
                  CellValue(AllRows(frame)[i][1]));
    }
    // Starts at 2 because record 0 is the heading and record 1 has no answer before it. Equal
    // values of R1 may follow each other.
    for (std::size_t i = 2; i < records.size(); ++i)
        EXPECT_LE(Number(records[i - 1][1]), Number(records[i][1])) << i;

    // Base answers: the text export is the only type, as before.
    ToggleExtendedBar(frame);
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    // The empty path cancels the dialog: only the offered file types matter here, and nothing is
    // written.
    saveAs(QString(), &filters, &proposed);
    EXPECT_EQ(filters, QStringList({"ﾃｷｽﾄﾌｧｲﾙ(*.txt)", "すべてのﾌｧｲﾙ (*.*)"}));
}

// One path goes through three states: a file with a bad line, the same file mended, and the file
// removed. It is chosen in the dialog only once.
TEST_F(UiTest, AStockListIsChosenInTheFileDialogAndABadLineStopsTheSearch)
{
    const QString path = TempPath("在庫.txt");
    // Comments and blank lines count as lines: "# 在庫" is 1, "4k7" is 2, "10k, 1%" is 3, the blank
    // line is 4, and "ten k" is 5, the number that the message gives.
    WriteAll(path, "# 在庫\n4k7\n10k, 1%\n\nten k\n");
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ToggleExtendedBar(frame);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.GetMainWindow()));

    // Set inside the handler, so that a click which opens no dialog fails the test instead of
    // leaving the handler's checks unrun.
    bool opened = false;
    WhenModal(kOpenFileDialogName, [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        opened = true;
        EXPECT_EQ(dialog->locale().language(), QLocale::Japanese);
        EXPECT_EQ(dialog->windowTitle(), QString("在庫リストを開く"));
        const QPoint centre = frame.GetMainWindow()->frameGeometry().center();
        // A few pixels are allowed for rounding, since the centre of a rectangle is a whole number
        // and the two sizes may differ in parity.
        EXPECT_LE((dialog->frameGeometry().center() - centre).manhattanLength(), 4);
        // Typed into the name box as a whole path, as a person may type it; the dialog
        // takes the typed file whether or not it has read the folder yet.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        EXPECT_EQ(dialog->selectedFiles(), QStringList(path));
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // the Open button
    });
    // The handler above runs during this click, while the dialog is open; its captures by
    // reference are therefore still alive.
    QTest::mouseClick(ExtButton(frame, IDC_EXT_STOCK), Qt::LeftButton);
    ASSERT_TRUE(opened);
    EXPECT_EQ(ExtBar(frame).GetDlgItemText(IDC_EXT_STOCK_NAME), "在庫.txt");
    // Choosing a file also switches the series to the stock list, with no second step in the combo
    // box.
    EXPECT_EQ(ExtCombo(frame, IDC_EXT_SERIES)->currentText(), QString("在庫リスト"));
    // The bar shows the file name alone, while the inputs keep the whole path that the search
    // needs.
    EXPECT_EQ(frame.GetExtendedInputs().strStockFile, ToUtf8(path));

    // The expected message is announced before the search that raises it, since the box appears
    // while Calculate is still running.
    ExpectMessageBox("在庫リストの 5 行目を読めません： 「ten k」\nファイル： " + ToUtf8(path));
    Calculate(frame, {kSeries, "14.7k", IDC_E24, "1.0"});
    // One bad line refuses the whole list: 4k7 and 10k were readable and would give 14.7k, yet no
    // answer is shown.
    EXPECT_EQ(View(frame).GetItemCount(), 0);
    EXPECT_TRUE(Doc(frame).GetExtendedRows().empty());
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
    EXPECT_TRUE(TargetHasFocus(frame));

    // Mended, the list is searched: 4.7k and 10k in series.
    WriteAll(path, "# 在庫\n4k7\n10k, 1%\n");
    // The file is not chosen again, so this passes only if the search reads it afresh. 4.7k + 10k
    // = 14.7k meets the target exactly and comes first.
    Calculate(frame, {kSeries, "14.7k", IDC_E24, "1.0"});
    ASSERT_GE(View(frame).GetItemCount(), 1);
    EXPECT_EQ(AllRows(frame)[0][1], "4.7k");
    EXPECT_EQ(AllRows(frame)[0][2], "10k");

    // A file that is gone: its name, no line.
    QFile::remove(path);
    ExpectMessageBox("在庫リストを読めません\nファイル： " + ToUtf8(path));
    Calculate(frame, {kSeries, "14.7k", IDC_E24, "1.0"});
    EXPECT_EQ(View(frame).GetItemCount(), 0);
}

TEST_F(UiTest, AStoredStockListWithoutEndIsRefusedAtItsFirstLine)
{
    // The entries are written straight into the profile before StartApp, so this path comes from
    // storage and does not pass through the file dialog.
    m_profile.WriteProfileInt("Extended", "Visible", 1);
    m_profile.WriteProfileInt("Extended", "Series", kExtSeriesStock);
    m_profile.WriteProfileString("Extended", "StockFile", "/dev/zero");
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.GetMainWindow()));
    EXPECT_EQ(frame.GetExtendedInputs().strStockFile, "/dev/zero");
    ExpectMessageBox("在庫リストの 1 行目を読めません\nファイル： /dev/zero");
    Calculate(frame, {kSeries, "14.7k", IDC_E24, "1.0"});
    EXPECT_EQ(View(frame).GetItemCount(), 0);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
}

// The table's cells are compared with the text that the command line prints for people, not with
// its csv, so the written form of the current and the power is compared too.
TEST_F(UiTest, ADividerWithItsInputVoltageShowsTheOutputCurrentAndPowerThatPairoCliPrints)
{
    struct Case {
        const char* fix;  // 固定, and pairo-cli's --fix when not empty
        const char* limit;
    };
    for (const Case& c : {Case{"", "1"}, Case{"Ri=10k", "3"}}) {
        StartApp(&m_profile);
        CMainFrame& frame = Frame();
        if (!ExtBar(frame).IsBarVisible())
            ToggleExtendedBar(frame);
        ChooseExtSeries(frame, kE96);
        ChoosePattern(frame, kDivider);
        Idle();  // the voltage box is enabled for the divider
        // The box named for Vref takes the input voltage for a divider: 12 V in, with the 3.3
        // typed below as the output voltage wanted.
        TypeInto(ExtEdit(frame, IDC_EXT_VREF), "12");
        // Typed even when it is empty, because the bar keeps its values in the profile from one
        // run to the next.
        TypeInto(ExtEdit(frame, IDC_EXT_FIX), c.fix);
        TypeInto(ErrLimitEdit(frame), c.limit);
        TypeInto(TargetEdit(frame), "3.3");
        PressEnter(frame);

        const std::vector<std::string> captions = Captions(frame);
        EXPECT_EQ(captions, (std::vector<std::string>{"構成", "R1", "R2", "出力電圧", "誤差  ↑", "電流", "最大電力"}));
        std::vector<std::string> args{"--pattern", "divider", "--series", "E96", "--vin", "12", "--limit", c.limit};
        // The option is passed only with a value, so the first case runs the command line without
        // --fix at all.
        if (*c.fix != '\0')
            args.insert(args.end(), {"--fix", c.fix});
        args.emplace_back("3.3");
        const CliResult cli = RunPairoCli(args);
        ASSERT_EQ(cli.exitCode, 0) << cli.err;
        // The terminal's table: a heading, then per answer its cells apart by blanks, the
        // shape's two words first, the value seventh from the end and the current and the
        // power last.
        std::vector<std::vector<std::string>> lines;
        // Takes one line off the front at each turn. find() gives npos for a last line without a
        // line break, and both min() calls then hold the end at the length of the text, so the
        // loop still finishes.
        for (std::string_view rest = cli.out; !rest.empty();) {
            const std::size_t end = std::min(rest.find('\n'), rest.size());
            std::vector<std::string>& words = lines.emplace_back();
            for (std::string_view line = rest.substr(0, end); !line.empty();) {
                // Columns are padded with several blanks, so runs of them are skipped. Nothing but
                // blanks left on the line ends it without adding an empty word.
                const std::size_t word = line.find_first_not_of(' ');
                if (word == std::string_view::npos) break;
                line.remove_prefix(word);
                const std::size_t blank = std::min(line.find(' '), line.size());
                words.emplace_back(line.substr(0, blank));
                line.remove_prefix(blank);
            }
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        const auto table = AllRows(frame);
        ASSERT_GT(table.size(), 2u) << c.fix;
        ASSERT_EQ(table[0].size(), captions.size());
        ASSERT_EQ(table.size() + 1, lines.size()) << cli.out;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::vector<std::string>& words = lines[i + 1];
            ASSERT_GE(words.size(), 9u) << i;
            EXPECT_EQ(table[i][1], words[2]) << i;
            EXPECT_EQ(table[i][2], words[3]) << i;
            // With Ri fixed at 10k, every answer has it in the R1 column and only R2 varies.
            if (*c.fix != '\0') {
                EXPECT_EQ(table[i][1], "10k") << i;
            }
            // Six digits beside the terminal's four decimals: both the rounding of one value.
            EXPECT_NEAR(Number(table[i][3]), Number(words[words.size() - 7]), 0.5e-4 + 0.5e-5) << i;
            // These two are compared as text, so the digits and the unit must agree in both
            // programs.
            EXPECT_EQ(table[i][5], words[words.size() - 2]) << i;
            EXPECT_EQ(table[i][6], words[words.size() - 1]) << i;
        }
        CloseApp();
    }
}
