// pairo-cli-bom: the bom command of pairo-cli in a program of its own, the one that loads
// CBC; pairo-cli runs it with its language (--lang) and the arguments after "bom".
#include "cli/BomCli.h"
#include "cli/ProgramRun.h"

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunInLanguage(args, RunBomCli);
}
