// The file dialogs, to save and to open: a folder that is not there, where they open,
// the width of their file lists, and the lists' texts in Japanese.
#include "ui_fixture.h"

#include "document/PairoDoc.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/SaveAs.h"
#include "platform/ui/SaveDialog.h"
#include "resources/Resource.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QScreen>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <vector>

namespace {

// Drives the save and open dialogs from callbacks that run while the dialog is up. SetUp starts
// the application and computes two answers, so that a save has something to write. Each test
// registers its callback with WhenModal, then opens the dialog, and that call blocks until the
// callback has closed it. What the callback saw is kept in locals captured by reference and
// checked afterwards. The two list tests run the same checks on both dialogs through BothDialogs.
class SaveDialogTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        StartApp(&m_profile);
        CPairoDoc& doc = *static_cast<CPairoDoc*>(Frame().GetActiveDocument());
        doc.m_dTarget = 5000.0;
        doc.m_nCalcType = 0;
        doc.m_nSeries = IDC_E6;
        doc.m_dErrLimit = 1.0;
        doc.RunCalc();
        // With no answers a save shows a message and writes no file. A fatal failure in SetUp also
        // keeps the test body from running.
        ASSERT_EQ(doc.GetAnswerCount(), 2);
    }
    static void Choose(QFileDialog* dialog, const QString& path)
    {
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // Called by name because accept is protected in QFileDialog. The direct connection runs it
        // before Choose returns, so the caller can look at the outcome at once.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // the Save button
    }
    // The two file dialogs, each by its object name and what opens it.
    struct Opener {
        const char* name;
        std::function<void()> open;
    };
    std::vector<Opener> BothDialogs()
    {
        // The lambdas hold this, so the list must not outlive the test object.
        return {{kSaveAsDialogName, [this] { Frame().SendCommand(ID_FILE_SAVE_AS); }},
                {kOpenFileDialogName, [this] {
                     DoOpenFileDialog(Frame().GetWidget(), "在庫リストを開く", {"テキスト ファイル (*.txt)"}, "");
                 }}};
    }
    // Waits until the dialog's list shows `rows` entries of its folder.
    static QTreeView* LoadedList(QFileDialog* dialog, int rows)
    {
        auto* view = dialog->findChild<QTreeView*>("treeView");
        // The model reads the folder in the background and delivers rows through the event loop,
        // so the wait has to process events; a plain sleep would see none. It gives up after 200
        // rounds of 10 ms, about 2 seconds, and returns the view with the rows it has, or null if
        // there is no such view.
        for (int i = 0; i < 200 && view != nullptr && view->model()->rowCount(view->rootIndex()) < rows; ++i)
            QTest::qWait(10);
        return view;
    }
};

TEST_F(SaveDialogTest, AFolderThatIsNotThereIsReportedAndTheDialogStaysOpen)
{
    const QString missing = TempPath("no-such-folder/answers.txt");
    const QString good = TempPath("answers.txt");
    // Registered before the dialog opens, because the message appears while Choose is still
    // running inside the callback.
    ExpectMessageBox(QDir::toNativeSeparators(TempPath("no-such-folder")).toStdString() +
                     "\nパスが存在しません。\nパスが正しいかどうか確認してください。");
    bool stayedOpen = false;
    WhenModal(kSaveAsDialogName, [&](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        Choose(dialog, missing);
        // A result of 0 also stands for a rejected dialog, so visibility is needed to tell "still
        // open" from "cancelled".
        stayedOpen = dialog->isVisible() && dialog->result() == 0;
        // The same dialog must then accept a good path; this also closes it, so that SendCommand
        // returns.
        Choose(dialog, good);
    });
    EXPECT_TRUE(Frame().SendCommand(ID_FILE_SAVE_AS));
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(QFileInfo::exists(TempPath("no-such-folder")));
    EXPECT_TRUE(QFileInfo(good).isFile());
}

