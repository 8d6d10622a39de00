/*
 * Turns typed resistances and quantities into plain doubles, with nullopt for a refusal.
 * ReadCurrentBounds reads each end through ReadQuantity and reports the other way round: nullopt
 * means success there, a string the reason for refusal.
 */
#include "networks/CircuitText.h"

#include "networks/ValueSet.h"
#include "valuetext/ValueText.h"

#include <cmath>
#include <limits>

std::optional<double> ReadOhms(std::string_view text, bool zeroAllowed)
{
    // Zero needs its own way out, since the positive check below refuses it.
    if (const auto zero = ReadWholeNumber(text); zeroAllowed && zero && *zero == 0.0)
        return 0.0;
    const auto ohms = ReadResistorText(text);
    if (!ohms || !std::isfinite(*ohms) || *ohms <= 0.0)
        return std::nullopt;
    return ohms;
}

std::optional<double> ReadQuantity(std::string_view text, char unit)
{
    std::size_t used = 0;
    const double number = ReadNumber(text, &used);
    // The length is tested first, so front() is not taken of an empty text.
    if (used == 0 || text.front() == ' ' || text.front() == '\t' || !std::isfinite(number))
        return std::nullopt;
    std::string_view rest = text.substr(used);
    // The unit goes before the prefix is matched: 1mA leaves "mA", then "m", giving 1 / 1e3 =
    // 0.001.
    if (!rest.empty() && (rest.back() == unit || rest.back() == unit - 'A' + 'a'))
        rest.remove_suffix(1);
    // Powers of ten divide rather than multiply by an inexact 1e-6: 100u is the double
    // nearest 0.0001.
    struct CPrefix { std::string_view m_strText; double m_dScale; bool m_bDivide; };
    static constexpr CPrefix kPrefixes[] = {{"", 1.0, false}, {"k", 1e3, false}, {"m", 1e3, true},
                                            {"u", 1e6, true}, {"µ", 1e6, true}, {"μ", 1e6, true},
                                            {"n", 1e9, true}, {"p", 1e12, true}};
    for (const CPrefix& p : kPrefixes)
        if (rest == p.m_strText)
            return p.m_bDivide ? number / p.m_dScale : number * p.m_dScale;
    return std::nullopt;
}

CircuitTextFault ReadCurrentBounds(std::string_view lo, std::string_view hi, CCircuit& c)
{
    const auto min = lo.empty() ? std::optional<double>(0.0) : ReadQuantity(lo, 'A');
    // The 1.0 only gets an empty maximum past the checks; infinity is stored for it, and the order
    // test skips it, so a minimum of 2A stands.
    const auto max = hi.empty() ? std::optional<double>(1.0) : ReadQuantity(hi, 'A');
    if (!min || !max || *min < 0.0 || *max <= 0.0) return "not a range of currents";
    if (!hi.empty() && *min > *max) return "its minimum above its maximum";
    c.m_dCurrentMin = *min;
    c.m_dCurrentMax = hi.empty() ? std::numeric_limits<double>::infinity() : *max;
    return std::nullopt;
}
