#include "platform/ui/FrameWnd.h"

// The frame's control bars: docking, floating, showing and hiding, and the View menu's
// bar toggles.

#include "platform/ui/ControlBar.h"
#include "platform/ui/ListView.h"

#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

#include <algorithm>

namespace {

// The tool-bar area of a side given as CBRS_ALIGN_ bits; the top wins over the others.
Qt::ToolBarArea DockArea(unsigned long side)
{
    if (side & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
    if (side & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
    if (side & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
    if (side & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
    return Qt::TopToolBarArea;
}

} // namespace

void CFrameWnd::AddControlBar(CControlBar* pBar)
{
    if (pBar != nullptr && std::find(m_controlBars.begin(), m_controlBars.end(), pBar) == m_controlBars.end())
        m_controlBars.push_back(pBar);
}

void CFrameWnd::EnableDocking(unsigned long)
{
    // A Qt main window takes bars on every side; each bar says where it may go.
}

void CFrameWnd::DockControlBar(CControlBar* pBar, unsigned nDockBarID)
{
    if (pBar == nullptr)
        return;
    AddControlBar(pBar);
    pBar->DockAgain();
    auto* toolBar = qobject_cast<QToolBar*>(pBar->GetWidget());
    if (toolBar == nullptr)
        return;
    GetMainWindow()->addToolBar(DockArea(nDockBarID != 0 ? nDockBarID : pBar->GetBarStyle()), toolBar);
}

void CFrameWnd::DockControlBarInNewRow(CControlBar* pBar)
{
    if (pBar == nullptr || qobject_cast<QToolBar*>(pBar->GetWidget()) == nullptr)
        return;
    GetMainWindow()->addToolBarBreak(DockArea(pBar->GetBarStyle()));
    DockControlBar(pBar, 0);
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point)
{
    if (pBar != nullptr)
        pBar->Float(point);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, bool bShow, bool)
{
    if (pBar == nullptr || pBar->GetWidget() == nullptr)
        return;
    QWidget* bar = pBar->GetWidget();
    // A bar that goes with the focus in it hands the focus to the view, which the
    // keyboard can always reach, rather than to nothing.
    QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = !bShow && focus != nullptr && (focus == bar || bar->isAncestorOf(focus));
    bar->setVisible(bShow);
    if (hadFocus && m_pActiveView != nullptr && m_pActiveView->GetWidget() != nullptr)
        m_pActiveView->SetFocus();
}

CControlBar* CFrameWnd::GetControlBar(unsigned nID) const
{
    for (CControlBar* bar : m_controlBars)
        if (bar->GetDlgCtrlID() == nID)
            return bar;
    return nullptr;
}

bool CFrameWnd::OnBarCheck(unsigned nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (bar == nullptr)
        return false;
    ShowControlBar(bar, !bar->IsBarVisible());
    return true;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (bar == nullptr) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsBarVisible() ? 1 : 0);
}
