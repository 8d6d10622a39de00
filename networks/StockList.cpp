// Resistor values as a user writes them, and stock-list files of them.
#include "networks/ValueSet.h"
#include "valuetext/TextLines.h"
#include "valuetext/PlainText.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The power of ten of a multiplier letter, or -1.
int LetterExponent(char c)
{
    switch (c) {
    case 'R': case 'r': return 0;
    case 'k': case 'K': return 3;
    case 'M': return 6;
    default: return -1;
    }
}

std::optional<double> Positive(double value)
{
    if (std::isfinite(value) && value > 0.0)
        return value;
    return std::nullopt;
}

// RKM notation: digits, the multiplier letter in place of the point, digits ("4k7", "R47").
std::optional<double> ReadRkm(std::string_view text)
{
    std::size_t letter = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            continue;
        if (letter != std::string_view::npos || LetterExponent(text[i]) < 0)
            return std::nullopt;
        letter = i;
    }
    if (letter == std::string_view::npos || text.size() < 2)
        return std::nullopt;
    // The decimal with its point and exponent, read once: the double nearest to it.
    std::string decimal(text.substr(0, letter));
    decimal += '.';
    decimal += text.substr(letter + 1);
    decimal += 'e';
    decimal += static_cast<char>('0' + LetterExponent(text[letter]));
    if (decimal.front() == '.')
        decimal.insert(decimal.begin(), '0');
    return Positive(ReadNumber(decimal));
}

} // namespace

std::optional<double> ReadResistorText(std::string_view text)
{
    text = Trim(text);
    if (text.empty())
        return std::nullopt;
    if (IsDigit(text.front()) || text.front() == 'R' || text.front() == 'r') {
        if (auto rkm = ReadRkm(text))
            return rkm;
    }
    std::size_t consumed = 0;
    double value = ReadNumber(text, &consumed);
    if (consumed == 0)
        return std::nullopt;
    const std::string_view number = text.substr(0, consumed);
    const std::string_view rest = text.substr(consumed);
    if (rest.empty())
        return Positive(value);
    if (rest.size() != 1 || LetterExponent(rest[0]) <= 0)
        return std::nullopt;
    // The suffix joins the number's own exponent, so that "4.7k" is the double nearest 4700.
    if (number.find_first_of("eEdD") != std::string_view::npos)
        return std::nullopt;
    std::string decimal(number);
    decimal += 'e';
    decimal += static_cast<char>('0' + LetterExponent(rest[0]));
    return Positive(ReadNumber(decimal));
}

std::optional<double> ReadTolerancePercent(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.back() == '%')
        text.remove_suffix(1);
    const std::optional<double> value = ReadWholeNumber(Trim(text));
    if (!value || !(*value >= 0.0 && *value < 100.0))
        return std::nullopt;
    return value;
}

namespace {

// One line of a stock list into `values`; false with the reason when it is not one.
bool ReadStockLine(std::string_view text, double defaultTolerance, std::vector<CResistor>& values,
                   CFileError& error)
{
    const std::string_view row = Trim(text.substr(0, text.find('#')));
    if (row.empty())
        return true;
    const std::size_t comma = row.find(',');
    const std::optional<double> ohms = ReadResistorText(row.substr(0, comma));
    std::optional<double> tolerance = defaultTolerance;
    if (comma != std::string_view::npos)
        tolerance = ReadTolerancePercent(row.substr(comma + 1));
    if (!ohms || !tolerance) {
        error.m_strReason = !ohms ? "not a resistor value" : "not a tolerance in percent";
        error.m_strText = row;
        return false;
    }
    values.push_back({*ohms, *tolerance});
    return true;
}

// Ascending and distinct; a value listed twice keeps the larger tolerance. False when
// the list holds no value at all.
bool FinishStock(std::vector<CResistor> values, std::string_view fileName, CValueSet& out,
                 CFileError& error)
{
    if (values.empty()) {
        error = {std::string(fileName), 0, "the stock list holds no values", ""};
        return false;
    }
    std::sort(values.begin(), values.end(), [](const CResistor& a, const CResistor& b) {
        return a.m_dOhms < b.m_dOhms || (a.m_dOhms == b.m_dOhms && a.m_dTolerance > b.m_dTolerance);
    });
    values.erase(std::unique(values.begin(), values.end(),
                             [](const CResistor& a, const CResistor& b) { return a.m_dOhms == b.m_dOhms; }),
                 values.end());
    out.m_values = std::move(values);
    return true;
}

TextLineSink StockSink(double defaultTolerance, std::vector<CResistor>& values)
{
    return [defaultTolerance, &values](int, std::string_view text, CFileError& error) {
        return ReadStockLine(text, defaultTolerance, values, error);
    };
}

} // namespace

bool ReadStockText(std::string_view text, std::string_view fileName, double defaultTolerance,
                   CValueSet& out, CFileError& error)
{
    out.m_values.clear();
    std::vector<CResistor> values;
    if (!ReadTextLines(text, fileName, StockSink(defaultTolerance, values), error))
        return false;
    return FinishStock(std::move(values), fileName, out, error);
}

bool ReadStockFile(const std::string& path, double defaultTolerance, CValueSet& out,
                   CFileError& error)
{
    out.m_values.clear();
    std::vector<CResistor> values;
    if (!ReadTextLines(path, StockSink(defaultTolerance, values), error))
        return false;
    return FinishStock(std::move(values), path, out, error);
}
