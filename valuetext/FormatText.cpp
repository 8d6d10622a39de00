// printf-like texts with "%s", "%d", "%f" and "%%", numbers written without the C locale.
#include "valuetext/Conversion.h"
#include "valuetext/ValueText.h"

#include <charconv>
#include <cstdlib>

namespace {

// Builds the digits without a sign, since AppendField needs the sign apart to place zeros after
// it.
void AppendInt(std::string& out, const CConversion& conv, int value)
{
    // Through long long, so that the magnitude of INT_MIN fits.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    std::string body;
    const std::size_t count = static_cast<std::size_t>(end - digits);
    // With precision 3, the value 5 has one digit and gets two zeros in front, "005"; a longer
    // number is never cut.
    if (conv.m_nPrecision >= 0) {
        // The precision is the least count of digits; 0 with precision 0 writes none.
        const std::size_t least = static_cast<std::size_t>(conv.m_nPrecision);
        if (least > count)
            body.append(least - count, '0');
        if (!(value == 0 && conv.m_nPrecision == 0))
            body.append(digits, end);
    } else {
        body.assign(digits, end);
    }
    // A given precision switches the zero flag off, so "%05.3d" with 5 writes two blanks and
    // "005".
    AppendField(out, SignText(value < 0, conv), body, conv,
                conv.m_bZero && !conv.m_bLeft && conv.m_nPrecision < 0);
}

// Precision is the greatest number of bytes taken from the text, and the width counts bytes too.
// The zero flag has no effect here.
void AppendText(std::string& out, const CConversion& conv, std::string_view text)
{
    if (conv.m_nPrecision >= 0 && text.size() > static_cast<std::size_t>(conv.m_nPrecision))
        text = text.substr(0, static_cast<std::size_t>(conv.m_nPrecision));
    AppendField(out, {}, text, conv, false);
}

} // namespace

// Walks the format once, copying plain text and handing the arguments out from left to right.
// Inserted text is not scanned again, so a percent sign inside an argument stays as it is.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args)
{
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    auto next = args.begin();
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t percent = format.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, percent - pos));

        CConversion conv;
        const std::size_t end = ReadConversion(format, percent + 1, conv);
        const char c = conv.m_cConversion;
        const bool bKnown = end != 0 && (c == '%' || c == 'd' || c == 'i' || c == 'f'
                                         || c == 'F' || c == 's');
        // In "50% off" the blank reads as a flag and "o" as the letter, which is not supported, so
        // the percent sign is written and reading resumes right after it. No argument is used up.
        if (!bKnown) {
            out += '%';   // not a conversion: the text after it is copied as it stands
            pos = percent + 1;
            continue;
        }
        pos = end;
        if (c == '%') {
            out += '%';
            continue;
        }
        if (next == args.end())
            continue;   // no argument left: the conversion writes nothing
        // The argument is used up even when its kind does not match the letter, so later
        // conversions keep their own arguments.
        const FormatArg& arg = *next++;
        if (c == 'd' || c == 'i') {
            if (arg.m_kind == FormatArg::Kind::Int)
                AppendInt(out, conv, arg.m_nValue);
        } else if (c == 's') {
            if (arg.m_kind == FormatArg::Kind::Text)
                AppendText(out, conv, arg.m_strText);
        } else if (arg.m_kind == FormatArg::Kind::Double) {
            AppendFixedConversion(out, conv, arg.m_dValue);
        } else if (arg.m_kind == FormatArg::Kind::Int) {
            // Only this direction converts: an int fits "%f", but a double given to "%d" writes
            // nothing.
            AppendFixedConversion(out, conv, static_cast<double>(arg.m_nValue));
        }
    }
    return out;
}
