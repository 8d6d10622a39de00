#pragma once

#include "cli/PairoCli.h"

#include <string>
#include <string_view>
#include <vector>

// What the programs of the command line share: their standard streams, the end of a run,
// and the helpers that pairo-cli hands the commands to that need Qt or CBC, so that a
// search loads neither.

// Standard output and standard error, each write flushed.
CliStreams StandardStreams();

// Writes what the run left in its result and returns the exit status (3 when standard
// output did not take the answers).
int FinishRun(CliResult& result);

// Sets the language of the run's messages from --lang (taken out of `args`) or the
// environment, then runs `run` on the rest; a --lang the program does not carry ends the
// run with a usage error. Returns the exit status.
int RunInLanguage(std::vector<std::string>& args, CliResult (*run)(const std::vector<std::string>&));

// A helper program, installed in one folder with the others (PAIRO_HELPER_DIR, relative to
// the folder of pairo-cli; the build tree keeps the same layout).
std::string HelperProgram(std::string_view name);
