// pairo-cli: the window's search and export from a terminal, with its exit codes.
#include "cli/PairoCli.h"

#include "platform/Cp932.h"
#include "worked_example.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {


// Passes argument lists to RunPairoCli and checks the exitCode, out and err that come back.
// Answers go to out with exit code 0, and an outcome without answers puts its message in err with
// 1. A usage error gives 2 and a failed save 3. With --output the answers go to the file, in
// CP932, and out stays empty. The tests share no state beyond the expected text
// kWorkedExampleUtf8, so their order does not matter.
TEST(Cli, PrintsTheExportInUtf8)
{
    // Three spellings of one request: a value after a space or after =, the pattern by name or by
    // index, the target as 5k or 5000, and -- to end the options. All must give the same bytes, so
    // leaving out --limit or --sort has to equal giving 1 or 0.
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{"--pattern", "series", "--series", "E6", "5k"},
             std::vector<std::string>{"--pattern=0", "--series=E6", "--limit", "1", "5000"},
             std::vector<std::string>{"--series", "E6", "--pattern", "0", "--sort", "0", "--", "5k"},
         }) {
        const CliResult r = RunPairoCli(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, kWorkedExampleUtf8);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Cli, DescendingResortsOnceAfterTheSearch)
{
    const CliResult r = RunPairoCli({"--pattern", "series", "--series", "E6", "--desc", "5k"});
    ASSERT_EQ(r.exitCode, 0);
    // Compares positions in the text: the answer starting with 4.7k has to stand above the one
    // starting with 330.
    EXPECT_LT(r.out.find("R1 =     4.7k"), r.out.find("R1 =   330.0"));
}

TEST(Cli, LimitAboveTenIsLowered)
{
    const CliResult r = RunPairoCli({"--pattern", "series", "--limit", "25", "5"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("Error limit\t\t: +/-10.0%\n"), std::string::npos);
}

TEST(Cli, OutcomesWithoutAnswersGiveTheirMessage)
{
    // Each target meets a different outcome: 4.7k is a single standard value, a divider cannot
    // give a ratio of 2, and 1.5 at 10% has too many combinations to list.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"0"}, "計算できません\n計算条件を見直してください\n目標値： 0.000 \n"},
        {{"--pattern", "series", "4.7k"}, "抵抗１本で可能です\n目標値： 4.700kΩ\n"},
        {{"--pattern", "noninverting", "1"}, "ボルテージフォロワ回路\nRi = 無限大 です\n目標値： 1.000 \n"},
        {{"--pattern", "divider", "2"},
         "抵抗分圧では目標値 2.000  は不可能です\n計算条件を見直してください\n（目標値 <= 1.0）\n"},
        {{"--pattern", "noninverting", "--limit", "10", "1.5"},
         "組み合わせが多数あります(1000以上)\n計算に時間がかかるため計算条件を見直してください\n目標値： 1.500 \n"},
    };
    for (const Case& c : cases) {
        const CliResult r = RunPairoCli(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
}

TEST(Cli, UsageErrorsExitTwo)
{
    for (const std::vector<std::string>& args : {
             std::vector<std::string>{},
             std::vector<std::string>{"--pattern", "7", "10"},
             std::vector<std::string>{"--series", "E7", "10"},  // E48 now picks the extended search
             std::vector<std::string>{"--sort", "4", "10"},
             std::vector<std::string>{"--limit", "abc", "10"},
             std::vector<std::string>{"--frobnicate", "10"},
             std::vector<std::string>{"10", "20"},
             std::vector<std::string>{"10", "--output"},
         }) {
        const CliResult r = RunPairoCli(args);
        EXPECT_EQ(r.exitCode, 2);
        // rfind with position 0 can match only at the start, which makes this a test of the
        // prefix.
        EXPECT_EQ(r.err.rfind("pairo-cli: ", 0), 0u);
        // One line naming the problem, then where to read more; not the whole help.
        EXPECT_TRUE(r.err.ends_with("\nTry 'pairo-cli --help'.\n")) << r.err;
        // The closing hint already holds both newlines, so a count of two means the problem itself
        // fits on one line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    }
    const CliResult help = RunPairoCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, kPairoCliUsage);
}

TEST(Cli, NegativeTargetIsATargetNotAnOption)
{
    // -4.7k reads as 4.7k outside % and dB; series then finds the single resistor.
    const CliResult r = RunPairoCli({"--pattern", "series", "-4.7k"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "抵抗１本で可能です\n目標値： 4.700kΩ\n");
}

TEST(Cli, OutputWritesTheCp932File)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = QDir(dir.path()).filePath("answers.txt").toStdString();
    const CliResult r = RunPairoCli({"--pattern", "series", "--series", "E6", "--output", path, "5k"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The size is that of the CP932 bytes, not of the UTF-8 text they are converted from.
    EXPECT_EQ(bytes.size(), 225);
    EXPECT_EQ(std::string(bytes.constData(), bytes.size()), Utf8ToCp932(kWorkedExampleUtf8));

    // The folder "missing" is never created, so the file cannot be opened for writing.
    const std::string bad = QDir(dir.path()).filePath("missing/answers.txt").toStdString();
    const CliResult failed = RunPairoCli({"--output", bad, "--pattern", "series", "5k"});
    // A failed save exits 3 and names the file and the reason (it exited 1 with the
    // window's message alone).
    EXPECT_EQ(failed.exitCode, 3);
    EXPECT_EQ(failed.err.rfind("pairo-cli: cannot save " + bad + ": ", 0), 0u);
}

}  // namespace
