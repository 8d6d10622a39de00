#pragma once
// The answers of one search while it runs: the networks offered within the bound, with a
// bound that shrinks to the N-th best error found so far.
#include "networks/NetworkSearch.h"

#include <vector>

class CCollector {
public:
    // `target` is the value the answers are measured against (ohms, ratio, gain or output
    // voltage); `searchTarget` the one the search windows are on (the gain with a Vref).
    CCollector(const CValueSet& values, const CNetworkQuery& query, double target,
               double searchTarget);

    // Within the bound, the values the search still looks for: a window on the search
    // target, a little wider than the bound so that no rounding can lose a network.
    double Low() const { return m_dLow; }
    double High() const { return m_dHigh; }

    // A network in its shape's order of resistors (indices into the value set).
    void Offer(int shape, int i0, int i1 = 0, int i2 = 0, int i3 = 0);

    // The answers in order; the count of answers.
    void Finish(std::vector<CNetworkAnswer>& answers);

private:
    struct CCandidate {
        CNetworkAnswer m_answer;
        double m_dAbsError;
        std::array<long long, 9> m_class;
        bool m_bCorners;
    };

    void Prune();
    void SetBound(double bound);

    const CValueSet& m_values;
    const CNetworkQuery& m_query;
    double m_dTarget;
    double m_dSearchTarget;
    double m_dVref;
    bool m_bDecadeCopies;   // ratio and gain: one answer per power-of-ten class
    double m_dBound;
    double m_dLow = 0.0, m_dHigh = 0.0;
    std::size_t m_nPruneAt;
    std::vector<CCandidate> m_candidates;
};
