#include "cli/CliOptions.h"

#include "cli/PairoCli.h"
#include "document/AnswerFormats.h"
#include "engine/CombinationCalc.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>

#include <charconv>
#include <string_view>

const char* const kPairoCliUsage =
    "usage: pairo-cli [OPTION]... TARGET\n"
    "       pairo-cli bom FILE [OPTION]...  several targets, fewest distinct values (bom --help)\n"
    "  --pattern P     0-4 or series, parallel, inverting, noninverting, divider (default parallel)\n"
    "  --series S      E6, E12 or E24 (default E24); E3, E48, E96 and E192 search extended\n"
    "  --limit L       error limit in percent, at most 10 (default 1.0)\n"
    "  --sort C        sort column 0-3: R1, R2, value, error (default 0)\n"
    "  --desc          sort descending\n"
    "  --format F      text, csv or json (default text)\n"
    "  --output FILE   save the answers in FILE instead of printing them; the base answers\n"
    "                  in text are saved as the CP932 export file\n"
    "  TARGET          e.g. 4.7k, 2.2M, 50%, 20dB\n"
    "extended search, chosen by any of these options (not with --sort or --desc):\n"
    "  --stock FILE    the values of a stock list in place of the series: one a line,\n"
    "                  as 4.7k, 4k7 or 2R2, with its tolerance after a comma (\"4k7, 1%\");\n"
    "                  # starts a comment\n"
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
    "exit status: 0 answers, 1 an outcome without answers (its message on standard error),\n"
    "  2 a usage error or a stock list that cannot be read, 3 the answers could not be\n"
    "  written or saved\n";

