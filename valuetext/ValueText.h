#pragma once

#include <cstddef>
#include <string>
#include <initializer_list>
#include <string_view>

// Reading target entries and numbers from text, and writing doubles as text,
// by the system's own rules: independent of the process locale.

// The number at the start of a text: optional white space, optional sign, digits with
// an optional point (at least one digit), an optional exponent (e, E, d or D, optional
// sign, at least one digit). `consumed` is the count of bytes read, 0 when the text
// does not begin with a number (the value is then 0). Overflow gives a signed infinity;
// a magnitude below the smallest normal double gives 0.
double ReadNumber(std::string_view text, std::size_t* consumed = nullptr);

// A target entry: a number and one optional suffix letter (%, d/D for decibels,
// k/K kilo, m/M mega). Never fails.
double ParseTarget(const char* text);

// Writes a double through a "%f" conversion: [flags][width][.precision]f, flags from
// "+", "-", " ", "0". The value is rounded to 17 significant digits first, then to the
// precision, halves away from zero. Infinity and NaN are written as "inf", "-inf", "nan".
void AppendFixed(std::string& out, std::string_view conversion, double value);

// `format` holds exactly one double conversion and no other text; the text that
// conversion writes is followed by "M", "k" or one blank. `out` is replaced.
void FormatEng(std::string& out, const char* format, double value);

// One argument of FormatText: a double (for "%f" conversions), an int ("%d") or a text ("%s").
class FormatArg {
public:
    enum class Kind { Double, Int, Text };
    FormatArg(double value) : m_kind(Kind::Double), m_dValue(value) {}
    FormatArg(int value) : m_kind(Kind::Int), m_nValue(value) {}
    FormatArg(const char* text) : m_kind(Kind::Text), m_strText(text ? text : "") {}
    FormatArg(std::string_view text) : m_kind(Kind::Text), m_strText(text) {}
    FormatArg(const std::string& text) : m_kind(Kind::Text), m_strText(text) {}

    Kind m_kind;
    double m_dValue = 0.0;
    int m_nValue = 0;
    std::string_view m_strText;
};

// A printf-like text with "%s", "%d", "%%" and "%f" conversions (flags, width and
// precision as in printf); every double goes through AppendFixed. Arguments are taken
// in order; a conversion without a matching argument writes nothing. Never overruns.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);
