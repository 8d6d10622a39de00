// The extended bar in the window: hidden on a first start, its menu toggle and the
// window's growth, its values across a restart, its keyboard, the wider table with its
// sort, the way back to the base table, and copying rows.
#include "test_view_extended_support.h"

#include "platform/ui/Clipboard.h"
#include "resources/Resources.h"
#include "ui/logic/ExtendedTable.h"
#include "ui/logic/ViewText.h"

#include <cmath>

#include <QScreen>
#include <QScrollBar>

using namespace view_test;

namespace {

// The viewport leaves out the table's frame and scroll bars, so its height divided by RowHeight()
// gives the whole rows that fit, which the size tests below rely on.
QSize ListViewportSize(CMainFrame& frame)
{
    return ListWidget(frame)->viewport()->size();
}

} // namespace

// The profile is looked at only after CloseApp, so values stored while the window closes are
// caught as well as those stored while it runs.
TEST_F(UiTest, AFirstStartHidesTheExtendedBarAndLeavesItsSectionAlone)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    EXPECT_FALSE(ExtBar(frame).IsBarVisible());
    EXPECT_FALSE(ExtBar(frame).GetToolBar()->isVisible());
    // The menu is found through the action itself: associatedObjects() lists what the action was
    // added to. The null for an empty list lets the assertion below report it, where first() on an
    // empty list would be undefined.
    QMenu* viewMenu = ExtendedBarAction(frame)->associatedObjects().isEmpty()
                          ? nullptr
                          : qobject_cast<QMenu*>(ExtendedBarAction(frame)->associatedObjects().first());
    ASSERT_NE(viewMenu, nullptr);
    // The menu is never opened here, so the update that gives its items their enabled and checked
    // state is called by hand before they are read.
    frame.UpdateMenu(viewMenu);
    EXPECT_TRUE(ExtendedBarAction(frame)->isEnabled());
    EXPECT_FALSE(ExtendedBarAction(frame)->isChecked());
    // The bar's values are the base search's.
    EXPECT_EQ(ExtCombo(frame, IDC_EXT_SERIES)->currentText(), QString("基本"));
    EXPECT_EQ(ExtCombo(frame, IDC_EXT_RESISTORS)->currentText(), QString("2"));
    EXPECT_EQ(ExtCombo(frame, IDC_EXT_SHAPES)->currentText(), QString("すべて"));
    // A default-constructed ExtendedInputs is the reference for an untouched bar, so this covers
    // the text boxes and the flags that are not read one by one above.
    EXPECT_EQ(frame.GetExtendedInputs(), ExtendedInputs());
    CloseApp();
    // The map's key is a pair of section and entry, so key.first is the section. A single entry
    // under "Extended" fails the test, and key.second names it.
    for (const auto& [key, value] : m_profile.m_values)
        EXPECT_NE(key.first, "Extended") << key.second;
}

