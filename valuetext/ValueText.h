#pragma once

#include <cstddef>
#include <string>
#include <initializer_list>
#include <optional>
#include <string_view>

// Reading target entries and numbers from text, and writing doubles as text,
// by the system's own rules: independent of the process locale.

// The number at the start of a text: optional white space, optional sign, digits with
// an optional point (at least one digit), an optional exponent (e, E, d or D, optional
// sign, at least one digit). `consumed` is the count of bytes read, 0 when the text
// does not begin with a number (the value is then 0). The value is the nearest double.
// Overflow gives a signed infinity; a result below the smallest normal double gives a
// zero that keeps the number's sign (as "-0" does). Texts of any length are read in
// linear time and still rounded correctly.
double ReadNumber(std::string_view text, std::size_t* consumed = nullptr);

// A text that is one number of that grammar and nothing after it (not even a blank; a field
// of a file is trimmed first); nothing otherwise. Overflow gives infinity, as above.
std::optional<double> ReadWholeNumber(std::string_view text);

// A target entry: a number and one optional suffix letter (%, d/D for decibels,
// k/K kilo, m/M mega). Never fails; a null text reads as the empty text.
double ParseTarget(const char* text);

// Widths and precisions of every conversion are clipped to this many characters, so
// that a format can never ask for an unbounded text.
constexpr int MAX_FORMAT_FIELD = 4096;

// Appends a double written through a "%f" conversion: [%][flags][width][.precision]f,
// flags from "+", "-", " ", "0", "#", a length modifier such as "l" ignored; "F" writes
// "INF"/"NAN" in capitals. The value is
// rounded to 17 significant digits first, then to the precision, halves away from zero.
// Infinity and NaN are written as "inf", "-inf", "nan" and, for a NaN with its sign bit
// set, "-nan" (as glibc's printf does); width and flags apply, zero padding does not.
// A conversion that is not of this form writes the value as "%f" would.
void AppendFixed(std::string& out, std::string_view conversion, double value);

// `format` holds exactly one double conversion and no other text; the text that
// conversion writes is followed by "M", "k" or one blank. `out` is replaced.
// The signed value is compared: +infinity takes "M" ("infM"), negatives and NaN take
// the blank. Any other format is written by the rules of FormatText with the one
// double argument (a null format counts as empty).
void FormatEng(std::string& out, const char* format, double value);

// A resistor as the tables write it: three significant digits with k or M, trailing
// zeros dropped ("4.87k", "330", "1M", "10.2k").
std::string ResistorCell(double ohms);

// A current, power or voltage as the tables write it: three decimals after an SI prefix
// that puts the number at 1 or above ("812.925uA", "6.664mW"), the plain unit from 1 up.
std::string QuantityCell(double value, std::string_view unit);

// One argument of FormatText: a double (for "%f" conversions), an int ("%d") or a text ("%s").
// A text argument refers to the caller's characters; they must outlive the FormatText call.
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

// A printf-like text with "%s", "%d" (or "%i"), "%%" and "%f" (or "%F") conversions
// (flags, width and precision as in printf, length modifiers such as "l" ignored); every
// double goes through AppendFixed, and "%f" also takes an int argument. Arguments are
// taken in order, one per conversion; a conversion whose argument is missing or of
// another kind writes nothing. Anything else after a "%" is copied as it stands. Bytes
// outside conversions (UTF-8 text included) are copied unchanged. Never overruns.
std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args);

// The shortest text that reads back to the same double ("0.1", "4700", "1e+300"), with '.'
// as the decimal point; "inf", "-inf" and "nan" for the values that have no digits.
std::string FormatShortest(double value);
