// The search over sets of values against trying every choice, on small random models whose
// candidates hold one to three values (three take the search's general path).
#include "bom/BomSetProof.h"
#include "bom/BomSetSearcher.h"
#include "bom/BomValueSearch.h"

#include "bom_exhaustive.h"
#include "bom_random_candidate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

CBomModel RandomModel(std::mt19937& rng, int most)
{
    CBomModel model;
    model.m_nValues = std::uniform_int_distribution<int>(3, 70)(rng);
    for (int v = 0; v < model.m_nValues; ++v)
        model.m_kept.push_back(rng() % 4 == 0);
    const int targets = std::uniform_int_distribution<int>(1, 5)(rng);
    for (int t = 0; t < targets; ++t) {
        CBomTarget target;
        const int candidates = std::uniform_int_distribution<int>(1, 7)(rng);
        for (int c = 0; c < candidates; ++c) {
            CBomCandidate cand;
            const int size = std::uniform_int_distribution<int>(1, most)(rng);
            while (static_cast<int>(cand.m_values.size()) < size) {
                const int v = static_cast<int>(rng() % model.m_nValues);
                if (std::find(cand.m_values.begin(), cand.m_values.end(), v) == cand.m_values.end())
                    cand.m_values.push_back(v);
            }
            cand.m_dCost = static_cast<double>(rng() % 8) * 0.125;
            target.m_candidates.push_back(cand);
        }
        model.m_targets.push_back(target);
    }
    return model;
}

TEST(BomValueSearch, ProvesTheFewestValuesAndTheBestSetOfTryingEveryChoice)
{
    std::mt19937 rng(20261221);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const CBomModel model = RandomModel(rng, round % 2 == 0 ? 2 : 3);
        const CBomObjectives best = BestByTryingAll(model);
        const std::vector<int> start = ValuesOfChoice(model, CheapestChoice(model));
        for (int threads : {1, 4}) {
            const CBomCountResult count = SearchFewestValues(model, start, CBomDeadline(), threads);
            ASSERT_TRUE(count.m_bProven);
            EXPECT_EQ(count.m_nBest, best.m_nDistinct);
            EXPECT_EQ(count.m_nBound, best.m_nDistinct);
            ASSERT_EQ(static_cast<int>(count.m_values.size()), count.m_nBest);
            std::vector<bool> present(model.m_nValues, false);
            for (int v : count.m_values)
                present[v] = true;
            const std::vector<int> within = ChoiceAmong(model, present);
            EXPECT_EQ(std::count(within.begin(), within.end(), -1), 0);

            const CBomBestSet set = SearchBestSet(model, count.m_nBest, count.m_values, CBomDeadline(), threads);
            ASSERT_TRUE(set.m_bProven);
            EXPECT_EQ(set.m_nNew, best.m_nNew);
            EXPECT_NEAR(set.m_dCost, best.m_dCostSum, 1e-9);
        }
    }
}

// Few values, so that targets share pairs, and targets that copy an earlier one's candidates
// (at other costs, perhaps with one more), so that one closes whenever another does.
CBomModel CrowdedModel(std::mt19937& rng)
{
    CBomModel model;
    model.m_nValues = std::uniform_int_distribution<int>(5, 12)(rng);
    for (int v = 0; v < model.m_nValues; ++v)
        model.m_kept.push_back(rng() % 5 == 0);
    const int targets = std::uniform_int_distribution<int>(4, 7)(rng);
    const auto candidate = [&] { return RandomCandidate(rng, model.m_nValues, 4); };
    for (int t = 0; t < targets; ++t) {
        CBomTarget target;
        if (t > 0 && rng() % 3 == 0) {
            target = model.m_targets[rng() % t];
            for (CBomCandidate& c : target.m_candidates)
                c.m_dCost = static_cast<double>(rng() % 8) * 0.125;
            if (rng() % 2 == 0)
                target.m_candidates.push_back(candidate());
        } else {
            const int candidates = std::uniform_int_distribution<int>(2, 4)(rng);
            for (int c = 0; c < candidates; ++c)
                target.m_candidates.push_back(candidate());
        }
        model.m_targets.push_back(target);
    }
    return model;
}

