// The real pairo-cli program: its exit status and messages when standard output cannot
// take the answers (a full device, a closed descriptor, a pipe whose reader has gone).
#include "cli/PairoCli.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// POSIX leaves this declaration to the program. Spawn passes it on, so a setenv made in a test
// before the call reaches the child.
extern char** environ;

namespace {

enum class EStdout { Pipe, DevFull, Closed, BrokenPipe };

struct ProgramRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// Reads to end of file or to the first failed read and returns what has come until then. It takes
// over the descriptor and closes it.
std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

// The reader of the pipe is gone before the program's first write.
void CloseReader(int (&fds)[2])
{
    close(fds[0]);
    // Spawn checks for -1 afterwards, so the closed end is neither read nor closed a second time.
    fds[0] = -1;
}

// Runs the program with `args`; standard error always goes to a pipe that is read here.
// Standard input reads `stdinPath` where one is given.
ProgramRun Spawn(const std::vector<std::string>& args, EStdout how, const char* stdinPath = nullptr)
{
    int errPipe[2];
    // -1 marks an end that was never opened. DevFull and Closed leave both so, and the checks
    // after the spawn skip them.
    int outPipe[2] = {-1, -1};
    EXPECT_EQ(pipe(errPipe), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdinPath)
        posix_spawn_file_actions_addopen(&actions, 0, stdinPath, O_RDONLY, 0);
    switch (how) {
    case EStdout::Pipe:
    case EStdout::BrokenPipe:
        EXPECT_EQ(pipe(outPipe), 0);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        // A pipe is broken once no process holds its read end. For Pipe the child drops its
        // inherited copy and the parent keeps reading; for BrokenPipe the parent closes the end
        // before the spawn, so the child inherits none.
        if (how == EStdout::Pipe)
            posix_spawn_file_actions_addclose(&actions, outPipe[0]);
        else
            CloseReader(outPipe);
        break;
    case EStdout::DevFull:
        // Linux's /dev/full opens normally and fails writes with ENOSPC, so the error comes at the
        // write and not at the open.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case EStdout::Closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);

    // argv_ owns the strings and argv points into them. It is filled completely before a pointer
    // is taken, since a later insertion could move the strings.
    std::vector<std::string> argv_{PAIRO_CLI_PATH};
    argv_.insert(argv_.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argv_)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // An ignored SIGPIPE stays ignored across exec: the program then sees EPIPE.
    struct sigaction ignore {}, previous {};
    // The child takes the disposition in force at the spawn, so the parent's old one comes back
    // directly afterwards, whether or not the spawn worked.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    sigaction(SIGPIPE, &previous, nullptr);
    posix_spawn_file_actions_destroy(&actions);

    ProgramRun run;
    // While the parent holds a write end the pipe reports no end of file and ReadAll would keep
    // waiting, so both are closed before the reads.
    close(errPipe[1]);
    if (outPipe[1] >= 0)
        close(outPipe[1]);
    EXPECT_EQ(spawned, 0);
    if (spawned != 0)
        return run;
    if (outPipe[0] >= 0)
        run.out = ReadAll(outPipe[0]);
    run.err = ReadAll(errPipe[0]);
    int status = 0;
    // The wait follows the reads, because a child blocked on a full pipe cannot exit until the
    // pipe is emptied.
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

const std::vector<std::string> kWorkedExample = {"--pattern", "series", "--series", "E6", "5k"};

TEST(CliProgram, PrintsTheAnswersAndExitsZero)
{
    const ProgramRun run = Spawn(kWorkedExample, EStdout::Pipe);
    EXPECT_EQ(run.status, 0);
    // The expected text comes from calling RunPairoCli in this process, so the test compares the
    // program's bytes with the function's and needs no copy of the table.
    EXPECT_EQ(run.out, RunPairoCli(kWorkedExample).out);
    EXPECT_EQ(run.err, "");
}

TEST(CliProgram, AnswersThatCannotBeWrittenExitThree)
{
    // The reasons are the C library's texts for ENOSPC, EBADF and EPIPE, the errors a write meets
    // in the three states.
    const struct {
        EStdout how;
        const char* reason;
    } cases[] = {
        {EStdout::DevFull, "No space left on device"},
        {EStdout::Closed, "Bad file descriptor"},
        {EStdout::BrokenPipe, "Broken pipe"},
    };
    // The base answers and the extended search's, in every format.
    const std::vector<std::string> extended = {"--series", "E96", "--resistors", "3", "4.321k"};
    for (const auto& c : cases) {
        for (const std::string format : {"text", "csv", "json", "text+", "csv+", "json+"}) {
            // A trailing '+' chooses the extended arguments and is cut off before the name is
            // passed on: "csv+" becomes "csv". Without a '+', find gives npos and substr keeps the
            // whole name.
            std::vector<std::string> args = format.back() == '+' ? extended : kWorkedExample;
            args.insert(args.begin(), {"--format", format.substr(0, format.find('+'))});
            const ProgramRun run = Spawn(args, c.how);
            EXPECT_EQ(run.status, 3) << c.reason << " " << format;
            EXPECT_EQ(run.err, std::string("pairo-cli: cannot write the answers: ") + c.reason + "\n");
        }
    }
}

TEST(CliProgram, OutcomesWithoutAnswersKeepTheirStatusWhateverStandardOutputIs)
{
    // Nothing goes to standard output, so nothing fails to be written.
    for (const EStdout how : {EStdout::DevFull, EStdout::Closed, EStdout::BrokenPipe}) {
        const ProgramRun run = Spawn({"--lang", "ja", "--pattern", "series", "4.7k"}, how);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "抵抗１本で可能です\n目標値： 4.700kΩ\n");
    }
    // The help text does go to standard output, so the full device turns it into status 3. The
    // usage error below has nothing to write there and keeps its 2.
    const ProgramRun help = Spawn({"--help"}, EStdout::DevFull);
    EXPECT_EQ(help.status, 3);
    const ProgramRun usage = Spawn({"--limit", "5abc", "5k"}, EStdout::DevFull);
    EXPECT_EQ(usage.status, 2);
}

TEST(CliProgram, ADashReadsStandardInput)
{
    const std::string dir = ::testing::TempDir();
    // Writes the bytes unchanged and returns the path. Inside this test the name hides the POSIX
    // write.
    const auto write = [&dir](const std::string& name, const std::string& text) {
        const std::string path = dir + "pairo_cli_stdin_" + name;
        FILE* file = fopen(path.c_str(), "wb");
        EXPECT_NE(file, nullptr);
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
        return path;
    };
    const std::string stock = write("stock.txt", "1k\n2k2\n4k7\n");
    const std::string targets = write("targets.txt", "3.2k\n5.7k\n");
    const std::string design = write("design.csv", "name,pattern,target,limit,vref\nA,resistance,3.2k,1,\n");
    // Each case gives the same content twice, as "-" with `input` on standard input and as a named
    // file, and the two runs have to agree.
    const struct {
        std::vector<std::string> dash, named;
        std::string input;
    } cases[] = {
        {{"--stock", "-", "3.2k"}, {"--stock", stock, "3.2k"}, stock},
        {{"--pattern", "series", "--batch", "-"}, {"--pattern", "series", "--batch", targets}, targets},
        {{"--stock", stock, "--batch", "-"}, {"--stock", stock, "--batch", targets}, targets},
        {{"bom", "-", "--stock", stock}, {"bom", design, "--stock", stock}, design},
        {{"bom", design, "--keep", "-", "--series", "E6"}, {"bom", design, "--keep", stock, "--series", "E6"}, stock},
    };
    for (const auto& c : cases) {
        const ProgramRun dash = Spawn(c.dash, EStdout::Pipe, c.input.c_str());
        const ProgramRun named = Spawn(c.named, EStdout::Pipe);
        EXPECT_EQ(dash.status, 0) << c.dash[1] << dash.err;
        EXPECT_NE(dash.out, "");
        // bom's text tells the solver's time, which differs run to run.
        const auto stable = [](const std::string& out) { return out.substr(0, out.find("proven optimal")); };
        // Where "proven optimal" does not occur, find gives npos and the whole output is compared.
        EXPECT_EQ(stable(dash.out), stable(named.out)) << c.dash[1];
    }
    // A bad line is named as standard input's.
    const std::string bad = write("bad.txt", "1k\nlots\n");
    const ProgramRun r = Spawn({"--stock", "-", "3.2k"}, EStdout::Pipe, bad.c_str());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("pairo-cli: standard input:2: ", 0), 0u) << r.err;
}

TEST(CliProgram, ABatchStopsAtAnInputWithoutLineEndsAndAtAFailedWrite)
{
    // /dev/zero never ends and holds no line feed, so this run returns only if the program gives
    // up on the line by itself.
    const ProgramRun endless = Spawn({"--batch", "-"}, EStdout::Pipe, "/dev/zero");
    EXPECT_EQ(endless.status, 2);
    EXPECT_EQ(endless.err, "pairo-cli: standard input:1: the line is longer than 4096 bytes\n");

    const std::string targets = ::testing::TempDir() + "pairo_cli_batch_targets.txt";
    FILE* file = fopen(targets.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fputs("5k\n20k\n", file);
    fclose(file);
    for (const char* format : {"text", "csv", "json"}) {
        // Both targets have answers to write, yet the exact comparison below allows the message
        // once, so the batch has to stop at the first failure.
        const ProgramRun full = Spawn({"-f", format, "--pattern", "series", "--batch", targets}, EStdout::DevFull);
        EXPECT_EQ(full.status, 3) << format;
        EXPECT_EQ(full.err, "pairo-cli: cannot write the answers: No space left on device\n") << format;
    }
}

// Spawn can only offer a ready file as standard input, so this test builds its own pipes to send
// one line and look at the output before sending more.
TEST(CliProgram, ABatchWritesEachTargetsAnswersBeforeTheNextLineArrives)
{
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // A copy of in[1] left in the child would keep its standard input open after the parent closes
    // it, and the program would wait for a line that cannot come.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path = PAIRO_CLI_PATH, pattern = "--pattern", series = "series", batch = "--batch", dash = "-";
    char* argv[] = {path.data(), pattern.data(), series.data(), batch.data(), dash.data(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);

    // The first target's block comes while standard input is still open.
    ASSERT_EQ(write(in[1], "5k\n", 3), 3);
    std::string seen;
    char buffer[4096];
    // A blank line ends a target's block. A program that kept its answers until the end of input
    // would leave this read waiting, since in[1] is still open.
    while (seen.find("\n\n") == std::string::npos) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(seen.rfind("== 5k ==\n", 0), 0u) << seen;
    // Closing the last write end gives the program its end of input. The output is then drained so
    // that the program can finish before the wait.
    close(in[1]);
    ReadAll(out[0]);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

TEST(CliProgram, OutcomeMessagesFollowTheLanguage)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;
    };
    const Case cases[] = {
        {{"--lang", "en", "--pattern", "series", "4.7k"}, 1, "One resistor is enough\nTarget: 4.700kΩ\n"},
        {{"--pattern", "series", "--lang=ja", "4.7k"}, 1, "抵抗１本で可能です\n目標値： 4.700kΩ\n"},
        {{"--lang", "fr", "--pattern", "series", "4.7k"}, 2, "pairo-cli: --lang takes one of ja, en\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Spawn(c.args, EStdout::Pipe);
        EXPECT_EQ(run.status, c.status) << c.args[1];
        EXPECT_EQ(run.err, c.err) << c.args[1];
    }
}

// Without --lang the environment's language decides, read as Qt would read it.
TEST(CliProgram, OutcomeMessagesFollowTheEnvironment)
{
    struct Case {
        const char* language;  // LANGUAGE
        const char* lang;      // LANG
        const char* err;
    };
    // The first entry of LANGUAGE outranks LANG: "en_GB:ja" gives English under a Japanese LANG.
    // An empty LANGUAGE leaves the choice to LANG, where "C" gives Japanese and French gives
    // English.
    const Case cases[] = {
        {"", "en_US.UTF-8", "One resistor is enough\nTarget: 4.700kΩ\n"},
        {"", "C", "抵抗１本で可能です\n目標値： 4.700kΩ\n"},
        {"", "ja_JP.UTF-8", "抵抗１本で可能です\n目標値： 4.700kΩ\n"},
        {"en_GB:ja", "ja_JP.UTF-8", "One resistor is enough\nTarget: 4.700kΩ\n"},
        {"", "fr_FR.UTF-8", "One resistor is enough\nTarget: 4.700kΩ\n"},
    };
    // Both variables outrank LANG for messages, so a value from the machine running the test would
    // override the table.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const Case& c : cases) {
        setenv("LANGUAGE", c.language, 1);
        setenv("LANG", c.lang, 1);
        const ProgramRun run = Spawn({"--pattern", "series", "4.7k"}, EStdout::Pipe);
        EXPECT_EQ(run.status, 1) << c.lang;
        EXPECT_EQ(run.err, c.err) << c.language << " " << c.lang;
    }
}
