/*
 * Turns the options about voltages, currents, load and fixed parts into the fields of one
 * CCircuit, in two stages. ApplyCircuit runs for each such option while the arguments are read and
 * judges a value by itself, so the options may come in any order. CheckCircuit runs after the last
 * argument, when pattern and reference are settled, and refuses options that do not fit them or
 * one another. The texts of --fix wait in e.fixes between the stages, because their reading
 * depends on the pattern.
 */
#include "cli/CircuitOptions.h"

#include "engine/CombinationCalc.h"
#include "networks/FixedParts.h"
#include "ui/logic/ExtendedRules.h"

#include <algorithm>
#include <limits>

namespace {

// A positive quantity in `unit`, into `out`.
std::optional<std::string> ApplyPositive(std::string_view name, std::string_view value, char unit,
                                         const char* what, double& out)
{
    // Zero is refused because CheckCircuit takes a voltage or current above zero as known; on
    // failure `out` keeps its old value.
    const auto v = ReadQuantity(value, unit);
    if (!v || *v <= 0.0) return BadValue(name, what, value);
    out = *v;
    return std::nullopt;
}

// MIN:MAX in amperes, either side empty.
std::optional<std::string> ApplyCurrentRange(std::string_view name, std::string_view value, CCircuit& c)
{
    // The first colon splits the range, so ":5m" gives an empty lower side and "5m", while
    // "1m:2m:3m" passes "2m:3m" on as the upper side.
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos) return BadValue(name, "not MIN:MAX", value);
    if (const auto fault = ReadCurrentBounds(value.substr(0, colon), value.substr(colon + 1), c))
        return BadValue(name, *fault, value);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ApplyCircuit(std::string_view name, std::string_view value, CliExtended& e)
{
    CCircuit& c = e.circuit;
    if (name == "--vin") return ApplyPositive(name, value, 'V', "not a positive voltage", c.m_dVin);
    if (name == "--voltage") return ApplyPositive(name, value, 'V', "not a positive voltage", c.m_dVoltage);
    if (name == "--current-through")
        return ApplyPositive(name, value, 'A', "not a positive current", c.m_dCurrentThrough);
    if (name == "--power-max") return ApplyPositive(name, value, 'W', "not a positive power", c.m_dPowerMax);
    if (name == "--current") return ApplyCurrentRange(name, value, c);
    if (name == "--load") {
        const auto ohms = ReadOhms(value);
        if (!ohms) return BadValue(name, "not a resistance", value);
        c.m_dLoad = *ohms;
    } else if (name == "--iadj") {
        const auto a = ReadQuantity(value, 'A');
        if (!a || *a < 0.0) return BadValue(name, "not a current of 0 or more", value);
        c.m_dIadj = *a;
    } else if (name == "--vref-tolerance") {
        const auto t = ReadTolerancePercent(value);
        if (!t) return BadValue(name, "not a percentage from 0 below 100", value);
        c.m_dVrefTolerance = *t;
    } else if (name == "--fix") {
        // Nothing is judged here: a bad part is reported by ReadFixes, after all other checks.
        // Repeated options add up.
        e.fixes.emplace_back(value);
    }
    return std::nullopt;
}

bool IsCircuitOption(std::string_view name)
{
    // Must name the same options as the branches of ApplyCircuit: a name found only here would be
    // accepted without effect, one found only there would never reach its branch.
    for (const std::string_view circuit : {"--vin", "--voltage", "--current-through", "--power-max", "--current",
                                           "--load", "--iadj", "--vref-tolerance", "--fix"})
        if (name == circuit)
            return true;
    return false;
}

namespace {

// --fix as the pattern reads it.
std::optional<std::string> ReadFixes(CliOptions& o)
{
    CliExtended& e = o.ext;
    const ETargetKind kind = TargetKindOfPattern(o.pattern);
    const CFixRead read = ReadFixedParts(e.fixes, kind, e.resistors, e.circuit);
    switch (read.m_eFault) {
    case EFixFault::None: return std::nullopt;
    case EFixFault::TwoLegs: return "--fix: " + FixFaultReason(read.m_eFault, kind);
    case EFixFault::BadLeg:
    case EFixFault::BadResistance: return BadValue("--fix", FixFaultReason(read.m_eFault, kind), e.fixes[read.m_nIndex]);
    // Leaves the switch for the message below, which names no single --fix text.
    case EFixFault::TooMany: break;
    }
    return "--fix: more parts than --resistors allows: " + std::to_string(e.circuit.m_fixedValues.size());
}

}  // namespace

std::optional<std::string> CheckCircuit(const std::vector<std::string>& given, CliOptions& o)
{
    auto has = [&given](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    const bool resistance = o.pattern == CALC_TYPE_SERIES || o.pattern == CALC_TYPE_PARALLEL;
    const bool divider = o.pattern == CALC_TYPE_DIVIDER;
    CliExtended& e = o.ext;
    for (const char* name : {"--vin", "--load"})
        if (has(name) && !divider)
            return std::string(name) + ": only with --pattern divider";
    // Tests the value, not the name: --vref accepts only numbers above zero, so 0 means it was not
    // given.
    for (const char* name : {"--iadj", "--vref-tolerance"})
        if (has(name) && !(e.vref > 0.0))
            return std::string(name) + ": only with --vref";
    for (const char* name : {"--voltage", "--current-through"})
        if (has(name) && !resistance)
            return std::string(name) + ": only with --pattern series or parallel";
    if (has("--voltage") && has("--current-through"))
        return "--voltage: not with --current-through";
    // Current and power follow from some known voltage or current. "--pattern divider --current
    // 1m:" is refused alone and passes with "--vin 5".
    const bool known = e.circuit.m_dVin > 0.0 || e.vref > 0.0 || e.circuit.m_dVoltage > 0.0
                    || e.circuit.m_dCurrentThrough > 0.0;
    for (const char* name : {"--current", "--power-max"})
        if (has(name) && !known)
            return std::string(name) + ": needs a voltage or current (--vin, --vref, --voltage, --current-through)";
    return ReadFixes(o);
}

