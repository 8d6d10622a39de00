// The choice on CBC against trying every choice, on small hand-made models.
#include "bom/BomModel.h"
#include "bom/BomSetProof.h"

#include "bom_exhaustive.h"
#include "bom_random_candidate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace {

// Checks the solver on CBC against an exhaustive search over small models. A model has numbered
// values, some of them kept, and targets whose candidates each need a set of values at a cost; a
// choice picks one candidate per target. Choices are ranked by the number of distinct values, then
// by the new ones, then by the sum of costs. Random models from here are solved both ways, and
// hand-made ones pin single rules such as ties, kept values, infeasible targets and dropped
// candidates.
CBomModel RandomModel(std::mt19937& rng)
{
    CBomModel model;
    model.m_nValues = std::uniform_int_distribution<int>(3, 9)(rng);
    for (int v = 0; v < model.m_nValues; ++v)
        model.m_kept.push_back(rng() % 3 == 0);
    // At most five targets with six candidates each make 6^5 = 7776 choices, few enough to try
    // them all in each round.
    const int targets = std::uniform_int_distribution<int>(2, 5)(rng);
    for (int t = 0; t < targets; ++t) {
        CBomTarget target;
        // At least one candidate per target means that a random model has a solution, so the tests
        // can demand an optimal result.
        const int candidates = std::uniform_int_distribution<int>(1, 6)(rng);
        for (int c = 0; c < candidates; ++c)
            target.m_candidates.push_back(RandomCandidate(rng, model.m_nValues, 3));
        model.m_targets.push_back(target);
    }
    return model;
}

TEST(BomSolver, ReachesTheOptimumOfTryingEveryChoice)
{
    const std::unique_ptr<IBomSolver> solver = MakeCbcBomSolver();
    std::mt19937 rng(20261220);
    for (int round = 0; round < 150; ++round) {
        const CBomModel model = RandomModel(rng);
        const CBomObjectives best = BestByTryingAll(model);
        const CBomSolution s = solver->Solve(model, 30.0);
        SCOPED_TRACE(round);
        ASSERT_EQ(s.m_eStatus, EBomStatus::Optimal);
        ASSERT_EQ(s.m_choice.size(), model.m_targets.size());
        // The objectives are worked out again from the choice. The choice itself is not compared,
        // since different choices can be equally good.
        const CBomObjectives got = EvaluateChoice(model, s.m_choice);
        EXPECT_EQ(got.m_nDistinct, best.m_nDistinct);
        EXPECT_EQ(got.m_nNew, best.m_nNew);
        EXPECT_NEAR(got.m_dCostSum, best.m_dCostSum, 1e-9);
        EXPECT_EQ(s.m_objectives.m_nDistinct, got.m_nDistinct);
        // A complete proof ends in the last stage, with the bound meeting the best cost sum and no
        // gap left.
        EXPECT_EQ(s.m_eStage, EBomStage::ErrorSum);
        EXPECT_NEAR(s.m_dBound, best.m_dCostSum, 1e-9);
        EXPECT_EQ(s.m_dGap, 0.0);
    }
}

// The best choice of every one tried whose values leave out one of each set of `excluded`.
std::optional<CBomObjectives> BestOutside(const CBomModel& model,
                                          const std::vector<std::vector<int>>& excluded)
{
    std::optional<CBomObjectives> best;
    ForEachChoice(model, [&](const std::vector<int>& choice) {
        const std::vector<int> values = ValuesOfChoice(model, choice);
        const CBomObjectives now = EvaluateChoice(model, choice);
        // std::includes needs both lists in ascending order, which ValuesOfChoice has to provide.
        // With {0, 3} excluded, a choice using {0, 1, 3} is out, as it still contains the whole
        // set, while {0, 1} stays.
        const auto holds = [&values](const std::vector<int>& e) {
            return std::includes(values.begin(), values.end(), e.begin(), e.end());
        };
        if (std::none_of(excluded.begin(), excluded.end(), holds) &&
            (!best || BetterObjectives(now, *best)))
            best = now;
    });
    // Empty when each choice contains one of the excluded sets, which tells the caller that no
    // alternative is left.
    return best;
}

