#include "settings/ErrLimit.h"

#include "settings/SettingsKeys.h"
#include "valuetext/ValueText.h"

int ErrLimitTextToNo(std::string_view text)
{
    const double tenths = ReadNumber(text) * 10.0;
    // Clamp before converting: a huge or infinite double does not fit an int, and
    // "not above 0" also catches a NaN.
    if (!(tenths > 0.0))
        return kErrLimitNoMin;
    if (tenths >= kErrLimitNoMax)
        return kErrLimitNoMax;
    return static_cast<int>(tenths); // truncates toward zero
}

std::string ErrLimitNoToText(std::uint32_t no)
{
    std::string text;
    AppendFixed(text, "%.1f", static_cast<double>(no) * 0.1);
    return text;
}

int ErrLimitNoToSpinPos(std::uint32_t no)
{
    return static_cast<int>(no & 0xFFFFu);
}
