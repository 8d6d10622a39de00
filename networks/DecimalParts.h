#pragma once
#include <utility>

// A value's significant decimal digits as an integer and its power of ten (4700 gives 47
// and 3), from the shortest decimal that reads back to it: the decimal it was made from.
std::pair<long long, int> DecimalParts(double value);
