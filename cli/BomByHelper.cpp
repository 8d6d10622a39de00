// The bom command of pairo-cli, which holds no solver: the process becomes pairo-cli-bom.
#include "cli/BomCli.h"
#include "cli/ProgramRun.h"
#include "resources/Translations.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

CliResult RunBomCli(const std::vector<std::string>& args)
{
    const std::string program = HelperProgram("pairo-cli-bom");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    // The language pairo-cli chose, so that the helper's messages speak it too.
    std::string language = "--lang=" + CurrentLanguage();
    argv.push_back(language.data());
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    CliResult result;
    result.exitCode = 2;
    result.err = "pairo-cli: cannot run " + program + ": " + std::strerror(errno) + "\n";
    return result;
}
