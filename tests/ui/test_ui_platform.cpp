// The window layer on its own: command routing by ID, idle updates, the dialog bar's
// controls and keyboard, the spin's notification, the list view's operations and
// painting, key hooks, pop-up menus and the status bar.
#include "ui_fixture.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DialogBar.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListCtrlWidget.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WaitCursor.h"
#include "resources/Resource.h"
#include "resources/Resources.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <tuple>

namespace {

// Records what reaches a view, so that the tests can read it from the public lists afterwards. Two
// members steer its answers: m_veto is the result given to the spin, and m_bEatContextMenu decides
// whether a menu request stops in the hook.
class CTestView : public CListView {
public:
    CTestView()
    {
        MapCommand(IDC_EXECUTE, [this] { ++m_nExecutes; });
        // CTestFrame maps the same ID; the two m_route lists then show which of them got the
        // command.
        MapCommand(ID_APP_ABOUT, [this] { m_route.push_back("view"); });
        MapNotify(UDN_DELTAPOS, IDC_ERR_SPIN, [this](NMHDR* pNMHDR, LRESULT* pResult) {
            // An NMUPDOWN begins with its NMHDR, so the pointer to the header is also the pointer
            // to the whole. This holds because the handler is mapped for UDN_DELTAPOS alone.
            auto* nm = reinterpret_cast<NMUPDOWN*>(pNMHDR);
            // The step is noted before m_onStep may change it, so m_steps holds what the spin
            // proposed and not what the handler made of it.
            m_steps.push_back({nm->iPos, nm->iDelta});
            if (m_onStep)
                m_onStep(*nm);
            *pResult = m_veto;
        });
        // The list sends this notification to its parent; reflection hands it back to the view
        // that owns the list.
        MapNotifyReflect(LVN_COLUMNCLICK, [this](NMHDR* pNMHDR, LRESULT*) {
            m_clicked.push_back(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
        });
    }
    // Left empty so that an update does not touch the list; the tests fill it themselves.
    void OnUpdate(CView*, long, void*) override {}
    bool PreTranslateMessage(MSG* pMsg) override
    {
        m_messages.push_back(*pMsg);
        // The Shift state is taken while the message is being handled, because it may be different
        // by the time a test looks. A negative value from GetKeyState means that the key is down.
        m_shiftHeld.push_back(GetKeyState(VK_SHIFT) < 0);
        // True means that the message is used up and goes no further. That holds for Shift+F10
        // and, while the flag is set, for a menu request; plain F10 and other keys pass through.
        return (pMsg->message == WM_CONTEXTMENU && m_bEatContextMenu) ||
               (pMsg->message == WM_SYSKEYDOWN && pMsg->wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0);
    }
    // Reached only by menu requests that PreTranslateMessage has let through.
    void OnContextMenu(CWnd*, CPoint point) override { m_menus.push_back(point); }

    int m_nExecutes = 0;
    LRESULT m_veto = 0;
    bool m_bEatContextMenu = true;
    // Runs inside the notification, before the spin moves, and may change both the proposed step
    // and the spin's own position.
    std::function<void(NMUPDOWN&)> m_onStep;
    std::vector<std::pair<int, int>> m_steps;
    std::vector<int> m_clicked;
    std::vector<MSG> m_messages;
    // Entry i belongs to m_messages[i] as long as neither list is cleared without the other.
    std::vector<bool> m_shiftHeld;
    std::vector<CPoint> m_menus;
    std::vector<std::string> m_route;
};

// A small frame with an operate bar and a status bar. It has handlers for two commands and one
// pane and deliberately none for saving, copying or toggling the operate bar, so the tests can see
// what happens to those.
class CTestFrame : public CFrameWnd {
public:
    CTestFrame()
    {
        MapCommand(ID_APP_ABOUT, [this] { m_route.push_back("frame"); });
        MapCommand(ID_HELP_FINDER, [this] { m_route.push_back("help"); });
        MapUpdateCommandUI(ID_INDICATOR_FOUND, [this](CCmdUI* ui) { ui->SetText(m_strFound); });
    }
    // The window is destroyed here because m_bar and m_status still exist in the destructor's
    // body; as members they go only after it.
    ~CTestFrame() override { DestroyWindow(); }
    int OnCreate(CREATESTRUCT& cs) override
    {
        // The base class sets up its part first. A result of -1 reports failure and is passed on,
        // so no bar is created on a half-made window.
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        // The order gives the pane numbers used by the tests: 0 for the prompt, 1 for the found
        // text, 2 for Num Lock.
        static const unsigned indicators[] = {ID_SEPARATOR, ID_INDICATOR_FOUND, ID_INDICATOR_NUM};
        if (!m_status.Create(this, WS_CHILD | WS_VISIBLE, AFX_IDW_STATUS_BAR) || !m_status.SetIndicators(indicators, 3))
            return -1;
        if (!m_bar.Create(this, IDD_OPERATE_BAR, CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, ID_VIEW_OPERATE_BAR))
            return -1;
        // Docking needs a bar that has been created, so it comes last.
        DockControlBar(&m_bar);
        return 0;
    }

