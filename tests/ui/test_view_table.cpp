// The answer table: captions, the rows of a calculation, the status panes, progress
// painting and the re-sort on caption clicks.
#include "test_view_support.h"

#include "platform/ui/StatusBar.h"
#include "platform/ui/Strings.h"

#include <QLabel>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace view_test;

namespace {

// Two answers are expected from this: 330 and 4.7k in either order give 5.030k, which is 30 off
// 5000, or +0.600 %, and so inside the 1.0 % limit.
const Calculation kSeries5k{kSeries, "5k", IDC_E6, "1.0"};
const Calculation kGain4p7{kNonInverting, "4.7", IDC_E6, "10"};  // 17 answers
const Calculation kGain1p5{kNonInverting, "1.5", IDC_E24, "5"};  // 704 answers

// Records what a widget shows each time it paints.
class CPaintLog : public QObject {
public:
    // The filter sees a paint event before the widget handles it, so `state` reports the values
    // that this paint is about to show. Whatever `state` refers to must outlive the log.
    CPaintLog(QWidget* widget, std::function<std::string()> state) : m_state(std::move(state))
    {
        widget->installEventFilter(this);
    }
    std::vector<std::string> m_seen;

protected:
    // The watched object is not looked at, so a log put on two widgets would mix their paints in
    // one list.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_seen.push_back(m_state());
        // False passes the event on to the widget; true would swallow the paint and leave the
        // widget undrawn.
        return false;
    }

private:
    std::function<std::string()> m_state;
};

} // namespace

TEST_F(UiTest, TheFirstCaptionsFollowTheStoredPatternAndSortColumn)
{
    struct Case {
        int calcType, sortColumn;
        std::vector<std::string> captions;
        // Kept apart from `calcType` because a stored 7 must end as -1 in the document while the
        // captions still read "R1" and "R2".
        int docCalcType;
    };
    const Case cases[] = {
        {2, 3, {"Ri", "Rf", "計算結果", "誤差  ↑"}, 2},
        {3, 0, {"Ri  ↑", "Rf", "計算結果", "誤差"}, 3},
        {4, 1, {"Ri", "Ro  ↑", "計算結果", "誤差"}, 4},
        {0, 2, {"R1", "R2", "計算結果  ↑", "誤差"}, 0},
        // A stored pattern outside the list selects nothing; a stored column outside the
        // table marks nothing.
        {7, 0, {"R1  ↑", "R2", "計算結果", "誤差"}, -1},
        {1, 9, {"R1", "R2", "計算結果", "誤差"}, 1},
    };
    for (const Case& c : cases) {
        // Made before the application and destroyed after `CloseApp`, so the pointer given to
        // `StartApp` stays valid throughout. A fresh profile also keeps the settings of one case
        // out of the next.
        CMemoryProfile profile;
        profile.WriteProfileInt("Settings", "CalcTypeNo", c.calcType);
        profile.WriteProfileInt("Settings", "SortColumnNo", c.sortColumn);
        StartApp(&profile);
        EXPECT_EQ(Captions(Frame()), c.captions) << "stored pattern " << c.calcType;
        EXPECT_EQ(Doc(Frame()).m_nCalcType, c.docCalcType);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(View(Frame()).GetColumnWidth(i), 120);
        EXPECT_EQ(View(Frame()).GetItemCount(), 0);
        CloseApp();
    }
}

TEST_F(UiTest, ACalculationFillsTheTableAndTheStatusBarByClickOrEnter)
{
    // A swapped pair counts as an answer of its own. The sort is ascending on the first column, so
    // the 330.0 row comes before the 4.7k row.
    const std::vector<Row> expected = {
        {"330.0 ", "4.7k", "5.030k", " +0.600 %"},
        {"4.7k", "330.0 ", "5.030k", " +0.600 %"},
    };
    const std::vector<std::pair<const char*, std::function<void(CMainFrame&)>>> ways = {
        {"click", [](CMainFrame& f) {
             // The focus is moved to the table first, so that the later `TargetHasFocus` check
             // shows it being brought back.
             View(f).SetFocus();
             ClickExecute(f);
         }},
        {"enter", [](CMainFrame& f) { PressEnter(f); }},
    };
    for (const auto& [name, execute] : ways) {
        StartApp(&m_profile);
        CMainFrame& frame = Frame();
        EnterCalculation(frame, kSeries5k);
        execute(frame);
        EXPECT_EQ(Rows(frame), expected) << name;
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
        EXPECT_EQ(frame.m_strFound, "2 組見つかりました。");
        EXPECT_TRUE(TargetHasFocus(frame)) << name;
        // `m_strFound` holds the count as soon as the calculation returns; pane 1 is compared
        // after the pending events and the idle update have run.
        Idle();
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(1), "2 組見つかりました。");
        EXPECT_EQ(Captions(frame), (std::vector<std::string>{"R1  ↑", "R2", "計算結果", "誤差"}));

        const CPairoDoc& doc = Doc(frame);
        EXPECT_EQ(doc.m_nCalcType, 0);
        EXPECT_EQ(doc.m_dTarget, 5000.0);
        EXPECT_EQ(doc.m_nSeries, int(IDC_E6));
        EXPECT_EQ(doc.m_dErrLimit, 1.0);
        // Both passes use the same `m_profile`, so the second one also checks that "5k" stands in
        // the history once, whatever the first run stored.
        EXPECT_EQ(History(frame), std::vector<std::string>{"5k"});
        CloseApp();
    }
}

