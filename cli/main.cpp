#include "cli/PairoCli.h"
#include "cli/ProgramRun.h"
#include "ui/logic/LanguageOption.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // The outcome messages speak the interface language: --lang, else the system's.
    if (const std::string error = ApplyLanguageOption(args); !error.empty()) {
        CliResult refused;
        refused.exitCode = CLI_EXIT_USAGE;
        refused.err = "pairo-cli: " + error;
        return FinishRun(refused);
    }
    CliResult result = RunPairoCli(args, StandardStreams());
    return FinishRun(result);
}
