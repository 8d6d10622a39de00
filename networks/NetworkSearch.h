#pragma once

#include "networks/ValueSet.h"

#include <array>
#include <string>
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
};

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
};

struct CNetworkAnswer {
    int m_nShape = 0;                     // index into the shape table, see ShapeText
    int m_nCount = 0;                     // resistors used, 1 to 4
    std::array<double, 4> m_dR{};         // R1..Rn in the order the shape text names them
    std::array<double, 4> m_dTolerance{}; // their tolerances, percent
    double m_dValue = 0.0;                // ohms, ratio or gain
    double m_dError = 0.0;                // signed, percent of |target|
    double m_dMin = 0.0;                  // worst case over all tolerance corners
    double m_dMax = 0.0;
    double m_dWorstError = 0.0;           // percent, >= 0
};

// "R1+(R2‖R3)", or for a ratio or gain both legs: "Ri=R1, Ro=R2+R3", "Ri=R1‖R2, Rf=R3".
std::string ShapeText(const CNetworkAnswer& answer);

// Replaces `answers` with the search's answers in order; returns a NET_ outcome.
int SearchNetworks(const CValueSet& values, const CNetworkQuery& query,
                   std::vector<CNetworkAnswer>& answers);
