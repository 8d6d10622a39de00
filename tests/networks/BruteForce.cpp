// Tries every combination of resistors in each shape's one order, and leaves out those
// that a network of fewer of their own resistors matches.
#include "BruteForce.h"

#include "networks/CircuitMath.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// For each resistor after the first: whether it must be at least the one before it (the
// two commute in the shape).
struct COrder {
    bool m_bAscending[4];
    bool m_bPairs;   // (R1, R2) <= (R3, R4) as well
};

COrder OrderOf(int shape)
{
    switch (shape) {
    case NET_SHAPE_S2: case NET_SHAPE_P2: return {{false, true, false, false}, false};
    case NET_SHAPE_S3: case NET_SHAPE_P3: return {{false, true, true, false}, false};
    case NET_SHAPE_S1P2: case NET_SHAPE_P1S2: return {{false, false, true, false}, false};
    case NET_SHAPE_S4: case NET_SHAPE_P4: return {{false, true, true, true}, false};
    case NET_SHAPE_S2P2: case NET_SHAPE_P2S2: return {{false, true, false, true}, false};
    case NET_SHAPE_S1P3: case NET_SHAPE_P1S3: return {{false, false, true, true}, false};
    case NET_SHAPE_PS2S2: case NET_SHAPE_SP2P2: return {{false, true, false, true}, true};
    case NET_SHAPE_S1PS: case NET_SHAPE_P1SP: return {{false, false, false, true}, false};
    default: break;
    }
    COrder order{{false, false, false, false}, false};
    if (IsRatioShape(shape)) {
        const int first = ShapeFirstLeg(shape);
        order.m_bAscending[1] = first == 2;
        if (ShapeResistors(shape) - first == 2)
            order.m_bAscending[first + 1] = true;
    }
    return order;
}

bool Wanted(const CNetworkQuery& query, int shape)
{
    if (ShapeResistors(shape) > query.m_nMaxResistors)
        return false;
    if (query.m_eKind == ETargetKind::Resistance) {
        if (IsRatioShape(shape))
            return false;
        if (query.m_eShapes == EShapes::SeriesOnly)
            return shape == NET_SHAPE_R1 || shape == NET_SHAPE_S2 || shape == NET_SHAPE_S3 || shape == NET_SHAPE_S4;
        if (query.m_eShapes == EShapes::ParallelOnly)
            return shape == NET_SHAPE_R1 || shape == NET_SHAPE_P2 || shape == NET_SHAPE_P3 || shape == NET_SHAPE_P4;
        return true;
    }
    const int base = query.m_eKind == ETargetKind::Divider ? NET_SHAPE_DIVIDER : NET_SHAPE_GAIN;
    return shape >= base && shape < base + 9;
}

// Whether some network of fewer of the answer's resistors, of a wanted shape in its one
// order, is as close and passes the worst-case filter: every choice of the answer's
// resistors for every slot of every shape is tried.
bool Padded(const CNetworkQuery& query, const CNetworkAnswer& a)
{
    for (int shape = 0; shape < NET_SHAPE_COUNT; ++shape) {
        const int count = ShapeResistors(shape);
        if (count >= a.m_nCount || !Wanted(query, shape))
            continue;
        const COrder order = OrderOf(shape);
        int slot[4] = {0, 0, 0, 0};   // positions within the answer
        while (true) {
            bool bDistinct = true, bInOrder = true;
            for (int k = 0; k < count; ++k) {
                for (int m = 0; m < k; ++m)
                    bDistinct = bDistinct && slot[m] != slot[k];
                if (k > 0 && order.m_bAscending[k])
                    bInOrder = bInOrder && a.m_dR[slot[k]] >= a.m_dR[slot[k - 1]];
            }
            if (bDistinct && bInOrder) {
                CNetworkAnswer b;
                b.m_nShape = shape;
                b.m_nCount = count;
                for (int k = 0; k < count; ++k) {
                    b.m_dR[k] = a.m_dR[slot[k]];
                    b.m_dTolerance[k] = a.m_dTolerance[slot[k]];
                }
                b.m_dValue = CircuitValue(query, shape, b.m_dR.data());
                b.m_dError = NetworkError(query.m_eKind, b.m_dValue, query.m_dTarget);
                if (std::fabs(b.m_dError) <= std::fabs(a.m_dError)) {
                    FillCircuit(query, b);
                    FillWorstCase(query, query.m_dTarget, b);
                    if (CircuitAllows(query, b) && (!query.m_bWorstCase || b.m_dWorstError <= query.m_dErrLimit))
                        return true;
                }
            }
            int k = count - 1;
            while (k >= 0 && slot[k] == a.m_nCount - 1)
                --k;
            if (k < 0)
                break;
            ++slot[k];
            for (int m = k + 1; m < count; ++m)
                slot[m] = 0;
        }
    }
    return false;
}

} // namespace

