// The shape table and the arithmetic of one answer: its value, error, corners and order.
#include "networks/NetworkSearch.h"
#include "networks/CircuitMath.h"
#include "networks/DecimalParts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Describes each network shape by a table row and computes everything about one answer from its
// shape number and resistor values. The shape number selects both the formula and the way the
// values split into legs, so table, leg arithmetic and formulas must agree on one numbering.
// Values become a resistance, ratio or gain, then a signed percentage error and worst-case limits
// over the tolerance corners. The ordering functions at the end rank answers and recognise
// networks that differ only by a power of ten.
struct CShapeInfo {
    std::string_view m_strText;
    int m_nResistors;
    // How many leading resistors form Ri; the other leg starts at this index. It is 0 for plain
    // resistance shapes, which have no legs.
    int m_nFirstLeg;
};

// Indexed by shape number, so row order matters. The divider and gain blocks hold nine rows each,
// stepping the second leg through single, series, parallel before the first leg changes.
constexpr CShapeInfo kShapes[NET_SHAPE_COUNT] = {
    {"R1", 1, 0},
    {"R1+R2", 2, 0},
    {"R1‖R2", 2, 0},
    {"R1+R2+R3", 3, 0},
    {"R1‖R2‖R3", 3, 0},
    {"R1+(R2‖R3)", 3, 0},
    {"R1‖(R2+R3)", 3, 0},
    {"R1+R2+R3+R4", 4, 0},
    {"R1‖R2‖R3‖R4", 4, 0},
    {"R1+R2+(R3‖R4)", 4, 0},
    {"R1‖R2‖(R3+R4)", 4, 0},
    {"R1+(R2‖R3‖R4)", 4, 0},
    {"R1‖(R2+R3+R4)", 4, 0},
    {"(R1+R2)‖(R3+R4)", 4, 0},
    {"(R1‖R2)+(R3‖R4)", 4, 0},
    {"R1+(R2‖(R3+R4))", 4, 0},
    {"R1‖(R2+(R3‖R4))", 4, 0},
    {"Ri=R1, Ro=R2", 2, 1},
    {"Ri=R1, Ro=R2+R3", 3, 1},
    {"Ri=R1, Ro=R2‖R3", 3, 1},
    {"Ri=R1+R2, Ro=R3", 3, 2},
    {"Ri=R1+R2, Ro=R3+R4", 4, 2},
    {"Ri=R1+R2, Ro=R3‖R4", 4, 2},
    {"Ri=R1‖R2, Ro=R3", 3, 2},
    {"Ri=R1‖R2, Ro=R3+R4", 4, 2},
    {"Ri=R1‖R2, Ro=R3‖R4", 4, 2},
    {"Ri=R1, Rf=R2", 2, 1},
    {"Ri=R1, Rf=R2+R3", 3, 1},
    {"Ri=R1, Rf=R2‖R3", 3, 1},
    {"Ri=R1+R2, Rf=R3", 3, 2},
    {"Ri=R1+R2, Rf=R3+R4", 4, 2},
    {"Ri=R1+R2, Rf=R3‖R4", 4, 2},
    {"Ri=R1‖R2, Rf=R3", 3, 2},
    {"Ri=R1‖R2, Rf=R3+R4", 4, 2},
    {"Ri=R1‖R2, Rf=R3‖R4", 4, 2},
};

// A shape number out of range falls back to row 0, so the lookup stays within the table.
const CShapeInfo& Info(int shape)
{
    return kShapes[shape >= 0 && shape < NET_SHAPE_COUNT ? shape : 0];
}

double S(double a, double b) { return a + b; }
double P(double a, double b) { return (a * b) / (a + b); }

double Leg(int leg, const double* r)
{
    switch (leg) {
    case NET_LEG_SERIES: return S(r[0], r[1]);
    case NET_LEG_PARALLEL: return P(r[0], r[1]);
    default: return r[0];
    }
}

// Shape R1 has no case of its own and takes the default, the first value.
double Ohms(int shape, const double* r)
{
    switch (shape) {
    case NET_SHAPE_S2: return S(r[0], r[1]);
    case NET_SHAPE_P2: return P(r[0], r[1]);
    case NET_SHAPE_S3: return S(S(r[0], r[1]), r[2]);
    case NET_SHAPE_P3: return P(P(r[0], r[1]), r[2]);
    case NET_SHAPE_S1P2: return S(r[0], P(r[1], r[2]));
    case NET_SHAPE_P1S2: return P(r[0], S(r[1], r[2]));
    case NET_SHAPE_S4: return S(S(S(r[0], r[1]), r[2]), r[3]);
    case NET_SHAPE_P4: return P(P(P(r[0], r[1]), r[2]), r[3]);
    case NET_SHAPE_S2P2: return S(S(r[0], r[1]), P(r[2], r[3]));
    case NET_SHAPE_P2S2: return P(P(r[0], r[1]), S(r[2], r[3]));
    case NET_SHAPE_S1P3: return S(r[0], P(P(r[1], r[2]), r[3]));
    case NET_SHAPE_P1S3: return P(r[0], S(S(r[1], r[2]), r[3]));
    case NET_SHAPE_PS2S2: return P(S(r[0], r[1]), S(r[2], r[3]));
    case NET_SHAPE_SP2P2: return S(P(r[0], r[1]), P(r[2], r[3]));
    case NET_SHAPE_S1PS: return S(r[0], P(r[1], S(r[2], r[3])));
    case NET_SHAPE_P1SP: return P(r[0], S(r[1], P(r[2], r[3])));
    default: return r[0];
    }
}

