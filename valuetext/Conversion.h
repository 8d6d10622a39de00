#pragma once

// Internal to valuetext: one printf conversion, read from a format, and the padding
// that every conversion shares.

#include <cstddef>
#include <string>
#include <string_view>

struct CConversion {
    bool m_bLeft = false;     // "-": pad on the right
    bool m_bPlus = false;     // "+": sign before positive values and zero
    bool m_bSpace = false;    // " ": blank before positive values and zero
    bool m_bZero = false;     // "0": pad with zeros after the sign
    bool m_bAlt = false;      // "#": "%f" keeps its point with no decimals
    int m_nWidth = 0;         // clipped to MAX_FORMAT_FIELD
    int m_nPrecision = -1;    // -1 when the conversion gives none; clipped too
    char m_cConversion = 0;   // the conversion letter, or '%'
};

// Reads flags, width, precision, length modifiers and the conversion letter from
// `text` at `pos` (just after the "%"). Returns the position after the letter, or 0
// when the text ends first. The letter may be any byte; callers decide what they accept.
std::size_t ReadConversion(std::string_view text, std::size_t pos, CConversion& conv);

// Appends sign and body filled to the width: blanks on the left, blanks on the right
// with "-", or zeros between sign and body when `bZeroPad`.
void AppendField(std::string& out, std::string_view sign, std::string_view body,
                 const CConversion& conv, bool bZeroPad);

// The sign text of a number: "-" for negatives, else "+" or " " by the flags.
std::string_view SignText(bool bNegative, const CConversion& conv);

// AppendFixed with a conversion already read.
void AppendFixedConversion(std::string& out, const CConversion& conv, double value);
