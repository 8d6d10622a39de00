// The main window's menus and their commands, the about box and help.
#include "ui_fixture.h"

#include "platform/ui/HelpWindow.h"
#include "platform/ui/WindowRules.h"
#include "platform/ui/StatusBar.h"
#include "resources/Resource.h"
#include "resources/Resources.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

namespace {

// The menu is found by its object name, "menu128_" plus its position in the bar, so index 1 looks
// up "menu128_1". findChild gives null for an unknown name and the callers use the result at once,
// so index has to be 0, 1 or 2.
QMenu* Popup(CMainFrame& frame, int index)
{
    return frame.GetMainWindow()->menuBar()->findChild<QMenu*>(QString("menu128_%1").arg(index));
}

// A separator becomes "-", so one list comparison checks the wording, the order and the places of
// the separators together.
QStringList Texts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

// ASSERT_TRUE needs a function that returns void. A failed open leaves this helper only: the
// failure is recorded and the calling test runs on. The QFile destructor closes the file, so the
// bytes are written out before the caller goes on.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST_F(UiTest, TheMenusHoldTheTextsOfTheResources)
{
    StartApp(&m_profile);
    QMenuBar* bar = Frame().GetMainWindow()->menuBar();
    QStringList titles;
    // QAction::text() keeps the & that marks the key letter, so the expected strings carry it as
    // well.
    for (QAction* a : bar->actions())
        titles << a->text();
    EXPECT_EQ(titles, QStringList({"ﾌｧｲﾙ(&F)", "表示(&V)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_EQ(Texts(Popup(Frame(), 0)), QStringList({"計算結果を保存(&S)...", "-", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"}));
    EXPECT_EQ(Texts(Popup(Frame(), 1)), QStringList({"ｵﾍﾟﾚｰﾄ ﾊﾞｰ (&O)", "拡張バー(&E)", "ｽﾃｰﾀｽ ﾊﾞｰ (&S)", "-", "言語 / Language(&L)"}));
    EXPECT_EQ(Texts(Popup(Frame(), 2)), QStringList({"ﾄﾋﾟｯｸの検索(&H)", "-", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."}));
    // Every item has a handler somewhere on the route, so all are enabled.
    for (int i = 0; i < 3; ++i) {
        // The menus are never opened here, so their items are refreshed by hand before their state
        // is read.
        Frame().UpdateMenu(Popup(Frame(), i));
        for (QAction* a : Popup(Frame(), i)->actions())
            EXPECT_TRUE(a->isSeparator() || a->isEnabled()) << a->text().toStdString();
    }
}

// The first run ends with both bars hidden: the status bar after one toggle, the operate bar after
// three (hidden, shown, hidden). The second start uses the same profile, so finding both bars
// visible shows that the hidden state is not carried over.
TEST_F(UiTest, TheBarTogglesCarryCheckMarksAndBothBarsComeBackAfterARestart)
{
    StartApp(&m_profile);
    QMenu* view = Popup(Frame(), 1);
    QAction* operateBar = view->findChild<QAction*>("ID_VIEW_OPERATE_BAR");
    QAction* statusBar = view->findChild<QAction*>("ID_VIEW_STATUS_BAR");
    Frame().UpdateMenu(view);
    EXPECT_TRUE(operateBar->isChecked());
    EXPECT_TRUE(statusBar->isChecked());

    operateBar->trigger();
    statusBar->trigger();
    EXPECT_FALSE(Frame().m_wndOperateBar.IsBarVisible());
    EXPECT_FALSE(Frame().m_wndStatusBar.IsBarVisible());
    // Triggering an item changes the bar at once. The check mark is read only after another
    // UpdateMenu, which brings the item in line with the bar.
    Frame().UpdateMenu(view);
    EXPECT_FALSE(operateBar->isChecked());
    EXPECT_FALSE(statusBar->isChecked());

    operateBar->trigger();
    Frame().UpdateMenu(view);
    EXPECT_TRUE(operateBar->isChecked());
    EXPECT_TRUE(Frame().m_wndOperateBar.IsBarVisible());
    // Hidden once more, so that the restart has something to bring back for this bar too.
    operateBar->trigger();
    CloseApp();

    StartApp(&m_profile);
    EXPECT_TRUE(Frame().m_wndOperateBar.IsBarVisible());
    EXPECT_TRUE(Frame().m_wndStatusBar.IsBarVisible());
    EXPECT_EQ(Frame().GetMainWindow()->toolBarArea(Frame().m_wndOperateBar.GetToolBar()), Qt::TopToolBarArea);
}

TEST_F(UiTest, TheOperationBarDocksAtTheTopOrTheBottomOnly)
{
    StartApp(&m_profile);
    QToolBar* bar = Frame().m_wndOperateBar.GetToolBar();
    // The whole set of areas is compared, so an extra left or right area would fail as surely as a
    // missing one.
    EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    EXPECT_TRUE(bar->isFloatable());  // outside the docks it floats in its own window
    EXPECT_TRUE(bar->isMovable());
    // By default QMainWindow builds a menu here for showing and hiding its toolbars. Null means
    // that a right click on the bar area offers no second way past the View menu.
    EXPECT_EQ(Frame().GetMainWindow()->createPopupMenu(), nullptr);
}

TEST_F(UiTest, TheExecuteButtonIsAlwaysEnabledAndThePanesAreUpdated)
{
    StartApp(&m_profile);
    CWnd* execute = Frame().m_wndOperateBar.GetDlgItem(IDC_EXECUTE);
    EXPECT_TRUE(execute->IsWindowEnabled());
    // Disabling the button by hand lasts only until the next idle pass, which works out its state
    // anew.
    execute->EnableWindow(false);
    Idle();
    EXPECT_TRUE(execute->IsWindowEnabled());
    // The assignment changes nothing on screen by itself; the pane takes the text over during
    // Idle().
    Frame().m_strFound = "12 組見つかりました。";
    Idle();
    EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1), "12 組見つかりました。");
    unsigned id = 0, style = 0;
    int width = 0;
    // GetPaneInfo fills all three variables, and they are reused for the next pane, so each check
    // has to stand right after its own call.
    Frame().m_wndStatusBar.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(id, unsigned(ID_INDICATOR_FOUND));
    EXPECT_EQ(width, 200);
    Frame().m_wndStatusBar.GetPaneInfo(0, id, style, width);
    EXPECT_EQ(style, unsigned(SBPS_NOBORDERS | SBPS_STRETCH));
    Frame().m_wndStatusBar.GetPaneInfo(2, id, style, width);
    EXPECT_EQ(id, unsigned(ID_INDICATOR_NUM));
}

TEST_F(UiTest, TheAboutBoxShowsItsTextsAndClosesWithOkEscOrTheCloseBox)
{
    StartApp(&m_profile);
    const QRect before = Frame().GetMainWindow()->frameGeometry();
    // Return is sent to the dialog, not to the button. QDialog passes it on to the default button,
    // which is why isDefault() is checked before the box is closed.
    const std::vector<std::function<void(QDialog*)>> ways = {
        [](QDialog* d) { d->findChild<QPushButton*>("IDOK")->click(); },
        [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](QDialog* d) { d->close(); },
        [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); },
    };
    for (const auto& close : ways) {
        bool seen = false;
        // The callback has to be in place before SendCommand, which comes back only when the box
        // is closed. The flag then proves that the callback ran, as its checks would otherwise be
        // skipped without a sound.
        WhenModal("IDD_ABOUTBOX", [&](QWidget* w) {
            auto* dialog = static_cast<QDialog*>(w);
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), QString("ﾊﾞｰｼﾞｮﾝ情報"));
            QStringList texts;
            // The icon is a QLabel too, but it has no text. Leaving out the empty labels leaves
            // just the version line.
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            EXPECT_EQ(texts, QStringList({"ペアロ Ver.1.00 (build:19970905)"}));
            auto* icon = dialog->findChild<QLabel*>("IDC_STATIC_ICON");
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
            auto* ok = dialog->findChild<QPushButton*>("IDOK");
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), QString("OK"));
            EXPECT_TRUE(ok->isDefault());
            close(dialog);
        });
        EXPECT_TRUE(Frame().SendCommand(ID_APP_ABOUT));
        EXPECT_TRUE(seen);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // Four rounds of opening and closing must not have moved, resized or renamed the main window.
    EXPECT_EQ(Frame().GetMainWindow()->frameGeometry(), before);
    EXPECT_EQ(Frame().GetMainWindow()->windowTitle(), QString("ペアロ"));
}

