// The error limit as the execute command takes it from its 5-byte box.
#include "ui/logic/OperateRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrLimitForExecute, ReadsFourBytesAndLowersToTen)
{
    struct Case {
        const char* box;
        double limit;
        bool rewrite;
    };
    const std::vector<Case> cases{
        {"12", 10.0, true},
        {"10", 10.0, false},
        {"0.05", 0.05, false},
        {"0.125", 0.12, false},   // only "0.12" is read
        {"12.55", 10.0, true},    // "12.5"
        {"10.01", 10.0, false},   // "10.0": not above ten
        {"100", 10.0, true},
        {"-5", -5.0, false},
        {"-1e9", -1e9, false},
        {"abc", 0.0, false},
        {"", 0.0, false},
        {"1e1", 10.0, false},
        {"1e99", 10.0, true},
        {"   5", 5.0, false},
        {"    5", 0.0, false},    // four blanks fill the box
        {"9.99", 9.99, false},
        {"１２", 0.0, false},      // full-width digits are no number
        {"1あ2", 1.0, false},
    };
    for (const Case& c : cases) {
        const ErrLimitRead r = ReadErrLimitForExecute(c.box);
        EXPECT_EQ(r.limit, c.limit) << c.box;
        EXPECT_EQ(r.rewriteText, c.rewrite) << c.box;
        EXPECT_EQ(r.newText, c.rewrite ? "10.0" : "") << c.box;
    }
}

} // namespace
