#pragma once
// The answers of one search while it runs: the networks offered within the bound, with a
// bound that shrinks to the N-th best answer found so far.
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

    // The answers in order.
    void Finish(std::vector<CNetworkAnswer>& answers);

private:
    struct CCandidate {
        CNetworkAnswer m_answer;
        double m_dAbsError;
        bool m_bCorners;
    };

    // Fills the answer of a network; false when it is not an answer (outside the bound or,
    // with the worst-case filter, its corners outside the limit).
    bool Evaluate(int shape, const int* index, double bound, CNetworkAnswer& answer) const;
    // Whether the network is the one copy kept of its power-of-ten copies.
    bool IsKeptCopy(const int* index, const CNetworkAnswer& answer) const;
    void Prune();
    void SetBound(double bound);

    const CValueSet& m_values;
    const CNetworkQuery& m_query;
    double m_dTarget;
    double m_dSearchTarget;
    bool m_bDecadeCopies;   // ratio and gain: one answer per set of power-of-ten copies
    bool m_bLimits;         // current, power or fixed parts to check on every offer
    // For each value the index of the value ten times as large and a tenth as large, -1
    // where the set has none.
    std::vector<int> m_decadeUp, m_decadeDown;
    double m_dBound;
    double m_dLow = 0.0, m_dHigh = 0.0;
    std::size_t m_nPruneAt;
    std::vector<CCandidate> m_candidates;
};
