// The "%f" writer: 17 significant digits first, then the precision, halves away from zero.
#include "valuetext/Conversion.h"
#include "valuetext/ValueText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The magnitude as 17 significant digits d0.d1...d16 times 10^m_nExp.
struct CDecimal17 {
    std::array<char, 17> m_digits;
    int m_nExp = 0;
};

// Decimal exponent of a to_chars scientific text ("d.ddd...e-12").
int ExponentOf(const char* first, const char* last)
{
    const char* e = static_cast<const char*>(std::memchr(first, 'e', last - first));
    int exp = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), last, exp);
    return exp;
}

// Rounds |value| (finite, not zero) to 17 significant digits, a following digit of 5 or
// more rounding up. to_chars gives correctly rounded digits, but it breaks an exact
// tie towards even, so the digits come from one digit more; only when that 18th digit
// reads 5 can it hide a tie or a rounding into one, and then the exact expansion
// decides (a double has at most 767 significant digits).
CDecimal17 RoundTo17(double magnitude)
{
    constexpr int kExactPrecision = 780;
    char buf[kExactPrecision + 16];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 17);
    if (buf[18] == '5')
        res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                            kExactPrecision);

    CDecimal17 d;
    d.m_nExp = ExponentOf(buf, res.ptr);
    d.m_digits[0] = buf[0];
    std::memcpy(d.m_digits.data() + 1, buf + 2, 16);   // skip the point
    if (buf[18] >= '5') {
        int i = 16;
        while (i >= 0 && d.m_digits[i] == '9')
            d.m_digits[i--] = '0';
        if (i >= 0) {
            ++d.m_digits[i];
        } else {
            d.m_digits[0] = '1';   // 9.99...9 became 10.00...0
            ++d.m_nExp;
        }
    }
    return d;
}

// Rounds the 17 digits to `precision` decimals, halves away from zero, and writes the
// magnitude without its sign. Integer digits beyond the 17 are zeros.
void AppendMagnitude(std::string& body, double magnitude, int precision, bool bPoint)
{
    CDecimal17 d;
    d.m_digits.fill('0');
    if (magnitude != 0.0)
        d = RoundTo17(magnitude);

    // Digits kept: those with a place value of at least 10^-precision.
    const int keep = d.m_nExp + precision + 1;
    if (keep < 0) {
        d.m_digits.fill('0');
        d.m_nExp = 0;
    } else if (keep < 17) {
        const bool bUp = d.m_digits[keep] >= '5';
        for (int i = keep; i < 17; ++i)
            d.m_digits[i] = '0';
        if (bUp) {
            int i = keep - 1;
            while (i >= 0 && d.m_digits[i] == '9')
                d.m_digits[i--] = '0';
            if (i >= 0) {
                ++d.m_digits[i];
            } else {
                // A carry out of the first digit (or a lone rounding up of the first
                // dropped digit): the number gains one place at the front.
                d.m_digits.fill('0');
                d.m_digits[0] = '1';
                ++d.m_nExp;
            }
        } else if (keep == 0) {
            d.m_nExp = 0;   // rounded to zero
        }
    }

    auto digitAt = [&d](long index) { return index >= 0 && index < 17 ? d.m_digits[index] : '0'; };
    if (d.m_nExp >= 0) {
        for (long i = 0; i <= d.m_nExp; ++i)
            body += digitAt(i);
    } else {
        body += '0';
    }
    if (precision > 0 || bPoint)
        body += '.';
    for (long j = 1; j <= precision; ++j)
        body += digitAt(d.m_nExp + j);
}

} // namespace

void AppendFixedConversion(std::string& out, const CConversion& conv, double value)
{
    const bool bNegative = std::signbit(value);
    const bool bUpper = conv.m_cConversion == 'F';
    std::string body;
    if (std::isnan(value) || std::isinf(value)) {
        body = std::isnan(value) ? (bUpper ? "NAN" : "nan") : (bUpper ? "INF" : "inf");
        AppendField(out, SignText(bNegative, conv), body, conv, false);
        return;
    }
    const int precision = conv.m_nPrecision < 0 ? 6 : conv.m_nPrecision;
    body.reserve(330 + static_cast<std::size_t>(precision));
    AppendMagnitude(body, std::fabs(value), precision, conv.m_bAlt);
    AppendField(out, SignText(bNegative, conv), body, conv, conv.m_bZero && !conv.m_bLeft);
}

void AppendFixed(std::string& out, std::string_view conversion, double value)
{
    const std::size_t start = !conversion.empty() && conversion[0] == '%' ? 1 : 0;
    CConversion conv;
    const std::size_t end = ReadConversion(conversion, start, conv);
    if (end != conversion.size() || (conv.m_cConversion != 'f' && conv.m_cConversion != 'F')) {
        conv = CConversion();
        conv.m_cConversion = 'f';
    }
    AppendFixedConversion(out, conv, value);
}
