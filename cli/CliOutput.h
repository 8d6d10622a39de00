#pragma once

#include "cli/PairoCli.h"

#include <optional>
#include <string>
#include <string_view>

class CDocument;

// Where the answers of a run go: standard output, or the file of --output through the
// safe save. A failed save exits 3 with "pairo-cli: cannot save <file>: <reason>".

// Saves the document's own serialization.
void SaveDocumentOutput(CDocument& doc, const std::string& path, CliResult& result);
// Saves the bytes as they are.
void SaveBytesOutput(const std::string& bytes, const std::string& path, CliResult& result);

// Saves the bytes in the file of --output where one is given, else hands them to standard
// output.
void DeliverOutput(std::string bytes, const std::optional<std::string>& path, CliResult& result);

// The stable code of an outcome without answers (the window's result code) in json:
// "none", "single", "cannot", ...
std::string_view OutcomeCode(long calcCode);

// The line of standard error for answers that standard output did not take.
std::string CannotWriteMessage(const std::string& reason);
