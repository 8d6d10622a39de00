// One grammar for every command's options: prefixes, short forms, the usage error's two
// lines, the version, and targets read whole.
#include "cli/PairoCli.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts each argument in its own brackets, so a failure message shows where one argument ends and
// the next begins, and an empty one stays visible: {"5k", ""} gives "[5k][]".
std::string Shown(const std::vector<std::string>& args)
{
    std::string shown;
    for (const std::string& a : args)
        shown += "[" + a + "]";
    return shown;
}

// Each row runs the command twice, once as written and once spelled out, and asks for the same
// output and the same messages. The rows hold no expected output of their own, so they stay valid
// when the answers or their layout change.
TEST(CliGrammar, PrefixesAndShortFormsMeanTheFullOption)
{
    // "--lim=2" covers two rules at once, a shortened name and a value joined by "=", while
    // "-fjson" joins the value to a short option without one. The two rows with "-" as the output
    // compare against a command without that option, so "-" must behave like the default.
    const struct {
        std::vector<std::string> written, full;
    } cases[] = {
        {{"--pat", "series", "--ser", "E6", "--lim=2", "5k"},
         {"--pattern", "series", "--series", "E6", "--limit", "2", "5k"}},
        {{"-f", "csv", "--pattern", "series", "5k"}, {"--format", "csv", "--pattern", "series", "5k"}},
        {{"-fjson", "--pattern", "series", "5k"}, {"--format", "json", "--pattern", "series", "5k"}},
        {{"--series", "E96", "--res", "3", "--be", "4", "--wor", "1.234k"},
         {"--series", "E96", "--resistors", "3", "--best", "4", "--worst-case", "1.234k"}},
        {{"-o", "-", "--pattern", "series", "5k"}, {"--pattern", "series", "5k"}},
        {{"--output=-", "-f", "csv", "--series", "E96", "5k"}, {"--format", "csv", "--series", "E96", "5k"}},
        {{"-h"}, {"--help"}},
        {{"--he"}, {"--help"}},
        {{"bom", "-h"}, {"bom", "--help"}},
    };
    for (const auto& c : cases) {
        const CliResult written = RunPairoCli(c.written), full = RunPairoCli(c.full);
        // Comparing the two runs is not enough, since two commands that fail alike would also
        // match. Success and some output are therefore asked of the written form first.
        EXPECT_EQ(written.exitCode, 0) << Shown(c.written) << written.err;
        EXPECT_NE(written.out, "") << Shown(c.written);
        EXPECT_EQ(written.out, full.out) << Shown(c.written);
        EXPECT_EQ(written.err, full.err) << Shown(c.written);
    }
}

// A usage error gives CLI_EXIT_USAGE, an empty out and exactly two lines in err: the message and
// the hint to the help. The err texts are compared whole, so a further line would fail the test
// too.
TEST(CliGrammar, UsageErrorsAreOneLineAndWhereToReadMore)
{
    // The err column holds only the first line; the loop adds the hint. Messages name the option
    // in full even when a prefix was typed ("--lim" is reported as --limit), but an ambiguous or
    // unknown one as typed, without its "=1". The empty target still counts as a target, and its
    // message ends right after the colon and blank.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--s", "E6", "5k"}, "pairo-cli: --s is ambiguous: --series, --sort, --stock, --shapes\n"},
        {{"--m", "1k", "5k"}, "pairo-cli: --m is ambiguous: --min, --max\n"},
        {{"-x", "5k"}, "pairo-cli: unknown option -x\n"},
        {{"--frob=1", "5k"}, "pairo-cli: unknown option --frob\n"},
        {{"5k", "--lim"}, "pairo-cli: --limit needs a value\n"},
        {{"5k", "-o"}, "pairo-cli: --output needs a value\n"},
        {{"--wor=yes", "5k"}, "pairo-cli: --worst-case takes no value\n"},
        {{"--batch", "t.txt", "5k"}, "pairo-cli: --batch: the targets come from its file, not the command line: 5k\n"},
        {{"--stock", "-", "--batch", "-"}, "pairo-cli: only one of --stock and --batch can read standard input (-)\n"},
        // The target, read whole.
        {{"100G"}, "pairo-cli: not a target (e.g. 4.7k, 4k7, 2R2, 50%, 20dB): 100G\n"},
        {{"abc"}, "pairo-cli: not a target (e.g. 4.7k, 4k7, 2R2, 50%, 20dB): abc\n"},
        {{"--series", "E96", "4.7kx"}, "pairo-cli: not a target (e.g. 4.7k, 4k7, 2R2, 50%, 20dB): 4.7kx\n"},
        {{"--pattern", "divider", "50%%"}, "pairo-cli: not a target (e.g. 4.7k, 4k7, 2R2, 50%, 20dB): 50%%\n"},
        {{""}, "pairo-cli: not a target (e.g. 4.7k, 4k7, 2R2, 50%, 20dB): \n"},
    };
    for (const auto& c : cases) {
        const CliResult r = RunPairoCli(c.args);
        EXPECT_EQ(r.exitCode, CLI_EXIT_USAGE) << Shown(c.args);
        EXPECT_EQ(r.out, "") << Shown(c.args);
        EXPECT_EQ(r.err, c.err + "Try 'pairo-cli --help'.\n") << Shown(c.args);
    }
    // The bom command has its own prefix in the message and its own hint, hence the second table.
    // Two letters are enough to tell --time-limit from --threads here, while "--m" fits both --min
    // and --max and is refused as in the search command.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } bom[] = {
        {{"bom", "d.csv", "--ti", "0"}, "pairo-cli: bom: --time-limit: not a positive number of seconds: 0\n"},
        {{"bom", "d.csv", "--th", "0"}, "pairo-cli: bom: --threads: not a positive whole number: 0\n"},
        {{"bom", "d.csv", "--alternatives=x"}, "pairo-cli: bom: --alternatives: not a positive whole number: x\n"},
        {{"bom", "d.csv", "--m", "1k"}, "pairo-cli: bom: --m is ambiguous: --min, --max\n"},
        {{"bom", "-", "--keep", "-"}, "pairo-cli: bom: only one of FILE, --stock and --keep can read standard input (-)\n"},
    };
    for (const auto& c : bom) {
        const CliResult r = RunPairoCli(c.args);
        EXPECT_EQ(r.exitCode, CLI_EXIT_USAGE) << Shown(c.args);
        // The hint names the help of the command that failed, "pairo-cli bom --help", not the
        // general one.
        EXPECT_EQ(r.err, c.err + "Try 'pairo-cli bom --help'.\n") << Shown(c.args);
    }
}

