/*
 * Turns the stored numbers into what the operation bar's controls take, and the controls' contents
 * back into numbers. Reading keeps the raw values beside the derived ones and maps unusable
 * choices to "none"; the history goes through its own functions in both directions.
 */
#include "settings/OperateInputs.h"

#include "settings/ErrLimit.h"
#include "settings/History.h"
#include "settings/SettingsKeys.h"

StoredInputs ReadStoredInputs(IProfile& profile)
{
    StoredInputs stored;
    // All three numbers are read before any control is set.
    stored.calcTypeNo = profile.GetProfileInt(kSectionSettings, kKeyCalcTypeNo, kDefCalcTypeNo);
    stored.errLimitNo = profile.GetProfileInt(kSectionSettings, kKeyErrLimitNo, kDefErrLimitNo);
    stored.rseriesNo = profile.GetProfileInt(kSectionSettings, kKeyRseriesNo, kDefRseriesNo);

    // Compared unsigned, so one test covers both ends: a stored -1 is 4294967295, not below 5, and
    // selects nothing.
    stored.calcType = stored.calcTypeNo < static_cast<std::uint32_t>(kCalcTypeCount)
                          ? static_cast<int>(stored.calcTypeNo)
                          : -1;
    // The stored limit is not clamped here: 250 shows as "25.0", and writing that text back stores
    // 100.
    stored.errLimitText = ErrLimitNoToText(stored.errLimitNo);
    stored.spinPos = ErrLimitNoToSpinPos(stored.errLimitNo);
    stored.series = (stored.rseriesNo == static_cast<std::uint32_t>(kSeriesE6) ||
                     stored.rseriesNo == static_cast<std::uint32_t>(kSeriesE12) ||
                     stored.rseriesNo == static_cast<std::uint32_t>(kSeriesE24))
                        ? static_cast<int>(stored.rseriesNo)
                        : 0;
    stored.history = ReadHistory(profile);
    return stored;
}

void WriteInputs(IProfile& profile, const OperateInputs& inputs)
{
    // With no pattern selected the stored one stays until the user selects one.
    if (inputs.calcType >= 0)
        profile.WriteProfileInt(kSectionSettings, kKeyCalcTypeNo, inputs.calcType);
    profile.WriteProfileInt(kSectionSettings, kKeyErrLimitNo, ErrLimitTextToNo(inputs.errLimitText));
    // Unlike the pattern, no selection is stored too, as 0, and reads back as none.
    profile.WriteProfileInt(kSectionSettings, kKeyRseriesNo, inputs.series);
    WriteHistory(profile, inputs.history);
}
