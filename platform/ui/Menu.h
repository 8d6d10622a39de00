#pragma once

#include "resources/ResourceTypes.h"

#include <memory>
#include <vector>

class CFrameWnd;
class CWnd;
class QMenu;
class QMenuBar;
class QWidget;

enum : unsigned {
    TPM_LEFTALIGN = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
};

// A menu loaded from the resources: a bar of pop-ups, each a list of commands.
class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    bool LoadMenu(unsigned nIDResource);
    void DestroyMenu();
    // Pop-up nPos of a loaded menu, or null.
    CMenu* GetSubMenu(int nPos);
    int GetMenuItemCount() const;

    // Opens the pop-up at (x, y) in screen coordinates and waits until it closes. Its
    // items are brought up to date through the owner's command route first, and the
    // chosen command is posted to the owner, as a command of the main menu.
    bool TrackPopupMenu(unsigned nFlags, int x, int y, CWnd* pOwner);

    // The last pop-up opened by TrackPopupMenu while it is open (for tests), or null.
    static QMenu* GetTrackingMenu();

private:
    const MenuResource* m_pResource = nullptr;
    const MenuItemResource* m_pPopup = nullptr;
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
};

// Fills `menu` with the items of a pop-up; each action carries its command ID as data
// and its ID name as object name. Highlighting, opening and choosing go to `frame`.
void BuildPopupMenu(QMenu* menu, const MenuItemResource& popup, CFrameWnd* frame);
// Builds the frame's menu bar from the menu resource.
bool BuildMenuBar(QMenuBar* bar, const MenuResource& menu, CFrameWnd* frame);
// The command ID of a menu action, 0 for none.
unsigned MenuActionId(const class QAction* action);
