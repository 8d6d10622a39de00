#pragma once

#include "platform/ui/Wnd.h"

#include <string>
#include <string_view>

class CListCtrlWidget;

enum : int {
    LVCFMT_LEFT = 0,
    LVCFMT_RIGHT = 1,
    LVCFMT_CENTER = 2,
};

// Widths that SetColumnWidth computes: the widest cell, or the widest of the cells and
// the caption.
enum : int {
    LVSCW_AUTOSIZE = -1,
    LVSCW_AUTOSIZE_USEHEADER = -2,
};

// List-view styles; the list is always in report mode, so they are accepted as given.
enum : unsigned long {
    LVS_REPORT = 0x0001ul,
    LVS_SHOWSELALWAYS = 0x0008ul,
};

// A list control in report mode: columns with captions, rows of texts.
// A click on a caption notifies LVN_COLUMNCLICK (reflected to the control first).
class CListCtrl : public CWnd {
public:
    CListCtrl();
    ~CListCtrl() override;

    // Builds the control as a child of pParent's widget.
    bool CreateControl(CWnd* pParent, unsigned nID);
    CListCtrlWidget* GetListWidget() const;

    // Returns the position of the new column, -1 on failure. nWidth -1 fits the heading.
    int InsertColumn(int nCol, std::string_view heading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    bool DeleteColumn(int nCol);
    bool SetColumnText(int nCol, std::string_view heading);
    std::string GetColumnText(int nCol) const;
    int GetColumnWidth(int nCol) const;
    // Pixels, or LVSCW_AUTOSIZE / LVSCW_AUTOSIZE_USEHEADER to fit the column's texts whole.
    bool SetColumnWidth(int nCol, int cx);
    // The width the caption alone asks for.
    int GetCaptionWidth(int nCol) const;
    int GetColumnCount() const;

    // Inserts a row with the text of sub-item 0; returns its index (nItem past the end
    // appends), -1 on failure.
    int InsertItem(int nItem, std::string_view text);
    bool SetItemText(int nItem, int nSubItem, std::string_view text);
    std::string GetItemText(int nItem, int nSubItem) const;
    int GetItemCount() const;
    bool DeleteAllItems();
    int GetSelectedCount() const;
    bool IsItemSelected(int nItem) const;

    // Sends the reflected-then-parent notification of a caption click.
    void NotifyColumnClick(int nColumn);

private:
    bool OnListKey(class QKeyEvent* event);
    void OnListContextMenu(class QContextMenuEvent* event);
    bool m_bMenuKeyAsked = false;
};
