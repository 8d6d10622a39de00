/*
 * Turns menu resources into Qt menus, for a frame's menu bar and for pop-ups opened at a point.
 * Both ways fill their menus with BuildPopupMenu, which stores the command ID in each action. The
 * menu bar then connects its actions to the frame through ConnectCommands, whereas TrackPopupMenu
 * takes the chosen action from exec and sends its ID itself. CMenu holds pointers into the
 * resource data, not copies, and owns the sub-menu objects it hands out.
 */
#include "platform/ui/Menu.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/Strings.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

namespace {

// The QPointer turns null by itself if the menu is destroyed, so GetTrackingMenu cannot return a
// dangling pointer.
QPointer<QMenu>& TrackingMenu()
{
    static QPointer<QMenu> menu;
    return menu;
}

} // namespace

// An action without data also gives 0, so separators and sub-menu titles count as no command.
unsigned MenuActionId(const QAction* action)
{
    return action != nullptr ? action->data().toUInt() : 0;
}

void BuildPopupMenu(QMenu* menu, const MenuItemResource& popup, CFrameWnd* frame)
{
    for (const MenuItemResource& item : popup.popup) {
        if (item.text == nullptr) {
            menu->addSeparator();
            continue;
        }
        if (!item.popup.empty()) {
            QMenu* sub = menu->addMenu(ToQString(AfxTranslate(item.text)));
            BuildPopupMenu(sub, item, frame);
            continue;
        }
        QAction* action = menu->addAction(ToQString(AfxTranslate(item.text)));
        action->setData(item.id);
        if (item.name != nullptr)
            action->setObjectName(item.name);
    }
    if (frame == nullptr)
        return;
    // The menu is the context object, so the connections end with it. The lambdas hold a plain
    // frame pointer, so the frame must outlive the menu's signals.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, frame] { frame->UpdateMenu(menu); });
    QObject::connect(menu, &QMenu::hovered, menu, [frame](QAction* action) {
        frame->SetMessageText(AfxExtractSubString(AfxLoadString(MenuActionId(action)), 0));
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [frame] { frame->SetMessageText(AFX_IDS_IDLEMESSAGE); });
}

// The items of `menu` and of its pop-ups send their commands to the frame.
void ConnectCommands(QMenu* menu, CFrameWnd* frame)
{
    for (QAction* action : menu->actions()) {
        if (action->menu() != nullptr)
            ConnectCommands(action->menu(), frame);
        if (MenuActionId(action) == 0)
            continue;
        QObject::connect(action, &QAction::triggered, action, [frame, action] {
            frame->SendCommand(MenuActionId(action));
        });
    }
}

bool BuildMenuBar(QMenuBar* bar, const MenuResource& menu, CFrameWnd* frame)
{
    int index = 0;
    for (const MenuItemResource& popup : menu.items) {
        QMenu* sub = bar->addMenu(ToQString(AfxTranslate(popup.text)));
        // The index keeps the names distinct: menu 128 would give "menu128_0", then "menu128_1".
        sub->setObjectName(QString("menu%1_%2").arg(menu.id).arg(index++));
        BuildPopupMenu(sub, popup, frame);
        ConnectCommands(sub, frame);
    }
    return true;
}

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

bool CMenu::LoadMenu(unsigned nIDResource)
{
    // Clearing first means that a failed load leaves an empty menu, not the previous one. It also
    // destroys the sub-menus handed out so far, so pointers from GetSubMenu end here.
    DestroyMenu();
    m_pResource = FindMenuResource(nIDResource);
    return m_pResource != nullptr;
}

void CMenu::DestroyMenu()
{
    m_subMenus.clear();
    m_pResource = nullptr;
    m_pPopup = nullptr;
}

int CMenu::GetMenuItemCount() const
{
    if (m_pResource != nullptr)
        return static_cast<int>(m_pResource->items.size());
    return m_pPopup != nullptr ? static_cast<int>(m_pPopup->popup.size()) : 0;
}

// Each successful call adds a new object, even for the same position. The pointer stays valid as
// the vector grows, because the vector holds unique_ptrs, and lasts until DestroyMenu or the end
// of this menu.
CMenu* CMenu::GetSubMenu(int nPos)
{
    const std::vector<MenuItemResource>* items =
        m_pResource != nullptr ? &m_pResource->items : m_pPopup != nullptr ? &m_pPopup->popup : nullptr;
    if (items == nullptr || nPos < 0 || nPos >= static_cast<int>(items->size()))
        return nullptr;
    const MenuItemResource& item = (*items)[static_cast<std::size_t>(nPos)];
    if (item.text == nullptr || item.popup.empty())
        return nullptr;
    auto sub = std::make_unique<CMenu>();
    sub->m_pPopup = &item;
    m_subMenus.push_back(std::move(sub));
    return m_subMenus.back().get();
}

bool CMenu::TrackPopupMenu(unsigned, int x, int y, CWnd* pOwner)
{
    // Only a menu from GetSubMenu has a pop-up; one filled by LoadMenu is refused here.
    if (m_pPopup == nullptr)
        return false;
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(pOwner);
    if (frame == nullptr && pOwner != nullptr)
        frame = pOwner->GetParentFrame();
    QMenu menu(pOwner != nullptr ? pOwner->GetWidget() : nullptr);
    menu.setObjectName("TrackPopupMenu");
    BuildPopupMenu(&menu, *m_pPopup, frame);
    TrackingMenu() = &menu;
    // Blocks until the menu closes and gives null when nothing was chosen, which becomes ID 0.
    // ConnectCommands is not used on this menu, as the command would then be sent twice.
    QAction* chosen = menu.exec(QPoint(x, y));
    TrackingMenu() = nullptr;
    const unsigned id = MenuActionId(chosen);
    if (id != 0 && frame != nullptr && frame->GetWidget() != nullptr) {
        // The command runs from the event loop, after the local menu is gone. With the frame's
        // widget as context, it is dropped if that widget is destroyed first.
        QTimer::singleShot(0, frame->GetWidget(), [frame, id] { frame->SendCommand(id); });
    }
    return true;
}

QMenu* CMenu::GetTrackingMenu()
{
    return TrackingMenu().data();
}
