#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The error limit between the text of its box (percent) and the stored ErrLimitNo
// (tenths of a percent, 0 to 100).

// The whole text read as a number (the leading number, 0 when there is none), times 10,
// truncated toward zero and held within 0 to 100.
int ErrLimitTextToNo(std::string_view text);
// The stored value, taken as unsigned, times 0.1 with one decimal: 10 gives "1.0",
// 250 gives "25.0".
std::string ErrLimitNoToText(std::uint32_t no);
// The spin control's position: the low 16 bits of the stored value.
int ErrLimitNoToSpinPos(std::uint32_t no);
