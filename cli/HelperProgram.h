#pragma once

#include <string>
#include <string_view>

// The programs that pairo-cli hands the commands to that need Qt or CBC, so that a search
// loads neither: installed together in one folder (PAIRO_HELPER_DIR, relative to the
// folder of pairo-cli; the build tree keeps the same layout).
std::string HelperProgram(std::string_view name);

// The output of a run on standard output and standard error, flushed; returns the exit
// status (3 when standard output did not take the answers).
struct CliResult;
int FinishRun(CliResult& result);
