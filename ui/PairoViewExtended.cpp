// The extended search in the answer table: the run from the two bars, its outcomes, the
// wider columns and their sort.
#include "ui/PairoView.h"

#include "document/PairoDoc.h"
#include "engine/CombinationCalc.h"
#include "networks/CircuitMath.h"
#include "platform/MessageBox.h"
#include "platform/Language.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WaitCursor.h"
#include "resources/Resource.h"
#include "ui/MainFrame.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/ViewText.h"
#include "valuetext/ValueText.h"

#include <algorithm>

namespace {
// These match the count and width used at the view's initial update. RefreshHeaders writes its
// captions by index, so the restored set must have as many columns as the first one.
constexpr int kBaseColumnCount = 4;
constexpr int kBaseColumnWidth = 120;
}

// Expects OnExecute to have stored the pattern, series, target and error limit in the document
// already, and to have found the document non-null. The extended bar's values come in through
// `bar`.
void CPairoView::RunExtendedSearch(const ExtendedInputs& bar)
{
    CPairoDoc* doc = GetDocument();
    const CExtendedRequest request =
        ReadExtendedRequest(bar, doc->m_nCalcType, doc->m_nSeries, doc->m_dTarget, doc->m_dErrLimit);
    // Stays empty only when the request has no error, and only then does a search start.
    std::optional<std::string> refusal;
    switch (request.m_eError) {
    case EExtendedInputError::NoStockFile: refusal = NoStockFileMessage(); break;
    case EExtendedInputError::BadInput: {
        // The field by the name its tooltip gives it.
        const std::string field = AfxExtractSubString(AfxLoadString(request.m_nBadControl), 1);
        refusal = FormatText(AfxLoadString(IDS_BAD_BAR_VALUE), {field, request.m_strBadText});
        break;
    }
    case EExtendedInputError::BadRange:
        refusal = FormatText(AfxLoadString(IDS_BAD_BAR_RANGE), {request.m_strBadText, request.m_strBadOther});
        break;
    case EExtendedInputError::None: break;
    }
    if (refusal) {
        // Nothing is searched; the table stays empty, as after a base outcome without answers.
        doc->ClearAnswers();
        AfxMessageBox(*refusal, MB_OK);
        // Runs after the message box has closed, so the caret ends up in the target box.
        EndOutcome();
        return;
    }
    StartExtendedSearch(request.m_source, request.m_query, request.m_bTolerance);
}

// The hint says what happened: kExtHintResorted refills the rows under the present columns, while
// other values carry an outcome as an offset, so kExtHintFirst + 2 hands 2 to ExtendedOutcomeCode.
void CPairoView::OnExtendedUpdate(long lHint, const std::vector<CNetworkAnswer>& rows)
{
    const CPairoDoc* doc = GetDocument();
    if (lHint == kExtHintResorted) {
        GetListCtrl().DeleteAllItems();
        FillExtendedList(rows);
    } else {
        const long code = ExtendedOutcomeCode(static_cast<int>(lHint - kExtHintFirst));
        // Found rows set the number of resistors the columns cover: with a limit of 4 and
        // ResistorsUsed giving 3, the columns are made for 3. Other outcomes fall back to the
        // query's limit.
        const int resistors = code == CALC_FOUND ? ResistorsUsed(rows) : doc->m_extQuery.m_nMaxResistors;
        ShowExtendedColumns(ExtendedColumns(resistors, doc->m_bExtTolerance, HasOutputVoltage(doc->m_extQuery)));
        if (const std::optional<std::string> message = OutcomeMessage(code, doc->m_dTarget)) {
            AfxMessageBox(*message, MB_OK);
        } else {
            FillExtendedList(rows);
            // Follows the filling because the automatic width is measured from the cells present
            // as well as the caption.
            FitExtendedColumns();
        }
    }
    EndOutcome();
}

// The cells are built from m_extColumns, so ShowExtendedColumns must have set the columns for
// these rows beforehand.
void CPairoView::FillExtendedList(const std::vector<CNetworkAnswer>& rows)
{
    FillRows(static_cast<int>(rows.size()),
             [&](int i) { return ExtendedCellTexts(rows[static_cast<std::size_t>(i)], m_extColumns); });
}

