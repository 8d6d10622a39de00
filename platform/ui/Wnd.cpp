/*
 * Ties CWnd objects to Qt widgets and gives them window calls in the Win32 manner. Attach stores
 * the object's address as a property of the widget, and FromWidget reads it back, which is how a
 * Qt focus widget leads to its CWnd. Commands, notifications and message pre-translation climb the
 * chain of parents set by Attach. The rest answers key state, which can be overridden for a scope,
 * and converts key codes between Qt and Win32.
 */
#include "platform/ui/Wnd.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/Strings.h"
#include "resources/AfxRes.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QVariant>

#include <optional>
#include <utility>

namespace {

constexpr const char* kCWndProperty = "pairo_cwnd";

// An empty value means that no override is active and GetKeyState goes by the modifiers Qt
// reports.
std::optional<Qt::KeyboardModifiers>& CurrentModifiers()
{
    static std::optional<Qt::KeyboardModifiers> modifiers;
    return modifiers;
}

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Removes the property only if it still names this object; another CWnd may have attached to
    // the same widget since. Left in place, it would let FromWidget return a dangling pointer.
    if (m_pWidget && FromWidget(m_pWidget) == this)
        m_pWidget->setProperty(kCWndProperty, QVariant());
}

void CWnd::Attach(QWidget* widget, unsigned nID, CWnd* pParent)
{
    m_pWidget = widget;
    m_nID = nID;
    m_pParent = pParent;
    // The address is taken from a CWnd pointer and cast back to the same type in FromWidget;
    // storing a derived pointer here could break that.
    if (widget != nullptr)
        widget->setProperty(kCWndProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
}

CWnd* CWnd::FromWidget(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    // A widget that was never attached has no such property and yields an invalid variant, hence
    // null.
    const QVariant v = widget->property(kCWndProperty);
    return v.isValid() ? reinterpret_cast<CWnd*>(v.value<quintptr>()) : nullptr;
}

CWnd* CWnd::GetFocus()
{
    // Focus may sit on an inner Qt widget without a CWnd, so the search climbs to the nearest
    // enclosing one that has it.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (CWnd* wnd = FromWidget(w))
            return wnd;
    return nullptr;
}

CFrameWnd* CWnd::GetParentFrame() const
{
    // Starts at the parent, so a frame asked for its parent frame does not return itself.
    for (CWnd* p = m_pParent; p != nullptr; p = p->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(p))
            return frame;
    return nullptr;
}

std::string CWnd::GetWindowText() const
{
    return m_pWidget ? ToUtf8(m_pWidget->windowTitle()) : std::string();
}

void CWnd::SetWindowText(std::string_view text)
{
    if (m_pWidget)
        m_pWidget->setWindowTitle(ToQString(text));
}

void CWnd::SetFocus()
{
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
}

void CWnd::EnableWindow(bool bEnable)
{
    if (m_pWidget && m_pWidget->isEnabled() != bEnable)
        m_pWidget->setEnabled(bEnable);
}

bool CWnd::IsWindowEnabled() const
{
    return m_pWidget && m_pWidget->isEnabled();
}

void CWnd::ShowWindow(int nCmdShow)
{
    if (!m_pWidget)
        return;
    switch (nCmdShow) {
    case SW_HIDE: m_pWidget->hide(); break;
    case SW_SHOWMINIMIZED: m_pWidget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: m_pWidget->showMaximized(); break;
    // Every other code, SW_SHOWNORMAL among them, ends in a plain show().
    default: m_pWidget->show(); break;
    }
}

bool CWnd::IsWindowVisible() const
{
    return m_pWidget && m_pWidget->isVisible();
}

void CWnd::UpdateWindow()
{
    if (!m_pWidget || !m_pWidget->isVisible())
        return;
    // The window's backing store repaints exactly its invalid regions and flushes them.
    QEvent request(QEvent::UpdateRequest);
    // Sent rather than posted, so painting is done before the call returns; Invalidate only
    // schedules it. The event goes to the top-level window, which owns the backing store.
    QCoreApplication::sendEvent(m_pWidget->window(), &request);
}

void CWnd::Invalidate()
{
    if (m_pWidget)
        m_pWidget->update();
}

CRect CWnd::GetClientRect() const
{
    if (!m_pWidget)
        return {};
    // Client coordinates start at the widget's own corner, so the rectangle is just its size.
    return {0, 0, m_pWidget->width(), m_pWidget->height()};
}

void CWnd::ClientToScreen(CPoint& point) const
{
    if (!m_pWidget)
        return;
    const QPoint p = m_pWidget->mapToGlobal(QPoint(point.x, point.y));
    point = {p.x(), p.y()};
}

bool CWnd::PreTranslateMessage(MSG*)
{
    return false;
}

bool CWnd::WalkPreTranslateTree(MSG* pMsg)
{
    // The innermost window is asked first, and the first one to return true ends the walk.
    for (CWnd* w = this; w != nullptr; w = w->GetParent())
        if (w->PreTranslateMessage(pMsg))
            return true;
    return false;
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
}

void CWnd::OnChildCommand(unsigned nID)
{
    // By default a command climbs until an override handles it; at a window without a parent it is
    // dropped.
    if (m_pParent != nullptr)
        m_pParent->OnChildCommand(nID);
}

void CWnd::OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    if (m_pParent != nullptr)
        m_pParent->OnChildNotify(pNMHDR, pResult);
}

