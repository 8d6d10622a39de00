#include "cli/BomFormat.h"

#include "cli/NetworkTable.h"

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

// Terminal columns of a UTF-8 text: East Asian wide characters take two.
size_t DisplayWidth(std::string_view text)
{
    size_t width = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        unsigned cp = len == 1 ? b : b & (0x3F >> (len - 1));
        for (int k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                          (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                          (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                          (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
        width += wide ? 2 : 1;
        i += len;
    }
    return width;
}

void AppendPadded(std::string& out, const std::string& text, size_t width, bool right = false)
{
    const size_t w = DisplayWidth(text);
    const std::string pad(w < width ? width - w : 0, ' ');
    out += right ? pad + text : text + pad;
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
    std::vector<std::array<std::string, 5>> cells;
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
    std::array<size_t, 5> width{};
    for (const auto& line : cells)
        for (size_t k = 0; k < 5; ++k)
            width[k] = std::max(width[k], DisplayWidth(line[k]));
    std::string out;
    for (const auto& line : cells) {
        for (size_t k = 0; k < 5; ++k) {
            AppendPadded(out, line[k], width[k], k >= 3);
            out += k + 1 < 5 ? "  " : "\n";
        }
    }

    out += FormatText("\nvalues (%d):\n", {static_cast<int>(report.m_values.size())});
    size_t valueWidth = 0;
    for (const CBomValueCount& v : report.m_values)
        valueWidth = std::max(valueWidth, ResistorCell(v.m_dValue).size());
    for (const CBomValueCount& v : report.m_values) {
        out += "  ";
        AppendPadded(out, ResistorCell(v.m_dValue), valueWidth, true);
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
