// The base answers as csv and json: what a reader gets back is the same doubles.
#include "document/AnswerFormats.h"

#include "engine/AnswerList.h"
#include "engine/CombinationCalc.h"
#include "text_readers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Values whose shortest texts are long, tiny, huge or negative.
void FillAwkward(CAnswerList& list)
{
    list.Add(4700.0, 330.0, 5030.0, 0.6);
    // 0.1 + 0.2 is the double 0.30000000000000004, not 0.3. A writer that rounds to 15 or 16
    // digits would give back a neighbouring double here.
    list.Add(0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, -1e-5);
    // 5e-324 is the smallest positive double, and the third value is three times that, so both are
    // lost if tiny numbers are read or written as zero. The error of -0.0 must keep its sign.
    list.Add(1e300, 5e-324, std::numeric_limits<double>::denorm_min() * 3, -0.0);
    // The third value is the largest finite double; a text rounded upwards would read back as
    // infinity or fail to parse.
    list.Add(910e6, 1.0, 1.7976931348623157e308, -33.33333333333333);
}

// The writers hand their text to the sink in parts, so the parts are appended in order. The
// writer's return value is not passed on; the callers judge by the text.
std::string Collect(bool (*write)(const CAnswerList*, const ExportSink&), const CAnswerList& list)
{
    std::string text;
    write(&list, [&text](std::string_view part) { text.append(part); });
    return text;
}

// Compares the bit patterns because == holds 0.0 and -0.0 to be equal and would not notice a lost
// minus sign.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(AnswerFormats, CsvReadsBackToTheSameDoubles)
{
    CAnswerList list;
    FillAwkward(list);
    const auto rows = textread::ReadCsv(Collect(WriteAnswerCsv, list));
    ASSERT_TRUE(rows);
    // One header row and the four answers of FillAwkward.
    ASSERT_EQ(rows->size(), 5u);
    EXPECT_EQ((*rows)[0], (std::vector<std::string>{"R1", "R2", "value", "error_percent"}));
    for (int i = 0; i < list.GetCount(); ++i) {
        const CAnswer& a = list.GetData()[i];
        // Row 0 is the header, so answer i stands in row i + 1.
        const auto& row = (*rows)[i + 1];
        ASSERT_EQ(row.size(), 4u);
        const double want[] = {a.m_dR1, a.m_dR2, a.m_dAns, a.m_dErr};
        for (int c = 0; c < 4; ++c) {
            const auto got = textread::ReadDouble(row[c]);
            ASSERT_TRUE(got) << row[c];
            EXPECT_TRUE(SameBits(*got, want[c])) << row[c];
        }
    }
}

TEST(AnswerFormats, JsonParsesWithTheInputsAndTheSameDoubles)
{
    CAnswerList list;
    FillAwkward(list);
    // The inputs go in as numbers and come back as names: the divider type as "divider" and series
    // 1003 as "E12". The target is again a value that needs 17 digits.
    const ExportInputs inputs{0.1 + 0.2, CALC_TYPE_DIVIDER, 1003, 2.5};
    std::string text;
    ASSERT_TRUE(WriteAnswerJson(inputs, &list, [&text](std::string_view part) { text.append(part); }));
    const auto doc = textread::ReadJson(text);
    ASSERT_TRUE(doc) << text;
    ASSERT_EQ(doc->kind, textread::JsonValue::Kind::Object);
    EXPECT_TRUE(SameBits(doc->Find("target")->number, 0.1 + 0.2));
    EXPECT_EQ(doc->Find("pattern")->text, "divider");
    EXPECT_EQ(doc->Find("series")->text, "E12");
    EXPECT_EQ(doc->Find("limit")->number, 2.5);
    const textread::JsonValue* answers = doc->Find("answers");
    // Stops here if the member is missing, since the next lines read through the pointer.
    ASSERT_TRUE(answers);
    ASSERT_EQ(answers->items.size(), 4u);
    for (int i = 0; i < list.GetCount(); ++i) {
        const CAnswer& a = list.GetData()[i];
        const textread::JsonValue& row = answers->items[i];
        EXPECT_TRUE(SameBits(row.Find("R1")->number, a.m_dR1));
        EXPECT_TRUE(SameBits(row.Find("R2")->number, a.m_dR2));
        EXPECT_TRUE(SameBits(row.Find("value")->number, a.m_dAns));
        EXPECT_TRUE(SameBits(row.Find("error_percent")->number, a.m_dErr)) << row.Find("error_percent")->text;
    }
}

// An empty list and a null one are treated alike: the writer returns false and the sink receives
// nothing, not even the csv header or an empty json object. All three calls share one text, so a
// single check at the end covers them.
TEST(AnswerFormats, NothingIsWrittenWithoutAnswers)
{
    CAnswerList empty;
    std::string text;
    const ExportSink sink = [&text](std::string_view part) { text.append(part); };
    EXPECT_FALSE(WriteAnswerCsv(&empty, sink));
    EXPECT_FALSE(WriteAnswerCsv(nullptr, sink));
    EXPECT_FALSE(WriteAnswerJson({}, &empty, sink));
    EXPECT_EQ(text, "");
}

TEST(AnswerFormats, PatternKeysAreTheCommandLineNames)
{
    EXPECT_EQ(PatternKey(CALC_TYPE_SERIES), "series");
    EXPECT_EQ(PatternKey(CALC_TYPE_PARALLEL), "parallel");
    EXPECT_EQ(PatternKey(CALC_TYPE_INVERTING), "inverting");
    EXPECT_EQ(PatternKey(CALC_TYPE_NONINVERTING), "noninverting");
    EXPECT_EQ(PatternKey(CALC_TYPE_DIVIDER), "divider");
    // A type outside the known range falls back to "parallel", the same choice the text export
    // makes for its header.
    EXPECT_EQ(PatternKey(-1), "parallel");
}

}  // namespace