// Sizes are taken before the toggle, compared while the bar shows, and compared again after a
// second toggle, which must restore them to the pixel.
TEST_F(UiTest, TheToggleShowsTheBarUnderTheOperationBarAndTheWindowGrowsToHoldIt)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    // Sizes read before the window is on the screen may still change, and every comparison below
    // is against the two taken here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.GetMainWindow()));
    QMainWindow* main = frame.GetMainWindow();
    const QSize base = main->size();
    const QSize list = ListViewportSize(frame);

    // Its prompt shows while the item is highlighted.
    QMenu* viewMenu = qobject_cast<QMenu*>(ExtendedBarAction(frame)->associatedObjects().first());
    // The signal is emitted directly, since no pointer moves over the menu in the test. The prompt
    // is expected in pane 0 of the status bar, the message pane.
    emit viewMenu->hovered(ExtendedBarAction(frame));
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "拡張バーの表示/非表示");

    ToggleExtendedBar(frame);
    // The check mark follows the bar only after the menu is updated, so each toggle is followed by
    // an update before isChecked() is read.
    frame.UpdateMenu(viewMenu);
    EXPECT_TRUE(ExtendedBarAction(frame)->isChecked());
    ASSERT_TRUE(ExtBar(frame).IsBarVisible());
    const QRect operate = frame.m_wndOperateBar.GetToolBar()->geometry();
    const QRect extended = ExtBar(frame).GetToolBar()->geometry();
    EXPECT_GE(extended.top(), operate.bottom()) << "docked under the operation bar";
    EXPECT_EQ(main->toolBarArea(ExtBar(frame).GetToolBar()), Qt::TopToolBarArea);
    // The table keeps its rows, at least ten of them, and gets the width of the widest
    // extended table; the window grows by the bar and what the table gained.
    const int rows = ListViewportSize(frame).height() / ListWidget(frame)->RowHeight();
    EXPECT_GE(ListViewportSize(frame).height(), list.height());
    EXPECT_GE(rows, 10);
    EXPECT_LE(rows, 11);
    EXPECT_GE(ListViewportSize(frame).width(), 730);
    // Nothing but the bar and the table may account for the growth. With a bar of 60 pixels and a
    // viewport going from 200 to 220, for example, the window must be exactly 80 pixels taller.
    EXPECT_EQ(main->height() - base.height(),
              ExtBar(frame).GetToolBar()->height() + ListViewportSize(frame).height() - list.height());

    ToggleExtendedBar(frame);
    frame.UpdateMenu(viewMenu);
    EXPECT_FALSE(ExtendedBarAction(frame)->isChecked());
    EXPECT_FALSE(ExtBar(frame).IsBarVisible());
    // Both sizes are compared exactly, so a growth that is only partly taken back, or that adds up
    // over several toggles, fails here.
    EXPECT_EQ(main->size(), base);
    EXPECT_EQ(ListViewportSize(frame), list);
}

// Positions are compared through frameGeometry(), which counts the title bar and borders; the
// client area alone could fit the screen while the frame hangs over its edge.
TEST_F(UiTest, NearTheScreensRightEdgeTheWindowMovesLeftToHoldTheBarAndComesBack)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    QMainWindow* main = frame.GetMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    const QRect screen = main->screen()->availableGeometry();
    struct Case {
        int x, y;  // the frame's top left, from the screen's right and bottom edges
    };
    // Near the right edge; near the bottom right corner, where it moves up too.
    for (const Case& c : {Case{-520, 100}, Case{-560, -320}}) {
        // QRect::right() is the last pixel inside, one less than the edge, hence the + 1. On a
        // screen 1920 pixels wide starting at 0, x = -520 gives 1919 + 1 - 520 = 1400. A negative
        // y is counted from the bottom edge in the same way, while a positive one is used as it
        // stands.
        const QPoint at(screen.right() + 1 + c.x, c.y < 0 ? screen.bottom() + 1 + c.y : c.y);
        main->move(at);
        // The move has to be processed before the frame is measured, because this rectangle is
        // what the second toggle must bring back.
        QCoreApplication::processEvents();
        const QRect base = main->frameGeometry();
        ToggleExtendedBar(frame);
        const QRect grown = main->frameGeometry();
        EXPECT_TRUE(screen.contains(grown)) << c.x << ": " << grown.x() << "," << grown.y() << " " << grown.width()
                                            << "x" << grown.height();
        // The whole bar and the widest table show, with ten rows.
        EXPECT_GE(ExtBar(frame).GetToolBar()->width(), ExtBar(frame).GetContents()->sizeHint().width()) << c.x;
        EXPECT_GE(ListViewportSize(frame).width(), 730) << c.x;
        EXPECT_GE(ListViewportSize(frame).height() / ListWidget(frame)->RowHeight(), 10) << c.x;
        EXPECT_LT(grown.left(), base.left()) << c.x;
        // Two truths are compared: the window must move up in the case near the bottom (y below
        // zero) and must not move up in the other.
        EXPECT_EQ(grown.top() < base.top(), c.y < 0) << c.x;
        ToggleExtendedBar(frame);
        // The whole rectangle is compared, so the window must return to its former place as well
        // as its former size.
        EXPECT_EQ(main->frameGeometry(), base) << c.x;
    }
}

