// pairo-cli bom: the design file, the keep list, the outputs and the exit codes.
#include "cli/PairoCli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class BomCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("pairo-bom-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path m_dir;
};

const char* const kHeader = "name,pattern,target,limit,vref\n";

TEST_F(BomCli, JsonListsTheChoiceAndTheCounts)
{
    const std::string design = Write("d.csv", std::string(kHeader) + "PULLUP,resistance,4.7k,1,\n");
    const CliResult r = RunPairoCli({"bom", design, "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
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
    EXPECT_EQ(r.out.substr(r.out.size() - 3), "\n}\n");
}

// Two targets that one value serves: a divider of one half and a resistance of 100.
TEST_F(BomCli, KeptValuesWinWhereTheyCostNoExtraValue)
{
    const std::string half = Write("half.csv", std::string(kHeader) + "MID,divider,0.5,0.1,\n");
    const std::string both =
        Write("both.csv", std::string(kHeader) + "MID,divider,0.5,0.1,\nR,resistance,100,0.1,\n");
    const std::string keep = Write("keep.txt", "# on the board already\n4k7\n");

    const CliResult alone = RunPairoCli({"bom", half, "--format", "json"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(alone.out.find("[4700, 4700]"), std::string::npos);

    const CliResult kept = RunPairoCli({"bom", half, "--keep", keep, "--format", "json"});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    EXPECT_NE(kept.out.find("\"resistors\": [4700, 4700]"), std::string::npos) << kept.out;
    EXPECT_NE(kept.out.find("\"distinct_after\": 1,\n  \"new_values\": 0,"), std::string::npos);

    // With the resistance, 4.7k would be a second value: 100 serves both.
    const CliResult extra = RunPairoCli({"bom", both, "--keep", keep, "--format", "json"});
    ASSERT_EQ(extra.exitCode, 0) << extra.err;
    EXPECT_NE(extra.out.find("\"resistors\": [100, 100]"), std::string::npos) << extra.out;
    EXPECT_NE(extra.out.find("\"distinct_after\": 1,\n  \"new_values\": 1,"), std::string::npos);
}

TEST_F(BomCli, ATargetWithoutAnswersIsNamedAndNothingIsWritten)
{
    const std::string design = Write("d.csv", std::string(kHeader) +
                                                  "MID,divider,0.5,1,\n"
                                                  "ODD,divider,0.3131,0.001,\n");
    const std::string output = (m_dir / "out.json").string();
    const CliResult r = RunPairoCli({"bom", design, "--format", "json", "--output", output});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("ODD (" + design + ", line 3) has no answer within its limit"),
              std::string::npos) << r.err;
    EXPECT_NE(r.err.find("組み合わせが見つかりません"), std::string::npos);
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(BomCli, TheOutputFileHoldsWhatWouldBePrinted)
{
    const std::string design = Write("d.csv", std::string(kHeader) + "LED,resistance,150,1,\n");
    const std::string output = (m_dir / "out.csv").string();
    const CliResult r = RunPairoCli({"bom", design, "--format=csv", "--output", output});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string csv = Read(output);
    EXPECT_EQ(csv.substr(0, csv.find("\r\n\r\n")),
              "name,shape,R1,R2,R3,R4,value,error_percent\r\nLED,R1,150,,,,150,0");
    EXPECT_NE(csv.find("\r\nvalue,count\r\n150,1\r\n"), std::string::npos);
    EXPECT_NE(csv.find("distinct_before,distinct_after,new_values,proven_optimal,seconds\r\n1,1,1,true,"),
              std::string::npos);
}

TEST_F(BomCli, BadInputsExitTwoWithTheFileAndLine)
{
    const std::string bad = Write("bad.csv", std::string(kHeader) + "A,divider,0.5,1,\nB,triangle,1,1,\n");
    const std::string good = Write("good.csv", std::string(kHeader) + "A,divider,0.5,1,\n");
    const std::string badStock = Write("stock.txt", "4k7\nlots\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"bom", bad}, bad + ":3: unknown pattern \"triangle\""},
        {{"bom", good, "--keep", badStock}, badStock + ":2: "},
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
    };
    for (const Case& c : cases) {
        const CliResult r = RunPairoCli(c.args);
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
    const CliResult r = RunPairoCli({"bom", design, "--series", "E12", "--min", "1k", "--max", "10k"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("distinct values: 1 before (each target on its own best answer), 1 after\n"),
              std::string::npos) << r.out;
    EXPECT_NE(r.out.find("proven optimal in "), std::string::npos);
}

}  // namespace
