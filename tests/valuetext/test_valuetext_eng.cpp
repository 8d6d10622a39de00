// Values with their multiplier letter.
#include "test_valuetext_cases.h"

using namespace vt_cases;

TEST(FormatEng, Texts)
{
    ExpectTextCases(EngCases());
}

TEST(FormatEng, LongestTexts)
{
    // The largest magnitudes give the longest texts: a negative one takes no factor.
    std::string out;
    FormatEng(out, "%.3f", -DBL_MAX);
    EXPECT_EQ(out.size(), 1u + 309u + 4u + 1u);
    EXPECT_EQ(out.substr(0, 18), "-17976931348623157");
    FormatEng(out, "%.3f", DBL_MAX);
    EXPECT_EQ(out.size(), 303u + 4u + 1u);
    EXPECT_EQ(out.back(), 'M');
}