// Three starts share one profile: the first sets the values, the second finds them and hides the
// bar, and the third finds the bar hidden but the values kept.
TEST_F(UiTest, ARestartKeepsTheExtendedBarsVisibilityAndValues)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    // Place and size are taken before the bar is shown, since they are what the hidden bar must
    // lead back to, in this run and in later ones.
    const QPoint place = frame.GetMainWindow()->pos();
    const QSize base = frame.GetMainWindow()->size();
    ToggleExtendedBar(frame);
    ChooseExtSeries(frame, kE192);
    ChooseResistors(frame, 4);
    ChooseFromList(ExtCombo(frame, IDC_EXT_SHAPES), 1);
    TypeInto(ExtEdit(frame, IDC_EXT_TOLERANCE), "0.5");
    TypeInto(ExtEdit(frame, IDC_EXT_MIN), "10");
    TypeInto(ExtEdit(frame, IDC_EXT_MAX), "1M");
    TypeInto(ExtEdit(frame, IDC_EXT_EXCLUDE), "4k7, 10k");
    TypeInto(ExtEdit(frame, IDC_EXT_VREF), "1.25");
    QTest::mouseClick(ExtButton(frame, IDC_EXT_WORST_CASE), Qt::LeftButton);
    // This snapshot is the reference for the second start. The checks after it make sure that it
    // holds the chosen values, so that comparing it later is not a comparison of defaults.
    const ExtendedInputs shown = frame.GetExtendedInputs();
    EXPECT_TRUE(shown.bVisible);
    // The series is stored as its index in the list: 基本 is 0, E3 is 1, E48 is 2, E96 is 3 and E192
    // is 4. The number of resistors is the count itself.
    EXPECT_EQ(shown.nSeries, 4);
    EXPECT_EQ(shown.nResistors, 4);
    EXPECT_EQ(shown.nShapes, 1);
    EXPECT_TRUE(shown.bWorstCase);
    const QSize grown = frame.GetMainWindow()->size();
    CloseApp();
    // The stored place is the base system's: the window's corner.
    EXPECT_EQ(m_profile.GetProfileInt("Settings", "Xpos", 50), static_cast<std::uint32_t>(place.x()));

    StartApp(&m_profile);
    // The frame is asked for anew after each StartApp, because the earlier reference belongs to
    // the run that CloseApp ended.
    CMainFrame& again = Frame();
    EXPECT_TRUE(ExtBar(again).IsBarVisible());
    EXPECT_EQ(again.GetExtendedInputs(), shown);
    EXPECT_EQ(ExtCombo(again, IDC_EXT_SERIES)->currentText(), QString("E192"));
    EXPECT_EQ(ExtEdit(again, IDC_EXT_EXCLUDE)->text(), QString("4k7, 10k"));
    EXPECT_TRUE(ExtButton(again, IDC_EXT_WORST_CASE)->isChecked());
    EXPECT_EQ(again.GetMainWindow()->size(), grown);
    // Hidden again, and the next start is the base window's.
    ToggleExtendedBar(again);
    EXPECT_EQ(again.GetMainWindow()->size(), base);
    CloseApp();
    StartApp(&m_profile);
    EXPECT_FALSE(ExtBar(Frame()).IsBarVisible());
    EXPECT_EQ(Frame().GetMainWindow()->size(), base);
    // Hiding the bar changes its visibility only: the E192 chosen in the first run is still there
    // two starts later.
    EXPECT_EQ(Frame().GetExtendedInputs().nSeries, 4);
}

TEST_F(UiTest, ACorruptedExtendedSectionReadsAsDefaults)
{
    // Each entry is unusable in its own way: a flag that is neither 0 nor 1, a name in place of an
    // index, a count above four, a negative index, a word for a flag, a line break or a control
    // character in a text, and a text of 1000 digits. They are put in before StartApp, which reads
    // them.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Visible", "7"}, {"Series", "E96"}, {"Resistors", "9"}, {"Shapes", "-3"}, {"WorstCase", "x"},
             {"Tolerance", "1\n"}, {"Min", std::string(1000, '9')}, {"StockFile", "\x01"}})
        m_profile.m_values[{"Extended", key}] = value;
    StartApp(&m_profile);
    EXPECT_FALSE(ExtBar(Frame()).IsBarVisible());
    // Equality with the defaults means that each bad entry falls back by itself, without an error
    // and without carrying another one with it.
    EXPECT_EQ(Frame().GetExtendedInputs(), ExtendedInputs());
    EXPECT_EQ(ExtCombo(Frame(), IDC_EXT_SERIES)->currentText(), QString("基本"));
    EXPECT_EQ(ExtCombo(Frame(), IDC_EXT_RESISTORS)->currentText(), QString("2"));
}

