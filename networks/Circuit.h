#pragma once
// The circuit around a network: what turns a ratio or a gain into volts, amperes and
// watts, and the limits an answer must keep.

#include <limits>
#include <vector>

// Which leg of a ratio or gain is held to one given resistor.
enum class EFixedLeg { None, Ri, Other };

struct CCircuit {
    double m_dVin = 0.0;            // divider: volts in, the target then being the output voltage
    double m_dLoad = 0.0;           // divider: ohms across the output leg, 0 for none
    double m_dIadj = 0.0;           // non-inverting with Vref: amperes the adjust pin adds through Rf
    double m_dVrefTolerance = 0.0;  // percent: the reference's own, in the output's worst case
    double m_dVoltage = 0.0;        // resistance: volts across the network, 0 unknown
    double m_dCurrentThrough = 0.0; // resistance: amperes through it, 0 unknown
    double m_dCurrentMin = 0.0;     // amperes: the range of the answer's current
    double m_dCurrentMax = std::numeric_limits<double>::infinity();
    double m_dPowerMax = std::numeric_limits<double>::infinity();  // watts, each resistor
    EFixedLeg m_eFixedLeg = EFixedLeg::None;
    double m_dFixedLegOhms = 0.0;   // the one resistor of that leg
    std::vector<double> m_fixedValues;  // resistance: values every network holds, each once per entry
};
