#pragma once

#include "cli/CliOptions.h"
#include "cli/PairoCli.h"

// pairo-cli --batch FILE: each target of the file (one a line, blank lines and # comments
// skipped) searched with the same options, as one stream: text blocks headed by their
// target, csv rows and json documents that carry the line and the target. A line without
// answers or not a target is told on standard error with its line number and the run goes
// on; the exit status is the worst: 2 some line not a target, 1 some line without answers.
// With streams, the answers and the lines' messages are written as each line is done.
void RunBatch(const CliOptions& options, const CliStreams& streams, CliResult& result);
