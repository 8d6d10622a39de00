#pragma once

#include "platform/ui/ListView.h"

class CPairoDoc;

// The answer list: four columns of 120 pixels.
class CPairoView : public CListView {
public:
    CPairoView();
    ~CPairoView() override;

    CPairoDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, long lHint, void* pHint) override;
};