namespace {

constexpr double kLimitMost = 10.0;

std::optional<int> ReadWholeInt(std::string_view text, int lo, int hi)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

std::optional<int> ReadPattern(std::string_view text)
{
    for (int i = 0; i < 5; ++i)
        if (text == PatternKey(i))
            return i;
    return ReadWholeInt(text, 0, 4);
}

// A positive finite resistance as a user writes it: 4.7k, 4k7, 2R2, 1M (or 0 where a
// lower bound may be none).
std::optional<double> ReadOhms(std::string_view text, bool zeroAllowed = false)
{
    if (const auto zero = ReadWholeNumber(text); zeroAllowed && zero && *zero == 0.0)
        return 0.0;
    const auto ohms = ReadResistorText(text);
    if (!ohms || !std::isfinite(*ohms) || *ohms < 0.0 || (*ohms == 0.0 && !zeroAllowed))
        return std::nullopt;
    return ohms;
}

// A lone "-4.7k" or "-.5" is a (negative) target, not an option.
bool LooksLikeNumber(std::string_view arg)
{
    return arg.size() > 1 && arg[0] == '-' &&
           ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
}

bool IsFlag(std::string_view name)
{
    return name == "--help" || name == "-h" || name == "--desc" || name == "--worst-case";
}

bool TakesValue(std::string_view name)
{
    for (const std::string_view known :
         {"--pattern", "--series", "--limit", "--sort", "--output", "--format", "--stock",
          "--exclude", "--min", "--max", "--resistors", "--shapes", "--best", "--total",
          "--tolerance", "--vref"})
        if (name == known)
            return true;
    return false;
}

std::string Bad(std::string_view name, std::string_view what, std::string_view value)
{
    return std::string(name) + ": " + std::string(what) + ": " + std::string(value);
}

std::optional<std::string> ApplyBase(std::string_view name, std::string_view value, CliOptions& o)
{
    if (name == "--pattern") {
        const auto p = ReadPattern(value);
        if (!p) return Bad(name, "unknown pattern", value);
        o.pattern = *p;
    } else if (name == "--series") {
        const auto s = ReadSeriesName(value);
        if (!s) return Bad(name, "unknown series", value);
        o.ext.source.m_eSeries = *s;
        if (*s == ESeries::E6) o.series = 1002;
        else if (*s == ESeries::E12) o.series = 1003;
        else if (*s == ESeries::E24) o.series = 1004;
        else o.ext.selected = true;  // the base tables stop at E24
    } else if (name == "--limit") {
        const auto limit = ReadWholeNumber(value);
        if (!limit) return Bad(name, "not one number", value);
        if (*limit < 0.0) return Bad(name, "negative", value);
        o.limit = *limit;
        if (o.limit > kLimitMost) {  // as the window lowers a typed limit
            o.limit = kLimitMost;
            o.notes.push_back("pairo-cli: --limit " + std::string(value) + " is above 10; 10 is used");
        }
    } else if (name == "--sort") {
        const auto c = ReadWholeInt(value, 0, 3);
        if (!c) return Bad(name, "not a column 0 to 3", value);
        o.sortColumn = *c;
        o.sortGiven = true;
    } else if (name == "--format") {
        if (value == "text") o.format = ECliFormat::Text;
        else if (value == "csv") o.format = ECliFormat::Csv;
        else if (value == "json") o.format = ECliFormat::Json;
        else return Bad(name, "not text, csv or json", value);
    } else if (name == "--output") {
        if (value.empty()) return std::string(name) + ": needs a file name";
        o.output = std::string(value);
    }
    return std::nullopt;
}

std::optional<std::string> ApplyExtended(std::string_view name, std::string_view value, CliExtended& e)
{
    e.selected = true;
    if (name == "--stock") {
        if (value.empty()) return std::string(name) + ": needs a file name";
        e.source.m_strStockFile = std::string(value);
    } else if (name == "--exclude") {
        for (std::size_t from = 0;;) {
            const std::size_t comma = std::min(value.find(',', from), value.size());
            const std::string_view item = value.substr(from, comma - from);
            const auto ohms = ReadOhms(item);
            if (!ohms) return Bad(name, "not a resistance", item);
            e.source.m_exclusions.push_back(*ohms);
            if (comma == value.size()) break;
            from = comma + 1;
        }
    } else if (name == "--min" || name == "--max" || name == "--total") {
        const auto ohms = ReadOhms(value, name == "--min");
        if (!ohms) return Bad(name, "not a resistance", value);
        if (name == "--min") e.source.m_range.m_dMin = *ohms;
        else if (name == "--max") e.source.m_range.m_dMax = *ohms;
        else e.total = *ohms;
    } else if (name == "--resistors") {
        const auto n = ReadWholeInt(value, 1, 4);
        if (!n) return Bad(name, "not 1 to 4", value);
        e.resistors = *n;
    } else if (name == "--shapes") {
        if (value != "all" && value != "pattern") return Bad(name, "not all or pattern", value);
        e.shapesPattern = value == "pattern";
    } else if (name == "--best") {
        const auto n = ReadWholeInt(value, 1, 999);
        if (!n) return Bad(name, "not 1 to 999", value);
        e.best = *n;
    } else if (name == "--tolerance") {
        std::string_view number = value;
        if (!number.empty() && number.back() == '%') number.remove_suffix(1);
        const auto t = ReadWholeNumber(number);
        // 100 % or more would let a part reach zero or below.
        if (!t || !(*t >= 0.0 && *t < 100.0)) return Bad(name, "not a percentage from 0 below 100", value);
        e.source.m_dTolerance = *t;
    } else if (name == "--vref") {
        const auto v = ReadWholeNumber(value);
        if (!v || !std::isfinite(*v) || *v <= 0.0) return Bad(name, "not a positive voltage", value);
        e.vref = *v;
    }
    return std::nullopt;
}

bool IsExtended(std::string_view name)
{
    return name != "--pattern" && name != "--series" && name != "--limit" && name != "--sort" &&
           name != "--format" && name != "--output";
}

// Combinations that no single option shows wrong.
std::optional<std::string> CheckTogether(const std::vector<std::string_view>& given, const CliOptions& o)
{
    auto has = [&given](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    const CliExtended& e = o.ext;
    if (!e.selected)
        return std::nullopt;
    if (o.sortGiven)
        return std::string(has("--sort") ? "--sort" : "--desc") +
               ": the extended search has its own order (by error)";
    if (e.source.m_strStockFile && has("--series"))
        return "--stock: a stock list takes the place of --series";
    if (e.source.m_range.m_dMin > e.source.m_range.m_dMax)
        return "--min: above --max";
    if (e.vref > 0.0 && o.pattern != CALC_TYPE_NONINVERTING)
        return "--vref: only with --pattern noninverting";
    const bool resistance = o.pattern == CALC_TYPE_SERIES || o.pattern == CALC_TYPE_PARALLEL;
    if (!resistance && e.resistors < 2)
        return "--resistors: a divider or a gain needs 2 to 4: " + std::to_string(e.resistors);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseCliOptions(const std::vector<std::string>& args, CliOptions& o)
{
    bool optionsEnded = false;
    std::vector<std::string_view> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-" || LooksLikeNumber(arg)) {
            if (o.target)
                return "more than one target given";
            o.target = std::string(arg);
            continue;
        }
        if (arg == "--") { optionsEnded = true; continue; }
        if (arg == "--help" || arg == "-h") { o.help = true; continue; }
        if (arg == "--desc") { o.descending = o.sortGiven = true; given.push_back(arg); continue; }
        if (arg == "--worst-case") { o.ext.worstCase = o.ext.selected = true; continue; }

        std::string_view name = arg;
        std::optional<std::string_view> value;
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (IsFlag(name))
            return std::string(name) + " takes no value";
        if (!TakesValue(name))
            return "unknown option " + std::string(name);
        if (!value) {
            if (i + 1 >= args.size())
                return std::string(name) + " needs a value";
            value = args[++i];
        }
        given.push_back(name);
        auto problem = IsExtended(name) ? ApplyExtended(name, *value, o.ext) : ApplyBase(name, *value, o);
        if (problem)
            return problem;
    }
    if (o.help)
        return std::nullopt;
    if (!o.target)
        return "no target given";
    return CheckTogether(given, o);
}
