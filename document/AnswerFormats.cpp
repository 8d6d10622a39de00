/*
 * Writes the answers as CSV or JSON for other programs, piece by piece through a sink. Both refuse
 * an empty or missing list, except that JSON can then describe the outcome instead. The JSON
 * pieces form one document only when joined in the order they are sent.
 */
#include "document/AnswerFormats.h"

#include "document/TextFormats.h"
#include "engine/AnswerList.h"
#include "engine/CombinationCalc.h"
#include "valuetext/ValueText.h"

std::string_view PatternKey(int calcType)
{
    switch (calcType) {
    case CALC_TYPE_SERIES: return "series";
    case CALC_TYPE_INVERTING: return "inverting";
    case CALC_TYPE_NONINVERTING: return "noninverting";
    case CALC_TYPE_DIVIDER: return "divider";
    // The same fallback as CalcTypeName, so the text export and the JSON name the same pattern for
    // an unlisted value.
    default: return "parallel";
    }
}

bool WriteAnswerCsv(const CAnswerList* answers, const ExportSink& sink)
{
    if (answers == nullptr || answers->GetCount() == 0)
        return false;
    sink("R1,R2,value,error_percent\r\n");
    const CAnswer* rows = answers->GetData();
    for (int i = 0; i < answers->GetCount(); ++i) {
        const CAnswer& a = rows[i];
        // The order of the fields has to match the header line above.
        sink(FormatShortest(a.m_dR1) + ',' + FormatShortest(a.m_dR2) + ',' +
             FormatShortest(a.m_dAns) + ',' + FormatShortest(a.m_dErr) + "\r\n");
    }
    return true;
}

bool WriteAnswerJson(const ExportInputs& inputs, const CAnswerList* answers, const ExportSink& sink,
                     const JsonOutcome* outcome)
{
    const bool any = answers != nullptr && answers->GetCount() > 0;
    if (!any && outcome == nullptr)
        return false;
    // Shared by both forms of the document. It ends in a comma, so another field has to follow it.
    const std::string head = "{" + JsonFormatVersionField() + ", \"target\": " + JsonNumber(inputs.target) +
         ", \"pattern\": " + JsonString(PatternKey(inputs.calcType)) +
         ", \"series\": " + JsonString(SeriesName(inputs.series)) +
         ", \"limit\": " + JsonNumber(inputs.errLimit) + ",\n ";
    // Here false means that there were no answers, not that nothing was written: a complete
    // document with an empty "answers" array has gone to the sink. Without an outcome, false comes
    // with no output at all.
    if (!any) {
        sink(head + JsonOutcomeField(*outcome) + ",\n \"answers\": []}\n");
        return false;
    }
    sink(head + "\"answers\": [\n");
    const CAnswer* rows = answers->GetData();
    for (int i = 0; i < answers->GetCount(); ++i) {
        const CAnswer& a = rows[i];
        // Each resistor appears twice, under its own name and in the "resistors" array, so a
        // change to one has to reach the other. JSON allows no comma after the last element: of
        // three answers, the first two end in "}," and the third in "}".
        sink("  {\"R1\": " + JsonNumber(a.m_dR1) + ", \"R2\": " + JsonNumber(a.m_dR2) +
             ", \"resistors\": [" + JsonNumber(a.m_dR1) + ", " + JsonNumber(a.m_dR2) + "]" +
             ", \"value\": " + JsonNumber(a.m_dAns) + ", \"error_percent\": " +
             JsonNumber(a.m_dErr) + (i + 1 < answers->GetCount() ? "},\n" : "}\n"));
    }
    sink(" ]}\n");
    return true;
}
