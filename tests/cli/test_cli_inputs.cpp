// The files pairo-cli reads, as a user or a hostile one gives them: files without end,
// raw bytes in what a message quotes, empty lists, CP932 designs, Latin-1 file names.
#include "cli/PairoCli.h"
#include "valuetext/PlainText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Gives each test a directory of its own under the system's temporary one, named after the random
// seed and the test, so that tests of this fixture do not see each other's files. SetUp must run
// before Write, which needs the directory to exist.
class CliInputs : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("pairo-inputs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same seed may have left behind; a directory that
        // does not exist is no error for remove_all.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path path = m_dir / name;
        // Binary mode keeps the bytes as given, which the CRLF, NUL and CP932 cases depend on. The
        // stream is a temporary, so the file is flushed and closed at the end of this statement,
        // before a command opens it.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path m_dir;
};

// A small valid design, for the cases in which the error has to come from the other file on the
// command line.
const std::string kDesign = "name,pattern,target,limit\nA,divider,0.5,1\n";

TEST_F(CliInputs, FilesThatCannotServeExitTwoWithTheFileLineAndEscapedText)
{
    const std::string design = Write("d.csv", kDesign);
    const std::string empty = Write("empty.txt", "# nothing yet\n\n");
    const std::string raw = Write("raw.txt", "1k\n\x1B]0;pwned\x07\n");
    // The s suffix makes a std::string with its full length. A plain literal would end at the NUL,
    // and the file would hold just "4k7", which is a valid value.
    const std::string nul = Write("nul.txt", "4k7\0\n"s);
    const struct { std::vector<std::string> args; std::string err; } cases[] = {
        {{"--stock", "/dev/zero", "4.7k"}, "pairo-cli: /dev/zero:1: the line is longer than 4096 bytes\n"},
        {{"--stock", empty, "4.7k"}, "pairo-cli: " + empty + ": the stock list holds no values\n"},
        {{"--stock", raw, "4.7k"}, "pairo-cli: " + raw + ":2: not a resistor value: \"\\x1B]0;pwned\\x07\"\n"},
        {{"--stock", nul, "4.7k"}, "pairo-cli: " + nul + ":1: not a resistor value: \"4k7\\x00\"\n"},
        {{"bom", "/dev/zero"}, "pairo-cli: bom: /dev/zero:1: the line is longer than 4096 bytes\n"},
        {{"bom", design, "--keep", "/dev/zero"}, "pairo-cli: bom: /dev/zero:1: the line is longer than 4096 bytes\n"},
        {{"bom", design, "--stock", empty}, "pairo-cli: bom: " + empty + ": the stock list holds no values\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunPairoCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.err;
        EXPECT_EQ(r.out, "");
        // The whole text is compared: unlike the usage errors, these messages have no second line
        // pointing to the help.
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(CliInputs, EveryFormatIsUtf8WhateverTheInputsAre)
{
    // A CP932 design (分圧 as a Japanese spreadsheet saves it) and a stock list whose
    // name is Latin-1.
    const std::string design = Write("d.csv", "name,pattern,target,limit\r\n\x95\xAA\x88\xB3,divider,0.5,1\r\n");
    // The byte E9 followed by "." is not valid UTF-8, so any format that copied this file name
    // unchanged into its output would fail the check below.
    const std::string stock = Write("caf\xE9.txt", "1k\n2k2\n4k7\n10k\n");
    for (const char* format : {"text", "csv", "json"}) {
        const CliResult bom = RunPairoCli({"bom", design, "--format", format});
        ASSERT_EQ(bom.exitCode, 0) << bom.err;
        EXPECT_TRUE(IsValidUtf8(bom.out)) << format;
        // Valid UTF-8 alone could also come from replacing the unknown bytes; finding the name
        // itself shows that it was converted from CP932.
        EXPECT_NE(bom.out.find("分圧"), std::string::npos) << bom.out;
        const CliResult search = RunPairoCli({"--stock", stock, "--format", format, "3.2k"});
        ASSERT_EQ(search.exitCode, 0) << search.err;
        EXPECT_TRUE(IsValidUtf8(search.out)) << format;
    }
}

TEST_F(CliInputs, ALimitAboveTenInADesignIsLoweredWithANote)
{
    const std::string design = Write("d.csv", "name,pattern,target,limit\nA,divider,0.5,25\n");
    const CliResult r = RunPairoCli({"bom", design});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "pairo-cli: bom: " + design + ":2: the limit 25 is above 10; 10 is used\n");
}

}  // namespace
