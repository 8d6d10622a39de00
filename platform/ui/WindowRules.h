#pragma once

// Rules of the window layer that need no window: the dialog manager's next tab stop, a
// window's size on a small screen, the menu text as a menu shows it, and the type
// column of the save dialog's file list.

#include <string>
#include <string_view>
#include <vector>

// The control that Tab (forward) or Shift+Tab reaches from `current`, among controls in
// template order of which `isStop` marks the tab stops. From a control that is no tab
// stop (a radio button of a group) it goes on from that control's place, wrapping
// round; from nowhere (-1) to the first or last stop. -1 when there is no stop.
int NextTabStop(const std::vector<bool>& isStop, int current, bool forward);

struct CWindowArea {
    int x, y, cx, cy;
    bool operator==(const CWindowArea&) const = default;
};

// The place of a window that wants `cx` by `cy` (frame included) inside the screen's
// free area: as large as wanted where it fits, else as large as the area; moved only as
// far as needed to lie inside it, the top-left corner winning.
CWindowArea FitWindowToArea(CWindowArea wanted, CWindowArea area);

// The controls of a template made wide enough for their texts: a control narrower than
// its `needed` width grows to it, and every control that starts right of it on the same
// lines moves right by as much (which may move it again). In template order.
std::vector<CWindowArea> FitControlsToTexts(std::vector<CWindowArea> places, const std::vector<int>& needed);

// A menu item's text as the menu shows it: "&X" shows X (underlined), "&&" one "&".
std::string MenuTextAsShown(std::string_view text);

// The size column of the save dialog's file list: whole kilobytes, rounded up, with
// thousands separated by commas ("1 KB" for 1 to 1024 bytes, "0 KB" for none).
std::string FileSizeText(long long bytes);

// The type column of the save dialog's file list: "ファイル フォルダー" for a folder,
// "<SUFFIX> ファイル" for a file with a suffix (in capitals), "ファイル" without one.
std::string FileTypeText(bool isFolder, std::string_view suffix);

// The place of a window `cx` by `cy` (frame included) centred on its owner's whole
// frame, title bar and all, then kept inside the screen's free area.
CWindowArea CentreOnOwner(CWindowArea owner, int cx, int cy, CWindowArea area);

// Where a floating bar dropped at (x, y) docks. The top band reaches from the window's
// top edge down to `reach` below the top of its client (the table), the bottom band from
// `reach` above the client's bottom to the window's bottom edge; the top band wins where
// they meet. Outside the window's frame the bar goes on floating.
enum class CDockBand { None, Top, Bottom };
CDockBand DockBandAt(CWindowArea frame, int clientTop, int clientBottom, int reach, int x, int y);

// A menu item's name as the menu shows it, without its key letter in parentheses and
// the dots of an item that asks for more ("ｵﾍﾟﾚｰﾄ ﾊﾞｰ (&O)" is "ｵﾍﾟﾚｰﾄ ﾊﾞｰ").
std::string MenuItemName(std::string_view text);
