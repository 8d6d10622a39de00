#include "cli/BomFormat.h"

#include "cli/NetworkTable.h"
#include "cli/TextTable.h"

#include "document/TextFormats.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

std::vector<double> Resistors(const CNetworkAnswer& a)
{
    return std::vector<double>(a.m_dR.begin(), a.m_dR.begin() + a.m_nCount);
}

// A value as the extended table writes it: four places with k or M.
std::string ValueCell(double value)
{
    std::string text;
    FormatEng(text, "%.4f", value);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

const char* const kStageNames[3] = {"distinct values", "values not in the keep list",
                                    "sum of |error| in percent"};

}  // namespace

std::string BomReportText(const CBomReport& report)
{
    std::vector<std::vector<std::string>> cells;
    cells.push_back({"name", "shape", "resistors", "value", "error"});
    for (const CBomReportRow& row : report.m_rows) {
        std::string resistors;
        for (double r : Resistors(row.m_answer))
            resistors += (resistors.empty() ? "" : " ") + ResistorCell(r);
        cells.push_back({row.m_strName, ShapeText(row.m_answer), resistors,
                         ValueCell(row.m_answer.m_dValue),
                         // A last-bit error (1.8 V from 0.6 V × 3) reads as +0.0000, not -0.0000.
                         FormatText("%+.4f%%", {std::fabs(row.m_answer.m_dError) < 5e-5
                                                  ? 0.0
                                                  : row.m_answer.m_dError})});
    }
    std::string out = AlignedTable(cells, {false, false, false, true, true});
    out += FormatText("\nvalues (%d):\n", {static_cast<int>(report.m_values.size())});
    size_t valueWidth = 0;
    for (const CBomValueCount& v : report.m_values)
        valueWidth = std::max(valueWidth, TerminalColumns(ResistorCell(v.m_dValue)));
    for (const CBomValueCount& v : report.m_values) {
        const std::string cell = ResistorCell(v.m_dValue);
        out += "  " + std::string(valueWidth - TerminalColumns(cell), ' ') + cell;
        out += FormatText("  x%d", {v.m_nCount});
        if (report.m_bKeepList && !v.m_bKept)
            out += "  new";
        out += "\n";
    }
    out += FormatText("\ndistinct values: %d before (each target on its own best answer), %d after\n",
                      {report.m_nDistinctBefore, static_cast<int>(report.m_values.size())});
    if (report.m_bKeepList)
        out += FormatText("values not in the keep list: %d\n", {report.m_nNewValues});
    if (report.m_eStatus == EBomStatus::Optimal) {
        out += FormatText("proven optimal in %.2f s\n", {report.m_dSeconds});
    } else {
        const int stage = std::clamp(report.m_nUnprovenStage, 0, 2);
        const std::string bound = stage == 2 ? FormatText("%.4f", {report.m_dBound})
                                             : FormatText("%.0f", {report.m_dBound});
        out += FormatText("not proven optimal: stopped at the time limit after %.2f s; "
                          "%s: bound %s\n",
                          {report.m_dSeconds, kStageNames[stage], bound});
    }
    return out;
}

std::string BomReportCsv(const CBomReport& report)
{
    std::string out = "name,shape,R1,R2,R3,R4,value,error_percent\r\n";
    for (const CBomReportRow& row : report.m_rows) {
        out += CsvField(row.m_strName) + "," + CsvField(ShapeText(row.m_answer));
        for (int k = 0; k < 4; ++k)
            out += "," + (k < row.m_answer.m_nCount ? FormatShortest(row.m_answer.m_dR[k]) : "");
        out += "," + FormatShortest(row.m_answer.m_dValue) + "," +
               FormatShortest(row.m_answer.m_dError) + "\r\n";
    }
    out += "\r\nvalue,count\r\n";
    for (const CBomValueCount& v : report.m_values)
        out += FormatShortest(v.m_dValue) + FormatText(",%d\r\n", {v.m_nCount});
    out += "\r\ndistinct_before,distinct_after,new_values,proven_optimal,seconds\r\n";
    out += FormatText("%d,%d,%d,%s,", {report.m_nDistinctBefore,
                                       static_cast<int>(report.m_values.size()),
                                       report.m_nNewValues,
                                       report.m_eStatus == EBomStatus::Optimal ? "true" : "false"});
    out += FormatShortest(report.m_dSeconds) + "\r\n";
    return out;
}

std::string BomReportJson(const CBomReport& report)
{
    std::string out = "{\n  " + JsonFormatVersionField() + ",\n  \"targets\": [";
    for (size_t i = 0; i < report.m_rows.size(); ++i) {
        const CBomReportRow& row = report.m_rows[i];
        out += i ? ",\n    " : "\n    ";
        out += "{\"name\": " + JsonString(row.m_strName) +
               ", \"shape\": " + JsonString(ShapeText(row.m_answer)) + ", \"resistors\": [";
        const std::vector<double> r = Resistors(row.m_answer);
        for (size_t k = 0; k < r.size(); ++k)
            out += (k ? ", " : "") + JsonNumber(r[k]);
        out += "], \"value\": " + JsonNumber(row.m_answer.m_dValue) +
               ", \"error_percent\": " + JsonNumber(row.m_answer.m_dError) + "}";
    }
    out += "\n  ],\n  \"values\": [";
    for (size_t i = 0; i < report.m_values.size(); ++i) {
        out += i ? ",\n    " : "\n    ";
        out += "{\"value\": " + JsonNumber(report.m_values[i].m_dValue) +
               FormatText(", \"count\": %d}", {report.m_values[i].m_nCount});
    }
    out += "\n  ],\n";
    out += FormatText("  \"distinct_before\": %d,\n  \"distinct_after\": %d,\n"
                      "  \"new_values\": %d,\n  \"proven_optimal\": %s,\n",
                      {report.m_nDistinctBefore, static_cast<int>(report.m_values.size()),
                       report.m_nNewValues,
                       report.m_eStatus == EBomStatus::Optimal ? "true" : "false"});
    out += "  \"seconds\": " + JsonNumber(report.m_dSeconds) + "\n}\n";
    return out;
}
