/*
 * Checks the conversions between the text of an error limit and its stored number, which counts
 * tenths. Text to number is truncated and clamped, while number to text accepts values beyond that
 * range.
 */
#include "settings/ErrLimit.h"

#include <gtest/gtest.h>

#include <string>

// "0.19" becomes 1.9 and then 1, and "5d-1" reads as 0.5 and gives 5. Clamping has to precede the
// conversion to int, since "1e999" is infinite and has no int value.
TEST(ErrLimitTextToNo, TextTimesTenTruncatedAndHeldWithin0To100)
{
    struct Case {
        const char* text;
        int no;
    };
    const Case cases[] = {
        {"2.5", 25},   {"12", 100},   {"0.05", 0},  {"-1", 0},      {"abc", 0},
        {"10.0", 100}, {"0.19", 1},   {"1e999", 100}, {"-1e999", 0}, {"", 0},
        {" 3.3x", 33}, {"9.99", 99},  {"9.999", 99}, {"10", 100},   {"1.0", 10},
        {"0.1", 1},    {"0.09", 0},   {"1e-300", 0}, {"5d-1", 5},   {"1e9", 100},
        {"\t7.7", 77}, {"-0.05", 0},  {"+4.2", 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrLimitTextToNo(c.text), c.no) << '"' << c.text << '"';
}

TEST(ErrLimitNoToText, StoredValueTimesPointOneWithOneDecimal)
{
    struct Case {
        std::uint32_t no;
        const char* text;
    };
    const Case cases[] = {
        {10, "1.0"}, {0, "0.0"}, {100, "10.0"}, {250, "25.0"}, {7, "0.7"}, {3, "0.3"},
        {4294967295u, "429496729.5"}, // -1 stored: taken as unsigned
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrLimitNoToText(c.no), c.text) << c.no;
}

TEST(ErrLimit, EveryStoredValueSurvivesARestartUnchanged)
{
    // Truncation would turn a product just below a whole number into a loss of one, so every value
    // is tried.
    for (std::uint32_t no = 0; no <= 100; ++no)
        EXPECT_EQ(ErrLimitTextToNo(ErrLimitNoToText(no)), static_cast<int>(no)) << no;
}

TEST(ErrLimitNoToSpinPos, LowSixteenBits)
{
    EXPECT_EQ(ErrLimitNoToSpinPos(10), 10);
    EXPECT_EQ(ErrLimitNoToSpinPos(250), 250);
    // 0x10064 is 65536 + 100, and dropping the upper half leaves 100.
    EXPECT_EQ(ErrLimitNoToSpinPos(0x10064u), 100);
    EXPECT_EQ(ErrLimitNoToSpinPos(4294967295u), 65535);
}
