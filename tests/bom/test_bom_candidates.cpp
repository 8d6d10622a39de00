// Real designs through the extended search: the solver against trying every choice.
#include "bom/BomCandidates.h"

#include "bom_exhaustive.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

CBomDesignTarget Target(ETargetKind kind, double target, double limit, double vref = 0.0)
{
    CBomDesignTarget t;
    t.m_strName = "T";
    t.m_eKind = kind;
    t.m_dTarget = target;
    t.m_dLimit = limit;
    t.m_dVref = vref;
    return t;
}

TEST(BomCandidates, TheSolverReachesTheOptimumOfTryingEveryChoice)
{
    using K = ETargetKind;
    const struct Case {
        ESeries series;
        CValueRange range;
        std::vector<CBomDesignTarget> targets;
        std::vector<double> kept;
    } cases[] = {
        {ESeries::E12, {100, 10000}, {Target(K::Divider, 0.25, 2), Target(K::NonInverting, 3.3, 2, 0.8),
                                      Target(K::Resistance, 680, 1)}, {}},
        {ESeries::E12, {100, 10000}, {Target(K::Inverting, 4.7, 3), Target(K::Divider, 0.5, 1),
                                      Target(K::Resistance, 3300, 0.5)}, {2200, 4700}},
        {ESeries::E6, {10, 100000}, {Target(K::Divider, 0.4, 3), Target(K::NonInverting, 11, 5),
                                     Target(K::Resistance, 150, 2), Target(K::Inverting, 2, 5)}, {220}},
    };
    const std::unique_ptr<IBomSolver> solver = MakeCbcBomSolver();
    for (const Case& c : cases) {
        CBomProblem problem;
        int failed = -1, outcome = 0;
        ASSERT_TRUE(BuildBomProblem(MakeSeriesSet(c.series, c.range), c.kept, c.targets, 2,
                                    problem, failed, outcome));
        double choices = 1;

        for (const CBomTarget& t : problem.m_model.m_targets)
            choices *= static_cast<double>(t.m_candidates.size());
        ASSERT_LE(choices, 3e6);  // keeps the test quick
        ASSERT_GT(choices, 100);  // and the choice not trivial

        const CBomObjectives best = BestByTryingAll(problem.m_model);
        const CBomSolution s = solver->Solve(problem.m_model, 60.0);
        ASSERT_EQ(s.m_eStatus, EBomStatus::Optimal);
        EXPECT_EQ(s.m_objectives.m_nDistinct, best.m_nDistinct);
        EXPECT_EQ(s.m_objectives.m_nNew, best.m_nNew);
        EXPECT_NEAR(s.m_objectives.m_dCostSum, best.m_dCostSum, 1e-9);
    }
}

TEST(BomCandidates, EveryAnswerWithinTheLimitWithItsDecadeCopies)
{
    CBomProblem problem;
    int failed = -1, outcome = 0;
    const std::vector<CBomDesignTarget> targets{Target(ETargetKind::Divider, 0.5, 0.1)};
    ASSERT_TRUE(BuildBomProblem(MakeSeriesSet(ESeries::E12, {10, 1e6}), {}, targets, 2, problem,
                                failed, outcome));
    // Ri = Ro for each of the 12 values of each of the five decades and 1 M.
    ASSERT_EQ(problem.m_answers[0].size(), 61u);
    for (const CNetworkAnswer& a : problem.m_answers[0])
        EXPECT_EQ(a.m_dR[0], a.m_dR[1]);
    EXPECT_EQ(problem.m_nDistinctBefore, 1);
    EXPECT_EQ(problem.m_values.size(), 61u);
}

// 3.3 V of 12 V at 100 µA to 1 mA: every candidate, searched here or in a child process
// stopped at a deadline, carries its current and power, worked out again by Ohm's law.
TEST(BomCandidates, CandidatesKeepTheCircuitsLimitsWithTheirCurrentAndPower)
{
    CBomDesignTarget t = Target(ETargetKind::Divider, 3.3, 1);
    t.m_circuit.m_dVin = 12.0;
    t.m_circuit.m_dCurrentMin = 100e-6;
    t.m_circuit.m_dCurrentMax = 1e-3;
    for (const CBomDeadline& deadline : {CBomDeadline(), CBomDeadline::After(60.0)}) {
        CBomProblem problem;
        std::vector<CBomTargetFailure> failures;
        ASSERT_TRUE(BuildBomProblem(MakeSeriesSet(ESeries::E24, {10, 1e6}), {}, {t}, 2, problem, failures,
                                    deadline));
        ASSERT_GT(problem.m_answers[0].size(), 2u);
        for (const CNetworkAnswer& a : problem.m_answers[0]) {
            const double amperes = 12.0 / (a.m_dR[0] + a.m_dR[1]);
            EXPECT_GE(amperes, 100e-6);
            EXPECT_LE(amperes, 1e-3);
            EXPECT_NEAR(a.m_dValue, amperes * a.m_dR[1], 1e-12);
            EXPECT_NEAR(a.m_dCurrent, amperes, amperes * 1e-12);
            EXPECT_NEAR(a.m_dMaxPower, amperes * amperes * std::max(a.m_dR[0], a.m_dR[1]), 1e-15);
        }
    }
}