    CDialogBar m_bar;
    CStatusBar m_status;
    std::string m_strFound;
    std::vector<std::string> m_route;
};

// Gives each test a fresh CTestFrame with a CTestView inside, without starting the application.
// The frame belongs to the fixture; m_view only points to a view owned elsewhere.
class PlatformTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_frame = std::make_unique<CTestFrame>();
        CCreateContext context;
        // The view is made on demand while the frame loads. Its address is kept before the
        // ownership is handed over, as the local pointer is empty afterwards.
        context.m_pNewView = [this] {
            auto view = std::make_unique<CTestView>();
            m_view = view.get();
            return std::unique_ptr<CListView>(std::move(view));
        };
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests may
        // use m_frame and m_view without checking them.
        ASSERT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, &context));
        m_frame->GetMainWindow()->resize(510, 300);
        m_frame->InitialUpdateFrame(nullptr, true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame->GetMainWindow()));
        // One update by hand, so that buttons and panes have their proper state before the first
        // check and do not depend on the event loop having been idle.
        m_frame->OnIdleUpdateCmdUI();
    }
    void TearDown() override
    {
        // The frame goes before the base fixture is taken down, the reverse of SetUp. From here on
        // m_view must not be used.
        m_frame.reset();
        UiTest::TearDown();
    }
    // The result is used without a check, so id has to name a control of the operate bar, and T
    // has to be its type.
    template <class T> T& Item(unsigned id) { return *m_frame->m_bar.GetDlgItemAs<T>(id); }
    QWidget* Widget(unsigned id) { return m_frame->m_bar.GetDlgItem(id)->GetWidget(); }

    std::unique_ptr<CTestFrame> m_frame;
    CTestView* m_view = nullptr;
};

} // namespace

TEST_F(PlatformTest, CommandsGoToTheViewFirstThenTheFrame)
{
    // Both classes handle this ID, yet only the view's list grows: the route ends at the first
    // handler. The view has none for ID_HELP_FINDER, so that command travels on to the frame.
    EXPECT_TRUE(m_frame->SendCommand(ID_APP_ABOUT));
    EXPECT_TRUE(m_frame->SendCommand(ID_HELP_FINDER));
    EXPECT_EQ(m_view->m_route, std::vector<std::string>{"view"});
    EXPECT_EQ(m_frame->m_route, std::vector<std::string>{"help"});
    // Neither the view nor the frame handles this one, and the false result tells the caller so.
    EXPECT_FALSE(m_frame->SendCommand(ID_EDIT_COPY));
}

TEST_F(PlatformTest, TheExecuteButtonAndEnterInTheBarReachTheView)
{
    static_cast<QPushButton*>(Widget(IDC_EXECUTE))->click();
    EXPECT_EQ(m_view->m_nExecutes, 1);
    // The key is sent to the line edit inside the combo box, where the typing goes. With the click
    // above and the two keys below, the count comes to 4.
    QTest::keyClick(Item<CComboBox>(IDC_TARGET).GetComboBox()->lineEdit(), Qt::Key_Return);
    QTest::keyClick(Widget(IDC_ERR_LIMIT), Qt::Key_Enter);
    QTest::keyClick(Widget(IDC_CALC_TYPE), Qt::Key_Return);
    EXPECT_EQ(m_view->m_nExecutes, 4);
}

