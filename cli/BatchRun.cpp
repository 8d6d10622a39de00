#include "cli/BatchRun.h"

#include "cli/BaseRun.h"
#include "cli/CliOutput.h"
#include "cli/ExtendedRun.h"
#include "cli/OptionValues.h"
#include "document/TextFormats.h"
#include "networks/ValueSet.h"
#include "valuetext/PlainText.h"
#include "valuetext/ValueText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// A target is a short text: a longer line is no target, and is not kept whole in memory.
constexpr std::size_t kLineMost = 4096;

struct CBatchLine {
    int m_nLine = 0;
    std::string m_strText;
    bool m_bTooLong = false;  // past kLineMost: the rest of the input is not read
};

// The next line that holds a target, without its comment and surrounding blanks; false at
// the end of the file. Reading stops inside a line longer than kLineMost.
bool NextTargetLine(std::FILE* file, CBatchLine& line)
{
    for (;;) {
        std::string text;
        int c = 0;
        bool any = false;
        while (text.size() <= kLineMost && (c = std::getc(file)) != EOF && c != '\n') {
            any = true;
            text += static_cast<char>(c);
        }
        if (c == EOF && !any)
            return false;
        ++line.m_nLine;
        line.m_bTooLong = text.size() > kLineMost;
        if (line.m_bTooLong)
            return true;
        text = text.substr(0, text.find('#'));
        const std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        line.m_strText = text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
        return true;
    }
}

// The target's rows behind "line,target," (the header once, before the first answered line).
void AppendCsvRows(const CBatchLine& line, const std::string& csv, bool headerDone, std::string& out)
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
}

// Where the batch's texts go: to the streams as they are made where the caller gave them,
// else into the result; the answers for --output are kept for its one save.
class CBatchSink {
public:
    CBatchSink(const CliStreams& streams, bool saved, CliResult& result)
        : m_streams(streams), m_bSaved(saved), m_result(result) {}
    // False once standard output failed: the run stops there.
    bool Out(std::string_view text)
    {
        if (m_bSaved || !m_streams.out) {
            (m_bSaved ? m_strSaved : m_result.out) += text;
            return true;
        }
        if (const int error = m_streams.out(text); error != 0) {
            m_result.exitCode = CLI_EXIT_CANNOT_WRITE;
            Err(CannotWriteMessage(std::strerror(error)));
            return false;
        }
        return true;
    }
    void Err(std::string_view text)
    {
        if (m_streams.err)
            m_streams.err(text);  // nowhere left to tell of a failure here
        else
            m_result.err += text;
    }
    std::string m_strSaved;

private:
    const CliStreams& m_streams;
    const bool m_bSaved;
    CliResult& m_result;
};

// One line's answers in the batch's format; false once standard output failed.
bool EmitAnswers(const CliOptions& o, const CBatchLine& line, const std::string& answers, bool& first,
                 CBatchSink& sink)
{
    if (o.format == ECliFormat::Csv) {
        std::string rows;
        AppendCsvRows(line, answers, !first, rows);
        first = first && rows.empty();
        return sink.Out(rows);
    }
    if (answers.empty())
        return true;
    std::string text;
    if (o.format == ECliFormat::Json)
        text = FormatText("%s  {\"line\": %d, \"target_text\": ", {first ? "" : ",\n", line.m_nLine}) +
               JsonString(line.m_strText) + ", \"document\": " +
               answers.substr(0, answers.find_last_not_of('\n') + 1) + "}";
    else
        text = "== " + line.m_strText + " ==\n" + answers + "\n";
    first = false;
    return sink.Out(text);
}

}  // namespace

void RunBatch(const CliOptions& o, const CliStreams& streams, CliResult& result)
{
    CValueSet values;
    if (o.ext.selected && !LoadExtendedValues(o.ext, values, result))
        return;
    const std::string name = EscapeText(InputName(*o.batch));
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(InputPath(*o.batch).c_str(), "rb"),
                                                             std::fclose);
    if (!file) {
        result.exitCode = CLI_EXIT_USAGE;
        result.err += "pairo-cli: cannot read " + name + ": " + std::strerror(errno) + "\n";
        return;
    }
    CBatchSink sink(streams, o.output.has_value(), result);
    const bool json = o.format == ECliFormat::Json;
    bool bad = false, unanswered = false, first = true, writing = !json || sink.Out("{\"format_version\": 1, \"batch\": [\n");
    CBatchLine line;
    while (writing && NextTargetLine(file.get(), line)) {
        const std::string where = FormatText("pairo-cli: %s:%d: ", {name, line.m_nLine});
        if (line.m_bTooLong) {
            bad = true;
            sink.Err(where + FormatText("longer than %d bytes; the rest is not read\n", {int(kLineMost)}));
            break;  // an input without line ends, such as /dev/zero, would never end
        }
        const auto value = ReadCliTarget(line.m_strText);
        if (!value) {
            bad = true;
            sink.Err(where + TargetProblem(line.m_strText) + "\n");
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
            sink.Err(where + EscapeText(line.m_strText) + ": " + r.err);
        }
        writing = EmitAnswers(o, line, r.out, first, sink);
    }
    if (!writing)
        return;  // standard output failed: exit 3 is set
    if (std::ferror(file.get())) {
        bad = true;
        sink.Err("pairo-cli: cannot read " + name + ": " + std::strerror(errno) + "\n");
    }
    if (json && !sink.Out(first ? "]}\n" : "\n]}\n"))
        return;
    result.exitCode = bad ? CLI_EXIT_USAGE : unanswered ? CLI_EXIT_NO_ANSWERS : CLI_EXIT_ANSWERS;
    if (o.output)
        SaveBytesOutput(sink.m_strSaved, *o.output, result);
}
