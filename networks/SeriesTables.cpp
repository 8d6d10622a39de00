// The IEC 60063 tables and the value sets made from them.
#include "networks/ValueSet.h"

#include <algorithm>
#include <cstdint>

namespace {

// Typed as the standard prints them; E24's 27, 30 to 43, 47 and 82 and E192's 920 are not
// the rounded geometric series, and E24 is not a subset of E48.
const std::vector<int> kE3 = {10, 22, 47};
const std::vector<int> kE6 = {10, 15, 22, 33, 47, 68};
const std::vector<int> kE12 = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
const std::vector<int> kE24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                               33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
const std::vector<int> kE48 = {
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
const std::vector<int> kE96 = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
const std::vector<int> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

// With these nine, a full set runs from 1 ohm to 9.88e8 ohms at most (E192). MakeSeriesSet keeps
// its integers exact up to this count, so raising it means checking that bound again.
constexpr int kDecades = 9;

} // namespace

// Hands out a reference to the table itself, so nothing is copied. E192 leaves the switch rather
// than returning inside it, which gives the function a result on every path.
const std::vector<int>& SeriesMantissas(ESeries series)
{
    switch (series) {
    case ESeries::E3: return kE3;
    case ESeries::E6: return kE6;
    case ESeries::E12: return kE12;
    case ESeries::E24: return kE24;
    case ESeries::E48: return kE48;
    case ESeries::E96: return kE96;
    case ESeries::E192: break;
    }
    return kE192;
}

std::string_view SeriesName(ESeries series)
{
    switch (series) {
    case ESeries::E3: return "E3";
    case ESeries::E6: return "E6";
    case ESeries::E12: return "E12";
    case ESeries::E24: return "E24";
    case ESeries::E48: return "E48";
    case ESeries::E96: return "E96";
    case ESeries::E192: break;
    }
    return "E192";
}

// Compares against SeriesName, so the two cannot drift apart; a new series must also join the list
// in the loop. Blanks are not trimmed: "e96" gives E96, " E96" gives nothing.
std::optional<ESeries> ReadSeriesName(std::string_view name)
{
    for (ESeries s : {ESeries::E3, ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48,
                      ESeries::E96, ESeries::E192}) {
        const std::string_view own = SeriesName(s);
        // The size test comes first because it rejects an empty name before name[0] is read.
        if (name.size() == own.size() && (name[0] == 'E' || name[0] == 'e')
            && name.substr(1) == own.substr(1))
            return s;
    }
    return std::nullopt;
}

double DefaultTolerance(ESeries series)
{
    switch (series) {
    case ESeries::E3: return 40.0;
    case ESeries::E6: return 20.0;
    case ESeries::E12: return 10.0;
    case ESeries::E24: return 5.0;
    case ESeries::E48: return 2.0;
    case ESeries::E96: return 1.0;
    case ESeries::E192: break;
    }
    return 0.5;
}

// Needs no sort: mantissas ascend, and a decade's last one stays below ten times the first (91
// against 100, 988 against 1000), so each decade starts above the end of the one before.
CValueSet MakeSeriesSet(ESeries series, const CValueRange& range,
                        const std::vector<double>& exclusions, double tolerance)
{
    const std::vector<int>& mantissas = SeriesMantissas(series);
    // Two-digit mantissas stand for 1.0 to 9.1, three-digit ones for 1.00 to 9.88.
    const double divisor = mantissas.front() < 100 ? 10.0 : 100.0;
    // Zero is a real tolerance and is kept; only a negative one asks for the default.
    const double t = tolerance < 0.0 ? DefaultTolerance(series) : tolerance;
    CValueSet set;
    set.m_values.reserve(mantissas.size() * kDecades);
    // 64 bits wide because the largest product, 988 * 10^8, does not fit in 32.
    std::int64_t scale = 1;
    for (int decade = 0; decade < kDecades; ++decade, scale *= 10) {
        for (int m : mantissas) {
            // An exact integer below 2^53, divided once: the double nearest the decimal.
            const double ohms = static_cast<double>(m * scale) / divisor;
            // For E24, 47 in the fourth decade gives 47 * 1000 / 10 = 4700; for E96, 499 in the
            // first gives 499 / 100 = 4.99.
            set.m_values.push_back({ohms, t});
        }
    }
    NarrowValueSet(set, range, exclusions);
    return set;
}

// Leaves the ohms alone, so the set's order holds.
void SetAllTolerances(CValueSet& set, double tolerance)
{
    for (CResistor& r : set.m_values)
        r.m_dTolerance = tolerance;
}

// Removal keeps the order of the rest, so an ascending set stays ascending. It may end up empty,
// as it does when the minimum lies above the maximum.
void NarrowValueSet(CValueSet& set, const CValueRange& range, const std::vector<double>& exclusions)
{
    std::erase_if(set.m_values, [&](const CResistor& r) {
        // Both ends of the range belong to it. Exclusions match by exact equality, without a
        // margin: 4700 removes 4700 only, and an excluded value that is not in the set has no
        // effect.
        return !(r.m_dOhms >= range.m_dMin && r.m_dOhms <= range.m_dMax)
            || std::find(exclusions.begin(), exclusions.end(), r.m_dOhms) != exclusions.end();
    });
}