TEST_F(SaveDialogTest, TheDialogOpensCentredOnTheMainWindowAndShowsItsColumnsWhole)
{
    QMainWindow* main = Frame().GetMainWindow();
    const QRect screen = main->screen()->availableGeometry();
    // Puts the window's centre on the screen's, leaving room for the dialog around it. On a free
    // area of 1280 by 1024 the centre is 639,511; a 640 by 480 window has its own at 319,239 and
    // moves to 320,272.
    main->move(screen.center() - main->rect().center());
    QCoreApplication::processEvents();
    {
        // The inner block closes the file, so its 5 bytes are on disk before a dialog lists it.
        QFile file(TempPath("a.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("12345");
    }
    ASSERT_TRUE(QDir(TempPath("")).mkdir("sub"));
    for (const Opener& opener : BothDialogs()) {
        // Taken while the dialog is showing and compared once it has closed.
        QRect place;
        std::vector<std::string> cut;  // the texts that do not fit their column
        WhenModal(opener.name, [&](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            place = dialog->frameGeometry();
            QTreeView* view = LoadedList(dialog, 2);
            ASSERT_NE(view, nullptr);
            QAbstractItemModel* model = view->model();
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < model->rowCount(root); ++row)
                for (int column = 0; column < 4; ++column) {
                    // A 100 px column with a 16 px icon leaves 76 px for a name and 92 px for a
                    // text in the other columns.
                    const QString text = model->index(row, column, root).data().toString();
                    // The text with the cell's margins and, in the name column, the icon.
                    const int room = view->columnWidth(column) - (column == 0 ? view->iconSize().width() + 8 : 8);
                    if (view->fontMetrics().horizontalAdvance(text) > room)
                        cut.push_back(text.toStdString());
                }
            // Wide columns alone would satisfy the check above; together they must also fit the
            // view without scrolling sideways.
            int total = 0;
            for (int column = 0; column < 4; ++column)
                total += view->columnWidth(column);
            EXPECT_LE(total, view->viewport()->width());
            dialog->reject();
        });
        opener.open();
        const QPoint offset = place.center() - main->frameGeometry().center();
        // The sum of both distances may be 4 px, which leaves room for rounding: 3,1 passes, 3,2
        // does not.
        EXPECT_LE(offset.manhattanLength(), 4) << opener.name << " " << offset.x() << "," << offset.y();
        EXPECT_TRUE(screen.contains(place)) << opener.name;
        // The message is evaluated only on failure, when the list has a first element.
        EXPECT_TRUE(cut.empty()) << opener.name << " " << cut.front();
    }
}

TEST_F(SaveDialogTest, TheFileListSpeaksJapanese)
{
    {
        QFile file(TempPath("a.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("12345");
    }
    ASSERT_TRUE(QDir(TempPath("")).mkdir("sub"));
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Read from the file itself, since its time differs with each run.
    const QString date = japanese.toString(QFileInfo(TempPath("a.txt")).lastModified(), QLocale::ShortFormat);
    for (const Opener& opener : BothDialogs()) {
        SCOPED_TRACE(opener.name);
        // Keyed by name, so the order in which the list sorts files and folders doesn't matter.
        std::map<QString, QStringList> rows;
        QLocale dialogLocale;
        WhenModal(opener.name, [&](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            dialogLocale = dialog->locale();
            QTreeView* view = LoadedList(dialog, 2);
            ASSERT_NE(view, nullptr);
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row) {
                QStringList cells;
                // Size, type and date; column 0, the name, becomes the key.
                for (int column = 1; column < 4; ++column)
                    cells << view->model()->index(row, column, root).data().toString();
                rows[view->model()->index(row, 0, root).data().toString()] = cells;
            }
            dialog->reject();
        });
        opener.open();
        EXPECT_EQ(dialogLocale.language(), QLocale::Japanese);
        // Fatal because operator[] would add an empty list for a missing name, and the cells
        // indexed below would not exist.
        ASSERT_EQ(rows.count("a.txt"), 1u);
        // The 5 bytes are rounded up to a whole KB.
        EXPECT_EQ(rows["a.txt"], QStringList({"1 KB", "TXT ファイル", date}));
        ASSERT_EQ(rows.count("sub"), 1u);
        // A folder shows no size.
        EXPECT_EQ(rows["sub"][0], QString());
        EXPECT_EQ(rows["sub"][1], QString("ファイル フォルダー"));
    }
    // The Japanese short form: the year first, as 2026/12/20 7:51.
    EXPECT_TRUE(date.startsWith(QString::number(QFileInfo(TempPath("a.txt")).lastModified().date().year()) + "/"))
        << date.toStdString();
}

} // namespace
