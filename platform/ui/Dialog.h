#pragma once

#include "platform/ui/Wnd.h"

#include <memory>
#include <vector>

class QDialog;

// A modal dialog built from a dialog template. OK (IDOK) and Cancel (IDCANCEL: Esc and
// the close box) end it through OnOK and OnCancel.
class CDialog : public CWnd {
public:
    explicit CDialog(unsigned nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Shows the dialog and returns the code it ended with (IDOK, IDCANCEL).
    virtual int DoModal();
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int nResult);

    CWnd* GetDlgItem(unsigned nID) const;
    QDialog* GetDialog() const;
    void OnChildCommand(unsigned nID) override;

private:
    unsigned m_nIDTemplate;
    CWnd* m_pParentWnd;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};