TEST_F(PlatformTest, AMenuItemOrPushButtonWithoutAHandlerIsDisabled)
{
    QMenu* file = m_frame->GetMainWindow()->menuBar()->findChild<QMenu*>("menu128_0");
    ASSERT_NE(file, nullptr);
    // An item is enabled when a handler is found on the command route. Help has one in CTestFrame;
    // saving has none in this setup.
    m_frame->UpdateMenu(file);
    QAction* save = file->findChild<QAction*>("ID_FILE_SAVE_AS");
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());  // no document, no handler
    QMenu* help = m_frame->GetMainWindow()->menuBar()->findChild<QMenu*>("menu128_2");
    m_frame->UpdateMenu(help);
    EXPECT_TRUE(help->findChild<QAction*>("ID_HELP_FINDER")->isEnabled());
    // The view handles 1007; a frame without that view would grey the button.
    EXPECT_TRUE(Widget(IDC_EXECUTE)->isEnabled());
    EXPECT_TRUE(Widget(IDC_E6)->isEnabled());  // auto radio buttons stay the user's
}

TEST_F(PlatformTest, TheSpinAsksTheViewBeforeEachStep)
{
    auto& spin = Item<CSpinButtonCtrl>(IDC_ERR_SPIN);
    spin.SetRange(0, 100);
    spin.SetPos(10);
    QToolButton* up = Widget(IDC_ERR_SPIN)->findChild<QToolButton*>("UpArrow");
    QToolButton* down = Widget(IDC_ERR_SPIN)->findChild<QToolButton*>("DownArrow");
    up->click();
    EXPECT_EQ(spin.GetPos(), 11);
    down->click();
    EXPECT_EQ(spin.GetPos(), 10);
    // Arrow keys in the buddy box step the same way.
    QTest::keyClick(Widget(IDC_ERR_LIMIT), Qt::Key_Up);
    EXPECT_EQ(spin.GetPos(), 11);
    // Each pair holds the position before the step and the step itself: 10 and +1 lead to 11, then
    // 11 and -1 lead back to 10. The arrow key reports in the same form as the buttons.
    const std::vector<std::pair<int, int>> steps = {{10, 1}, {11, -1}, {10, 1}};
    EXPECT_EQ(m_view->m_steps, steps);

    m_view->m_veto = 1;  // a non-zero result cancels the step
    up->click();
    EXPECT_EQ(spin.GetPos(), 11);
    m_view->m_veto = 0;
    // The handler may move the position first; the step applies to the new one.
    m_view->m_onStep = [&spin](NMUPDOWN&) { spin.SetPos(25); };
    up->click();
    // 25 from the handler plus the step of 1. Had the old position been kept, the result would be
    // 12.
    EXPECT_EQ(spin.GetPos(), 26);
    // With the step set to 0 the notification still runs through, but the position stays at 26.
    m_view->m_onStep = [](NMUPDOWN& nm) { nm.iDelta = 0; };
    up->click();
    EXPECT_EQ(spin.GetPos(), 26);
    // Without this the handler would go on setting each step to 0, and the checks at the ends of
    // the range would pass for the wrong reason.
    m_view->m_onStep = nullptr;
    // No wrap: at the top the notification still comes, the position stays.
    spin.SetPos(100);
    up->click();
    EXPECT_EQ(spin.GetPos(), 100);
    // The attempt to go beyond 100 is reported as (100, 1) and only then held back by the range.
    EXPECT_EQ(m_view->m_steps.back(), std::make_pair(100, 1));
    spin.SetPos(0);
    down->click();
    EXPECT_EQ(spin.GetPos(), 0);
}

