#include "cli/BatchRun.h"

#include "cli/BaseRun.h"
#include "cli/CliOutput.h"
#include "cli/ExtendedRun.h"
#include "cli/OptionValues.h"
#include "document/TextFormats.h"
#include "networks/ValueSet.h"
#include "valuetext/ValueText.h"

#include <cstdio>
#include <memory>

namespace {

// A target is a short text: a longer line is no target, and is not kept whole in memory.
constexpr std::size_t kLineMost = 4096;

struct CBatchLine {
    int m_nLine = 0;
    std::string m_strText;
};

// The next line that holds a target, without its comment and surrounding blanks; false at
// the end of the file. A line past kLineMost comes back cut, for the caller to refuse.
bool NextTargetLine(std::FILE* file, CBatchLine& line)
{
    for (;;) {
        std::string text;
        int c = 0;
        bool any = false;
        while ((c = std::getc(file)) != EOF && c != '\n') {
            any = true;
            if (text.size() <= kLineMost)
                text += static_cast<char>(c);
        }
        if (c == EOF && !any)
            return false;
        ++line.m_nLine;
        text = text.substr(0, text.find('#'));
        const std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        line.m_strText = text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
        return true;
    }
}

// The target's rows behind "line,target," (the header once, before the first answered line).
void AppendCsvRows(const CBatchLine& line, const std::string& csv, bool& headerDone, std::string& out)
{
    const std::string cells = FormatText("%d,", {line.m_nLine}) + CsvField(line.m_strText) + ",";
    bool header = true;
    for (std::size_t from = 0; from < csv.size();) {
        const std::size_t end = csv.find("\r\n", from);
        const std::string row = csv.substr(from, end - from);
        from = end == std::string::npos ? csv.size() : end + 2;
        if (header && !headerDone)
            out += "line,target," + row + "\r\n";
        else if (!header)
            out += cells + row + "\r\n";
        header = false;
    }
    headerDone = true;
}

}  // namespace

void RunBatch(const CliOptions& o, CliResult& result)
{
    CValueSet values;
    if (o.ext.selected && !LoadExtendedValues(o.ext, values, result))
        return;
    const std::string name = InputName(*o.batch);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(InputPath(*o.batch).c_str(), "rb"),
                                                             std::fclose);
    if (!file) {
        result.exitCode = CLI_EXIT_USAGE;
        result.err += "pairo-cli: cannot read " + name + "\n";
        return;
    }
    bool bad = false, unanswered = false, csvHeader = false;
    std::string out, jsonItems;
    CBatchLine line;
    while (NextTargetLine(file.get(), line)) {
        const std::string where = FormatText("pairo-cli: %s:%d: ", {name, line.m_nLine});
        const auto value = line.m_strText.size() <= kLineMost ? ReadCliTarget(line.m_strText) : std::nullopt;
        if (!value) {
            bad = true;
            result.err += where + TargetProblem(line.m_strText.substr(0, 80)) + "\n";
            continue;
        }
        CliOptions one = o;
        one.output.reset();
        one.target = line.m_strText;
        one.targetValue = *value;
        CliResult r;
        if (o.ext.selected)
            SearchExtended(one, values, r);
        else
            RunBase(one, r);
        if (r.exitCode != CLI_EXIT_ANSWERS) {
            unanswered = true;
            result.err += where + line.m_strText + ": " + r.err;
        }
        if (o.format == ECliFormat::Csv)
            AppendCsvRows(line, r.out, csvHeader, out);
        else if (o.format == ECliFormat::Json && !r.out.empty())
            jsonItems += FormatText("%s  {\"line\": %d, \"target_text\": ", {jsonItems.empty() ? "" : ",\n", line.m_nLine}) +
                         JsonString(line.m_strText) + ", \"document\": " + r.out.substr(0, r.out.find_last_not_of('\n') + 1) + "}";
        else if (!r.out.empty())
            out += "== " + line.m_strText + " ==\n" + r.out + "\n";
    }
    if (o.format == ECliFormat::Json)
        out = "{\"format_version\": 1, \"batch\": [\n" + jsonItems + (jsonItems.empty() ? "" : "\n") + "]}\n";
    result.exitCode = bad ? CLI_EXIT_USAGE : unanswered ? CLI_EXIT_NO_ANSWERS : CLI_EXIT_ANSWERS;
    DeliverOutput(std::move(out), o.output, result);
}
