// The "%f" writer: 17 significant digits, then the precision, halves away from zero.
#include "test_valuetext_cases.h"

#include <random>

using namespace vt_cases;

TEST(AppendFixed, Conversions)
{
    ExpectTextCases(FixedCases());
}

TEST(AppendFixed, AppendsToTheText)
{
    std::string out = "ERR = ";
    AppendFixed(out, "%+7.3f", 0.6);
    EXPECT_EQ(out, "ERR =  +0.600");
}

TEST(AppendFixed, SeventeenDigitsReadBackToTheSameDouble)
{
    // 17 significant digits name every double, so a text with all of them must read
    // back to the value it was written from, over the whole range.
    std::mt19937_64 random(20240601);
    int checked = 0;
    while (checked < 20000) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value) || std::fabs(value) < DBL_MIN)
            continue;
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
        const int precision = std::max(0, 18 - magnitude);
        const std::string conversion = "%." + std::to_string(precision) + "f";
        const std::string text = Fixed(conversion, value);
        std::size_t consumed = 0;
        ASSERT_TRUE(SameDouble(ReadNumber(text, &consumed), value)) << conversion << " " << text;
        ASSERT_EQ(consumed, text.size());
        ++checked;
    }
}
