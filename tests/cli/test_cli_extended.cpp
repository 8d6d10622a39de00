// pairo-cli's extended search: the options that choose it, their usage errors, the
// outcomes without answers, and csv and json that read back to the search's own doubles.
#include "cli/ExtendedRun.h"
#include "cli/NetworkTable.h"
#include "cli/PairoCli.h"

#include "engine/CombinationCalc.h"
#include "networks/NetworkSearch.h"
#include "networks/ValueSet.h"
#include "text_readers.h"
#include "valuetext/ValueText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Stricter than ==, which takes 0.0 and -0.0 as equal. A printed number passes only if reading it
// back gives the very same double.
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The brackets keep an empty argument or one with spaces visible in a failure message.
std::string Shown(const std::vector<std::string>& args)
{
    std::string shown;
    for (const std::string& a : args)
        shown += "[" + a + "]";
    return shown;
}

class CliExtended : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Returns the path for the command line. The QFile is closed as it goes out of scope, so the
    // text is on file before the caller starts a run. A failed open is reported with EXPECT,
    // because ASSERT cannot be used in a function that returns a value.
    std::string WriteFile(const char* name, const std::string& text)
    {
        const QString path = QDir(m_dir.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path.toStdString();
    }

    // Removes the folder and its files when the test ends, so paths from WriteFile are good for
    // one test.
    QTemporaryDir m_dir;
};

