/*
 * Carries an extended search from parsed options to delivered answers. RunExtended loads the
 * values and passes them to SearchExtended, which builds the query, searches and renders the
 * outcome as a table, csv or json. The values are only read there, so one loaded set can serve
 * several calls. Failures are reported through the exit code and error text of CliResult.
 */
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
    q.m_dTarget = o.targetValue;
    q.m_dVref = e.vref;
    q.m_dErrLimit = o.limit;
    q.m_nMaxResistors = e.resistors;
    q.m_nBest = e.best;
    q.m_dPreferredTotal = e.total;
    q.m_bWorstCase = e.worstCase;
    q.m_circuit = e.circuit;
    return q;
}

}  // namespace

bool LoadExtendedValues(const CliExtended& e, CValueSet& values, CliResult& result)
{
    // A copy, because the options are const and the stock file's name is replaced by what
    // InputPath returns. The json output uses e.source, which keeps the name as typed.
    CValueSource source = e.source;
    if (source.m_strStockFile)
        source.m_strStockFile = InputPath(*source.m_strStockFile);
    CFileError error;
    if (LoadValueSet(source, values, error))
        return true;
    result.exitCode = CLI_EXIT_USAGE;
    result.err += "pairo-cli: " + CliFileErrorText(error) + "\n";
    return false;
}

namespace {

std::string Count(std::size_t n)
{
    // A 64-bit count has at most 20 digits, so to_chars cannot run out of room. It writes no
    // terminating zero, hence the string built from two pointers.
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, n).ptr);
}

// One line naming the limit a refused search ran into.
std::string TooLargeMessage(const CSearchSize& size, int resistors)
{
    // Rounds up to whole megabytes of 1,000,000 bytes: 1,500,000 gives 2 and 2,000,000 also gives
    // 2, so a small need never shows as 0.
    const auto mb = [](std::size_t bytes) { return Count(bytes / 1000000 + (bytes % 1000000 != 0)); };
    return "pairo-cli: too many values for " + Count(static_cast<std::size_t>(resistors))
           + " resistors: " + Count(size.m_nValues) + ", at most " + Count(size.m_nMaxValues)
           + " (the tables of value pairs would take " + mb(size.m_nBytes) + " MB, the limit is "
           + mb(SEARCH_MEMORY_LIMIT) + " MB)\n";
}

}  // namespace

void RunExtended(const CliOptions& o, CliResult& result)
{
    CValueSet values;
    if (LoadExtendedValues(o.ext, values, result))
        SearchExtended(o, values, result);
}

void SearchExtended(const CliOptions& o, const CValueSet& values, CliResult& result)
{
    const CliExtended& e = o.ext;
    const CNetworkQuery query = QueryOf(o);
    std::vector<CNetworkAnswer> answers;
    const int outcome = SearchNetworks(values, query, answers);
    // A refused search counts as a usage error and ends here, with no json even when that format
    // was asked for.
    if (outcome == NET_TOO_LARGE) {
        result.exitCode = CLI_EXIT_USAGE;
        result.err += TooLargeMessage(SearchSize(values.m_values.size(), query), query.m_nMaxResistors);
        return;
    }
    std::string text;
    const ExportSink sink = [&text](std::string_view part) { text.append(part); };
    const auto runInputs = [&]() {
        NetworkRunInputs inputs;
        inputs.query = query;
        inputs.source = e.source;
        return inputs;
    };
    if (outcome != NET_FOUND || answers.empty()) {
        result.exitCode = CLI_EXIT_NO_ANSWERS;
        // A search that reports success with an empty list is treated as one that found nothing.
        const long code = outcome == NET_FOUND ? static_cast<long>(CALC_NONE) : ExtendedOutcomeCode(outcome);
        const std::string message = OutcomeMessage(code, query.m_dTarget).value_or("");
        result.err += message + "\n";
        // The json comes in addition to the message on standard error. The exit code stays that of
        // no answers unless saving the file fails.
        if (o.format == ECliFormat::Json) {  // a program reading the json learns why too
            const JsonOutcome why{OutcomeCode(code), message};
            WriteNetworkJson(runInputs(), {}, sink, &why);
            DeliverOutput(text, o.output, result);
        }
        return;
    }
    if (o.format == ECliFormat::Csv) {
        WriteNetworkCsv(answers, sink, false, NetworkColumnsOf(query));
    } else if (o.format == ECliFormat::Json) {
        WriteNetworkJson(runInputs(), answers, sink);
    } else {
        text = NetworkTable(answers);
    }
    DeliverOutput(text, o.output, result);
}