TEST(CliGrammar, VersionPrintsTheNameAndVersion)
{
    // The row with "5k" shows that the version goes before a target: the output is the version
    // line alone, with no search result after it. After bom, -V prints the same line, without the
    // command's name.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"},
                                                 std::vector<std::string>{"-V"},
                                                 std::vector<std::string>{"--vers", "5k"},
                                                 std::vector<std::string>{"bom", "-V"}}) {
        const CliResult r = RunPairoCli(args);
        EXPECT_EQ(r.exitCode, 0) << Shown(args);
        EXPECT_EQ(r.out, "pairo-cli 1.0.0.0\n") << Shown(args);
        EXPECT_EQ(r.err, "") << Shown(args);
    }
}

// In this notation the letter stands where the decimal point would be: 4k7 is 4.7k, 1M5 is 1.5M,
// 2R2 is 2.2 and R47 is 0.47. Both spellings must lead to the same result in every respect.
TEST(CliGrammar, TargetsInRkmReadAsStockListsReadThem)
{
    const struct {
        std::vector<std::string> options;
        std::string rkm, plain;
    } cases[] = {
        {{"--series", "E96", "--resistors", "1", "--limit", "10", "--best", "1"}, "4k7", "4700"},
        {{"--series", "E96", "--resistors", "1", "--limit", "10", "--best", "1"}, "1M5", "1.5M"},
        {{"--pattern", "series", "--series", "E6"}, "4k7", "4.7k"},
        {{"--pattern", "series", "--series", "E12", "--limit", "5"}, "2R2", "2.2"},
        {{"--pattern", "series", "--series", "E12", "--limit", "5"}, "R47", "0.47"},
        {{"--pattern", "divider", "--series", "E24"}, "-6dB", "-6d"},
    };
    for (const auto& c : cases) {
        // Both commands start from the same options and differ only in the last argument, so any
        // difference in the results comes from how the target was read.
        std::vector<std::string> rkm = c.options, plain = c.options;
        rkm.push_back(c.rkm);
        plain.push_back(c.plain);
        const CliResult a = RunPairoCli(rkm), b = RunPairoCli(plain);
        // The exit codes are compared with each other, not with 0, so a row may also be a search
        // that ends with another code. The check on out and err together then keeps two silent
        // runs from passing as equal.
        EXPECT_EQ(a.exitCode, b.exitCode) << Shown(rkm) << a.err;
        EXPECT_EQ(a.err, b.err) << Shown(rkm);
        EXPECT_NE(a.out + a.err, "") << Shown(rkm);
        EXPECT_EQ(a.out, b.out) << Shown(rkm);
    }
}

}  // namespace
