// The table's context menu, from the mouse and the keyboard, and what else the list does:
// it lets several rows be selected and reacts to nothing more.
#include "test_view_support.h"

#include "platform/ui/SaveAs.h"
#include "platform/ui/StatusBar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace view_test;

namespace {

// Watches for a pop-up menu while a command runs; what it saw, and then `act` on it
// (by default the menu is closed).
class CPopupWatch {
public:
    // Polls every 5 ms, because the call that opens the menu comes back after the menu has gone;
    // the menu has to be seen and closed from a timer while that call is still running. Create the
    // watch before the action that opens the menu.
    explicit CPopupWatch(std::function<void(QMenu*)> act = [](QMenu* m) { m->close(); })
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || !menu->isVisible())
                return;
            // Stopped before `act` runs, since `act` may process events itself and the timer would
            // then find the same menu again. One watch therefore records at most one menu.
            m_timer.stop();
            ++m_nOpened;
            // Position, name and items are noted before `act`, which may close the menu.
            m_pos = menu->pos();
            m_name = menu->objectName().toStdString();
            for (QAction* a : menu->actions())
                m_items.push_back(a->isSeparator() ? "-" : a->text().toStdString());
            act(menu);
        });
        m_timer.start(5);
    }

    QTimer m_timer;
    int m_nOpened = 0;
    QPoint m_pos;
    std::string m_name;
    std::vector<std::string> m_items;
};

// The expected texts in menu order; "-" is what CPopupWatch records for a separator.
const std::vector<std::string> kPopupItems = {"計算結果を保存(&S)...", "コピー(&C)", "-", "ﾍﾙﾌﾟ(&H)"};

// The point is in viewport coordinates and holds for a list that is not scrolled: with rows 20
// pixels high, row 1 gives y = 20 + 10 = 30.
QPoint RowCentre(CListCtrlWidget* list, int row)
{
    return QPoint(40, row * list->RowHeight() + list->RowHeight() / 2);
}

} // namespace

TEST_F(UiTest, TheContextMenuOpensAtThePointerOrInsideTheListsCorner)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    // The right click below is sent to the native window, so the window must be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.GetMainWindow()));
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    CListCtrlWidget* list = ListWidget(frame);
    QWindow* window = frame.GetMainWindow()->windowHandle();
    // Every keyboard way must open the menu here, 5 pixels inside the list's corner, wherever the
    // request itself points.
    const QPoint corner = list->mapToGlobal(QPoint(5, 5));

    struct Way {
        const char* name;
        std::function<QPoint()> open;  // returns where the menu must open
    };
    // The order matters: the last way checks a window-system request that follows the context-menu
    // key of the way before it.
    const Way ways[] = {
        {"right click", [&] {
             // The click goes to the window, not to the list widget: QTest's click on a widget
             // delivers mouse events alone, while the context-menu request arises where the window
             // passes them on. Hence the position is mapped to window coordinates.
             const QPoint inList = list->viewport()->mapTo(list->window(), RowCentre(list, 1));
             QTest::mouseClick(window, Qt::RightButton, {}, inList);
             return list->viewport()->mapToGlobal(RowCentre(list, 1));
         }},
        {"Shift+F10", [&] {
             QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
             return corner;
         }},
        {"keyboard request of the window system", [&] {
             // The request carries the list's own origin as its position, so a menu that simply
             // followed the event would open 5 pixels off the expected corner.
             QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), list->mapToGlobal(QPoint(0, 0)));
             QApplication::sendEvent(list, &request);
             return corner;
         }},
        {"context-menu key", [&] {
             QTest::keyClick(list, Qt::Key_Menu);
             return corner;
         }},
        // The key owes nothing to a later request of the window system.
        {"keyboard request after the key", [&] {
             // Lets the event loop run between the key and the request, so anything the key left
             // pending is handled first.
             QTest::qWait(1);
             QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), list->mapToGlobal(QPoint(0, 0)));
             QApplication::sendEvent(list, &request);
             return corner;
         }},
    };
    for (const Way& way : ways) {
        // A fresh watch for each way, as one stops after its first menu.
        CPopupWatch watch;
        const QPoint expected = way.open();
        EXPECT_EQ(watch.m_nOpened, 1) << way.name;
        EXPECT_EQ(watch.m_name, "TrackPopupMenu");
        EXPECT_EQ(watch.m_items, kPopupItems) << way.name;
        EXPECT_EQ(watch.m_pos, expected) << way.name;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(View(frame).GetItemCount(), 2);
    }
}

TEST_F(UiTest, TheContextMenusSaveCommandOpensTheSaveDialog)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    bool dialog = false;
    // Registered before the menu opens, since the dialog is modal and must be answered from
    // inside. Rejecting it ends the command without saving.
    WhenModal(kSaveAsDialogName, [&](QWidget* w) {
        dialog = true;
        static_cast<QDialog*>(w)->reject();
    });
    CPopupWatch watch([](QMenu* menu) {
        QAction* save = menu->findChild<QAction*>("ID_FILE_SAVE_AS");
        ASSERT_NE(save, nullptr);
        // actionGeometry() is in the menu's own coordinates, so the click can be sent straight to
        // the menu.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(save).center());
    });
    QTest::keyClick(ListWidget(frame), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(watch.m_nOpened, 1);
    // The chosen command comes to the frame once the menu has closed.
    for (int i = 0; i < 300 && !dialog; ++i)
        QTest::qWait(10);
    // The loop above waits at most 300 × 10 ms, about three seconds, so a dialog that does not
    // open fails the test here instead of hanging it.
    EXPECT_TRUE(dialog);
}

TEST_F(UiTest, SeveralRowsCanBeSelectedAndTheListReactsToNothingElse)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    Calculate(frame, {kNonInverting, "4.7", IDC_E6, "10"});
    CListCtrlWidget* list = ListWidget(frame);
    const std::vector<Row> rows = Rows(frame);
    const std::vector<std::string> captions = Captions(frame);
    // Row 4 is clicked below, so at least five rows are needed.
    ASSERT_GT(rows.size(), 4u);

    QWidget* viewport = list->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, RowCentre(list, 0));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, RowCentre(list, 2));
    // The click selects row 0, Shift extends that to rows 0 to 2, and Ctrl adds row 4 without
    // dropping them: four rows, with row 3 left out.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, RowCentre(list, 4));
    EXPECT_EQ(View(frame).GetSelectedCount(), 4);
    for (int i : {0, 1, 2, 4})
        EXPECT_TRUE(list->IsSelected(i)) << i;

    // No key, double click or selection does anything of the program's own: no message,
    // no menu, no status text, and the table stays as it is.
    frame.m_wndStatusBar.SetWindowText("unchanged");
    // Should a menu open after all, this watch counts it and closes it, so the test fails on the
    // count and does not hang.
    CPopupWatch noMenu;
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, RowCentre(list, 1));
    // F10 is sent here without Shift; with Shift it opens the menu.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Delete, Qt::Key_Space, Qt::Key_F10, Qt::Key_F2,
                        Qt::Key_A, Qt::Key_Down, Qt::Key_End, Qt::Key_Home})
        QTest::keyClick(list, key);
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    Idle();
    EXPECT_EQ(noMenu.m_nOpened, 0);
    EXPECT_EQ(Rows(frame), rows);
    EXPECT_EQ(Captions(frame), captions);
    EXPECT_EQ(Doc(frame).GetAnswerCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "unchanged");
    EXPECT_EQ(frame.GetMainWindow()->focusWidget(), list);
}
