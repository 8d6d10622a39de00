/*
 * Turns a list of network answers into one text table. Two choices are made over the whole list
 * before the rows are built: how many resistor columns there are, and whether current and power
 * appear. The header and each row then follow the same choices, so their cells line up when
 * AlignedTable pads them.
 */
#include "cli/NetworkTable.h"

#include "cli/TextTable.h"

#include "valuetext/ValueText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

std::string Eng(const char* format, double value)
{
    std::string text;
    FormatEng(text, format, value);
    // AlignedTable counts a trailing blank as width, which would push a right-aligned number away
    // from its column's edge.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

std::string NetworkTable(const std::vector<CNetworkAnswer>& answers)
{
    // Starting at 1 keeps an R1 column even for an empty list. Answers with 1 and 3 resistors give
    // R1 to R3, and the first leaves two cells empty.
    int resistors = 1;
    for (const CNetworkAnswer& a : answers)
        resistors = std::max(resistors, std::clamp(a.m_nCount, 1, 4));

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> head{"shape"};
    for (int i = 0; i < resistors; ++i)
        head.push_back("R" + std::to_string(i + 1));
    for (const char* name : {"value", "error", "min", "max", "worst"})
        head.push_back(name);
    // One answer with a current that is not NaN adds both columns to the whole table.
    const bool bCurrent = std::any_of(answers.begin(), answers.end(),
                                      [](const CNetworkAnswer& a) { return !std::isnan(a.m_dCurrent); });
    if (bCurrent) {
        head.push_back("current");
        head.push_back("power");
    }
    rows.push_back(head);
    for (const CNetworkAnswer& a : answers) {
        std::vector<std::string> row{ShapeText(a)};
        for (int i = 0; i < resistors; ++i)
            row.push_back(i < a.m_nCount ? ResistorCell(a.m_dR[i]) : "");
        row.push_back(Eng("%.4f", a.m_dValue));
        row.push_back(FormatText("%+.4f%%", {a.m_dError}));
        row.push_back(Eng("%.4f", a.m_dMin));
        row.push_back(Eng("%.4f", a.m_dMax));
        row.push_back(FormatText("%.3f%%", {a.m_dWorstError}));
        if (bCurrent) {
            row.push_back(QuantityCell(a.m_dCurrent, "A"));
            row.push_back(QuantityCell(a.m_dMaxPower, "W"));
        }
        rows.push_back(std::move(row));
    }

    // The shape on the left, the numbers on the right.
    std::vector<bool> right(head.size(), true);
    right[0] = false;
    return AlignedTable(rows, right);
}
