#include "cli/PairoCli.h"
#include "cli/ProgramRun.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // The outcome messages speak the interface language: --lang, else the system's.
    return RunInLanguage(args, [](const std::vector<std::string>& rest) { return RunPairoCli(rest, StandardStreams()); });
}
