#pragma once

#include "cli/OptionValues.h"
#include "networks/Circuit.h"
#include "networks/ValueSource.h"
#include "settings/SettingsKeys.h"

#include <optional>
#include <string>
#include <vector>

// The options of pairo-cli, read from its arguments.

// The options of the extended search (networks/).
struct CliExtended {
    bool selected = false;          // one of its options was given, or E3, E48, E96, E192
    CValueSource source;            // series or stock list, range, exclusions, tolerance
    int resistors = 2;
    bool shapesPattern = false;     // only the pattern's own shapes (series or parallel)
    int best = 100;
    double total = 10000.0;
    bool worstCase = false;
    double vref = 0.0;              // with the non-inverting pattern, the target is Vout
    CCircuit circuit;               // Vin, load, Iadj, limits on current and power, fixed parts
    std::vector<std::string> fixes; // --fix as typed, read once the pattern is known
};

struct CliOptions {
    int pattern = 1;            // CALC_TYPE_*, parallel unless given
    int series = kSeriesE24;    // the base table: kSeriesE6, kSeriesE12 or kSeriesE24
    double limit = 1.0;         // percent, 0 to 10
    int sortColumn = 0;
    bool sortGiven = false;     // --sort or --desc
    bool descending = false;
    bool help = false;
    bool version = false;
    ECliFormat format = ECliFormat::Text;
    std::optional<std::string> output;
    std::optional<std::string> target;  // as typed
    double targetValue = 0.0;           // as read
    std::optional<std::string> batch;   // a file of targets, one a line ("-": standard input)
    CliExtended ext;
    std::vector<std::string> notes;  // for standard error, each without its line end
};

// The usage error of a target that cannot be read whole.
std::string TargetProblem(std::string_view text);

// Reads the arguments (without the program name) into `options`; returns the problem of
// a usage error, naming the option where one is at fault.
std::optional<std::string> ParseCliOptions(const std::vector<std::string>& args, CliOptions& options);
