#include "cli/ExtendedRun.h"

#include "cli/CliOutput.h"
#include "cli/NetworkTable.h"
#include "document/NetworkCsv.h"
#include "document/NetworkJson.h"
#include "engine/CombinationCalc.h"
#include "networks/NetworkSearch.h"
#include "ui/logic/ViewText.h"
#include "valuetext/ValueText.h"

namespace {

CNetworkQuery QueryOf(const CliOptions& o)
{
    const CliExtended& e = o.ext;
    CNetworkQuery q;
    switch (o.pattern) {
    case CALC_TYPE_SERIES:
        q.m_eKind = ETargetKind::Resistance;
        q.m_eShapes = e.shapesPattern ? EShapes::SeriesOnly : EShapes::All;
        break;
    case CALC_TYPE_INVERTING: q.m_eKind = ETargetKind::Inverting; break;
    case CALC_TYPE_NONINVERTING: q.m_eKind = ETargetKind::NonInverting; break;
    case CALC_TYPE_DIVIDER: q.m_eKind = ETargetKind::Divider; break;
    default:
        q.m_eKind = ETargetKind::Resistance;
        q.m_eShapes = e.shapesPattern ? EShapes::ParallelOnly : EShapes::All;
        break;
    }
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
    if (!e.stock) {
        values = MakeSeriesSet(e.series, e.range, e.exclusions, e.tolerance);
        return true;
    }
    CStockError error;
    const double byDefault = e.tolerance >= 0.0 ? e.tolerance : STOCK_DEFAULT_TOLERANCE;
    if (!ReadStockFile(*e.stock, byDefault, values, error)) {
        result.exitCode = 2;
        const std::string& file = error.m_strFile.empty() ? *e.stock : error.m_strFile;
        if (error.m_nLine > 0)
            result.err += "pairo-cli: " + file + ":" + std::to_string(error.m_nLine) + ": " +
                          error.m_strReason + "\n";
        else
            result.err += "pairo-cli: cannot read " + file + ": " + error.m_strReason + "\n";
        return false;
    }
    if (e.tolerance >= 0.0)  // one tolerance given for all replaces the list's own
        SetAllTolerances(values, e.tolerance);
    NarrowValueSet(values, e.range, e.exclusions);
    return true;
}

}  // namespace

long BaseOutcomeOf(int networkOutcome)
{
    switch (networkOutcome) {
    case NET_FOUND: return CALC_FOUND;
    case NET_NONE: return CALC_NONE;
    case NET_GAIN_UNDER_ONE: return CALC_GAIN_UNDER_ONE;
    case NET_FOLLOWER: return CALC_FOLLOWER;
    case NET_RATIO_ONE: return CALC_RI_ZERO;
    case NET_RATIO_OVER_ONE: return CALC_RATIO_OVER_ONE;
    default: return CALC_CANNOT;
    }
}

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
        const long code = outcome == NET_FOUND ? static_cast<long>(CALC_NONE) : BaseOutcomeOf(outcome);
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
        inputs.stock = e.stock.has_value();
        inputs.source = e.stock ? *e.stock : std::string(SeriesName(e.series));
        inputs.range = e.range;
        inputs.exclusions = e.exclusions;
        inputs.tolerance = e.tolerance;
        WriteNetworkJson(inputs, answers, sink);
    } else {
        text = NetworkTable(answers);
    }
    if (o.output)
        SaveBytesOutput(text, *o.output, result);
    else
        result.out = std::move(text);
}
