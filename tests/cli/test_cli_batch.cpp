// pairo-cli --batch: many targets, one stream, each line told apart.
#include "cli/PairoCli.h"

#include "text_readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Gives each test a temporary directory for its target, stock and design files, then runs
// pairo-cli on them and checks the combined output. The tests with --batch cover how lines are
// numbered, how one bad line affects the status and how every format ties a result to its line.
// Several expected texts are built from single runs of the same targets, so a batch has to agree
// with the command for one target. SetUp must have run before Write, which puts its files in
// m_dir.
class CliBatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so two tests of this fixture do not use the same
        // directory.
        m_dir = std::filesystem::temp_directory_path() /
                ("pairo_cli_batch_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = (m_dir / name).string();
        // Binary mode keeps CR LF and stray bytes exactly as the test gives them. The temporary
        // stream closes at the end of this statement, so the file is complete before its path is
        // returned. A second call with the same name replaces the content.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Takes args by value, so shared lists such as kSeriesE6 stay unchanged, and puts the
    // additions at the end.
    static std::vector<std::string> With(std::vector<std::string> args, std::vector<std::string> more)
    {
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    std::filesystem::path m_dir;
};

const std::vector<std::string> kSeriesE6 = {"--pattern", "series", "--series", "E6"};

TEST_F(CliBatch, EachLineIsReportedAndTheWorstLineGivesTheStatus)
{
    // The highest status of any line wins: 5k gives 0, 4.7k gives 1 and 100G gives 2, so the three
    // together exit with 2. Comments and blank lines count for nothing, and an empty file ends
    // like one whose targets all have answers.
    const struct {
        std::string lines;
        int exitCode;
    } cases[] = {
        {"5k\n20k\n", CLI_EXIT_ANSWERS},
        {"# only answers\n\n  5k  # five\r\n", CLI_EXIT_ANSWERS},
        {"5k\n4.7k\n", CLI_EXIT_NO_ANSWERS},
        {"5k\n4.7k\n100G\n", CLI_EXIT_USAGE},
        {"abc\n5k\n", CLI_EXIT_USAGE},
        {"", CLI_EXIT_ANSWERS},
    };
    for (const auto& c : cases) {
        const CliResult r = RunPairoCli(With(kSeriesE6, {"--batch", Write("t.txt", c.lines)}));
        EXPECT_EQ(r.exitCode, c.exitCode) << c.lines << r.err;
        EXPECT_EQ(r.err.empty(), c.exitCode == CLI_EXIT_ANSWERS) << c.lines << r.err;
    }
    const std::string file = Write("t.txt", "# targets\n4.7k\n\n abc \n5k # five\n");
    const CliResult r = RunPairoCli(With(kSeriesE6, {"--batch", file}));
    EXPECT_EQ(r.err, "pairo-cli: " + file + ":2: 4.7k: 抵抗１本で可能です\n目標値： 4.700kΩ\n" +
                         "pairo-cli: " + file + ":4: not a target (e.g. 4.7k, 4k7, 2R2, 50%, 20dB): abc\n");
    EXPECT_EQ(r.out, "== 5k ==\n" + RunPairoCli(With(kSeriesE6, {"5k"})).out + "\n");
}

TEST_F(CliBatch, MessagesShowTheLinesControlBytesEscaped)
{
    // The first line holds the control bytes ESC and BEL, the second a byte that is not valid
    // UTF-8. None may reach the message raw; ESC has to appear as the four characters \x1B.
    const std::string file = Write("t.txt", "\x1b]0;pwned\x07\n4k7\xff\n");
    const CliResult r = RunPairoCli(With(kSeriesE6, {"--batch", file}));
    EXPECT_EQ(r.exitCode, CLI_EXIT_USAGE);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\xff'), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(":1: not a target (e.g. 4.7k, 4k7, 2R2, 50%, 20dB): \\x1B]0;pwned\\x07\n"), std::string::npos)
        << r.err;
}

TEST_F(CliBatch, CsvAndJsonCarryTheLineAndTheTargetOnEachRow)
{
    const std::string file = Write("t.txt", "5k\n4.7k\n-6dB\n");
    const CliResult csv = RunPairoCli(With(kSeriesE6, {"--batch", file, "--format", "csv"}));
    EXPECT_EQ(csv.exitCode, CLI_EXIT_NO_ANSWERS);
    const auto rows = textread::ReadCsv(csv.out);
    ASSERT_TRUE(rows) << csv.out;
    // The header and the two answers for 5k make three rows. 4.7k and -6dB have no answers with
    // this pattern, so they add no row and show only in the exit status.
    ASSERT_EQ(rows->size(), 3u) << csv.out;
    EXPECT_EQ((*rows)[0], (std::vector<std::string>{"line", "target", "R1", "R2", "value", "error_percent"}));
    EXPECT_EQ((*rows)[1], (std::vector<std::string>{"1", "5k", "330", "4700", "5030", "0.6"}));
    EXPECT_EQ((*rows)[2][1], "5k");

    const CliResult json = RunPairoCli(With(kSeriesE6, {"--batch", file, "-f", "json"}));
    const auto doc = textread::ReadJson(json.out);
    ASSERT_TRUE(doc) << json.out;
    const auto& batch = doc->Find("batch")->items;
    ASSERT_FALSE(batch.empty());
    EXPECT_EQ(batch[0].Find("line")->number, 1.0);
    // target_text keeps the target as the line spells it, while the document inside holds the
    // number 5000.
    EXPECT_EQ(batch[0].Find("target_text")->text, "5k");
    EXPECT_EQ(batch[0].Find("document")->Find("target")->number, 5000.0);
}

TEST_F(CliBatch, ExtendedTargetsShareOneValueSet)
{
    const std::vector<std::string> e96 = {"--series", "E96", "--resistors", "3", "--best", "3"};
    const std::string stock = Write("stock.txt", "1k\n2k2\n4k7\n10k\n");
    // 4k7 is itself in the stock list and 3.2k is 1k + 2k2. Here a single resistor counts as an
    // answer, so the status is 0, unlike 4.7k in the series search above.
    for (const std::vector<std::string>& options : {e96, std::vector<std::string>{"--stock", stock}}) {
        const CliResult r = RunPairoCli(With(options, {"--batch", Write("t.txt", "3.2k\n4k7\n")}));
        EXPECT_EQ(r.exitCode, CLI_EXIT_ANSWERS) << r.err;
        EXPECT_EQ(r.out, "== 3.2k ==\n" + RunPairoCli(With(options, {"3.2k"})).out + "\n== 4k7 ==\n" +
                             RunPairoCli(With(options, {"4k7"})).out + "\n");
    }
}

TEST_F(CliBatch, CsvTextCellsThatLookLikeFormulasStayTextAndNumbersStayNumbers)
{
    const std::string design = Write("d.csv", "name,pattern,target,limit,vref\n=1+1,resistance,150,1,\n@SUM(A1),resistance,330,1,\n");
    const CliResult bom = RunPairoCli({"bom", design, "--format", "csv"});
    ASSERT_EQ(bom.exitCode, CLI_EXIT_ANSWERS) << bom.err;
    // The apostrophe in front makes a spreadsheet take the name as text instead of working it out
    // as a formula. The numeric cells in the same row must stay without it.
    EXPECT_NE(bom.out.find("\r\n\"'=1+1\",R1,150,,,,150,0\r\n"), std::string::npos) << bom.out;
    EXPECT_NE(bom.out.find("\r\n\"'@SUM(A1)\",R1,330,,,,330,0\r\n"), std::string::npos) << bom.out;

    const CliResult batch = RunPairoCli({"--pattern", "divider", "--series", "E6", "--limit", "5", "-f", "csv",
                                         "--batch", Write("t.txt", "-6dB\n")});
    ASSERT_EQ(batch.exitCode, CLI_EXIT_ANSWERS) << batch.err;
    // The row has to begin right after the header's CR LF, hence the 2. The target -6dB starts
    // with a minus sign and gets the apostrophe; the line number 1 does not.
    EXPECT_EQ(batch.out.find("1,\"'-6dB\","), batch.out.find("\r\n") + 2) << batch.out;
}

}  // namespace
