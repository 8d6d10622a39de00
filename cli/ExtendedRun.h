#pragma once

#include "cli/CliOptions.h"
#include "cli/PairoCli.h"

// The extended search of pairo-cli: the value set (a series or a stock list), the query
// from the options, the search, and its answers in the chosen format.
void RunExtended(const CliOptions& options, CliResult& result);

// The two steps of RunExtended, so that many targets share one value set. Loading
// returns false with the stock list's problem in `result`.
bool LoadExtendedValues(const CliExtended& ext, CValueSet& values, CliResult& result);
void SearchExtended(const CliOptions& options, const CValueSet& values, CliResult& result);
