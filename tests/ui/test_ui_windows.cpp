// The program's other windows and the frame's own: who owns a message box and where it
// opens, the buttons of a modal window's caption, the operation bar floating in a tool
// window of its own, and the place stored when the window closes maximised.
#include "test_view_support.h"

#include "platform/ui/Menu.h"
#include "platform/ui/MessageBoxWidget.h"
#include "platform/ui/SaveAs.h"

#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolBar>
#include <QToolButton>

using namespace view_test;

namespace {

// The default of -12345 sets a missing key apart from a stored 0.
int Int(CMemoryProfile& p, const char* section, const char* key)
{
    return static_cast<int>(p.GetProfileInt(section, key, -12345));
}

// Each test starts with the program already running on m_profile; one that needs another store
// must close it first. Main and Bar ask the current frame on every call, so they stay right after
// a restart.
class WindowsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        StartApp(&m_profile);
    }
    QMainWindow* Main() const { return Frame().GetMainWindow(); }
    QToolBar* Bar() const { return Frame().m_wndOperateBar.GetToolBar(); }
    // Where the bar's drag handle is, in the bar's coordinates.
    QPoint HandleCentre() const
    {
        // The style is asked for the handle's rectangle with an option filled in by hand. Movable
        // is needed because a bar that cannot move has no handle, and the horizontal state puts
        // the handle at the bar's end and not along its top.
        QStyleOptionToolBar option;
        option.initFrom(Bar());
        option.features = QStyleOptionToolBar::Movable;
        option.state |= QStyle::State_Horizontal;
        return Bar()->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, Bar()).center();
    }
};

// Copied out while the box is still open, because the widget may be gone once the call that showed
// it returns. The defaults make the checks on owner and icon fail if no box ever appeared.
struct Shown {
    QWidget* parent = nullptr;
    QPoint centre;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowFlags flags;
};

TEST_F(WindowsTest, AMessageBoxIsOwnedByTheMainWindowAndCentredOnIt)
{
    UseRealMessageBoxes();
    m_pApp->SetHelpFilePath(TempPath("help.html").toStdString());
    {
        QFile help(TempPath("help.html"));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("<html><body>help</body></html>");
    }
    struct Case {
        const char* name;
        std::function<void()> before;  // what is active when the box opens
        std::function<void()> show;
    };
    // Each row first sets which window is active and then opens a box. Whatever was active, the
    // owner must be the main window, and the warning icon is expected even where the caller passes
    // plain MB_OK.
    const Case cases[] = {
        {"main window active", [] {}, [] { AfxMessageBox("データがありません", MB_OK); }},
        {"help window active", [this] { Frame().SendCommand(ID_HELP_FINDER); },
         [] { AfxMessageBox("データがありません", MB_OK); }},
        {"no window active", [] { QApplication::setActiveWindow(nullptr); },
         [] { AfxMessageBox("ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。", MB_ICONEXCLAMATION); }},
        {"a calculation's message", [] {},
         [this] { Calculate(Frame(), {kSeries, "abc", IDC_E6, "1.0"}); }},
        {"a failed save, after its dialog", [this] { Calculate(Frame(), {kSeries, "5k", IDC_E6, "1.0"}); },
         [this] {
             // Two hooks wait at once in this case: this one for the save dialog, the outer one
             // for the message that follows. No ordinary file can be created under /proc, even by
             // root, so the save is sure to fail.
             WhenModal(kSaveAsDialogName, [](QWidget* w) {
                 w->findChild<QLineEdit*>("fileNameEdit")->setText("/proc/pairo-answers.txt");
                 // Calls the slot by its name, which works even though it is not public in
                 // QFileDialog, and runs it before the call returns.
                 QMetaObject::invokeMethod(w, "accept", Qt::DirectConnection);
             });
             Frame().SendCommand(ID_FILE_SAVE_AS);
         }},
    };
    for (const Case& c : cases) {
        // An earlier case may have left the help window active or no window at all, so the main
        // window is made active again and waited for.
        Main()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Main()));
        c.before();
        Shown shown;
        // The hook must be in place before the box opens, because showing a modal box does not
        // return until something closes it.
        WhenModal(kMessageBoxName, [&shown](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            shown = {box->parentWidget(), box->frameGeometry().center(), box->icon(), box->windowFlags()};
            box->accept();
        });
        c.show();
        EXPECT_EQ(shown.parent, Main()) << c.name;
        const QPoint offset = shown.centre - Main()->frameGeometry().center();
        // The two centres may differ by 4 pixels, across and down added together, which leaves
        // room for rounding when sizes are halved.
        EXPECT_LE(offset.manhattanLength(), 4) << c.name << ": " << offset.x() << "," << offset.y();
        EXPECT_EQ(shown.icon, QMessageBox::Warning) << c.name;
    }
}

