/*
 * Carries the bom command from its arguments to a finished report. ParseBom fills a CBomOptions,
 * handing the options one by one to ApplyBom; RunBomCli then reads the design, joins the kept
 * values to the series or stock, has BuildBomProblem collect the candidate answers of the targets
 * and passes the model to the solver. The solver's choice is one index per target into
 * problem.m_answers, which MakeReport turns back into rows and value counts. Helpers return their
 * problems as text or CFileError, and RunBomCli turns these into an exit code and message.
 */
#include "cli/BomCli.h"

#include "bom/BomCandidates.h"
#include "bom/BomDesign.h"
#include "cli/BomFormat.h"
#include "cli/CliOutput.h"
#include "cli/OptionParser.h"
#include "cli/OptionValues.h"
#include "networks/ValueSource.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/ViewText.h"
#include "valuetext/PlainText.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

const char* const kBomCliUsage =
    "usage: pairo-cli bom FILE [--series S] [--stock FILE] [--resistors N] [--keep FILE]\n"
    "                 [--min R] [--max R] [--format text|csv|json] [--time-limit SECONDS]\n"
    "                 [--threads N] [--alternatives K] [--output FILE]\n"
    "  FILE             csv with the header name,pattern,target,limit[,vref] and\n"
    "                   optionally vin, load, iadj, current_min, current_max,\n"
    "                   power_max, fix (as the options of one search); - reads\n"
    "                   standard input\n"
    "  S                E3, E6, E12, E24, E48, E96 or E192 (default E24)\n"
    "  --stock FILE     a stock list in place of the series\n"
    "  N                1 to 3: resistors for a resistance (default 2); 4: two per leg of a\n"
    "                   ratio or gain, which otherwise takes one\n"
    "  --keep FILE      values already on the bill of materials, as a stock list; they\n"
    "                   join the values to choose from\n"
    "  --min, --max R   the range of values (default 10 to 1M)\n"
    "  -f, --format F   text, csv or json (default text)\n"
    "  --time-limit     seconds for the whole run (default 60)\n"
    "  --threads N      threads of the search (default: as many as the CPUs allowed)\n"
    "  --alternatives K also the K next best choices, each leaving out a value of\n"
    "                   every choice before it\n"
    "  -o, --output FILE  write the result to FILE instead of printing it (- prints it)\n"
    "  -h, --help       this text;  -V, --version  the program's version\n"
    "Long options may be shortened to any unambiguous prefix; one of the files may be -.\n"
    "exit status: 0 a choice (proven or not), 1 a target without candidates, 2 a usage\n"
    "  error or a file that cannot be read or has a bad line, 3 the result not saved,\n"
    "  4 a target with more answers than memory allows\n";

