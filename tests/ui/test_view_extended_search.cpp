// The extended search off the window's thread: the window answers while it runs, the
// status bar and the execute button tell that it runs, Esc and 中止 stop it, a new 実行
// replaces it, and closing the window does not wait for it.
#include "test_view_extended_support.h"

#include "networks/ValueSet.h"

#include <QElapsedTimer>

using namespace view_test;

namespace {

constexpr const char* kLongTarget = "12345";

// E192 with four resistors: long enough to be seen running.
void ChooseLongSearch(CMainFrame& frame)
{
    if (!ExtBar(frame).IsBarVisible())
        ToggleExtendedBar(frame);
    ChooseExtSeries(frame, kE192);
    ChooseResistors(frame, 4);
    EnterCalculation(frame, {kSeries, kLongTarget, IDC_E24, "1.0"});
}

// Enter in the target box, without waiting for the search.
void StartWithEnter(CMainFrame& frame)
{
    TargetEdit(frame)->setFocus();
    QTest::keyClick(TargetEdit(frame), Qt::Key_Return);
}

std::string ExecuteText(CMainFrame& frame)
{
    return ToUtf8(Button(frame, IDC_EXECUTE)->text());
}

// Events for `ms` milliseconds, or until the search ends.
void RunFor(CMainFrame& frame, int ms, const std::function<void()>& each = {})
{
    QElapsedTimer clock;
    clock.start();
    while (View(frame).IsSearching() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (each)
            each();
    }
}

}  // namespace

TEST_F(UiTest, TheWindowAnswersWhileTheSearchRunsAndTellsHowFarItHasCome)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ChooseLongSearch(frame);
    StartWithEnter(frame);
    ASSERT_TRUE(View(frame).IsSearching());
    EXPECT_EQ(ExecuteText(frame), "中止");
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0).rfind("検索中です...", 0), 0u) << frame.m_wndStatusBar.GetPaneText(0);

    // Typing reaches the target box while the search runs.
    TypeInto(TargetEdit(frame), "4.7k");
    EXPECT_EQ(ToUtf8(TargetEdit(frame)->text()), "4.7k");
    EXPECT_TRUE(View(frame).IsSearching());
    bool percent = false;
    RunFor(frame, 60000, [&] { percent = percent || frame.m_wndStatusBar.GetPaneText(0).find('%') != std::string::npos; });
    EXPECT_TRUE(percent);
    ASSERT_FALSE(View(frame).IsSearching());

    // The answers are those of the search as it was started.
    EXPECT_EQ(ExecuteText(frame), "実行");
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
    EXPECT_EQ(Doc(frame).m_extQuery.m_dTarget, 12345.0);
    EXPECT_EQ(View(frame).GetItemCount(), 100);
    EXPECT_TRUE(TargetHasFocus(frame));
}

TEST_F(UiTest, EscOrTheStopButtonStopsTheSearchAndLeavesTheTableEmpty)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ChooseLongSearch(frame);
    enum { kEscape, kSpaceOnButton, kClickOnButton };
    for (const int way : {kEscape, kSpaceOnButton, kClickOnButton}) {
        // Answers of an earlier, short run do not outlive a stopped one.
        ChooseResistors(frame, 2);
        Calculate(frame, {kSeries, "4.7k", IDC_E24, "1.0"});
        ASSERT_GT(View(frame).GetItemCount(), 0);
        ChooseResistors(frame, 4);
        TypeInto(TargetEdit(frame), kLongTarget);
        StartWithEnter(frame);
        ASSERT_TRUE(View(frame).IsSearching()) << way;
        // A caption clicked meanwhile brings back none of the earlier answers.
        ClickCaption(frame, 1);
        EXPECT_EQ(View(frame).GetItemCount(), 0) << way;
        if (way == kEscape) {
            QTest::keyClick(TargetEdit(frame), Qt::Key_Escape);
        } else if (way == kSpaceOnButton) {
            Button(frame, IDC_EXECUTE)->setFocus();
            QTest::keyClick(Button(frame, IDC_EXECUTE), Qt::Key_Space);
        } else {
            QTest::mouseClick(Button(frame, IDC_EXECUTE), Qt::LeftButton);
        }
        EXPECT_FALSE(View(frame).IsSearching()) << way;
        EXPECT_EQ(ExecuteText(frame), "実行");
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "検索を中止しました");
        EXPECT_EQ(View(frame).GetItemCount(), 0);
        EXPECT_TRUE(Doc(frame).GetExtendedRows().empty());
        // Nothing comes later from the stopped search.
        QTest::qWait(200);
        EXPECT_EQ(View(frame).GetItemCount(), 0);
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "検索を中止しました");
    }
    // Without a search Esc stops nothing and the table keeps its rows.
    ChooseResistors(frame, 2);
    Calculate(frame, {kSeries, "4.7k", IDC_E24, "1.0"});
    QTest::keyClick(TargetEdit(frame), Qt::Key_Escape);
    EXPECT_GT(View(frame).GetItemCount(), 0);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
}

TEST_F(UiTest, ANewRunReplacesARunningSearch)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ChooseLongSearch(frame);
    StartWithEnter(frame);
    ASSERT_TRUE(View(frame).IsSearching());
    // Enter in the target box with another target and two resistors: that is searched.
    ChooseResistors(frame, 2);
    TypeInto(TargetEdit(frame), "4.7k");
    PressEnter(frame);
    EXPECT_EQ(Doc(frame).m_extQuery.m_nMaxResistors, 2);
    EXPECT_EQ(Doc(frame).m_extQuery.m_dTarget, 4700.0);
    ASSERT_GT(View(frame).GetItemCount(), 0);
    EXPECT_EQ(AllRows(frame)[0][1], "4.7k");

    // A base run replaces it too, and no extended answer comes after it.
    ChooseLongSearch(frame);
    StartWithEnter(frame);
    ASSERT_TRUE(View(frame).IsSearching());
    ToggleExtendedBar(frame);
    TypeInto(TargetEdit(frame), "5k");
    PressEnter(frame);
    QTest::qWait(200);
    EXPECT_FALSE(Doc(frame).m_bExtended);
    EXPECT_EQ(Captions(frame).size(), 4u);
}

TEST_F(UiTest, ClosingTheWindowDoesNotWaitForTheSearch)
{
    // The same search on this thread, for its length on this machine.
    QElapsedTimer clock;
    clock.start();
    CNetworkQuery query;
    query.m_dTarget = 12345.0;
    query.m_nMaxResistors = 4;
    std::vector<CNetworkAnswer> answers;
    SearchNetworks(MakeSeriesSet(ESeries::E192), query, answers);
    const qint64 whole = clock.elapsed();

    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ChooseLongSearch(frame);
    StartWithEnter(frame);
    ASSERT_TRUE(View(frame).IsSearching());
    clock.restart();
    CloseApp();
    EXPECT_LT(clock.elapsed(), whole / 2) << "the whole search takes " << whole << " ms";
}
