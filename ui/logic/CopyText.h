#pragma once

#include <string>
#include <vector>

// The rows of the answer table as the clipboard takes them: a caption line, then one
// line per row, cells separated by tabs, each line ended by "\n". Captions lose their
// sort mark and cells the blanks that align them in the table.
std::string TabSeparatedRows(const std::vector<std::string>& captions,
                             const std::vector<std::vector<std::string>>& rows);
