// The extended answers as csv and json: quoting of the shapes, empty cells of unused
// resistors, the byte-order mark, and numbers that read back bit for bit.
#include "document/NetworkCsv.h"
#include "document/NetworkJson.h"

#include "text_readers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Compares bit patterns, since == would take 0.0 and -0.0 for equal and a NaN for different from
// itself.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// A shape of each kind as the search gives it, with awkward numbers put in.
std::vector<CNetworkAnswer> AwkwardAnswers()
{
    std::vector<CNetworkAnswer> answers;
    // The divider run is needed as well as the others: CsvReadsBackBitForBit fails unless at least
    // one shape text has a comma in it.
    const struct { ETargetKind kind; double target; int resistors; } runs[] = {
        {ETargetKind::Resistance, 4321.0, 3}, {ETargetKind::Divider, 0.3, 4},
        {ETargetKind::NonInverting, 3.0, 3},
    };
    for (const auto& run : runs) {
        CNetworkQuery q;
        q.m_eKind = run.kind;
        q.m_dTarget = run.target;
        q.m_nMaxResistors = run.resistors;
        q.m_dErrLimit = 5.0;
        q.m_nBest = 3;
        std::vector<CNetworkAnswer> found;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in
        // a function that returns a vector.
        EXPECT_EQ(SearchNetworks(MakeSeriesSet(ESeries::E12), q, found), NET_FOUND);
        answers.insert(answers.end(), found.begin(), found.end());
    }
    // Sums and thirds need up to 17 digits, and 5e-324 and 1.7976931348623157e308 are the smallest
    // and largest positive finite doubles.
    const double awkward[] = {0.1 + 0.2, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, -1e-7, 910e6};
    // Each field takes the list at its own offset, so neighbouring columns differ and a swapped
    // pair would show. Answer 0 gets value 0.1 + 0.2, error -1/3, min 5e-324, max
    // 1.7976931348623157e308 and worst error -1e-7. The results no longer fit the circuit, and min
    // may exceed max; shape, count and resistors stay as the search left them.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        CNetworkAnswer& a = answers[i];
        a.m_dValue = awkward[i % 6];
        a.m_dError = -awkward[(i + 1) % 6];
        a.m_dMin = awkward[(i + 2) % 6];
        a.m_dMax = awkward[(i + 3) % 6];
        a.m_dWorstError = awkward[(i + 4) % 6];
    }
    return answers;
}

std::string Csv(const std::vector<CNetworkAnswer>& answers, bool mark)
{
    std::string text;
    // The writer hands out its text through the callback, and appending makes the result
    // independent of where the parts are split.
    WriteNetworkCsv(answers, [&text](std::string_view part) { text.append(part); }, mark);
    return text;
}

TEST(NetworkFormats, CsvReadsBackBitForBit)
{
    const std::vector<CNetworkAnswer> answers = AwkwardAnswers();
    const std::string text = Csv(answers, false);
    const auto rows = textread::ReadCsv(text);
    ASSERT_TRUE(rows) << text;
    // One row more than the answers, for the header; the loop below relies on this when it reads
    // row i + 1.
    ASSERT_EQ(rows->size(), answers.size() + 1);
    // rfind with position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(text.rfind(NetworkCsvHeader(), 0), 0u);
    bool quoted = false;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const CNetworkAnswer& a = answers[i];
        const auto& row = (*rows)[i + 1];
        // One shape, four resistors and five numbers; the fixed indices up to 9 below depend on
        // it.
        ASSERT_EQ(row.size(), 10u);
        EXPECT_EQ(row[0], ShapeText(a));
        // The reader has already taken the quotes off, so a comma still inside the cell means the
        // writer quoted it.
        quoted = quoted || row[0].find(',') != std::string::npos;
        for (int k = 0; k < 4; ++k) {
            // With three resistors, k = 3 is unused and row[4], the R4 cell, must be empty rather
            // than 0.
            if (k >= a.m_nCount) {
                EXPECT_EQ(row[1 + k], "");
                continue;
            }
            EXPECT_TRUE(SameBits(*textread::ReadDouble(row[1 + k]), a.m_dR[k]));
        }
        // The same order as columns 5 to 9 of the header.
        const double want[] = {a.m_dValue, a.m_dError, a.m_dMin, a.m_dMax, a.m_dWorstError};
        for (int k = 0; k < 5; ++k) {
            const auto got = textread::ReadDouble(row[5 + k]);
            ASSERT_TRUE(got) << row[5 + k];
            EXPECT_TRUE(SameBits(*got, want[k])) << row[5 + k];
        }
    }
    EXPECT_TRUE(quoted) << "a divider's shape names both legs with a comma";
}