TEST_F(UiTest, TabGoesThroughTheExtendedBarAndEnterRunsFromEveryControl)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ToggleExtendedBar(frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.GetMainWindow()));
    ChooseExtSeries(frame, kE96);
    // The non-inverting pattern, for which Vref is enabled and takes its turn.
    ChoosePattern(frame, kNonInverting);
    TypeInto(TargetEdit(frame), "11");
    // The voltage box is enabled for the new pattern during idle processing. Without this step it
    // would still be disabled, and Tab would pass over it.
    Idle();

    // The expected round in full. The last name, IDC_CALC_TYPE, belongs to the operation bar and
    // shows that Tab leaves the extended bar after its last control.
    const std::vector<std::string> order = {"IDC_EXT_SERIES",  "IDC_EXT_RESISTORS", "IDC_EXT_SHAPES",
                                            "IDC_EXT_TOLERANCE", "IDC_EXT_MIN",     "IDC_EXT_MAX",
                                            "IDC_EXT_EXCLUDE", "IDC_EXT_VREF",      "IDC_EXT_STOCK",
                                            "IDC_EXT_FIX",     "IDC_EXT_WORST_CASE", "IDC_CALC_TYPE"};
    QWidget* first = ExtCombo(frame, IDC_EXT_SERIES);
    first->setFocus();
    std::vector<std::string> seen{QApplication::focusWidget()->objectName().toStdString()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The key goes to whichever control has the focus at that moment, so the walk follows the
        // real tab chain and one wrong step shows up in all the names after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(seen, order);
    // From 実行 the keyboard goes on into the extended bar, and Shift+Tab back.
    QWidget* execute = Button(frame, IDC_EXECUTE);
    execute->setFocus();
    QTest::keyClick(execute, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("IDC_EXT_SERIES"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("IDC_EXECUTE"));
    // Hidden, the operation bar's own round is as before.
    ToggleExtendedBar(frame);
    execute->setFocus();
    QTest::keyClick(execute, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QString("IDC_CALC_TYPE"));
    ToggleExtendedBar(frame);

    // The bound leaves out the last name, which is not in the extended bar, where findChild would
    // not find it.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        QWidget* control = ExtBar(frame).GetContents()->findChild<QWidget*>(QString::fromStdString(order[i]));
        ASSERT_NE(control, nullptr) << order[i];
        // The rows and the message of the previous control's search are cleared first. Otherwise
        // they would satisfy the checks below even if Enter did nothing on this control.
        View(frame).GetListCtrl().DeleteAllItems();
        frame.m_wndStatusBar.SetWindowText("");
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        WaitForSearch(frame);
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了") << order[i];
        EXPECT_TRUE(Doc(frame).m_bExtended) << order[i];
        EXPECT_GT(View(frame).GetItemCount(), 0) << order[i];
        // A search started from any control of the bar hands the focus to the target box, ready
        // for the next value.
        EXPECT_TRUE(TargetHasFocus(frame)) << order[i];
    }
}

