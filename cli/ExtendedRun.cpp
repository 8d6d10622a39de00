#include "cli/ExtendedRun.h"

#include "cli/CliOutput.h"
#include "cli/NetworkTable.h"
#include "document/NetworkCsv.h"
#include "document/NetworkJson.h"
#include "engine/CombinationCalc.h"
#include "networks/NetworkSearch.h"
#include "networks/ValueSource.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/ViewText.h"
#include "valuetext/ValueText.h"

namespace {

CNetworkQuery QueryOf(const CliOptions& o)
{
    const CliExtended& e = o.ext;
    CNetworkQuery q;
    q.m_eKind = TargetKindOfPattern(o.pattern);
    q.m_eShapes = ShapesOfPattern(o.pattern, e.shapesPattern);
    q.m_dTarget = ParseTarget(o.target->c_str());
    q.m_dVref = e.vref;
    q.m_dErrLimit = o.limit;
    q.m_nMaxResistors = e.resistors;
    q.m_nBest = e.best;
    q.m_dPreferredTotal = e.total;
    q.m_bWorstCase = e.worstCase;
    return q;
}

// Returns false with the stock list's problem in `result`.
bool MakeValues(const CliExtended& e, CValueSet& values, CliResult& result)
{
    CFileError error;
    if (LoadValueSet(e.source, values, error))
        return true;
    result.exitCode = 2;
    result.err += "pairo-cli: " + FileErrorText(error) + "\n";
    return false;
}

}  // namespace

void RunExtended(const CliOptions& o, CliResult& result)
{
    const CliExtended& e = o.ext;
    CValueSet values;
    if (!MakeValues(e, values, result))
        return;  // nothing is searched
    const CNetworkQuery query = QueryOf(o);
    std::vector<CNetworkAnswer> answers;
    const int outcome = SearchNetworks(values, query, answers);
    if (outcome != NET_FOUND || answers.empty()) {
        result.exitCode = 1;
        const long code = outcome == NET_FOUND ? static_cast<long>(CALC_NONE) : ExtendedOutcomeCode(outcome);
        result.err += OutcomeMessage(code, query.m_dTarget).value_or("") + "\n";
        return;
    }

    std::string text;
    const ExportSink sink = [&text](std::string_view part) { text.append(part); };
    if (o.format == ECliFormat::Csv) {
        WriteNetworkCsv(answers, sink);
    } else if (o.format == ECliFormat::Json) {
        NetworkRunInputs inputs;
        inputs.query = query;
        inputs.source = e.source;
        WriteNetworkJson(inputs, answers, sink);
    } else {
        text = NetworkTable(answers);
    }
    if (o.output)
        SaveBytesOutput(text, *o.output, result);
    else
        result.out = std::move(text);
}
