#pragma once
// The arithmetic of the circuit around an answer: the output voltage with a divider's Vin
// and load or a regulator's adjust current, the current through the network, each
// resistor's dissipation, and whether an answer keeps the query's limits.
#include "networks/NetworkSearch.h"

// A divider with Vin or a non-inverting gain with Vref: the answers' values are volts.
bool HasOutputVoltage(const CNetworkQuery& query);
// The answers carry a current and powers: an output voltage, or a resistance network with
// a voltage across it or a current through it.
bool HasCurrent(const CNetworkQuery& query);
// Whether the circuit's inputs fit the query's kind and one another.
bool IsCircuitValid(const CNetworkQuery& query);

// The value of a network in the target's units. A divider: Ro' / (Ri + Ro') with
// Ro' = Ro ‖ load, times Vin when given. A non-inverting gain with Vref:
// Vref·(1 + Rf/Ri) + Iadj·Rf, Vref scaled by `vrefFactor` (a tolerance corner). Otherwise,
// and whenever none of these is set, NetworkValue itself.
double CircuitValue(const CNetworkQuery& query, int shape, const double* r, double vrefFactor = 1.0);

// The dissipation of each of the answer's resistors, in watts, the current splitting in
// parallel branches; false when no voltage or current is known. The current is that drawn
// from the source: for a divider through Ri (the load's share included), for a feedback
// string the Vref / Ri that Ri carries (Rf carries Iadj beside it).
bool ResistorPowers(const CNetworkQuery& query, const CNetworkAnswer& answer, double& current,
                    double* watts);
// Sets the answer's m_dCurrent and m_dMaxPower (NaN without a known voltage or current).
void FillCircuit(const CNetworkQuery& query, CNetworkAnswer& answer);
// The current range, the power limit and the fixed parts, for an answer FillCircuit filled.
bool CircuitAllows(const CNetworkQuery& query, const CNetworkAnswer& answer);

// A current range or a power limit.
bool HasCurrentOrPowerLimits(const CCircuit& circuit);
// A current range, a power limit or a fixed part: what an answer must be checked against.
bool HasCircuitLimits(const CNetworkQuery& query);
// Ratio and gain answers that differ by a power of ten are one, unless a leg is fixed.
bool MergesDecadeCopies(const CNetworkQuery& query);
// The values with the fixed parts added where the set lacks them, each with the tolerance
// of its nearest value.
CValueSet WithFixedValues(const CValueSet& values, const CNetworkQuery& query);
bool HasFixedParts(const CNetworkQuery& query);
