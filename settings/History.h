#pragma once

#include "platform/Profile.h"

#include <string>
#include <vector>

// The target history in the History section, newest first.

// "Hist0" to "Hist9".
std::string HistoryKey(int i);
// Stores at most the first ten entries under Hist0 upward, in order; keys past the
// last entry written are left as they are.
void WriteHistory(IProfile& profile, const std::vector<std::string>& entries);
// Reads Hist0 to Hist9 in order and keeps the non-empty texts, each cut to what the
// target box holds (kHistoryEntryBytes of code page 932, never half a character), so
// that a huge hand-edited entry costs nothing in the box.
std::vector<std::string> ReadHistory(IProfile& profile);
