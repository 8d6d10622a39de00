// pairo-cli-bom: the bom command of pairo-cli in a program of its own, the one that loads
// CBC; pairo-cli runs it with the arguments after "bom".
#include "cli/BomCli.h"
#include "cli/ProgramRun.h"

int main(int argc, char** argv)
{
    CliResult result = RunBomCli(std::vector<std::string>(argv + 1, argv + argc));
    return FinishRun(result);
}
