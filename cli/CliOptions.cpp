/*
 * Turns the command line into CliOptions in one pass and then checks the whole. ParseOptionList
 * drives the pass through two callbacks: options go by name to ApplyBase or ApplyExtended, which
 * hands those of the circuit to ApplyCircuit, and an operand becomes the target. ParseCliOptions
 * then reads the target's value and calls CheckTogether and, for an extended search, CheckCircuit.
 * The names given are listed beside the values, since a field holding its default cannot show
 * whether its option was typed. The first problem found is returned as the message of a usage
 * error.
 */
#include "cli/CliOptions.h"

#include "valuetext/PlainText.h"

#include "cli/CircuitOptions.h"
#include "cli/OptionParser.h"
#include "cli/PairoCli.h"
#include "document/AnswerFormats.h"
#include "engine/CombinationCalc.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

// Defaults and ranges are repeated here as plain text. They are set by the initializers in
// CliOptions.h, kLimitMost and the bounds passed to ReadWholeInt, so a change there needs one here
// too.
const char* const kPairoCliUsage =
    "usage: pairo-cli [OPTION]... TARGET\n"
    "       pairo-cli [OPTION]... --batch FILE   one target a line, each searched alike\n"
    "       pairo-cli bom FILE [OPTION]...  several targets, fewest distinct values (bom --help)\n"
    "  --pattern P     0-4 or series, parallel, inverting, noninverting, divider (default parallel)\n"
    "  --series S      E6, E12 or E24 (default E24); E3, E48, E96 and E192 search extended\n"
    "  --limit L       error limit in percent, at most 10 (default 1.0)\n"
    "  --sort C        sort column 0-3: R1, R2, value, error (default 0)\n"
    "  --desc          sort descending\n"
    "  -f, --format F  text, csv or json (default text)\n"
    "  -o, --output FILE  save the answers in FILE instead of printing them (- prints them);\n"
    "                  the base answers in text are saved as the CP932 export file\n"
    "  --batch FILE    the targets of FILE (- standard input), one a line; blank lines and\n"
    "                  # comments skipped\n"
    "  -h, --help      this text;  -V, --version  the program's version\n"
    "  --lang L        ja or en: the language of the outcome messages (default: the\n"
    "                  environment's, LANGUAGE, LC_ALL, LC_MESSAGES or LANG)\n"
    "  TARGET          e.g. 4.7k, 4k7, 2R2, 2.2M, 50%, 20dB\n"
    "extended search, chosen by any of these options (not with --sort or --desc):\n"
    "  --stock FILE    the values of a stock list in place of the series (- standard input):\n"
    "                  one a line, as 4.7k, 4k7 or 2R2, with its tolerance after a comma\n"
    "                  (\"4k7, 1%\"); # starts a comment\n"
    "  --exclude V,... values no answer may use\n"
    "  --min R         the smallest value to use, in ohms (e.g. 100, 1k)\n"
    "  --max R         the largest value to use, in ohms (e.g. 1M)\n"
    "  --resistors N   at most N resistors an answer, 1-4 (default 2); 2-4 for a divider\n"
    "                  or a gain, whose two legs hold 1 or 2 each\n"
    "  --shapes S      all, or pattern: series or parallel shapes only (default all)\n"
    "  --best N        the best N answers, 1-999 (default 100)\n"
    "  --total R       the preferred total of a divider or gain, in ohms (default 10k)\n"
    "  --tolerance T   the parts' tolerance in percent (default the series': E3 40, E6 20,\n"
    "                  E12 10, E24 5, E48 2, E96 1, E192 0.5; a stock value's own, else 5)\n"
    "  --worst-case    keep only answers whose worst case is within the limit\n"
    "  --vref V        with --pattern noninverting: TARGET is the output voltage and V\n"
    "                  the reference (a regulator's feedback)\n"
    "  --vref-tolerance T  the reference's own tolerance in percent, in the worst case\n"
    "  --iadj A        with --vref: the adjust pin's current through Rf (317 kind):\n"
    "                  Vout = Vref(1 + Rf/Ri) + A Rf\n"
    "  --vin V         with --pattern divider: TARGET is the output voltage from V in\n"
    "  --load R        with --pattern divider: R across the output leg (Ro)\n"
    "  --voltage V     with --pattern series or parallel: V across the network\n"
    "  --current-through A  with --pattern series or parallel: A through the network\n"
    "  --current MIN:MAX  keep only answers whose current (through Ri, drawn from Vin or\n"
    "                  Vout) lies in the range, in amperes (100u, 1m); a side may be empty\n"
    "  --power-max W   keep only answers whose every resistor dissipates at most W\n"
    "  --fix P         a part already chosen: Ri=R, Ro=R (divider) or Rf=R (gains) holds\n"
    "                  that leg to the one resistor R; for a resistance R, each network\n"
    "                  holds R (may be given again for more)\n"
    "                  with a voltage or a current known, answers show current and power\n"
    "Long options may be shortened to any unambiguous prefix.\n"
    "exit status: 0 answers, 1 an outcome without answers (its message on standard error),\n"
    "  2 a usage error or a stock list that cannot be read, 3 the answers could not be\n"
    "  written or saved; with --batch 0 every line answered, 1 some line without answers,\n"
    "  2 some line not a target\n";

