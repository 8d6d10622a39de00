// The save-as flow: the dialog, the file it writes, cancel, no data, a failing save.
#include "ui_fixture.h"

#include "document/PairoDoc.h"
#include "platform/Cp932.h"
#include "platform/ui/SaveAs.h"
#include "engine/CombinationCalc.h"
#include "resources/Resource.h"
#include "ui/logic/ViewText.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include "test_files.h"
#include "worked_example.h"

namespace {


// The worked example: 5k in series from E6 within 1.0 %.
QByteArray ExampleExport()
{
    const std::string bytes = Utf8ToCp932(kWorkedExampleUtf8);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

class SaveAsTest : public UiTest {
protected:
    CPairoDoc& Doc() { return *static_cast<CPairoDoc*>(Frame().GetActiveDocument()); }
    void RunExample()
    {
        Doc().m_dTarget = 5000.0;
        Doc().m_nCalcType = 0;
        Doc().m_nSeries = IDC_E6;
        Doc().m_dErrLimit = 1.0;
        Doc().m_nSortColumn = 0;
        Doc().RunCalc();
        ASSERT_EQ(Doc().GetAnswerCount(), 2);
    }
    // Answers the save dialog with `path` (accepted), or cancels it when `path` is empty;
    // `proposed` receives the file name the dialog offered.
    void AnswerSaveDialog(const QString& path, QString* proposed = nullptr)
    {
        WhenModal(kSaveAsDialogName, [path, proposed](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            if (proposed != nullptr && !dialog->selectedFiles().isEmpty())
                *proposed = dialog->selectedFiles().first();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name box as a whole path, as a person may type it (the
            // dialog leaves the box to the person while it has the keyboard).
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            EXPECT_EQ(dialog->selectedFiles(), QStringList(path));
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);  // the Save button
        });
    }
};

TEST_F(SaveAsTest, TheDialogOffersTheDocumentsNameAndTheTextFileTypes)
{
    StartApp(&m_profile);
    bool seen = false;
    WhenModal(kSaveAsDialogName, [&seen](QWidget* w) {
        auto* dialog = static_cast<QFileDialog*>(w);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QString("名前を付けて保存"));
        EXPECT_EQ(dialog->nameFilters(), QStringList({"ﾃｷｽﾄﾌｧｲﾙ(*.txt)", "すべてのﾌｧｲﾙ (*.*)"}));
        EXPECT_EQ(dialog->defaultSuffix(), QString("txt"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        ASSERT_FALSE(dialog->selectedFiles().isEmpty());
        EXPECT_EQ(dialog->selectedFiles().first(), QDir::current().absoluteFilePath("Pairoans.txt"));
        dialog->reject();
    });
    EXPECT_TRUE(Frame().SendCommand(ID_FILE_SAVE_AS));
    EXPECT_TRUE(seen);
}

TEST_F(SaveAsTest, AcceptedSaveWritesTheExportAndTheNextSaveProposesThatFile)
{
    StartApp(&m_profile);
    RunExample();
    const QString path = TempPath("answers.txt");
    AnswerSaveDialog(path);
    Frame().SendCommand(ID_FILE_SAVE_AS);
    const QByteArray bytes = ReadAll(path);
    EXPECT_EQ(bytes.size(), 225);
    EXPECT_EQ(bytes, ExampleExport());
    EXPECT_EQ(Doc().GetPathName(), path.toStdString());
    EXPECT_EQ(Frame().GetMainWindow()->windowTitle(), QString("ペアロ"));

    QString proposed;
    AnswerSaveDialog(QString(), &proposed);
    Frame().SendCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(proposed, path);
}

TEST_F(SaveAsTest, CtrlSOpensTheDialogAndCancelTouchesNothing)
{
    StartApp(&m_profile);
    RunExample();
    const QString path = TempPath("kept.txt");
    WriteAll(path, "earlier");
    bool seen = false;
    WhenModal(kSaveAsDialogName, [&seen, path](QWidget* w) {
        seen = true;
        auto* dialog = static_cast<QFileDialog*>(w);
        dialog->selectFile(path);
        dialog->reject();
    });
    QMainWindow* main = Frame().GetMainWindow();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(seen);
    EXPECT_EQ(ReadAll(path), QByteArray("earlier"));
    EXPECT_TRUE(Doc().GetPathName().empty());
}

TEST_F(SaveAsTest, ReplacingAFileAsksFirst)
{
    StartApp(&m_profile);
    RunExample();
    const QString path = TempPath("old.txt");
    WriteAll(path, "old content");
    AnswerSaveDialog(path);
    QString question;
    WhenModal("", [&question](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    Frame().SendCommand(ID_FILE_SAVE_AS);
    EXPECT_TRUE(question.contains("old.txt")) << question.toStdString();
    // Qt's own texts speak Japanese where Qt's Japanese translation is installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm")) {
        EXPECT_TRUE(question.contains("既に存在します")) << question.toStdString();
    }
    EXPECT_EQ(ReadAll(path), ExampleExport());
}

TEST_F(SaveAsTest, WithoutAnswersTheMessageShowsAndNoFileIsTouched)
{
    StartApp(&m_profile);
    // An existing file, after "はい" to the question whether to replace it, keeps its content.
    const QString path = TempPath("empty.txt");
    WriteAll(path, "something before");
    AnswerSaveDialog(path);
    WhenModal("", [](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
    ExpectMessageBox("データがありません");
    Frame().SendCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(ReadAll(path), QByteArray("something before"));
    // A new name creates no file; a failed run counts as no answers.
    Doc().m_dTarget = 100.0;
    Doc().m_nCalcType = 1;
    Doc().m_nSeries = IDC_E24;
    Doc().m_dErrLimit = 1.0;
    ExpectMessageBox(*OutcomeMessage(CALC_SINGLE, 100.0));
    Doc().RunCalc();
    ASSERT_EQ(Doc().GetAnswerCount(), 0);
    const QString fresh = TempPath("fresh.txt");
    AnswerSaveDialog(fresh);
    ExpectMessageBox("データがありません");
    Frame().SendCommand(ID_FILE_SAVE_AS);
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_TRUE(Doc().GetPathName().empty());
}

TEST_F(SaveAsTest, AFailedSaveSaysSoAndKeepsTheDocumentsName)
{
    StartApp(&m_profile);
    RunExample();
    // A folder where no file can be made, not even by root (a folder that is not there
    // is refused by the dialog itself).
    const QString path = "/proc/pairo-answers.txt";
    AnswerSaveDialog(path);
    ExpectMessageBox("ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。");
    Frame().SendCommand(ID_FILE_SAVE_AS);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(Doc().GetPathName().empty());
    EXPECT_EQ(Frame().GetMainWindow()->windowTitle(), QString("ペアロ"));
}
