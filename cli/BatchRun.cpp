#include "cli/BatchRun.h"

#include "cli/BaseRun.h"
#include "cli/CliOutput.h"
#include "cli/ExtendedRun.h"
#include "cli/OptionValues.h"
#include "document/TextFormats.h"
#include "networks/ValueSet.h"
#include "valuetext/TextLines.h"
#include "valuetext/PlainText.h"
#include "valuetext/ValueText.h"

#include <cstring>

namespace {

struct CBatchLine {
    int m_nLine = 0;
    std::string m_strText;  // without its comment and surrounding blanks
};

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
    CBatchSink sink(streams, o.output.has_value(), result);
    const bool json = o.format == ECliFormat::Json;
    bool bad = false, unanswered = false, first = true, writing = !json || sink.Out("{\"format_version\": 1, \"batch\": [\n");
    // Each target as its line is read, so that the answers stream out while the input goes on.
    const auto onLine = [&](int number, std::string_view raw, CFileError&) {
        const CBatchLine line{number, std::string(Trim(raw.substr(0, raw.find('#'))))};
        if (line.m_strText.empty())
            return true;
        const std::string where = FormatText("pairo-cli: %s:%d: ", {name, line.m_nLine});
        const auto value = ReadCliTarget(line.m_strText);
        if (!value) {
            bad = true;
            sink.Err(where + TargetProblem(line.m_strText) + "\n");
            return true;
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
        return writing;
    };
    if (!writing)
        return;
    CFileError error;
    const bool read = ReadTextLines(InputPath(*o.batch), onLine, error);
    if (!writing)
        return;  // standard output failed: exit 3 is set
    if (!read) {
        bad = true;  // a bound passed (an input without line ends, such as /dev/zero) or a read failed
        sink.Err("pairo-cli: " + CliFileErrorText(error) + "\n");
    }
    if (json && !sink.Out(first ? "]}\n" : "\n]}\n"))
        return;
    result.exitCode = bad ? CLI_EXIT_USAGE : unanswered ? CLI_EXIT_NO_ANSWERS : CLI_EXIT_ANSWERS;
    if (o.output)
        SaveBytesOutput(sink.m_strSaved, *o.output, result);
}
