#pragma once

#include "valuetext/FileError.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Standard resistor values (IEC 60063 E3 to E192) and stock lists: the sets of values that
// the extended search combines.

enum class ESeries { E3, E6, E12, E24, E48, E96, E192 };

// One decade's mantissas as the standard prints them: E3 to E24 as 10 to 91, E48 to E192
// as 100 to 988, ascending.
const std::vector<int>& SeriesMantissas(ESeries series);
// "E3" .. "E192", either case.
std::optional<ESeries> ReadSeriesName(std::string_view name);
std::string_view SeriesName(ESeries series);
// The tolerance of the series' parts in percent: E3 40, E6 20, E12 10, E24 5, E48 2,
// E96 1, E192 0.5.
double DefaultTolerance(ESeries series);

struct CResistor {
    double m_dOhms = 0.0;
    double m_dTolerance = 0.0;  // percent
};

// Ascending, distinct values.
struct CValueSet {
    std::vector<CResistor> m_values;
};

struct CValueRange {
    double m_dMin = 0.0;
    double m_dMax = std::numeric_limits<double>::infinity();
};

// Nine decades from 1 ohm, each value the double nearest its decimal; narrowed to the
// range and without the excluded values. A negative tolerance takes the series' own.
CValueSet MakeSeriesSet(ESeries series, const CValueRange& range = {},
                        const std::vector<double>& exclusions = {}, double tolerance = -1.0);

// Gives every value the one tolerance, the stock list's own ones included.
void SetAllTolerances(CValueSet& set, double tolerance);

// Keeps the values within the range that are not excluded.
void NarrowValueSet(CValueSet& set, const CValueRange& range, const std::vector<double>& exclusions);

// One resistor value as a user writes it: a number with an optional k or M suffix
// ("4.7k", "2.2M", "330"; K for k too, never m, which would read as milli) or RKM notation
// ("4k7", "2R2", "1M5", "R47"), positive and finite. The whole text
// must be the value (surrounding blanks allowed); nothing for anything else.
std::optional<double> ReadResistorText(std::string_view text);

// The tolerance, in percent, of a stock value that names none: that of a common E24 part.
constexpr double STOCK_DEFAULT_TOLERANCE = 5.0;

// A tolerance as a user writes it, in a stock list, on the command line or in the window:
// a number with an optional percent sign, blanks around either, from 0 below 100 (at 100 %
// a part could reach zero).
std::optional<double> ReadTolerancePercent(std::string_view text);

// A stock list: a text file as ReadTextLines reads it (UTF-8 or CP932, bounded), one value a line, optionally followed by ", <tolerance>%"; '#'
// starts a comment; blank lines are skipped. Values without a tolerance of their own take
// `defaultTolerance`. The result is ascending and distinct (a value listed twice keeps the
// larger tolerance). A value must be positive and finite, a tolerance at least 0 and below
// 100. On an error `out` is left empty and `error` names the line; a list without values
// is an error of the file.
bool ReadStockText(std::string_view text, std::string_view fileName, double defaultTolerance,
                   CValueSet& out, CFileError& error);
bool ReadStockFile(const std::string& path, double defaultTolerance, CValueSet& out,
                   CFileError& error);
