/*
 * Does arithmetic on a whole set of small counters at once, with bitwise steps on words of 64
 * values. Reset sizes the planes and must come first; a carry past the top plane is dropped, so no
 * score may grow past what those planes hold. The adders ripple carries upward, while Best and
 * Below decide from the highest plane down.
 */
#include "bom/BomCountScores.h"

#include <algorithm>
#include <bit>

namespace bomsearch {

void CCountScores::Reset(int maxScore, int nWords)
{
    // A maximum of 5 takes 3 planes, which hold 0 to 7; a maximum of 0 still takes one.
    m_nPlanes = std::max(1, static_cast<int>(std::bit_width(static_cast<unsigned>(maxScore))));
    m_nWords = nWords;
    m_planes.assign(static_cast<size_t>(m_nPlanes) * nWords, 0);
}

void CCountScores::AddTwo(const Word* values)
{
    // A ripple of carries from plane 1, word by word; most stop after a plane or two.
    for (int w = 0; w < m_nWords; ++w) {
        // The carry starts at plane 1 because 2 is bit 1: a score of 3 (011) clears plane 1 and
        // carries into plane 2, giving 5 (101).
        Word carry = values[w];
        for (int p = 1; p < m_nPlanes && carry != 0; ++p) {
            Word& plane = Plane(p)[w];
            const Word next = plane & carry;
            plane ^= carry;
            carry = next;
        }
    }
}

void CCountScores::Add(int v, int n)
{
    // Each bit of n rippled up v's column.
    Word* column = m_planes.data() + (v >> 6);
    const Word bit = Word(1) << (v & 63);
    for (int q = 0; (n >> q) != 0; ++q)
        if ((n >> q) & 1)
            for (int p = q; p < m_nPlanes; ++p) {
                Word& plane = column[static_cast<size_t>(p) * m_nWords];
                // If the flipped bit is now 1 it was 0 before, so nothing carries further.
                plane ^= bit;
                if (plane & bit)
                    break;
            }
}

void CCountScores::Add(const CCountScores& other)
{
    for (int w = 0; w < m_nWords; ++w) {
        Word carry = 0;
        for (int p = 0; p < m_nPlanes; ++p) {
            Word& plane = Plane(p)[w];
            const Word add = other.Plane(p)[w];
            // A full adder per bit: the sum is the parity of both bits and the carry, and a carry
            // leaves when at least two are 1.
            const Word sum = plane ^ add ^ carry;
            carry = (plane & add) | (carry & (plane ^ add));
            plane = sum;
        }
    }
}

int CCountScores::Score(int v) const
{
    int score = 0;
    for (int p = 0; p < m_nPlanes; ++p)
        score |= static_cast<int>(HasBit(Plane(p), v)) << p;
    return score;
}

PAIRO_POPCNT int CCountScores::Best(const Word* among, int k, std::vector<std::pair<int, int>>& best) const
{
    // From the highest plane down: the values still level with the k-th best (`level`), and
    // those already known to be above it (`above`).
    std::vector<Word>& level = m_level;
    // Scratch space kept in the object, so although the method is const, two calls on one object
    // must not run at once.
    std::vector<Word>& above = m_above;
    level.assign(among, among + m_nWords);
    above.assign(m_nWords, 0);
    for (int w = 0; w < m_nWords; ++w) {
        Word any = 0;
        for (int p = 0; p < m_nPlanes; ++p)
            any |= Plane(p)[w];
        // Drops values scoring zero, which must not fill a place among the best.
        level[w] &= any;
    }
    int need = k;
    int tie = 0;
    // With scores 6, 5 and 3 and k = 2: plane 2 keeps 6 and 5 (tie 4), plane 1 moves 6 to `above`
    // and leaves one place, plane 0 keeps 5 (tie 5). The sum is 11.
    for (int p = m_nPlanes - 1; p >= 0 && need > 0; --p) {
        const Word* plane = Plane(p);
        int count = 0;
        for (int w = 0; w < m_nWords; ++w)
            count += std::popcount(level[w] & plane[w]);
        if (count >= need) {
            for (int w = 0; w < m_nWords; ++w)
                level[w] &= plane[w];
            tie |= 1 << p;
        } else {
            for (int w = 0; w < m_nWords; ++w) {
                above[w] |= level[w] & plane[w];
                level[w] &= ~plane[w];
            }
            need -= count;
        }
    }
    best.clear();
    int sum = 0;
    for (int w = 0; w < m_nWords; ++w)
        for (Word bits = above[w]; bits; bits &= bits - 1) {
            const int v = w * 64 + std::countr_zero(bits);
            best.push_back({Score(v), v});
            sum += best.back().first;
        }
    // All values left in `level` score exactly `tie`, so the lowest-numbered fill the open places.
    for (int w = 0; w < m_nWords && need > 0 && tie > 0; ++w)
        for (Word bits = level[w]; bits && need > 0; bits &= bits - 1, --need) {
            best.push_back({tie, w * 64 + std::countr_zero(bits)});
            sum += tie;
        }
    std::sort(best.begin(), best.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return sum;
}

void CCountScores::Below(int limit, const Word* among, Word* below) const
{
    // A limit beyond the planes, such as 8 with 3 planes, is above every score; the loop below
    // would miss its high bits.
    if (limit >= (1 << m_nPlanes)) {
        std::copy(among, among + m_nWords, below);
        return;
    }
    // A comparison of all values at once, from the highest bit: below once a bit of the
    // score is 0 where the limit's is 1 with all higher bits equal.
    for (int w = 0; w < m_nWords; ++w) {
        Word less = 0, equal = ~Word(0);
        for (int p = m_nPlanes - 1; p >= 0; --p) {
            const Word plane = Plane(p)[w];
            if ((limit >> p) & 1) {
                less |= equal & ~plane;
                equal &= plane;
            } else {
                equal &= ~plane;
            }
        }
        below[w] = less & among[w];
    }
}

}  // namespace bomsearch
