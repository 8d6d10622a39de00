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

#include <charconv>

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
    CValueSource source;
    source.m_eSeries = e.series;
    source.m_strStockFile = e.stock;
    source.m_range = e.range;
    source.m_exclusions = e.exclusions;
    source.m_dTolerance = e.tolerance;
    CStockError error;
    if (LoadValueSet(source, values, error))
        return true;
    result.exitCode = 2;
    const std::string& file = error.m_strFile.empty() ? *e.stock : error.m_strFile;
    if (error.m_nLine > 0)
        result.err += "pairo-cli: " + file + ":" + std::to_string(error.m_nLine) + ": " + error.m_strReason + "\n";
    else
        result.err += "pairo-cli: cannot read " + file + ": " + error.m_strReason + "\n";
    return false;
}

std::string Count(std::size_t n)
{
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, n).ptr);
}

// One line naming the limit a refused search ran into.
std::string TooLargeMessage(const CSearchSize& size, int resistors)
{
    const auto mb = [](std::size_t bytes) { return Count(bytes / 1000000 + (bytes % 1000000 != 0)); };
    return "pairo-cli: too many values for " + Count(static_cast<std::size_t>(resistors))
           + " resistors: " + Count(size.m_nValues) + ", at most " + Count(size.m_nMaxValues)
           + " (the tables of value pairs would take " + mb(size.m_nBytes) + " MB, the limit is "
           + mb(SEARCH_MEMORY_LIMIT) + " MB)\n";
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
    if (outcome == NET_TOO_LARGE) {
        result.exitCode = 2;
        result.err += TooLargeMessage(SearchSize(values.m_values.size(), query), query.m_nMaxResistors);
        return;
    }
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
