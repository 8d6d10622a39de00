// The outcome of a search or a re-sort: rows of the table, or the message of the code.
#include "ui/PairoView.h"

#include "document/PairoDoc.h"
#include "engine/CombinationCalc.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "resources/Resource.h"
#include "ui/MainFrame.h"
#include "ui/logic/ViewText.h"

#include <optional>
#include <string>

void CPairoView::OnUpdate(CView*, long lHint, void* pHint)
{
    // The initial update comes without answers and changes nothing.
    if (pHint == nullptr)
        return;
    if (lHint >= kExtHintFirst && lHint <= kExtHintResorted) {
        OnExtendedUpdate(lHint, *static_cast<const std::vector<CNetworkAnswer>*>(pHint));
        return;
    }
    const auto& answers = *static_cast<const CAnswerList*>(pHint);
    const CPairoDoc* doc = GetDocument();
    const double target = doc != nullptr ? doc->m_dTarget : 0.0;

    if (const std::optional<std::string> message = OutcomeMessage(lHint, target)) {
        AfxMessageBox(*message, MB_OK);
    } else {
        if (lHint == CALC_RESORTED)
            GetListCtrl().DeleteAllItems();
        FillList(answers);
    }

    EndOutcome();
}

void CPairoView::EndOutcome(std::string_view status)
{
    if (CMainFrame* frame = GetMainFrame()) {
        frame->m_wndStatusBar.SetWindowText(status.empty() ? AfxTranslate("終了") : std::string(status));
        // The caret goes back to the target box for the next entry.
        if (CWnd* targetBox = frame->m_wndOperateBar.GetDlgItem(IDC_TARGET))
            targetBox->SetFocus();
    }
}

void CPairoView::FillList(const CAnswerList& answers)
{
    const CAnswer* rows = answers.GetData();
    FillRows(answers.GetCount(), [rows](int i) {
        const auto cells = CellTexts(rows[i]);
        return std::vector<std::string>(cells.begin(), cells.end());
    });
}

void CPairoView::FillRows(int count, const std::function<std::vector<std::string>(int)>& cellsOfRow)
{
    CListCtrl& list = GetListCtrl();
    for (int i = 0; i < count; ++i) {
        const std::vector<std::string> cells = cellsOfRow(i);
        const int item = list.InsertItem(i, cells[0]);
        for (int sub = 1; sub < static_cast<int>(cells.size()); ++sub)
            list.SetItemText(item, sub, cells[static_cast<std::size_t>(sub)]);
        // Each row shows as soon as it is complete; a row below the visible ones paints nothing.
        list.UpdateWindow();
    }
    if (CMainFrame* frame = GetMainFrame())
        frame->m_strFound = FoundText(count);
}