TEST(BomSolver, AlternativesAreTheNextBestEachLeavingOutAValueOfThoseBefore)
{
    const std::unique_ptr<IBomSolver> solver = MakeCbcBomSolver();
    std::mt19937 rng(17);
    CBomSolveOptions options;
    options.m_dTimeLimit = 30.0;
    options.m_nAlternatives = 2;
    for (int round = 0; round < 40; ++round) {
        const CBomModel model = RandomModel(rng);
        SCOPED_TRACE(round);
        const CBomSolution s = solver->Solve(model, options);
        // The list starts with the values of the best choice and grows by each alternative
        // checked, so the next one is measured against all those before it.
        std::vector<std::vector<int>> excluded{ValuesOfChoice(model, s.m_choice)};
        for (const std::vector<int>& a : s.m_alternatives) {
            const std::optional<CBomObjectives> best = BestOutside(model, excluded);
            ASSERT_TRUE(best.has_value());
            const CBomObjectives got = EvaluateChoice(model, a);
            EXPECT_EQ(got.m_nDistinct, best->m_nDistinct);
            EXPECT_EQ(got.m_nNew, best->m_nNew);
            EXPECT_NEAR(got.m_dCostSum, best->m_dCostSum, 1e-9);
            excluded.push_back(ValuesOfChoice(model, a));
        }
        // Fewer only where no other set of values is left.
        if (s.m_alternatives.size() < 2) {
            EXPECT_FALSE(BestOutside(model, excluded).has_value());
        }
    }
}

// Three targets; value 0 serves all of them at a higher error than each one's own value.
CBomModel SharedValueModel()
{
    CBomModel model;
    model.m_nValues = 4;
    // The third target needs value 3 in either candidate, so two values are the fewest possible:
    // 3, and 0 for the other two.
    model.m_targets = {
        {{{{1}, 0.0}, {{0}, 0.3}}},
        {{{{2}, 0.1}, {{0}, 0.2}}},
        {{{{3}, 0.0}, {{0, 3}, 0.1}}},
    };
    return model;
}

TEST(BomSolver, FewerValuesComeBeforeSmallerErrors)
{
    // Taking each target's cheapest candidate costs just 0.1 but needs the three values 1, 2 and
    // 3. Values 0 and 3 are enough at 0.3 + 0.2 + 0.0 = 0.5. The third target keeps its first
    // candidate, because {0, 3} would use the same two values at 0.1 more.
    const CBomSolution s = MakeCbcBomSolver()->Solve(SharedValueModel(), 30.0);
    ASSERT_EQ(s.m_eStatus, EBomStatus::Optimal);
    EXPECT_EQ(s.m_choice, (std::vector<int>{1, 1, 0}));  // values 0 and 3
    EXPECT_EQ(s.m_objectives.m_nDistinct, 2);
    EXPECT_DOUBLE_EQ(s.m_objectives.m_dCostSum, 0.5);
}

TEST(BomSolver, KeptValuesWinWhereTheyCostNoExtraValue)
{
    CBomModel model;
    model.m_nValues = 4;
    // Each target can take value 0 or value 1 (with value 2 or 3 beside); 1 is cheaper.
    model.m_targets = {
        {{{{0, 2}, 0.2}, {{1, 2}, 0.1}}},
        {{{{0, 3}, 0.2}, {{1, 3}, 0.1}}},
    };
    const std::unique_ptr<IBomSolver> solver = MakeCbcBomSolver();
    const CBomSolution plain = solver->Solve(model, 30.0);
    // Both targets on value 1 need the values 1, 2 and 3; both on value 0 need 0, 2 and 3. The
    // count is equal, so the lower cost decides, 0.2 against 0.4.
    EXPECT_EQ(plain.m_choice, (std::vector<int>{1, 1}));
    EXPECT_EQ(plain.m_objectives.m_nNew, 3);

    // With value 0 kept, the first candidates bring two new values instead of three. That ranks
    // before the cost, so the dearer choice wins.
    model.m_kept = {true, false, false, false};
    const CBomSolution kept = solver->Solve(model, 30.0);
    EXPECT_EQ(kept.m_choice, (std::vector<int>{0, 0}));
    EXPECT_EQ(kept.m_objectives.m_nDistinct, 3);
    EXPECT_EQ(kept.m_objectives.m_nNew, 2);

    // A kept value that would cost an extra value is not taken.
    model.m_targets[1] = {{{{1, 3}, 0.1}}};
    // The second target is now tied to 1 and 3. Using the kept value 0 for the first would make
    // four distinct values, 0 to 3, so value 1 is taken and three are enough.
    const CBomSolution extra = solver->Solve(model, 30.0);
    EXPECT_EQ(extra.m_choice, (std::vector<int>{1, 0}));
    EXPECT_EQ(extra.m_objectives.m_nDistinct, 3);
}

