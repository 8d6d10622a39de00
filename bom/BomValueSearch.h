#pragma once

#include "bom/BomDeadline.h"
#include "bom/BomModel.h"

#include <vector>

// The fewest distinct values of a model, proven by a search over sets of values: is there
// a set of at most K values that holds a whole candidate of every target? Each node takes
// the open target with the fewest ways left to close it and tries them: first each single
// value that would close it (a value tried is barred from the ways after it, since every
// set holding it was searched), then each candidate with all its values new. With one
// value left to add, the value must close every open target at once: an intersection of
// bit sets. The linear relaxation of the integer program is weak on these models (the
// power-of-ten copies spread it thin), so this search proves the count, and the integer
// program takes it as a valid row.

struct CBomCountResult {
    bool m_bProven = false;     // m_nBest is the fewest
    int m_nBest = 0;            // the size of m_values
    std::vector<int> m_values;  // a set of that many values holding a candidate of every target
    int m_nBound = 0;           // no set of fewer values exists (0 when nothing was proven)
};

// `upper` is a set known to hold a candidate of every target; the search looks for smaller
// ones until it proves there is none, reaches `lower` (known to be a bound), or the deadline
// passes.
CBomCountResult SearchFewestValues(const CBomModel& model, const std::vector<int>& upper,
                                   const CBomDeadline& deadline, int threads, int lower = 0);

// Among the sets of `count` values that hold a candidate of every target (with `count` the
// fewest, proven), the one with the fewest values not kept, then the least sum over the
// targets of the cheapest candidate each finds in it: the same search, weighing every set
// and cutting off the nodes whose values not kept, or whose targets' cheapest candidates
// still open, cannot beat the best so far. `start` is such a set.
struct CBomBestSet {
    bool m_bProven = false;
    std::vector<int> m_values;
    int m_nNew = 0;
    double m_dCost = 0.0;
};

CBomBestSet SearchBestSet(const CBomModel& model, int count, const std::vector<int>& start,
                          const CBomDeadline& deadline, int threads);
