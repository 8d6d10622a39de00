#include "cli/CliOptions.h"

#include "cli/PairoCli.h"
#include "document/AnswerFormats.h"
#include "valuetext/ValueText.h"

#include <charconv>
#include <string_view>

const char* const kPairoCliUsage =
    "usage: pairo-cli [OPTION]... TARGET\n"
    "  --pattern P     0-4 or series, parallel, inverting, noninverting, divider (default parallel)\n"
    "  --series S      E6, E12 or E24 (default E24)\n"
    "  --limit L       error limit in percent, at most 10 (default 1.0)\n"
    "  --sort C        sort column 0-3: R1, R2, value, error (default 0)\n"
    "  --desc          sort descending\n"
    "  --format F      text, csv or json (default text)\n"
    "  --output FILE   save the answers in FILE instead of printing them; text is saved\n"
    "                  as the CP932 export file\n"
    "  TARGET          e.g. 4.7k, 2.2M, 50%, 20dB\n"
    "exit status: 0 answers, 1 an outcome without answers (its message on standard error),\n"
    "  2 a usage error, 3 the answers could not be written or saved\n";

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

// The whole text must be one number of the value text's grammar.
std::optional<double> ReadWholeNumber(std::string_view text)
{
    std::size_t used = 0;
    const double value = ReadNumber(text, &used);
    if (used == 0 || used != text.size())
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

std::optional<int> ReadBaseSeries(std::string_view text)
{
    if (text == "E6" || text == "e6") return 1002;
    if (text == "E12" || text == "e12") return 1003;
    if (text == "E24" || text == "e24") return 1004;
    return std::nullopt;
}

// A lone "-4.7k" or "-.5" is a (negative) target, not an option.
bool LooksLikeNumber(std::string_view arg)
{
    return arg.size() > 1 && arg[0] == '-' &&
           ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
}

bool IsFlag(std::string_view name)
{
    return name == "--help" || name == "-h" || name == "--desc";
}

bool TakesValue(std::string_view name)
{
    for (const std::string_view known : {"--pattern", "--series", "--limit", "--sort", "--output",
                                         "--format"})
        if (name == known)
            return true;
    return false;
}

std::string Bad(std::string_view name, std::string_view what, std::string_view value)
{
    return std::string(name) + ": " + std::string(what) + ": " + std::string(value);
}

std::optional<std::string> ApplyValue(std::string_view name, std::string_view value, CliOptions& o)
{
    if (name == "--pattern") {
        const auto p = ReadPattern(value);
        if (!p) return Bad(name, "unknown pattern", value);
        o.pattern = *p;
    } else if (name == "--series") {
        const auto s = ReadBaseSeries(value);
        if (!s) return Bad(name, "unknown series", value);
        o.series = *s;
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

}  // namespace

std::optional<std::string> ParseCliOptions(const std::vector<std::string>& args, CliOptions& o)
{
    bool optionsEnded = false;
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
        if (arg == "--desc") { o.descending = true; continue; }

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
        if (auto problem = ApplyValue(name, *value, o))
            return problem;
    }
    if (!o.help && !o.target)
        return "no target given";
    return std::nullopt;
}