TEST_F(UiTest, TheExtendedTableSortsOnEveryCaptionAndTheBaseColumnsComeBack)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ToggleExtendedBar(frame);
    ChooseExtSeries(frame, kE48);
    ChooseResistors(frame, 3);
    TypeInto(ExtEdit(frame, IDC_EXT_TOLERANCE), "1");
    // The extended series is set, so the search is an extended one even though a base series, E24,
    // is passed along with the pattern, target and limit.
    Calculate(frame, {kSeries, "4.7k", IDC_E24, "0.5"});
    ASSERT_GT(View(frame).GetItemCount(), 10);
    EXPECT_EQ(frame.m_strFound, FoundText(View(frame).GetItemCount()));
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
    EXPECT_TRUE(TargetHasFocus(frame));
    // As many resistor columns as the answers use (three here), and the worst case.
    std::vector<std::string> expected{"構成"};
    // The count of columns is taken from the answers, not from the number chosen in the bar; the
    // check below pins it at three, so that both agree here.
    for (int i = 1; i <= ResistorsUsed(Doc(frame).GetExtendedRows()); ++i)
        expected.push_back("R" + std::to_string(i));
    for (const char* caption : {"計算結果", "誤差  ↑", "最小", "最大", "最悪誤差"})
        expected.emplace_back(caption);
    EXPECT_EQ(Captions(frame), expected);
    EXPECT_EQ(ResistorsUsed(Doc(frame).GetExtendedRows()), 3);

    // Each caption sorts its column, ascending, then descending on a second click.
    CListCtrl& list = View(frame).GetListCtrl();
    // With three resistor columns there are nine columns, so last is 8 and the loop visits R1 (1),
    // 計算結果 (4) and 最悪誤差 (8).
    const int last = list.GetColumnCount() - 1;
    for (int column : {1, last - 4, last}) {
        for (int dir : {1, -1}) {
            ClickCaption(frame, column);
            EXPECT_EQ(list.GetColumnText(column), Captions(frame)[static_cast<std::size_t>(column)]);
            EXPECT_TRUE(Captions(frame)[static_cast<std::size_t>(column)].ends_with(dir == 1 ? "  ↑" : "  ↓"));
            // The start value lies beyond what any cell can hold on its side, so the first row
            // passes: absolute values are above -1, and resistors and errors stay far below 1e300.
            double previous = dir == 1 ? -1.0 : 1e300;
            for (int i = 0; i < list.GetItemCount(); ++i) {
                // Absolute values are compared, because an error is ordered by its size: -0.2 %
                // comes before +0.5 % when ascending.
                const double v = std::fabs(CellValue(list.GetItemText(i, column)));
                EXPECT_TRUE(dir == 1 ? v >= previous : v <= previous) << column << " row " << i;
                previous = v;
            }
            EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
        }
    }

    // The bar hidden: the base search, with the base table of four 120-pixel columns.
    ToggleExtendedBar(frame);
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    EXPECT_FALSE(Doc(frame).m_bExtended);
    ASSERT_EQ(list.GetColumnCount(), 4);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(list.GetColumnWidth(c), 120);
    EXPECT_EQ(Captions(frame), (std::vector<std::string>{"R1  ↑", "R2", "計算結果", "誤差"}));
    // 330 + 4700 = 5030, which is 30 over 5000, or +0.600 %. The base table lists both orders of
    // the pair as rows of their own.
    EXPECT_EQ(Rows(frame), (std::vector<Row>{{"330.0 ", "4.7k", "5.030k", " +0.600 %"},
                                             {"4.7k", "330.0 ", "5.030k", " +0.600 %"}}));
    // Shown again but at the base values: still the base search.
    ToggleExtendedBar(frame);
    // The series, the resistor count and the tolerance are the three values changed above; with
    // all of them back at the base, a visible bar alone does not make the search extended.
    ChooseExtSeries(frame, kBase);
    ChooseResistors(frame, 2);
    TypeInto(ExtEdit(frame, IDC_EXT_TOLERANCE), "");
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    EXPECT_FALSE(Doc(frame).m_bExtended);
    EXPECT_EQ(list.GetColumnCount(), 4);
}

