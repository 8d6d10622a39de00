// Reading numbers and target entries.
#include "test_valuetext_cases.h"

using namespace vt_cases;

TEST(ReadNumber, GrammarRangeAndRounding)
{
    ExpectReadCases();
}

TEST(ReadNumber, ThePartReadGivesTheSameNumber)
{
    // Whatever follows the number plays no part in its value.
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.text.substr(0, 60));
        std::size_t consumed = 0;
        const double prefixValue = ReadNumber(std::string_view(c.text).substr(0, c.consumed), &consumed);
        EXPECT_TRUE(SameDouble(prefixValue, c.value));
        EXPECT_EQ(consumed, c.consumed);
    }
}

TEST(ParseTarget, SuffixesAndEdgeCases)
{
    ExpectTargetCases();
}

TEST(ParseTarget, FactorsAreMultiplications)
{
    // x * 0.01 of the double read, not a shift of the decimal point: 33.3% is not 0.333.
    const double ratio = ParseTarget("33.3%");
    EXPECT_TRUE(SameDouble(ratio, 0.33299999999999996));
    EXPECT_FALSE(SameDouble(ratio, 0.333));
    // x * 0.05, not x / 20: 6 * 0.05 is 0.30000000000000004, and the powers differ.
    EXPECT_TRUE(SameDouble(ParseTarget("6dB"), std::pow(10.0, 0.30000000000000004)));
    EXPECT_FALSE(SameDouble(ParseTarget("6dB"), std::pow(10.0, 6.0 / 20.0)));
    EXPECT_NEAR(ParseTarget("2d"), 1.258925, 1e-6);
    EXPECT_NEAR(ParseTarget("-6dB"), 0.501187, 1e-6);
    EXPECT_DOUBLE_EQ(ParseTarget("20dB"), 10.0);
}

TEST(ParseTarget, NullTextReadsAsEmpty)
{
    EXPECT_TRUE(SameDouble(ParseTarget(nullptr), 0.0));
}
