#include "cli/PairoCli.h"
#include "cli/ProgramRun.h"

int main(int argc, char** argv)
{
    CliResult result = RunPairoCli(std::vector<std::string>(argv + 1, argv + argc), StandardStreams());
    return FinishRun(result);
}
