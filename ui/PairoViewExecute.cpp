// The operation bar's commands: the execute button and the error-limit spin.
#include "ui/PairoView.h"

#include "document/PairoDoc.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WaitCursor.h"
#include "resources/Resource.h"
#include "ui/MainFrame.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/OperateRules.h"
#include "valuetext/ValueText.h"

#include <string>
#include <vector>

void CPairoView::OnExecute()
{
    CWaitCursor wait;
    CPairoDoc* doc = GetDocument();
    CMainFrame* frame = GetMainFrame();
    if (doc == nullptr || frame == nullptr)
        return;
    CDialogBar& bar = frame->m_wndOperateBar;

    // The emptied table, the empty count and the busy text show before the search starts.
    GetListCtrl().DeleteAllItems();
    UpdateWindow();
    frame->m_strFound.clear();
    frame->m_wndStatusBar.SetPaneText(1, "", true);
    frame->m_wndStatusBar.SetWindowText("計算中です...");
    frame->UpdateWindow();

    if (auto* calcType = bar.GetDlgItemAs<CComboBox>(IDC_CALC_TYPE))
        doc->m_nCalcType = calcType->GetCurSel();

    if (auto* targetBox = bar.GetDlgItemAs<CComboBox>(IDC_TARGET)) {
        const std::string text = ReadTargetText(targetBox->GetWindowText());
        doc->m_dTarget = ParseTarget(text.c_str());
        std::vector<std::string> history;
        for (int i = 0; i < targetBox->GetCount(); ++i)
            history.push_back(targetBox->GetLBText(i));
        // An entry that already begins with the text stays where it is.
        const std::size_t before = history.size();
        AddToHistory(history, text);
        if (history.size() != before)
            targetBox->InsertString(0, text);
    }

    doc->m_nSeries = static_cast<int>(bar.GetCheckedRadioButton(IDC_E6, IDC_E24));

    const ErrLimitRead limit = ReadErrLimitForExecute(bar.GetDlgItemText(IDC_ERR_LIMIT));
    doc->m_dErrLimit = limit.limit;
    if (limit.rewriteText)
        bar.SetDlgItemText(IDC_ERR_LIMIT, limit.newText);

    m_nSortDir = 1;
    // While the extended bar shows a value of its own, the extended search runs instead.
    if (frame->m_wndExtendedBar.IsBarVisible()) {
        const ExtendedInputs extended = frame->GetExtendedInputs();
        if (DepartsFromBase(extended, doc->m_nCalcType)) {
            RunExtendedSearch(extended);
            return;
        }
    }
    if (m_bExtendedTable)
        ShowBaseColumns();
    RefreshHeaders();
    doc->RunCalc();
}

void CPairoView::OnDeltaposErrSpin(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pNMUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    *pResult = 0;  // the control then applies iDelta to its position
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr)
        return;
    CDialogBar& bar = frame->m_wndOperateBar;
    const SpinResult step = SpinDelta(bar.GetDlgItemText(IDC_ERR_LIMIT), pNMUpDown->iPos, pNMUpDown->iDelta);
    if (step.setPos)
        if (auto* spin = bar.GetDlgItemAs<CSpinButtonCtrl>(IDC_ERR_SPIN))
            spin->SetPos(step.newPos);
    bar.SetDlgItemText(IDC_ERR_LIMIT, step.text);
}