void CPairoView::FitExtendedColumns()
{
    // Every cell whole; the table scrolls sideways where the window is narrower. A new
    // order of the same rows keeps the widths.
    for (int i = 0; i < static_cast<int>(m_extColumns.size()); ++i)
        GetListCtrl().SetColumnWidth(i, LVSCW_AUTOSIZE_USEHEADER);
}

void CPairoView::RemoveAllColumns()
{
    CListCtrl& list = GetListCtrl();
    // Deleting from the end leaves the indexes of the remaining columns unchanged.
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(list.GetColumnCount() - 1);
}

// Leaves the captions empty; OnExecute calls RefreshHeaders right afterwards to write them.
void CPairoView::ShowBaseColumns()
{
    RemoveAllColumns();
    for (int i = 0; i < kBaseColumnCount; ++i)
        GetListCtrl().InsertColumn(i, "", LVCFMT_LEFT, kBaseColumnWidth, i);
    // From here on, caption clicks take the base path in OnColumnClick again.
    m_bExtendedTable = false;
    m_extColumns.clear();
}

void CPairoView::ShowExtendedColumns(std::vector<CExtColumn> columns)
{
    // Each new outcome goes back to the default sort column, ascending, even when the columns
    // themselves are kept.
    m_nExtSortColumn = ExtendedDefaultSortColumn(columns);
    m_nSortDir = 1;
    // The list is rebuilt only for a different set of columns, so this comparison must come before
    // m_extColumns is overwritten.
    if (!m_bExtendedTable || columns != m_extColumns) {
        RemoveAllColumns();
        for (std::size_t i = 0; i < columns.size(); ++i)
            GetListCtrl().InsertColumn(static_cast<int>(i), "", IsNumberColumn(columns[i]) ? LVCFMT_RIGHT : LVCFMT_LEFT,
                                       ExtendedColumnWidth(columns[i]), static_cast<int>(i));
    }
    // Stored before the headers are refreshed, because the captions are made from m_extColumns.
    m_extColumns = std::move(columns);
    m_bExtendedTable = true;
    RefreshExtendedHeaders();
}

void CPairoView::RefreshExtendedHeaders()
{
    const std::vector<std::string> captions = ExtendedCaptions(m_extColumns, m_nExtSortColumn, m_nSortDir);
    for (std::size_t i = 0; i < captions.size(); ++i)
        GetListCtrl().SetColumnText(static_cast<int>(i), captions[i]);
    // A caption that gains the sort mark widens its column as far as it needs.
    CListCtrl& list = GetListCtrl();
    // Columns only grow here: a width of 90 under a caption needing 104 becomes 104, while a width
    // of 130 stays.
    for (int i = 0; i < list.GetColumnCount(); ++i)
        list.SetColumnWidth(i, std::max(list.GetColumnWidth(i), list.GetCaptionWidth(i)));
}

void CPairoView::OnExtendedColumnClick(int column)
{
    CPairoDoc* doc = GetDocument();
    // The index is used on m_extColumns below, so one outside the present set is dropped.
    if (doc == nullptr || column < 0 || column >= static_cast<int>(m_extColumns.size()))
        return;
    if (column == m_nExtSortColumn) {
        m_nSortDir = -m_nSortDir;
    } else {
        m_nSortDir = 1;
        m_nExtSortColumn = column;
    }
    RefreshExtendedHeaders();
    // Without rows only the captions change. The choice does not carry over to the next search,
    // since ShowExtendedColumns resets both column and direction.
    if (doc->GetExtendedRows().empty())
        return;
    CWaitCursor wait;
    if (CMainFrame* frame = GetMainFrame()) {
        frame->m_wndStatusBar.SetWindowText(AfxTranslate("ソート中です..."));
        frame->UpdateWindow();
    }
    // The document receives an order computed from m_extAnswers, not rearranged answers. Clicking
    // an unsorted column twice passes direction 1, then -1.
    doc->SetExtendedOrder(
        SortedExtendedOrder(doc->m_extAnswers, m_extColumns[static_cast<std::size_t>(column)], m_nSortDir));
}
