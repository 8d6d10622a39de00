#pragma once

#include "document/AnswerExport.h"
#include "document/TextFormats.h"

#include <string>
#include <string_view>

// The base answers as csv (RFC 4180, CRLF line ends) and as json, UTF-8, numbers in
// the shortest text that reads back to the same double.

// The pattern's name on the command line and in json: "series", "parallel",
// "inverting", "noninverting", "divider"; any other value searches as parallel.
std::string_view PatternKey(int calcType);

// "R1,R2,value,error_percent", then one row per answer in list order. Writes nothing and
// returns false when the list is empty or missing.
bool WriteAnswerCsv(const CAnswerList* answers, const ExportSink& sink);

// One object: "format_version", the inputs ("target", "pattern", "series", "limit") and
// "answers", each with "R1", "R2", "resistors" ([R1, R2]), "value" and "error_percent";
// the opening with the inputs as one text, then one text per answer and the close.
// Returns false when the list is empty or missing: then it writes nothing, or, given an
// outcome, the document with no answers and the outcome.
bool WriteAnswerJson(const ExportInputs& inputs, const CAnswerList* answers, const ExportSink& sink,
                     const JsonOutcome* outcome = nullptr);
