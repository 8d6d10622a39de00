#include "ui/logic/OperateRules.h"

#include "platform/Cp932.h"
#include "valuetext/ValueText.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// The target box holds 32 bytes with its terminator, the error-limit box 5.
constexpr std::size_t kTargetBytes = 31;
constexpr std::size_t kErrLimitBytes = 4;
constexpr double kMaxErrLimit = 10.0;

// Folds the letters that compare without regard to case. Lengths are kept, so a prefix
// of the folded text is the folded prefix. In UTF-8 the full-width capitals U+FF21..FF3A
// are EF BC A1..BA and the small letters U+FF41..FF5A are EF BD 81..9A; EF is always a
// lead byte, so the pattern cannot start inside another character.
std::string FoldCase(std::string_view text)
{
    std::string folded(text);
    for (std::size_t i = 0; i < folded.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(folded[i]);
        if (c >= 'A' && c <= 'Z') {
            folded[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xEF && i + 2 < folded.size()
                   && static_cast<unsigned char>(folded[i + 1]) == 0xBC) {
            unsigned char c2 = static_cast<unsigned char>(folded[i + 2]);
            if (c2 >= 0xA1 && c2 <= 0xBA) {
                folded[i + 1] = static_cast<char>(0xBD);
                folded[i + 2] = static_cast<char>(c2 - 0xA1 + 0x81);
            }
            i += 2;
        }
    }
    return folded;
}

// a * 10 truncated toward zero and taken as a 16-bit position. Converting a double
// outside the range of int is undefined, so NaN reads as 0 and larger magnitudes are
// clamped to the int range first (INT_MAX ends as -1 and INT_MIN as 0 in 16 bits).
int SpinPositionOf(double a)
{
    double tenths = std::trunc(a * 10.0);
    if (std::isnan(tenths))
        return 0;
    int whole;
    if (tenths >= static_cast<double>(INT_MAX))
        whole = INT_MAX;
    else if (tenths <= static_cast<double>(INT_MIN))
        whole = INT_MIN;
    else
        whole = static_cast<int>(tenths);
    return static_cast<std::int16_t>(whole);
}

} // namespace

std::string ReadTargetText(std::string_view boxText)
{
    return Cp932Prefix(boxText, kTargetBytes);
}

int FindHistoryPrefix(const std::vector<std::string>& list, std::string_view text)
{
    const std::string key = FoldCase(text);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (FoldCase(list[i]).starts_with(key))
            return static_cast<int>(i);
    }
    return -1;
}

void AddToHistory(std::vector<std::string>& list, std::string_view textRead)
{
    if (FindHistoryPrefix(list, textRead) == -1)
        list.insert(list.begin(), std::string(textRead));
}

ErrLimitRead ReadErrLimitForExecute(std::string_view boxText)
{
    const double limit = ReadNumber(Cp932Prefix(boxText, kErrLimitBytes));
    if (limit > kMaxErrLimit)
        return {kMaxErrLimit, true, FormatText("%4.1f", {kMaxErrLimit})};
    return {limit, false, std::string()};
}

SpinResult SpinDelta(std::string_view boxText, int iPos, int iDelta)
{
    SpinResult result{false, 0, 0.0, std::string()};
    double a = ReadNumber(boxText);
    if (iPos * 0.1 == a) {
        // The box still holds what the spin wrote: step from the position itself.
        // The sum is taken in 64 bits so that extreme positions cannot overflow.
        a = static_cast<double>(static_cast<long long>(iPos) + iDelta) * 0.1;
    } else {
        // Typed or edited since: step from the number typed and move the spin there.
        result.setPos = true;
        result.newPos = SpinPositionOf(a);
        a = a + iDelta * 0.1;
    }
    if (a <= 0.0)
        a = 0.0;
    else if (a >= kMaxErrLimit)
        a = kMaxErrLimit;
    result.value = a;
    result.text = FormatText("%.1f", {a});
    return result;
}