// The two legs of a ratio or gain shape.
int FirstLegType(int shape) { return (shape - NET_SHAPE_DIVIDER) % 9 / 3; }
// Undoes LegShape: row 5 of a block gives 5 / 3 = 1 for Ri and 5 % 3 = 2 for the other leg, a
// series Ri with a parallel partner.
int SecondLegType(int shape) { return (shape - NET_SHAPE_DIVIDER) % 3; }

double Magnitude(ETargetKind kind, double value)
{
    return kind == ETargetKind::Inverting ? -value : value;
}

} // namespace

int LegShape(ETargetKind kind, int legRi, int legOther)
{
    const int base = kind == ETargetKind::Divider ? NET_SHAPE_DIVIDER : NET_SHAPE_GAIN;
    return base + 3 * legRi + legOther;
}

std::string_view ShapeText(int shape) { return Info(shape).m_strText; }
int ShapeResistors(int shape) { return Info(shape).m_nResistors; }
int ShapeFirstLeg(int shape) { return Info(shape).m_nFirstLeg; }
bool IsRatioShape(int shape) { return shape >= NET_SHAPE_DIVIDER && shape < NET_SHAPE_COUNT; }

bool ShapeWanted(const CNetworkQuery& query, int shape)
{
    // The range is tested first because ShapeResistors would answer for row 0 on a bad number.
    if (shape < 0 || shape >= NET_SHAPE_COUNT || ShapeResistors(shape) > query.m_nMaxResistors)
        return false;
    // Ratio and gain kinds ignore the series/parallel choice; both gain kinds share one block of
    // nine shapes.
    if (query.m_eKind != ETargetKind::Resistance) {
        const int base = query.m_eKind == ETargetKind::Divider ? NET_SHAPE_DIVIDER : NET_SHAPE_GAIN;
        return shape >= base && shape < base + 9;
    }
    switch (query.m_eShapes) {
    case EShapes::SeriesOnly:
        // A lone resistor counts as series here and as parallel below.
        return shape == NET_SHAPE_R1 || shape == NET_SHAPE_S2 || shape == NET_SHAPE_S3 || shape == NET_SHAPE_S4;
    case EShapes::ParallelOnly:
        return shape == NET_SHAPE_R1 || shape == NET_SHAPE_P2 || shape == NET_SHAPE_P3 || shape == NET_SHAPE_P4;
    case EShapes::All:
        break;
    }
    return !IsRatioShape(shape);
}

std::string ShapeText(const CNetworkAnswer& answer)
{
    return std::string(ShapeText(answer.m_nShape));
}

// Needs a ratio shape, with Ri's resistors first in r. For Ri=R1+R2, Ro=R3‖R4 and values 10, 20,
// 30, 60, ri is 30 and other is 20.
void LegValues(int shape, const double* r, double& ri, double& other)
{
    ri = Leg(FirstLegType(shape), r);
    other = Leg(SecondLegType(shape), r + ShapeFirstLeg(shape));
}

double NetworkValue(ETargetKind kind, int shape, const double* r, double vref)
{
    if (!IsRatioShape(shape))
        return Ohms(shape, r);
    double ri = 0.0, ro = 0.0;
    LegValues(shape, r, ri, ro);
    switch (kind) {
    case ETargetKind::Divider: return ro / (ro + ri);
    case ETargetKind::Inverting: return -(ro / ri);
    default: break;
    }
    const double gain = (ro + ri) / ri;
    // Without a positive reference the result is the bare gain; with one it is the output voltage,
    // so a gain of 2 at 1.25 gives 2.5.
    return vref > 0.0 ? vref * gain : gain;
}

double NetworkError(ETargetKind kind, double value, double target)
{
    return ((Magnitude(kind, value) - target) / target) * 100.0;
}

void FillWorstCase(ETargetKind kind, double target, double vref, CNetworkAnswer& answer)
{
    CNetworkQuery query;
    query.m_eKind = kind;
    query.m_dVref = vref;
    FillWorstCase(query, target, answer);
}

