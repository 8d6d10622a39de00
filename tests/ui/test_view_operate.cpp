// The operation bar's commands: the error-limit spin, what the execute command reads
// from the boxes, and the target history.
#include "test_view_support.h"

#include <QToolButton>

#include <functional>

using namespace view_test;

namespace {

// A target of 0 always ends in this message, whatever the other inputs.
const char* const kCannot = "計算できません\n計算条件を見直してください\n目標値： 0.000 ";

QToolButton* Arrow(CMainFrame& frame, const char* name)
{
    return Spin(frame).GetWidget()->findChild<QToolButton*>(name);
}

} // namespace

TEST_F(UiTest, TheSpinStepsTheLimitByATenthWithinZeroAndTen)
{
    // One user action on the error-limit box: type a text, or step it.
    using Step = std::function<void(CMainFrame&)>;
    const auto type = [](const char* text) -> Step { return [text](CMainFrame& f) { TypeInto(ErrLimitEdit(f), text); }; };
    const Step up = [](CMainFrame& f) { QTest::mouseClick(Arrow(f, "UpArrow"), Qt::LeftButton); };
    const Step down = [](CMainFrame& f) { QTest::mouseClick(Arrow(f, "DownArrow"), Qt::LeftButton); };
    const Step keyUp = [](CMainFrame& f) { QTest::keyClick(ErrLimitEdit(f), Qt::Key_Up); };
    const Step keyDown = [](CMainFrame& f) { QTest::keyClick(ErrLimitEdit(f), Qt::Key_Down); };
    struct Case {
        const char* name;
        std::vector<Step> steps;  // from the first start: "1.0" at position 10
        const char* text;
        int pos;
    };
    const Case cases[] = {
        {"up from 1.0", {up}, "1.1", 11},
        {"up key from 1.0", {keyUp}, "1.1", 11},
        {"down and down key from 1.0", {down, keyDown}, "0.8", 8},
        // The typed text is stepped and the position set to it (25) before the step.
        {"typed 2.5, up", {type("2.5"), up}, "2.6", 26},
        {"typed 2.5, up key", {type("2.5"), keyUp}, "2.6", 26},
        {"10.0 stays at the top", {type("9.9"), up, up, keyUp}, "10.0", 100},
        {"0.0 stays at the bottom", {type("0.1"), down, down, keyDown}, "0.0", 0},
        {"typed 25, up", {type("25"), up}, "10.0", 100},
        {"typed -3, down", {type("-3"), down}, "0.0", 0},
        {"steps from the spin's own texts", {up, up, up, down, up, up}, "1.4", 14},
        {"typed text, not a number", {type("abc"), up}, "0.1", 1},
    };
    for (const Case& c : cases) {
        CMemoryProfile profile;
        StartApp(&profile);
        for (const Step& step : c.steps)
            step(Frame());
        EXPECT_EQ(ErrLimitEdit(Frame())->text().toStdString(), c.text) << c.name;
        EXPECT_EQ(Spin(Frame()).GetPos(), c.pos) << c.name;
        // The document takes the limit only when the calculation is executed.
        EXPECT_EQ(Doc(Frame()).m_dErrLimit, 0.0) << c.name;
        CloseApp();
    }
}

TEST_F(UiTest, ExecuteReadsTheErrorLimitAndLowersItToTen)
{
    struct Case {
        const char* typed;
        double limit;
        const char* boxAfter;
    };
    const Case cases[] = {
        {"12", 10.0, "10.0"},   {"10", 10.0, "10"},     {"0.05", 0.05, "0.05"}, {"0.125", 0.12, "0.125"},
        {"12.55", 10.0, "10.0"}, {"100", 10.0, "10.0"},  {"-5", -5.0, "-5"},     {"abc", 0.0, "abc"},
        {"1e1", 10.0, "1e1"},
    };
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    for (const Case& c : cases) {
        EnterCalculation(frame, {kSeries, "0", IDC_E24, c.typed});
        const int pos = Spin(frame).GetPos();
        ExpectMessageBox(kCannot);
        PressEnter(frame);
        EXPECT_EQ(Doc(frame).m_dErrLimit, c.limit) << c.typed;
        EXPECT_EQ(ErrLimitEdit(frame)->text().toStdString(), c.boxAfter) << c.typed;
        EXPECT_EQ(Spin(frame).GetPos(), pos) << c.typed;
    }
}

