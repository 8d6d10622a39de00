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
// Reads Hist0 to Hist9 in order and keeps the non-empty texts.
std::vector<std::string> ReadHistory(IProfile& profile);