namespace {

// The optional members keep "not given" apart from any given value; ParseBom needs that to find a
// missing design or a clash of --series with --stock.
struct CBomOptions {
    std::optional<std::string> m_design;
    std::optional<ESeries> m_series;
    std::optional<std::string> m_stock;
    std::optional<std::string> m_keep;
    std::optional<std::string> m_output;
    int m_nResistors = 2;
    int m_nThreads = 0;        // 0: as many as the CPU set allows
    int m_nAlternatives = 0;   // 0: the default
    CValueRange m_range{10.0, 1e6};
    ECliFormat m_eFormat = ECliFormat::Text;
    double m_dTimeLimit = 60.0;
    bool m_bHelp = false;
    bool m_bVersion = false;
};

// Long name without its dashes, short letter or 0, and whether a value follows. ApplyBom compares
// against the long name with its dashes, so a new entry here needs a branch there too.
constexpr COptionDef kBomOptions[] = {
    {"series", 0, true},      {"stock", 0, true},   {"resistors", 0, true},
    {"keep", 0, true},        {"min", 0, true},     {"max", 0, true},
    {"format", 'f', true},    {"time-limit", 0, true}, {"threads", 0, true},
    {"alternatives", 0, true}, {"output", 'o', true}, {"help", 'h', false},
    {"version", 'V', false},
};

constexpr int kCountMost = 1 << 20;  // threads or alternatives: any sane count

// Stores one option in o and returns nullopt, or returns the problem's text and leaves o as it
// was. A repeated option overwrites the earlier value.
std::optional<std::string> ApplyBom(std::string_view name, std::string_view value, CBomOptions& o)
{
    if (name == "--series") {
        o.m_series = ReadSeriesName(value);
        if (!o.m_series) return BadValue(name, "unknown series", value);
    } else if (name == "--resistors" || name == "--threads" || name == "--alternatives") {
        const bool resistors = name == "--resistors";
        // The lower bound is 1, so a 0 in m_nThreads or m_nAlternatives can only mean that the
        // option was not given. --resistors 4 passes, 5 is refused.
        const auto n = ReadWholeInt(value, 1, resistors ? 4 : kCountMost);
        if (!n) return BadValue(name, resistors ? "not 1 to 4" : "not a positive whole number", value);
        (resistors ? o.m_nResistors : name == "--threads" ? o.m_nThreads : o.m_nAlternatives) = *n;
    } else if (name == "--min" || name == "--max") {
        const auto r = ReadOhms(value);
        if (!r) return BadValue(name, "not a resistance", value);
        (name == "--min" ? o.m_range.m_dMin : o.m_range.m_dMax) = *r;
    } else if (name == "--format") {
        const auto f = ReadFormatName(value);
        if (!f) return BadValue(name, "not text, csv or json", value);
        o.m_eFormat = *f;
    } else if (name == "--time-limit") {
        const auto t = ReadWholeNumber(value);
        // Written as !(t > 0) rather than t <= 0 so that a NaN is refused too; isfinite then stops
        // infinity.
        if (!t || !(*t > 0.0) || !std::isfinite(*t))
            return BadValue(name, "not a positive number of seconds", value);
        o.m_dTimeLimit = *t;
    } else if (name == "--help") {
        o.m_bHelp = true;
    } else if (name == "--version") {
        o.m_bVersion = true;
    } else if (value.empty()) {
        // What gets this far is --stock, --keep or --output. --help and --version take no value
        // and must be handled above, or this test for an empty one could refuse them.
        return std::string(name) + ": needs a file name";
    } else {
        (name == "--stock" ? o.m_stock : name == "--keep" ? o.m_keep : o.m_output) = std::string(value);
    }
    return std::nullopt;
}

// Returns the first problem found, or nullopt with o ready for use. The checks on combinations
// wait until the whole list is read, so the order of the options does not matter.
std::optional<std::string> ParseBom(const std::vector<std::string>& args, CBomOptions& o)
{
    const auto onOption = [&o](std::string_view name, std::string_view value) { return ApplyBom(name, value, o); };
    const auto onOperand = [&o](std::string_view operand) -> std::optional<std::string> {
        if (o.m_design)
            return "more than one design file given";
        o.m_design = std::string(operand);
        return std::nullopt;
    };
    if (auto problem = ParseOptionList(args, kBomOptions, onOption, onOperand))
        return problem;
    // Leaves before the checks below, so that --help works without a design file.
    if (o.m_bHelp || o.m_bVersion)
        return std::nullopt;
    if (!o.m_design)
        return "no design file given";
    // m_series has no default here: an explicit --series E24 beside --stock is a clash, while the
    // E24 that RunBomCli fills in later is not.
    if (o.m_series && o.m_stock)
        return "--stock: a stock list takes the place of --series";
    if (o.m_range.m_dMin > o.m_range.m_dMax)
        return "--min: above --max";
    // An optional that is not set compares unequal to "-", so it adds 0. FILE as - together with
    // --stock - gives 2 and is refused, since standard input can be read through just once.
    const int fromInput = (*o.m_design == "-") + (o.m_stock == "-") + (o.m_keep == "-");
    if (fromInput > 1)
        return "only one of FILE, --stock and --keep can read standard input (-)";
    // From here on a set m_output means a real file, and RunBomCli need not know about "-".
    if (o.m_output == "-")
        o.m_output.reset();
    return std::nullopt;
}

// The kept values join the values to choose from: they are on the board already.
CValueSet WithKeptValues(CValueSet set, const CValueSet& kept, const CValueRange& range)
{
    // A kept value that the set already holds is not added again; the set's own entry stays.
    // Without this a shared value would appear twice in the list.
    for (const CResistor& k : kept.m_values)
        if (std::none_of(set.m_values.begin(), set.m_values.end(),
                         [&k](const CResistor& r) { return SameResistorValue(r.m_dOhms, k.m_dOhms); }))
            set.m_values.push_back(k);
    // The kept values were appended at the end, so the ascending order has to be restored.
    std::sort(set.m_values.begin(), set.m_values.end(),
              [](const CResistor& a, const CResistor& b) { return a.m_dOhms < b.m_dOhms; });
    // Narrowing after the join applies --min and --max to the kept values as well as to the series
    // or stock.
    NarrowValueSet(set, range, {});
    return set;
}

// One choice's rows and its values with their counts.
CBomChoiceReport ChoiceReport(const std::vector<CBomDesignTarget>& targets,
                              const CBomProblem& problem, const std::vector<int>& choice)
{
    CBomChoiceReport report;
    // One counter per entry of problem.m_values, at the same index.
    std::vector<int> count(problem.m_values.size(), 0);
    for (size_t t = 0; t < targets.size(); ++t) {
        // choice needs an entry for each target, and each entry must be a valid index into that
        // target's answers.
        const CNetworkAnswer& a = problem.m_answers[t][choice[t]];
        report.m_rows.push_back({targets[t].m_strName, a});
        // The binary search relies on problem.m_values being ascending and holding the exact value
        // of each resistor in the answer. With 1k, 2.2k and 10k, a 2.2k resistor raises count[1];
        // a value not in the list would be counted at its larger neighbour or past the end.
        for (int k = 0; k < a.m_nCount; ++k)
            ++count[std::lower_bound(problem.m_values.begin(), problem.m_values.end(), a.m_dR[k]) -
                    problem.m_values.begin()];
    }
    // Values with no resistor in this choice are left out, so the size of report.m_values is the
    // number of distinct values, in ascending order.
    for (size_t v = 0; v < problem.m_values.size(); ++v)
        if (count[v] > 0)
            report.m_values.push_back({problem.m_values[v], count[v],
                                       problem.m_model.IsKept(static_cast<int>(v))});
    // An alternative arrives as bare indices without its objectives, so they are worked out here
    // from the model.
    const CBomObjectives o = EvaluateChoice(problem.m_model, choice);
    report.m_nNewValues = o.m_nNew;
    report.m_dErrorSum = o.m_dCostSum;
    return report;
}

// The best choice fills the report's own rows and values, and each alternative becomes a separate
// CBomChoiceReport built in the same way. best is not read again after its two moves.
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
        // The caller's fail() puts the prefix before the first failure and the line end after the
        // last, so only the later failures bring their own prefix.
        if (!text.empty())
            text += "\npairo-cli: bom: ";
        // This outcome has its own advice and skips the OutcomeMessage text used for the others.
        if (f.m_nOutcome == BOM_TOO_MANY) {
            text += FormatText("%s (%s, line %d) has more answers than memory allows (over %d): "
                               "narrow its limit, the range or the resistors",
                               {EscapeText(t.m_strName), EscapeText(design), t.m_nLine, kBomMaxAnswers});
            continue;
        }
        text += FormatText("%s (%s, line %d) has no answer within its limit:\n",
                           {EscapeText(t.m_strName), EscapeText(design), t.m_nLine}) +
                OutcomeMessage(ExtendedOutcomeCode(f.m_nOutcome), t.m_dTarget).value_or("");
    }
    return text;
}

