#pragma once

#include "networks/NetworkSearch.h"
#include "platform/ui/ListView.h"
#include "ui/logic/ExtendedTable.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CAnswerList;
class CExtendedSearchJob;
class QShortcut;
class QTimer;
struct CValueSource;
class CMainFrame;
class CPairoDoc;
struct ExtendedInputs;

// The answer table: a report-mode list of four 120-pixel columns whose captions follow
// the calculation pattern and mark the sort column. It shows each outcome of a search as
// rows or as a message, re-sorts on a caption click and opens the context menu. The
// operation bar's execute button and error-limit spin are handled here too, because the
// frame routes the bar's commands to the active view.
class CPairoView : public CListView {
public:
    CPairoView();
    ~CPairoView() override;

    CPairoDoc* GetDocument() const;

    int OnCreate(CREATESTRUCT& cs) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, long lHint, void* pHint) override;
    void OnContextMenu(CWnd* pWnd, CPoint point) override;

    // Rewrites the four captions from the pattern, the sort column and m_nSortDir.
    void RefreshHeaders();

    // Sort direction shown in the captions: +1 ascending, -1 descending.
    int m_nSortDir = 1;

    // An extended search runs on its own thread.
    bool IsSearching() const;

protected:
    void OnExecute();
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeltaposErrSpin(NMHDR* pNMHDR, LRESULT* pResult);
    // Ctrl+C and the context menu's コピー: the selected rows, or all, as tab-separated
    // text. In a text box of a bar the key copies the box's text instead.
    bool OnEditCopy(unsigned nID);

private:
    CMainFrame* GetMainFrame() const;
    void FillList(const CAnswerList& answers);
    // Inserts `count` rows, painting each as it completes, and sets the found count.
    void FillRows(int count, const std::function<std::vector<std::string>(int)>& cellsOfRow);

    // The extended search: its run from the bars, its outcomes, its columns and sort.
    void RunExtendedSearch(const ExtendedInputs& bar);
    void OnExtendedUpdate(long lHint, const std::vector<CNetworkAnswer>& rows);
    void FillExtendedList(const std::vector<CNetworkAnswer>& rows);
    void ShowBaseColumns();
    void ShowExtendedColumns(std::vector<CExtColumn> columns);
    void RefreshExtendedHeaders();
    void FitExtendedColumns();
    void OnExtendedColumnClick(int column);
    void RemoveAllColumns();
    // The extended search on its own thread: started, polled, stopped, replaced.
    void StartExtendedSearch(CValueSource source, const CNetworkQuery& query, bool bTolerance);
    void PollExtendedSearch();
    void FinishExtendedSearch(CExtendedSearchJob& job);
    // Esc and 中止: the search ends, the table stays empty.
    void StopExtendedSearch();
    // The running search is let go (stopped, its thread left to end by itself).
    void RetireExtendedSearch();
    // The execute button's text, the Esc key and the status bar while a search runs.
    void ShowSearching(bool bSearching);

    // "終了" (or `status`) in the message pane and the caret back in the target box.
    void EndOutcome(std::string_view status = {});

    bool m_bExtendedTable = false;     // the columns are the extended search's
    std::vector<CExtColumn> m_extColumns;
    int m_nExtSortColumn = 0;

    std::unique_ptr<CExtendedSearchJob> m_pSearch;
    std::vector<std::unique_ptr<CExtendedSearchJob>> m_retiredSearches;  // stopped, still ending
    bool m_bSearchTolerance = false;
    std::unique_ptr<QTimer> m_pSearchPoll;
    QPointer<QShortcut> m_pStopKey;  // Esc, on the main window, which owns it
};
