// A smaller set of values near a given one, found quickly: a few of its values are taken out
// and the search looks for fewer to put in their place (a search of a neighbourhood).
#include "bom/BomSetSearcher.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace bomsearch {

namespace {

// With the values at `out` taken out of `set` (and barred), is there a set of one value
// fewer? Found sets go to `set`.
bool ReplaceFewer(const CCheckedTargets& targets, int nWords, std::vector<int>& set,
                  const std::vector<int>& out, Clock::time_point deadline)
{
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
    CShared shared;
    shared.m_nLimit = static_cast<int>(set.size()) - 1;
    shared.m_deadline = deadline;
    CSearcher searcher(targets, targets.m_list, nWords, shared);
    searcher.Run(rest, barred, -1, nullptr);
    if (!shared.m_bFound)
        return false;
    set = shared.m_found;
    std::sort(set.begin(), set.end());
    return true;
}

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

}  // namespace

std::vector<int> ShrinkSet(const CCheckedTargets& targets, int nWords, std::vector<int> set,
                           Clock::time_point deadline)
{
    std::sort(set.begin(), set.end());
    // A quarter of the time left at most: this only finds sets, the proof is the search's.
    const Clock::time_point start = Clock::now();
    if (deadline != Clock::time_point::max())
        deadline = start + (deadline - start) / 4;
    const auto size = [&set] { return static_cast<int>(set.size()); };
    // Every way of taking two to four values out (while some stay and the ways are few), from
    // two again after each smaller set.
    for (int r = 2; r <= std::min(4, size() - 2) && size() <= 30 && Clock::now() < deadline;) {
        const bool shrunk = ForEachSubset(size(), r, [&](const std::vector<int>& out) {
            return Clock::now() >= deadline || ReplaceFewer(targets, nWords, set, out, deadline);
        });
        r = shrunk ? 2 : r + 1;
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
        fails = ReplaceFewer(targets, nWords, set, at, until) ? 0 : fails + 1;
    }
    return set;
}

}  // namespace bomsearch
