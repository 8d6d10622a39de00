// A value with its multiplier letter: "M", "k" or a blank in the same column; a resistor
// with its letter and the digits it has; a current or power with its SI prefix.
#include "valuetext/ValueText.h"

void FormatEng(std::string& out, const char* format, double value)
{
    // The signed value is compared before rounding, so 999.96 with "%.1f" reads
    // "1000.0 " and negatives never take a letter.
    double scaled = value;
    char suffix = ' ';
    if (value >= 1000000.0) {
        scaled = value * 0.000001;
        suffix = 'M';
    } else if (value >= 1000.0) {
        scaled = value * 0.001;
        suffix = 'k';
    }
    out = FormatText(format ? format : "", {scaled});
    out += suffix;
}

std::string ResistorCell(double ohms)
{
    const double scaled = ohms >= 1e6 ? ohms * 0.000001 : ohms >= 1e3 ? ohms * 0.001 : ohms;
    std::string text;
    FormatEng(text, scaled < 10.0 ? "%.2f" : scaled < 100.0 ? "%.1f" : "%.0f", ohms);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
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