TEST_F(WindowsTest, ModalWindowsHaveOnlyTheCloseBox)
{
    UseRealMessageBoxes();
    // The file dialog's question before it replaces a file.
    const QString existing = TempPath("old.txt");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        const char* objectName;
        std::function<void()> open;
    };
    const Case cases[] = {
        {kMessageBoxName, [] { AfxMessageBox("データがありません", MB_OK); }},
        {"IDD_ABOUTBOX", [this] { Frame().SendCommand(ID_APP_ABOUT); }},
        {kSaveAsDialogName, [this] { Frame().SendCommand(ID_FILE_SAVE_AS); }},
        {"", [this, &existing] {
             // Accepting the name of an existing file opens the question inside the accept call,
             // where the outer hook records its flags and closes it. Control then comes back here,
             // and the save dialog itself must be closed, or the command below would never return.
             WhenModal(kSaveAsDialogName, [&existing](QWidget* w) {
                 w->findChild<QLineEdit*>("fileNameEdit")->setText(existing);
                 QMetaObject::invokeMethod(w, "accept", Qt::DirectConnection);  // asks, is answered No
                 w->close();
             });
             Frame().SendCommand(ID_FILE_SAVE_AS);
         }},
    };
    // Gives the view rows, so that the save cases have something to store.
    Calculate(Frame(), {kSeries, "5k", IDC_E6, "1.0"});
    for (const Case& c : cases) {
        // Starts with no flags set, so the three positive checks fail if the hook never ran.
        Qt::WindowFlags flags;
        WhenModal(c.objectName, [&flags](QWidget* w) {
            flags = w->windowFlags();
            w->close();
        });
        c.open();
        // The customise hint switches off the default set of caption buttons, so only those asked
        // for by name appear. The last check tests three bits together: any one of them set makes
        // it fail.
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << c.objectName;
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << c.objectName;
        EXPECT_TRUE(flags & Qt::WindowTitleHint) << c.objectName;
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowContextHelpButtonHint))
            << c.objectName;
    }
}

