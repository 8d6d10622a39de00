#include "cli/BomCli.h"

#include "bom/BomCandidates.h"
#include "bom/BomDesign.h"
#include "cli/BomFormat.h"
#include "cli/CliOutput.h"
#include "networks/ValueSource.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/ViewText.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

const char* const kBomCliUsage =
    "usage: pairo-cli bom FILE [--series S] [--stock FILE] [--resistors N] [--keep FILE]\n"
    "                 [--min R] [--max R] [--format text|csv|json] [--time-limit SECONDS]\n"
    "                 [--threads N] [--alternatives K] [--output FILE]\n"
    "  FILE             csv with the header name,pattern,target,limit[,vref]\n"
    "  S                E3, E6, E12, E24, E48, E96 or E192 (default E24)\n"
    "  --stock FILE     a stock list in place of the series\n"
    "  N                1 to 3: resistors for a resistance (default 2); 4: two per leg of a\n"
    "                   ratio or gain, which otherwise takes one\n"
    "  --keep FILE      values already on the bill of materials, as a stock list; they\n"
    "                   join the values to choose from\n"
    "  --min, --max R   the range of values (default 10 to 1M)\n"
    "  --time-limit     seconds for the whole run (default 60)\n"
    "  --threads N      threads of the search (default: as many as the CPUs allowed)\n"
    "  --alternatives K also the K next best choices, each leaving out a value of\n"
    "                   every choice before it\n"
    "  --output FILE    write the result to FILE instead of printing it\n"
    "exit status: 0 a choice (proven or not), 1 a target without candidates, 2 a usage\n"
    "  error or a file that cannot be read or has a bad line, 3 the result not saved,\n"
    "  4 a target with more answers than memory allows\n";

namespace {

enum class EFormat { Text, Csv, Json };

struct CBomOptions {
    std::optional<std::string> m_design;
    std::optional<ESeries> m_series;
    std::optional<std::string> m_stock;
    std::optional<std::string> m_keep;
    std::optional<std::string> m_output;
    int m_nResistors = 2;
    CValueRange m_range{10.0, 1e6};
    EFormat m_eFormat = EFormat::Text;
    double m_dTimeLimit = 60.0;
    int m_nThreads = 0;       // 0: as many as the CPU set allows
    int m_nAlternatives = 0;
    bool m_bHelp = false;
};

std::optional<std::string> ParseBom(const std::vector<std::string>& args, CBomOptions& o)
{
    static constexpr std::string_view kValued[] = {"--series", "--stock", "--resistors",
                                                   "--keep", "--min", "--max", "--format",
                                                   "--time-limit", "--output", "--threads",
                                                   "--alternatives"};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            if (o.m_design)
                return "more than one design file given";
            o.m_design = std::string(arg);
            continue;
        }
        if (arg == "--help") { o.m_bHelp = true; continue; }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (std::find(std::begin(kValued), std::end(kValued), name) == std::end(kValued))
            return "unknown option " + std::string(name);
        if (!value) {
            if (i + 1 >= args.size())
                return std::string(name) + " needs a value";
            value = args[++i];
        }
        const std::string text(*value);
        if (name == "--series") {
            o.m_series = ReadSeriesName(text);
            if (!o.m_series) return "unknown series " + text;
        } else if (name == "--resistors") {
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), o.m_nResistors);
            if (ec != std::errc() || end != text.data() + text.size() || o.m_nResistors < 1 ||
                o.m_nResistors > 4)
                return "--resistors must be 1 to 4";
        } else if (name == "--threads" || name == "--alternatives") {
            int& field = name == "--threads" ? o.m_nThreads : o.m_nAlternatives;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), field);
            if (ec != std::errc() || end != text.data() + text.size() || field < 0 || field > 1000)
                return std::string(name) + " must be 0 to 1000";
        } else if (name == "--min" || name == "--max") {
            const auto r = ReadResistorText(text);
            if (!r || !(*r > 0.0) || !std::isfinite(*r)) return std::string(name) + " is not a resistance: " + text;
            (name == "--min" ? o.m_range.m_dMin : o.m_range.m_dMax) = *r;
        } else if (name == "--format") {
            if (text == "text") o.m_eFormat = EFormat::Text;
            else if (text == "csv") o.m_eFormat = EFormat::Csv;
            else if (text == "json") o.m_eFormat = EFormat::Json;
            else return "unknown format " + text;
        } else if (name == "--time-limit") {
            std::size_t used = 0;
            o.m_dTimeLimit = ReadNumber(text, &used);
            if (used == 0 || used != text.size() || !(o.m_dTimeLimit > 0.0) ||
                !std::isfinite(o.m_dTimeLimit))
                return "the time limit is not a positive number of seconds: " + text;
        } else if (text.empty()) {
            return std::string(name) + " needs a file name";
        } else {
            (name == "--stock" ? o.m_stock : name == "--keep" ? o.m_keep : o.m_output) = text;
        }
    }
    if (o.m_bHelp)
        return std::nullopt;
    if (!o.m_design)
        return "no design file given";
    if (o.m_series && o.m_stock)
        return "--series and --stock exclude each other";
    if (o.m_range.m_dMin > o.m_range.m_dMax)
        return "--min is above --max";
    return std::nullopt;
}

