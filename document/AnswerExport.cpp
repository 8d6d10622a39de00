/*
 * Renders a run's inputs and its answers as labelled text and hands it to a sink, the header first
 * and then line by line. Unknown identifiers fall back to a default name, so the header has a
 * pattern and a series for any input.
 */
#include "document/AnswerExport.h"

#include "engine/AnswerList.h"
#include "engine/CombinationCalc.h"
#include "valuetext/ValueText.h"

namespace {

std::string Eng(const char* format, double value)
{
    // FormatEng fills a string it is given; returning it lets the result stand directly in an
    // argument list. Padding is kept, because the columns of ExportLine depend on it.
    std::string text;
    FormatEng(text, format, value);
    return text;
}

}  // namespace

std::string_view CalcTypeName(int calcType)
{
    switch (calcType) {
    case CALC_TYPE_SERIES: return "直列";
    case CALC_TYPE_INVERTING: return "反転増幅";
    case CALC_TYPE_NONINVERTING: return "非反転増幅";
    case CALC_TYPE_DIVIDER: return "抵抗分圧";
    default: return "並列";  // every other value searched as parallel, so name it so
    }
}

std::string_view SeriesName(int series)
{
    switch (series) {
    case 1002: return "E6";
    case 1003: return "E12";
    default: return "E24";  // the table the search used for any other identifier
    }
}

std::string ExportHeader(const ExportInputs& inputs)
{
    // The limit takes at least four characters, so 5 is written as "+/- 5.0%".
    return FormatText("[Pairo answer]\nTarget value\t: %s\nCalc type\t\t: %s\nR series\t\t: %s\n"
                      "Error limit\t\t: +/-%4.1f%%\n\n",
                      {Eng("%.3f", inputs.target), CalcTypeName(inputs.calcType),
                       SeriesName(inputs.series), inputs.errLimit});
}

std::string ExportLine(const CAnswer& answer)
{
    // The error carries its sign and fills seven characters: 0.5 becomes " +0.500".
    return FormatText("R1 = %s : R2 = %s : ANS = %s : ERR = %+7.3f %%\n",
                      {Eng("%7.1f", answer.m_dR1), Eng("%7.1f", answer.m_dR2),
                       Eng("%7.3f", answer.m_dAns), answer.m_dErr});
}

bool WriteAnswerExport(const ExportInputs& inputs, const CAnswerList* answers, const ExportSink& sink)
{
    // Tested before the first call of the sink, so a run without answers does not even leave a
    // header.
    if (answers == nullptr || answers->GetCount() == 0)
        return false;
    sink(ExportHeader(inputs));
    const CAnswer* rows = answers->GetData();
    for (int i = 0; i < answers->GetCount(); ++i)
        sink(ExportLine(rows[i]));
    return true;
}
