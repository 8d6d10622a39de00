/*
 * Keeps the history as one numbered key per entry, with writing and reading sharing the key
 * builder so that their names agree.
 */
#include "settings/History.h"

#include "platform/Cp932.h"
#include "settings/SettingsKeys.h"
#include "valuetext/ValueText.h"

#include <algorithm>

std::string HistoryKey(int i)
{
    return FormatText("Hist%d", {i});
}

void WriteHistory(IProfile& profile, const std::vector<std::string>& entries)
{
    // Twelve entries fill Hist0 to Hist9 and the last two are dropped.
    const std::size_t n = std::min(entries.size(), static_cast<std::size_t>(kHistoryCount));
    for (std::size_t i = 0; i < n; ++i)
        profile.WriteProfileString(kSectionHistory, HistoryKey(static_cast<int>(i)), entries[i]);
}

std::vector<std::string> ReadHistory(IProfile& profile)
{
    std::vector<std::string> entries;
    for (int i = 0; i < kHistoryCount; ++i) {
        const std::string text = profile.GetProfileString(kSectionHistory, HistoryKey(i));
        // Gaps close up: with only Hist0 and Hist2 filled, Hist2 becomes the second entry.
        if (!text.empty())
            entries.push_back(Cp932Prefix(text, kHistoryEntryBytes));
    }
    return entries;
}