TEST_F(PlatformTest, TabMovesAmongTheBarsTabStopsOnly)
{
    QMainWindow* main = m_frame->GetMainWindow();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    Widget(IDC_CALC_TYPE)->setFocus();
    std::vector<QString> order;
    // There are four stops, so the fifth entry shows that Tab comes round to the first one again.
    for (int i = 0; i < 5; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // The focus may sit on an inner part of a control, such as the line edit of a combo box,
        // which has no CWnd of its own. Climbing the parents finds the control it belongs to.
        while (focus != nullptr && CWnd::FromWidget(focus) == nullptr)
            focus = focus->parentWidget();
        order.push_back(focus ? focus->objectName() : QString());
        // Tab goes to the widget that really has the focus, not to the control found by climbing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const std::vector<QString> expected = {"IDC_CALC_TYPE", "IDC_TARGET", "IDC_ERR_LIMIT", "IDC_EXECUTE",
                                           "IDC_CALC_TYPE"};
    EXPECT_EQ(order, expected);
    for (unsigned id : {IDC_E6, IDC_E12, IDC_E24, IDC_ERR_SPIN})
        EXPECT_NE(Widget(id)->focusPolicy(), Qt::StrongFocus);
}

TEST_F(PlatformTest, TheSeriesButtonsAreOneGroupThatCanBeCleared)
{
    CDialogBar& bar = m_frame->m_bar;
    bar.CheckRadioButton(IDC_E6, IDC_E24, IDC_E12);
    EXPECT_EQ(bar.GetCheckedRadioButton(IDC_E6, IDC_E24), unsigned(IDC_E12));
    // A real click, to show that checking one button clears the one set by CheckRadioButton.
    static_cast<QPushButton*>(Widget(IDC_E6))->click();
    EXPECT_EQ(bar.GetCheckedRadioButton(IDC_E6, IDC_E24), unsigned(IDC_E6));
    EXPECT_EQ(Item<CButton>(IDC_E12).GetCheck(), 0);
    // Zero is no button of the group and leaves all three unchecked. The click that follows shows
    // that the group still works from this empty state.
    bar.CheckRadioButton(IDC_E6, IDC_E24, 0);
    EXPECT_EQ(bar.GetCheckedRadioButton(IDC_E6, IDC_E24), 0u);
    static_cast<QPushButton*>(Widget(IDC_E24))->click();
    EXPECT_EQ(bar.GetCheckedRadioButton(IDC_E6, IDC_E24), unsigned(IDC_E24));
}

TEST_F(PlatformTest, ComboBoxOperations)
{
    CComboBox& target = Item<CComboBox>(IDC_TARGET);
    EXPECT_EQ(target.FindString(-1, "4.7"), CB_ERR);
    EXPECT_EQ(target.InsertString(0, "10k"), 0);
    // A second insert at 0 pushes "10k" down, and AddString then puts "47" at the end: 4.7k, 10k,
    // 47 are entries 0, 1 and 2.
    EXPECT_EQ(target.InsertString(0, "4.7k"), 0);
    EXPECT_EQ(target.AddString("47"), 2);
    // A position beyond the end is refused, not treated as an append; the list view's InsertItem
    // differs in this.
    EXPECT_EQ(target.InsertString(9, "x"), CB_ERR);
    EXPECT_EQ(target.GetCount(), 3);
    EXPECT_EQ(target.GetWindowText(), "");  // adding entries leaves the edit text alone
    // The search matches the beginning of an entry, so "4.7" finds "4.7k", while "47" further down
    // passes it over and finds entry 2.
    EXPECT_EQ(target.FindString(-1, "4.7"), 0);
    EXPECT_EQ(target.FindString(-1, "4.7K"), 0);  // letter case ignored
    EXPECT_EQ(target.FindString(-1, "47"), 2);
    EXPECT_EQ(target.FindString(0, "4"), 2);      // starts after the given entry
    EXPECT_EQ(target.FindString(2, "4"), 0);      // and wraps to the top
    EXPECT_EQ(target.FindString(-1, "5"), CB_ERR);
    EXPECT_EQ(target.GetLBText(1), "10k");
    // Three entries end at index 2, so index 3 gives an empty text.
    EXPECT_EQ(target.GetLBText(3), "");
    target.SetWindowText("4.7k");
    EXPECT_EQ(target.GetWindowText(), "4.7k");

    CComboBox& pattern = Item<CComboBox>(IDC_CALC_TYPE);
    EXPECT_EQ(pattern.GetCount(), 5);
    EXPECT_EQ(pattern.SetCurSel(2), 2);
    EXPECT_EQ(pattern.GetWindowText(), "反転増幅");
    // With five entries the last valid index is 4. An invalid one does not leave the old choice
    // standing: the selection is cleared and the text goes with it.
    EXPECT_EQ(pattern.SetCurSel(5), CB_ERR);
    EXPECT_EQ(pattern.GetCurSel(), CB_ERR);
    EXPECT_EQ(pattern.GetWindowText(), "");
}

