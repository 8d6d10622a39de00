// What the program does with its store and its command line when they are not as they
// should be: a huge history entry, a store that cannot be written, a file that is not there.
#include "ui_fixture.h"

#include "platform/ui/Controls.h"
#include "platform/ui/WinApp.h"
#include "resources/Resource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "test_files.h"

namespace {

CComboBox& Target(CMainFrame& frame)
{
    return *frame.m_wndOperateBar.GetDlgItemAs<CComboBox>(IDC_TARGET);
}

} // namespace

class StoreTest : public UiTest {
protected:
    // The per-user store of the program, in the test's folder.
    QString StorePath() const { return TempPath(QString::fromUtf8("Harrow Works/ペアロ.conf")); }
};

TEST_F(StoreTest, AHugeHistoryEntryIsCutToWhatTheTargetBoxHolds)
{
    // A settings file edited by hand: a 10 MB entry before an ordinary one.
    QDir().mkpath(QFileInfo(StorePath()).path());
    WriteAll(StorePath(), "[History]\nHist0=" + QByteArray(10 * 1024 * 1024, '5') + "\nHist1=4.7k\n");
    StartApp(nullptr);
    CComboBox& target = Target(Frame());
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetLBText(0), std::string(31, '5'));
    EXPECT_EQ(target.GetLBText(1), "4.7k");
    // The close stores the entries as the list holds them.
    CloseApp();
    EXPECT_LT(QFileInfo(StorePath()).size(), 1000);
}

TEST_F(StoreTest, AStoreThatCannotBeWrittenIsReportedOnceAndTheWindowCloses)
{
    // Root ignores permission bits: a plain file where the maker's folder belongs, or a
    // folder where the settings file belongs, stops every writer.
    for (const bool blockFolder : {true, false}) {
        SCOPED_TRACE(blockFolder ? "the maker's folder is a file" : "the settings file is a folder");
        const QString maker = TempPath("Harrow Works");
        QDir(maker).removeRecursively();
        QFile::remove(maker);
        if (blockFolder)
            WriteAll(maker, "not a folder");
        else
            ASSERT_TRUE(QDir().mkpath(StorePath()));

        StartApp(nullptr);
        Target(Frame()).AddString("4.7k");
        m_seenBoxes.clear();
        ExpectMessageBox("設定を保存できませんでした。\n" + StorePath().toStdString());
        Frame().GetWidget()->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
        CloseApp();
        EXPECT_EQ(m_seenBoxes.size(), 1u);
        EXPECT_EQ(blockFolder, QFileInfo(maker).isFile());
        EXPECT_EQ(!blockFolder, QFileInfo(StorePath()).isDir());
    }
    // A store that can be written closes without a word (the fixture fails on any box),
    // also when a person left a line in it that is no setting.
    QDir(TempPath("Harrow Works")).removeRecursively();
    QFile::remove(TempPath("Harrow Works"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(StorePath()).path()));
    WriteAll(StorePath(), "[Settings]\nnote to self\n");
    StartApp(nullptr);
    m_seenBoxes.clear();
    CloseApp();
    EXPECT_TRUE(m_seenBoxes.empty());
    EXPECT_TRUE(ReadAll(StorePath()).contains("RseriesNo=1004\n"));
}

TEST_F(StoreTest, AFileOnTheCommandLineThatIsNotThereEndsTheStartWithStatus1)
{
    QDir().mkpath(TempPath("folder"));
    const QString paths[] = {TempPath("missing.txt"), TempPath("no such folder/a.txt"), TempPath("folder")};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        MakeApp(&m_profile, {path.toStdString()});
        m_seenBoxes.clear();
        ExpectMessageBox("ドキュメントを開けませんでした。\n" + path.toStdString());
        // A start that wrongly went on would wait in the event loop: this ends it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(0); });
        guard.start(3000);
        EXPECT_EQ(AfxWinMain(*m_pApp), 1);
        EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_FALSE(widget->isVisible()) << widget->metaObject()->className();
        EXPECT_EQ(m_seenBoxes.size(), 1u);
        CloseApp();
        EXPECT_FALSE(QFileInfo::exists(path) && QFileInfo(path).isFile());
    }
}
