// The table's context menu: a right click, Shift+F10 or the context-menu key.
#include "ui/PairoView.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"
#include "resources/Resource.h"
#include "ui/logic/CopyText.h"

namespace {

// Where a menu asked for from the keyboard opens: just inside the list's corner.
constexpr int kKeyboardMenuOffset = 5;

bool AsksForContextMenu(const MSG& msg)
{
    if ((msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.wParam == VK_F10)
        return GetKeyState(VK_SHIFT) < 0;
    // The context-menu key comes as WM_CONTEXTMENU without a pointer position (-1, -1);
    // a right click carries the pointer and opens the menu there.
    return msg.message == WM_CONTEXTMENU && msg.pt.x == -1 && msg.pt.y == -1;
}

} // namespace

void CPairoView::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_POPUP))
        return;
    if (CMenu* pPopup = menu.GetSubMenu(0))
        pPopup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
    menu.DestroyMenu();
}

bool CPairoView::PreTranslateMessage(MSG* pMsg)
{
    if (!AsksForContextMenu(*pMsg))
        return CListView::PreTranslateMessage(pMsg);
    const CRect rect = GetClientRect();
    CPoint point = rect.TopLeft();
    ClientToScreen(point);
    point.x += kKeyboardMenuOffset;
    point.y += kKeyboardMenuOffset;
    OnContextMenu(nullptr, point);
    return true;
}

bool CPairoView::OnEditCopy(unsigned)
{
    // In a text box the key keeps its own meaning: the route goes on to the box's copy.
    CWnd* focus = CWnd::GetFocus();
    if (dynamic_cast<CEdit*>(focus) != nullptr || dynamic_cast<CComboBox*>(focus) != nullptr)
        return false;
    const CListCtrl& list = GetListCtrl();
    std::vector<std::string> captions;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        captions.push_back(list.GetColumnText(c));
    const bool all = list.GetSelectedCount() == 0;
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        if (!all && !list.IsItemSelected(i))
            continue;
        std::vector<std::string>& cells = rows.emplace_back();
        for (int c = 0; c < list.GetColumnCount(); ++c)
            cells.push_back(list.GetItemText(i, c));
    }
    SetClipboardText(TabSeparatedRows(captions, rows));
    return true;
}
