// The extended search off the window's thread: its start, the status bar while it runs,
// its stop by 中止 or Esc, its replacement by a new 実行, and its outcome in the table.
#include "ui/PairoView.h"

#include "document/PairoDoc.h"
#include "platform/MessageBox.h"
#include "platform/ui/Strings.h"
#include "resources/Resource.h"
#include "ui/ExtendedSearchJob.h"
#include "ui/MainFrame.h"
#include "ui/logic/ExtendedRules.h"
#include "valuetext/ValueText.h"

#include <QMainWindow>
#include <QShortcut>
#include <QTimer>

namespace {
// Often enough for the status bar to follow, rarely enough to cost nothing.
constexpr int kPollMilliseconds = 50;
}

bool CPairoView::IsSearching() const
{
    return m_pSearch != nullptr;
}

void CPairoView::StartExtendedSearch(CValueSource source, const CNetworkQuery& query, bool bTolerance)
{
    RetireExtendedSearch();
    // While it runs the document holds no answers: a caption click or a save meanwhile
    // finds none, as the emptied table shows.
    if (CPairoDoc* doc = GetDocument())
        doc->ClearAnswers();
    m_bSearchTolerance = bTolerance;
    m_pSearch = std::make_unique<CExtendedSearchJob>(std::move(source), query);
    if (!m_pSearchPoll) {
        m_pSearchPoll = std::make_unique<QTimer>();
        m_pSearchPoll->setObjectName("ExtendedSearchPoll");
        m_pSearchPoll->setInterval(kPollMilliseconds);
        QObject::connect(m_pSearchPoll.get(), &QTimer::timeout, [this] { PollExtendedSearch(); });
    }
    CMainFrame* frame = GetMainFrame();
    if (!m_pStopKey && frame != nullptr && frame->GetMainWindow() != nullptr) {
        m_pStopKey = new QShortcut(QKeySequence(Qt::Key_Escape), frame->GetMainWindow());
        m_pStopKey->setObjectName("StopSearchKey");
        QObject::connect(m_pStopKey.data(), &QShortcut::activated, [this] { StopExtendedSearch(); });
    }
    ShowSearching(true);
    m_pSearchPoll->start();
}

void CPairoView::ShowSearching(bool bSearching)
{
    if (m_pStopKey)
        m_pStopKey->setEnabled(bSearching);
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr)
        return;
    frame->m_wndOperateBar.SetDlgItemText(IDC_EXECUTE, AfxLoadString(bSearching ? IDS_STOP : IDS_EXECUTE));
    if (bSearching)
        frame->m_wndStatusBar.SetWindowText(AfxLoadString(IDS_SEARCHING));
}

void CPairoView::RetireExtendedSearch()
{
    if (!m_pSearch)
        return;
    // Its thread ends within moments; the window does not wait for it.
    m_pSearch->Stop();
    m_retiredSearches.push_back(std::move(m_pSearch));
    ShowSearching(false);
}

void CPairoView::StopExtendedSearch()
{
    if (!m_pSearch)
        return;
    RetireExtendedSearch();
    if (CPairoDoc* doc = GetDocument())
        doc->ClearAnswers();
    GetListCtrl().DeleteAllItems();
    EndOutcome(AfxLoadString(IDS_SEARCH_STOPPED));
}

void CPairoView::PollExtendedSearch()
{
    std::erase_if(m_retiredSearches, [](const auto& job) { return job->IsDone(); });
    if (!m_pSearch) {
        if (m_retiredSearches.empty())
            m_pSearchPoll->stop();
        return;
    }
    if (!m_pSearch->IsDone()) {
        const int permille = m_pSearch->Permille();
        if (CMainFrame* frame = GetMainFrame(); frame != nullptr && permille > 0)
            frame->m_wndStatusBar.SetWindowText(
                FormatText(AfxLoadString(IDS_SEARCHING_PERCENT), {permille / 10}));
        return;
    }
    const std::unique_ptr<CExtendedSearchJob> job = std::move(m_pSearch);
    ShowSearching(false);
    FinishExtendedSearch(*job);
}

void CPairoView::FinishExtendedSearch(CExtendedSearchJob& job)
{
    CPairoDoc* doc = GetDocument();
    CExtendedSearchJob::CResult result = job.TakeResult();
    std::optional<std::string> refusal;
    if (result.m_stockError)
        refusal = StockErrorMessage(*result.m_stockError);
    else if (result.m_bTooLarge)
        refusal = AfxLoadString(IDS_SEARCH_TOO_LARGE);
    if (refusal || doc == nullptr) {
        // Nothing is searched; the table stays empty, as after a base outcome without answers.
        if (doc != nullptr)
            doc->ClearAnswers();
        AfxMessageBox(refusal.value_or(std::string()), MB_OK);
        EndOutcome();
        return;
    }
    doc->SetExtendedResult(job.Query(), m_bSearchTolerance, result.m_nOutcome, std::move(result.m_answers));
}
