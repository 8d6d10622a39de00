#include "ui/ExtendedSearchJob.h"

#include <new>
#include <utility>

CExtendedSearchJob::CExtendedSearchJob(CValueSource source, CNetworkQuery query)
    : m_source(std::move(source)), m_query(query), m_thread([this] { Run(); })
{
}

CExtendedSearchJob::~CExtendedSearchJob()
{
    Stop();
    m_thread.join();
}

void CExtendedSearchJob::Run()
{
    try {
        CValueSet values;
        CStockError error;
        if (!LoadValueSet(m_source, values, error))
            m_result.m_stockError = error;
        else if (!IsStopped())
            m_result.m_nOutcome = SearchNetworks(values, m_query, m_result.m_answers, &m_control);
        // Where the search itself refuses a run as too large (an outcome of its own), that
        // outcome sets m_bTooLarge here, so that the window tells it as the refusal it is.
    } catch (const std::bad_alloc&) {
        // A search too large for the memory is refused; the window and its inputs live on.
        m_result.m_answers.clear();
        m_result.m_bTooLarge = true;
    }
    m_bDone = true;
}

CExtendedSearchJob::CResult CExtendedSearchJob::TakeResult()
{
    return std::move(m_result);
}
