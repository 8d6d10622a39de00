#pragma once

#include "networks/Circuit.h"
#include "networks/ValueSet.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// The extended search: networks of up to four resistors for a resistance, a divider
// ratio, an inverting gain or a non-inverting gain (a regulator's feedback included),
// the best N within the error limit in one total order, with worst-case tolerance.

enum class ETargetKind { Resistance, Divider, Inverting, NonInverting };

// Which resistance shapes are searched: every shape, or the base pattern's own only.
enum class EShapes { All, SeriesOnly, ParallelOnly };

// Outcomes of a search.
enum {
    NET_FOUND = 0,            // at least one answer
    NET_NONE = 1,             // no answer within the limit
    NET_CANNOT = 2,           // not a positive finite resistance, or another impossible input
    NET_GAIN_UNDER_ONE = 3,   // non-inverting gain below 1
    NET_FOLLOWER = 4,         // non-inverting gain exactly 1
    NET_RATIO_ONE = 5,        // divider ratio exactly 1
    NET_RATIO_OVER_ONE = 6,   // divider ratio above 1
    NET_TOO_LARGE = 7,        // refused before it starts: it would need more memory than
                              // SEARCH_MEMORY_LIMIT (SearchSize tells how much)
    NET_TOO_MANY = 8,         // with m_nBest 0, more than SEARCH_MAX_LISTED answers
    NET_STOPPED = 9,          // stopped from another thread before it ended
};

// Another thread's hold on a running search: it may ask the search to stop, and read how
// far it has come. A stopped search ends within moments, with NET_STOPPED and no answers.
struct CSearchControl {
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nPermille{0};  // the share of the search's shapes done, 0 to 1000
};

// The most memory a search may take for its tables of value pairs, and the most answers
// it lists when asked for every answer within the limit.
constexpr std::size_t SEARCH_MEMORY_LIMIT = 850000000;
constexpr std::size_t SEARCH_MAX_LISTED = 1000000;

struct CNetworkQuery {
    ETargetKind m_eKind = ETargetKind::Resistance;
    // Ohms, a ratio, or a gain, as the base search takes the target of that pattern.
    // With m_dVref > 0 (non-inverting only) it is the output voltage: gain = Vout / Vref.
    double m_dTarget = 0.0;
    double m_dVref = 0.0;
    double m_dErrLimit = 1.0;         // percent
    int m_nMaxResistors = 2;          // 1 to 4; ratio and gain answers use 2 to 4
    EShapes m_eShapes = EShapes::All;
    int m_nBest = 100;                // 1 to 999; 0 lists every answer within the limit
    double m_dPreferredTotal = 10000.0;  // ohms, picks one of the power-of-ten copies
    bool m_bWorstCase = false;        // keep only answers whose worst case is within the limit
    bool m_bKeepDecadeCopies = false; // list every power-of-ten copy as its own answer
    CCircuit m_circuit;               // volts, load, limits on current and power, a fixed part
};

struct CNetworkAnswer {
    int m_nShape = 0;                     // index into the shape table, see ShapeText
    int m_nCount = 0;                     // resistors used, 1 to 4
    std::array<double, 4> m_dR{};         // R1..Rn in the order the shape text names them
    std::array<double, 4> m_dTolerance{}; // their tolerances, percent
    double m_dValue = 0.0;                // ohms, ratio or gain (negative when inverting);
                                          // the output voltage with m_dVref
    double m_dError = 0.0;                // signed, percent of |target|
    double m_dMin = 0.0;                  // worst case over all tolerance corners, in the
                                          // units of m_dValue (for an inverting gain
                                          // m_dMin is the most negative)
    double m_dMax = 0.0;
    double m_dWorstError = 0.0;           // percent, >= 0
    // With a voltage or current known (see CircuitMath.h), NaN otherwise: the amperes
    // through the network and the watts of its most loaded resistor.
    double m_dCurrent = std::numeric_limits<double>::quiet_NaN();
    double m_dMaxPower = std::numeric_limits<double>::quiet_NaN();
};

// "R1+(R2‖R3)", or for a ratio or gain both legs: "Ri=R1, Ro=R2+R3", "Ri=R1‖R2, Rf=R3".
std::string ShapeText(const CNetworkAnswer& answer);

// What a search of `valueCount` values would take: the bytes of its tables of value pairs
// (0 when it needs none) and the most values a search of its kind and resistors may combine
// within SEARCH_MEMORY_LIMIT (SIZE_MAX when any number may).
struct CSearchSize {
    std::size_t m_nValues = 0;
    std::size_t m_nBytes = 0;
    std::size_t m_nMaxValues = 0;
    bool TooLarge() const { return m_nBytes > SEARCH_MEMORY_LIMIT; }
};
CSearchSize SearchSize(std::size_t valueCount, const CNetworkQuery& query);

// Replaces `answers` with the search's answers in order; returns a NET_ outcome. Besides a
// resistance that is not positive and finite, NET_CANNOT stands for a ratio or gain target
// that is zero, negative (the inverting target is the gain's magnitude) or not a number, an
// infinite gain, fewer than 2 resistors for a ratio or gain, m_nMaxResistors or m_nBest out
// of range, a limit that is not a number, a preferred total that is not positive (unless
// every copy is kept), and a Vref that is negative or not finite. An empty value set finds
// nothing (NET_NONE). A search too large for SEARCH_MEMORY_LIMIT gives NET_TOO_LARGE after
// the checks of its target and before it takes any memory.
int SearchNetworks(const CValueSet& values, const CNetworkQuery& query,
                   std::vector<CNetworkAnswer>& answers, CSearchControl* control = nullptr);

