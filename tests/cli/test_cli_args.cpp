// pairo-cli's argument sets: exit status, the key text of standard error, and what the
// options change in the answers.
#include "cli/PairoCli.h"

#include "text_readers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// Runs pairo-cli with tables of argument lists and checks the exit status, the text on standard
// error and the answers in each output format. A row of ArgCase pairs the arguments with the
// status and a piece of the message. The later tests read CSV and JSON back through textread and
// compare the formats with each other, with standard error or with a saved file, so a change to
// one format shows up against the rest.
struct ArgCase {
    std::vector<std::string> args;
    int exitCode;
    const char* errHas;  // a text standard error must hold ("" for an empty standard error)
};

TEST(CliArgs, ExitStatusAndMessages)
{
    // A limit is read as a whole argument, so a trailing letter, comma or space is an error rather
    // than a shorter number. 1e400 is beyond the range of a double, yet counts as above 10 and is
    // lowered like 25. 1e0 and +.1e1 (0.1 times 10) both mean 1 and leave standard error empty.
    // The note about a lowered limit does not change exit status 0.
    const ArgCase cases[] = {
        // The limit: one whole number, not negative, lowered above 10 with a note.
        {{"--limit", "5abc", "5k"}, 2, "pairo-cli: --limit: not one number: 5abc\n"},
        {{"--limit", "0,5", "5k"}, 2, "pairo-cli: --limit: not one number: 0,5\n"},
        {{"--limit=", "5k"}, 2, "pairo-cli: --limit: not one number: \n"},
        {{"--limit", "5 ", "5k"}, 2, "--limit: not one number"},
        {{"--limit", "-1", "5k"}, 2, "pairo-cli: --limit: negative: -1\n"},
        {{"--limit=-0.5", "5k"}, 2, "--limit: negative"},
        {{"--pattern", "series", "--limit", "25", "5"}, 0,
         "pairo-cli: --limit 25 is above 10; 10 is used\n"},
        {{"--pattern", "series", "--limit", "1e400", "5"}, 0, "is above 10; 10 is used"},
        {{"--pattern", "series", "--series", "E6", "--limit", "1e0", "5k"}, 0, ""},
        {{"--pattern", "series", "--series", "E6", "--limit", "+.1e1", "5k"}, 0, ""},
        // The other options name themselves.
        {{"--pattern", "7", "10"}, 2, "--pattern: unknown pattern: 7"},
        {{"--series", "E7", "10"}, 2, "--series: unknown series: E7"},
        {{"--sort", "4", "10"}, 2, "--sort: not a column 0 to 3: 4"},
        {{"--format", "xml", "10"}, 2, "--format: not text, csv or json: xml"},
        {{"--desc=1", "10"}, 2, "--desc takes no value"},
        {{"--output=", "10"}, 2, "--output: needs a file name"},
        {{"10", "--format"}, 2, "--format needs a value"},
        {{"--frobnicate", "10"}, 2, "unknown option --frobnicate"},
        {{}, 2, "no target given"},
        // Formats alone keep the base search and its outcomes.
        {{"--format", "csv", "--pattern", "series", "4.7k"}, 1, "抵抗１本で可能です"},
        {{"--format", "json", "0"}, 1, "計算できません"},
    };
    for (const ArgCase& c : cases) {
        const CliResult r = RunPairoCli(c.args);
        // Brackets around each argument make an empty one or a trailing space visible in a
        // failure, as in [--limit][5 ][5k].
        std::string shown;
        for (const std::string& a : c.args)
            shown += "[" + a + "]";
        EXPECT_EQ(r.exitCode, c.exitCode) << shown << "\n" << r.err;
        // An empty text is found in every string, so find would accept any message here; the rows
        // that expect silence need a comparison of their own.
        if (*c.errHas == '\0') {
            EXPECT_EQ(r.err, "") << shown;
        } else {
            EXPECT_NE(r.err.find(c.errHas), std::string::npos) << shown << "\n" << r.err;
        }
        // Only usage errors end with the hint. Outcomes and the note on the limit keep their own
        // form, so they are not held to two lines.
        if (c.exitCode == 2) {
            EXPECT_TRUE(r.err.ends_with("\nTry 'pairo-cli --help'.\n")) << shown << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << shown << r.err;
        }
    }
}

TEST(CliArgs, TheWholeTargetArgumentCounts)
{
    // 31 bytes of zeros and a 1 would leave "0000...0001" at the window's cut; the command
    // line reads on to "1.5k".
    const std::string target = std::string(28, '0') + "1.5k";
    // 28 zeros and the four characters of 1.5k make 32, one more than 31. A cut at 31 would drop
    // the k and search for 1.5 instead of 1500.
    ASSERT_GT(target.size(), 31u);
    const CliResult r = RunPairoCli({"--pattern", "series", target});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "抵抗１本で可能です\n目標値： 1.500kΩ\n");

    const CliResult longer = RunPairoCli({"--pattern", "series", "--series", "E6",
                                          std::string(100, '0') + "5000"});
    EXPECT_EQ(longer.exitCode, 0);
    // The export has to match that of 5k byte for byte, so neither the 100 leading zeros nor the
    // spelling of the target may show in it.
    EXPECT_EQ(longer.out, RunPairoCli({"--pattern", "series", "--series", "E6", "5k"}).out);
}

