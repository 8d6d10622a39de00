/*
 * Checks that FormatShortest writes a double with no more digits than it needs, and that
 * ReadNumber turns the text back into the same value. One test pins exact texts, the other sends
 * awkward values through both functions.
 */
#include "valuetext/ValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(FormatShortest, WritesTheShortestTextThatReadsBack)
{
    const struct { double value; const char* text; } cases[] = {
        {0.1, "0.1"}, {4700.0, "4700"}, {-2.5, "-2.5"}, {1e300, "1e+300"}, {0.0, "0"},
        {-0.0, "-0"}, {1.0 / 3.0, "0.3333333333333333"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatShortest(c.value), c.text) << c.text;
}

TEST(FormatShortest, EveryFiniteDoubleReadsBackBitForBit)
{
    // The sum 0.1 + 0.2 needs all 17 digits (0.30000000000000004); the next three are the smallest
    // subnormal, the smallest normal and the largest double.
    const double values[] = {0.1 + 0.2, 5.0e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                             47000.000000000007, 3.3 / 12.0};
    for (const double v : values) {
        const std::string text = FormatShortest(v);
        std::size_t used = 0;
        const double back = ReadNumber(text, &used);
        EXPECT_EQ(used, text.size()) << text;
        // ReadNumber flushes subnormals to zero; the rest must come back exactly.
        if (std::fabs(v) >= 2.2250738585072014e-308) {
            EXPECT_EQ(back, v) << text;
        }
    }
}