TEST_F(PlatformTest, TheTargetBoxTakesNoMoreTextThanItShows)
{
    QLineEdit* edit = Item<CComboBox>(IDC_TARGET).GetComboBox()->lineEdit();
    // Typed key by key, because a width limit acts on the user's input as it comes in.
    QTest::keyClicks(edit, QString(60, QChar('8')));
    const QString text = edit->text();
    // How many digits fit depends on the font, so the count is only bracketed; the measured width
    // of the text is the real check.
    EXPECT_GT(text.size(), 3);
    EXPECT_LT(text.size(), 60);
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(text), edit->width());
    // The error-limit box scrolls, so it takes everything.
    QTest::keyClicks(Widget(IDC_ERR_LIMIT), QString(60, QChar('1')));
    EXPECT_EQ(Item<CEdit>(IDC_ERR_LIMIT).GetWindowText().size(), 60u);
}

TEST_F(PlatformTest, ControlsStandAtTheirTemplatePlaces)
{
    const DialogResource* dlg = FindDialogResource(IDD_OPERATE_BAR);
    // The units come from the font the bar really uses, so the expected places hold for whatever
    // font the machine provides.
    const CDialogUnits units = CDialogUnits::FromFont(m_frame->m_bar.GetContents()->font());
    const QFontMetrics metrics(m_frame->m_bar.GetContents()->font());
    // The horizontal unit is the average width of the 52 letters, rounded: a total of 364 pixels
    // would give 7.
    EXPECT_EQ(units.baseX, qRound(metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0));
    EXPECT_EQ(units.baseY, metrics.height());
    for (const DialogItemResource& item : dlg->items) {
        // IDC_STATIC is commonly shared by several labels and so does not pick out one control.
        // The two combo boxes do not follow the plain rectangle rule.
        if (item.id == IDC_STATIC || item.id == IDC_CALC_TYPE || item.id == IDC_TARGET)
            continue;
        EXPECT_EQ(Widget(item.id)->geometry(), units.MapRect(item.x, item.y, item.cx, item.cy)) << item.name;
    }
    // For a drop-down combo box the height in the template, here 70, takes in the opened list.
    // Only the corner and the width can therefore be compared.
    EXPECT_EQ(Widget(IDC_TARGET)->geometry().topLeft(), units.MapRect(50, 25, 48, 70).topLeft());
    EXPECT_EQ(Widget(IDC_TARGET)->width(), units.MapX(48));
    EXPECT_EQ(m_frame->m_bar.GetContents()->sizeHint(), QSize(units.MapX(292), units.MapY(46)));
}

