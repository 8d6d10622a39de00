// The threads of a search follow the CPU set the process is allowed.
#include "bom/BomThreads.h"

#include <gtest/gtest.h>

#include <sched.h>

TEST(BomThreads, AsManyAsTheCpuSetAllows)
{
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
    EXPECT_EQ(AllowedThreads(), CPU_COUNT(&all));
    // One CPU of the set, as under taskset -c.
    int first = 0;
    while (!CPU_ISSET(first, &all))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
    const int threads = AllowedThreads();
    ASSERT_EQ(sched_setaffinity(0, sizeof(all), &all), 0);
    EXPECT_EQ(threads, 1);
}
