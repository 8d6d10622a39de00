#pragma once

#include "cli/PairoCli.h"

#include <string>
#include <vector>

// pairo-cli bom FILE ...: one answer per target of a design, with the fewest distinct
// values on the bill of materials. `args` are the arguments after "bom".
CliResult RunBomCli(const std::vector<std::string>& args);

extern const char* const kBomCliUsage;
