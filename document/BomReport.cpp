// The csv and json documents of the bom report.
#include "document/BomReport.h"

#include "document/TextFormats.h"
#include "valuetext/ValueText.h"

namespace {

std::vector<double> Resistors(const CNetworkAnswer& a)
{
    return std::vector<double>(a.m_dR.begin(), a.m_dR.begin() + a.m_nCount);
}

}  // namespace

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
