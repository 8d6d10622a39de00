// The program end to end, as a person uses it: start with an empty settings folder, type
// a calculation into the bar, run it, save the answers through the save dialog, re-sort
// and save again, and find the exact export bytes in the files.
#include "test_view_support.h"

#include "document/AnswerExport.h"
#include "engine/AnswerList.h"
#include "platform/Cp932.h"
#include "platform/ui/SaveAs.h"
#include "ui/logic/ViewText.h"

#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include "test_files.h"

using namespace view_test;

namespace {


QByteArray Bytes(const std::string& s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// What the file must hold for the document's inputs and its rows in their present order.
QByteArray ExpectedExport(const CPairoDoc& doc)
{
    std::string text = ExportHeader({doc.m_dTarget, doc.m_nCalcType, doc.m_nSeries, doc.m_dErrLimit});
    const CAnswerList* answers = doc.GetAnswerList();
    for (int i = 0; i < answers->GetCount(); ++i)
        text += ExportLine(answers->GetData()[i]);
    return Bytes(Utf8ToCp932(text));
}

// The worked example, byte for byte: 5k in series from E6 within 1.0 %; 直列 is 92 BC 97 F1.
const char kHeader5k[] =
    "[Pairo answer]\n"
    "Target value\t: 5.000k\n"
    "Calc type\t\t: \x92\xbc\x97\xf1\n"
    "R series\t\t: E6\n"
    "Error limit\t\t: +/- 1.0%\n"
    "\n";
const char kLine330[] = "R1 =   330.0  : R2 =     4.7k : ANS =   5.030k : ERR =  +0.600 %\n";
const char kLine4k7[] = "R1 =     4.7k : R2 =   330.0  : ANS =   5.030k : ERR =  +0.600 %\n";

} // namespace

class EndToEndTest : public UiTest {
protected:
    // Ctrl+S, and the path of `fileName` in the test's folder typed into the dialog's
    // name box; `proposed` gets what the dialog offered.
    void SaveAs(const QString& fileName, QString* proposed = nullptr)
    {
        bool answered = false;
        WhenModal(kSaveAsDialogName, [&](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            if (proposed != nullptr && !dialog->selectedFiles().isEmpty())
                *proposed = dialog->selectedFiles().first();
            // The person types into the dialog, which has the keyboard.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QApplication::setActiveWindow(dialog);
            const bool ready = name != nullptr && QTest::qWaitForWindowActive(dialog);
            if (ready)
                name->setFocus();
            if (!ready || !name->hasFocus()) {
                ADD_FAILURE() << "the name box of the dialog cannot take the keyboard";
                dialog->reject();
                return;
            }
            name->selectAll();
            QTest::keyClicks(name, TempPath(fileName));
            EXPECT_EQ(dialog->selectedFiles(), QStringList(TempPath(fileName)));
            QTest::keyClick(name, Qt::Key_Return);
            answered = !dialog->isVisible();
            if (!answered)
                dialog->reject();
        });
        QMainWindow* main = Frame().GetMainWindow();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main->focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(answered) << "the dialog took no " << fileName.toStdString();
    }
};

TEST_F(EndToEndTest, ASeriesCalculationIsSavedReSortedAndSavedAgain)
{
    StartApp(nullptr);  // the per-user store, in this test's own folder
    CMainFrame& frame = Frame();
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    ASSERT_EQ(View(frame).GetItemCount(), 2);

    const QString first = TempPath("answers.txt");
    SaveAs("answers.txt");
    const QByteArray bytes = ReadAll(first);
    EXPECT_EQ(bytes.size(), 225);
    EXPECT_EQ(bytes, QByteArray(kHeader5k) + kLine330 + kLine4k7);
    EXPECT_EQ(bytes, ExpectedExport(Doc(frame)));

    // The export follows the table's order after a caption click.
    ClickCaption(frame, 0);
    ASSERT_EQ(Rows(frame)[0][0], "4.7k");
    const QString second = TempPath("resorted.txt");
    QString proposed;
    SaveAs("resorted.txt", &proposed);
    EXPECT_EQ(proposed, first);
    EXPECT_EQ(ReadAll(second), QByteArray(kHeader5k) + kLine4k7 + kLine330);
    EXPECT_EQ(ReadAll(second), ExpectedExport(Doc(frame)));
    EXPECT_EQ(ReadAll(first), bytes);
}

TEST_F(EndToEndTest, TheEnglishWindowSavesTheSameBytes)
{
    StartApp(nullptr, {"--lang", "en"});
    CMainFrame& frame = Frame();
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    ASSERT_EQ(View(frame).GetItemCount(), 2);
    EXPECT_EQ(Captions(frame), (std::vector<std::string>{"R1  ↑", "R2", "Result", "Error"}));
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "Done");
    EXPECT_EQ(frame.m_strFound, "Found 2 combinations.");
    SaveAs("answers.txt");
    EXPECT_EQ(ReadAll(TempPath("answers.txt")), QByteArray(kHeader5k) + kLine330 + kLine4k7);
}

TEST_F(EndToEndTest, SevenHundredAnswersAreSavedInTheTablesOrder)
{
    StartApp(nullptr);
    CMainFrame& frame = Frame();
    Calculate(frame, {kNonInverting, "1.5", IDC_E24, "5"});
    ASSERT_EQ(View(frame).GetItemCount(), 704);
    ClickCaption(frame, 3);  // ascending error
    ClickCaption(frame, 3);  // descending error

    const QString path = TempPath("gain.txt");
    SaveAs("gain.txt");
    const QByteArray bytes = ReadAll(path);
    EXPECT_EQ(bytes, ExpectedExport(Doc(frame)));
    EXPECT_EQ(bytes.count('\n'), 6 + 704);
    // The lines come in the order of the table's rows.
    const QList<QByteArray> lines = bytes.split('\n');
    const std::vector<Row> rows = Rows(frame);
    for (std::size_t i = 0; i < rows.size(); i += 100) {
        const CAnswer& answer = Doc(frame).GetAnswerList()->GetData()[i];
        EXPECT_EQ(CellTexts(answer), rows[i]) << i;
        EXPECT_EQ(lines[qsizetype(6 + i)] + '\n', Bytes(ExportLine(answer))) << i;
    }
}
