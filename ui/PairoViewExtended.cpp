// The extended search in the answer table: the run from the two bars, its outcomes, the
// wider columns and their sort.
#include "ui/PairoView.h"

#include "document/PairoDoc.h"
#include "engine/CombinationCalc.h"
#include "platform/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "resources/Resource.h"
#include "ui/MainFrame.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/ViewText.h"

namespace {
constexpr int kBaseColumnCount = 4;
constexpr int kBaseColumnWidth = 120;
}

void CPairoView::RunExtendedSearch(const ExtendedInputs& bar)
{
    CPairoDoc* doc = GetDocument();
    const CExtendedRequest request =
        ReadExtendedRequest(bar, doc->m_nCalcType, doc->m_nSeries, doc->m_dTarget, doc->m_dErrLimit);
    std::optional<std::string> refusal;
    CValueSet values;
    if (request.m_eError == EExtendedInputError::NoStockFile) {
        refusal = NoStockFileMessage();
    } else if (request.m_eError == EExtendedInputError::BadInput) {
        refusal = OutcomeMessage(CALC_CANNOT, doc->m_dTarget);
    } else if (CFileError error; !LoadValueSet(request.m_source, values, error)) {
        refusal = StockErrorMessage(error);
    }
    if (refusal) {
        // Nothing is searched; the table stays empty, as after a base outcome without answers.
        doc->ClearAnswers();
        AfxMessageBox(*refusal, MB_OK);
        EndOutcome();
        return;
    }
    doc->RunExtendedCalc(values, request.m_query, request.m_bTolerance);
}

void CPairoView::OnExtendedUpdate(long lHint, const std::vector<CNetworkAnswer>& rows)
{
    const CPairoDoc* doc = GetDocument();
    if (lHint == kExtHintResorted) {
        GetListCtrl().DeleteAllItems();
        FillExtendedList(rows);
    } else {
        const long code = ExtendedOutcomeCode(static_cast<int>(lHint - kExtHintFirst));
        const int resistors = code == CALC_FOUND ? ResistorsUsed(rows) : doc->m_extQuery.m_nMaxResistors;
        ShowExtendedColumns(ExtendedColumns(resistors, doc->m_bExtTolerance));
        if (const std::optional<std::string> message = OutcomeMessage(code, doc->m_dTarget))
            AfxMessageBox(*message, MB_OK);
        else
            FillExtendedList(rows);
    }
    EndOutcome();
}

void CPairoView::FillExtendedList(const std::vector<CNetworkAnswer>& rows)
{
    FillRows(static_cast<int>(rows.size()),
             [&](int i) { return ExtendedCellTexts(rows[static_cast<std::size_t>(i)], m_extColumns); });
}

void CPairoView::RemoveAllColumns()
{
    CListCtrl& list = GetListCtrl();
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(list.GetColumnCount() - 1);
}

void CPairoView::ShowBaseColumns()
{
    RemoveAllColumns();
    for (int i = 0; i < kBaseColumnCount; ++i)
        GetListCtrl().InsertColumn(i, "", LVCFMT_LEFT, kBaseColumnWidth, i);
    m_bExtendedTable = false;
    m_extColumns.clear();
}

void CPairoView::ShowExtendedColumns(std::vector<CExtColumn> columns)
{
    m_nExtSortColumn = ExtendedDefaultSortColumn(columns);
    m_nSortDir = 1;
    if (!m_bExtendedTable || columns != m_extColumns) {
        RemoveAllColumns();
        for (std::size_t i = 0; i < columns.size(); ++i)
            GetListCtrl().InsertColumn(static_cast<int>(i), "", LVCFMT_LEFT, ExtendedColumnWidth(columns[i]),
                                       static_cast<int>(i));
    }
    m_extColumns = std::move(columns);
    m_bExtendedTable = true;
    RefreshExtendedHeaders();
}

void CPairoView::RefreshExtendedHeaders()
{
    const std::vector<std::string> captions = ExtendedCaptions(m_extColumns, m_nExtSortColumn, m_nSortDir);
    for (std::size_t i = 0; i < captions.size(); ++i)
        GetListCtrl().SetColumnText(static_cast<int>(i), captions[i]);
}

void CPairoView::OnExtendedColumnClick(int column)
{
    CPairoDoc* doc = GetDocument();
    if (doc == nullptr || column < 0 || column >= static_cast<int>(m_extColumns.size()))
        return;
    if (column == m_nExtSortColumn) {
        m_nSortDir = -m_nSortDir;
    } else {
        m_nSortDir = 1;
        m_nExtSortColumn = column;
    }
    RefreshExtendedHeaders();
    if (doc->GetExtendedRows().empty())
        return;
    CWaitCursor wait;
    if (CMainFrame* frame = GetMainFrame()) {
        frame->m_wndStatusBar.SetWindowText("ソート中です...");
        frame->UpdateWindow();
    }
    doc->SetExtendedOrder(
        SortedExtendedOrder(doc->m_extAnswers, m_extColumns[static_cast<std::size_t>(column)], m_nSortDir));
}
