#pragma once

#include <string>
#include <string_view>
#include <vector>

// The aligned tables of the terminal: columns two blanks apart, each as wide as its widest
// cell in terminal columns, cells on the left or on the right of their column, no blanks at
// the line ends.
std::string AlignedTable(const std::vector<std::vector<std::string>>& rows,
                         const std::vector<bool>& rightAligned);

// Terminal columns of a UTF-8 text: East Asian wide characters take two, others one.
std::size_t TerminalColumns(std::string_view text);
