#pragma once

#include "platform/ui/ListView.h"

class CAnswerList;
class CMainFrame;
class CPairoDoc;

// The answer table: a report-mode list of four 120-pixel columns whose captions follow
// the calculation pattern and mark the sort column. It shows each outcome of a search as
// rows or as a message, re-sorts on a caption click and opens the context menu. The
// operation bar's execute button and error-limit spin are handled here too, because the
// frame routes the bar's commands to the active view.
class CPairoView : public CListView {
public:
    CPairoView();
    ~CPairoView() override;

    CPairoDoc* GetDocument() const;

    int OnCreate(CREATESTRUCT& cs) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, long lHint, void* pHint) override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;

    // Rewrites the four captions from the pattern, the sort column and m_nSortDir.
    void RefreshHeaders();

    // Sort direction shown in the captions: +1 ascending, -1 descending.
    int m_nSortDir = 1;

protected:
    void OnExecute();
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeltaposErrSpin(NMHDR* pNMHDR, LRESULT* pResult);

private:
    CMainFrame* GetMainFrame() const;
    void FillList(const CAnswerList& answers);
};
