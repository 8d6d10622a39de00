// pairo-cli bom keeps its time limit; run alone, so that other tests do not take its cores.
#include "bom_example_design.h"
#include "cli/PairoCli.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using BomCli = CTempDirTest;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers every step runs several times slower, the work after the limit too
// (the children reaped, the report written): the half second is the normal build's promise.
constexpr double kAfterTheLimit = 2.0;
#else
constexpr double kAfterTheLimit = 0.5;
#endif

// In E192 the first stages of the integer program alone run past a minute; the limit holds
// in every phase, and the json says how far the proof came.
TEST_F(BomCli, TheTimeLimitHoldsOnASlowDesignWithTheStageAndBoundReached)
{
    const std::string design = Write("d.csv", kExampleDesign);
    const auto begin = std::chrono::steady_clock::now();
    const CliResult r = RunPairoCli({"bom", design, "--series", "E192", "--time-limit", "1",
                                     "--format", "json"});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_LT(seconds, 1.0 + kAfterTheLimit);
    EXPECT_NE(r.out.find("\"proven_optimal\": false,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"stage\": \"count\",\n  \"bound\": "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"gap\": "), std::string::npos) << r.out;
}

}  // namespace
