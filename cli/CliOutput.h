#pragma once

#include "cli/PairoCli.h"

#include <string>

class CDocument;

// Where the answers of a run go: standard output, or the file of --output through the
// safe save. A failed save exits 3 with "pairo-cli: cannot save <file>: <reason>".

// Saves the document's own serialization.
void SaveDocumentOutput(CDocument& doc, const std::string& path, CliResult& result);
// Saves the bytes as they are.
void SaveBytesOutput(const std::string& bytes, const std::string& path, CliResult& result);

// The line of standard error for answers that standard output did not take.
std::string CannotWriteMessage(const std::string& reason);
