#include "ui/PairoView.h"

#include "document/PairoDoc.h"

CPairoView::CPairoView() = default;
CPairoView::~CPairoView() = default;

CPairoDoc* CPairoView::GetDocument() const
{
    return static_cast<CPairoDoc*>(CView::GetDocument());
}

void CPairoView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    static const char* const kCaptions[] = {"R1", "R2", "計算結果", "誤差"};
    for (int i = 0; i < 4; ++i)
        GetListCtrl().InsertColumn(i, kCaptions[i], LVCFMT_LEFT, 120, i);
}

void CPairoView::OnUpdate(CView*, long, void*)
{
}
