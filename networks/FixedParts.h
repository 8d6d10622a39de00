#pragma once
// Parts already chosen, as a user writes them: for a divider "Ri=R" or "Ro=R", for a gain
// "Ri=R" or "Rf=R" (one leg only, which that one resistor then makes), for a resistance a
// value "R" that every network holds (several allowed, each once per text).

#include "networks/Circuit.h"
#include "networks/NetworkSearch.h"

#include <cstddef>
#include <string>
#include <vector>

enum class EFixFault {
    None,
    TwoLegs,        // more than one text for a ratio or gain
    BadLeg,         // a ratio or gain text that names no leg of its kind
    BadResistance,  // no resistor value after the leg
    TooMany,        // more values than the networks have resistors
};

struct CFixRead {
    EFixFault m_eFault = EFixFault::None;
    std::size_t m_nIndex = 0;  // the text at fault, with BadLeg and BadResistance
};

// Reads `texts` into `circuit` for `kind`; `maxResistors` bounds a resistance's values.
CFixRead ReadFixedParts(const std::vector<std::string>& texts, ETargetKind kind, int maxResistors, CCircuit& circuit);

// What is wrong, in English, for the command line's and the design files' messages:
// "one leg only for a divider or a gain", "not Ri=R or Ro=R" (of `kind`), "not a resistance",
// "more parts than the networks have resistors"; empty for None.
std::string FixFaultReason(EFixFault fault, ETargetKind kind);