std::string Located(const std::string& file, int line, const std::string& reason)
{
    return line > 0 ? FormatText("%s:%d: %s", {file, line, reason}) : file + ": " + reason;
}

// The kept values join the values to choose from: they are on the board already.
CValueSet WithKeptValues(CValueSet set, const CValueSet& kept, const CValueRange& range)
{
    for (const CResistor& k : kept.m_values)
        if (std::none_of(set.m_values.begin(), set.m_values.end(),
                         [&k](const CResistor& r) { return SameResistorValue(r.m_dOhms, k.m_dOhms); }))
            set.m_values.push_back(k);
    std::sort(set.m_values.begin(), set.m_values.end(),
              [](const CResistor& a, const CResistor& b) { return a.m_dOhms < b.m_dOhms; });
    NarrowValueSet(set, range, {});
    return set;
}

// One choice's rows and its values with their counts.
CBomChoiceReport ChoiceReport(const std::vector<CBomDesignTarget>& targets,
                              const CBomProblem& problem, const std::vector<int>& choice)
{
    CBomChoiceReport report;
    std::vector<int> count(problem.m_values.size(), 0);
    for (size_t t = 0; t < targets.size(); ++t) {
        const CNetworkAnswer& a = problem.m_answers[t][choice[t]];
        report.m_rows.push_back({targets[t].m_strName, a});
        for (int k = 0; k < a.m_nCount; ++k)
            ++count[std::lower_bound(problem.m_values.begin(), problem.m_values.end(), a.m_dR[k]) -
                    problem.m_values.begin()];
    }
    for (size_t v = 0; v < problem.m_values.size(); ++v)
        if (count[v] > 0)
            report.m_values.push_back({problem.m_values[v], count[v],
                                       problem.m_model.IsKept(static_cast<int>(v))});
    const CBomObjectives o = EvaluateChoice(problem.m_model, choice);
    report.m_nNewValues = o.m_nNew;
    report.m_dErrorSum = o.m_dCostSum;
    return report;
}

CBomReport MakeReport(const std::vector<CBomDesignTarget>& targets, const CBomProblem& problem,
                      const CBomSolution& solution, bool keepList)
{
    CBomReport report;
    CBomChoiceReport best = ChoiceReport(targets, problem, solution.m_choice);
    report.m_rows = std::move(best.m_rows);
    report.m_values = std::move(best.m_values);
    for (const std::vector<int>& a : solution.m_alternatives)
        report.m_alternatives.push_back(ChoiceReport(targets, problem, a));
    report.m_nDistinctBefore = problem.m_nDistinctBefore;
    report.m_nNewValues = solution.m_objectives.m_nNew;
    report.m_bKeepList = keepList;
    report.m_eStatus = solution.m_eStatus;
    report.m_eStage = solution.m_eStage;
    report.m_dBound = solution.m_dBound;
    report.m_dGap = solution.m_dGap;
    report.m_dSeconds = solution.m_dSeconds;
    return report;
}

