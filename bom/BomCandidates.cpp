/*
 * Turns each design target into a list of candidate resistor sets and joins the lists into one
 * problem for a solver. A target is searched first for its single best answer, which also stands
 * in when time runs out, and then for its full list, pruned of dominated answers. The resistances
 * of all lists form one sorted table without repeats, and each answer becomes a set of indices
 * into it. That table has to be final before the model takes its indices, so the model is filled
 * after the last target.
 */
#include "bom/BomCandidates.h"

#include "bom/BomChildRun.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
#include <optional>
#include <set>

namespace {

CNetworkQuery QueryFor(const CBomDesignTarget& target, int resistors)
{
    CNetworkQuery q;
    q.m_eKind = target.m_eKind;
    q.m_dTarget = target.m_dTarget;
    q.m_dVref = target.m_dVref;
    q.m_dErrLimit = target.m_dLimit;
    q.m_nMaxResistors = BomMaxResistors(target.m_eKind, resistors);
    q.m_circuit = target.m_circuit;
    return q;
}

// Every answer within the limit, unless there are more than `most` (or no memory for
// them). The error the 999th answer reaches tells little of how many follow (answers of
// four resistors crowd about the target), so the list is built and then counted.
int ListedSearch(const CValueSet& values, CNetworkQuery query, int most,
                 std::vector<CNetworkAnswer>& answers)
{
    query.m_nBest = 0;
    try {
        const int outcome = SearchNetworks(values, query, answers);
        if (outcome != NET_FOUND)
            return outcome;
    } catch (const std::bad_alloc&) {
        answers.clear();
        return BOM_TOO_MANY;
    }
    if (static_cast<long long>(answers.size()) > most) {
        answers.clear();
        return BOM_TOO_MANY;
    }
    return NET_FOUND;
}

// Each value's mantissa class: the values one power of ten apart share one.
std::vector<int> MantissaClasses(const std::vector<double>& ohms)
{
    // Values must be above zero, since log10 is taken. 100, 1000 and 4700 give the keys 1000000,
    // 1000000 and 4700000, and so the classes 0, 0 and 1.
    std::map<long long, int> classOf;
    std::vector<long long> keys;
    for (double v : ohms) {
        const double m = v / std::pow(10.0, std::floor(std::log10(v)));
        // Rounding the mantissa to six decimals absorbs the noise of pow and the division, which
        // could otherwise split one class in two.
        long long key = std::llround(m * 1e6);
        if (key >= 10000000)  // just under a power of ten that log10 placed below it
            key = std::llround(key / 10.0);
        keys.push_back(key);
        classOf.emplace(key, 0);
    }
    int next = 0;
    for (auto& entry : classOf)
        entry.second = next++;
    std::vector<int> result;
    for (long long key : keys)
        result.push_back(classOf[key]);
    return result;
}

// The answers as the model's candidates over the problem's values.
CBomTarget TargetOf(const std::vector<CNetworkAnswer>& answers, const std::vector<double>& values)
{
    // `values` must be ascending and hold every resistance of the answers exactly: both callers
    // build it from the same answers, so lower_bound lands on the entry itself. Candidate i stands
    // for answers[i], and DropDominated relies on that order.
    CBomTarget target;
    target.m_candidates.reserve(answers.size());
    for (const CNetworkAnswer& a : answers) {
        CBomCandidate c;
        for (int k = 0; k < a.m_nCount; ++k) {
            const int index = static_cast<int>(
                std::lower_bound(values.begin(), values.end(), a.m_dR[k]) - values.begin());
            // A value used twice in a network is one index: 10k, 10k and 4.7k give two entries.
            if (std::find(c.m_values.begin(), c.m_values.end(), index) == c.m_values.end())
                c.m_values.push_back(index);
        }
        c.m_dCost = std::fabs(a.m_dError);
        target.m_candidates.push_back(std::move(c));
    }
    return target;
}

void DropDominated(std::vector<CNetworkAnswer>& answers);

// Numbers per answer: shape and count, four resistances, four tolerances and seven results, 2 + 4
// + 4 + 7.
constexpr size_t kAnswerNumbers = 17;

// The outcome goes first, so even an empty list makes one number. The order of the fields must
// match the offsets in AnswersOf.
std::vector<double> AnswerNumbers(int outcome, const std::vector<CNetworkAnswer>& answers)
{
    std::vector<double> out{static_cast<double>(outcome)};
    for (const CNetworkAnswer& a : answers) {
        out.insert(out.end(), {static_cast<double>(a.m_nShape), static_cast<double>(a.m_nCount)});
        out.insert(out.end(), a.m_dR.begin(), a.m_dR.end());
        out.insert(out.end(), a.m_dTolerance.begin(), a.m_dTolerance.end());
        out.insert(out.end(), {a.m_dValue, a.m_dError, a.m_dMin, a.m_dMax, a.m_dWorstError,
                                a.m_dCurrent, a.m_dMaxPower});
    }
    return out;
}

int AnswersOf(const std::vector<double>& numbers, std::vector<CNetworkAnswer>& answers)
{
    answers.clear();
    // Starts past the outcome. Two answers make 1 + 2 * 17 = 35 numbers, read at 1 and 18; the
    // bound keeps a whole answer inside the array.
    for (size_t i = 1; i + kAnswerNumbers <= numbers.size(); i += kAnswerNumbers) {
        const double* n = numbers.data() + i;
        CNetworkAnswer& a = answers.emplace_back();
        a.m_nShape = static_cast<int>(n[0]);
        a.m_nCount = static_cast<int>(n[1]);
        std::copy(n + 2, n + 6, a.m_dR.begin());
        std::copy(n + 6, n + 10, a.m_dTolerance.begin());
        a.m_dValue = n[10];
        a.m_dError = n[11];
        a.m_dMin = n[12];
        a.m_dMax = n[13];
        a.m_dWorstError = n[14];
        a.m_dCurrent = n[15];
        a.m_dMaxPower = n[16];
    }
    return static_cast<int>(numbers[0]);
}

// The listed and pruned answers; with a deadline, in a child process stopped there (the
// search does not look at the clock), NET_CANNOT when it was.
int ListedUndominated(const CValueSet& values, const CNetworkQuery& query, int most,
                      const CBomDeadline& deadline, std::vector<CNetworkAnswer>& answers)
{
    const auto list = [&](std::vector<CNetworkAnswer>& out) {
        const int outcome = ListedSearch(values, query, most, out);
        if (outcome == NET_FOUND)
            DropDominated(out);
        return outcome;
    };
    if (!deadline.IsSet())
        return list(answers);
    // The child fills its own list, since its memory is a copy and writes to `answers` there would
    // be lost. Pruning runs in the child too, so it falls under the deadline and fewer numbers
    // cross the pipe.
    const std::optional<std::vector<double>> numbers = RunInChild(
        [&] {
            std::vector<CNetworkAnswer> out;
            const int outcome = list(out);
            return AnswerNumbers(outcome, out);
        },
        deadline);
    // Emptiness is tested first because size() - 1 would wrap around at zero. A full message is
    // the outcome plus a multiple of 17 numbers.
    if (!numbers || numbers->empty() || (numbers->size() - 1) % kAnswerNumbers != 0)
        return NET_CANNOT;
    return AnswersOf(*numbers, answers);
}

// Drops the answers that another beats with a subset of its values at no greater error.
void DropDominated(std::vector<CNetworkAnswer>& answers)
{
    std::vector<double> values;
    for (const CNetworkAnswer& a : answers)
        values.insert(values.end(), a.m_dR.begin(), a.m_dR.begin() + a.m_nCount);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    const std::vector<int> kept = UndominatedCandidates(TargetOf(answers, values).m_candidates);
    std::vector<CNetworkAnswer> left;
    left.reserve(kept.size());
    for (int i : kept)
        left.push_back(answers[i]);
    answers = std::move(left);
}

}  // namespace

