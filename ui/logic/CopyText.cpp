/*
 * Builds the copied text in one string: the caption line and the rows go through the same joining
 * step, and a flag picks which clean-up the cells get.
 */
#include "ui/logic/CopyText.h"

#include "valuetext/PlainText.h"

#include <string_view>

namespace {

std::string_view WithoutSortMark(std::string_view caption)
{
    // Only a mark at the very end is cut, together with its two blanks: "誤差  ↑" gives "誤差".
    for (std::string_view mark : {"  ↑", "  ↓"})
        if (caption.ends_with(mark))
            return caption.substr(0, caption.size() - mark.size());
    return caption;
}

void AppendLine(std::string& out, const std::vector<std::string>& cells, bool captions)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += '\t';
        out += captions ? WithoutSortMark(cells[i]) : Trim(cells[i]);
    }
    out += '\n';
}

} // namespace

std::string TabSeparatedRows(const std::vector<std::string>& captions,
                             const std::vector<std::vector<std::string>>& rows)
{
    std::string text;
    AppendLine(text, captions, true);
    for (const auto& row : rows)
        AppendLine(text, row, false);
    return text;
}
