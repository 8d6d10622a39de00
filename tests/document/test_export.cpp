// The text export, byte for byte: CP932, LF line ends, the six-line header and one
// line per answer in the list's current order.
#include "document/AnswerExport.h"
#include "document/PairoDoc.h"

#include "engine/CombinationCalc.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "worked_example.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An archive in memory. The flag given to the constructor decides whether Serialize sees a save or
// a load, and the number of writes is kept beside the bytes because joined bytes no longer show
// how they were split up.
class StringArchive : public CArchive {
public:
    explicit StringArchive(bool storing) : m_bStoring(storing) {}
    bool IsStoring() const override { return m_bStoring; }
    void WriteString(std::string_view bytes) override
    {
        m_bytes.append(bytes);
        ++m_nWrites;
    }
    bool m_bStoring;
    std::string m_bytes;
    int m_nWrites = 0;
};

// The profile comes before the document, which refers to it and still writes to it while being
// destroyed. Messages are collected instead of shown, so no test waits for a click.
struct ExportFixture : ::testing::Test {
    CMemoryProfile profile;
    CPairoDoc doc{profile};
    std::vector<std::string> messages;
    MessageBoxHandler previous;

    void SetUp() override
    {
        // The handler captures this fixture, so it must not stay installed after the test;
        // TearDown puts back the one returned here.
        previous = SetMessageBoxHandler([this](std::string_view text, unsigned) {
            messages.emplace_back(text);
            return IDOK;
        });
    }
    void TearDown() override { SetMessageBoxHandler(previous); }

    std::string Export()
    {
        // A fresh archive for each call, so two exports of one document can be compared without
        // their bytes mixing.
        StringArchive ar(true);
        doc.Serialize(ar);
        return ar.m_bytes;
    }
    void Run(int calcType, double target, int series, double limit)
    {
        doc.m_nCalcType = calcType;
        doc.m_dTarget = target;
        doc.m_nSeries = series;
        doc.m_dErrLimit = limit;
        doc.RunCalc();
    }
};

TEST_F(ExportFixture, WorkedExampleByteForByte)
{
    Run(0, 5000, 1002, 1.0);
    ASSERT_EQ(doc.GetAnswerCount(), 2);
    // The example is kept as UTF-8 and converted here, since the export itself is CP932.
    const std::string expected = Utf8ToCp932(kWorkedExampleUtf8);
    const std::string bytes = Export();
    EXPECT_EQ(bytes.size(), 225u);
    EXPECT_EQ(bytes, expected);
    // From the start of "Calc type" it is 9 characters, two tabs, a colon and a blank to the
    // value, 13 bytes in all. The value is two characters of two bytes each in CP932.
    EXPECT_EQ(bytes.substr(bytes.find("Calc type") + 13, 4), "\x92\xbc\x97\xf1");  // 直列 in CP932
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_TRUE(messages.empty());
}

TEST_F(ExportFixture, HeaderAsOneTextAndOneTextPerAnswer)
{
    Run(0, 110, 1004, 1);
    StringArchive ar(true);
    doc.Serialize(ar);
    // One write for the whole header and one for each of the 20 answers of this run.
    EXPECT_EQ(ar.m_nWrites, 1 + 20);
}

// Both exports find an empty list, one before any run and one after a run that needs a single
// resistor. Each shows the message once and leaves the archive untouched, without even a header.
TEST_F(ExportFixture, NoAnswersShowsMessageAndWritesNothing)
{
    EXPECT_EQ(Export(), "");  // before any run
    Run(1, 100, 1004, 1);      // one resistor suffices: no answers
    EXPECT_EQ(Export(), "");
    EXPECT_EQ(messages, (std::vector<std::string>{"データがありません", "データがありません"}));
}

TEST_F(ExportFixture, LoadingReadsAndWritesNothing)
{
    // The document has answers here, so an empty archive can only be due to the loading direction,
    // and the message about missing data would be wrong.
    Run(0, 110, 1004, 1);
    StringArchive ar(false);
    doc.Serialize(ar);
    EXPECT_EQ(ar.m_nWrites, 0);
    EXPECT_TRUE(messages.empty());
}

