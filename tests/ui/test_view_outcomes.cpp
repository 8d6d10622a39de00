// Every outcome of a search that is not a table: its message in the real message box,
// and an emptied table and count pane behind it.
#include "test_view_support.h"

#include "engine/CombinationCalc.h"
#include "platform/ui/MessageBoxWidget.h"
#include "platform/ui/Strings.h"

#include <QAbstractButton>
#include <QMessageBox>

using namespace view_test;

namespace {

// `name` labels the failure trace; `message` is compared with the whole text of the box, so spaces
// and line breaks in it count.
struct Outcome {
    const char* name;
    Calculation input;
    const char* message;
};

// The inputs sit right at the edge of each outcome. 4.7k is itself a series value, so one resistor
// does. 5k from E6 finds nothing within 0.1, though the same target with 1.0 finds the two answers
// used as the starting table. A divider reaches 1 with Ri = 0 and cannot reach 2, and a
// non-inverting amplifier of gain 1 is a follower, with 0.5 below its range.
const Outcome kOutcomes[] = {
    {"CALC_CANNOT", {kParallel, "0", IDC_E24, "1.0"},
     "計算できません\n計算条件を見直してください\n目標値： 0.000 "},
    {"CALC_SINGLE", {kSeries, "4.7k", IDC_E24, "1.0"}, "抵抗１本で可能です\n目標値： 4.700kΩ"},
    {"CALC_NONE", {kSeries, "5k", IDC_E6, "0.1"},
     "組み合わせが見つかりません\n計算条件を見直してください\n目標値： 5.000k"},
    {"CALC_RI_ZERO", {kDivider, "1", IDC_E24, "1.0"}, "Ri = 0 です\n目標値： 1.000 "},
    {"CALC_RATIO_OVER_ONE", {kDivider, "2", IDC_E24, "1.0"},
     "抵抗分圧では目標値 2.000  は不可能です\n計算条件を見直してください\n（目標値 <= 1.0）"},
    {"CALC_TOO_MANY", {kDivider, "0.6", IDC_E24, "10"},
     "組み合わせが多数あります(1000以上)\n計算に時間がかかるため計算条件を見直してください\n目標値： 0.600 "},
    {"CALC_FOLLOWER", {kNonInverting, "1", IDC_E24, "1.0"}, "ボルテージフォロワ回路\nRi = 無限大 です\n目標値： 1.000 "},
    {"CALC_GAIN_UNDER_ONE", {kNonInverting, "0.5", IDC_E24, "1.0"},
     "非反転増幅回路ではゲイン１未満は不可能です\n計算条件を見直してください\n目標値： 0.500 "},
};

} // namespace

TEST_F(UiTest, EachOutcomeShowsItsMessageAndLeavesTheTableEmpty)
{
    StartApp(&m_profile);
    // The text, caption and icon are read from the box itself, so a real one must open.
    UseRealMessageBoxes();
    CMainFrame& frame = Frame();
    for (const Outcome& outcome : kOutcomes) {
        SCOPED_TRACE(outcome.name);
        // A table and a count from the run before, which the execute command empties.
        Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
        Idle();
        // Without rows and a count to begin with, the checks for an emptied table would pass even
        // if nothing were cleared.
        ASSERT_EQ(View(frame).GetItemCount(), 2);
        ASSERT_EQ(frame.m_wndStatusBar.GetPaneText(1), "2 組見つかりました。");

        std::string shown, caption;
        // Both start at the failing value, so the checks also fail if the box never opens.
        bool warning = false, rowsBehind = true;
        // Set up before the run, because the modal box holds up ClickExecute() until its OK button
        // is clicked from in here.
        WhenModal(kMessageBoxName, [&](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            shown = ToUtf8(box->text());
            caption = ToUtf8(box->windowTitle());
            warning = box->icon() == QMessageBox::Warning;
            // Read while the box is still open: the table must be empty before the message shows,
            // not just after it.
            rowsBehind = View(frame).GetItemCount() != 0;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        EnterCalculation(frame, outcome.input);
        // Takes the focus away from the target box, so the last check proves that the run brings
        // it back.
        View(frame).SetFocus();
        ClickExecute(frame);
        EXPECT_EQ(shown, outcome.message);
        EXPECT_EQ(caption, "ペアロ");
        EXPECT_TRUE(warning);
        EXPECT_FALSE(rowsBehind);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

        EXPECT_EQ(View(frame).GetItemCount(), 0);
        EXPECT_EQ(frame.m_strFound, "");
        Idle();
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(1), "");
        EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
        EXPECT_TRUE(TargetHasFocus(frame));
    }
}

TEST_F(UiTest, AnUpdateWithoutAnswersIsIgnoredAndAnUnknownCodeCannotCalculate)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
    // A marker text, two rows and the focus on the list make a change by the calls below visible.
    frame.m_wndStatusBar.SetWindowText("unchanged");
    View(frame).SetFocus();

    // With no answer list, even the codes for found and re-sorted answers must leave rows, status
    // text and focus alone.
    View(frame).OnUpdate(nullptr, CALC_FOUND, nullptr);
    View(frame).OnUpdate(nullptr, CALC_RESORTED, nullptr);
    EXPECT_EQ(View(frame).GetItemCount(), 2);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "unchanged");
    EXPECT_EQ(frame.GetMainWindow()->focusWidget(), ListWidget(frame));

    CAnswerList empty;
    ExpectMessageBox("計算できません\n計算条件を見直してください\n目標値： 5.000k");
    // An unknown code ends in the message for an impossible calculation, with the target of the
    // last run, 5k. The two rows stay although the list passed is empty: here OnUpdate() is called
    // directly, without the execute command that clears the table.
    View(frame).OnUpdate(nullptr, 12345, &empty);
    EXPECT_EQ(View(frame).GetItemCount(), 2);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");
    EXPECT_TRUE(TargetHasFocus(frame));
}