// Tries each resistor at both ends of its tolerance, up to 16 corners, doubled when the reference
// has a tolerance too.
void FillWorstCase(const CNetworkQuery& query, double target, CNetworkAnswer& answer)
{
    const ETargetKind kind = query.m_eKind;
    const int n = ShapeResistors(answer.m_nShape);
    // The output is monotonic in the reference, so its own tolerance adds two corners only.
    const double t = query.m_circuit.m_dVrefTolerance / 100.0;
    const int refCorners = t > 0.0 ? 2 : 1;
    double lo = 0.0, hi = 0.0;
    bool bFirst = true;
    for (int ref = 0; ref < refCorners; ++ref) {
        const double vrefFactor = t > 0.0 ? (ref == 0 ? 1.0 - t : 1.0 + t) : 1.0;
        for (int mask = 0; mask < (1 << n); ++mask) {
            double r[4] = {};
            for (int k = 0; k < n; ++k) {
                const double tk = answer.m_dTolerance[k] / 100.0;
                // Bit k of the mask picks the high end for resistor k: mask 5 raises R1 and R3 and
                // lowers the rest.
                r[k] = answer.m_dR[k] * ((mask >> k & 1) ? 1.0 + tk : 1.0 - tk);
            }
            const double m = Magnitude(kind, CircuitValue(query, answer.m_nShape, r, vrefFactor));
            if (bFirst || m < lo)
                lo = m;
            if (bFirst || m > hi)
                hi = m;
            bFirst = false;
        }
    }
    // Both limits are already magnitudes, so Resistance is passed to keep an inverting sign from
    // being flipped again. Limits 9.8 and 10.3 around 10 give 3.
    answer.m_dWorstError = std::max(std::fabs(NetworkError(ETargetKind::Resistance, lo, target)),
                                    std::fabs(NetworkError(ETargetKind::Resistance, hi, target)));
    // Negating swaps the ends: magnitudes 9.8 to 10.3 are gains from -10.3 to -9.8.
    answer.m_dMin = kind == ETargetKind::Inverting ? -hi : lo;
    answer.m_dMax = kind == ETargetKind::Inverting ? -lo : hi;
}

double TotalResistance(const CNetworkAnswer& answer)
{
    double total = 0.0;
    for (int k = 0; k < answer.m_nCount; ++k)
        total += answer.m_dR[k];
    return total;
}

// Ties fall through to fewer resistors, lower total, smaller values, then shape, making the order
// repeatable. Errors of +1 and -1 tie.
bool AnswerBefore(const CNetworkAnswer& a, const CNetworkAnswer& b)
{
    const double ea = std::fabs(a.m_dError), eb = std::fabs(b.m_dError);
    if (ea != eb)
        return ea < eb;
    if (a.m_nCount != b.m_nCount)
        return a.m_nCount < b.m_nCount;
    const double ta = TotalResistance(a), tb = TotalResistance(b);
    if (ta != tb)
        return ta < tb;
    // The counts are equal by now, so one bound serves both answers.
    for (int k = 0; k < a.m_nCount; ++k) {
        if (a.m_dR[k] != b.m_dR[k])
            return a.m_dR[k] < b.m_dR[k];
    }
    return a.m_nShape < b.m_nShape;
}

// Uses the shortest text that reads back as the same double, so no trailing zeros: 4700 is 4.7e+03
// and gives {47, 3}.
std::pair<long long, int> DecimalParts(double value)
{
    char text[40];
    const auto res = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    long long digits = 0;
    int exponent = 0;
    const char* p = text;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits = digits * 10 + (*p - '0');
    }
    if (p < res.ptr) {
        ++p;
        // from_chars accepts a minus sign but not a plus.
        if (*p == '+')
            ++p;
        std::from_chars(p, res.ptr, exponent);
    }
    return {digits, exponent};
}

// Exponents are taken relative to R1's, so 4700 with 10000 and 470 with 1000 share the key entries
// 47, 0, 1, 1 after the shape. Unused entries stay zero.
std::array<long long, 9> DecadeClass(const CNetworkAnswer& answer)
{
    std::array<long long, 9> key{};
    key[0] = answer.m_nShape;
    const int firstExponent = DecimalParts(answer.m_dR[0]).second;
    for (int k = 0; k < answer.m_nCount; ++k) {
        const auto [digits, exponent] = DecimalParts(answer.m_dR[k]);
        key[1 + 2 * k] = digits;
        key[2 + 2 * k] = exponent - firstExponent;
    }
    return key;
}

bool DecadeCopyBefore(const CNetworkAnswer& a, const CNetworkAnswer& b, double preferredTotal)
{
    const double ta = TotalResistance(a), tb = TotalResistance(b);
    // Distance as a factor of at least 1, equal in both directions: against 10000, totals 5000 and
    // 20000 both give 2, and the smaller total then wins. Totals must be positive.
    const double na = std::max(ta / preferredTotal, preferredTotal / ta);
    const double nb = std::max(tb / preferredTotal, preferredTotal / tb);
    if (na != nb)
        return na < nb;
    return ta < tb;
}
