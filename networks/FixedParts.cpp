/*
 * Reads each text into the circuit, stopping at the first fault, which FixFaultReason puts into
 * words. A resistance collects its values in a list, while a ratio or gain stores one leg and its
 * ohms.
 */
#include "networks/FixedParts.h"

#include "networks/ValueSet.h"

#include <string_view>

CFixRead ReadFixedParts(const std::vector<std::string>& texts, ETargetKind kind, int maxResistors, CCircuit& circuit)
{
    const bool resistance = kind == ETargetKind::Resistance;
    if (!resistance && texts.size() > 1)
        return {EFixFault::TwoLegs};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::string_view value = texts[i];
        EFixedLeg leg = EFixedLeg::None;
        if (!resistance) {
            // A text shorter than three characters gives a shorter name, which matches no leg and
            // ends as BadLeg.
            const std::string_view name = value.substr(0, 3);
            if (name == "Ri=") leg = EFixedLeg::Ri;
            else if (name == (kind == ETargetKind::Divider ? "Ro=" : "Rf=")) leg = EFixedLeg::Other;
            else return {EFixFault::BadLeg, i};
            value.remove_prefix(3);
        }
        const std::optional<double> ohms = ReadResistorText(value);
        if (!ohms) return {EFixFault::BadResistance, i};
        if (resistance) {
            // Values stored before a later text fails stay in the circuit.
            circuit.m_fixedValues.push_back(*ohms);
        } else {
            circuit.m_eFixedLeg = leg;
            circuit.m_dFixedLegOhms = *ohms;
        }
    }
    // Counts the whole list, values the circuit already held included; a ratio or gain adds none
    // here.
    if (static_cast<int>(circuit.m_fixedValues.size()) > maxResistors)
        return {EFixFault::TooMany};
    return {};
}

std::string FixFaultReason(EFixFault fault, ETargetKind kind)
{
    switch (fault) {
    case EFixFault::None: return "";
    case EFixFault::TwoLegs: return "one leg only for a divider or a gain";
    case EFixFault::BadLeg: return kind == ETargetKind::Divider ? "not Ri=R or Ro=R" : "not Ri=R or Rf=R";
    case EFixFault::BadResistance: return "not a resistance";
    case EFixFault::TooMany: break;
    }
    return "more parts than the networks have resistors";
}
