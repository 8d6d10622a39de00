#pragma once

#include "cli/CliOptions.h"
#include "cli/PairoCli.h"

// The base search of one target through the window's document, its answers in the
// chosen format.
void RunBase(const CliOptions& options, CliResult& result);
