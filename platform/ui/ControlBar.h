#pragma once

#include "platform/ui/Wnd.h"

#include <QPoint>

#include <memory>

class CFrameWnd;

// Control-bar styles: docking sides, tooltips and fly-by prompts.
enum : unsigned long {
    CBRS_TOOLTIPS = 0x0010ul,
    CBRS_FLYBY = 0x0020ul,
    CBRS_ALIGN_LEFT = 0x1000ul,
    CBRS_ALIGN_TOP = 0x2000ul,
    CBRS_ALIGN_RIGHT = 0x4000ul,
    CBRS_ALIGN_BOTTOM = 0x8000ul,
    CBRS_ALIGN_ANY = 0xF000ul,
    CBRS_TOP = CBRS_ALIGN_TOP,
    CBRS_BOTTOM = CBRS_ALIGN_BOTTOM,
};

// A bar that the frame docks on one of its sides and shows or hides by its ID. A bar
// that may dock can also float: dropped outside the docks it stays in a small tool
// window of its own; dragged back onto a dock, or double-clicked, it docks again where
// it was docked last; dropped anywhere over the top or bottom band of the frame, it
// docks on that side.
class CControlBar : public CWnd {
public:
    CControlBar();
    ~CControlBar() override;

    unsigned long GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(unsigned long dwStyle) { m_dwStyle = dwStyle; }
    // The sides where the bar may dock; none (0) keeps it where it is, unable to float.
    virtual void EnableDocking(unsigned long dwDockStyle);
    unsigned long GetDockStyle() const { return m_dwDockStyle; }
    // Shown or hidden as its own state, whatever the frame's visibility.
    bool IsBarVisible() const;
    // In a tool window of its own rather than docked in the frame.
    bool IsFloating() const;
    // Floats the bar with its window's top-left corner at `point` (screen coordinates).
    void Float(CPoint point);
    // Docks a floating bar again where it was docked last.
    void DockAgain();
    // A floating bar dropped at `point` (screen coordinates): over the frame's top or
    // bottom band it docks on that side, elsewhere it stays where it is.
    void DropAt(QPoint point);
    // The close box of a floating bar: hides it as its View menu item does.
    void OnCloseBox();
    // The idle update of the bar's items through the frame's command route.
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler) = 0;

protected:
    unsigned long m_dwStyle = 0;
    unsigned long m_dwDockStyle = 0;

private:
    class CDockFilter;
    std::unique_ptr<CDockFilter> m_pDockFilter;
};