// A resistance holds its fixed parts among its resistors: more than --resistors allows
// is the design's fault, named at its line.
std::optional<CFileError> TooManyFixedParts(const std::vector<CBomDesignTarget>& targets, int resistors,
                                            const std::string& design)
{
    for (const CBomDesignTarget& t : targets) {
        const std::size_t fixed = t.m_circuit.m_fixedValues.size();
        // The limit depends on the target's kind as well as on --resistors. Exactly as many fixed
        // parts as the limit pass; the first target above it ends the check.
        if (fixed > static_cast<std::size_t>(BomMaxResistors(t.m_eKind, resistors)))
            return CFileError{design, t.m_nLine, "fix: more parts than --resistors allows: " + std::to_string(fixed), ""};
    }
    return std::nullopt;
}

}  // namespace

CliResult RunBomCli(const std::vector<std::string>& args)
{
    CliResult result;
    CBomOptions o;
    // Returns a copy of result, so a caller can still change the exit code, as the one for too
    // many answers does below.
    const auto fail = [&result](int code, const std::string& message) {
        result.exitCode = code;
        result.err = "pairo-cli: bom: " + message + "\n";
        return result;
    };
    if (const auto problem = ParseBom(args, o)) {
        result.exitCode = CLI_EXIT_USAGE;
        result.err = UsageErrorText("pairo-cli: bom: ", "pairo-cli bom", *problem);
        return result;
    }
    if (o.m_bHelp || o.m_bVersion) {
        result.out = o.m_bHelp ? kBomCliUsage : CliVersionText("pairo-cli");
        return result;
    }

    // Started before the files are read, so reading them and building the problem use up part of
    // --time-limit.
    const CBomDeadline deadline = CBomDeadline::After(o.m_dTimeLimit);
    std::vector<CBomDesignTarget> targets;
    CFileError designError;
    std::vector<CFileError> notes;
    if (!ReadBomDesignFile(InputPath(*o.m_design), targets, designError, &notes))
        return fail(CLI_EXIT_USAGE, CliFileErrorText(designError));
    // Notes do not stop the run; they go to standard error beside the result.
    for (const CFileError& note : notes)
        result.err += "pairo-cli: bom: " + CliFileErrorText(note) + "\n";
    // Checked before the stock and keep files are opened, so a fault in the design is told first.
    if (const auto tooMany = TooManyFixedParts(targets, o.m_nResistors, InputPath(*o.m_design)))
        return fail(CLI_EXIT_USAGE, CliFileErrorText(*tooMany));

    CValueSource source;
    source.m_eSeries = o.m_series.value_or(ESeries::E24);
    if (o.m_stock)
        source.m_strStockFile = InputPath(*o.m_stock);
    source.m_range = o.m_range;
    CValueSet values;
    CFileError stockError;
    if (!LoadValueSet(source, values, stockError))
        return fail(CLI_EXIT_USAGE, CliFileErrorText(stockError));
    CValueSet kept;
    if (o.m_keep && !ReadStockFile(InputPath(*o.m_keep), STOCK_DEFAULT_TOLERANCE, kept, stockError))
        return fail(CLI_EXIT_USAGE, CliFileErrorText(stockError));
    values = WithKeptValues(std::move(values), kept, o.m_range);

    // Taken from the whole keep list, before any narrowing by --min and --max.
    std::vector<double> keptOhms;
    for (const CResistor& k : kept.m_values)
        keptOhms.push_back(k.m_dOhms);
    CBomProblem problem;
    std::vector<CBomTargetFailure> failures;
    if (!BuildBomProblem(values, keptOhms, targets, o.m_nResistors, problem, failures, deadline)) {
        CliResult failed = fail(CLI_EXIT_NO_ANSWERS, FailureText(targets, failures, InputName(*o.m_design)));
        // One target with too many answers decides the exit code: beside another target with no
        // answer, the run ends with 4, not 1.
        if (std::any_of(failures.begin(), failures.end(),
                        [](const CBomTargetFailure& f) { return f.m_nOutcome == BOM_TOO_MANY; }))
            failed.exitCode = CLI_EXIT_TOO_LARGE;
        return failed;
    }

    CBomSolveOptions options;
    // The solver gets what the build left over: 45 s spent of 60 leaves 15. A spent deadline is
    // raised to a millisecond, because 0.0 stands for no deadline here.
    options.m_dTimeLimit = deadline.IsSet() ? std::max(1e-3, deadline.Remaining()) : 0.0;
    options.m_nThreads = o.m_nThreads;
    options.m_nAlternatives = o.m_nAlternatives;
    CBomSolution solution = MakeCbcBomSolver()->Solve(problem.m_model, options);
    // An empty choice has to stop here, since ChoiceReport reads choice[t] for each target.
    if (solution.m_eStatus == EBomStatus::Infeasible || solution.m_choice.empty())
        return fail(CLI_EXIT_NO_ANSWERS, "no choice was found");
    if (!problem.m_bComplete) {
        // Some targets were not searched in time: nothing is proven about the whole design.
        solution.m_eStatus = EBomStatus::TimeLimit;
        // Stage, bound and gap change together, because the text report prints bound + gap as the
        // best found. With 7 distinct values it reads "best found 7, bound 0".
        solution.m_eStage = EBomStage::Count;
        solution.m_dBound = 0.0;
        solution.m_dGap = solution.m_objectives.m_nDistinct;
    }
    const CBomReport report = MakeReport(targets, problem, solution, o.m_keep.has_value());
    const std::string text = o.m_eFormat == ECliFormat::Json  ? BomReportJson(report)
                             : o.m_eFormat == ECliFormat::Csv ? BomReportCsv(report)
                                                           : BomReportText(report);
    if (!o.m_output) {
        result.out = text;
        return result;
    }
    SaveBytesOutput(text, *o.m_output, result);
    return result;
}