std::vector<CNetworkAnswer> BruteForceNetworks(const CValueSet& values, const CNetworkQuery& query)
{
    const ETargetKind kind = query.m_eKind;
    const int n = static_cast<int>(values.m_values.size());
    std::vector<CNetworkAnswer> found;
    // A resistance's best N are the first N in the order, kept in a heap whose top is the
    // worst of them, so that millions of answers within the limit need no memory. Ratio and
    // gain answers are all kept, since their copies are merged first.
    const bool bHeap = kind == ETargetKind::Resistance && query.m_nBest > 0;
    const bool bMergeCopies = MergesDecadeCopies(query);
    const std::size_t best = static_cast<std::size_t>(query.m_nBest);
    auto keep = [&](const CNetworkAnswer& a) {
        if (!bHeap) {
            found.push_back(a);
            return;
        }
        if (found.size() == best && !AnswerBefore(a, found.front()))
            return;
        found.push_back(a);
        std::push_heap(found.begin(), found.end(), AnswerBefore);
        if (found.size() > best) {
            std::pop_heap(found.begin(), found.end(), AnswerBefore);
            found.pop_back();
        }
    };
    for (int shape = 0; shape < NET_SHAPE_COUNT; ++shape) {
        if (!Wanted(query, shape))
            continue;
        const int count = ShapeResistors(shape);
        const COrder order = OrderOf(shape);
        int index[4] = {0, 0, 0, 0};
        // An odometer over the indices, each starting where its order lets it.
        auto reset = [&](int from) {
            for (int k = from; k < count; ++k)
                index[k] = k > 0 && order.m_bAscending[k] ? index[k - 1] : 0;
        };
        reset(0);
        while (true) {
            double r[4] = {};
            for (int k = 0; k < count; ++k)
                r[k] = values.m_values[index[k]].m_dOhms;
            const bool bPairsInOrder = !order.m_bPairs || index[0] < index[2]
                                    || (index[0] == index[2] && index[1] <= index[3]);
            const double value = CircuitValue(query, shape, r);
            const double error = NetworkError(kind, value, query.m_dTarget);
            if (bPairsInOrder && std::fabs(error) <= query.m_dErrLimit) {
                CNetworkAnswer a;
                a.m_nShape = shape;
                a.m_nCount = count;
                for (int k = 0; k < count; ++k) {
                    a.m_dR[k] = r[k];
                    a.m_dTolerance[k] = values.m_values[index[k]].m_dTolerance;
                }
                a.m_dValue = value;
                a.m_dError = error;
                FillCircuit(query, a);
                if (query.m_bWorstCase)
                    FillWorstCase(query, query.m_dTarget, a);
                // The copy kept of a set of power-of-ten copies is chosen among all of
                // them; only then is it left out when padded.
                if (CircuitAllows(query, a) && (!query.m_bWorstCase || a.m_dWorstError <= query.m_dErrLimit)
                    && (bMergeCopies || !Padded(query, a)))
                    keep(a);
            }
            int k = count - 1;
            while (k >= 0 && index[k] == n - 1)
                --k;
            if (k < 0)
                break;
            ++index[k];
            reset(k + 1);
        }
    }
    if (bMergeCopies) {
        std::map<std::array<long long, 9>, CNetworkAnswer> kept;
        for (const CNetworkAnswer& a : found) {
            auto [it, bNew] = kept.emplace(DecadeClass(a), a);
            if (!bNew && DecadeCopyBefore(a, it->second, query.m_dPreferredTotal))
                it->second = a;
        }
        found.clear();
        for (const auto& [key, a] : kept)
            if (!Padded(query, a))
                found.push_back(a);
    }
    std::sort(found.begin(), found.end(), AnswerBefore);
    if (query.m_nBest > 0 && found.size() > static_cast<std::size_t>(query.m_nBest))
        found.resize(static_cast<std::size_t>(query.m_nBest));
    for (CNetworkAnswer& a : found)
        FillWorstCase(query, query.m_dTarget, a);
    return found;
}
