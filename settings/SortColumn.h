#pragma once

#include "platform/Profile.h"

// The answer table's sort column, read when the document is made and written when it
// goes. Taken as stored, without a range test.
int ReadSortColumn(IProfile& profile);
void WriteSortColumn(IProfile& profile, int column);
