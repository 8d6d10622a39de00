#include "cli/OptionParser.h"

#include <getopt.h>

namespace {

// Long options are told apart from short ones by values past every character.
constexpr int kLongBase = 0x100;
// What getopt_long returns past the options, and for an operand (with "-" leading its
// short options).
constexpr int kGetoptEnd = -1;
constexpr int kGetoptOperand = 1;

bool LooksLikeNegativeNumber(std::string_view arg)
{
    return arg.size() > 1 && arg[0] == '-' && ((arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.');
}

std::string LongName(const COptionDef& entry)
{
    return std::string("--") + entry.m_pszName;
}

// The option named by a typed "--word" or "--word=value" that getopt refused.
std::string UnknownOrAmbiguous(std::string_view typed, std::span<const COptionDef> options)
{
    typed = typed.substr(0, typed.find('='));
    if (typed.substr(0, 2) != "--")  // a short option: getopt names it in optopt
        return "unknown option " + std::string(typed);
    const std::string_view word = typed.substr(2);
    std::string candidates;
    for (const COptionDef& entry : options)
        if (std::string_view(entry.m_pszName).starts_with(word))
            candidates += (candidates.empty() ? "" : ", ") + LongName(entry);
    if (candidates.find(',') != std::string::npos)
        return std::string(typed) + " is ambiguous: " + candidates;
    return "unknown option " + std::string(typed);
}

const COptionDef* OptionOf(int code, std::span<const COptionDef> options)
{
    if (code >= kLongBase && code - kLongBase < static_cast<int>(options.size()))
        return &options[code - kLongBase];
    for (const COptionDef& entry : options)
        if (entry.m_cShort != 0 && entry.m_cShort == code)
            return &entry;
    return nullptr;
}

// getopt's tables of the options.
struct CGetoptTables {
    explicit CGetoptTables(std::span<const COptionDef> options)
    {
        for (std::size_t i = 0; i < options.size(); ++i) {
            m_longs.push_back({options[i].m_pszName, options[i].m_bValue ? required_argument : no_argument,
                               nullptr, kLongBase + static_cast<int>(i)});
            if (options[i].m_cShort != 0)
                m_strShorts += std::string(1, options[i].m_cShort) + (options[i].m_bValue ? ":" : "");
        }
        m_longs.push_back({nullptr, 0, nullptr, 0});
    }
    // "-": operands come back in order as code 1; ":": a missing value comes back as ':'.
    std::string m_strShorts = "-:";
    std::vector<option> m_longs;
};

// The words as getopt takes them: a program name, then an empty first operand that starts
// getopt's scan, so that the words after it can be looked at before getopt sees them
// (optind 0 alone would restart the scan), then the arguments.
class CArgv {
public:
    explicit CArgv(const std::vector<std::string>& args) : m_copies(args)
    {
        m_argv.push_back(m_strProgram.data());
        m_argv.push_back(m_strOpening.data());
        for (std::string& arg : m_copies)
            m_argv.push_back(arg.data());
        m_argv.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(m_argv.size()) - 1; }
    char** Data() { return m_argv.data(); }

private:
    std::string m_strProgram = "pairo-cli";
    std::string m_strOpening;
    std::vector<std::string> m_copies;
    std::vector<char*> m_argv;
};

}  // namespace

std::optional<std::string> ParseOptionList(const std::vector<std::string>& args,
                                           std::span<const COptionDef> options,
                                           const OptionHandler& onOption,
                                           const OperandHandler& onOperand)
{
    const CGetoptTables tables(options);
    CArgv words(args);
    const int argc = words.Count();
    char** argv = words.Data();

    opterr = 0;
    optind = 0;  // a fresh scan, whatever an earlier call left
    bool opened = false, atWordStart = false;
    for (;;) {
        // getopt would take a negative target for a cluster of short options.
        if (opened && atWordStart && optind < argc && LooksLikeNegativeNumber(argv[optind])) {
            if (auto problem = onOperand(argv[optind++]))
                return problem;
            continue;
        }
        const int before = optind;
        const int code = getopt_long(argc, argv, tables.m_strShorts.c_str(), tables.m_longs.data(), nullptr);
        atWordStart = optind != before;
        if (code == kGetoptEnd)
            break;
        if (code == kGetoptOperand && !opened) {
            opened = true;
            continue;
        }
        if (code == kGetoptOperand) {
            if (auto problem = onOperand(optarg))
                return problem;
            continue;
        }
        if (code == '?' || code == ':') {
            const COptionDef* entry = OptionOf(optopt, options);
            if (!entry)
                return optopt != 0 && optopt < kLongBase
                           ? "unknown option -" + std::string(1, static_cast<char>(optopt))
                           : UnknownOrAmbiguous(argv[optind - 1], options);
            return LongName(*entry) + (code == ':' ? " needs a value" : " takes no value");
        }
        const COptionDef* entry = OptionOf(code, options);
        if (auto problem = onOption(LongName(*entry), entry->m_bValue ? optarg : ""))
            return problem;
    }
    for (int i = optind; i < argc; ++i)  // after "--"
        if (auto problem = onOperand(argv[i]))
            return problem;
    return std::nullopt;
}