TEST_F(UiTest, RowsArePaintedOneByOneOnlyWhereVisibleWithoutRunningTheEventLoop)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    // Paint events reach a window once it is exposed. Without this wait the logs below could miss
    // the paints they are meant to count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.GetMainWindow()));
    CListCtrlWidget* list = ListWidget(frame);
    // A table with its scroll bar on the screen from the run before.
    Calculate(frame, kGain4p7);
    Idle();
    ASSERT_EQ(View(frame).GetItemCount(), 17);
    ASSERT_EQ(frame.m_wndStatusBar.GetPaneText(1), "17 組見つかりました。");
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    frame.UpdateWindow();  // nothing left to paint from before

    bool loopRan = false;
    // The row count and whether the event loop has run, at each paint of the rows.
    CPaintLog rows(list->viewport(), [&] {
        // Normally a bare number such as "3"; the suffix makes the entry differ from the plain
        // counts compared further down.
        return std::to_string(list->ItemCount()) + (loopRan ? " after the loop" : "");
    });
    CPaintLog message(frame.m_wndStatusBar.GetPaneLabel(0), [&] {
        return ToUtf8(frame.m_wndStatusBar.GetPaneLabel(0)->text());
    });
    CPaintLog found(frame.m_wndStatusBar.GetPaneLabel(1), [&] {
        return ToUtf8(frame.m_wndStatusBar.GetPaneLabel(1)->text());
    });
    // Where the scroll bar's slider stood each time the bar was painted.
    QScrollBar* bar = list->verticalScrollBar();
    // Asks the style for the slider's rectangle under the bar's current range and returns it as
    // top+height, for instance "12+40". Neighbouring row counts can give the same string, because
    // the rectangle is in whole pixels.
    const auto slider = [bar] {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        return std::to_string(r.top()) + "+" + std::to_string(r.height());
    };
    CPaintLog barPaints(bar, slider);
    EnterCalculation(frame, kGain1p5);
    // A zero timer fires as soon as events are processed, so `loopRan` turns true if the
    // calculation enters the event loop. It has to be started before `PressEnter`; otherwise the
    // check after it would prove nothing.
    QTimer::singleShot(0, [&] { loopRan = true; });
    const long long paintedBefore = list->PaintedRows();
    PressEnter(frame);
    EXPECT_FALSE(loopRan);
    ASSERT_EQ(View(frame).GetItemCount(), 704);
    EXPECT_EQ(Doc(frame).GetAnswerCount(), 704);

    // Integer division counts whole rows: a viewport of 100 pixels with rows of 18 gives 5, and a
    // row cut off at the bottom is left out.
    const int visible = list->viewport()->height() / list->RowHeight();
    ASSERT_GT(visible, 3);
    // First the emptied table, then one paint per new visible row, in order.
    ASSERT_GE(rows.m_seen.size(), std::size_t(visible + 1));
    // Entry 0 is the emptied table and entry `visible` the last row that fits. The size assertion
    // above keeps the index in range.
    for (int i = 0; i <= visible; ++i)
        EXPECT_EQ(rows.m_seen[std::size_t(i)], std::to_string(i));
    // The rows below the visible area cost no row paint: at most a repaint when the
    // scroll bar appears.
    EXPECT_LE(rows.m_seen.size(), std::size_t(visible + 3));
    // Leaves room for the single rows plus two full repaints, with a partly visible row included.
    // With 10 visible rows that is 10 + 2 * 11 = 32, against a limit of 33.
    EXPECT_LE(list->PaintedRows() - paintedBefore, 3LL * (visible + 1));
    // The scroll bar paints when its slider moves on the screen, not for every row, and
    // shows the final range at the end.
    ASSERT_FALSE(barPaints.m_seen.empty());
    // The limit is the bar's height in pixels, since the slider moves in pixels; it does not grow
    // with the number of rows.
    EXPECT_LT(barPaints.m_seen.size(), std::size_t(bar->height()));
    // `slider()` is worked out afresh here, so a last paint made before the final range was set
    // would not match.
    EXPECT_EQ(barPaints.m_seen.back(), slider());
    // The busy text and the emptied count pane were on the screen during the work.
    EXPECT_NE(std::find(message.m_seen.begin(), message.m_seen.end(), "計算中です..."), message.m_seen.end());
    EXPECT_NE(std::find(found.m_seen.begin(), found.m_seen.end(), ""), found.m_seen.end());
    // The old count was flushed to the screen before this log began, so finding it here would mean
    // that it was painted again during the new calculation.
    EXPECT_EQ(std::find(found.m_seen.begin(), found.m_seen.end(), "17 組見つかりました。"), found.m_seen.end());
    EXPECT_EQ(frame.m_strFound, "704 組見つかりました。");
    Idle();
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(1), "704 組見つかりました。");
}

