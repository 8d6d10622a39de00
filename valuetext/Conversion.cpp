/*
 * Reads one printf conversion into a CConversion and pads finished text to its width. The
 * formatters first call ReadConversion, then build their digits or text, and pass sign and body
 * separately to AppendField so that zeros can go between them.
 */
#include "valuetext/Conversion.h"

#include "valuetext/ValueText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits as a count, clipped to MAX_FORMAT_FIELD however long it is.
int ReadField(std::string_view text, std::size_t& pos)
{
    // Once n reaches the limit further digits are consumed but not added, so a long run cannot
    // overflow. Without digits the result is 0 and pos stays, which makes a bare "." a precision
    // of 0.
    int n = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (n < MAX_FORMAT_FIELD)
            n = n * 10 + (text[pos] - '0');
    }
    return n < MAX_FORMAT_FIELD ? n : MAX_FORMAT_FIELD;
}

} // namespace

std::size_t ReadConversion(std::string_view text, std::size_t pos, CConversion& conv)
{
    conv = CConversion();
    // Flags come in any order and may repeat. A leading 0 is a flag, so "05" means zero padding
    // and width 5, while "10" is width 10.
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '-') conv.m_bLeft = true;
        else if (c == '+') conv.m_bPlus = true;
        else if (c == ' ') conv.m_bSpace = true;
        else if (c == '0') conv.m_bZero = true;
        else if (c == '#') conv.m_bAlt = true;
        else break;
    }
    conv.m_nWidth = ReadField(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        conv.m_nPrecision = ReadField(text, pos);
    }
    // Length modifiers are skipped without effect: "%ld" reads as "%d".
    while (pos < text.size() && std::string_view("hlLjztq").find(text[pos]) != std::string_view::npos)
        ++pos;
    // 0 can stand for failure because a successful read returns at least 1.
    if (pos >= text.size())
        return 0;
    conv.m_cConversion = text[pos];
    return pos + 1;
}

void AppendField(std::string& out, std::string_view sign, std::string_view body,
                 const CConversion& conv, bool bZeroPad)
{
    const std::size_t length = sign.size() + body.size();
    const std::size_t width = static_cast<std::size_t>(conv.m_nWidth);
    // The comparison comes first because the unsigned difference would wrap when the text is wider
    // than the field. Lengths are bytes, not characters.
    const std::size_t fill = width > length ? width - length : 0;
    if (conv.m_bLeft) {
        out += sign;
        out += body;
        out.append(fill, ' ');
    } else if (bZeroPad) {
        out += sign;
        out.append(fill, '0');
        out += body;
    } else {
        out.append(fill, ' ');
        out += sign;
        out += body;
    }
}

std::string_view SignText(bool bNegative, const CConversion& conv)
{
    if (bNegative) return "-";
    if (conv.m_bPlus) return "+";
    if (conv.m_bSpace) return " ";
    return {};
}
