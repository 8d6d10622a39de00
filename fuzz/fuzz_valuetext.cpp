// Fuzzes the value text functions: the reader on any bytes, and the writers with values
// and formats taken from the bytes. Besides the sanitizers, it checks that every text
// stays within the length its conversion can need and reads back to its value.
#include "valuetext/ValueText.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The longest text of one "%f" conversion: sign, 309 integer digits, point, decimals,
// every part clipped at MAX_FORMAT_FIELD.
constexpr std::size_t kMaxFixed = 1 + 309 + 1 + MAX_FORMAT_FIELD;

std::size_t FixedBound(std::size_t width, std::size_t precision)
{
    return std::max(width, 1 + 309 + 1 + precision);
}

void CheckReader(std::string_view text)
{
    std::size_t consumed = 0;
    const double value = ReadNumber(text, &consumed);
    Check(consumed <= text.size(), "ReadNumber consumed more than the text");
    Check(!std::isnan(value), "ReadNumber gave NaN");
    Check(value == 0.0 || std::isinf(value) || std::fabs(value) >= DBL_MIN,
          "ReadNumber gave a subnormal");
    if (consumed == 0)
        Check(std::bit_cast<std::uint64_t>(value) == 0, "no number but not +0");
    std::size_t again = 0;
    const double prefix = ReadNumber(text.substr(0, consumed), &again);
    Check(again == consumed && std::bit_cast<std::uint64_t>(prefix) == std::bit_cast<std::uint64_t>(value),
          "the part read reads differently");

    const std::string copy(text);   // NUL-terminated for ParseTarget
    Check(!std::isnan(ParseTarget(copy.c_str())), "ParseTarget gave NaN");
}

void CheckEng(double value)
{
    static const char* const kFormats[] = {"%.1f", "%.3f", "%7.1f", "%7.3f"};
    static const std::size_t kWidths[] = {0, 0, 7, 7};
    static const std::size_t kPrecisions[] = {1, 3, 1, 3};
    std::string out;
    for (int i = 0; i < 4; ++i) {
        FormatEng(out, kFormats[i], value);
        Check(out.size() <= FixedBound(kWidths[i], kPrecisions[i]) + 1, "FormatEng text too long");
        Check(out.back() == 'M' || out.back() == 'k' || out.back() == ' ', "FormatEng without its letter");
        if (std::isfinite(value)) {
            std::size_t consumed = 0;
            ReadNumber(out, &consumed);
            Check(consumed == out.size() - 1, "FormatEng number does not read back whole");
        }
    }
}

// "%.<precision>f" must read back within half a unit of its last decimal, plus the
// 17-digit rounding and the rounding of the reading.
void CheckRoundTrip(double value, int precision)
{
    if (!std::isfinite(value))
        return;
    const std::string conversion = "%." + std::to_string(precision) + "f";
    std::string out;
    AppendFixed(out, conversion, value);
    Check(out.size() <= FixedBound(0, static_cast<std::size_t>(precision)), "AppendFixed text too long");
    std::size_t consumed = 0;
    const double back = ReadNumber(out, &consumed);
    Check(consumed == out.size(), "AppendFixed text does not read back whole");
    const double tolerance = 0.5 * std::pow(10.0, -precision) * (1 + 1e-9)
                           + 4e-16 * std::fabs(value) + 2 * DBL_MIN;
    Check(std::fabs(back - value) <= tolerance, "AppendFixed text reads back to another value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckReader(bytes);

    // A value: the first eight bytes as a double, or the number the bytes begin with.
    double value = 0.0;
    if (size >= 8)
        std::memcpy(&value, data, 8);
    else
        value = ReadNumber(bytes);
    CheckEng(value);
    CheckEng(ReadNumber(bytes));
    if (size >= 9)
        CheckRoundTrip(value, data[8]);

    // A conversion from the bytes: its length from the first byte, its text after it.
    if (size >= 1) {
        const std::size_t length = std::min<std::size_t>(data[0] % 32, size - 1);
        const std::string_view conversion = bytes.substr(1, length);
        std::string out = "x";
        AppendFixed(out, conversion, value);
        Check(out.size() <= 1 + kMaxFixed, "AppendFixed text too long");
    }

    // The whole input as a FormatText format, with one argument of each kind.
    int number = 0;
    if (size >= 4)
        std::memcpy(&number, data + size - 4, 4);
    const std::string_view text = bytes.substr(0, std::min<std::size_t>(size, 16));
    const std::string out = FormatText(bytes, {value, number, text, -value});
    Check(out.size() <= size + 4 * (kMaxFixed + text.size()), "FormatText text too long");
    return 0;
}