// The shape table. Resistance shapes come first, then the divider's nine pairs of legs
// (Ri, Ro), then the nine of the gains (Ri, Rf); each leg is one resistor, two in series
// or two in parallel.
enum {
    NET_SHAPE_R1 = 0,       // R1
    NET_SHAPE_S2,           // R1+R2
    NET_SHAPE_P2,           // R1‖R2
    NET_SHAPE_S3,           // R1+R2+R3
    NET_SHAPE_P3,           // R1‖R2‖R3
    NET_SHAPE_S1P2,         // R1+(R2‖R3)
    NET_SHAPE_P1S2,         // R1‖(R2+R3)
    NET_SHAPE_S4,           // R1+R2+R3+R4
    NET_SHAPE_P4,           // R1‖R2‖R3‖R4
    NET_SHAPE_S2P2,         // R1+R2+(R3‖R4)
    NET_SHAPE_P2S2,         // R1‖R2‖(R3+R4)
    NET_SHAPE_S1P3,         // R1+(R2‖R3‖R4)
    NET_SHAPE_P1S3,         // R1‖(R2+R3+R4)
    NET_SHAPE_PS2S2,        // (R1+R2)‖(R3+R4)
    NET_SHAPE_SP2P2,        // (R1‖R2)+(R3‖R4)
    NET_SHAPE_S1PS,         // R1+(R2‖(R3+R4))
    NET_SHAPE_P1SP,         // R1‖(R2+(R3‖R4))
    NET_SHAPE_DIVIDER = 17, // first of the nine divider shapes
    NET_SHAPE_GAIN = 26,    // first of the nine gain shapes
    NET_SHAPE_COUNT = 35,
};

// A leg of a ratio or gain: one resistor, two in series, two in parallel.
enum { NET_LEG_SINGLE = 0, NET_LEG_SERIES = 1, NET_LEG_PARALLEL = 2 };

// The shape of a ratio or gain answer from its two legs.
int LegShape(ETargetKind kind, int legRi, int legOther);
// The text of a shape ("R1+(R2‖R3)", "Ri=R1, Ro=R2+R3").
std::string_view ShapeText(int shape);
// Resistors in the shape, 1 to 4.
int ShapeResistors(int shape);
// For a ratio or gain shape the resistors of its first leg (Ri), 0 for a resistance shape.
int ShapeFirstLeg(int shape);
bool IsRatioShape(int shape);
// Whether the query's search lists networks of the shape: one of its kind, of at most its
// resistors, and for a resistance of the shapes it asks for.
bool ShapeWanted(const CNetworkQuery& query, int shape);

// The value of a network, by one fixed formula per shape, with S(a, b) = a + b and
// P(a, b) = (a × b) / (a + b) evaluated left to right as the shape text reads:
//   R1+R2+R3 = S(S(R1, R2), R3), R1‖R2‖R3 = P(P(R1, R2), R3), the four-resistor chains
//   alike, R1+(R2‖R3) = S(R1, P(R2, R3)), (R1+R2)‖(R3+R4) = P(S(R1, R2), S(R3, R4)) ...
// A ratio or gain takes its legs' values Ri and Ro (or Rf): divider Ro / (Ro + Ri),
// inverting −(Rf / Ri), non-inverting (Rf + Ri) / Ri, times Vref when it is above 0.
// The resistors stand in the shape's order; members of a parallel or series group
// ascending, so that every network has one such order and one value.
double NetworkValue(ETargetKind kind, int shape, const double* r, double vref = 0.0);
// The values of a ratio or gain shape's two legs, Ri and the other (Ro or Rf).
void LegValues(int shape, const double* r, double& ri, double& other);
// The signed error in percent: ((value − target) / target) × 100, the value's magnitude for
// an inverting gain.
double NetworkError(ETargetKind kind, double value, double target);
// Fills m_dMin, m_dMax and m_dWorstError of an answer whose resistors, tolerances, shape
// and value are set: the extremes over all 2^n tolerance corners.
void FillWorstCase(ETargetKind kind, double target, double vref, CNetworkAnswer& answer);
// The same for the query's circuit: a divider's Vin and load, a regulator's adjust current,
// and the reference's own tolerance as two more corners.
void FillWorstCase(const CNetworkQuery& query, double target, CNetworkAnswer& answer);
// The order of the answers: |error|, fewer resistors, lower total resistance, the resistor
// values R1, R2, ... ascending, the shape.
bool AnswerBefore(const CNetworkAnswer& a, const CNetworkAnswer& b);
// The sum of the resistors, R1 first.
double TotalResistance(const CNetworkAnswer& answer);
// A key shared by the answers that differ only by one power of ten on every resistor.
std::array<long long, 9> DecadeClass(const CNetworkAnswer& answer);
// Of two copies of one decade class, whether `a` is the one to keep: its total nearer, as
// a ratio, to the preferred total, the lower total on a tie.
bool DecadeCopyBefore(const CNetworkAnswer& a, const CNetworkAnswer& b, double preferredTotal);
