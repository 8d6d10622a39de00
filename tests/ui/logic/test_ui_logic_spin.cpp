// One step of the error-limit spin.
#include "ui/logic/OperateRules.h"

#include "valuetext/ValueText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The text the spin writes for n tenths, built without the formatter under test.
std::string Tenths(int n)
{
    return std::to_string(n / 10) + "." + std::to_string(n % 10);
}

TEST(SpinDelta, Steps)
{
    struct Case {
        const char* box;
        int pos, delta;
        bool setPos;
        int newPos;
        const char* text;
    };
    const std::vector<Case> cases{
        {"1.0", 10, 1, false, 0, "1.1"},
        {"1.0", 10, -1, false, 0, "0.9"},
        {"10.0", 100, 1, false, 0, "10.0"},
        {"0.0", 0, -1, false, 0, "0.0"},
        {"0.3", 3, 1, true, 3, "0.4"},      // 3 * 0.1 is not the 0.3 read back
        {"0.3", 3, -1, true, 3, "0.2"},
        {"2.5", 10, 1, true, 25, "2.6"},    // typed since the last step
        {"25", 10, 1, true, 250, "10.0"},
        {"-3", 10, -1, true, -30, "0.0"},
        {"10", 100, -1, false, 0, "9.9"},   // "10" reads as 100 * 0.1
        {"abc", 10, 1, true, 0, "0.1"},
        {"0.05", 0, 1, true, 0, "0.2"},     // 0.05 + 0.1 is a little above 0.15
        {"1.27", 12, 1, true, 12, "1.4"},
        {"-0.05", 0, -1, true, 0, "0.0"},
        {"7000", 100, -1, true, 4464, "10.0"},    // 70000 taken as 16 bits
        {"-7000", 0, 1, true, -4464, "0.0"},
        {"1e999", 100, 1, true, -1, "10.0"},      // infinity: clamped to INT_MAX, then 16 bits
        {"-1e999", 0, -1, true, 0, "0.0"},        // clamped to INT_MIN, then 16 bits
    };
    for (const Case& c : cases) {
        const SpinResult r = SpinDelta(c.box, c.pos, c.delta);
        EXPECT_EQ(r.setPos, c.setPos) << c.box << " at " << c.pos;
        EXPECT_EQ(r.newPos, c.newPos) << c.box << " at " << c.pos;
        EXPECT_EQ(r.text, c.text) << c.box << " at " << c.pos;
    }
}

TEST(SpinDelta, ValueIsHeldWithinZeroAndTen)
{
    EXPECT_EQ(SpinDelta("10.0", 100, 1).value, 10.0);
    EXPECT_EQ(SpinDelta("25", 10, 1).value, 10.0);
    EXPECT_EQ(SpinDelta("0.0", 0, -1).value, 0.0);
    EXPECT_FALSE(std::signbit(SpinDelta("0.0", 0, -1).value));
    EXPECT_EQ(SpinDelta("1.0", 10, 1).value, 11 * 0.1);
}

TEST(SpinDelta, EveryTextTheSpinWroteStepsToTheNextTenth)
{
    int resynced = 0;
    for (int pos = 0; pos <= 100; ++pos) {
        for (int delta : {1, -1}) {
            const int next = std::clamp(pos + delta, 0, 100);
            const SpinResult r = SpinDelta(Tenths(pos), pos, delta);
            EXPECT_EQ(r.text, Tenths(next)) << "position " << pos << " delta " << delta;
            // When the product differs from the text read back, the resync lands on
            // the same position.
            if (r.setPos) {
                EXPECT_EQ(r.newPos, pos) << "position " << pos;
                ++resynced;
            }
        }
    }
    EXPECT_GT(resynced, 0);  // position 3 at least takes the resync path
}

TEST(SpinDelta, ExtremePositionsDoNotOverflow)
{
    // Texts that read back exactly as the position's product take the integer-sum path.
    std::string top;
    AppendFixed(top, "%.8f", INT_MAX * 0.1);
    const SpinResult up = SpinDelta(top, INT_MAX, 1);
    EXPECT_FALSE(up.setPos);
    EXPECT_EQ(up.text, "10.0");

    std::string bottom;
    AppendFixed(bottom, "%.8f", INT_MIN * 0.1);
    const SpinResult down = SpinDelta(bottom, INT_MIN, -1);
    EXPECT_FALSE(down.setPos);
    EXPECT_EQ(down.text, "0.0");
}

} // namespace
