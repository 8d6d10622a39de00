/*
 * Carries the sort column to and from the Settings section; a missing key reads as column 0.
 */
#include "settings/SortColumn.h"

#include "settings/SettingsKeys.h"

int ReadSortColumn(IProfile& profile)
{
    return static_cast<int>(profile.GetProfileInt(kSectionSettings, kKeySortColumnNo, kDefSortColumnNo));
}

void WriteSortColumn(IProfile& profile, int column)
{
    profile.WriteProfileInt(kSectionSettings, kKeySortColumnNo, column);
}