// For a resistance, 0 becomes 1 and 5 becomes 3; for the other kinds 3 becomes 2, since both legs
// grow together.
int BomMaxResistors(ETargetKind kind, int resistors)
{
    if (kind == ETargetKind::Resistance)
        return std::clamp(resistors, 1, 3);
    return resistors >= 4 ? 4 : 2;
}

bool SameResistorValue(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

bool BuildBomProblem(const CValueSet& values, const std::vector<double>& kept,
                     const std::vector<CBomDesignTarget>& targets, int resistors,
                     CBomProblem& out, std::vector<CBomTargetFailure>& failures,
                     const CBomDeadline& deadline, int maxAnswers)
{
    out = CBomProblem();
    failures.clear();
    std::set<double> before;
    for (size_t t = 0; t < targets.size(); ++t) {
        // The answer a search for this target alone puts first.
        CNetworkQuery own = QueryFor(targets[t], resistors);
        own.m_nBest = 1;
        std::vector<CNetworkAnswer> best;
        int outcome = SearchNetworks(values, own, best);
        // Gathered before the listing, so m_nDistinctBefore counts the values of the separate best
        // answers. The first m_nCount slots of m_dR are the ones in use.
        if (outcome == NET_FOUND && !best.empty())
            before.insert(best[0].m_dR.begin(), best[0].m_dR.begin() + best[0].m_nCount);
        std::vector<CNetworkAnswer> answers;
        if (outcome == NET_FOUND && !deadline.Passed()) {
            CNetworkQuery query = QueryFor(targets[t], resistors);
            query.m_bKeepDecadeCopies = true;
            outcome = ListedUndominated(values, query, maxAnswers, deadline, answers);
        }
        // Also reached when the deadline passed before the listing: NET_FOUND with an empty list
        // turns into NET_NONE here, and the next test replaces it by the best answer.
        if (outcome == NET_FOUND && answers.empty())
            outcome = NET_NONE;
        // NET_CANNOT also comes back when the child was stopped or failed; with a best answer in
        // hand that does not fail the target.
        if (!best.empty() && (deadline.Passed() || outcome == NET_CANNOT)) {
            // Out of time: the target's own best answer stands for all of them.
            out.m_bComplete = false;
            outcome = NET_FOUND;
            answers = best;
        }
        if (outcome != NET_FOUND || answers.empty()) {
            // The loop goes on after a failure so that `failures` names every such target, in
            // ascending order.
            failures.push_back({static_cast<int>(t), outcome == NET_FOUND ? NET_NONE : outcome});
            continue;
        }
        for (const CNetworkAnswer& a : answers)
            out.m_values.insert(out.m_values.end(), a.m_dR.begin(), a.m_dR.begin() + a.m_nCount);
        out.m_answers.push_back(std::move(answers));
    }
    // Past this point no target was skipped, so m_answers[t] belongs to targets[t]. On failure the
    // model stays empty, though `out` may hold values and answers.
    if (!failures.empty())
        return false;
    // Must precede MantissaClasses and TargetOf, whose results follow the positions in this table.
    std::sort(out.m_values.begin(), out.m_values.end());
    out.m_values.erase(std::unique(out.m_values.begin(), out.m_values.end()), out.m_values.end());
    out.m_nDistinctBefore = static_cast<int>(before.size());

    CBomModel& model = out.m_model;
    model.m_nValues = static_cast<int>(out.m_values.size());
    model.m_valueClass = MantissaClasses(out.m_values);
    for (double v : out.m_values)
        model.m_kept.push_back(std::any_of(kept.begin(), kept.end(),
                                           [v](double k) { return SameResistorValue(v, k); }));
    for (const std::vector<CNetworkAnswer>& answers : out.m_answers)
        model.m_targets.push_back(TargetOf(answers, out.m_values));
    return true;
}

// Runs with no deadline and the default cap. The failures come in target order, so the front one
// has the lowest index.
bool BuildBomProblem(const CValueSet& values, const std::vector<double>& kept,
                     const std::vector<CBomDesignTarget>& targets, int resistors,
                     CBomProblem& out, int& failedTarget, int& outcome)
{
    std::vector<CBomTargetFailure> failures;
    const bool built = BuildBomProblem(values, kept, targets, resistors, out, failures);
    failedTarget = built ? -1 : failures.front().m_nTarget;
    outcome = built ? NET_FOUND : failures.front().m_nOutcome;
    return built;
}
