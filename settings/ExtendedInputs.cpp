/*
 * Loads and saves the extended bar's inputs in one profile section, testing values on the way in
 * but not on the way out. Each key passes through a small reader that falls back on its own, so
 * one bad entry leaves the others intact. The struct returned by the read also serves as the later
 * write's reference, so the caller keeps an untouched copy of it until then.
 */
#include "settings/ExtendedInputs.h"

#include "settings/SettingsKeys.h"

#include <algorithm>
#include <cstdint>

namespace {

// An int within [low, high], else the default. The profile returns the default for a
// value that is not an integer; a stored value that happens to equal it reads the same.
int ReadRangedInt(IProfile& profile, std::string_view key, int def, int low, int high)
{
    // The profile hands back unsigned bits; the cast restores the sign, so a stored -1 arrives as
    // 4294967295 and is tested as -1.
    const std::uint32_t raw = profile.GetProfileInt(kSectionExtended, key, def);
    const auto value = static_cast<std::int32_t>(raw);
    return value >= low && value <= high ? value : def;
}

bool ReadFlag(IProfile& profile, std::string_view key)
{
    // Only a stored 1 means true: 2 or -1 is out of range and falls back to 0.
    return ReadRangedInt(profile, key, 0, 0, 1) == 1;
}

// A text as a box holds it: no control characters, no longer than `limit` bytes.
std::string ReadText(IProfile& profile, std::string_view key, std::size_t limit)
{
    std::string text = profile.GetProfileString(kSectionExtended, key);
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass as below 0x20;
    // without the cast every Japanese text would be dropped.
    const bool control = std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
    // An unfit text is dropped whole, not cut: with a limit of 256, 256 bytes pass and 257 give an
    // empty text.
    if (control || text.size() > limit)
        return {};
    return text;
}

} // namespace

ExtendedInputs ReadExtendedInputs(IProfile& profile)
{
    ExtendedInputs in;
    in.bVisible = ReadFlag(profile, kKeyExtVisible);
    // List positions count from 0, hence the count less one: series 5 is kept, 6 becomes 0.
    in.nSeries = ReadRangedInt(profile, kKeyExtSeries, kExtSeriesBase, 0, kExtSeriesCount - 1);
    in.nResistors = ReadRangedInt(profile, kKeyExtResistors, kDefExtResistors, kExtResistorsMin, kExtResistorsMax);
    in.nShapes = ReadRangedInt(profile, kKeyExtShapes, 0, 0, kExtShapesCount - 1);
    in.strTolerance = ReadText(profile, kKeyExtTolerance, kExtTextMax);
    in.strMin = ReadText(profile, kKeyExtMin, kExtTextMax);
    in.strMax = ReadText(profile, kKeyExtMax, kExtTextMax);
    in.strExclude = ReadText(profile, kKeyExtExclude, kExtTextMax);
    in.strVref = ReadText(profile, kKeyExtVref, kExtTextMax);
    in.strStockFile = ReadText(profile, kKeyExtStockFile, kExtPathMax);
    in.bWorstCase = ReadFlag(profile, kKeyExtWorstCase);
    in.strFix = ReadText(profile, kKeyExtFix, kExtTextMax);
    return in;
}

void WriteExtendedInputs(IProfile& profile, const ExtendedInputs& current, const ExtendedInputs& atStart)
{
    // One differing field rewrites all twelve keys. A bad stored value was already replaced by its
    // default in `atStart`, so it stays in the store until some input changes.
    if (current == atStart)
        return;
    profile.WriteProfileInt(kSectionExtended, kKeyExtVisible, current.bVisible ? 1 : 0);
    profile.WriteProfileInt(kSectionExtended, kKeyExtSeries, current.nSeries);
    profile.WriteProfileInt(kSectionExtended, kKeyExtResistors, current.nResistors);
    profile.WriteProfileInt(kSectionExtended, kKeyExtShapes, current.nShapes);
    profile.WriteProfileString(kSectionExtended, kKeyExtTolerance, current.strTolerance);
    profile.WriteProfileString(kSectionExtended, kKeyExtMin, current.strMin);
    profile.WriteProfileString(kSectionExtended, kKeyExtMax, current.strMax);
    profile.WriteProfileString(kSectionExtended, kKeyExtExclude, current.strExclude);
    profile.WriteProfileString(kSectionExtended, kKeyExtVref, current.strVref);
    profile.WriteProfileString(kSectionExtended, kKeyExtStockFile, current.strStockFile);
    profile.WriteProfileInt(kSectionExtended, kKeyExtWorstCase, current.bWorstCase ? 1 : 0);
    profile.WriteProfileString(kSectionExtended, kKeyExtFix, current.strFix);
}