TEST(BomSolver, ATargetWithoutCandidatesHasNoChoice)
{
    CBomModel model = SharedValueModel();
    // A single target without candidates makes the whole model infeasible; no partial choice is
    // returned for the others.
    model.m_targets[1].m_candidates.clear();
    const CBomSolution s = MakeCbcBomSolver()->Solve(model, 30.0);
    EXPECT_EQ(s.m_eStatus, EBomStatus::Infeasible);
    EXPECT_TRUE(s.m_choice.empty());
}

TEST(BomSolver, DominatedCandidatesAreDropped)
{
    CBomModel model;
    model.m_nValues = 3;
    // Candidate 0 needs value 1 on top of what candidate 1 needs, at the same cost. Candidate 3
    // has the values of candidate 2 in another order and costs more. Candidate 4 repeats candidate
    // 1, and of equals the first stays.
    model.m_targets = {{{{{0, 1}, 0.2}, {{0}, 0.2}, {{1, 2}, 0.1}, {{2, 1}, 0.3}, {{0}, 0.2}}}};
    std::vector<std::vector<int>> kept;
    const CBomModel reduced = WithoutDominated(model, kept);
    // For each target the list gives the original positions of the surviving candidates, so a
    // choice on the reduced model can be traced back: its candidate 1 is the original 2.
    EXPECT_EQ(kept, (std::vector<std::vector<int>>{{1, 2}}));
    ASSERT_EQ(reduced.m_targets[0].m_candidates.size(), 2u);
    EXPECT_EQ(reduced.m_targets[0].m_candidates[1].m_values, (std::vector<int>{1, 2}));
}

}  // namespace

// A stage the set search proved is not handed to CBC, which may have no time left for it.
TEST(BomSolver, AStageTheSetSearchProvedIsProven)
{
    // A stage counts as proven when the bound equals what the present choice reaches: 12 against
    // 12 is proven, 11 against 12 leaves room for a better one. For new values -1 means that no
    // bound is known, because 0 is a real bound there; for the count, 0 means none.
    struct Case {
        EBomStage stage;
        CProvenBounds bounds;
        CBomObjectives now;
        bool proven;
    };
    const Case cases[] = {
        {EBomStage::Count, {12, -1, -1.0}, {12, 12, 6.5}, true},
        {EBomStage::Count, {11, -1, -1.0}, {12, 12, 6.5}, false},
        {EBomStage::Count, {0, -1, -1.0}, {0, 0, 0.0}, false},  // no bound at all
        {EBomStage::NewValues, {12, 3, -1.0}, {12, 3, 6.5}, true},
        {EBomStage::NewValues, {12, 0, -1.0}, {12, 0, 6.5}, true},
        {EBomStage::NewValues, {12, 2, -1.0}, {12, 3, 6.5}, false},
        {EBomStage::NewValues, {12, -1, -1.0}, {12, 3, 6.5}, false},
        {EBomStage::ErrorSum, {12, 3, 6.5}, {12, 3, 6.5}, false},  // proven whole, not in stages
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProvenBySets(c.stage, c.bounds, c.now), c.proven)
            << static_cast<int>(c.stage) << " " << c.bounds.m_nCount << " " << c.bounds.m_nNew;
}
