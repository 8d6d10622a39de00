// The one grammar by which numbers are read from text, converted without the C locale.
#include "valuetext/ValueText.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Significant digits passed on to from_chars. Any halfway point between two doubles
// has at most 768 significant digits, so a longer mantissa cut to this length with one
// nonzero digit appended in place of the rest rounds the same way.
constexpr std::size_t kMaxDigits = 800;

// Exponents beyond this are saturated: no text is long enough for its digits to bring
// such an exponent back into the range of a double, so it only decides infinity or zero.
constexpr std::int64_t kExponentLimit = 1000000000000000;

} // namespace

double ReadNumber(std::string_view text, std::size_t* consumed)
{
    if (consumed)
        *consumed = 0;
    const std::size_t n = text.size();
    std::size_t pos = 0;
    while (pos < n && IsSpace(text[pos]))
        ++pos;
    bool bNegative = false;
    if (pos < n && (text[pos] == '+' || text[pos] == '-'))
        bNegative = text[pos++] == '-';

    const std::size_t intBegin = pos;
    while (pos < n && IsDigit(text[pos]))
        ++pos;
    const std::size_t intEnd = pos;
    std::size_t fracBegin = pos, fracEnd = pos;
    if (pos < n && text[pos] == '.') {
        fracBegin = ++pos;
        while (pos < n && IsDigit(text[pos]))
            ++pos;
        fracEnd = pos;
    }
    if (intEnd == intBegin && fracEnd == fracBegin)
        return 0.0;   // no digit: not a number

    std::int64_t exponent = 0;
    if (pos < n && (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        std::size_t p = pos + 1;
        bool bExpNegative = false;
        if (p < n && (text[p] == '+' || text[p] == '-'))
            bExpNegative = text[p++] == '-';
        if (p < n && IsDigit(text[p])) {
            for (; p < n && IsDigit(text[p]); ++p) {
                if (exponent < kExponentLimit)
                    exponent = exponent * 10 + (text[p] - '0');
            }
            if (bExpNegative)
                exponent = -exponent;
            pos = p;
        }
    }
    if (consumed)
        *consumed = pos;

    // The mantissa digits without the point, their leading and trailing zeros dropped.
    const std::string_view intDigits = text.substr(intBegin, intEnd - intBegin);
    const std::string_view fracDigits = text.substr(fracBegin, fracEnd - fracBegin);
    const std::size_t total = intDigits.size() + fracDigits.size();
    auto digitAt = [&](std::size_t i) {
        return i < intDigits.size() ? intDigits[i] : fracDigits[i - intDigits.size()];
    };
    std::size_t first = 0;
    while (first < total && digitAt(first) == '0')
        ++first;
    const double zero = bNegative ? -0.0 : 0.0;
    if (first == total)
        return zero;
    std::size_t last = total - 1;
    while (digitAt(last) == '0')
        --last;

    // The number is d.ddd times 10^sciExp, d being the first significant digit.
    const std::int64_t sciExp = static_cast<std::int64_t>(intDigits.size())
                              - static_cast<std::int64_t>(first) - 1 + exponent;
    if (sciExp > DBL_MAX_10_EXP)
        return bNegative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    if (sciExp < DBL_MIN_10_EXP - 1)
        return zero;   // below 10^-308, under the smallest normal double

    std::string normal;
    normal.reserve(kMaxDigits + 32);
    if (bNegative)
        normal += '-';
    const std::size_t count = last - first + 1;
    for (std::size_t i = 0; i < count && i < kMaxDigits; ++i) {
        if (i == 1)
            normal += '.';
        normal += digitAt(first + i);
    }
    if (count > kMaxDigits)
        normal += '1';   // stands for the nonzero digits cut off
    normal += 'e';
    char expText[24];
    normal.append(expText, std::to_chars(expText, expText + sizeof expText, sciExp).ptr);

    double value = 0.0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                     std::chars_format::scientific);
    if (res.ec == std::errc::result_out_of_range) {
        if (sciExp < 0)
            return zero;
        return bNegative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    }
    if (std::fabs(value) < DBL_MIN)
        return zero;   // subnormal results count as zero too
    return value;
}

std::optional<double> ReadWholeNumber(std::string_view text)
{
    std::size_t used = 0;
    const double value = ReadNumber(text, &used);
    if (used == 0 || used != text.size())
        return std::nullopt;
    return value;
}
