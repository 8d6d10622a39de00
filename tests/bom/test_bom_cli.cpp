// pairo-cli bom: the design file, the keep list, the outputs and the exit codes.
#include "cli/PairoCli.h"
#include "bom_example_design.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using BomCli = CTempDirTest;

const char* const kHeader = "name,pattern,target,limit,vref\n";

TEST_F(BomCli, JsonListsTheChoiceAndTheCounts)
{
    const std::string design = Write("d.csv", std::string(kHeader) + "PULLUP,resistance,4.7k,1,\n");
    const CliResult r = RunPairoCli({"bom", design, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The expected text stops right after the seconds key, because the time differs from run to
    // run. All before it must match byte for byte, including the order of the keys and the
    // indentation.
    const std::string expected =
        "{\n"
        "  \"format_version\": 1,\n"
        "  \"targets\": [\n"
        "    {\"name\": \"PULLUP\", \"shape\": \"R1\", \"resistors\": [4700], \"value\": 4700, "
        "\"error_percent\": 0}\n"
        "  ],\n"
        "  \"values\": [\n"
        "    {\"value\": 4700, \"count\": 1}\n"
        "  ],\n"
        "  \"distinct_before\": 1,\n"
        "  \"distinct_after\": 1,\n"
        "  \"new_values\": 1,\n"
        "  \"proven_optimal\": true,\n"
        "  \"seconds\": ";
    EXPECT_EQ(r.out.substr(0, expected.size()), expected);
    // With the time skipped, the last three characters still show that the object is closed and
    // ends in a line break.
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "\n}\n");
}

// Two targets that one value serves: a divider of one half and a resistance of 100.
TEST_F(BomCli, KeptValuesWinWhereTheyCostNoExtraValue)
{
    // A ratio of one half is met exactly by two equal resistors of any value, so the error alone
    // cannot decide which value is taken.
    const std::string half = Write("half.csv", std::string(kHeader) + "MID,divider,0.5,0.1,\n");
    const std::string both =
        Write("both.csv", std::string(kHeader) + "MID,divider,0.5,0.1,\nR,resistance,100,0.1,\n");
    // The keep list may hold comment lines starting with #, and 4k7 is read as 4700.
    const std::string keep = Write("keep.txt", "# on the board already\n4k7\n");

    const CliResult alone = RunPairoCli({"bom", half, "--format", "json"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    // The control run: without the keep list the tie does not fall on 4.7k, so the 4700 pair in
    // the next run must come from the list.
    EXPECT_EQ(alone.out.find("[4700, 4700]"), std::string::npos);

    const CliResult kept = RunPairoCli({"bom", half, "--keep", keep, "--format", "json"});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    // 4.7k costs no more values than another pair would, and it is on the keep list, so one
    // distinct value remains and none of it is new.
    EXPECT_NE(kept.out.find("\"resistors\": [4700, 4700]"), std::string::npos) << kept.out;
    EXPECT_NE(kept.out.find("\"distinct_after\": 1,\n  \"new_values\": 0,"), std::string::npos);

    // With the resistance, 4.7k would be a second value: 100 serves both.
    const CliResult extra = RunPairoCli({"bom", both, "--keep", keep, "--format", "json"});
    // Keeping 4.7k for the divider would give two distinct values, 4700 and 100. The count ranks
    // before the number of new values, so 100 serves both targets even though it is new: one
    // distinct, one new.
    ASSERT_EQ(extra.exitCode, 0) << extra.err;
    EXPECT_NE(extra.out.find("\"resistors\": [100, 100]"), std::string::npos) << extra.out;
    EXPECT_NE(extra.out.find("\"distinct_after\": 1,\n  \"new_values\": 1,"), std::string::npos);
}

TEST_F(BomCli, ATargetWithoutAnswersIsNamedAndNothingIsWritten)
{
    const std::string design = Write("d.csv", std::string(kHeader) +
                                                  "MID,divider,0.5,1,\n"
                                                  "ODD,divider,0.3131,0.001,\n");
    // MID has an answer, yet one target without any stops the whole run before the output file is
    // created.
    const std::string output = (m_dir / "out.json").string();
    const CliResult r = RunPairoCli({"bom", design, "--format", "json", "--output", output});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("ODD (" + design + ", line 3) has no answer within its limit"),
              std::string::npos) << r.err;
    // Standard error also carries the Japanese message that no combination was found.
    EXPECT_NE(r.err.find("組み合わせが見つかりません"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(BomCli, EveryTargetWithoutAnswersIsNamedInOneRun)
{
    const std::string design = Write("d.csv", std::string(kHeader) +
                                                  "ODD,divider,0.3131,0.001,\n"
                                                  "MID,divider,0.5,1,\n"
                                                  "HIGH,divider,2,1,\n"
                                                  "ODDER,divider,0.3133,0.001,\n");
    const CliResult r = RunPairoCli({"bom", design});
    EXPECT_EQ(r.exitCode, 1);
    for (const std::string& named : {"ODD (" + design + ", line 2)", "HIGH (" + design + ", line 4)",
                                     "ODDER (" + design + ", line 5)"})
        EXPECT_NE(r.err.find(named), std::string::npos) << named << "\n" << r.err;
    // A target that does have an answer must not be listed among the failures.
    EXPECT_EQ(r.err.find("MID"), std::string::npos) << r.err;
}

// Three resistors for a resistance, or two per leg: many more answers, most of them beaten by
// fewer of their own values.
TEST_F(BomCli, MoreResistorsAnswerWithinTheLimit)
{
    const std::string design = Write("d.csv", kExampleDesign);
    // The time limit keeps the larger searches short. A run stopped by it still exits with 0 and
    // prints its best choice, so the test asks for a count but not for a proof.
    for (const char* resistors : {"3", "4"}) {
        const CliResult r = RunPairoCli({"bom", design, "--resistors", resistors, "--time-limit",
                                         "3", "--format", "json"});
        EXPECT_EQ(r.exitCode, 0) << resistors << ": " << r.err;
        EXPECT_NE(r.out.find("\"distinct_after\": "), std::string::npos) << resistors;
    }
}

TEST_F(BomCli, AlternativesFollowTheBestChoice)
{
    // A half needs two equal resistors, and so does a gain of 2, since 1 + Rf/Ri is 2 when Rf
    // equals Ri. One decade of E12 therefore offers many single values that serve both targets
    // with no error.
    const std::string design = Write("d.csv", std::string(kHeader) +
                                                  "A,divider,0.5,0.1,\n"
                                                  "B,noninverting,2,0.1,\n");
    const CliResult r = RunPairoCli({"bom", design, "--series", "E12", "--min", "1k", "--max",
                                     "10k", "--alternatives", "2", "--threads", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Any one value serves both: the next best choices use one value each, but another one.
    EXPECT_NE(r.out.find("\nalternative 1: 1 values, sum of |error| 0.0000%: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nalternative 2: 1 values, "), std::string::npos) << r.out;
    // The number asked for is an upper bound: further equally good values exist in the series, but
    // no third alternative is printed.
    EXPECT_EQ(r.out.find("\nalternative 3"), std::string::npos) << r.out;
}

TEST_F(BomCli, TheOutputFileHoldsWhatWouldBePrinted)
{
    const std::string design = Write("d.csv", std::string(kHeader) + "LED,resistance,150,1,\n");
    const std::string output = (m_dir / "out.csv").string();
    // The format is given here as --format=csv, while the other tests pass the option and its
    // value as two arguments. Both forms must work.
    const CliResult r = RunPairoCli({"bom", design, "--format=csv", "--output", output});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // With --output the report goes to the file and standard output stays empty.
    EXPECT_EQ(r.out, "");
    const std::string csv = Read(output);
    // The csv report is a series of tables separated by an empty line, with CRLF line ends.
    // Cutting at the first empty line leaves the table of targets; a target built from one
    // resistor leaves R2 to R4 blank, so that the columns stay aligned.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n\r\n")),
              "name,shape,R1,R2,R3,R4,value,error_percent\r\nLED,R1,150,,,,150,0");
    EXPECT_NE(csv.find("\r\nvalue,count\r\n150,1\r\n"), std::string::npos);
    // The match ends before the last column, the seconds, which cannot be known in advance.
    EXPECT_NE(csv.find("distinct_before,distinct_after,new_values,proven_optimal,seconds\r\n1,1,1,true,"),
              std::string::npos);
}

TEST_F(BomCli, BadInputsExitTwoWithTheFileAndLine)
{
    const std::string bad = Write("bad.csv", std::string(kHeader) + "A,divider,0.5,1,\nB,triangle,1,1,\n");
    const std::string good = Write("good.csv", std::string(kHeader) + "A,divider,0.5,1,\n");
    const std::string badStock = Write("stock.txt", "4k7\nlots\n");
    // This design needs its own header, as fix is not in the shared one. Target B names three
    // fixed parts while the command line leaves --resistors at its default, which allows fewer
    // than three.
    const std::string fixed = Write("fixed.csv", "name,pattern,target,limit,fix\nA,divider,0.5,1,\n"
                                                 "B,resistance,3.2k,1,1k 2k2 10\n");
    // The message is a fragment searched for in standard error, so a case can pin the file and
    // line without repeating the reason that follows.
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"bom", bad}, bad + ":3: unknown pattern \"triangle\""},
        {{"bom", good, "--keep", badStock}, badStock + ":2: "},
        {{"bom", fixed}, fixed + ":3: fix: more parts than --resistors allows: 3"},
        {{"bom", good, "--stock", badStock}, badStock + ":2: "},
        {{"bom", (m_dir / "missing.csv").string()}, "missing.csv"},
        {{"bom"}, "no design file given"},
        {{"bom", good, "--series", "E5"}, "--series: unknown series: E5"},
        {{"bom", good, "--series", "E12", "--stock", badStock}, "--stock: a stock list takes the place of --series"},
        {{"bom", good, "--resistors", "5"}, "--resistors: not 1 to 4: 5"},
        {{"bom", good, "--time-limit", "0"}, "--time-limit: not a positive number of seconds: 0"},
        {{"bom", good, "--min", "10k", "--max", "1k"}, "--min: above --max"},
        {{"bom", good, "--format", "xml"}, "--format: not text, csv or json: xml"},
        {{"bom", good, "--best", "3"}, "unknown option --best"},
        {{"bom", good, "--threads", "-1"}, "--threads: not a positive whole number: -1"},
        {{"bom", good, "--alternatives", "x"}, "--alternatives: not a positive whole number: x"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunPairoCli(c.args);
        // Bad input exits with 2, which keeps it apart from the 1 of a sound design whose target
        // has no answer.
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(BomCli, TextShowsTheCountsBeforeAndAfter)
{
    // Alone each target takes its exact pair; together one value can serve both.
    const std::string design = Write("d.csv", std::string(kHeader) +
                                                  "A,divider,0.5,0.1,\n"
                                                  "B,noninverting,2,0.1,\n");
    // Each target alone already lands on the same single value, so the count is 1 before and 1
    // after: sharing gains nothing here, but both numbers must still be shown.
    const CliResult r = RunPairoCli({"bom", design, "--series", "E12", "--min", "1k", "--max", "10k"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("distinct values: 1 before (each target on its own best answer), 1 after\n"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("proven optimal in "), std::string::npos);
}

// The resistors a json report printed for the target `name`, read back as numbers.
std::vector<double> PrintedResistors(const std::string& report, const std::string& name)
{
    std::vector<double> ohms;
    // The closing quote belongs to the search text, so a name matches whole: looking for A does
    // not stop at ADC.
    const std::size_t row = report.find("{\"name\": \"" + name + "\"");
    // An unknown name gives an empty list, which the callers catch by asserting a size of two
    // before they index it.
    if (row == std::string::npos)
        return ohms;
    const std::size_t open = report.find('[', row), close = report.find(']', open);
    for (const char* p = report.data() + open + 1; p < report.data() + close;) {
        double v = 0.0;
        const auto [end, ec] = std::from_chars(p, report.data() + close, v);
        // Text that is not a number ends the loop; from_chars would leave the position where it
        // was and the loop would not advance.
        if (ec != std::errc())
            break;
        ohms.push_back(v);
        // from_chars does not skip blanks, so the comma and the space are stepped over here. In
        // [4700, 4700] the first number ends at the comma and two characters on is the next 4;
        // after the last number the position is the bracket, which ends the loop.
        p = end + (end < report.data() + close ? 2 : 0);  // ", "
    }
    return ohms;
}

// Each chosen answer keeps its target's current range and power limit, worked out again
// here from the printed resistors by Ohm's law; the fixed leg is the given part.
TEST_F(BomCli, ChosenAnswersKeepTheirCurrentAndPowerLimits)
{
    // Each row exercises a different limit. ADC has a load and a current range, LOW a current
    // range without a load, FB a reference with adjust current and a power limit, HELD a fixed leg
    // and HOT a power limit. In HOT each leg drops about 6 V, so 1 mW needs about 36k or more per
    // leg.
    const std::string design = Write("d.csv",
        "name,pattern,target,limit,vin,load,current_min,current_max,power_max,vref,iadj,fix\n"
        "ADC,divider,3.3,1,12,100k,100u,200u,,,,\n"
        "LOW,divider,2.5,1,5,,1m,2m,,,,\n"
        "FB,noninverting,5,2,,,,,5m,1.25,50u,\n"
        "HELD,divider,1.8,1,3.3,,,,,,,Ri=10k\n"
        "HOT,divider,6,1,12,,,,1m,,,\n");
    const CliResult r = RunPairoCli({"bom", design, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    // The rows repeat the design's numbers in plain units. A load of 0 means none, and a range of
    // 0 to 1 A or a power of 1 W stands where the design sets no limit; these circuits draw
    // milliamperes at the most, so such checks do not bind.
    struct Divider { const char* name; double vin, load, target, lo, hi, watts; } dividers[] = {
        {"ADC", 12.0, 1e5, 3.3, 100e-6, 200e-6, 1.0},
        {"LOW", 5.0, 0.0, 2.5, 1e-3, 2e-3, 1.0},
        {"HELD", 3.3, 0.0, 1.8, 0.0, 1.0, 1.0},
        {"HOT", 12.0, 0.0, 6.0, 0.0, 1.0, 1e-3},
    };
    for (const Divider& d : dividers) {
        const std::vector<double> r12 = PrintedResistors(r.out, d.name);
        ASSERT_EQ(r12.size(), 2u) << d.name << "\n" << r.out;
        // The load lies in parallel with the lower leg, so the output voltage follows from the two
        // combined. The first printed resistor is the upper leg, the second the lower.
        const double ro = d.load > 0.0 ? 1.0 / (1.0 / r12[1] + 1.0 / d.load) : r12[1];
        // This is the current through the upper leg, the load's share included. For ADC, 100 to
        // 200 uA from 12 V means 120k down to 60k in total.
        const double amperes = d.vin / (r12[0] + ro);
        const double vout = amperes * ro;
        EXPECT_NEAR(vout, d.target, d.target * 0.01) << d.name;
        EXPECT_GE(amperes, d.lo) << d.name;
        EXPECT_LE(amperes, d.hi) << d.name;
        EXPECT_LE(amperes * amperes * r12[0], d.watts) << d.name;
        // The lower leg's power is taken from its voltage, because with a load it carries less
        // than the upper leg's current.
        EXPECT_LE(vout * vout / r12[1], d.watts) << d.name;
    }
    // The given part must come back unchanged, not as a near value. With 10k above, 12k below
    // gives 3.3 * 12 / 22 = 1.8 V.
    EXPECT_EQ(PrintedResistors(r.out, "HELD")[0], 10000.0);

    const std::vector<double> fb = PrintedResistors(r.out, "FB");
    ASSERT_EQ(fb.size(), 2u) << r.out;
    // Ri has the reference of 1.25 V across it, and the adjust current of 50 uA joins its current
    // on the way through Rf. The output is the reference plus the drop over Rf.
    const double iri = 1.25 / fb[0], irf = iri + 50e-6;
    EXPECT_NEAR(1.25 + irf * fb[1], 5.0, 5.0 * 0.02);
    // With 1.25 V across Ri, 5 mW is reached at 1.25 * 1.25 / 0.005 = 312.5 ohms, so a smaller Ri
    // would break the limit.
    EXPECT_LE(iri * iri * fb[0], 5e-3);
    EXPECT_LE(irf * irf * fb[1], 5e-3);
}

}  // namespace
