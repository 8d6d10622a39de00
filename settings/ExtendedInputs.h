#pragma once

#include "platform/Profile.h"

#include <string>

// The extended bar's visibility and values in the section Extended. The defaults are
// the base search's: hidden, series 基本, at most 2 resistors, every shape, no tolerance,
// no range, no exclusions, no Vref, no stock list, no worst-case filter, no part chosen.
struct ExtendedInputs {
    bool bVisible = false;
    int nSeries = 0;        // position in the 系列 list, 0 基本 .. 5 在庫リスト
    int nResistors = 2;     // 1 to 4
    int nShapes = 0;        // 0 すべて, 1 パターンのみ
    std::string strTolerance;
    std::string strMin;
    std::string strMax;
    std::string strExclude;
    std::string strVref;
    std::string strStockFile;  // the chosen stock list's path, UTF-8
    bool bWorstCase = false;
    std::string strFix;        // parts already chosen: "Ri=10k", or values for a resistance

    bool operator==(const ExtendedInputs&) const = default;
};

// Reads every key; a value that is missing, not a number where a number belongs, outside
// its range, longer than a box holds or with control characters in it reads as its default.
ExtendedInputs ReadExtendedInputs(IProfile& profile);
// Writes every key, in the order of the struct, when `current` differs from what was
// read at start (`atStart`); otherwise nothing, so that a run that never touched the bar
// leaves the store as it was.
void WriteExtendedInputs(IProfile& profile, const ExtendedInputs& current, const ExtendedInputs& atStart);
