#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Commands and notifications travel by numeric ID. A command target keeps a message
// map: tables of ID -> handler, registered by the derived class's constructor.

class CWnd;
class CCmdUI;

using LRESULT = long;

// The header of a notification from a control.
struct NMHDR {
    CWnd* hwndFrom = nullptr;
    unsigned idFrom = 0;
    int code = 0;
};

// UDN_DELTAPOS: the spin control's step, before it is applied. The handler may change
// iDelta; a non-zero result cancels the step.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};

// LVN_COLUMNCLICK: a click on a column caption of a list control.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
};

enum : int {
    LVN_COLUMNCLICK = -108,
    UDN_DELTAPOS = -722,
};

// One message on its way along the command route.
struct CCmdMsg {
    enum Kind {
        Command,  // run the handler of nID
        Probe,    // only ask whether a command handler for nID exists
        Update,   // run the update handler of nID with pCmdUI
        Notify,   // run the notification handler of (pNMHDR->code, nID)
    };
    Kind kind = Command;
    unsigned nID = 0;
    CCmdUI* pCmdUI = nullptr;
    NMHDR* pNMHDR = nullptr;
    LRESULT* pResult = nullptr;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    virtual ~CCmdTarget();
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Looks the message up in this target's map; true when a handler took it.
    // Windows that route further (frame, view) override this and call it for their own map.
    virtual bool OnCmdMsg(CCmdMsg& msg);

    // The wait cursor over the whole application, until the matching EndWaitCursor.
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    // ON_COMMAND
    void MapCommand(unsigned id, std::function<void()> handler);
    // ON_COMMAND_EX: the handler gets the ID and returns false to let routing go on.
    void MapCommandEx(unsigned id, std::function<bool(unsigned)> handler);
    // ON_UPDATE_COMMAND_UI
    void MapUpdateCommandUI(unsigned id, std::function<void(CCmdUI*)> handler);
    // ON_NOTIFY(code, id, handler)
    void MapNotify(int code, unsigned id, std::function<void(NMHDR*, LRESULT*)> handler);

    // The same with member functions of the derived class T.
    template <class T> void MapCommand(unsigned id, void (T::*fn)())
    {
        T* self = static_cast<T*>(this);
        MapCommand(id, std::function<void()>([self, fn] { (self->*fn)(); }));
    }
    template <class T> void MapCommandEx(unsigned id, bool (T::*fn)(unsigned))
    {
        T* self = static_cast<T*>(this);
        MapCommandEx(id, std::function<bool(unsigned)>([self, fn](unsigned n) { return (self->*fn)(n); }));
    }
    template <class T> void MapUpdateCommandUI(unsigned id, void (T::*fn)(CCmdUI*))
    {
        T* self = static_cast<T*>(this);
        MapUpdateCommandUI(id, std::function<void(CCmdUI*)>([self, fn](CCmdUI* ui) { (self->*fn)(ui); }));
    }
    template <class T> void MapNotify(int code, unsigned id, void (T::*fn)(NMHDR*, LRESULT*))
    {
        T* self = static_cast<T*>(this);
        MapNotify(code, id, std::function<void(NMHDR*, LRESULT*)>(
                                [self, fn](NMHDR* h, LRESULT* r) { (self->*fn)(h, r); }));
    }

private:
    struct CommandEntry {
        unsigned id;
        std::function<void()> fn;
        std::function<bool(unsigned)> fnEx;
    };
    struct UpdateEntry {
        unsigned id;
        std::function<void(CCmdUI*)> fn;
    };
    struct NotifyEntry {
        int code;
        unsigned id;
        std::function<void(NMHDR*, LRESULT*)> fn;
    };
    std::vector<CommandEntry> m_commands;
    std::vector<UpdateEntry> m_updates;
    std::vector<NotifyEntry> m_notifies;
    int m_nWaitCursor = 0;
};

// The state of one user-interface item (menu item, bar control, status pane) as the
// update handlers set it.
class CCmdUI {
public:
    virtual ~CCmdUI() = default;

    virtual void Enable(bool bOn = true);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(std::string_view text);
    void SetRadio(bool bOn = true) { SetCheck(bOn ? 1 : 0); }
    // From inside an update handler: let the targets further on the route answer.
    void ContinueRouting() { m_bContinueRouting = true; }

    // Asks the route of `target`. When nobody enabled or disabled the item and
    // `disableIfNoHandler` is set, the item is enabled only if a command handler exists.
    bool DoUpdate(CCmdTarget& target, bool disableIfNoHandler);

    unsigned m_nID = 0;
    int m_nIndex = 0;
    bool m_bEnableChanged = false;
    bool m_bContinueRouting = false;
};
