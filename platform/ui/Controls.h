#pragma once

#include "platform/ui/Wnd.h"

#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QAbstractButton;
class CUpDownWidget;

enum { CB_ERR = -1 };

// The controls of a dialog template. Each wraps the widget that the template built.

class CStatic : public CWnd {
public:
    void Create(QLabel* label, unsigned nID, CWnd* pParent);
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;
};

class CButton : public CWnd {
public:
    void Create(QAbstractButton* button, unsigned nID, CWnd* pParent, bool autoCheck);
    QAbstractButton* GetButton() const;
    int GetCheck() const;
    void SetCheck(int nCheck);
    // Whether the button checks itself when clicked (an auto radio button).
    bool IsAutoButton() const { return m_bAuto; }
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;

private:
    bool m_bAuto = false;
};

class CEdit : public CWnd {
public:
    void Create(QLineEdit* edit, unsigned nID, CWnd* pParent);
    QLineEdit* GetEdit() const;
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;
};

// A combo box: a drop-down list, or a box with an edit field and a drop-down list.
class CComboBox : public CWnd {
public:
    void Create(QComboBox* combo, unsigned nID, CWnd* pParent);
    QComboBox* GetComboBox() const;

    int GetCount() const;
    // The selected position, CB_ERR when none.
    int GetCurSel() const;
    // Selects position nSelect; -1 (or a position outside the list) clears the selection
    // and returns CB_ERR.
    int SetCurSel(int nSelect);
    // The first entry after nStartAfter (-1: from the top) that begins with `text`,
    // letter case ignored; the search wraps to the top. CB_ERR when there is none.
    int FindString(int nStartAfter, std::string_view text) const;
    int FindStringExact(int nStartAfter, std::string_view text) const;
    int AddString(std::string_view text);
    // Inserts at nIndex (-1: at the end); returns the position, CB_ERR when out of range.
    int InsertString(int nIndex, std::string_view text);
    int DeleteString(int nIndex);
    void ResetContent();
    // The text of entry nIndex; empty (and false) when out of range.
    std::string GetLBText(int nIndex) const;
    bool GetLBText(int nIndex, std::string& out) const;

    // Takes the focus; an edit field selects its whole text, as the box does whenever
    // it takes the focus, so that typing replaces the last entry.
    void SetFocus() override;

    // The edit field's text, or the selected entry of a drop-down list.
    std::string GetWindowText() const override;
    void SetWindowText(std::string_view text) override;
};

// An up-down control. Each arrow click or arrow key in the buddy sends UDN_DELTAPOS with
// the current position and the step to the parent; unless the handler sets a non-zero
// result, the control then adds the (possibly changed) step to its position, held
// within its range.
class CSpinButtonCtrl : public CWnd {
public:
    void Create(CUpDownWidget* widget, unsigned nID, CWnd* pParent);
    void SetRange(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    // Sets the position, held within the range; returns the previous position.
    int SetPos(int nPos);
    int GetPos() const;
    CWnd* GetBuddy() const { return m_pBuddy; }
    void SetBuddy(CWnd* pBuddy, bool arrowKeys);
    // One step as a click on an arrow makes it: +1 up, -1 down.
    void Step(int delta);

private:
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nPos = 0;
    CWnd* m_pBuddy = nullptr;
};
