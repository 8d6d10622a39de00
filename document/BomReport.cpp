// The csv and json documents of the bom report.
#include "document/BomReport.h"

#include "document/TextFormats.h"
#include "valuetext/ValueText.h"

namespace {

// Takes the first m_nCount slots of the fixed array, so the count must not exceed the array's
// size. An answer with two resistors gives a list of two, and its unused slots never reach the
// json.
std::vector<double> Resistors(const CNetworkAnswer& a)
{
    return std::vector<double>(a.m_dR.begin(), a.m_dR.begin() + a.m_nCount);
}

// The keys of the stages, as csv and json name them.
const char* const kStageKeys[3] = {"count", "new_values", "error_sum"};

}  // namespace

std::string BomReportCsv(const CBomReport& report)
{
    std::string out = "name,shape,R1,R2,R3,R4,value,error_percent\r\n";
    for (const CBomReportRow& row : report.m_rows) {
        out += CsvField(row.m_strName) + "," + CsvField(ShapeText(row.m_answer));
        // All four cells are written, filled or not, so that value and error_percent keep their
        // columns: resistors 100 and 220 give ",100,220,," before the comma of the value.
        for (int k = 0; k < 4; ++k)
            out += "," + (k < row.m_answer.m_nCount ? FormatShortest(row.m_answer.m_dR[k]) : "");
        out += "," + FormatShortest(row.m_answer.m_dValue) + "," +
               FormatShortest(row.m_answer.m_dError) + "\r\n";
    }
    // The last row has already ended its line, so this leading CRLF makes the empty line that
    // parts two blocks with different column counts.
    out += "\r\nvalue,count\r\n";
    for (const CBomValueCount& v : report.m_values)
        out += FormatShortest(v.m_dValue) + FormatText(",%d\r\n", {v.m_nCount});
    out += "\r\ndistinct_before,distinct_after,new_values,proven_optimal,seconds\r\n";
    // distinct_after is the length of m_values, which therefore needs one entry per distinct
    // value. The line stays open after its last comma for the seconds, which are added in their
    // shortest text.
    out += FormatText("%d,%d,%d,%s,", {report.m_nDistinctBefore,
                                       static_cast<int>(report.m_values.size()),
                                       report.m_nNewValues,
                                       report.m_eStatus == EBomStatus::Optimal ? "true" : "false"});
    out += FormatShortest(report.m_dSeconds) + "\r\n";
    // The stage's numeric value picks the key, so kStageKeys must keep the order of EBomStage.
    out += "\r\nstage,bound,gap\r\n" + std::string(kStageKeys[static_cast<int>(report.m_eStage)]) +
           "," + FormatShortest(report.m_dBound) + "," + FormatShortest(report.m_dGap) + "\r\n";
    return out;
}

namespace {

// The json of a choice's targets and values, its lines indented by `indent`.
std::string JsonChoice(const std::vector<CBomReportRow>& rows,
                       const std::vector<CBomValueCount>& values, const std::string& indent)
{
    // The text has no enclosing braces and no trailing comma: BomReportJson sets it into the top
    // object with an indent of two spaces and into each alternative with six.
    std::string out = "\"targets\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        const CBomReportRow& row = rows[i];
        // The separator goes before an item, not after it: the first gets a bare line feed, later
        // ones a comma too, so no comma is left before the closing bracket.
        out += (i ? ",\n" : "\n") + indent + "  ";
        out += "{\"name\": " + JsonString(row.m_strName) +
               ", \"shape\": " + JsonString(ShapeText(row.m_answer)) + ", \"resistors\": [";
        const std::vector<double> r = Resistors(row.m_answer);
        for (size_t k = 0; k < r.size(); ++k)
            out += (k ? ", " : "") + JsonNumber(r[k]);
        out += "], \"value\": " + JsonNumber(row.m_answer.m_dValue) +
               ", \"error_percent\": " + JsonNumber(row.m_answer.m_dError) + "}";
    }
    out += "\n" + indent + "],\n" + indent + "\"values\": [";
    for (size_t i = 0; i < values.size(); ++i) {
        out += (i ? ",\n" : "\n") + indent + "  ";
        out += "{\"value\": " + JsonNumber(values[i].m_dValue) +
               FormatText(", \"count\": %d}", {values[i].m_nCount});
    }
    return out + "\n" + indent + "]";
}

}  // namespace

std::string BomReportJson(const CBomReport& report)
{
    std::string out = "{\n  " + JsonFormatVersionField() + ",\n  " + JsonChoice(report.m_rows, report.m_values, "  ") + ",\n";
    out += FormatText("  \"distinct_before\": %d,\n  \"distinct_after\": %d,\n"
                      "  \"new_values\": %d,\n  \"proven_optimal\": %s,\n",
                      {report.m_nDistinctBefore, static_cast<int>(report.m_values.size()),
                       report.m_nNewValues,
                       report.m_eStatus == EBomStatus::Optimal ? "true" : "false"});
    out += "  \"seconds\": " + JsonNumber(report.m_dSeconds) + ",\n";
    out += "  \"stage\": " + JsonString(kStageKeys[static_cast<int>(report.m_eStage)]) + ",\n";
    out += "  \"bound\": " + JsonNumber(report.m_dBound) + ",\n";
    out += "  \"gap\": " + JsonNumber(report.m_dGap);
    // The gap above ends without a comma because this member may be absent; when there are
    // alternatives, the block brings its own comma.
    if (!report.m_alternatives.empty()) {
        out += ",\n  \"alternatives\": [";
        for (size_t i = 0; i < report.m_alternatives.size(); ++i) {
            const CBomChoiceReport& a = report.m_alternatives[i];
            out += (i ? ",\n" : "\n") + std::string("    {") +
                   JsonChoice(a.m_rows, a.m_values, "      ") +
                   FormatText(",\n      \"distinct\": %d, \"new_values\": %d, \"error_sum_percent\": ",
                              {static_cast<int>(a.m_values.size()), a.m_nNewValues}) +
                   JsonNumber(a.m_dErrorSum) + "}";
        }
        out += "\n  ]";
    }
    return out + "\n}\n";
}
