/*
 * Works out window placement, tab order, control layout, docking bands and display texts from
 * plain values, without touching a widget. Areas are a top-left corner with a width and height, so
 * right and bottom edges are exclusive. The functions keep no state between calls; those that
 * compose fixed words take them through AfxTranslate and so depend on the current interface
 * language.
 */
#include "platform/ui/WindowRules.h"

#include "platform/Language.h"

#include <algorithm>

int NextTabStop(const std::vector<bool>& isStop, int current, bool forward)
{
    const int n = static_cast<int>(isStop.size());
    if (std::find(isStop.begin(), isStop.end(), true) == isStop.end())
        return -1;
    if (current < 0 || current >= n)
        current = forward ? n - 1 : 0;  // the first step lands on the first (last) control
    // Going back is done as n - 1 steps forward, which keeps the remainder from turning negative.
    // With n = 4 and current = 1 it visits 0, 3, 2 and last 1 itself, so a sole tab stop finds
    // itself again.
    const int step = forward ? 1 : n - 1;
    for (int k = 1; k <= n; ++k) {
        const int i = (current + k * step) % n;
        if (isStop[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

CWindowArea FitWindowToArea(CWindowArea wanted, CWindowArea area)
{
    CWindowArea place = wanted;
    place.cx = std::min(wanted.cx, area.cx);
    place.cy = std::min(wanted.cy, area.cy);
    // The size is cut first, as the position depends on it. In an area from 0 to 1000, a window
    // 300 wide at x = 900 moves to 700. The outer max comes last, so the left edge wins.
    place.x = std::max(std::min(wanted.x, area.x + area.cx - place.cx), area.x);
    place.y = std::max(std::min(wanted.y, area.y + area.cy - place.cy), area.y);
    return place;
}

CWindowArea CentreOnOwner(CWindowArea owner, int cx, int cy, CWindowArea area)
{
    // Halves rounded down on both sides, so that an odd difference leans up and left.
    const CWindowArea centred = {owner.x + (owner.cx - cx) / 2, owner.y + (owner.cy - cy) / 2, cx, cy};
    return FitWindowToArea(centred, area);
}

std::string MenuTextAsShown(std::string_view text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "a&&b" gives "a&b", and a single "&" at the very end is dropped.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;  // the marked letter, or the second of "&&"
        else if (text[i] == '&')
            continue;
        shown += text[i];
    }
    return shown;
}

CDockBand DockBandAt(CWindowArea frame, int clientTop, int clientBottom, int reach, int x, int y)
{
    if (x < frame.x || x >= frame.x + frame.cx || y < frame.y || y >= frame.y + frame.cy)
        return CDockBand::None;
    // Both limits are strict: with clientTop 60 and reach 20, y = 79 docks at the top and y = 80
    // does not.
    if (y < clientTop + reach)
        return CDockBand::Top;
    if (y > clientBottom - reach)
        return CDockBand::Bottom;
    return CDockBand::None;
}

std::string MenuItemName(std::string_view text)
{
    std::string name = MenuTextAsShown(text);
    // The dots go first, since they hide the parentheses: "Save (&S)..." becomes "Save (S)", then
    // "Save ", then "Save".
    if (name.size() >= 3 && name.compare(name.size() - 3, 3, "...") == 0)
        name.erase(name.size() - 3);
    // "(X)" at the end: one letter between parentheses, and the spaces before it.
    if (name.size() >= 3 && name.back() == ')' && name[name.size() - 3] == '(')
        name.erase(name.size() - 3);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

std::string FileSizeText(long long bytes)
{
    // Adding 1023 rounds up: 1024 bytes give 1 and 1025 give 2.
    const long long kb = bytes <= 0 ? 0 : (bytes + 1023) / 1024;
    const std::string digits = std::to_string(kb);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where a multiple of three digits remains: 1234567 becomes "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text + " KB";
}

std::vector<CWindowArea> FitControlsToTexts(std::vector<CWindowArea> places, const std::vector<int>& needed)
{
    std::vector<std::size_t> order(places.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Left to right, so that a move reaches the controls further on before they are looked at.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return places[a].x < places[b].x; });
    for (std::size_t i : order) {
        const int extra = i < needed.size() ? needed[i] - places[i].cx : 0;
        if (extra <= 0)
            continue;
        // Neighbours are compared with the place before it grew. A control at x = 10, width 50,
        // needing 80 grows by 30 and pushes one at x = 70 to 100.
        const CWindowArea grown = places[i];
        places[i].cx += extra;
        for (CWindowArea& other : places) {
            // True when the vertical ranges overlap; controls that merely touch at an edge are on
            // different lines.
            const bool sameLines = other.y < grown.y + grown.cy && grown.y < other.y + other.cy;
            if (&other != &places[i] && sameLines && other.x > grown.x)
                other.x += extra;
        }
    }
    return places;
}

std::string FileTypeText(bool isFolder, std::string_view suffix)
{
    if (isFolder)
        return AfxTranslate("ファイル フォルダー");
    if (suffix.empty())
        return AfxTranslate("ファイル");
    std::string upper(suffix);
    // Letters of the suffix in capitals, byte by byte: no locale decides what a letter is.
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    std::string text = AfxTranslate("%1 ファイル");
    // A translation without "%1" is returned as it is, without the suffix.
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, upper);
    return text;
}
