// Resistor value texts and stock lists.
#include "networks/ValueSet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

// ReadResistorText gives back an optional, so each good text is asserted to have a value before it
// is dereferenced.
TEST(NetworksStock, ResistorTexts)
{
    // A multiplier letter may take the place of the decimal point: 4k7 is 4.7 times 1000, 2R2 is
    // 2.2, and R47 with nothing before the letter is 0.47. It may also follow a plain decimal, as
    // in 4.7k. Blanks around the text are dropped.
    const struct { const char* text; double ohms; } good[] = {
        {"4k7", 4700.0}, {"2R2", 2.2}, {"1M5", 1.5e6}, {"R47", 0.47}, {"47R", 47.0},
        {"4K7", 4700.0}, {"4.7k", 4700.0}, {"2.2M", 2.2e6}, {"330", 330.0}, {" 10k ", 10000.0},
        {"1e3", 1000.0}, {"0.1", 0.1}, {"8k2", 8200.0}, {"1k", 1000.0},
    };
    for (const auto& c : good) {
        const auto ohms = ReadResistorText(c.text);
        ASSERT_TRUE(ohms) << c.text;
        // The doubles are compared exactly, so 2R2 must give the same bits as the literal 2.2,
        // without a rounding error from adding the parts up.
        EXPECT_EQ(*ohms, c.ohms) << c.text;
    }
    // Refused are a letter without digits, two decimal marks (4.7k7), a blank inside the text, an
    // exponent together with a letter (1e3k), and whatever is not a finite number above zero.
    for (const char* bad : {"", "k", "R", "4k7k", "4.7k7", "10 k", "-10", "0", "0R0", "10x",
                            "1e3k", "4k7 1%", "inf", "nan"})
        EXPECT_FALSE(ReadResistorText(bad)) << bad;
}

TEST(NetworksStock, CommentsBlankLinesAndTolerances)
{
    // The text starts with a UTF-8 byte order mark, mixes both kinds of line end and has none
    // after its last line. 100 stands in it twice with different tolerances.
    const char* text =
        "\xEF\xBB\xBF# parts in the drawer\n"
        "4k7, 1%\n"
        "\n"
        "   \r\n"
        "100   # the common one\r\n"
        "2R2,0.5 %\n"
        "1M5 ,  2\n"
        "100, 10%\n"
        "R47";
    CValueSet set;
    CFileError error;
    ASSERT_TRUE(ReadStockText(text, "drawer.txt", 5.0, set, error)) << error.m_strReason;
    // Values come out in ascending order, not in file order. The two lines for 100 leave one entry
    // with 10 %, and R47 and 2R2 show the default of 5 % beside a tolerance of the line's own.
    const struct { double ohms, tolerance; } expected[] = {
        {0.47, 5.0}, {2.2, 0.5}, {100.0, 10.0}, {4700.0, 1.0}, {1.5e6, 2.0}};
    ASSERT_EQ(set.m_values.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(set.m_values[i].m_dOhms, expected[i].ohms);
        EXPECT_EQ(set.m_values[i].m_dTolerance, expected[i].tolerance);
    }
    // This overwrites tolerances read from the text too: entry 3 is 4k7, which had 1 %.
    SetAllTolerances(set, 0.1);
    EXPECT_EQ(set.m_values[3].m_dTolerance, 0.1);
}

TEST(NetworksStock, BadLinesAreNamed)
{
    const struct { const char* text; int line; } cases[] = {
        {"100\n4k7\nten\n", 3},
        {"# only\n\n1k, 1%%\n", 3},
        {"1k, -1%\n", 1},
        {"1k, 100%\n", 1},
        {"1k,\n", 1},
        {"1k, 1%, 2%\n", 1},
        {"\n\n\n0\n", 4},
        {"1k\r\n2k\r\n3q\r\n", 3},
    };
    for (const auto& c : cases) {
        CValueSet set;
        CFileError error;
        EXPECT_FALSE(ReadStockText(c.text, "parts.txt", 5.0, set, error)) << c.text;
        EXPECT_EQ(error.m_strFile, "parts.txt");
        EXPECT_EQ(error.m_nLine, c.line) << c.text;
        EXPECT_FALSE(error.m_strReason.empty());
        // In the first case 100 and 4k7 are read before "ten" fails, yet the caller gets no
        // partial list.
        EXPECT_TRUE(set.m_values.empty());
    }
}

TEST(NetworksStock, ABadLineKeepsItsTextAndAListWithoutValuesIsAnError)
{
    using namespace std::string_literals;
    const struct { std::string text; int line; std::string shown; } cases[] = {
        {"1k\n4k7\0\n"s, 2, "parts.txt:2: not a resistor value: \"4k7\\x00\""},
        {"\x1B]0;pwned\x07\n", 1, "parts.txt:1: not a resistor value: \"\\x1B]0;pwned\\x07\""},
        {"1k, 5%x  # note\n", 1, "parts.txt:1: not a tolerance in percent: \"1k, 5%x\""},
        {"", 0, "parts.txt: the stock list holds no values"},
        {"# only a comment\n\n  \n", 0, "parts.txt: the stock list holds no values"},
    };
    for (const auto& c : cases) {
        CValueSet set;
        CFileError error;
        EXPECT_FALSE(ReadStockText(c.text, "parts.txt", 5.0, set, error)) << c.shown;
        EXPECT_EQ(error.m_nLine, c.line) << c.shown;
        EXPECT_EQ(FileErrorText(error), c.shown);
    }
}

TEST(NetworksStock, FilesWithoutEndAreRefusedAtALine)
{
    CValueSet set;
    CFileError error;
    EXPECT_FALSE(ReadStockFile("/dev/zero", 5.0, set, error));
    EXPECT_EQ(error.m_strFile, "/dev/zero");
    EXPECT_EQ(error.m_nLine, 1);
    EXPECT_TRUE(set.m_values.empty());
}

TEST(NetworksStock, Files)
{
    const std::string path = ::testing::TempDir() + "pairo_stock_test.txt";
    {
        // The inner block closes the stream, so the file is completely written before it is read.
        std::ofstream out(path, std::ios::binary);
        out << "10k\n22k, 1%\n4k7x\n";
    }
    CValueSet set;
    CFileError error;
    EXPECT_FALSE(ReadStockFile(path, 5.0, set, error));
    EXPECT_EQ(error.m_strFile, path);
    EXPECT_EQ(error.m_nLine, 3);
    {
        std::ofstream out(path, std::ios::binary);
        out << "10k\n22k, 1%\n";
    }
    // The same set and error serve again after the failure; exactly two values show that nothing
    // was left over.
    ASSERT_TRUE(ReadStockFile(path, 5.0, set, error));
    ASSERT_EQ(set.m_values.size(), 2u);
    EXPECT_EQ(set.m_values[1].m_dTolerance, 1.0);
    std::remove(path.c_str());

    for (const std::string& missing : {path, ::testing::TempDir()}) {
        EXPECT_FALSE(ReadStockFile(missing, 5.0, set, error));
        EXPECT_EQ(error.m_strFile, missing);
        EXPECT_EQ(error.m_nLine, 0);
    }
}

} // namespace