TEST(NetworkFormats, CsvByteOrderMarkOnlyWhenAsked)
{
    const std::vector<CNetworkAnswer> none;
    EXPECT_EQ(Csv(none, false), "shape,R1,R2,R3,R4,value,error_percent,min,max,worst_error_percent\r\n");
    // Together with the line above, this fixes that NetworkCsvHeader() carries its own line end.
    EXPECT_EQ(Csv(none, true), "\xEF\xBB\xBF" + NetworkCsvHeader());
}

TEST(NetworkFormats, JsonParsesWithTheInputsAndRoundTripsEveryDouble)
{
    const std::vector<CNetworkAnswer> answers = AwkwardAnswers();
    // The inputs need not belong to the answers, which come from three kinds of search; the two
    // are only written side by side.
    NetworkRunInputs inputs;
    inputs.query.m_eKind = ETargetKind::NonInverting;
    inputs.query.m_dTarget = 3.3;
    inputs.query.m_dVref = 1.25;
    inputs.query.m_dErrLimit = 0.1 + 0.2;
    inputs.query.m_bWorstCase = true;
    // Backslashes and quotes must be escaped in the json, and the reader must give back this same
    // string.
    inputs.source.m_strStockFile = "C:\\parts \"drawer\".txt";
    inputs.source.m_range.m_dMin = 100.0;
    inputs.source.m_exclusions = {4700.0, 1.0 / 3.0};
    inputs.source.m_dTolerance = 0.5;
    std::string text;
    WriteNetworkJson(inputs, answers, [&text](std::string_view part) { text.append(part); });
    const auto doc = textread::ReadJson(text);
    ASSERT_TRUE(doc) << text;
    EXPECT_EQ(doc->Find("pattern")->text, "noninverting");
    EXPECT_EQ(doc->Find("target")->number, 3.3);
    EXPECT_EQ(doc->Find("vref")->number, 1.25);
    EXPECT_TRUE(SameBits(doc->Find("limit")->number, 0.1 + 0.2));
    EXPECT_EQ(doc->Find("stock")->text, *inputs.source.m_strStockFile);
    // A stock file leaves the series key out altogether, whereas the unset maximum below is
    // present as null.
    EXPECT_EQ(doc->Find("series"), nullptr);
    EXPECT_EQ(doc->Find("min")->number, 100.0);
    EXPECT_EQ(doc->Find("max")->kind, textread::JsonValue::Kind::Null);
    ASSERT_EQ(doc->Find("exclude")->items.size(), 2u);
    EXPECT_TRUE(SameBits(doc->Find("exclude")->items[1].number, 1.0 / 3.0));
    EXPECT_EQ(doc->Find("tolerance")->number, 0.5);
    EXPECT_TRUE(doc->Find("worst_case")->boolean);
    const auto& list = doc->Find("answers")->items;
    ASSERT_EQ(list.size(), answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const CNetworkAnswer& a = answers[i];
        EXPECT_EQ(list[i].Find("shape")->text, ShapeText(a));
        const auto& r = list[i].Find("resistors")->items;
        // Unlike the csv, which pads to four cells, the list holds just the resistors in use.
        ASSERT_EQ(r.size(), static_cast<std::size_t>(a.m_nCount));
        for (int k = 0; k < a.m_nCount; ++k)
            EXPECT_TRUE(SameBits(r[k].number, a.m_dR[k]));
        EXPECT_TRUE(SameBits(list[i].Find("value")->number, a.m_dValue));
        EXPECT_TRUE(SameBits(list[i].Find("error_percent")->number, a.m_dError));
        EXPECT_TRUE(SameBits(list[i].Find("min")->number, a.m_dMin));
        EXPECT_TRUE(SameBits(list[i].Find("max")->number, a.m_dMax));
        EXPECT_TRUE(SameBits(list[i].Find("worst_error_percent")->number, a.m_dWorstError));
    }
}

TEST(NetworkFormats, JsonWithoutAnswersIsAnEmptyList)
{
    NetworkRunInputs inputs;
    inputs.source.m_eSeries = ESeries::E24;
    std::string text;
    WriteNetworkJson(inputs, {}, [&text](std::string_view part) { text.append(part); });
    const auto doc = textread::ReadJson(text);
    ASSERT_TRUE(doc) << text;
    EXPECT_EQ(doc->Find("series")->text, "E24");
    // Inputs that were not set keep their key with a null value, so Find must still return an
    // entry here.
    EXPECT_EQ(doc->Find("vref")->kind, textread::JsonValue::Kind::Null);
    EXPECT_EQ(doc->Find("tolerance")->kind, textread::JsonValue::Kind::Null);
    EXPECT_TRUE(doc->Find("answers")->items.empty());
}

}  // namespace
