/*
 * Lays out rows of UTF-8 cells as aligned lines. Widths are counted in terminal columns instead of
 * bytes, and the same count serves both to find a column's width and to pad its cells.
 */
#include "cli/TextTable.h"

#include <algorithm>

std::size_t TerminalColumns(std::string_view text)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length and, masked, the top bits of the code point. For
        // E7 9B B4 the length is 3, the mask leaves 7, and the two following bytes make it U+76F4,
        // which counts as two columns.
        const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        unsigned cp = len == 1 ? b : b & (0x3F >> (len - 1));
        // The bound on the text size keeps a sequence cut off at the end from being read past it.
        for (int k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                          (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                          (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                          (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
        width += wide ? 2 : 1;
        i += static_cast<std::size_t>(len);
    }
    return width;
}

std::string AlignedTable(const std::vector<std::vector<std::string>>& rows,
                         const std::vector<bool>& rightAligned)
{
    // All rows are measured before one is written, since a later row may widen a column. Rows may
    // differ in length.
    std::vector<std::size_t> width;
    for (const auto& row : rows) {
        width.resize(std::max(width.size(), row.size()), 0);
        for (std::size_t c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], TerminalColumns(row[c]));
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Never negative: width[c] is the maximum of this same measure over the column.
            const std::string pad(width[c] - TerminalColumns(row[c]), ' ');
            const bool right = c < rightAligned.size() && rightAligned[c];
            if (c > 0)
                line += "  ";
            line += right ? pad + row[c] : row[c] + pad;
        }
        // Removes the padding of a left-aligned last cell, and the gaps left by empty cells at the
        // end.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    return out;
}
