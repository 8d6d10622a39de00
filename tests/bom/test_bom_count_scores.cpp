// The bit-sliced scores against a plain array of the same scores.
#include "bom/BomCountScores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace bomsearch;

// Builds the same random scores twice, in CCountScores and in a plain array of integers, and
// checks that reading single scores, picking the best and filtering by a limit agree. Reset comes
// first with the highest score that can occur, then rows and single additions go in, and a second
// set of scores is merged before anything is read. The sizes change from round to round, and cases
// without rows or extras can occur.
TEST(BomCountScores, AgreeWithAPlainArray)
{
    // A fixed seed repeats the same rounds, so the round number in a failure message is enough to
    // find the case again.
    std::mt19937 rng(7);
    // The generator yields 32 bits at a time, so two draws fill one 64-bit word.
    const auto word = [&rng] { return Word(rng()) << 32 | rng(); };
    for (int round = 0; round < 300; ++round) {
        const int nWords = 1 + static_cast<int>(rng() % 3);
        const int nValues = nWords * 64;
        const int rows = static_cast<int>(rng() % 12);
        const int extras = static_cast<int>(rng() % 6);
        const int maxExtra = 1 + static_cast<int>(rng() % 5);
        CCountScores scores, other;
        // The first argument bounds the score of one value, if all rows and extras hit it. With 11
        // rows and 5 extras of up to 5 that is 22 + 25 = 47.
        scores.Reset(2 * rows + extras * maxExtra, nWords);
        other.Reset(2 * rows + extras * maxExtra, nWords);
        std::vector<int> plain(nValues, 0);
        for (int r = 0; r < rows; ++r) {
            std::vector<Word> row(nWords);
            for (Word& w : row)
                w = word() & word();  // sparse rows, as closers are
            scores.AddTwo(row.data());
            for (int v = 0; v < nValues; ++v)
                plain[v] += 2 * HasBit(row.data(), v);
        }
        for (int e = 0; e < extras; ++e) {
            const int v = static_cast<int>(rng() % nValues);
            const int n = 1 + static_cast<int>(rng() % maxExtra);
            // Some straight in, some through a second set of scores added at the end.
            (rng() % 2 == 0 ? scores : other).Add(v, n);
            plain[v] += n;
        }
        scores.Add(other);
        std::vector<Word> among(nWords);
        // Or-ing two random words sets about three bits in four, so the selection leaves out some
        // values but keeps most.
        for (Word& w : among)
            w = word() | word();
        for (int v = 0; v < nValues; ++v)
            ASSERT_EQ(scores.Score(v), plain[v]) << "round " << round << " value " << v;

        const int k = static_cast<int>(rng() % 8);
        std::vector<std::pair<int, int>> best;
        const int sum = scores.Best(among.data(), k, best);
        // Values scoring zero are not candidates for the best, so the list can be shorter than k,
        // and k itself can be 0.
        std::vector<int> expected;
        for (int v = 0; v < nValues; ++v)
            if (HasBit(among.data(), v) && plain[v] > 0)
                expected.push_back(plain[v]);
        std::sort(expected.begin(), expected.end(), std::greater<>());
        expected.resize(std::min<size_t>(expected.size(), k));
        ASSERT_EQ(best.size(), expected.size()) << "round " << round;
        int expectedSum = 0;
        for (size_t i = 0; i < best.size(); ++i) {
            EXPECT_EQ(best[i].first, expected[i]) << "round " << round;
            // Equal scores may come in any order, so the test does not expect a certain value,
            // only that the value named has the score reported and is among those allowed.
            EXPECT_EQ(plain[best[i].second], best[i].first);
            EXPECT_TRUE(HasBit(among.data(), best[i].second));
            expectedSum += expected[i];
        }
        EXPECT_EQ(sum, expectedSum);

        // The limit starts at 0, where nothing can be below it, and can pass the highest score of
        // the rows, where the whole selection may remain.
        const int limit = static_cast<int>(rng() % (2 * rows + 4));
        std::vector<Word> below(nWords);
        scores.Below(limit, among.data(), below.data());
        for (int v = 0; v < nValues; ++v)
            ASSERT_EQ(HasBit(below.data(), v), HasBit(among.data(), v) && plain[v] < limit)
                << "round " << round << " value " << v << " limit " << limit;
    }
}
