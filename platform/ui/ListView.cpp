/*
 * Builds a view on the list control: OnCreate can adjust the style or stop the creation before the
 * control exists, and commands try the control first, then the document's command target from the
 * parent frame.
 */
#include "platform/ui/ListView.h"

#include "platform/ui/FrameWnd.h"
#include "resources/AfxRes.h"

CListView::CListView() : m_dwStyle(WS_CHILD | WS_VISIBLE | WS_BORDER)
{
}

CListView::~CListView() = default;

bool CListView::Create(CWnd* pParentWnd, unsigned nID)
{
    CREATESTRUCT cs;
    cs.style = m_dwStyle;
    if (OnCreate(cs) == -1)
        return false;
    // Keeps a style that an OnCreate override has changed.
    m_dwStyle = cs.style;
    if (!CreateControl(pParentWnd, nID))
        return false;
    GetWidget()->setObjectName("AFX_IDW_PANE_FIRST");
    return true;
}

int CListView::OnCreate(CREATESTRUCT&)
{
    return 0;
}

bool CListView::OnCmdMsg(CCmdMsg& msg)
{
    if (CListCtrl::OnCmdMsg(msg))
        return true;
    CFrameWnd* frame = GetParentFrame();
    if (CCmdTarget* doc = frame ? frame->GetDocumentCommands(GetDocument()) : nullptr)
        return doc->OnCmdMsg(msg);
    return false;
}