// The count, then the best set of that many values, from each target's cheapest candidate,
// against `best`, the optimum of trying every choice.
void ExpectBothSearchesReach(const CBomModel& model, const CBomObjectives& best, int threads)
{
    const std::vector<int> start = ValuesOfChoice(model, CheapestChoice(model));
    const CBomCountResult count = SearchFewestValues(model, start, CBomDeadline(), threads);
    ASSERT_TRUE(count.m_bProven);
    EXPECT_EQ(count.m_nBest, best.m_nDistinct);
    const CBomBestSet set = SearchBestSet(model, count.m_nBest, count.m_values, CBomDeadline(), threads);
    ASSERT_TRUE(set.m_bProven);
    EXPECT_EQ(set.m_nNew, best.m_nNew);
    EXPECT_NEAR(set.m_dCost, best.m_dCostSum, 1e-9);
}

TEST(BomValueSearch, TargetsClosedByOthersAndSharedPairsKeepTheProof)
{
    std::mt19937 rng(20261220);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const CBomModel model = CrowdedModel(rng);
        const CBomObjectives best = BestByTryingAll(model);
        for (int threads : {1, 3})
            ExpectBothSearchesReach(model, best, threads);
    }
}

// Many targets closed mostly by pairs of their own, so that the fewest values are many and the
// count bounds nodes with four or more values left. With `tight`, every pair of a few values
// closes a target of its own, as many as the count allows those values to close.
CBomModel DeepModel(std::mt19937& rng, bool tight)
{
    CBomModel model;
    model.m_nValues = std::uniform_int_distribution<int>(12, 22)(rng);
    const int targets = tight ? 0 : std::uniform_int_distribution<int>(8, 10)(rng);
    const int core = std::uniform_int_distribution<int>(4, 5)(rng);
    for (int a = 0; tight && a < core; ++a)
        for (int b = a + 1; b < core; ++b) {
            CBomTarget target;
            target.m_candidates.push_back({{a, b}, static_cast<double>(rng() % 8) * 0.125});
            target.m_candidates.push_back({{static_cast<int>(core + rng() % (model.m_nValues - core))},
                                           static_cast<double>(rng() % 8) * 0.125});
            model.m_targets.push_back(target);
        }
    for (int t = 0; t < targets; ++t) {
        CBomTarget target;
        const int candidates = std::uniform_int_distribution<int>(2, 3)(rng);
        for (int c = 0; c < candidates; ++c)
            target.m_candidates.push_back(RandomCandidate(rng, model.m_nValues, 8));
        model.m_targets.push_back(target);
    }
    return model;
}

TEST(BomValueSearch, ManyValuesLeftKeepTheProof)
{
    std::mt19937 rng(20261222);
    int deep = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const CBomModel model = DeepModel(rng, round % 2 == 1);
        const CBomObjectives best = BestByTryingAll(model);
        deep += best.m_nDistinct >= 8 || round % 2 == 1 ? 1 : 0;
        for (int threads : {1, 2})
            ExpectBothSearchesReach(model, best, threads);
    }
    EXPECT_GT(deep, 20);
}

// The quick search for a smaller set: whatever it returns still closes every target, and on
// models with room to spare it finds smaller sets than each target's cheapest candidate.
TEST(BomValueSearch, ASmallerSetNearTheFirstStillClosesEveryTarget)
{
    std::mt19937 rng(7);
    int shrunk = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        CBomModel model;
        model.m_nValues = 40;
        for (int t = 0; t < 16; ++t) {
            CBomTarget target;
            for (int c = 0; c < 6; ++c) {
                CBomCandidate cand;
                cand.m_values = {static_cast<int>(rng() % 40), static_cast<int>(rng() % 40)};
                if (cand.m_values[0] == cand.m_values[1])
                    cand.m_values.pop_back();
                cand.m_dCost = static_cast<double>(rng() % 4);
                target.m_candidates.push_back(cand);
            }
            model.m_targets.push_back(target);
        }
        const std::vector<int> start = ValuesOfChoice(model, CheapestChoice(model));
        const std::vector<int> set = bomsearch::ShrinkSet(bomsearch::ClosingTargets(bomsearch::BitsOf(model, 1)), 1,
                                                          start, bomsearch::Clock::now() + std::chrono::seconds(10));
        ASSERT_LE(set.size(), start.size());
        std::vector<bool> present(model.m_nValues, false);
        for (int v : set)
            present[v] = true;
        const std::vector<int> within = ChoiceAmong(model, present);
        EXPECT_EQ(std::count(within.begin(), within.end(), -1), 0);
        shrunk += set.size() < start.size() ? 1 : 0;
    }
    EXPECT_GT(shrunk, 20);
}

}  // namespace