TEST_F(PlatformTest, TheListViewInsertsSetsAndEmpties)
{
    CListView& list = *m_view;
    EXPECT_EQ(list.InsertColumn(0, "A", LVCFMT_LEFT, 120), 0);
    EXPECT_EQ(list.InsertColumn(1, "B", LVCFMT_LEFT, 80), 1);
    EXPECT_TRUE(list.SetColumnText(1, "B  ↑"));
    EXPECT_EQ(list.GetColumnText(1), "B  ↑");
    // A new caption must not change the width given at insertion.
    EXPECT_EQ(list.GetColumnWidth(1), 80);
    EXPECT_EQ(list.InsertItem(0, "first"), 0);
    // An index past the end appends, and the return value tells the place really used: 1, not 7.
    EXPECT_EQ(list.InsertItem(7, "appended"), 1);
    EXPECT_EQ(list.InsertItem(0, "top"), 0);
    // After "top" was put in front, the rows are top, first, appended; row 2 is therefore
    // "appended". Row 3 does not exist, and setting it fails.
    EXPECT_TRUE(list.SetItemText(2, 1, "cell"));
    EXPECT_FALSE(list.SetItemText(3, 0, "none"));
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(1, 0), "first");
    EXPECT_EQ(list.GetItemText(2, 1), "cell");
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(PlatformTest, ACaptionClickIsReflectedToTheView)
{
    CListView& list = *m_view;
    for (int i = 0; i < 3; ++i)
        list.InsertColumn(i, "C", LVCFMT_LEFT, 100);
    QHeaderView* header = list.GetListWidget()->Header();
    // A scrolling Qt widget takes its mouse events on the viewport. Ten pixels from the section's
    // left edge is clear of the border, where a press would start a resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 10, 5));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, 5));
    EXPECT_EQ(m_view->m_clicked, (std::vector<int>{2, 0}));
}

TEST_F(PlatformTest, UpdateWindowPaintsOnlyWhatChanged)
{
    CListView& list = *m_view;
    for (int i = 0; i < 4; ++i)
        list.InsertColumn(i, "C", LVCFMT_LEFT, 120);
    CListCtrlWidget* widget = list.GetListWidget();
    // Paints what is still outstanding from the new columns, so that it is not counted as a cost
    // of the rows.
    list.UpdateWindow();
    // The whole rows that fit, plus one that may be cut off at the bottom: 200 pixels at 17 per
    // row give 11 + 1 = 12.
    const int visible = widget->viewport()->height() / widget->RowHeight() + 1;
    ASSERT_GT(visible, 1);
    long long before = widget->PaintedRows();
    for (int i = 0; i < 40; ++i) {
        const int item = list.InsertItem(i, "4.7k");
        for (int s = 1; s < 4; ++s)
            list.SetItemText(item, s, "x");
        // Painting after each row keeps the updates from being merged into one at the end, which
        // would hide what a single insertion costs.
        list.UpdateWindow();
    }
    // Each visible row was painted as it came (and once more as the scroll bar came in);
    // the rows below the visible area painted nothing.
    const long long fillCost = widget->PaintedRows() - before;
    EXPECT_GE(fillCost, visible - 1);
    // With 12 visible rows the limit is 36. Repainting all rows present in view at each of the 40
    // insertions would cost over 400.
    EXPECT_LE(fillCost, 3 * visible);
    before = widget->PaintedRows();
    // The new row is number 40, well below the visible area, so neither inserting it nor setting
    // its cell may paint a row.
    list.InsertItem(list.GetItemCount(), "below");
    list.SetItemText(list.GetItemCount() - 1, 3, "still below");
    list.UpdateWindow();
    EXPECT_EQ(widget->PaintedRows(), before);
    // A row at the top moves every visible row down: all of them paint.
    list.InsertItem(0, "top");
    list.UpdateWindow();
    EXPECT_GE(widget->PaintedRows() - before, visible - 1);
}