TEST_F(UiTest, ExecuteCopiesEveryInputIntoTheDocument)
{
    struct Case {
        Calculation input;
        int calcType;
        double target;
        int series;
    };
    const Case cases[] = {
        {{kParallel, "0", IDC_E12, "2.5"}, 1, 0.0, int(IDC_E12)},
        {{kDivider, "0k", IDC_E6, "2.5"}, 4, 0.0, int(IDC_E6)},
        {{kInverting, "0M", IDC_E24, "2.5"}, 2, 0.0, int(IDC_E24)},
    };
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    for (const Case& c : cases) {
        EnterCalculation(frame, c.input);
        ExpectMessageBox(kCannot);
        PressEnter(frame);
        EXPECT_EQ(Doc(frame).m_nCalcType, c.calcType) << c.input.target;
        EXPECT_EQ(Doc(frame).m_dTarget, c.target);
        EXPECT_EQ(Doc(frame).m_nSeries, c.series);
        EXPECT_EQ(Doc(frame).m_dErrLimit, 2.5);
    }
    // No series button and no pattern selected (a stored pattern outside the list).
    CloseApp();
    m_profile.WriteProfileInt("Settings", "CalcTypeNo", 7);
    StartApp(&m_profile);
    Frame().m_wndOperateBar.CheckRadioButton(IDC_E6, IDC_E24, 0);
    TypeInto(TargetEdit(Frame()), "0");
    ExpectMessageBox(kCannot);
    ClickExecute(Frame());
    EXPECT_EQ(Doc(Frame()).m_nCalcType, -1);
    EXPECT_EQ(Doc(Frame()).m_nSeries, 0);
}

TEST_F(UiTest, TheHistoryGrowsOnlyByTextsThatNoEntryBeginsWith)
{
    struct Step {
        const char* typed;
        std::vector<std::string> history;
    };
    const Step steps[] = {
        {"4.7k", {"4.7k"}},
        {"4.7", {"4.7k"}},          // 4.7k begins with 4.7
        {"4.7K", {"4.7k"}},         // letter case does not count
        {"47", {"47", "4.7k"}},
        {"4.7k", {"47", "4.7k"}},   // found entries are not moved
        {"abc", {"abc", "47", "4.7k"}},  // added even when it is no number
    };
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    for (const Step& step : steps) {
        const bool number = std::string(step.typed) != "abc";
        if (!number)
            ExpectMessageBox(kCannot);
        Calculate(frame, {kNonInverting, step.typed, IDC_E6, "10"});
        EXPECT_EQ(History(frame), step.history) << step.typed;
        EXPECT_EQ(View(frame).GetItemCount() > 0, number) << step.typed;
        // The box keeps what was typed.
        EXPECT_EQ(TargetEdit(frame)->text().toStdString(), step.typed);
    }
    EXPECT_EQ(Doc(frame).m_dTarget, 0.0);
}

TEST_F(UiTest, OnlyTheFirst31BytesOfTheTargetAreTaken)
{
    const std::string zeros28(28, '0');
    struct Case {
        std::string text;   // as the box holds it
        std::string taken;  // the history entry
    };
    const Case cases[] = {
        // The 32nd byte would make 0.5 into 500, which a divider cannot reach.
        {"0.5" + zeros28 + "k", "0.5" + zeros28},
        // A two-byte character that does not fit whole is left out.
        {"0.5" + zeros28.substr(1) + "ｋ", "0.5" + zeros28.substr(1)},
        {"0.5" + zeros28.substr(2) + "ｋ", "0.5" + zeros28.substr(2) + "ｋ"},
    };
    for (const Case& c : cases) {
        CMemoryProfile profile;
        StartApp(&profile);
        CMainFrame& frame = Frame();
        EnterCalculation(frame, {kDivider, "", IDC_E6, "1.0"});
        // Longer than the box is wide: it comes in as pasted text does.
        TargetEdit(frame)->setText(QString::fromStdString(c.text));
        PressEnter(frame);
        EXPECT_EQ(Doc(frame).m_dTarget, 0.5) << c.text;
        EXPECT_EQ(History(frame), std::vector<std::string>{c.taken});
        EXPECT_GT(View(frame).GetItemCount(), 0);
        CloseApp();
    }
}
