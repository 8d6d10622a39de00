#pragma once

#include "valuetext/FileError.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// pairo-cli: the same search, document and export as the window, from a terminal, and
// the extended search.

// The exit status of every command.
enum ECliExit : int {
    CLI_EXIT_ANSWERS = 0,        // answers (for bom: a choice, proven or not)
    CLI_EXIT_NO_ANSWERS = 1,     // an outcome without answers
    CLI_EXIT_USAGE = 2,          // a usage error, or an input that cannot be read
    CLI_EXIT_CANNOT_WRITE = 3,   // the answers could not be written or saved
    CLI_EXIT_TOO_LARGE = 4,      // bom: a target with more answers than memory allows
};

struct CliResult {
    int exitCode = CLI_EXIT_ANSWERS;
    std::string out;  // UTF-8 for standard output
    std::string err;  // UTF-8 for standard error
};

// Where a run that goes on for many targets writes as it goes, so that a long input never
// piles up in memory: each returns 0, or the errno of a failed write. Empty: everything
// goes into the result.
struct CliStreams {
    std::function<int(std::string_view)> out;
    std::function<int(std::string_view)> err;
};

// args excludes the program name.
CliResult RunPairoCli(const std::vector<std::string>& args, const CliStreams& streams = {});

// "pairo-cli 1.0.0.0" and its line end.
std::string CliVersionText(std::string_view program);

// The path that reads a file operand: "-" is standard input.
std::string InputPath(const std::string& operand);
// How messages name a file operand.
std::string InputName(const std::string& operand);
// A file error as FileErrorText writes it, standard input named as such.
std::string CliFileErrorText(CFileError error);

extern const char* const kPairoCliUsage;