TEST_F(UiTest, CaptionClicksMoveTheMarkAndReSortTheRows)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    Calculate(frame, kGain4p7);
    std::vector<Row> initial = Rows(frame);
    ASSERT_EQ(initial.size(), 17u);
    // Sorted copies are compared after each click, which makes the comparison independent of the
    // order the table shows.
    std::sort(initial.begin(), initial.end());

    struct Click {
        int column;
        std::vector<std::string> captions;
        int direction;
    };
    // The table starts ascending on the first column, so the first click there turns it to
    // descending. A click on another column starts ascending, and a repeated click reverses the
    // direction.
    const Click clicks[] = {
        {0, {"Ri  ↓", "Rf", "計算結果", "誤差"}, -1},
        {0, {"Ri  ↑", "Rf", "計算結果", "誤差"}, +1},
        {2, {"Ri", "Rf", "計算結果  ↑", "誤差"}, +1},
        {3, {"Ri", "Rf", "計算結果", "誤差  ↑"}, +1},
        {3, {"Ri", "Rf", "計算結果", "誤差  ↓"}, -1},
        {1, {"Ri", "Rf  ↑", "計算結果", "誤差"}, +1},
        {1, {"Ri", "Rf  ↓", "計算結果", "誤差"}, -1},
    };
    for (const Click& click : clicks) {
        // The count and the pane text left by the calculation are overwritten, so the checks below
        // pass only if the click writes them again.
        frame.m_strFound.clear();
        frame.m_wndStatusBar.SetWindowText("before");
        View(frame).SetFocus();
        ClickCaption(frame, click.column);
        SCOPED_TRACE(click.captions[std::size_t(click.column)]);
        EXPECT_EQ(Captions(frame), click.captions);
        EXPECT_EQ(Doc(frame).m_nSortColumn, click.column);
        EXPECT_EQ(View(frame).m_nSortDir, click.direction);

        std::vector<Row> rows = Rows(frame);
        ASSERT_EQ(rows.size(), 17u);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // The error column is signed and is ordered by magnitude: -0.4 comes before +0.6 when
            // ascending. Equal neighbours are accepted in both directions, so ties may stand in
            // either order.
            const double a = std::fabs(CellValue(rows[i - 1][std::size_t(click.column)]));
            const double b = std::fabs(CellValue(rows[i][std::size_t(click.column)]));
            EXPECT_TRUE(click.direction > 0 ? a <= b : a >= b) << "row " << i;
        }
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, initial);  // the same answers, refilled, none added
        EXPECT_EQ(frame.m_strFound, "17 組見つかりました。");
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
        EXPECT_TRUE(TargetHasFocus(frame));
    }

    // The next calculation sorts ascending on the chosen column again.
    PressEnter(frame);
    // The last click left `Rf` descending, so this arrow shows that the direction is reset while
    // the column is kept.
    EXPECT_EQ(Captions(frame), (std::vector<std::string>{"Ri", "Rf  ↑", "計算結果", "誤差"}));
    const std::vector<Row> rows = Rows(frame);
    ASSERT_EQ(rows.size(), 17u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(CellValue(rows[i - 1][1]), CellValue(rows[i][1]));
}

TEST_F(UiTest, WithoutAnswersACaptionClickChangesOnlyTheCaptions)
{
    for (const bool afterOutcome : {false, true}) {
        SCOPED_TRACE(afterOutcome ? "after an outcome without answers" : "before any calculation");
        CMemoryProfile profile;
        StartApp(&profile);
        CMainFrame& frame = Frame();
        if (afterOutcome) {
            // Registered before the calculation, because the recorder compares a box with the
            // front of the queue at the moment it shows. The series pair nearest to 5k is 0.6 %
            // off, so a limit of 0.1 leaves no answer.
            ExpectMessageBox("組み合わせが見つかりません\n計算条件を見直してください\n目標値： 5.000k");
            Calculate(frame, {kSeries, "5k", IDC_E6, "0.1"});
        }
        // A marker text: a click that re-sorted the table would replace it with the closing
        // message, as it does when there are answers.
        frame.m_wndStatusBar.SetWindowText("unchanged");
        View(frame).SetFocus();
        ClickCaption(frame, 2);
        EXPECT_EQ(Captions(frame), (std::vector<std::string>{"R1", "R2", "計算結果  ↑", "誤差"}));
        ClickCaption(frame, 2);
        EXPECT_EQ(Captions(frame), (std::vector<std::string>{"R1", "R2", "計算結果  ↓", "誤差"}));
        EXPECT_EQ(Doc(frame).m_nSortColumn, 2);
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "unchanged");
        // With answers a click hands the focus to the target; here it has to stay on the list.
        EXPECT_EQ(frame.GetMainWindow()->focusWidget(), ListWidget(frame));
        EXPECT_EQ(View(frame).GetItemCount(), 0);
        CloseApp();
    }
}
