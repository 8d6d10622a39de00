#pragma once

#include "cli/CliOptions.h"
#include "cli/PairoCli.h"

// The extended search of pairo-cli: the value set (a series or a stock list), the query
// from the options, the search, and its answers in the chosen format.
void RunExtended(const CliOptions& options, CliResult& result);
