#include "cli/PairoCli.h"

#include "cli/BomCli.h"

#include "document/AnswerExport.h"
#include "document/PairoDoc.h"
#include "engine/CombinationCalc.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/SafeSave.h"
#include "ui/logic/ViewText.h"
#include "valuetext/ValueText.h"

#include <charconv>
#include <optional>
#include <string_view>

const char* const kPairoCliUsage =
    "usage: pairo-cli [--pattern P] [--series S] [--limit L] [--sort C] [--desc] [--output FILE] TARGET\n"
    "       pairo-cli bom FILE [options]  (several targets, fewest distinct values; bom --help)\n"
    "  P  0-4 or series, parallel, inverting, noninverting, divider (default parallel)\n"
    "  S  E6, E12 or E24 (default E24)\n"
    "  L  error limit in percent, at most 10 (default 1.0)\n"
    "  C  sort column 0-3: R1, R2, value, error (default 0)\n"
    "  --desc         sort descending\n"
    "  --output FILE  write the CP932 export file instead of printing the answers\n"
    "  TARGET         e.g. 4.7k, 2.2M, 50%, 20dB\n";

namespace {

struct CliOptions {
    int pattern = CALC_TYPE_PARALLEL;
    int series = 1004;
    double limit = 1.0;
    int sortColumn = 0;
    bool descending = false;
    bool help = false;
    std::optional<std::string> output;
    std::optional<std::string> target;
};

std::optional<int> ReadSmallInt(std::string_view text, int lo, int hi)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

std::optional<int> ReadPattern(std::string_view text)
{
    static constexpr std::string_view names[] = {"series", "parallel", "inverting", "noninverting",
                                                 "divider"};
    for (int i = 0; i < 5; ++i)
        if (text == names[i])
            return i;
    return ReadSmallInt(text, 0, 4);
}

std::optional<int> ReadSeries(std::string_view text)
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

// Returns an explanation on a usage error.
std::optional<std::string> Parse(const std::vector<std::string>& args, CliOptions& o)
{
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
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
        const bool known = name == "--pattern" || name == "--series" || name == "--limit" ||
                           name == "--sort" || name == "--output";
        if (!known)
            return "unknown option " + std::string(name);
        if (!value) {
            if (i + 1 >= args.size())
                return std::string(name) + " needs a value";
            value = args[++i];
        }
        if (name == "--pattern") {
            const auto p = ReadPattern(*value);
            if (!p) return "unknown pattern " + std::string(*value);
            o.pattern = *p;
        } else if (name == "--series") {
            const auto s = ReadSeries(*value);
            if (!s) return "unknown series " + std::string(*value);
            o.series = *s;
        } else if (name == "--limit") {
            std::size_t used = 0;
            o.limit = ReadNumber(*value, &used);
            if (used == 0) return "the limit is not a number: " + std::string(*value);
            if (o.limit > 10.0) o.limit = 10.0;  // as the window lowers a typed limit
        } else if (name == "--sort") {
            const auto c = ReadSmallInt(*value, 0, 3);
            if (!c) return "the sort column must be 0 to 3";
            o.sortColumn = *c;
        } else {
            if (value->empty()) return "--output needs a file name";
            o.output = std::string(*value);
        }
    }
    if (!o.help && !o.target)
        return "no target given";
    return std::nullopt;
}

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

CliResult RunPairoCli(const std::vector<std::string>& args)
{
    if (!args.empty() && args[0] == "bom")
        return RunBomCli(std::vector<std::string>(args.begin() + 1, args.end()));
    CliResult result;
    CliOptions o;
    if (const auto problem = Parse(args, o)) {
        result.exitCode = 2;
        result.err = "pairo-cli: " + *problem + "\n" + kPairoCliUsage;
        return result;
    }
    if (o.help) {
        result.out = kPairoCliUsage;
        return result;
    }

    CMemoryProfile profile;  // the companion reads and writes no settings
    CPairoDoc doc(profile);
    CCliView view;
    doc.AddView(&view);
    doc.m_nSortColumn = o.sortColumn;
    doc.m_nCalcType = o.pattern;
    // The window reads the target box into 32 bytes: the first 31 CP932 bytes count.
    const std::string targetText = Cp932Prefix(*o.target, 31);
    doc.m_dTarget = ParseTarget(targetText.c_str());
    doc.m_nSeries = o.series;
    doc.m_dErrLimit = o.limit;
    doc.RunCalc();

    if (view.m_lastHint != CALC_FOUND) {
        result.exitCode = 1;
        result.err = OutcomeMessage(view.m_lastHint, doc.m_dTarget).value_or("") + "\n";
        doc.RemoveView(&view);
        return result;
    }
    if (o.descending)
        doc.SortAnswers(-1);  // a second click on the sort column

    if (o.output) {
        std::string message;
        const MessageBoxHandler previous = SetMessageBoxHandler([&message](std::string_view text, unsigned) {
            message = std::string(text);
            return IDOK;
        });
        const SaveResult saved = SaveDocumentTo(doc, *o.output);
        SetMessageBoxHandler(previous);
        if (!saved.ok) {
            result.exitCode = 1;
            result.err = "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。\n" + saved.error + "\n";
        }
    } else {
        const ExportInputs inputs{doc.m_dTarget, doc.m_nCalcType, doc.m_nSeries, doc.m_dErrLimit};
        WriteAnswerExport(inputs, doc.GetAnswerList(),
                          [&result](std::string_view text) { result.out.append(text); });
    }
    doc.RemoveView(&view);
    return result;
}