// Every target that failed, each on its line(s).
std::string FailureText(const std::vector<CBomDesignTarget>& targets,
                        const std::vector<CBomTargetFailure>& failures, const std::string& design)
{
    std::string text;
    for (const CBomTargetFailure& f : failures) {
        const CBomDesignTarget& t = targets[f.m_nTarget];
        if (!text.empty())
            text += "\npairo-cli: bom: ";
        if (f.m_nOutcome == BOM_TOO_MANY) {
            text += FormatText("%s (%s, line %d) has more answers than memory allows (over %d): "
                               "narrow its limit, the range or the resistors",
                               {t.m_strName, design, t.m_nLine, kBomMaxAnswers});
            continue;
        }
        text += FormatText("%s (%s, line %d) has no answer within its limit:\n",
                           {t.m_strName, design, t.m_nLine}) +
                OutcomeMessage(ExtendedOutcomeCode(f.m_nOutcome), t.m_dTarget).value_or("");
    }
    return text;
}

}  // namespace

CliResult RunBomCli(const std::vector<std::string>& args)
{
    CliResult result;
    CBomOptions o;
    const auto fail = [&result](int code, const std::string& message) {
        result.exitCode = code;
        result.err = "pairo-cli: bom: " + message + "\n";
        return result;
    };
    if (const auto problem = ParseBom(args, o)) {
        fail(2, *problem);
        result.err += kBomCliUsage;
        return result;
    }
    if (o.m_bHelp) {
        result.out = kBomCliUsage;
        return result;
    }

    const CBomDeadline deadline = CBomDeadline::After(o.m_dTimeLimit);
    std::vector<CBomDesignTarget> targets;
    CBomDesignError designError;
    if (!ReadBomDesignFile(*o.m_design, targets, designError))
        return fail(2, Located(designError.m_strFile, designError.m_nLine, designError.m_strReason));

    CValueSource source;
    source.m_eSeries = o.m_series.value_or(ESeries::E24);
    source.m_strStockFile = o.m_stock;
    source.m_range = o.m_range;
    CValueSet values;
    CStockError stockError;
    if (!LoadValueSet(source, values, stockError))
        return fail(2, Located(stockError.m_strFile, stockError.m_nLine, stockError.m_strReason));
    CValueSet kept;
    if (o.m_keep && !ReadStockFile(*o.m_keep, STOCK_DEFAULT_TOLERANCE, kept, stockError))
        return fail(2, Located(stockError.m_strFile, stockError.m_nLine, stockError.m_strReason));
    values = WithKeptValues(std::move(values), kept, o.m_range);

    std::vector<double> keptOhms;
    for (const CResistor& k : kept.m_values)
        keptOhms.push_back(k.m_dOhms);
    CBomProblem problem;
    std::vector<CBomTargetFailure> failures;
    if (!BuildBomProblem(values, keptOhms, targets, o.m_nResistors, problem, failures, deadline)) {
        CliResult failed = fail(1, FailureText(targets, failures, *o.m_design));
        if (std::any_of(failures.begin(), failures.end(),
                        [](const CBomTargetFailure& f) { return f.m_nOutcome == BOM_TOO_MANY; }))
            failed.exitCode = 4;
        return failed;
    }

    CBomSolveOptions options;
    options.m_dTimeLimit = deadline.IsSet() ? std::max(1e-3, deadline.Remaining()) : 0.0;
    options.m_nThreads = o.m_nThreads;
    options.m_nAlternatives = o.m_nAlternatives;
    CBomSolution solution = MakeCbcBomSolver()->Solve(problem.m_model, options);
    if (solution.m_eStatus == EBomStatus::Infeasible || solution.m_choice.empty())
        return fail(1, "no choice was found");
    if (!problem.m_bComplete) {
        // Some targets were not searched in time: nothing is proven about the whole design.
        solution.m_eStatus = EBomStatus::TimeLimit;
        solution.m_eStage = EBomStage::Count;
        solution.m_dBound = 0.0;
        solution.m_dGap = solution.m_objectives.m_nDistinct;
    }
    const CBomReport report = MakeReport(targets, problem, solution, o.m_keep.has_value());
    const std::string text = o.m_eFormat == EFormat::Json  ? BomReportJson(report)
                             : o.m_eFormat == EFormat::Csv ? BomReportCsv(report)
                                                           : BomReportText(report);
    if (!o.m_output) {
        result.out = text;
        return result;
    }
    SaveBytesOutput(text, *o.m_output, result);
    return result;
}
