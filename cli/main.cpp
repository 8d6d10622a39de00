#include "cli/HelperProgram.h"
#include "cli/PairoCli.h"

int main(int argc, char** argv)
{
    CliResult result = RunPairoCli(std::vector<std::string>(argv + 1, argv + argc));
    return FinishRun(result);
}