TEST(BomCandidates, ATargetWithoutAnswersIsNamedByIndex)
{
    CBomProblem problem;
    int failed = -1, outcome = 0;
    const std::vector<CBomDesignTarget> targets{Target(ETargetKind::Divider, 0.5, 1),
                                                Target(ETargetKind::Divider, 0.3131, 0.01),
                                                Target(ETargetKind::Divider, 2, 1)};
    EXPECT_FALSE(BuildBomProblem(MakeSeriesSet(ESeries::E6, {10, 1e6}), {}, targets, 2, problem,
                                 failed, outcome));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(outcome, NET_NONE);
}

// 4.7k within 1 % in E96 of up to three resistors: tens of thousands of answers, most of
// them beaten by one of their own values or two at no greater error.
TEST(BomCandidates, DominatedAnswersAreDroppedAndOnlyTheMemoryGuardRefusesATarget)
{
    CBomProblem problem;
    std::vector<CBomTargetFailure> failures;
    const std::vector<CBomDesignTarget> targets{Target(ETargetKind::Divider, 0.5, 1),
                                                Target(ETargetKind::Resistance, 4700, 1)};
    const CValueSet values = MakeSeriesSet(ESeries::E96, {10, 1e6});
    ASSERT_TRUE(BuildBomProblem(values, {}, targets, 3, problem, failures));
    const std::vector<CBomCandidate>& all = problem.m_model.m_targets[1].m_candidates;
    EXPECT_EQ(UndominatedCandidates(all).size(), all.size());

    EXPECT_FALSE(BuildBomProblem(values, {}, targets, 3, problem, failures, CBomDeadline(), 1000));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].m_nTarget, 1);
    EXPECT_EQ(failures[0].m_nOutcome, BOM_TOO_MANY);
}

// Fourteen ratio and gain targets in E96 at 0.5 %: far more than a fraction of a second
// can prove.
TEST(BomCandidates, AtTheTimeLimitTheBestFoundComesWithItsBound)
{
    using K = ETargetKind;
    std::vector<CBomDesignTarget> targets;
    for (double g : {6.25, 2.64, 3.0, 2.0, 1.6667, 9.6, 11.0, 2.5, 4.7, 1.5})
        targets.push_back(Target(K::NonInverting, g, 0.5));
    for (double r : {0.25, 0.1, 0.3, 0.4})
        targets.push_back(Target(K::Divider, r, 0.5));
    // Resistances tie the ratios to absolute values: the fewest values take the search over
    // sets of values a tenth of a second on many cores, a second on one.
    for (double r : {150.0, 330.0, 4700.0, 10000.0, 5100.0, 47.0})
        targets.push_back(Target(K::Resistance, r, 0.5));
    CBomProblem problem;
    int failed = -1, outcome = 0;
    ASSERT_TRUE(BuildBomProblem(MakeSeriesSet(ESeries::E96, {10, 1e6}), {}, targets, 2, problem,
                                failed, outcome));
    const CBomSolution s = MakeCbcBomSolver()->Solve(problem.m_model, 0.05);
    ASSERT_EQ(s.m_eStatus, EBomStatus::TimeLimit);
    ASSERT_EQ(s.m_choice.size(), targets.size());
    const CBomObjectives got = EvaluateChoice(problem.m_model, s.m_choice);
    EXPECT_EQ(got.m_nDistinct, s.m_objectives.m_nDistinct);
    // The bound is that of the stage reached: a fast machine proves the count in time and
    // stops among the errors (no values are kept, so no stage lies between), a slow one stops
    // in the count. It is 0 where the first relaxation did not end in time (a slow build).
    EXPECT_GE(s.m_dBound, 0.0);
    if (s.m_eStage == EBomStage::Count) {
        EXPECT_LT(s.m_dBound, got.m_nDistinct);
    } else {
        EXPECT_EQ(s.m_eStage, EBomStage::ErrorSum);
        EXPECT_LT(s.m_dBound, got.m_dCostSum);
    }
    EXPECT_NEAR(s.m_dGap, (s.m_eStage == EBomStage::Count ? got.m_nDistinct : got.m_dCostSum) - s.m_dBound, 1e-9);
    // Never worse than each target on its own cheapest answer, where the search starts.
    EXPECT_LE(got.m_nDistinct, EvaluateChoice(problem.m_model, CheapestChoice(problem.m_model)).m_nDistinct);
}

}  // namespace
