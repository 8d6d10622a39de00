#pragma once

#include "platform/Document.h"
#include "platform/ui/ListCtrl.h"

#include <string>

// A view that is a list control in report mode and fills the frame's client area.
class CListView : public CListCtrl, public CView {
public:
    CListView();
    ~CListView() override;

    CListCtrl& GetListCtrl() { return *this; }
    const CListCtrl& GetListCtrl() const { return *this; }

    // Called by the frame: runs OnCreate, then builds the control. False when OnCreate
    // gives -1.
    virtual bool Create(CWnd* pParentWnd, unsigned nID);
    // May change the creation structure; -1 stops the creation.
    virtual int OnCreate(CREATESTRUCT& cs);

    // ON_COMMAND and friends of a view are routed here first, then to its document.
    bool OnCmdMsg(CCmdMsg& msg) override;

    unsigned long m_dwStyle;
};
