/*
 * Reads option values and targets from text and words the messages for bad ones. The readers
 * return no value unless the whole text is understood, so a caller can tell a refused text from a
 * legitimate zero.
 */
#include "cli/OptionValues.h"

#include "networks/ValueSet.h"
#include "valuetext/ValueText.h"

#include <charconv>
#include <cmath>

std::optional<int> ReadWholeInt(std::string_view text, int lo, int hi)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end has to be compared too.
    // With lo 1 and hi 10, "10" is read, while "12x", "+5", "11" and an empty text are refused.
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        return std::nullopt;
    return value;
}

std::optional<ECliFormat> ReadFormatName(std::string_view text)
{
    if (text == "text") return ECliFormat::Text;
    if (text == "csv") return ECliFormat::Csv;
    if (text == "json") return ECliFormat::Json;
    return std::nullopt;
}

namespace {

// The suffix the window's target reading takes after the number, whole.
bool IsTargetSuffix(std::string_view rest)
{
    if (rest.empty() || rest == "%" || rest == "k" || rest == "K" || rest == "m" || rest == "M")
        return true;
    // The spellings are listed one by one; "Db" is not among them.
    return rest == "d" || rest == "D" || rest == "dB" || rest == "DB" || rest == "db";
}

}  // namespace

std::optional<double> ReadCliTarget(std::string_view text)
{
    // This first reading only finds where the number ends; its value is dropped. "4.7k" leaves
    // "k", a known suffix, so ParseTarget values the whole text. "4k7" leaves "k7", which is no
    // suffix, and falls through to the resistor notation.
    std::size_t used = 0;
    ReadNumber(text, &used);
    if (used > 0 && IsTargetSuffix(text.substr(used)))
        return ParseTarget(std::string(text).c_str());
    // 4k7, 2R2: the letter stands for the point; ReadResistorText also takes blanks around.
    if (!text.empty() && text.front() != ' ' && text.back() != ' ')
        if (const auto ohms = ReadResistorText(text))
            return ohms;
    return std::nullopt;
}

std::string BadValue(std::string_view name, std::string_view what, std::string_view value)
{
    return std::string(name) + ": " + std::string(what) + ": " + std::string(value);
}

std::string UsageErrorText(std::string_view prefix, std::string_view command, std::string_view problem)
{
    return std::string(prefix) + std::string(problem) + "\nTry '" + std::string(command) + " --help'.\n";
}
