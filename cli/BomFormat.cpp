/*
 * Lays out a finished CBomReport as plain text: the table of targets, the values with their
 * counts, the totals, how far the result is proven, and the alternatives. It computes no choice
 * itself and relies on the report's value lists holding just the values in use, as their sizes are
 * printed as distinct counts. Small helpers turn single numbers into cells, and widths are
 * measured in terminal columns.
 */
#include "cli/BomFormat.h"

#include "cli/NetworkTable.h"
#include "cli/TextTable.h"

#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>

namespace {

// A value as the extended table writes it: four places with k or M.
std::string ValueCell(double value)
{
    std::string text;
    FormatEng(text, "%.4f", value);
    // Trailing blanks would count towards the cell's width in the table.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Indexed by the number of the EBomStage, so the order here must follow that enum.
const char* const kStageNames[3] = {"distinct values", "values not in the keep list",
                                    "sum of |error| in percent"};

// The error sum needs its decimals; the other stages are counts held in a double, so 7.0 prints as
// 7.
std::string StageNumber(EBomStage stage, double value)
{
    return stage == EBomStage::ErrorSum ? FormatText("%.4f", {value}) : FormatText("%.0f", {value});
}

}  // namespace

std::string BomReportText(const CBomReport& report)
{
    std::vector<std::vector<std::string>> cells;
    cells.push_back({"name", "shape", "resistors", "value", "error"});
    for (const CBomReportRow& row : report.m_rows) {
        std::string resistors;
        for (int k = 0; k < row.m_answer.m_nCount; ++k)
            resistors += (resistors.empty() ? "" : " ") + ResistorCell(row.m_answer.m_dR[k]);
        // 5e-5 is half of the last place shown: -0.00003 prints as +0.0000%, while -0.00006 keeps
        // its sign as -0.0001%.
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
    // The widest cell is found first, so the subtraction in the next loop cannot go below zero.
    for (const CBomValueCount& v : report.m_values)
        valueWidth = std::max(valueWidth, TerminalColumns(ResistorCell(v.m_dValue)));
    for (const CBomValueCount& v : report.m_values) {
        const std::string cell = ResistorCell(v.m_dValue);
        out += "  " + std::string(valueWidth - TerminalColumns(cell), ' ') + cell;
        out += FormatText("  x%d", {v.m_nCount});
        // Without a keep list nothing is marked, as "new" would have no meaning.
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
        // The report holds the bound and the gap, and the best found is their sum: bound 5 and gap
        // 2 print as "best found 7, bound 5". The stage picks both the label and the number
        // format.
        const int stage = static_cast<int>(report.m_eStage);
        out += FormatText("not proven optimal: stopped at the time limit after %.2f s; "
                          "%s: best found %s, bound %s\n",
                          {report.m_dSeconds, kStageNames[stage],
                           StageNumber(report.m_eStage, report.m_dBound + report.m_dGap),
                           StageNumber(report.m_eStage, report.m_dBound)});
    }
    // Each alternative takes one line with its values and counts, without the rows of its targets.
    for (size_t i = 0; i < report.m_alternatives.size(); ++i) {
        const CBomChoiceReport& a = report.m_alternatives[i];
        out += FormatText("\nalternative %d: %d values", {static_cast<int>(i + 1),
                                                          static_cast<int>(a.m_values.size())});
        if (report.m_bKeepList)
            out += FormatText(", %d not in the keep list", {a.m_nNewValues});
        out += FormatText(", sum of |error| %.4f%%:", {a.m_dErrorSum});
        for (const CBomValueCount& v : a.m_values)
            out += FormatText(" %sx%d", {ResistorCell(v.m_dValue), v.m_nCount});
        out += "\n";
    }
    return out;
}
