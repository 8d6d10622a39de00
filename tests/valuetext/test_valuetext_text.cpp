// printf-like texts.
#include "test_valuetext_cases.h"

using namespace vt_cases;

// The locale test runs these same cases under a decimal comma.
TEST(FormatText, Texts)
{
    ExpectTextCases(FormatTextCases());
}