TEST(ExportText, HeaderLines)
{
    // The fields of in are target, type, series and limit. The target gets three decimals and a
    // suffix, 4700 becoming "4.700k", with a blank in the suffix's place when there is none. The
    // limit is padded to four characters, " 1.0" but "10.0". Type -1 is written as parallel and
    // series 0 as E24.
    struct Case {
        ExportInputs in;
        const char* expected;
    } cases[] = {
        {{100, 1, 1004, 1.0},
         "[Pairo answer]\nTarget value\t: 100.000 \nCalc type\t\t: 並列\nR series\t\t: E24\n"
         "Error limit\t\t: +/- 1.0%\n\n"},
        {{-0.5, 4, 1003, 10.0},
         "[Pairo answer]\nTarget value\t: -0.500 \nCalc type\t\t: 抵抗分圧\nR series\t\t: E12\n"
         "Error limit\t\t: +/-10.0%\n\n"},
        {{4700, 2, 0, 0.5},
         "[Pairo answer]\nTarget value\t: 4.700k\nCalc type\t\t: 反転増幅\nR series\t\t: E24\n"
         "Error limit\t\t: +/- 0.5%\n\n"},
        {{1.5, 3, 1002, -5.0},
         "[Pairo answer]\nTarget value\t: 1.500 \nCalc type\t\t: 非反転増幅\nR series\t\t: E6\n"
         "Error limit\t\t: +/--5.0%\n\n"},
        {{2200000, -1, 1004, 1.0},
         "[Pairo answer]\nTarget value\t: 2.200M\nCalc type\t\t: 並列\nR series\t\t: E24\n"
         "Error limit\t\t: +/- 1.0%\n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportHeader(c.in), c.expected);
}

TEST(ExportText, AnswerLines)
{
    // Numbers are padded to seven characters but never cut: 1820.000M and -100.000 make their
    // lines longer. 0.0625 lies exactly between 0.062 and 0.063 and must become 0.063, so halves
    // round away from zero, where rounding to even would give 0.062. The error always carries its
    // sign.
    struct Case {
        CAnswer answer;
        const char* expected;
    } cases[] = {
        {{10, 100, -10.0, 0.0}, "R1 =    10.0  : R2 =   100.0  : ANS = -10.000  : ERR =  +0.000 %\n"},
        {{15, 1, 0.0625, 0.0}, "R1 =    15.0  : R2 =     1.0  : ANS =   0.063  : ERR =  +0.000 %\n"},
        {{910000000.0, 910000000.0, 1820000000.0, -0.5},
         "R1 =   910.0M : R2 =   910.0M : ANS = 1820.000M : ERR =  -0.500 %\n"},
        {{1.2, 3.9, 5.1, 1.9999999999999927},
         "R1 =     1.2  : R2 =     3.9  : ANS =   5.100  : ERR =  +2.000 %\n"},
        {{1000, 1000, 500, -100}, "R1 =     1.0k : R2 =     1.0k : ANS = 500.000  : ERR = -100.000 %\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportLine(c.answer), c.expected);
    EXPECT_EQ(ExportLine(cases[0].answer).size(), 65u);  // 64 characters and the line feed
}

// The export has no order of its own. After sorting by R1 with -1, the answer with 100 comes
// before the one with 10, the reverse of the first export.
TEST_F(ExportFixture, ExportFollowsTheCurrentOrder)
{
    Run(0, 110, 1004, 0);
    const std::string before = Export();
    doc.m_nSortColumn = 0;
    doc.SortAnswers(-1);
    const std::string after = Export();
    // The padding is part of the searched text: with four blanks "R1 =    10.0" cannot match
    // inside the line for 100.0.
    EXPECT_LT(before.find("R1 =    10.0"), before.find("R1 =   100.0"));
    EXPECT_GT(after.find("R1 =    10.0"), after.find("R1 =   100.0"));
}

TEST_F(ExportFixture, InvertingValuesAreNegativeWithoutSuffix)
{
    Run(2, 10, 1004, 0);
    // Converted back to UTF-8 so that the text can be searched as ordinary characters. The target
    // is entered as 10, but an inverting answer is written as -10.000, with a blank where the
    // suffix would stand.
    const std::string text = Cp932ToUtf8(Export());
    EXPECT_NE(text.find("ANS = -10.000  : ERR =  +0.000 %\n"), std::string::npos);
}

}  // namespace
