#include "bom/BomCandidates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <new>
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
    return q;
}

// Every answer within the limit, unless there would be more than kBomMaxCandidates: the
// best 999 come first, and the error the last of them reaches tells how many the whole
// limit holds (answers thin out nowhere within a few percent), before any list that would
// not fit in memory is built.
int CountedSearch(const CValueSet& values, CNetworkQuery query, std::vector<CNetworkAnswer>& answers)
{
    constexpr int kProbe = 999;
    query.m_nBest = kProbe;
    const int outcome = SearchNetworks(values, query, answers);
    if (outcome != NET_FOUND || static_cast<int>(answers.size()) < kProbe)
        return outcome;
    const double reached = std::fabs(answers.back().m_dError);
    if (!(reached * kBomMaxCandidates > kProbe * query.m_dErrLimit))
        return BOM_TOO_MANY;
    query.m_nBest = 0;
    try {
        if (SearchNetworks(values, query, answers) != NET_FOUND)
            return NET_NONE;
    } catch (const std::bad_alloc&) {
        answers.clear();
        return BOM_TOO_MANY;
    }
    return static_cast<int>(answers.size()) > kBomMaxCandidates ? BOM_TOO_MANY : NET_FOUND;
}

// Each value's mantissa class: the values one power of ten apart share one.
std::vector<int> MantissaClasses(const std::vector<double>& ohms)
{
    std::map<long long, int> classOf;
    std::vector<long long> keys;
    for (double v : ohms) {
        double m = v / std::pow(10.0, std::floor(std::log10(v)));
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

}  // namespace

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
                     CBomProblem& out, int& failedTarget, int& outcome)
{
    out = CBomProblem();
    failedTarget = -1;
    outcome = NET_FOUND;
    std::set<double> before;
    for (size_t t = 0; t < targets.size(); ++t) {
        CNetworkQuery query = QueryFor(targets[t], resistors);
        query.m_bKeepDecadeCopies = true;
        std::vector<CNetworkAnswer> answers;
        outcome = CountedSearch(values, query, answers);
        if (outcome != NET_FOUND || answers.empty()) {
            failedTarget = static_cast<int>(t);
            if (outcome == NET_FOUND)
                outcome = NET_NONE;
            return false;
        }
        // The answer a search for this target alone puts first.
        CNetworkQuery own = QueryFor(targets[t], resistors);
        own.m_nBest = 1;
        std::vector<CNetworkAnswer> best;
        if (SearchNetworks(values, own, best) == NET_FOUND && !best.empty())
            before.insert(best[0].m_dR.begin(), best[0].m_dR.begin() + best[0].m_nCount);
        for (const CNetworkAnswer& a : answers)
            out.m_values.insert(out.m_values.end(), a.m_dR.begin(), a.m_dR.begin() + a.m_nCount);
        out.m_answers.push_back(std::move(answers));
    }
    std::sort(out.m_values.begin(), out.m_values.end());
    out.m_values.erase(std::unique(out.m_values.begin(), out.m_values.end()), out.m_values.end());
    out.m_nDistinctBefore = static_cast<int>(before.size());

    CBomModel& model = out.m_model;
    model.m_nValues = static_cast<int>(out.m_values.size());
    model.m_valueClass = MantissaClasses(out.m_values);
    for (double v : out.m_values)
        model.m_kept.push_back(std::any_of(kept.begin(), kept.end(),
                                           [v](double k) { return SameResistorValue(v, k); }));
    for (const std::vector<CNetworkAnswer>& answers : out.m_answers) {
        CBomTarget target;
        target.m_candidates.reserve(answers.size());
        for (const CNetworkAnswer& a : answers) {
            CBomCandidate c;
            for (int k = 0; k < a.m_nCount; ++k) {
                const int index = static_cast<int>(
                    std::lower_bound(out.m_values.begin(), out.m_values.end(), a.m_dR[k]) -
                    out.m_values.begin());
                if (std::find(c.m_values.begin(), c.m_values.end(), index) == c.m_values.end())
                    c.m_values.push_back(index);
            }
            c.m_dCost = std::fabs(a.m_dError);
            target.m_candidates.push_back(std::move(c));
        }
        model.m_targets.push_back(std::move(target));
    }
    return true;
}
