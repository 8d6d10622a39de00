#pragma once

#include "platform/ui/CmdTarget.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class CFrameWnd;

struct CPoint {
    int x = 0;
    int y = 0;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint TopLeft() const { return {left, top}; }
};

// The creation structure that PreCreateWindow and OnCreate may change before the
// window exists. A frame's place and size are of the whole window, frame included.
struct CREATESTRUCT {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    unsigned long style = 0;
    std::string lpszName;
};

// A keyboard or context-menu message as PreTranslateMessage sees it.
enum : unsigned {
    WM_CONTEXTMENU = 0x007B,
    WM_KEYDOWN = 0x0100,
    WM_SYSKEYDOWN = 0x0104,
};

struct MSG {
    CWnd* hwnd = nullptr;
    unsigned message = 0;
    unsigned wParam = 0;  // the virtual key of a key message
    long lParam = 0;
    CPoint pt;            // screen position of the pointer
};

enum { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3, SW_SHOW = 5 };

// A window: a Qt widget with an ID, a parent in the system's window tree, and the
// message map of its class. The widget belongs to Qt's parent chain (or to the frame
// for a top-level window); a CWnd never outlives its use of it.
class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    QWidget* GetWidget() const { return m_pWidget.data(); }
    unsigned GetDlgCtrlID() const { return m_nID; }
    CWnd* GetParent() const { return m_pParent; }
    // The frame window above this one (a frame returns itself).
    virtual CFrameWnd* GetParentFrame() const;

    virtual std::string GetWindowText() const;
    virtual void SetWindowText(std::string_view text);
    virtual void SetFocus();
    void EnableWindow(bool bEnable = true);
    bool IsWindowEnabled() const;
    void ShowWindow(int nCmdShow);
    bool IsWindowVisible() const;
    // Paints what is invalid in the window, now, before returning.
    virtual void UpdateWindow();
    void Invalidate();
    CRect GetClientRect() const;
    void ClientToScreen(CPoint& point) const;

    // Keyboard and context-menu messages pass the window and its parents here before
    // the window handles them; true eats the message.
    virtual bool PreTranslateMessage(MSG* pMsg);
    bool WalkPreTranslateTree(MSG* pMsg);
    // WM_CONTEXTMENU: a right click (screen position) or the keyboard (-1, -1).
    virtual void OnContextMenu(CWnd* pWnd, CPoint point);

    // A control's command (a click) and notification; a container passes them on.
    virtual void OnChildCommand(unsigned nID);
    virtual void OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult);
    // ON_NOTIFY_REFLECT: the control's own notification, before its parent sees it.
    bool ReflectNotify(NMHDR* pNMHDR, LRESULT* pResult);

    // The CWnd of a widget, or null.
    static CWnd* FromWidget(const QWidget* widget);
    // The window that has the keyboard focus (the nearest CWnd above the focus widget).
    static CWnd* GetFocus();

protected:
    void Attach(QWidget* widget, unsigned nID, CWnd* pParent);
    void MapNotifyReflect(int code, std::function<void(NMHDR*, LRESULT*)> handler);
    template <class T> void MapNotifyReflect(int code, void (T::*fn)(NMHDR*, LRESULT*))
    {
        T* self = static_cast<T*>(this);
        MapNotifyReflect(code, std::function<void(NMHDR*, LRESULT*)>(
                                   [self, fn](NMHDR* h, LRESULT* r) { (self->*fn)(h, r); }));
    }

private:
    struct ReflectEntry {
        int code;
        std::function<void(NMHDR*, LRESULT*)> fn;
    };
    QPointer<QWidget> m_pWidget;
    unsigned m_nID = 0;
    CWnd* m_pParent = nullptr;
    std::vector<ReflectEntry> m_reflects;
};

// The state of the keyboard as of the message being handled: the high bit (a negative
// result) while the key is held. VK_SHIFT, VK_CONTROL and VK_MENU are known.
short GetKeyState(int nVirtKey);

// Holds the modifiers of the input event being handled, so that GetKeyState answers for
// that event (as it does for the message being handled).
class CCurrentInputState {
public:
    explicit CCurrentInputState(Qt::KeyboardModifiers modifiers);
    ~CCurrentInputState();
    CCurrentInputState(const CCurrentInputState&) = delete;
    CCurrentInputState& operator=(const CCurrentInputState&) = delete;

private:
    bool m_bHadPrevious;
    Qt::KeyboardModifiers m_previous;
};

// The virtual key of a Qt key, 0 when there is none.
unsigned VirtualKeyFromQt(int qtKey);
// The Qt key of a virtual key, 0 when there is none.
int QtKeyFromVirtualKey(unsigned vk);