TEST_F(PlatformTest, ShiftF10AndTheMenuKeyPassThePreTranslateHook)
{
    QWidget* list = m_view->GetWidget();
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_F10);
    QTest::keyClick(list, Qt::Key_A);
    // The key presses as the hook saw them, the Shift key itself left out.
    std::vector<std::tuple<unsigned, unsigned, bool>> seen;
    // The modifier may arrive as a key press of its own, and its entries are passed over. The
    // index serves both lists, which have been filled together so far.
    for (std::size_t i = 0; i < m_view->m_messages.size(); ++i)
        if (m_view->m_messages[i].wParam != VK_SHIFT)
            seen.emplace_back(m_view->m_messages[i].message, m_view->m_messages[i].wParam, m_view->m_shiftHeld[i]);
    const std::vector<std::tuple<unsigned, unsigned, bool>> expected = {
        {WM_SYSKEYDOWN, VK_F10, true}, {WM_SYSKEYDOWN, VK_F10, false}, {WM_KEYDOWN, 'A', false}};
    EXPECT_EQ(seen, expected);

    // A keyboard context menu request is a WM_CONTEXTMENU the hook eats; a right click
    // reaches OnContextMenu at the pointer.
    QContextMenuEvent keyboard(QContextMenuEvent::Keyboard, QPoint(0, 0), list->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(list, &keyboard);
    EXPECT_EQ(m_view->m_messages.back().message, unsigned(WM_CONTEXTMENU));
    EXPECT_TRUE(m_view->m_menus.empty());
    // A position of -1 marks a request from the keyboard, as there is no pointer position to go
    // by.
    EXPECT_EQ(m_view->m_messages.back().pt.x, -1);
    // The context-menu key: its key message, then the keyboard's menu request.
    m_view->m_messages.clear();
    QTest::keyClick(list, Qt::Key_Menu);
    ASSERT_EQ(m_view->m_messages.size(), 2u);
    EXPECT_EQ(m_view->m_messages[0].message, unsigned(WM_KEYDOWN));
    EXPECT_EQ(m_view->m_messages[0].wParam, unsigned(VK_APPS));
    EXPECT_EQ(m_view->m_messages[1].message, unsigned(WM_CONTEXTMENU));
    EXPECT_EQ(m_view->m_messages[1].pt.x, -1);
    EXPECT_EQ(m_view->m_messages[1].pt.y, -1);
    m_view->m_bEatContextMenu = false;
    // The first point is relative to the widget, the second to the screen. They differ so that the
    // checks below can tell that OnContextMenu gets the screen position.
    QContextMenuEvent mouse(QContextMenuEvent::Mouse, QPoint(5, 6), QPoint(105, 206));
    QCoreApplication::sendEvent(m_view->GetListWidget()->viewport(), &mouse);  // a right click lands there
    ASSERT_EQ(m_view->m_menus.size(), 1u);
    EXPECT_EQ(m_view->m_menus[0].x, 105);
    EXPECT_EQ(m_view->m_menus[0].y, 206);
}

