// Resistor values as a user writes them, and stock-list files of them.
#include "networks/ValueSet.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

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

namespace {

// ", 1%" after a value: a number, then an optional percent sign.
std::optional<double> ReadTolerance(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.back() == '%')
        text = Trim(text.substr(0, text.size() - 1));
    std::size_t consumed = 0;
    const double value = ReadNumber(text, &consumed);
    if (consumed == 0 || consumed != text.size() || !(value >= 0.0 && value < 100.0))
        return std::nullopt;
    return value;
}

} // namespace

bool ReadStockText(std::string_view text, std::string_view fileName, double defaultTolerance,
                   CValueSet& out, CStockError& error)
{
    out.m_values.clear();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<CResistor> values;
    int line = 0;
    while (!text.empty() || line == 0) {
        ++line;
        const std::size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        row = Trim(row.substr(0, row.find('#')));
        if (row.empty())
            continue;
        const std::size_t comma = row.find(',');
        const std::optional<double> ohms = ReadResistorText(row.substr(0, comma));
        std::optional<double> tolerance = defaultTolerance;
        if (comma != std::string_view::npos)
            tolerance = ReadTolerance(row.substr(comma + 1));
        if (!ohms || !tolerance) {
            error.m_strFile = std::string(fileName);
            error.m_nLine = line;
            error.m_strText = std::string(row);
            error.m_strReason = !ohms ? "抵抗値として読めません" : "許容差として読めません";
            error.m_strReason += ": ";
            error.m_strReason += row;
            return false;
        }
        values.push_back({*ohms, *tolerance});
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

bool ReadStockFile(const std::string& path, double defaultTolerance, CValueSet& out,
                   CStockError& error)
{
    out.m_values.clear();
    std::error_code ec;
    std::ifstream file;
    if (!std::filesystem::is_directory(path, ec))
        file.open(path, std::ios::binary);
    std::string bytes;
    if (file.is_open())
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (!file.is_open() || file.bad()) {
        error.m_strFile = path;
        error.m_nLine = 0;
        error.m_strReason = "ファイルを読めません";
        return false;
    }
    return ReadStockText(bytes, path, defaultTolerance, out, error);
}