TEST(CliArgs, HelpGivesTheExitStatuses)
{
    const CliResult help = RunPairoCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("exit status: 0 answers, 1 an outcome without answers"), std::string::npos);
    EXPECT_NE(help.out.find("2 a usage error or a stock list that cannot be read, 3 the answers"),
              std::string::npos);
    // The line break and the two spaces are part of the usage text, so wrapping that text
    // differently fails this check even when the words stay the same.
    EXPECT_NE(help.out.find("could not be\n  written or saved;"), std::string::npos);
}

TEST(CliArgs, BaseCsvAndJsonHoldTheAnswersOfTheTextExport)
{
    const std::vector<std::string> base = {"--pattern", "series", "--series", "E6", "5k"};
    std::vector<std::string> csvArgs = base, jsonArgs = base;
    // The format goes in front of the other options, once as two arguments and once joined with =,
    // so both spellings are covered.
    csvArgs.insert(csvArgs.begin(), {"--format", "csv"});
    jsonArgs.insert(jsonArgs.begin(), {"--format=json"});
    const CliResult csv = RunPairoCli(csvArgs);
    ASSERT_EQ(csv.exitCode, 0);
    // 330 + 4700 = 5030, which is 30 or 0.6% above 5000. Each order of the two resistors is an
    // answer of its own, and lines end in CR LF.
    EXPECT_EQ(csv.out, "R1,R2,value,error_percent\r\n330,4700,5030,0.6\r\n4700,330,5030,0.6\r\n");
    const auto rows = textread::ReadCsv(csv.out);
    ASSERT_TRUE(rows);

    const CliResult json = RunPairoCli(jsonArgs);
    ASSERT_EQ(json.exitCode, 0);
    const auto doc = textread::ReadJson(json.out);
    ASSERT_TRUE(doc) << json.out;
    EXPECT_EQ(doc->Find("format_version")->number, 1.0);
    EXPECT_EQ(doc->Find("target")->number, 5000.0);
    EXPECT_EQ(doc->Find("pattern")->text, "series");
    EXPECT_EQ(doc->Find("series")->text, "E6");
    ASSERT_EQ(doc->Find("answers")->items.size(), 2u);
    // Row 0 of the CSV is the header, so answer i of the JSON stands in row i + 1. Cells are
    // compared as text, which requires both formats to print the same digits, and resistors must
    // repeat R1 and R2 in that order.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& row = doc->Find("answers")->items[i];
        EXPECT_EQ(row.Find("R1")->text, (*rows)[i + 1][0]);
        EXPECT_EQ(row.Find("R2")->text, (*rows)[i + 1][1]);
        ASSERT_EQ(row.Find("resistors")->items.size(), 2u);
        EXPECT_EQ(row.Find("resistors")->items[0].text, (*rows)[i + 1][0]);
        EXPECT_EQ(row.Find("resistors")->items[1].text, (*rows)[i + 1][1]);
        EXPECT_EQ(row.Find("value")->text, (*rows)[i + 1][2]);
        EXPECT_EQ(row.Find("error_percent")->text, (*rows)[i + 1][3]);
    }
}

TEST(CliArgs, JsonWithoutAnswersIsStillADocumentWithTheOutcome)
{
    // Each row reaches another outcome code. In the last one, E3 has only 1.0, 2.2 and 4.7 in a
    // decade, so a single resistor with a limit of 0 cannot make 1.5k and the code is none.
    const struct {
        std::vector<std::string> args;
        const char* code;
    } cases[] = {
        {{"--pattern", "series", "4.7k"}, "single"},
        {{"0"}, "cannot"},
        {{"--pattern", "noninverting", "0.5"}, "gain_under_one"},
        {{"--series", "E96", "--pattern", "divider", "2"}, "ratio_over_one"},
        {{"--series", "E3", "--resistors", "1", "--limit", "0", "1.5k"}, "none"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--format", "json"});
        const CliResult r = RunPairoCli(args);
        EXPECT_EQ(r.exitCode, 1) << c.code;
        const auto doc = textread::ReadJson(r.out);
        ASSERT_TRUE(doc) << r.out;
        EXPECT_EQ(doc->Find("format_version")->number, 1.0);
        // The list of answers must be present even when it is empty, so a reader of the document
        // can go through it without first looking at the outcome.
        EXPECT_TRUE(doc->Find("answers")->items.empty());
        ASSERT_NE(doc->Find("outcome"), nullptr) << r.out;
        EXPECT_EQ(doc->Find("outcome")->Find("code")->text, c.code);
        // The message is the one standard error shows.
        EXPECT_EQ(doc->Find("outcome")->Find("message")->text + "\n", r.err);
    }
}

TEST(CliArgs, OutputSavesTheChosenFormatAndNamesTheFileWhenItCannot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = QDir(dir.path()).filePath("answers.csv").toStdString();
    const CliResult r = RunPairoCli({"--format", "csv", "--output", path, "--pattern", "series",
                                     "--series", "E6", "5k"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so the CR LF line ends are compared as they
    // were saved.
    EXPECT_EQ(file.readAll().toStdString(),
              RunPairoCli({"--format", "csv", "--pattern", "series", "--series", "E6", "5k"}).out);

    const std::string bad = QDir(dir.path()).filePath("missing/answers.csv").toStdString();
    const CliResult failed = RunPairoCli({"--format", "json", "--output", bad, "--pattern", "series", "5k"});
    EXPECT_EQ(failed.exitCode, 3);
    // After a failed save the answers are not sent to standard output instead; exit status 3 and
    // the message are all the caller gets.
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err.rfind("pairo-cli: cannot save " + bad + ": ", 0), 0u) << failed.err;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(bad)));
}

}  // namespace
