/*
 * Sets up the answer list and handles clicks on its captions. The initial update copies the
 * calculation pattern from the operation bar into the document, inserts columns with empty
 * captions and then writes the captions from that pattern. A caption click changes the sort column
 * or direction, rewrites the captions and sorts the answers if there are any. The sort column is
 * kept in the document but the direction in the view, so the captions need both.
 */
#include "ui/PairoView.h"

#include "document/PairoDoc.h"
#include "platform/Language.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WaitCursor.h"
#include "resources/Resource.h"
#include "ui/ExtendedSearchJob.h"
#include "ui/MainFrame.h"
#include "ui/logic/ViewText.h"

#include <QShortcut>
#include <QTimer>

namespace {
constexpr int kColumnCount = 4;
constexpr int kColumnWidth = 120;
}

CPairoView::CPairoView()
{
    MapCommand(IDC_EXECUTE, &CPairoView::OnExecute);
    MapNotifyReflect(LVN_COLUMNCLICK, &CPairoView::OnColumnClick);
    MapNotify(UDN_DELTAPOS, IDC_ERR_SPIN, &CPairoView::OnDeltaposErrSpin);
    MapCommandEx(ID_EDIT_COPY, &CPairoView::OnEditCopy);
}

// A search still running is stopped; its thread ends before the view goes.
CPairoView::~CPairoView()
{
    // The main window owns the shortcut, so it could outlive the view; the QPointer is null if the
    // window has already deleted it.
    if (m_pStopKey)
        delete m_pStopKey.data();
}

CPairoDoc* CPairoView::GetDocument() const
{
    return static_cast<CPairoDoc*>(CView::GetDocument());
}

CMainFrame* CPairoView::GetMainFrame() const
{
    // Null when the parent is not a CMainFrame, so callers test the result.
    return dynamic_cast<CMainFrame*>(GetParentFrame());
}

int CPairoView::OnCreate(CREATESTRUCT& cs)
{
    // Set before the base class creates the list, since columns are displayed only in report mode.
    cs.style |= LVS_REPORT;
    if (CListView::OnCreate(cs) == -1)
        return -1;
    return 0;
}

void CPairoView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    CPairoDoc* doc = GetDocument();
    CMainFrame* frame = GetMainFrame();
    // The frame has restored the stored pattern into the list, so the captions match it.
    if (doc != nullptr && frame != nullptr)
        if (auto* calcType = frame->m_wndOperateBar.GetDlgItemAs<CComboBox>(IDC_CALC_TYPE))
            doc->m_nCalcType = calcType->GetCurSel();
    for (int i = 0; i < kColumnCount; ++i)
        GetListCtrl().InsertColumn(i, "", LVCFMT_LEFT, kColumnWidth, i);
    // Captions are written by column index, so the columns must exist first.
    RefreshHeaders();
}

void CPairoView::RefreshHeaders()
{
    const CPairoDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    const auto captions = ColumnCaptions(doc->m_nCalcType, doc->m_nSortColumn, m_nSortDir);
    for (int i = 0; i < kColumnCount; ++i)
        GetListCtrl().SetColumnText(i, captions[static_cast<std::size_t>(i)]);
}

void CPairoView::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pNMListView = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    if (m_bExtendedTable) {
        OnExtendedColumnClick(pNMListView->iSubItem);
        *pResult = 0;
        return;
    }
    if (CPairoDoc* doc = GetDocument()) {
        if (pNMListView->iSubItem == doc->m_nSortColumn) {
            // With column 2 sorted at 1, another click on 2 gives -1; a click on 3 then selects 3
            // and starts again at 1.
            m_nSortDir = -m_nSortDir;
        } else {
            m_nSortDir = 1;
            doc->m_nSortColumn = pNMListView->iSubItem;
        }
        RefreshHeaders();
        // Without answers the click only chooses the column for the next calculation.
        if (doc->GetAnswerCount() != 0) {
            CWaitCursor wait;
            if (CMainFrame* frame = GetMainFrame()) {
                frame->m_wndStatusBar.SetWindowText(AfxTranslate("ソート中です..."));
                frame->UpdateWindow();
            }
            doc->SortAnswers(m_nSortDir);
        }
    }
    *pResult = 0;
}