TEST_F(UiTest, HelpOpensTheHelpFileFromEveryCommand)
{
    // The title and the paragraph are looked for separately later: the title must become the
    // window's title, the paragraph part of its text.
    WriteFile(TempPath("pairo.html"), "<html><head><title>ヘルプの題</title></head><body><p>本文です</p></body></html>");
    StartApp(&m_profile);
    const std::vector<std::function<void()>> ways = {
        [this] { Frame().SendCommand(ID_HELP_FINDER); },
        [this] { Frame().SendCommand(ID_DEFAULT_HELP); },
        [this] { Popup(Frame(), 2)->findChild<QAction*>("ID_HELP_FINDER")->trigger(); },
        [this] {
            QMainWindow* main = Frame().GetMainWindow();
            // An earlier pass may have left another window active, and the key press is meant for
            // the main window, so that one is activated first.
            main->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(main));
            QTest::keyClick(main, Qt::Key_F1);
        },
    };
    for (const auto& open : ways) {
        // The window of the pass before is closed first. Otherwise isVisible() below could be true
        // without this command having done anything. On a pass without a help window there is
        // nothing to close.
        if (CHelpWindow* help = m_pApp->GetHelpWindow())
            help->GetBrowser()->close();
        open();
        ASSERT_NE(m_pApp->GetHelpWindow(), nullptr);
        QTextBrowser* browser = m_pApp->GetHelpWindow()->GetBrowser();
        EXPECT_EQ(browser->objectName(), QString("HelpWindow"));
        EXPECT_TRUE(browser->isVisible());
        EXPECT_EQ(browser->windowTitle(), QString("ヘルプの題"));
        EXPECT_TRUE(browser->toPlainText().contains("本文です"));
    }
}

