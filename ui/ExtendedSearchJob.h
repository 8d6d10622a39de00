#pragma once

#include "networks/NetworkSearch.h"
#include "networks/ValueSource.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// One extended run on a thread of its own: the values read (a stock list may be long),
// then the networks searched. It holds copies of what it needs and never touches the
// window; the window polls it and takes the result once it is done.
class CExtendedSearchJob {
public:
    struct CResult {
        std::optional<CFileError> m_stockError;  // the values could not be read; nothing searched
        bool m_bTooLarge = false;                 // the search did not fit in memory
        int m_nOutcome = NET_STOPPED;
        std::vector<CNetworkAnswer> m_answers;
    };

    CExtendedSearchJob(CValueSource source, CNetworkQuery query);
    // Asks the search to stop and waits for its thread.
    ~CExtendedSearchJob();
    CExtendedSearchJob(const CExtendedSearchJob&) = delete;
    CExtendedSearchJob& operator=(const CExtendedSearchJob&) = delete;

    void Stop() { m_control.m_bStop = true; }
    bool IsStopped() const { return m_control.m_bStop; }
    bool IsDone() const { return m_bDone; }
    // The share of the search done, 0 to 1000; 0 while the values are read.
    int Permille() const { return m_control.m_nPermille; }
    const CNetworkQuery& Query() const { return m_query; }
    // Once IsDone: what the run gave (taken, so only once).
    CResult TakeResult();

private:
    void Run();

    const CValueSource m_source;
    const CNetworkQuery m_query;
    CSearchControl m_control;
    CResult m_result;
    std::atomic<bool> m_bDone{false};
    std::thread m_thread;  // last: it starts once everything it reads is built
};