void CWnd::MapNotifyReflect(int code, std::function<void(NMHDR*, LRESULT*)> handler)
{
    m_reflects.push_back({code, std::move(handler)});
}

bool CWnd::ReflectNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    for (const ReflectEntry& e : m_reflects) {
        // The first entry with the code wins, so a second handler mapped to the same code is not
        // reached. False tells the caller that nothing here handled it.
        if (e.code == pNMHDR->code) {
            e.fn(pNMHDR, pResult);
            return true;
        }
    }
    return false;
}

CCurrentInputState::CCurrentInputState(Qt::KeyboardModifiers modifiers)
    : m_bHadPrevious(CurrentModifiers().has_value()),
      m_previous(CurrentModifiers().value_or(Qt::NoModifier))
{
    // The earlier state was saved in the initialisers, so these objects can nest, provided they
    // are destroyed in reverse order.
    CurrentModifiers() = modifiers;
}

CCurrentInputState::~CCurrentInputState()
{
    if (m_bHadPrevious)
        CurrentModifiers() = m_previous;
    else
        CurrentModifiers().reset();
}

short GetKeyState(int nVirtKey)
{
    const Qt::KeyboardModifiers modifiers =
        CurrentModifiers().value_or(QGuiApplication::queryKeyboardModifiers());
    Qt::KeyboardModifier wanted = Qt::NoModifier;
    switch (nVirtKey) {
    case VK_SHIFT: wanted = Qt::ShiftModifier; break;
    case VK_CONTROL: wanted = Qt::ControlModifier; break;
    case VK_MENU: wanted = Qt::AltModifier; break;
    default: return 0;
    }
    // The high bit makes the short negative, so both "< 0" and "& 0x8000" detect a held key. The
    // low toggle bit is not reported.
    return (modifiers & wanted) ? static_cast<short>(0x8000) : static_cast<short>(0);
}

namespace {

struct KeyPair {
    unsigned vk;
    int qt;
};

// Searched in both directions, so a key code should appear once on each side; the first match
// wins.
constexpr KeyPair kKeys[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab}, {VK_RETURN, Qt::Key_Return},
    {VK_SHIFT, Qt::Key_Shift}, {VK_CONTROL, Qt::Key_Control}, {VK_MENU, Qt::Key_Alt},
    {VK_ESCAPE, Qt::Key_Escape}, {VK_SPACE, Qt::Key_Space}, {VK_PRIOR, Qt::Key_PageUp},
    {VK_NEXT, Qt::Key_PageDown}, {VK_END, Qt::Key_End}, {VK_HOME, Qt::Key_Home},
    {VK_LEFT, Qt::Key_Left}, {VK_UP, Qt::Key_Up}, {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down}, {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete},
    {VK_APPS, Qt::Key_Menu}, {VK_NUMLOCK, Qt::Key_NumLock},
};

} // namespace

unsigned VirtualKeyFromQt(int qtKey)
{
    // The keypad's Enter and Return share one virtual key. The way back gives Key_Return, so Enter
    // does not survive a round trip.
    if (qtKey == Qt::Key_Enter)
        return VK_RETURN;
    // Qt, like Win32, numbers capital letters and digits by their ASCII codes, so the value
    // carries over unchanged.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<unsigned>(qtKey);
    // Both sides number the function keys in sequence, so the offset carries over: F5 is VK_F1 +
    // 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

int QtKeyFromVirtualKey(unsigned vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<int>(vk);
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    for (const KeyPair& k : kKeys)
        if (k.vk == vk)
            return k.qt;
    // Zero means that the key has no counterpart here, as in VirtualKeyFromQt.
    return 0;
}
