/*
 * Turns calls on the list control into calls on its CListCtrlWidget, converting text between UTF-8
 * and QString on the way. CreateControl has to come first: without a widget the calls report
 * failure, zero or empty text. In the other direction the widget's three callbacks bring in
 * caption clicks, key presses and menu requests, which go out as a notification or as a MSG
 * offered to WalkPreTranslateTree.
 */
#include "platform/ui/ListCtrl.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListCtrlWidget.h"
#include "platform/ui/Strings.h"
#include "resources/AfxRes.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

CListCtrl::CListCtrl() = default;
CListCtrl::~CListCtrl() = default;

bool CListCtrl::CreateControl(CWnd* pParent, unsigned nID)
{
    auto* widget = new CListCtrlWidget(pParent ? pParent->GetWidget() : nullptr);
    Attach(widget, nID, pParent);
    widget->onColumnClick = [this](int column) { NotifyColumnClick(column); };
    widget->onKeyPress = [this](QKeyEvent* event) { return OnListKey(event); };
    widget->onContextMenu = [this](QContextMenuEvent* event) { OnListContextMenu(event); };
    return true;
}

CListCtrlWidget* CListCtrl::GetListWidget() const
{
    // The cast is unchecked and relies on CreateControl having attached a CListCtrlWidget and
    // nothing else.
    return static_cast<CListCtrlWidget*>(GetWidget());
}

int CListCtrl::InsertColumn(int nCol, std::string_view heading, int nFormat, int nWidth, int)
{
    CListCtrlWidget* list = GetListWidget();
    if (list == nullptr || nCol < 0)
        return -1;
    const Qt::Alignment align = nFormat == LVCFMT_RIGHT ? Qt::AlignRight
                               : nFormat == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    const QString text = ToQString(heading);
    // Any negative width means fitting the heading: one that is 60 pixels wide gets a column of
    // 76.
    if (nWidth < 0)
        nWidth = list->fontMetrics().horizontalAdvance(text) + 16;
    return list->InsertColumn(nCol, text, align, nWidth);
}

bool CListCtrl::DeleteColumn(int nCol)
{
    return GetListWidget() && GetListWidget()->DeleteColumn(nCol);
}

bool CListCtrl::SetColumnText(int nCol, std::string_view heading)
{
    return GetListWidget() && GetListWidget()->SetColumnText(nCol, ToQString(heading));
}

std::string CListCtrl::GetColumnText(int nCol) const
{
    return GetListWidget() ? ToUtf8(GetListWidget()->ColumnText(nCol)) : std::string();
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    return GetListWidget() ? GetListWidget()->ColumnWidth(nCol) : 0;
}

bool CListCtrl::SetColumnWidth(int nCol, int cx)
{
    CListCtrlWidget* list = GetListWidget();
    if (list == nullptr || nCol < 0 || nCol >= list->ColumnCount())
        return false;
    // The two autosize values are themselves negative, so they are resolved before the clamp
    // below, which would turn them into 0 as it does any other negative width.
    if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER)
        cx = list->FittingColumnWidth(nCol, cx == LVSCW_AUTOSIZE_USEHEADER);
    return list->SetColumnWidth(nCol, std::max(0, cx));
}

int CListCtrl::GetCaptionWidth(int nCol) const
{
    return GetListWidget() ? GetListWidget()->CaptionWidth(nCol) : 0;
}

int CListCtrl::GetColumnCount() const
{
    return GetListWidget() ? GetListWidget()->ColumnCount() : 0;
}

int CListCtrl::InsertItem(int nItem, std::string_view text)
{
    if (GetListWidget() == nullptr || nItem < 0)
        return -1;
    return GetListWidget()->InsertItem(nItem, ToQString(text));
}

bool CListCtrl::SetItemText(int nItem, int nSubItem, std::string_view text)
{
    return GetListWidget() && GetListWidget()->SetItemText(nItem, nSubItem, ToQString(text));
}

std::string CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    return GetListWidget() ? ToUtf8(GetListWidget()->ItemText(nItem, nSubItem)) : std::string();
}

int CListCtrl::GetItemCount() const
{
    return GetListWidget() ? GetListWidget()->ItemCount() : 0;
}

bool CListCtrl::DeleteAllItems()
{
    if (GetListWidget() == nullptr)
        return false;
    GetListWidget()->DeleteAllItems();
    return true;
}

int CListCtrl::GetSelectedCount() const
{
    return GetListWidget() ? GetListWidget()->SelectedCount() : 0;
}

bool CListCtrl::IsItemSelected(int nItem) const
{
    return GetListWidget() && GetListWidget()->IsSelected(nItem);
}

void CListCtrl::NotifyColumnClick(int nColumn)
{
    // A caption belongs to no row, hence item -1. The parent frame hears of the click only if
    // ReflectNotify returns false.
    NMLISTVIEW nm;
    nm.hdr = {this, GetDlgCtrlID(), LVN_COLUMNCLICK};
    nm.iItem = -1;
    nm.iSubItem = nColumn;
    LRESULT result = 0;
    if (!ReflectNotify(&nm.hdr, &result))
        if (CFrameWnd* frame = GetParentFrame())
            frame->SendNotify(&nm.hdr, &result);
}

bool CListCtrl::OnListKey(QKeyEvent* event)
{
    CCurrentInputState state(event->modifiers());
    MSG msg;
    msg.hwnd = this;
    const unsigned vk = VirtualKeyFromQt(event->key());
    // As on Windows, F10 and any key pressed with Alt arrive as system keys.
    msg.message = (vk == VK_F10 || (event->modifiers() & Qt::AltModifier)) ? WM_SYSKEYDOWN : WM_KEYDOWN;
    msg.wParam = vk;
    // A key without a virtual key code skips the walk; a true result tells the widget that the key
    // is used up.
    if (vk != 0 && WalkPreTranslateTree(&msg))
        return true;
    // The context-menu key asks for the menu as the keyboard does (position -1, -1);
    // Qt does not make that request itself on every platform.
    if (event->key() == Qt::Key_Menu) {
        // The point is only a placeholder: OnListContextMenu reports -1, -1 for a keyboard request
        // whatever its position.
        QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), GetWidget()->mapToGlobal(QPoint(0, 0)),
                                  event->modifiers());
        // The flag goes up only after this call; set earlier, it would make OnListContextMenu drop
        // this very request.
        OnListContextMenu(&request);
        // A platform that makes its own request does so while this key press is still
        // being delivered; once it is over, no request is owed to this press any more.
        m_bMenuKeyAsked = true;
        // With the widget as context the reset is cancelled if the widget is destroyed first.
        QTimer::singleShot(0, GetWidget(), [this] { m_bMenuKeyAsked = false; });
        return true;
    }
    m_bMenuKeyAsked = false;
    return false;
}

void CListCtrl::OnListContextMenu(QContextMenuEvent* event)
{
    CCurrentInputState state(event->modifiers());
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    if (keyboard && m_bMenuKeyAsked) {  // the key's own request came already
        // The flag swallows one request, so the next one from the keyboard is answered again.
        m_bMenuKeyAsked = false;
        return;
    }
    MSG msg;
    msg.hwnd = this;
    msg.message = WM_CONTEXTMENU;
    msg.pt = keyboard ? CPoint{-1, -1} : CPoint{event->globalPos().x(), event->globalPos().y()};
    if (WalkPreTranslateTree(&msg))
        return;
    // The default handler gets the request only when nothing in the pre-translate walk has taken
    // it.
    OnContextMenu(this, msg.pt);
}