TEST_F(WindowsTest, TheBarFloatsInItsOwnToolWindowAndDocksAgainOnADoubleClick)
{
    ASSERT_FALSE(Bar()->isFloating());
    ASSERT_EQ(Main()->toolBarArea(Bar()), Qt::TopToolBarArea);
    // Floated where the frame puts it, as a drop outside the docks does.
    Frame().FloatControlBar(&Frame().m_wndOperateBar, CPoint(300, 320));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Bar()->isFloating());
    EXPECT_TRUE(Bar()->isWindow());
    EXPECT_TRUE(Bar()->isVisible());
    EXPECT_EQ(Bar()->windowType(), Qt::Tool);
    EXPECT_EQ(Bar()->window()->frameGeometry().topLeft(), QPoint(300, 320));
    EXPECT_TRUE(Frame().m_wndOperateBar.IsBarVisible());
    // The floating bar works as the docked one does: Enter runs the calculation.
    Calculate(Frame(), {kSeries, "5k", IDC_E6, "1.0"});
    // The two rows show that Enter in the floating bar reached the frame and ran the calculation,
    // although the bar is then a separate window.
    EXPECT_EQ(Rows(Frame()).size(), 2u);
    // Hidden and shown again by its menu item, it stays a floating window.
    EXPECT_TRUE(Frame().SendCommand(ID_VIEW_OPERATE_BAR));
    EXPECT_FALSE(Frame().m_wndOperateBar.IsBarVisible());
    EXPECT_TRUE(Frame().SendCommand(ID_VIEW_OPERATE_BAR));
    // Hiding and showing must not dock the bar, so the floating state is checked after the second
    // command.
    EXPECT_TRUE(Bar()->isFloating());

    // The double click has to land on the drag handle, whose place is worked out afresh from the
    // bar as it floats.
    QTest::mouseDClick(Bar(), Qt::LeftButton, {}, HandleCentre());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Bar()->isFloating());
    EXPECT_FALSE(Bar()->isWindow());
    EXPECT_EQ(Main()->toolBarArea(Bar()), Qt::TopToolBarArea);
    EXPECT_TRUE(Bar()->isVisible());

    // Closed while the bar floats, the program stores its inputs as ever.
    Frame().FloatControlBar(&Frame().m_wndOperateBar, CPoint(300, 320));
    ASSERT_TRUE(Bar()->isFloating());
    // 3 differs from the first-start value of 1, so finding it in the store proves that this close
    // wrote it.
    Combo(Frame(), IDC_CALC_TYPE).SetCurSel(3);
    CloseApp();
    EXPECT_EQ(Int(m_profile, "Settings", "CalcTypeNo"), 3);
}

TEST_F(WindowsTest, TheBarDraggedOutOfTheWindowFloatsInsteadOfSnappingBack)
{
    // Moved to the corner to leave room on the screen below the window, where the bar is to be
    // dropped.
    Main()->move(0, 0);
    QCoreApplication::processEvents();
    // Drag by the handle to a place well below the window, outside every dock. The bar
    // leaves the frame on the way, so every step is aimed in screen coordinates.
    const QPoint start = Bar()->mapToGlobal(HandleCentre());
    // With the window at 0,0 and 510 by 300 in size, the bottom left is 0,299 and the drop point
    // 40,419.
    const QPoint away = Main()->frameGeometry().bottomLeft() + QPoint(40, 120);
    QTest::mousePress(Bar(), Qt::LeftButton, {}, Bar()->mapFromGlobal(start));
    // Ten even steps, the last exactly on the target: step 5 is halfway. The position is converted
    // again for each event because the bar may have moved since the one before.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(Bar(), Bar()->mapFromGlobal(start + (away - start) * step / 10));
    QTest::mouseRelease(Bar(), Qt::LeftButton, {}, Bar()->mapFromGlobal(away));
    QTest::qWait(400);  // a bar that may not float would slide back meanwhile
    EXPECT_TRUE(Bar()->isFloating());
    EXPECT_TRUE(Bar()->isWindow());
    EXPECT_EQ(Bar()->windowType(), Qt::Tool);

    // Dragged back by its handle onto the top of the window, it docks there again.
    const QPoint from = Bar()->mapToGlobal(HandleCentre());
    // Five pixels below the menu bar is where the top docking area begins.
    const QPoint dock = Main()->mapToGlobal(QPoint(30, Main()->menuWidget()->height() + 5));
    QTest::mousePress(Bar(), Qt::LeftButton, {}, Bar()->mapFromGlobal(from));
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(Bar(), Bar()->mapFromGlobal(from + (dock - from) * step / 10));
    QTest::mouseRelease(Bar(), Qt::LeftButton, {}, Bar()->mapFromGlobal(dock));
    // The frame shows the bar sliding into its place before it is docked.
    for (int i = 0; i < 100 && Bar()->isFloating(); ++i)
        QTest::qWait(20);
    // The wait above gives up after 100 turns of 20 ms, about two seconds, so a bar that never
    // docks fails here and does not hang the test.
    EXPECT_FALSE(Bar()->isFloating());
    EXPECT_EQ(Main()->toolBarArea(Bar()), Qt::TopToolBarArea);
}

