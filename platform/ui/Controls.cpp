/*
 * Gives labels, buttons, edit fields, combo boxes and spin arrows a common window interface over
 * Qt widgets. Create attaches an existing widget, and the accessors later cast GetWidget back to
 * that type without a check, so a wrapper must hold the kind of widget its Create takes. Button
 * clicks and spin steps go up to the parent window, while the spin position and range live in the
 * wrapper itself.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Strings.h"
#include "platform/ui/UpDown.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

void CStatic::Create(QLabel* label, unsigned nID, CWnd* pParent)
{
    Attach(label, nID, pParent);
}

std::string CStatic::GetWindowText() const
{
    auto* label = static_cast<QLabel*>(GetWidget());
    return label ? ToUtf8(label->text()) : std::string();
}

void CStatic::SetWindowText(std::string_view text)
{
    if (auto* label = static_cast<QLabel*>(GetWidget()))
        label->setText(ToQString(text));
}

void CButton::Create(QAbstractButton* button, unsigned nID, CWnd* pParent, bool autoCheck)
{
    Attach(button, nID, pParent);
    m_bAuto = autoCheck;
    // Qt emits clicked for clicks but not for setChecked, so SetCheck sends no command to the
    // parent. The button is also the context object, which ends the connection with the widget;
    // the lambda holds a plain pointer to this wrapper, which must still exist at any click.
    QObject::connect(button, &QAbstractButton::clicked, button, [this] {
        if (CWnd* parent = GetParent())
            parent->OnChildCommand(GetDlgCtrlID());
    });
}

QAbstractButton* CButton::GetButton() const
{
    return static_cast<QAbstractButton*>(GetWidget());
}

int CButton::GetCheck() const
{
    return GetButton() && GetButton()->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int nCheck)
{
    if (GetButton() && GetButton()->isChecked() != (nCheck != 0))
        GetButton()->setChecked(nCheck != 0);
}

std::string CButton::GetWindowText() const
{
    return GetButton() ? ToUtf8(GetButton()->text()) : std::string();
}

void CButton::SetWindowText(std::string_view text)
{
    if (GetButton())
        GetButton()->setText(ToQString(text));
}

void CEdit::Create(QLineEdit* edit, unsigned nID, CWnd* pParent)
{
    Attach(edit, nID, pParent);
}

QLineEdit* CEdit::GetEdit() const
{
    return static_cast<QLineEdit*>(GetWidget());
}

std::string CEdit::GetWindowText() const
{
    return GetEdit() ? ToUtf8(GetEdit()->text()) : std::string();
}

void CEdit::SetWindowText(std::string_view text)
{
    if (GetEdit())
        GetEdit()->setText(ToQString(text));
}

void CComboBox::Create(QComboBox* combo, unsigned nID, CWnd* pParent)
{
    Attach(combo, nID, pParent);
}

QComboBox* CComboBox::GetComboBox() const
{
    return static_cast<QComboBox*>(GetWidget());
}

void CComboBox::SetFocus()
{
    CWnd::SetFocus();
    // Only an editable box has a line edit; a plain drop-down list just takes the focus.
    if (QComboBox* combo = GetComboBox(); combo != nullptr && combo->lineEdit() != nullptr)
        combo->lineEdit()->selectAll();
}

int CComboBox::GetCount() const
{
    return GetComboBox() ? GetComboBox()->count() : 0;
}

int CComboBox::GetCurSel() const
{
    QComboBox* combo = GetComboBox();
    if (combo == nullptr || combo->currentIndex() < 0)
        return CB_ERR;
    // An edit field whose text was typed over no longer shows the selected entry.
    if (combo->isEditable() && combo->currentText() != combo->itemText(combo->currentIndex()))
        return CB_ERR;
    return combo->currentIndex();
}

int CComboBox::SetCurSel(int nSelect)
{
    QComboBox* combo = GetComboBox();
    if (combo == nullptr)
        return CB_ERR;
    if (nSelect < 0 || nSelect >= combo->count()) {
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(nSelect);
    return nSelect;
}

namespace {

// Visits each entry at most once, starting behind nStartAfter and wrapping by the remainder, so
// the starting entry itself comes last. With 4 entries and nStartAfter 2, first is 3 and the order
// is 3, 0, 1, 2. A start outside the list, such as -1, begins at 0. Exact matches ignore letter
// case too.
int FindEntry(const QComboBox* combo, int nStartAfter, const QString& text, bool exact)
{
    if (combo == nullptr)
        return CB_ERR;
    const int n = combo->count();
    const int first = nStartAfter < 0 || nStartAfter >= n ? 0 : nStartAfter + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        const QString item = combo->itemText(i);
        const bool match = exact ? item.compare(text, Qt::CaseInsensitive) == 0
                                 : item.startsWith(text, Qt::CaseInsensitive);
        if (match)
            return i;
    }
    return CB_ERR;
}

} // namespace

int CComboBox::FindString(int nStartAfter, std::string_view text) const
{
    return FindEntry(GetComboBox(), nStartAfter, ToQString(text), false);
}

int CComboBox::FindStringExact(int nStartAfter, std::string_view text) const
{
    return FindEntry(GetComboBox(), nStartAfter, ToQString(text), true);
}

int CComboBox::AddString(std::string_view text)
{
    return InsertString(-1, text);
}

int CComboBox::InsertString(int nIndex, std::string_view text)
{
    QComboBox* combo = GetComboBox();
    // An index equal to the count is accepted and appends; a larger one is refused.
    if (combo == nullptr || nIndex > combo->count())
        return CB_ERR;
    if (nIndex < 0)
        nIndex = combo->count();
    // Inserting into an editable box must leave its edit text alone.
    const QString edit = combo->isEditable() ? combo->currentText() : QString();
    // insertItem can select the new entry by itself when the box was empty, and changing the index
    // rewrites the edit text. So both are noted first, a missing selection is put back, and the
    // text is restored last.
    const int current = combo->currentIndex();
    combo->insertItem(nIndex, ToQString(text));
    if (combo->isEditable()) {
        if (current < 0)
            combo->setCurrentIndex(-1);
        combo->setEditText(edit);
    }
    return nIndex;
}

int CComboBox::DeleteString(int nIndex)
{
    QComboBox* combo = GetComboBox();
    if (combo == nullptr || nIndex < 0 || nIndex >= combo->count())
        return CB_ERR;
    combo->removeItem(nIndex);
    // The result is the number of entries left, so removing the only entry gives 0, not an error.
    return combo->count();
}

void CComboBox::ResetContent()
{
    if (GetComboBox())
        GetComboBox()->clear();
}

bool CComboBox::GetLBText(int nIndex, std::string& out) const
{
    QComboBox* combo = GetComboBox();
    if (combo == nullptr || nIndex < 0 || nIndex >= combo->count()) {
        out.clear();
        return false;
    }
    out = ToUtf8(combo->itemText(nIndex));
    return true;
}

std::string CComboBox::GetLBText(int nIndex) const
{
    std::string text;
    GetLBText(nIndex, text);
    return text;
}

std::string CComboBox::GetWindowText() const
{
    QComboBox* combo = GetComboBox();
    if (combo == nullptr)
        return {};
    // A drop-down list without a selection has no text, but an editable box can hold typed text
    // that matches no entry.
    if (!combo->isEditable() && combo->currentIndex() < 0)
        return {};
    return ToUtf8(combo->currentText());
}

void CComboBox::SetWindowText(std::string_view text)
{
    QComboBox* combo = GetComboBox();
    if (combo != nullptr && combo->isEditable())
        combo->setEditText(ToQString(text));
}

void CSpinButtonCtrl::Create(CUpDownWidget* widget, unsigned nID, CWnd* pParent)
{
    Attach(widget, nID, pParent);
    QObject::connect(widget, &CUpDownWidget::stepRequested, widget, [this](int delta) { Step(delta); });
}

void CSpinButtonCtrl::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    // Pulls the position into the new range: at position 50, SetRange(0, 10) leaves it at 10.
    SetPos(m_nPos);
}

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const
{
    nLower = m_nLower;
    nUpper = m_nUpper;
}

int CSpinButtonCtrl::SetPos(int nPos)
{
    const int previous = m_nPos;
    // std::clamp needs the smaller bound first, while an inverted range such as 100 to 0 is
    // allowed here.
    m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
    return previous;
}

int CSpinButtonCtrl::GetPos() const
{
    return m_nPos;
}

void CSpinButtonCtrl::SetBuddy(CWnd* pBuddy, bool arrowKeys)
{
    m_pBuddy = pBuddy;
    if (auto* widget = static_cast<CUpDownWidget*>(GetWidget()))
        widget->SetBuddy(pBuddy ? pBuddy->GetWidget() : nullptr, arrowKeys);
}

void CSpinButtonCtrl::Step(int delta)
{
    // An inverted range counts the other way.
    NMUPDOWN nm;
    // The header is the first member of NMUPDOWN, so a handler can cast its address back to reach
    // iPos and iDelta. In a range of 100 to 0, a step of +1 at position 50 is offered as iDelta -1
    // and leads to 49.
    nm.hdr = {this, GetDlgCtrlID(), UDN_DELTAPOS};
    nm.iPos = m_nPos;
    nm.iDelta = m_nLower <= m_nUpper ? delta : -delta;
    LRESULT result = 0;
    if (CWnd* parent = GetParent())
        parent->OnChildNotify(&nm.hdr, &result);
    // m_nPos is read again here, so a SetPos made inside the handler moves the base of the step.
    // At 100 in a range of 0 to 100, a step of +1 is still offered to the parent, and SetPos then
    // holds 101 to 100.
    if (result == 0 && nm.iDelta != 0)
        SetPos(m_nPos + nm.iDelta);
}
