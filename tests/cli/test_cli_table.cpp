// The terminal tables' aligner: widths in terminal columns, wide characters as two, cells
// left or right, no blanks at the line ends.
#include "cli/TextTable.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTable, TerminalColumns)
{
    const struct { const char* text; std::size_t columns; } cases[] = {
        {"", 0}, {"4.7k", 4}, {"R1‖R2", 5}, {"電源", 4}, {"ｱｲ", 2}, {"FB_電源1", 8}, {"Ω", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalColumns(c.text), c.columns) << c.text;
}

TEST(TextTable, Aligned)
{
    const struct {
        std::vector<std::vector<std::string>> rows;
        std::vector<bool> right;
        std::string table;
    } cases[] = {
        {{{"shape", "R1", "value"}, {"R1‖R2", "4.7k", "2.35k"}, {"R1", "100", "100"}},
         {false, true, true},
         "shape    R1  value\nR1‖R2  4.7k  2.35k\nR1      100    100\n"},
        // A wide name takes two columns a character.
        {{{"name", "error"}, {"電源", "+1%"}, {"FB", "-0.25%"}},
         {false, true},
         "name   error\n電源     +1%\nFB    -0.25%\n"},
        // No blanks after a short left cell at the end, nor for missing cells.
        {{{"a", "bbb"}, {"ccc", "d"}, {"e"}}, {false, false}, "a    bbb\nccc  d\ne\n"},
        {{}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlignedTable(c.rows, c.right), c.table);
}

} // namespace
