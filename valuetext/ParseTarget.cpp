// A target entry: a number and the one character after it, which picks the unit.
#include "valuetext/ValueText.h"

#include <cmath>
#include <string_view>

double ParseTarget(const char* text)
{
    const std::string_view entry = text ? text : "";
    std::size_t used = 0;
    const double x = ReadNumber(entry, &used);
    // With no number `used` is 0, so the suffix is the first character of the entry.
    const char suffix = used < entry.size() ? entry[used] : '\0';
    switch (suffix) {
    case '%':
        return x * 0.01;   // a multiplication, not x / 100: 33.3% is 0.33299999999999996
    case 'd':
    case 'D':
        return std::pow(10.0, x * 0.05);
    case 'k':
    case 'K':
        return std::fabs(x) * 1000.0;
    case 'm':
    case 'M':
        return std::fabs(x) * 1000000.0;   // there is no milli
    default:
        return std::fabs(x);
    }
}
