#pragma once

#include <string>
#include <vector>

// pairo-cli: the same search, document and export as the window, from a terminal, and
// the extended search.
struct CliResult {
    int exitCode = 0;  // 0 answers, 1 an outcome without answers, 2 usage, 3 cannot write
    std::string out;  // UTF-8 for standard output
    std::string err;  // UTF-8 for standard error
};

// args excludes the program name.
CliResult RunPairoCli(const std::vector<std::string>& args);

extern const char* const kPairoCliUsage;