TEST_F(CliExtended, ExitStatusAndMessages)
{
    // Covers what a stock list may hold besides plain values: a comment, text after a comma, an
    // empty line and R as the decimal point.
    const std::string stock = WriteFile("stock.txt", "# bench drawer\n4k7\n10k, 1%\n\n2R2\n");
    const std::string badStock = WriteFile("bad.txt", "4k7\n# fine\nfour k seven\n");
    // This file is never written; the path serves the case of a list that cannot be read.
    const std::string missing = QDir(m_dir.path()).filePath("none.txt").toStdString();
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string errHas;  // "" for an empty standard error
    } cases[] = {
        // Answers.
        {{"--series", "E96", "--pattern", "divider", "27.5%"}, 0, ""},
        {{"--resistors", "3", "--series", "E24", "--pattern", "series", "1.234k"}, 0, ""},
        {{"--stock", stock, "--pattern", "series", "--resistors", "3", "--limit", "10", "9.4k"}, 0, ""},
        {{"--series=e192", "--tolerance", "0.1%", "--worst-case", "--limit", "1", "4.7k"}, 0, ""},
        {{"--series", "E96", "--pattern", "noninverting", "--vref", "1.25", "3.3"}, 0, ""},
        // Values of the options.
        {{"--series", "E7", "10"}, 2, "pairo-cli: --series: unknown series: E7\n"},
        {{"--resistors", "5", "10k"}, 2, "pairo-cli: --resistors: not 1 to 4: 5\n"},
        {{"--resistors", "2.0", "10k"}, 2, "--resistors: not 1 to 4: 2.0"},
        {{"--best", "0", "10k"}, 2, "--best: not 1 to 999: 0"},
        {{"--best", "1000", "10k"}, 2, "--best: not 1 to 999: 1000"},
        {{"--shapes", "some", "10k"}, 2, "--shapes: not all or pattern: some"},
        {{"--tolerance", "100", "10k"}, 2, "--tolerance: not a percentage from 0 below 100: 100"},
        {{"--tolerance=-1", "10k"}, 2, "--tolerance: not a percentage"},
        {{"--tolerance", "1%%", "10k"}, 2, "--tolerance: not a percentage"},
        {{"--vref", "0", "--pattern", "noninverting", "3.3"}, 2, "--vref: not a positive voltage: 0"},
        {{"--vref", "1.2V", "--pattern", "noninverting", "3.3"}, 2, "--vref: not a positive voltage"},
        {{"--min", "abc", "10k"}, 2, "--min: not a resistance: abc"},
        {{"--max", "0", "10k"}, 2, "--max: not a resistance: 0"},
        {{"--min", "0", "--max", "1M", "--series", "E12", "10k"}, 0, ""},
        {{"--min", "-1", "10k"}, 2, "--min: not a resistance: -1"},
        {{"--total", "-5", "--pattern", "divider", "50%"}, 2, "--total: not a resistance: -5"},
        {{"--exclude", "4k7,,10k", "10k"}, 2, "--exclude: not a resistance: \n"},
        {{"--exclude", "4k7,abc", "10k"}, 2, "--exclude: not a resistance: abc"},
        {{"--worst-case=yes", "10k"}, 2, "--worst-case takes no value"},
        {{"--stock=", "10k"}, 2, "--stock: needs a file name"},
        // Combinations.
        {{"--min", "1M", "--max", "1k", "10k"}, 2, "--min: above --max"},
        {{"--vref", "1.25", "--pattern", "divider", "50%"}, 2, "--vref: only with --pattern noninverting"},
        {{"--series", "E96", "--sort", "1", "10k"}, 2, "--sort: the extended search has its own order"},
        {{"--desc", "--resistors", "3", "10k"}, 2, "--desc: the extended search has its own order"},
        {{"--stock", stock, "--series", "E96", "10k"}, 2, "--stock: a stock list takes the place of --series"},
        {{"--pattern", "divider", "--resistors", "1", "50%"}, 2, "--resistors: a divider or a gain needs 2 to 4: 1"},
        // Stock lists that cannot be used: the file and the line, and no usage text.
        {{"--stock", badStock, "10k"}, 2, "pairo-cli: " + badStock + ":3: "},
        {{"--stock", missing, "10k"}, 2, "pairo-cli: " + missing + ": cannot be read: no such file"},
        // Outcomes without answers: the base messages where the condition is the same.
        {{"--series", "E96", "--pattern", "noninverting", "0.5"}, 1,
         "非反転増幅回路ではゲイン１未満は不可能です\n計算条件を見直してください\n目標値： 0.500 \n"},
        {{"--series", "E96", "--pattern", "noninverting", "1"}, 1,
         "ボルテージフォロワ回路\nRi = 無限大 です\n目標値： 1.000 \n"},
        {{"--series", "E96", "--pattern", "divider", "1"}, 1, "Ri = 0 です\n目標値： 1.000 \n"},
        {{"--series", "E96", "--pattern", "divider", "2"}, 1,
         "抵抗分圧では目標値 2.000  は不可能です\n計算条件を見直してください\n（目標値 <= 1.0）\n"},
        {{"--series", "E96", "0"}, 1, "計算できません\n計算条件を見直してください\n目標値： 0.000 \n"},
        {{"--series", "E3", "--resistors", "1", "--limit", "0", "1.5k"}, 1,
         "組み合わせが見つかりません\n計算条件を見直してください\n目標値： 1.500k\n"},
    };
    // Besides status and message, each case checks standard output: there is text with status 0
    // and nothing with any other.
    for (const auto& c : cases) {
        const CliResult r = RunPairoCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << Shown(c.args) << "\n" << r.err;
        if (c.errHas.empty()) {
            EXPECT_EQ(r.err, "") << Shown(c.args);
        } else {
            EXPECT_NE(r.err.find(c.errHas), std::string::npos) << Shown(c.args) << "\n" << r.err;
        }
        if (c.exitCode == 0) {
            EXPECT_NE(r.out, "") << Shown(c.args);
        } else {
            EXPECT_EQ(r.out, "") << Shown(c.args);
        }
        // The hint to --help belongs to usage errors. A stock list that cannot be used also ends
        // with 2 but carries no hint, and such cases are known by the ".txt" in their expected
        // text. The comparison works both ways, so a hint in the wrong place fails too.
        const bool usage = c.exitCode == 2 && c.errHas.find("stock.txt") == std::string::npos &&
                           c.errHas.find(".txt") == std::string::npos;
        EXPECT_EQ(r.err.ends_with("\nTry 'pairo-cli --help'.\n"), usage) << Shown(c.args);
    }
}

