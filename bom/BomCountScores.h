#pragma once

// A small score per value, for all values at once: the scores are kept bit-sliced, plane p
// holding bit p of every value's score, so that adding a bit set of values, finding the best
// scores and the values below a score each take a few word operations per plane.

#include "bom/BomBits.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace bomsearch {

class CCountScores {
public:
    // Scores of at most `maxScore` over nWords * 64 values, all zero.
    void Reset(int maxScore, int nWords);

    // Adds 2 to the score of every value in `values`; n to the score of v.
    void AddTwo(const Word* values);
    void Add(int v, int n);
    // Adds every value's score in `other`, reset alike.
    void Add(const CCountScores& other);
    int Score(int v) const;

    // The `k` best scores above zero of the values in `among`, highest first, as (score,
    // value); fewer when fewer score. Returns their sum.
    int Best(const Word* among, int k, std::vector<std::pair<int, int>>& best) const;

    // The values of `among` whose score is below `limit`, into `below`.
    void Below(int limit, const Word* among, Word* below) const;

private:
    const Word* Plane(int p) const { return m_planes.data() + static_cast<std::size_t>(p) * m_nWords; }
    Word* Plane(int p) { return m_planes.data() + static_cast<std::size_t>(p) * m_nWords; }

    int m_nPlanes = 0;
    int m_nWords = 0;
    std::vector<Word> m_planes;
    mutable std::vector<Word> m_level, m_above;
};

}  // namespace bomsearch