TEST_F(UiTest, HelpWithoutItsFileSaysSoAndTheProgramGoesOn)
{
    StartApp(&m_profile);  // no help file in the folder
    // The expectation comes before the command, because the message box appears while the command
    // is still running.
    ExpectMessageBox("ﾍﾙﾌﾟの起動に失敗しました。");
    // The command counts as handled even though the help could not be opened.
    EXPECT_TRUE(Frame().SendCommand(ID_HELP_FINDER));
    EXPECT_TRUE(Frame().GetMainWindow()->isVisible());
    CHelpWindow* help = m_pApp->GetHelpWindow();
    // No help window, a window without a browser and a hidden browser are all accepted. The order
    // of the tests keeps a null pointer from being used.
    EXPECT_TRUE(help == nullptr || help->GetBrowser() == nullptr || !help->GetBrowser()->isVisible());
}

TEST_F(UiTest, TheProgramsHelpFileOpensInTheHelpWindow)
{
    StartApp(&m_profile);
    // The path is replaced after the start but before the command, since the command is what opens
    // the file.
    m_pApp->SetHelpFilePath(PAIRO_HELP_FILE);
    Frame().SendCommand(ID_HELP_FINDER);
    ASSERT_NE(m_pApp->GetHelpWindow(), nullptr);
    const QString text = m_pApp->GetHelpWindow()->GetBrowser()->toPlainText();
    EXPECT_FALSE(m_pApp->GetHelpWindow()->GetBrowser()->windowTitle().isEmpty());
    // The loop goes on after a miss and prints the word, so one run names every word the help
    // lacks.
    for (const char* word : {"直列", "並列", "反転増幅", "非反転増幅", "抵抗分圧", "[Pairo answer]", "データがありません"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

TEST_F(UiTest, TheHelpTextNamesTheMenusAsTheyShow)
{
    StartApp(&m_profile);
    m_pApp->SetHelpFilePath(PAIRO_HELP_FILE);
    Frame().SendCommand(ID_HELP_FINDER);
    ASSERT_NE(m_pApp->GetHelpWindow(), nullptr);
    const std::string text = m_pApp->GetHelpWindow()->GetBrowser()->toPlainText().toStdString();
    // A "(&" would be the raw form of a menu text, with the marker that the menu bar does not
    // show.
    EXPECT_EQ(text.find("(&"), std::string::npos);
    // The three menus and the items the help names, as the menu bar shows them.
    const MenuResource* menu = FindMenuResource(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> named;
    for (const MenuItemResource& popup : menu->items) {
        named.push_back(popup.text);
        for (const MenuItemResource& item : popup.popup)
            if (item.id == ID_FILE_SAVE_AS || item.id == ID_APP_ABOUT)
                named.push_back(item.text);
    }
    // Three menu titles and two items make five. The count keeps the loop below from passing on a
    // list that came out too short.
    ASSERT_EQ(named.size(), 5u);
    for (const std::string& name : named)
        EXPECT_NE(text.find("「" + MenuTextAsShown(name) + "」"), std::string::npos) << MenuTextAsShown(name);
}

TEST_F(UiTest, TheHelpTextNamesNoMenuOrBarOtherwiseThanItsMenuDoes)
{
    StartApp(&m_profile);
    m_pApp->SetHelpFilePath(PAIRO_HELP_FILE);
    Frame().SendCommand(ID_HELP_FINDER);
    ASSERT_NE(m_pApp->GetHelpWindow(), nullptr);
    const QString text = m_pApp->GetHelpWindow()->GetBrowser()->toPlainText();
    const MenuResource* menu = FindMenuResource(IDR_MAINFRAME);
    ASSERT_NE(menu, nullptr);
    // A name without its key letter and dots: 「表示」 for 表示(V) is another text.
    auto bare = [](const std::string& item) {
        // Only an ending is cut off: spaces, one character in brackets and, if there, three dots.
        // ﾊﾞｰｼﾞｮﾝ情報(A)... becomes ﾊﾞｰｼﾞｮﾝ情報.
        return QString::fromStdString(MenuTextAsShown(item)).remove(QRegularExpression(R"(\s*\(.\)(\.\.\.)?$)"));
    };
    QStringList others;
    for (const MenuItemResource& popup : menu->items) {
        // The titles are searched for inside their 「」 brackets, because a plain word such as 表示
        // may well occur in running text.
        others << "「" + bare(popup.text) + "」";
        for (const MenuItemResource& item : popup.popup) {
            if (item.text == nullptr)
                continue;  // a separator
            // Half-width kana written full width (オペレート バー for ｵﾍﾟﾚｰﾄ ﾊﾞｰ).
            const QString name = bare(item.text);
            // The KC form turns half-width kana into full-width ones and joins the voice marks, so
            // ｽﾃｰﾀｽ ﾊﾞｰ becomes ステータス バー. A name that does not change has no other spelling to
            // look for and is left out.
            const QString wide = name.normalized(QString::NormalizationForm_KC);
            if (wide != name)
                others << wide;
        }
    }
    // The three titles and at least two widened names must be there, or the search below would
    // prove little.
    ASSERT_GE(others.size(), 5);
    for (const QString& other : others)
        EXPECT_FALSE(text.contains(other)) << other.toStdString();
}

TEST_F(UiTest, TheHelpFileIsNamedAfterTheProgramBesideIt)
{
    // The object is only constructed, without StartApp, so the path must be known from the
    // constructor on. completeBaseName() drops just the last suffix: a program a.b.exe would have
    // a.b.html.
    CPairoApp app;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    EXPECT_EQ(QString::fromStdString(app.GetHelpFilePath()),
              program.absolutePath() + "/" + program.completeBaseName() + ".html");
}