TEST_F(PlatformTest, APopupMenuRoutesTheChosenCommandLikeTheMainMenu)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_POPUP));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(menu.GetSubMenu(1), nullptr);
    QStringList texts;
    // TrackPopupMenu does not return while the menu is open, so the timer has to be set first. It
    // fires inside the menu's own event loop, reads the items and picks one with Return.
    QTimer::singleShot(0, [&texts] {
        QMenu* shown = CMenu::GetTrackingMenu();
        ASSERT_NE(shown, nullptr);
        for (QAction* a : shown->actions())
            texts << (a->isSeparator() ? QString("-") : a->text() + (a->isEnabled() ? "" : " (grey)"));
        shown->setActiveAction(shown->findChild<QAction*>("ID_HELP_FINDER"));
        QTest::keyClick(shown, Qt::Key_Return);
    });
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 100, 100, m_frame.get()));
    // Saving and copying are grey because no handler for them is on the route from this frame;
    // help is mapped in CTestFrame.
    EXPECT_EQ(texts, QStringList({"計算結果を保存(&S)... (grey)", "コピー(&C) (grey)", "-", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_TRUE(m_frame->m_route.empty());  // posted, as a menu command is
    QCoreApplication::processEvents();
    EXPECT_EQ(m_frame->m_route, std::vector<std::string>{"help"});
    menu.DestroyMenu();
    EXPECT_EQ(menu.GetSubMenu(0), nullptr);
}

TEST_F(PlatformTest, PanesAreUpdatedWhenTheLoopGoesIdle)
{
    CStatusBar& status = m_frame->m_status;
    m_frame->m_strFound = "3 組見つかりました。";
    // No update is called by hand, since the idle handling itself is being tested. The loop ends
    // as soon as the text is there and gives up after 20 rounds.
    for (int i = 0; i < 20 && status.GetPaneText(1) != m_frame->m_strFound; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(status.GetPaneText(1), "3 組見つかりました。");

    // The source is replaced so that the result does not hang on the real keyboard. On shows
    // "Num"; off and unknown, the empty optional, both show nothing.
    m_frame->m_numLockSource = [] { return std::optional<bool>(true); };
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(status.GetShownPaneText(2), "Num");
    m_frame->m_numLockSource = [] { return std::optional<bool>(false); };
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(status.GetShownPaneText(2), "");
    m_frame->m_numLockSource = [] { return std::optional<bool>(); };
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(status.GetShownPaneText(2), "");
}

TEST_F(PlatformTest, PromptsShowWhileThePointerRestsOnAControlOrAMenuItem)
{
    CStatusBar& status = m_frame->m_status;
    EXPECT_EQ(status.GetPaneText(0), "[F1] ﾍﾙﾌﾟ");
    // The event is sent directly, so the test does not depend on where the real pointer is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(Widget(IDC_TARGET), &enter);
    EXPECT_EQ(status.GetPaneText(0), "目標値を入力");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Widget(IDC_TARGET), &leave);
    EXPECT_EQ(status.GetPaneText(0), "[F1] ﾍﾙﾌﾟ");
    EXPECT_EQ(Widget(IDC_ERR_SPIN)->toolTip(), QString("誤差範囲を選択"));
    EXPECT_EQ(Widget(IDC_EXECUTE)->toolTip(), QString("実行"));

    // A text set on the bar stays until the next prompt.
    status.SetWindowText("計算中です...");
    // The idle pass refreshes the panes but must leave this text alone, or a message shown during
    // a long calculation would vanish.
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(status.GetWindowText(), "計算中です...");

    QMenu* file = m_frame->GetMainWindow()->menuBar()->findChild<QMenu*>("menu128_0");
    // Emitting the signal has the effect of pointing at the item without opening the menu.
    emit file->hovered(file->findChild<QAction*>("ID_FILE_SAVE_AS"));
    EXPECT_EQ(status.GetPaneText(0), "計算結果をテキストとして保存");
    emit file->aboutToHide();
    // Leaving the menu brings back the standing prompt, not the text that was set on the bar
    // before it.
    EXPECT_EQ(status.GetPaneText(0), "[F1] ﾍﾙﾌﾟ");
}

TEST_F(PlatformTest, TheClipboardKeysWorkInTheTextBoxes)
{
    QMainWindow* main = m_frame->GetMainWindow();
    main->activateWindow();
    // The window has to be active for the text box to get the real keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    auto* edit = static_cast<QLineEdit*>(Widget(IDC_ERR_LIMIT));
    edit->setFocus();
    edit->setText("2.5");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("2.5"));
    // The copy left the selection in place, so the cut takes the whole text. The paste then has to
    // bring it back from the clipboard.
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QString("2.5"));
}

TEST_F(PlatformTest, TheWaitCursorLastsAsLongAsItsScope)
{
    {
        CWaitCursor wait;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // An inner pair must take back only its own cursor. If EndWaitCursor cleared them all, the
        // outer scope would lose its cursor too early.
        m_frame->BeginWaitCursor();
        m_frame->EndWaitCursor();
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // Null shows that the scope's end took back the last override, so none is left on the stack.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PlatformTest, HidingABarByItsIdMovesTheCheckMark)
{
    QMenu* viewMenu = m_frame->GetMainWindow()->menuBar()->findChild<QMenu*>("menu128_1");
    QAction* statusItem = viewMenu->findChild<QAction*>("ID_VIEW_STATUS_BAR");
    m_frame->UpdateMenu(viewMenu);
    EXPECT_TRUE(statusItem->isChecked());
    // CTestFrame maps no handler for this ID, so the true result shows that CFrameWnd itself looks
    // after the status bar's toggle.
    EXPECT_TRUE(m_frame->SendCommand(ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(m_frame->m_status.IsBarVisible());
    // The mark follows the bar's real state at the next menu update, so hiding it by a command and
    // not by the item makes no difference.
    m_frame->UpdateMenu(viewMenu);
    EXPECT_FALSE(statusItem->isChecked());
    // This frame has no handler for the operation bar's toggle: greyed, unchecked.
    QAction* barItem = viewMenu->findChild<QAction*>("ID_VIEW_OPERATE_BAR");
    EXPECT_FALSE(barItem->isEnabled());
}
