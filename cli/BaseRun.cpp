#include "cli/BaseRun.h"

#include "cli/CliOutput.h"
#include "document/AnswerExport.h"
#include "document/AnswerFormats.h"
#include "document/PairoDoc.h"
#include "engine/CombinationCalc.h"
#include "platform/Profile.h"
#include "ui/logic/ViewText.h"

namespace {

// Collects the result code that the document hands its views.
class CCliView : public CView {
public:
    void OnUpdate(CView*, long hint, void* hintObject) override
    {
        if (hintObject)
            m_lastHint = hint;
    }
    long m_lastHint = CALC_CANNOT;
};

}  // namespace

void RunBase(const CliOptions& o, CliResult& result)
{
    CMemoryProfile profile;  // the companion reads and writes no settings
    CPairoDoc doc(profile);
    CCliView view;
    doc.AddView(&view);
    doc.m_nSortColumn = o.sortColumn;
    doc.m_nCalcType = o.pattern;
    // The whole argument counts: the window's box holds 31 bytes, a command line has no box.
    doc.m_dTarget = o.targetValue;
    doc.m_nSeries = o.series;
    doc.m_dErrLimit = o.limit;
    doc.RunCalc();

    const ExportInputs inputs{doc.m_dTarget, doc.m_nCalcType, doc.m_nSeries, doc.m_dErrLimit};
    if (view.m_lastHint != CALC_FOUND) {
        result.exitCode = CLI_EXIT_NO_ANSWERS;
        const std::string message = OutcomeMessage(view.m_lastHint, doc.m_dTarget).value_or("");
        result.err += message + "\n";
        if (o.format == ECliFormat::Json) {  // a program reading the json learns why too
            std::string text;
            const JsonOutcome outcome{OutcomeCode(view.m_lastHint), message};
            WriteAnswerJson(inputs, nullptr, [&text](std::string_view part) { text.append(part); }, &outcome);
            DeliverOutput(text, o.output, result);
        }
        doc.RemoveView(&view);
        return;
    }
    if (o.descending)
        doc.SortAnswers(-1);  // a second click on the sort column

    if (o.output && o.format == ECliFormat::Text) {
        SaveDocumentOutput(doc, *o.output, result);  // the window's CP932 export file
    } else {
        std::string text;
        const ExportSink sink = [&text](std::string_view part) { text.append(part); };
        if (o.format == ECliFormat::Csv)
            WriteAnswerCsv(doc.GetAnswerList(), sink);
        else if (o.format == ECliFormat::Json)
            WriteAnswerJson(inputs, doc.GetAnswerList(), sink);
        else
            WriteAnswerExport(inputs, doc.GetAnswerList(), sink);
        DeliverOutput(text, o.output, result);
    }
    doc.RemoveView(&view);
}

