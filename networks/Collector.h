#pragma once
// The answers of one search while it runs: the networks offered within the bound, with a
// bound that shrinks to the N-th best answer found so far.
#include "networks/NetworkSearch.h"

#include <initializer_list>
#include <limits>
#include <vector>

// Thrown by Offer when every answer within the limit is asked for and there are more than
// SEARCH_MAX_LISTED: the search stops there.
struct CTooManyAnswers {};

class CCollector {
public:
    // `target` is the value the answers are measured against (ohms, ratio, gain or output
    // voltage); `searchTarget` the one the search windows are on (the gain with a Vref).
    CCollector(const CValueSet& values, const CNetworkQuery& query, double target,
               double searchTarget, CSearchControl* control = nullptr);

    // Within the bound, the values the search still looks for: a window on the search
    // target, a little wider than the bound so that no rounding can lose a network. Once
    // the search is asked to stop the window is empty, so that every loop of the search
    // ends at its next test.
    double Low() const { return Stopped() ? std::numeric_limits<double>::infinity() : m_dLow; }
    double High() const { return Stopped() ? -std::numeric_limits<double>::infinity() : m_dHigh; }
    bool Stopped() const { return m_pStop->load(std::memory_order_relaxed); }
    const std::atomic<bool>* StopFlag() const { return m_pStop; }
    // `done` of the search's `total` steps are behind it.
    void Progress(int done, int total);

    // A network in its shape's order of resistors (indices into the value set). Throws
    // CTooManyAnswers.
    void Offer(int shape, int i0, int i1 = 0, int i2 = 0, int i3 = 0);

    // The answers in order.
    void Finish(std::vector<CNetworkAnswer>& answers);

private:
    struct CCandidate {
        CNetworkAnswer m_answer;
        double m_dAbsError;
        bool m_bCorners;
        bool m_bChecked;      // known not to be padded
        int m_index[4];       // its resistors, indices into the value set
    };

    // Fills the answer of a network; false when it is not an answer (outside the bound or,
    // with the worst-case filter, its corners outside the limit).
    bool Evaluate(int shape, const int* index, double bound, CNetworkAnswer& answer) const;
    // Whether a network of fewer of the answer's own resistors, of a shape the search lists,
    // comes at least as close (and passes the worst-case filter): the answer then holds a
    // resistor that does nothing for it.
    bool IsPadded(const int* index, const CNetworkAnswer& answer) const;
    bool IsPaddedResistance(const int* sorted, int n, double bound) const;
    bool IsPaddedRatio(const int* sorted, int n, double bound) const;
    // Whether the network of the shape on these resistors is an answer within `bound`.
    bool Reaches(int shape, std::initializer_list<int> index, double bound) const;
    // Whether the network is the one copy kept of its power-of-ten copies: of those within the
    // limit, padded or not (a copy kept that is padded is left out then).
    bool IsKeptCopy(const int* index, const CNetworkAnswer& answer) const;
    // Sorts the candidates and keeps the first `n` that are not padded (all with n == 0),
    // checking only as many as it takes; true when n were found.
    bool KeepBest(std::size_t n);
    void Prune();
    void SetBound(double bound);

    const CValueSet& m_values;
    const CNetworkQuery& m_query;
    CSearchControl* m_pControl;
    const std::atomic<bool>* m_pStop;  // the control's flag, or one never raised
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