TEST_F(WindowsTest, AFloatingBarHasACaptionWithItsNameAndACloseBoxThatHidesIt)
{
    struct Case {
        CDialogBar* bar;
        unsigned command;
        const char* name;
    };
    const Case cases[] = {{&Frame().m_wndOperateBar, ID_VIEW_OPERATE_BAR, "ｵﾍﾟﾚｰﾄ ﾊﾞｰ"},
                          {&Frame().m_wndExtendedBar, ID_VIEW_EXTENDED_BAR, "拡張バー"}};
    for (const Case& c : cases) {
        // The command toggles, so it is sent only to a bar that is hidden; sent to a visible one
        // it would hide it.
        if (!c.bar->IsBarVisible())
            Frame().SendCommand(c.command);
        // The caption exists while the bar is docked and is merely hidden, so the pointer found
        // here stays good after the bar floats.
        auto* caption = c.bar->GetToolBar()->findChild<QWidget*>("BarCaption");
        ASSERT_NE(caption, nullptr) << c.name;
        EXPECT_FALSE(caption->isVisible()) << c.name << " docked";
        Frame().FloatControlBar(c.bar, CPoint(300, 320));
        QCoreApplication::processEvents();
        ASSERT_TRUE(c.bar->IsFloating()) << c.name;
        EXPECT_TRUE(caption->isVisible()) << c.name;
        EXPECT_EQ(caption->findChild<QLabel*>("BarCaptionText")->text(), QString(c.name));
        // The caption sits above the controls, across the bar.
        EXPECT_LE(caption->geometry().bottom(), c.bar->GetContents()->geometry().top()) << c.name;

        auto* close = caption->findChild<QToolButton*>("BarCloseBox");
        ASSERT_NE(close, nullptr) << c.name;
        QTest::mouseClick(close, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_FALSE(c.bar->IsBarVisible()) << c.name;
        // The View menu's check follows.
        QMenu* view = Main()->menuBar()->findChild<QMenu*>("menu128_1");
        ASSERT_NE(view, nullptr);
        // The check marks are brought up to date by this call, as when the menu is about to open,
        // so it must come before the action is read.
        Frame().UpdateMenu(view);
        QAction* toggle = nullptr;
        for (QAction* a : view->actions())
            if (MenuActionId(a) == c.command)
                toggle = a;
        ASSERT_NE(toggle, nullptr) << c.name;
        EXPECT_FALSE(toggle->isChecked()) << c.name;
        // Docks the bar again so that the next case does not begin with this one still floating.
        c.bar->DockAgain();
    }
}

TEST_F(WindowsTest, AFloatingBarDraggedByItsCaptionDocksOverTheTopOrBottomBand)
{
    auto* caption = Bar()->findChild<QWidget*>("BarCaption");
    ASSERT_NE(caption, nullptr);
    // Dragged by the caption from its middle to `to` (screen coordinates), step by step.
    auto drag = [&](QPoint to) {
        const QPoint from = caption->mapToGlobal(caption->rect().center());
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            // Built by hand and sent straight to the caption, so the result does not depend on
            // which widget lies under the pointer. The local position is worked out anew for every
            // event because the caption moves along with the drag.
            QMouseEvent event(type, caption->mapFromGlobal(at), at, Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(caption, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int step = 1; step <= 5; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 5, Qt::LeftButton);
        // No button is given as held, since the state in a release event no longer includes the
        // button just let go.
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCoreApplication::processEvents();
    };
    // Each place as the window stands with the bar floating (its table then reaches higher).
    struct Case {
        const char* where;
        // A plain function pointer, so the lambdas in the table capture nothing and take the
        // window and the table's rectangle as arguments. That lets the target be computed after
        // the bar has floated and the layout has changed.
        QPoint (*to)(QMainWindow* main, QRect table);
        bool docked;
        Qt::ToolBarArea area;
    };
    // The order matters for the last row: the one before it leaves the bar docked at the bottom,
    // so floating it again starts from there, and the drop must still dock it at the top.
    const Case cases[] = {
        {"below the window", [](QMainWindow* m, QRect) { return m->frameGeometry().bottomLeft() + QPoint(40, 120); },
         false, Qt::NoToolBarArea},
        {"the table's middle", [](QMainWindow*, QRect t) { return t.center(); }, false, Qt::NoToolBarArea},
        {"the top band, over the table's top", [](QMainWindow*, QRect t) { return t.topLeft() + QPoint(30, 4); },
         true, Qt::TopToolBarArea},
        {"the menu bar", [](QMainWindow* m, QRect) { return m->menuWidget()->mapToGlobal(QPoint(200, 3)); }, true,
         Qt::TopToolBarArea},
        {"the status bar", [](QMainWindow* m, QRect t) { return QPoint(t.center().x(), m->frameGeometry().bottom() - 8); },
         true, Qt::BottomToolBarArea},
        {"the top band from the bottom", [](QMainWindow*, QRect t) { return t.topLeft() + QPoint(60, 2); }, true,
         Qt::TopToolBarArea},
    };
    for (const Case& c : cases) {
        // Every case begins 60 pixels below the window, clear of both bands, wherever the previous
        // case left the bar.
        Frame().FloatControlBar(&Frame().m_wndOperateBar, CPoint(300, Main()->frameGeometry().bottom() + 60));
        QCoreApplication::processEvents();
        ASSERT_TRUE(Bar()->isFloating()) << c.where;
        // Measured after the events are handled, because the central widget grows into the space
        // the bar has left.
        const QRect table(Main()->centralWidget()->mapToGlobal(QPoint(0, 0)), Main()->centralWidget()->size());
        const QPoint to = c.to(Main(), table);
        drag(to);
        EXPECT_EQ(!Bar()->isFloating(), c.docked) << c.where;
        if (c.docked)
            EXPECT_EQ(Main()->toolBarArea(Bar()), c.area) << c.where;
        else  // the bar's window followed the pointer
            EXPECT_LE((caption->mapToGlobal(caption->rect().center()) - to).manhattanLength(), 2) << c.where;
        EXPECT_TRUE(Bar()->isVisible()) << c.where;
    }
    // A click on the caption of a bar that floats over the top band moves nothing and docks nothing.
    Frame().FloatControlBar(&Frame().m_wndOperateBar, CPoint(Main()->x() + 20, Main()->y() + 4));
    QCoreApplication::processEvents();
    ASSERT_TRUE(Bar()->isFloating());
    // Start and target are the same point, so the five moves have no length. The pointer is over
    // the band all the while, which shows that docking needs a real drag and not just a release
    // there.
    drag(caption->mapToGlobal(caption->rect().center()));
    EXPECT_TRUE(Bar()->isFloating());
}

TEST_F(WindowsTest, ClosingWhileNotInTheNormalStateStoresTheRestoredCorner)
{
    const std::vector<std::pair<const char*, std::function<void(QWidget*)>>> states = {
        {"maximised", [](QWidget* w) { w->showMaximized(); }},
        {"full screen", [](QWidget* w) { w->showFullScreen(); }},
        {"minimised", [](QWidget* w) { w->showMinimized(); }},
    };
    // The fixture has already started the program on m_profile; it is closed so that each case can
    // start on a store of its own.
    CloseApp();
    for (const auto& [name, show] : states) {
        CMemoryProfile profile;
        profile.WriteProfileInt("Settings", "Xpos", 0);
        profile.WriteProfileInt("Settings", "Ypos", 100);
        StartApp(&profile);
        // Confirms the starting corner first. Without it, a wrong number after the close could
        // come from a wrong start and not from the changed state.
        ASSERT_EQ(Main()->frameGeometry().topLeft(), QPoint(0, 100));
        show(Main());
        // The state change must be handled before the close, or the window might still count as
        // normal and the case would test nothing.
        QCoreApplication::processEvents();
        CloseApp();
        EXPECT_EQ(Int(profile, "Settings", "Xpos"), 0) << name;
        EXPECT_EQ(Int(profile, "Settings", "Ypos"), 100) << name;
    }
}

} // namespace
