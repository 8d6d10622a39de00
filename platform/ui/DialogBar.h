#pragma once

#include "platform/ui/ControlBar.h"

#include <memory>
#include <vector>

class QToolBar;
class QWidget;

// A control bar made from a dialog template: the controls in their template places,
// docked in a tool-bar area of the frame. Enter in the bar presses the default button,
// Tab moves among the template's tab stops only, and with CBRS_FLYBY/CBRS_TOOLTIPS the
// strings of the control IDs give the status prompt and the tooltip.
class CDialogBar : public CControlBar {
public:
    CDialogBar();
    ~CDialogBar() override;

    bool Create(CFrameWnd* pParentWnd, unsigned nIDTemplate, unsigned long nStyle, unsigned nID);

    // The control with the ID, or null.
    CWnd* GetDlgItem(unsigned nID) const;
    template <class T> T* GetDlgItemAs(unsigned nID) const { return dynamic_cast<T*>(GetDlgItem(nID)); }
    std::string GetDlgItemText(unsigned nID) const;
    void SetDlgItemText(unsigned nID, std::string_view text);
    // Checks nIDCheck and clears the other buttons from nIDFirst to nIDLast; an ID
    // outside the range leaves all of them clear.
    void CheckRadioButton(unsigned nIDFirst, unsigned nIDLast, unsigned nIDCheck);
    // The checked button from nIDFirst to nIDLast, 0 when none.
    unsigned GetCheckedRadioButton(unsigned nIDFirst, unsigned nIDLast) const;

    QToolBar* GetToolBar() const;
    QWidget* GetContents() const { return m_pContents; }

    void OnUpdateCmdUI(CFrameWnd* pTarget, bool bDisableIfNoHndler) override;
    void OnChildCommand(unsigned nID) override;
    void OnChildNotify(NMHDR* pNMHDR, LRESULT* pResult) override;

    // The command that Enter sends from a bar that has no default button of its own
    // (a second bar that shares the first bar's default button); 0 for none.
    void SetDefaultCommand(unsigned nID) { m_nDefaultCommand = nID; }

    // Tab past this bar's last tab stop goes on to `pNext`'s first while that bar shows
    // (and Shift+Tab from `pNext`'s first back to this bar's last), as one dialog's tab
    // order would.
    void LinkTabOrder(CDialogBar* pNext);

    // Keyboard handling of the bar's controls (Enter, Tab); used by its widgets.
    bool PressDefaultButton();
    bool MoveFocus(bool next);

private:
    class CFlyByFilter;
    QWidget* m_pContents = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    std::unique_ptr<CFlyByFilter> m_pFilter;
    unsigned m_nDefaultCommand = 0;
    CDialogBar* m_pNextBar = nullptr;
    CDialogBar* m_pPrevBar = nullptr;
};