namespace {

// In percent. A higher --limit is lowered to this, not refused.
constexpr double kLimitMost = 10.0;

// Each row is the long name, its short letter or 0, and whether it takes a value. A new row also
// needs a branch in one of the Apply functions, or the option is accepted without effect, and a
// place in the list of IsExtended if it belongs to the base search.
constexpr COptionDef kCliOptions[] = {
    {"pattern", 0, true},    {"series", 0, true},    {"limit", 0, true},
    {"sort", 0, true},       {"desc", 0, false},     {"format", 'f', true},
    {"output", 'o', true},   {"batch", 0, true},     {"help", 'h', false},
    {"version", 'V', false}, {"stock", 0, true},     {"exclude", 0, true},
    {"min", 0, true},        {"max", 0, true},       {"resistors", 0, true},
    {"shapes", 0, true},     {"best", 0, true},      {"total", 0, true},
    {"tolerance", 0, true},  {"worst-case", 0, false}, {"vref", 0, true},
    {"vref-tolerance", 0, true}, {"iadj", 0, true},  {"vin", 0, true},
    {"load", 0, true},       {"voltage", 0, true},   {"current-through", 0, true},
    {"current", 0, true},    {"power-max", 0, true}, {"fix", 0, true},
};

std::optional<int> ReadPattern(std::string_view text)
{
    // Names are tried before digits; both give the same kind of index, 0 to 4, which is stored as
    // the pattern.
    for (int i = 0; i < 5; ++i)
        if (text == PatternKey(i))
            return i;
    return ReadWholeInt(text, 0, 4);
}

std::optional<std::string> ApplyBase(std::string_view name, std::string_view value, CliOptions& o)
{
    if (name == "--pattern") {
        const auto p = ReadPattern(value);
        if (!p) return BadValue(name, "unknown pattern", value);
        o.pattern = *p;
    } else if (name == "--series") {
        const auto s = ReadSeriesName(value);
        if (!s) return BadValue(name, "unknown series", value);
        // The extended search reads its series from here, so this is set for the base series too:
        // "--series E12 --best 5" searches E12.
        o.ext.source.m_eSeries = *s;
        // For E3, E48, E96 and E192 o.series keeps its earlier value, and `selected` steers the
        // run away from the base tables.
        if (*s == ESeries::E6) o.series = kSeriesE6;
        else if (*s == ESeries::E12) o.series = kSeriesE12;
        else if (*s == ESeries::E24) o.series = kSeriesE24;
        else o.ext.selected = true;  // the base tables stop at E24
    } else if (name == "--limit") {
        const auto limit = ReadWholeNumber(value);
        if (!limit) return BadValue(name, "not one number", value);
        if (*limit < 0.0) return BadValue(name, "negative", value);
        o.limit = *limit;
        // Not a usage error: 12 becomes 10, and the note lets the user learn of it while the run
        // goes on.
        if (o.limit > kLimitMost) {  // as the window lowers a typed limit
            o.limit = kLimitMost;
            o.notes.push_back("pairo-cli: --limit " + std::string(value) + " is above 10; 10 is used");
        }
    } else if (name == "--sort") {
        const auto c = ReadWholeInt(value, 0, 3);
        if (!c) return BadValue(name, "not a column 0 to 3", value);
        o.sortColumn = *c;
        // Needed beside the column, because "--sort 0" stores the default and would otherwise
        // leave no trace for CheckTogether.
        o.sortGiven = true;
    } else if (name == "--desc") {
        o.descending = o.sortGiven = true;
    } else if (name == "--format") {
        const auto f = ReadFormatName(value);
        if (!f) return BadValue(name, "not text, csv or json", value);
        o.format = *f;
    } else if (name == "--output" || name == "--batch") {
        // Only an empty name is refused; "-" passes and is stored like a file name.
        if (value.empty()) return std::string(name) + ": needs a file name";
        (name == "--output" ? o.output : o.batch) = std::string(value);
    } else if (name == "--help") {
        o.help = true;
    } else if (name == "--version") {
        o.version = true;
    }
    return std::nullopt;
}

std::optional<std::string> ApplyExtended(std::string_view name, std::string_view value, CliExtended& e)
{
    // Any option that arrives here selects the extended search, even one that repeats a default,
    // such as "--best 100".
    e.selected = true;
    if (IsCircuitOption(name))
        return ApplyCircuit(name, value, e);
    if (name == "--stock") {
        if (value.empty()) return std::string(name) + ": needs a file name";
        e.source.m_strStockFile = std::string(value);
    } else if (name == "--exclude") {
        // Walks the list item by item. For "1k,2k2" the first comma is at 2, giving "1k"; `from`
        // becomes 3, no comma follows, and "2k2" ends the loop. A repeated --exclude adds to the
        // earlier values.
        for (std::size_t from = 0;;) {
            // With no comma left, find returns npos, which min turns into the end of the text.
            // After a trailing comma `from` equals the size, which substr still allows, and the
            // item is empty.
            const std::size_t comma = std::min(value.find(',', from), value.size());
            const std::string_view item = value.substr(from, comma - from);
            const auto ohms = ReadOhms(item);
            if (!ohms) return BadValue(name, "not a resistance", item);
            e.source.m_exclusions.push_back(*ohms);
            if (comma == value.size()) break;
            from = comma + 1;
        }
    } else if (name == "--min" || name == "--max" || name == "--total") {
        const auto ohms = ReadOhms(value, name == "--min");
        if (!ohms) return BadValue(name, "not a resistance", value);
        if (name == "--min") e.source.m_range.m_dMin = *ohms;
        else if (name == "--max") e.source.m_range.m_dMax = *ohms;
        else e.total = *ohms;
    } else if (name == "--resistors") {
        // 1 is accepted for now, since --pattern may still follow; CheckTogether refuses it for a
        // divider or a gain.
        const auto n = ReadWholeInt(value, 1, 4);
        if (!n) return BadValue(name, "not 1 to 4", value);
        e.resistors = *n;
    } else if (name == "--shapes") {
        if (value != "all" && value != "pattern") return BadValue(name, "not all or pattern", value);
        e.shapesPattern = value == "pattern";
    } else if (name == "--best") {
        const auto n = ReadWholeInt(value, 1, 999);
        if (!n) return BadValue(name, "not 1 to 999", value);
        e.best = *n;
    } else if (name == "--tolerance") {
        const auto t = ReadTolerancePercent(value);
        if (!t) return BadValue(name, "not a percentage from 0 below 100", value);
        e.source.m_dTolerance = *t;
    } else if (name == "--vref") {
        const auto v = ReadWholeNumber(value);
        // Zero has to be refused, because a vref above zero is what later marks the option as
        // given. Infinity is refused as well.
        if (!v || !std::isfinite(*v) || *v <= 0.0) return BadValue(name, "not a positive voltage", value);
        e.vref = *v;
    } else if (name == "--worst-case") {
        e.worstCase = true;
    }
    return std::nullopt;
}

bool IsExtended(std::string_view name)
{
    // Lists the base options, so every other name counts as extended. A base option left out here
    // would select the extended search and never reach ApplyBase.
    for (const std::string_view base : {"--pattern", "--series", "--limit", "--sort", "--desc", "--format",
                                        "--output", "--batch", "--help", "--version"})
        if (name == base)
            return false;
    return true;
}

// Combinations that no single option shows wrong.
std::optional<std::string> CheckTogether(const std::vector<std::string>& given, const CliOptions& o)
{
    auto has = [&given](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    // Comes before the return for the base search, as do the standard input rule below: both
    // searches can run in batch.
    if (o.batch && o.target)
        return "--batch: the targets come from its file, not the command line: " + *o.target;
    // An optional without a value is unequal to "-", so this holds only when both were typed that
    // way. Standard input can be consumed once, and the second reader would find nothing left.
    if (o.batch == "-" && o.ext.source.m_strStockFile == "-")
        return "only one of --stock and --batch can read standard input (-)";
    const CliExtended& e = o.ext;
    // The rules below concern the extended search alone; the options they test set `selected` or
    // matter only with it.
    if (!e.selected)
        return std::nullopt;
    // sortGiven covers both options, and the list of names tells which one to blame; with both
    // given, --sort is named.
    if (o.sortGiven)
        return std::string(has("--sort") ? "--sort" : "--desc") +
               ": the extended search has its own order (by error)";
    // Asks for the typed name, because the series field holds a value even when --series was not
    // given.
    if (e.source.m_strStockFile && has("--series"))
        return "--stock: a stock list takes the place of --series";
    // Equal bounds pass, so "--min 1k --max 1k" leaves a range of one value.
    if (e.source.m_range.m_dMin > e.source.m_range.m_dMax)
        return "--min: above --max";
    if (e.vref > 0.0 && o.pattern != CALC_TYPE_NONINVERTING)
        return "--vref: only with --pattern noninverting";
    const bool resistance = o.pattern == CALC_TYPE_SERIES || o.pattern == CALC_TYPE_PARALLEL;
    // These patterns have two legs, and each needs at least one resistor. "--resistors 1" is thus
    // refused for a divider but passes for series or parallel.
    if (!resistance && e.resistors < 2)
        return "--resistors: a divider or a gain needs 2 to 4: " + std::to_string(e.resistors);
    return std::nullopt;
}

}  // namespace

std::string TargetProblem(std::string_view text)
{
    return "not a target (e.g. 4.7k, 4k7, 2R2, 50%, 20dB): " + EscapeText(text);
}

std::optional<std::string> ParseCliOptions(const std::vector<std::string>& args, CliOptions& o)
{
    std::vector<std::string> given;
    const auto onOption = [&](std::string_view name, std::string_view value) {
        // Recorded before the value is applied, in the long form with its dashes, which is what
        // the later checks look for. A repeated option appears more than once.
        given.emplace_back(name);
        return IsExtended(name) ? ApplyExtended(name, value, o.ext) : ApplyBase(name, value, o);
    };
    const auto onOperand = [&](std::string_view operand) -> std::optional<std::string> {
        // A second operand is an error and does not replace the first.
        if (o.target)
            return "more than one target given";
        o.target = std::string(operand);
        return std::nullopt;
    };
    if (auto problem = ParseOptionList(args, kCliOptions, onOption, onOperand))
        return problem;
    // Returns before a target is asked for, so "--help" alone is valid and combinations are not
    // judged. A problem met while the list was read has already been returned.
    if (o.help || o.version)
        return std::nullopt;
    if (!o.target && !o.batch)
        return "no target given";
    // With a batch file as well, the target is not read: CheckTogether then reports the clash, not
    // a fault in the target's text.
    if (o.target && !o.batch) {
        const auto value = ReadCliTarget(*o.target);
        if (!value)
            return TargetProblem(*o.target);
        o.targetValue = *value;
    }
    if (auto problem = CheckTogether(given, o))
        return problem;
    // Circuit options always set `selected`, so a base search has none to check. This call also
    // reads the --fix texts, which is why it gets `o` to change and has to come after the pattern
    // is known.
    return o.ext.selected ? CheckCircuit(given, o) : std::nullopt;
}