TEST_F(UiTest, CtrlCCopiesTheSelectedRowsOrAllAsTabSeparatedText)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    CListCtrlWidget* list = ListWidget(frame);
    // The clipboard is emptied first, so text left from before cannot pass for a copy.
    SetClipboardText("");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    // With no row selected all rows are copied. The caption loses its sort arrow and the cells
    // lose their padding: "330.0 " becomes "330.0" and " +0.600 %" becomes "+0.600 %".
    EXPECT_EQ(GetClipboardText(), "R1\tR2\t計算結果\t誤差\n330.0\t4.7k\t5.030k\t+0.600 %\n4.7k\t330.0\t5.030k\t+0.600 %\n");
    // The index counts from zero, so this is the second row. The captions are copied along with a
    // selection too.
    list->SetSelected(1, true);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(GetClipboardText(), "R1\tR2\t計算結果\t誤差\n4.7k\t330.0\t5.030k\t+0.600 %\n");

    // In the target box the key copies the box's text.
    TargetEdit(frame)->setFocus();
    // A line edit copies only its selected text, so the box is selected whole before the key is
    // sent.
    TargetEdit(frame)->selectAll();
    QTest::keyClick(TargetEdit(frame), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(GetClipboardText(), "5k");

    // The extended table, through the context menu's コピー.
    ToggleExtendedBar(frame);
    // One resistor differs from the base's two, which is enough for an extended search. 4.7k is
    // itself an E24 value, and the single answer has no error.
    ChooseResistors(frame, 1);
    Calculate(frame, {kSeries, "4.7k", IDC_E24, "1.0"});
    ASSERT_EQ(View(frame).GetItemCount(), 1);
    // The timer is set before the menu opens, so that its callback can run while the popup is up.
    // If no popup is found, the callback does nothing, the clipboard still holds "5k", and the
    // last check fails.
    QTimer::singleShot(50, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QAction* copy = menu->findChild<QAction*>("ID_EDIT_COPY");
            ASSERT_NE(copy, nullptr);
            EXPECT_TRUE(copy->isEnabled());
            menu->setActiveAction(copy);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    list->setFocus();
    // Shift+F10 is the keyboard's way to the context menu and needs no pointer position.
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(GetClipboardText(), "構成\tR1\t計算結果\t誤差\nR1\t4.7k\t4.70000k\t+0.000 %\n");
}

// The first half reads the dialog template alone, before the program starts; the second half
// checks the controls that were built from it.
TEST_F(UiTest, TheExtendedBarIsBuiltFromItsTemplateWithPromptsAndTooltips)
{
    const DialogResource* dlg = FindDialogResource(IDD_EXTENDED_BAR);
    ASSERT_NE(dlg, nullptr);
    // The template lacks WS_VISIBLE, in keeping with a bar that stays hidden until it is toggled.
    EXPECT_EQ(dlg->style & WS_VISIBLE, 0ul);
    EXPECT_STREQ(dlg->fontFace, "ＭＳ Ｐゴシック");
    std::vector<unsigned> tabStops;
    for (const DialogItemResource& item : dlg->items) {
        // Labels that share IDC_STATIC have no identifier of their own under which a string could
        // be looked up.
        if (item.id == IDC_STATIC)
            continue;
        // Every control has its prompt and its tooltip in the string table.
        const std::string text = AfxLoadString(item.id);
        // One string holds both texts with a line break between them: part 0 is the prompt for the
        // status bar, part 1 the tooltip.
        EXPECT_NE(AfxExtractSubString(text, 0), "") << item.name;
        EXPECT_NE(AfxExtractSubString(text, 1), "") << item.name;
        if (item.style & WS_TABSTOP)
            tabStops.push_back(item.id);
    }
    // Tab stops are collected in the order of the template, so moving an item there changes this
    // list.
    EXPECT_EQ(tabStops, (std::vector<unsigned>{IDC_EXT_SERIES, IDC_EXT_RESISTORS, IDC_EXT_SHAPES, IDC_EXT_TOLERANCE,
                                               IDC_EXT_MIN, IDC_EXT_MAX, IDC_EXT_EXCLUDE, IDC_EXT_VREF, IDC_EXT_STOCK, IDC_EXT_FIX,
                                               IDC_EXT_WORST_CASE}));

    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ToggleExtendedBar(frame);
    QComboBox* series = ExtCombo(frame, IDC_EXT_SERIES);
    QStringList items;
    for (int i = 0; i < series->count(); ++i)
        items << series->itemText(i);
    // The order matters as well as the names, because the profile stores the index: a series
    // inserted in the middle would change the meaning of values already stored.
    EXPECT_EQ(items, QStringList({"基本", "E3", "E48", "E96", "E192", "在庫リスト"}));
    EXPECT_EQ(ExtCombo(frame, IDC_EXT_RESISTORS)->count(), 4);
    EXPECT_EQ(series->toolTip(), QString("抵抗系列"));
    EXPECT_TRUE(qobject_cast<QCheckBox*>(ExtButton(frame, IDC_EXT_WORST_CASE)) != nullptr);
    EXPECT_EQ(ExtButton(frame, IDC_EXT_STOCK)->text(), QString("在庫リスト..."));
    // The pointer on a control shows its prompt in the message pane.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ExtEdit(frame, IDC_EXT_EXCLUDE), &enter);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "使わない抵抗値をカンマで区切って入力");
    // The grown window stays on the screen.
    const QRect room = frame.GetMainWindow()->screen()->availableGeometry();
    EXPECT_LE(frame.GetMainWindow()->frameGeometry().right(), room.right());
    EXPECT_LE(frame.GetMainWindow()->frameGeometry().bottom(), room.bottom());
}
