#pragma once

#include <functional>
#include <string>
#include <string_view>

class CAnswerList;
struct CAnswer;

// The text export of the answers: a six-line header with the inputs of the run, then
// one line per answer in list order. Texts are built in UTF-8; the file is CP932.

struct ExportInputs {
    double target = 0.0;
    int calcType = 0;
    int series = 0;
    double errLimit = 0.0;
};

using ExportSink = std::function<void(std::string_view utf8)>;

std::string_view CalcTypeName(int calcType);
std::string_view SeriesName(int series);
std::string ExportHeader(const ExportInputs& inputs);
std::string ExportLine(const CAnswer& answer);

// Writes the header as one text and each answer line as one text. Writes nothing and
// returns false when the list is empty or missing.
bool WriteAnswerExport(const ExportInputs& inputs, const CAnswerList* answers, const ExportSink& sink);
