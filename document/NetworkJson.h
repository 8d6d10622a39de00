#pragma once

#include "document/AnswerExport.h"
#include "document/TextFormats.h"
#include "networks/NetworkSearch.h"
#include "networks/ValueSource.h"

#include <string>
#include <vector>

// The extended answers as one json object, UTF-8: the inputs of the run, then "answers",
// each with "shape", "resistors", "value", "error_percent", "min", "max" and
// "worst_error_percent". Numbers are the shortest texts that read back to the same
// doubles; an unbounded range end is null.

struct NetworkRunInputs {
    CNetworkQuery query;
    CValueSource source;
};

// "resistance", "divider", "inverting", "noninverting".
std::string_view TargetKindKey(ETargetKind kind);
// "all", "series", "parallel".
std::string_view ShapesKey(EShapes shapes);

// The opening with the inputs as one text, then one text per answer and the close.
// "format_version" comes first; an outcome, where given, tells why there are no answers.
void WriteNetworkJson(const NetworkRunInputs& inputs, const std::vector<CNetworkAnswer>& answers,
                      const ExportSink& sink, const JsonOutcome* outcome = nullptr);
