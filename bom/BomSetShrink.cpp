// Better sets of values near a given one, found quickly: a few of its values are taken out
// (and barred) and the search looks for a better way of putting values back, a search of a
// neighbourhood. Smaller sets for the count; sets of the same size that weigh less for the
// best set.
#include "bom/BomSetSearcher.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace bomsearch {

namespace {

// Every way of taking `r` of `n` positions out, in order, until `visit` says stop.
template <class Visit>
bool ForEachSubset(int n, int r, Visit visit)
{
    std::vector<int> at(r);
    std::iota(at.begin(), at.end(), 0);
    for (;;) {
        if (visit(at))
            return true;
        int i = r - 1;
        while (i >= 0 && at[i] == n - r + i)
            --i;
        if (i < 0)
            return false;
        ++at[i];
        for (int j = i + 1; j < r; ++j)
            at[j] = at[j - 1] + 1;
    }
}

int WaysOfFive(int n)
{
    long ways = 1;
    for (int k = 0; k < 5 && ways < 2000 * 120; ++k)
        ways *= n - k;
    return static_cast<int>(std::min(2000L, ways / 120));
}

// The neighbourhoods of `set` in turn: `better(rest, barred, until)` searches with the values
// at the positions taken out barred, and puts a better set found in `set`.
template <class Better>
void SearchNear(std::vector<int>& set, int nWords, Clock::time_point deadline, Better better)
{
    std::sort(set.begin(), set.end());
    // A quarter of the time left at most: this only finds sets, the proof is the search's.
    const Clock::time_point start = Clock::now();
    if (deadline != Clock::time_point::max())
        deadline = start + (deadline - start) / 4;
    const auto size = [&set] { return static_cast<int>(set.size()); };
    const auto tryOut = [&](const std::vector<int>& out, Clock::time_point until) {
        std::vector<int> rest;
        std::vector<Word> barred(nWords, 0);
        for (size_t i = 0, k = 0; i < set.size(); ++i) {
            if (k < out.size() && out[k] == static_cast<int>(i)) {
                SetBit(barred.data(), set[i]);
                ++k;
            } else {
                rest.push_back(set[i]);
            }
        }
        if (!better(rest, barred, until))
            return false;
        std::sort(set.begin(), set.end());
        return true;
    };
    // Every way of taking two to four values out (while some stay and the ways are few), from
    // two again after each better set.
    for (int r = 2; r <= std::min(4, size() - 2) && size() <= 30 && Clock::now() < deadline;) {
        const bool found = ForEachSubset(size(), r, [&](const std::vector<int>& out) {
            return Clock::now() >= deadline || tryOut(out, deadline);
        });
        r = found ? 2 : r + 1;
    }
    // Then five to eight taken out at random (five kept at least), each search short, until
    // as many tries in a row as there are ways of taking five out (2000 at most) find
    // nothing. The seed is fixed, so that a run can be repeated.
    std::mt19937 rng(20261220);
    std::vector<int> at;
    for (int fails = 0; size() >= 10 && fails < WaysOfFive(size()) && Clock::now() < deadline;) {
        at.resize(size());
        std::iota(at.begin(), at.end(), 0);
        std::shuffle(at.begin(), at.end(), rng);
        at.resize(std::min<size_t>(5 + rng() % 4, at.size() - 5));
        std::sort(at.begin(), at.end());
        const Clock::time_point until = std::min(deadline, Clock::now() + std::chrono::milliseconds(20));
        fails = tryOut(at, until) ? 0 : fails + 1;
    }
}

}  // namespace

std::vector<int> ShrinkSet(const CCheckedTargets& targets, int nWords, std::vector<int> set,
                           Clock::time_point deadline)
{
    SearchNear(set, nWords, deadline, [&](const std::vector<int>& rest, const std::vector<Word>& barred,
                                          Clock::time_point until) {
        CShared shared;
        shared.m_nLimit = static_cast<int>(set.size()) - 1;
        shared.m_deadline = until;
        CSearcher searcher(targets, targets.m_list, nWords, shared);
        searcher.Run(rest, barred, -1, nullptr);
        if (shared.m_bFound)
            set = shared.m_found;
        return shared.m_bFound;
    });
    return set;
}

void ImproveBestSet(const CCheckedTargets& targets, const std::vector<CTargetBits>& weighed, int nWords,
                    CShared& shared, Clock::time_point deadline)
{
    std::vector<int> set = shared.m_found;
    SearchNear(set, nWords, deadline, [&](const std::vector<int>& rest, const std::vector<Word>& barred,
                                          Clock::time_point until) {
        CShared near;
        near.m_nLimit = shared.m_nLimit;
        near.m_deadline = until;
        near.m_pBest = shared.m_pBest;
        CSearcher searcher(targets, weighed, nWords, near);
        searcher.Run(rest, barred, -1, nullptr);
        if (near.m_bFound)
            set = near.m_found;
        return near.m_bFound;
    });
    shared.m_found = set;
}

}  // namespace bomsearch
