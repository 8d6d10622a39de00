#pragma once

#include "platform/Profile.h"

#include <cstdint>
#include <string>
#include <vector>

// The operation bar's inputs as the store keeps them. The main frame restores the bar
// from StoredInputs when it is created and hands OperateInputs back when it closes.

// What the bar shows after a start, read in the order CalcTypeNo, ErrLimitNo, RseriesNo,
// Hist0 to Hist9.
struct StoredInputs {
    // As stored, unsigned.
    std::uint32_t calcTypeNo = 0;
    std::uint32_t errLimitNo = 0;
    std::uint32_t rseriesNo = 0;

    // Position to select in the calculation-pattern list, -1 for no selection (a stored
    // value outside 0 to 4).
    int calcType = -1;
    // Text of the error-limit box and position of its spin.
    std::string errLimitText;
    int spinPos = 0;
    // ID of the series button to check, 0 for none (a stored value other than the
    // three button IDs).
    int series = 0;
    // Entries of the target list, top first.
    std::vector<std::string> history;
};

// What the bar holds when the window closes.
struct OperateInputs {
    int calcType = -1;          // selected position, -1 for none (then not stored)
    std::string errLimitText;   // whole text of the error-limit box
    int series = 0;             // checked series button ID, 0 for none
    std::vector<std::string> history; // entries of the target list, top first
};

StoredInputs ReadStoredInputs(IProfile& profile);
// Writes CalcTypeNo (only while a pattern is selected), ErrLimitNo, RseriesNo, then the
// history, in that order.
void WriteInputs(IProfile& profile, const OperateInputs& inputs);