TEST(CliExtendedOutcomes, ResistorCellsShowTheStandardValues)
{
    // The cells drop trailing zeros and the unit sign: 4700 gives "4.7k" and 1e6 gives "1M".
    // Values below 1000 have no suffix, and 976e6 stays in M.
    const struct { double ohms; const char* text; } cases[] = {
        {4870.0, "4.87k"}, {4700.0, "4.7k"}, {10200.0, "10.2k"}, {330.0, "330"}, {1e6, "1M"},
        {2.2, "2.2"}, {976e6, "976M"}, {1.0, "1"}, {100e3, "100k"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResistorCell(c.ohms), c.text) << c.ohms;
}

// The answers the library gives for the E96 divider of 3.3 V from 12 V.
std::vector<CNetworkAnswer> DividerAnswers()
{
    // This query has to match DividerArgs setting for setting, because the format tests compare
    // the two results answer by answer. A change to the series, the limit or the count belongs in
    // both.
    CNetworkQuery q;
    q.m_eKind = ETargetKind::Divider;
    // 3.3 / 12 is 0.275. Parsing the text that the command line also gets avoids a target that
    // differs in its last bit, which the bit comparisons could show.
    q.m_dTarget = ParseTarget("27.5%");
    q.m_nMaxResistors = 4;
    q.m_dErrLimit = 0.1;
    q.m_nBest = 50;
    std::vector<CNetworkAnswer> answers;
    EXPECT_EQ(SearchNetworks(MakeSeriesSet(ESeries::E96), q, answers), NET_FOUND);
    return answers;
}

std::vector<std::string> DividerArgs(const char* format)
{
    // The same search as in DividerAnswers, with the output format left to the caller.
    return {"--series", "E96", "--pattern", "divider", "--resistors", "4", "--limit", "0.1",
            "--best", "50", "--format", format, "27.5%"};
}

TEST(CliExtendedFormats, CsvReadsBackToTheSearchsOwnDoubles)
{
    const std::vector<CNetworkAnswer> answers = DividerAnswers();
    // With one answer or none, the loop below would say little about the order of the rows.
    ASSERT_GT(answers.size(), 1u);
    const CliResult r = RunPairoCli(DividerArgs("csv"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto rows = textread::ReadCsv(r.out);
    ASSERT_TRUE(rows) << r.out;
    ASSERT_EQ(rows->size(), answers.size() + 1);
    // The exact head also shows that no current or power column appears, as this search is given a
    // ratio and no voltage.
    EXPECT_EQ((*rows)[0], (std::vector<std::string>{"shape", "R1", "R2", "R3", "R4", "value",
                                                    "error_percent", "min", "max",
                                                    "worst_error_percent"}));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const CNetworkAnswer& a = answers[i];
        const std::vector<std::string>& row = (*rows)[i + 1];
        ASSERT_EQ(row.size(), 10u);
        EXPECT_EQ(row[0], ShapeText(a));
        // The csv has four resistor columns whatever the shape. An answer with two resistors fills
        // R1 and R2 and must leave R3 and R4 empty, not 0.
        for (int k = 0; k < 4; ++k) {
            if (k >= a.m_nCount) {
                EXPECT_EQ(row[1 + k], "");
                continue;
            }
            const auto ohms = textread::ReadDouble(row[1 + k]);
            ASSERT_TRUE(ohms) << row[1 + k];
            EXPECT_TRUE(SameBits(*ohms, a.m_dR[k])) << row[1 + k];
        }
        // The order is that of columns 5 to 9, since the loop pairs the values with the cells by
        // position.
        const double want[] = {a.m_dValue, a.m_dError, a.m_dMin, a.m_dMax, a.m_dWorstError};
        for (int k = 0; k < 5; ++k) {
            const auto got = textread::ReadDouble(row[5 + k]);
            ASSERT_TRUE(got) << row[5 + k];
            EXPECT_TRUE(SameBits(*got, want[k])) << row[5 + k];
        }
    }
}

TEST(CliExtendedFormats, JsonParsesAndRoundTripsEveryDouble)
{
    const std::vector<CNetworkAnswer> answers = DividerAnswers();
    const CliResult r = RunPairoCli(DividerArgs("json"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto doc = textread::ReadJson(r.out);
    ASSERT_TRUE(doc) << r.out;
    // The target is checked as a fraction: "27.5%" appears as the double that ParseTarget makes of
    // it, not as 27.5.
    EXPECT_TRUE(SameBits(doc->Find("target")->number, ParseTarget("27.5%")));
    EXPECT_EQ(doc->Find("pattern")->text, "divider");
    EXPECT_EQ(doc->Find("series")->text, "E96");
    EXPECT_EQ(doc->Find("limit")->number, 0.1);
    EXPECT_EQ(doc->Find("resistors")->number, 4.0);
    EXPECT_EQ(doc->Find("best")->number, 50.0);
    EXPECT_EQ(doc->Find("max")->kind, textread::JsonValue::Kind::Null);  // no upper end
    EXPECT_EQ(doc->Find("worst_case")->kind, textread::JsonValue::Kind::Bool);
    const textread::JsonValue* list = doc->Find("answers");
    ASSERT_TRUE(list);
    // The sizes must agree before the loop uses one index for both lists.
    ASSERT_EQ(list->items.size(), answers.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const CNetworkAnswer& a = answers[i];
        const textread::JsonValue& row = list->items[i];
        EXPECT_EQ(row.Find("shape")->text, ShapeText(a));
        const auto& resistors = row.Find("resistors")->items;
        // The json list holds just the resistors in use, so its length is the count, unlike the
        // four fixed columns of the csv.
        ASSERT_EQ(resistors.size(), static_cast<std::size_t>(a.m_nCount));
        for (int k = 0; k < a.m_nCount; ++k)
            EXPECT_TRUE(SameBits(resistors[k].number, a.m_dR[k]));
        EXPECT_TRUE(SameBits(row.Find("value")->number, a.m_dValue));
        EXPECT_TRUE(SameBits(row.Find("error_percent")->number, a.m_dError));
        EXPECT_TRUE(SameBits(row.Find("min")->number, a.m_dMin));
        EXPECT_TRUE(SameBits(row.Find("max")->number, a.m_dMax));
        EXPECT_TRUE(SameBits(row.Find("worst_error_percent")->number, a.m_dWorstError));
    }
}

TEST(CliExtendedFormats, TextIsOneAlignedRowPerAnswer)
{
    const std::vector<CNetworkAnswer> answers = DividerAnswers();
    const CliResult r = RunPairoCli(DividerArgs("text"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> lines;
    // Splits the text at its line feeds. A last line without one fails the assertion, so the
    // output has to end with a line feed.
    for (std::size_t from = 0; from < r.out.size();) {
        const std::size_t end = r.out.find('\n', from);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(r.out.substr(from, end - from));
        from = end + 1;
    }
    ASSERT_EQ(lines.size(), answers.size() + 1);
    EXPECT_EQ(lines[0].rfind("shape", 0), 0u);
    // The last column is right-aligned: every line is as wide on the terminal as the head.
    auto columns = [](const std::string& line) {
        // Counts the bytes that do not continue a UTF-8 character, those not of the form 10xxxxxx.
        // "R1‖R2" has seven bytes but counts as five, because "‖" takes three bytes and one
        // column.
        std::size_t n = 0;
        for (const char c : line)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return n;
    };
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string& line = lines[i + 1];
        // rfind with position 0 can match only at the start, so this asks whether the row begins
        // with the shape.
        EXPECT_EQ(line.rfind(ShapeText(answers[i]), 0), 0u) << line;
        for (int k = 0; k < answers[i].m_nCount; ++k)
            EXPECT_NE(line.find(ResistorCell(answers[i].m_dR[k])), std::string::npos) << line;
        EXPECT_EQ(columns(line), columns(lines[0])) << line;
    }
}

TEST_F(CliExtended, OutputSavesTheChosenFormat)
{
    const std::string path = QDir(m_dir.path()).filePath("divider.csv").toStdString();
    std::vector<std::string> args = DividerArgs("csv");
    args.insert(args.begin(), {"--output", path});
    const CliResult saved = RunPairoCli(args);
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The saved file must hold the same bytes that the run without --output returns as its
    // standard output.
    EXPECT_EQ(file.readAll().toStdString(), RunPairoCli(DividerArgs("csv")).out);

    // The folders in this path do not exist, so the save must fail. It ends with 3, the status the
    // program also gives when standard output cannot be written.
    const std::string bad = QDir(m_dir.path()).filePath("no/such/folder.json").toStdString();
    args = DividerArgs("json");
    args.insert(args.begin(), "--output=" + bad);
    const CliResult failed = RunPairoCli(args);
    EXPECT_EQ(failed.exitCode, 3);
    // The text compared ends before the reason, which comes from the system and may vary.
    EXPECT_EQ(failed.err.rfind("pairo-cli: cannot save " + bad + ": ", 0), 0u) << failed.err;
}

TEST(CliExtendedFormats, WithoutExtendedOptionsTheBaseBytesStay)
{
    // Naming the base defaults or the text format changes nothing.
    for (const std::vector<std::string>& base : {
             std::vector<std::string>{"--pattern", "series", "--series", "E6", "5k"},
             std::vector<std::string>{"--pattern", "divider", "33%"},
             std::vector<std::string>{"--pattern", "inverting", "--series", "E12", "--desc", "2.2"},
         }) {
        const CliResult plain = RunPairoCli(base);
        ASSERT_EQ(plain.exitCode, 0);
        std::vector<std::string> named = base;
        named.insert(named.begin(), {"--format", "text", "--series", "E24"});
        // After the insertion, elements 2 and 3 are "--series" and "E24". They are removed where
        // the case names a series itself, so the first case becomes --format text --pattern series
        // --series E6 5k. Each case needs at least three arguments for base[2] to exist.
        if (base[2] == "--series")
            named.erase(named.begin() + 2, named.begin() + 4);  // keep the case's own series
        const CliResult again = RunPairoCli(named);
        EXPECT_EQ(again.exitCode, 0);
        EXPECT_EQ(again.out, plain.out);
        EXPECT_EQ(again.err, plain.err);
    }
}

TEST_F(CliExtended, SearchTooLargeRefusedInOneLine)
{
    // The whole numbers from 1 to 100000 give a list without duplicates, so the count in the
    // message equals the number of lines.
    std::string lines;
    for (int i = 1; i <= 100000; ++i)
        lines += std::to_string(i) + "\n";
    const std::string stock = WriteFile("counting.txt", lines);
    // The messages are compared whole, numbers included. A change to the size of the pair tables
    // or to the memory limit needs new texts here. The exact match also rules out a hint to
    // --help.
    const struct { std::vector<std::string> args; std::string err; } cases[] = {
        {{"--stock", stock, "--resistors", "4", "1.23456k"},
         "pairo-cli: too many values for 4 resistors: 100000, at most 10281 (the tables of value pairs "
         "would take 80005 MB, the limit is 850 MB)\n"},
        {{"--stock", stock, "--pattern", "divider", "--resistors", "3", "25%"},
         "pairo-cli: too many values for 3 resistors: 100000, at most 10281 (the tables of value pairs "
         "would take 80005 MB, the limit is 850 MB)\n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunPairoCli(c.args);
        EXPECT_EQ(r.exitCode, 2) << Shown(c.args);
        EXPECT_EQ(r.err, c.err) << Shown(c.args);
        EXPECT_EQ(r.out, "") << Shown(c.args);
    }
    // The same list is accepted for two resistors, so the refusal depends on the number of
    // resistors and not on the length of the list alone.
    const CliResult two = RunPairoCli({"--stock", stock, "--resistors", "2", "--best", "1", "1234.5"});
    EXPECT_EQ(two.exitCode, 0) << two.err;
}

}  // namespace
