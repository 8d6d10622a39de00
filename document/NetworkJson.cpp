/*
 * Writes an extended run as one json object, passed to the sink in pieces: first the inputs with
 * the opening of the answers array, then one text per answer, then the close. The pieces are valid
 * json only together and in that order. Small helpers build the "key": value texts, and the
 * optional circuit members follow the same column choice as the csv for the answers, while those
 * of the inputs appear only where given.
 */
#include "document/NetworkJson.h"

#include "document/NetworkCsv.h"
#include "document/TextFormats.h"
#include "networks/CircuitMath.h"

#include <cmath>

#include <algorithm>

std::string_view TargetKindKey(ETargetKind kind)
{
    switch (kind) {
    case ETargetKind::Divider: return "divider";
    case ETargetKind::Inverting: return "inverting";
    case ETargetKind::NonInverting: return "noninverting";
    default: return "resistance";
    }
}

std::string_view ShapesKey(EShapes shapes)
{
    switch (shapes) {
    case EShapes::SeriesOnly: return "series";
    case EShapes::ParallelOnly: return "parallel";
    default: return "all";
    }
}

namespace {

std::string Field(std::string_view key, const std::string& value)
{
    return JsonString(key) + ": " + value;
}

// The values are read only below count, so an empty list gives "[]" whatever the pointer is.
std::string NumberList(const double* values, std::size_t count)
{
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += ", ";
        out += JsonNumber(values[i]);
    }
    return out + "]";
}

// The circuit's inputs, each only where given.
std::string CircuitFields(const CNetworkQuery& q)
{
    const CCircuit& c = q.m_circuit;
    std::string out;
    // Each member starts with ", " whether or not another came before it; the return statement
    // below turns the first of these into a line break.
    auto add = [&out](std::string_view key, double value, bool given) {
        if (given)
            out += ", " + Field(key, JsonNumber(value));
    };
    // Zero, the negative numbers and NaN count as not given here, so the member is left out
    // instead of being written as null.
    add("vin", c.m_dVin, c.m_dVin > 0.0);
    add("load", c.m_dLoad, c.m_dLoad > 0.0);
    add("iadj", c.m_dIadj, c.m_dIadj > 0.0);
    add("vref_tolerance", c.m_dVrefTolerance, c.m_dVrefTolerance > 0.0);
    add("voltage", c.m_dVoltage, c.m_dVoltage > 0.0);
    add("current_through", c.m_dCurrentThrough, c.m_dCurrentThrough > 0.0);
    add("current_min", c.m_dCurrentMin, c.m_dCurrentMin > 0.0);
    // The two upper limits are tested for being finite instead: an infinite one means no limit and
    // is left out, while a limit of 0 is written.
    add("current_max", c.m_dCurrentMax, std::isfinite(c.m_dCurrentMax));
    add("power_max", c.m_dPowerMax, std::isfinite(c.m_dPowerMax));
    // A fixed leg takes precedence over the list of fixed values. Both use the key "fix" with an
    // array, so a reader finds one form; only the leg adds "fix_leg", whose other name depends on
    // the target kind.
    if (c.m_eFixedLeg != EFixedLeg::None) {
        const char* other = q.m_eKind == ETargetKind::Divider ? "Ro" : "Rf";
        out += ", " + Field("fix_leg", JsonString(c.m_eFixedLeg == EFixedLeg::Ri ? "Ri" : other));
        out += ", " + Field("fix", NumberList(&c.m_dFixedLegOhms, 1));
    } else if (!c.m_fixedValues.empty()) {
        out += ", " + Field("fix", NumberList(c.m_fixedValues.data(), c.m_fixedValues.size()));
    }
    // Dropping the first comma keeps the space after it: ", \"vin\": 5" becomes a comma, a line
    // feed and " \"vin\": 5". With no inputs the text stays empty, so the caller's head gets no
    // stray comma.
    return out.empty() ? out : ",\n" + out.substr(1);
}

}  // namespace

void WriteNetworkJson(const NetworkRunInputs& inputs, const std::vector<CNetworkAnswer>& answers,
                      const ExportSink& sink, const JsonOutcome* outcome)
{
    const CNetworkQuery& q = inputs.query;
    std::string head = "{" + JsonFormatVersionField() + ", " + Field("target", JsonNumber(q.m_dTarget));
    head += ", " + Field("pattern", JsonString(TargetKindKey(q.m_eKind)));
    head += ", " + Field("vref", q.m_dVref > 0.0 ? JsonNumber(q.m_dVref) : "null");
    head += ", " + Field("limit", JsonNumber(q.m_dErrLimit));
    const CValueSource& source = inputs.source;
    // A run draws on a stock file or on a series, and the key that is present tells which.
    if (source.m_strStockFile)
        head += ",\n " + Field("stock", JsonString(*source.m_strStockFile));
    else
        head += ",\n " + Field("series", JsonString(SeriesName(source.m_eSeries)));
    head += ", " + Field("min", JsonNumber(source.m_range.m_dMin));
    head += ", " + Field("max", JsonNumber(source.m_range.m_dMax));
    head += ", " + Field("exclude", NumberList(source.m_exclusions.data(), source.m_exclusions.size()));
    head += ",\n " + Field("resistors", JsonNumber(q.m_nMaxResistors));
    head += ", " + Field("shapes", JsonString(ShapesKey(q.m_eShapes)));
    head += ", " + Field("best", JsonNumber(q.m_nBest));
    head += ", " + Field("total", JsonNumber(q.m_dPreferredTotal));
    // A negative tolerance stands for none and becomes null; 0 is a real tolerance and is written
    // as a number.
    head += ", " + Field("tolerance", source.m_dTolerance >= 0.0 ? JsonNumber(source.m_dTolerance) : "null");
    head += ", " + Field("worst_case", q.m_bWorstCase ? "true" : "false");
    head += CircuitFields(q);
    // The outcome comes before the answers array, which is written even when it is empty.
    if (outcome)
        head += ",\n " + JsonOutcomeField(*outcome);
    head += ",\n " + JsonString("answers") + ": [\n";
    const CNetworkColumns columns = NetworkColumnsOf(q);
    sink(head);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const CNetworkAnswer& a = answers[i];
        std::string row = "  {" + Field("shape", JsonString(ShapeText(a)));
        // The count is held to 0..4 before the cast, since a negative one would turn into a huge
        // size and a larger one would read past the four resistors.
        row += ", " + Field("resistors", NumberList(a.m_dR.data(), static_cast<std::size_t>(std::clamp(a.m_nCount, 0, 4))));
        row += ", " + Field("value", JsonNumber(a.m_dValue));
        row += ", " + Field("error_percent", JsonNumber(a.m_dError));
        row += ", " + Field("min", JsonNumber(a.m_dMin));
        row += ", " + Field("max", JsonNumber(a.m_dMax));
        row += ", " + Field("worst_error_percent", JsonNumber(a.m_dWorstError));
        if (columns.m_bVout) {
            row += ", " + Field("vout", JsonNumber(a.m_dValue));
            row += ", " + Field("vout_min", JsonNumber(a.m_dMin));
            row += ", " + Field("vout_max", JsonNumber(a.m_dMax));
        }
        if (columns.m_bCurrent) {
            row += ", " + Field("current", JsonNumber(a.m_dCurrent));
            row += ", " + Field("max_power", JsonNumber(a.m_dMaxPower));
        }
        // The last answer gets no comma: with three answers, i = 2 gives 3 < 3, which is false.
        row += i + 1 < answers.size() ? "},\n" : "}\n";
        sink(row);
    }
    sink(" ]}\n");
}
