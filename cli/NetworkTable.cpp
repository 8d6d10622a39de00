#include "cli/NetworkTable.h"

#include "valuetext/ValueText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

std::string Eng(const char* format, double value)
{
    std::string text;
    FormatEng(text, format, value);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Terminal columns of a UTF-8 text: one per character (the table's texts hold no wide ones).
std::size_t Columns(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::string QuantityCell(double value, std::string_view unit)
{
    struct CPrefix { double m_dScale; const char* m_pszText; };
    static constexpr CPrefix kPrefixes[] = {{1.0, ""}, {1e3, "m"}, {1e6, "u"}, {1e9, "n"}, {1e12, "p"}};
    const double magnitude = value < 0.0 ? -value : value;
    const CPrefix* prefix = &kPrefixes[0];
    for (const CPrefix& p : kPrefixes) {
        prefix = &p;
        if (magnitude * p.m_dScale >= 1.0)
            break;
    }
    return FormatText("%.3f", {value * prefix->m_dScale}) + prefix->m_pszText + std::string(unit);
}

std::string ResistorCell(double ohms)
{
    const double scaled = ohms >= 1e6 ? ohms * 0.000001 : ohms >= 1e3 ? ohms * 0.001 : ohms;
    std::string text = Eng(scaled < 10.0 ? "%.2f" : scaled < 100.0 ? "%.1f" : "%.0f", ohms);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        const char suffix = text.back() == 'k' || text.back() == 'M' ? text.back() : '\0';
        if (suffix) text.pop_back();
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        if (suffix) text += suffix;
    }
    return text;
}

std::string NetworkTable(const std::vector<CNetworkAnswer>& answers)
{
    int resistors = 1;
    for (const CNetworkAnswer& a : answers)
        resistors = std::max(resistors, std::clamp(a.m_nCount, 1, 4));

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> head{"shape"};
    for (int i = 0; i < resistors; ++i)
        head.push_back("R" + std::to_string(i + 1));
    for (const char* name : {"value", "error", "min", "max", "worst"})
        head.push_back(name);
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

    std::vector<std::size_t> width(head.size(), 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], Columns(row[c]));
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string pad(width[c] - Columns(row[c]), ' ');
            if (c > 0)
                line += "  ";
            line += c == 0 ? row[c] + pad : pad + row[c];  // the shape left, numbers right
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    return out;
}
