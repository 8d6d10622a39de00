#pragma once

#include "networks/ValueSet.h"

#include <optional>
#include <string>
#include <vector>

// Where an extended run takes its values from, as the window's bar and the command line
// both ask for them: a series, or a stock list file, narrowed to a range and without the
// excluded values, with one tolerance for every part where one is given.
struct CValueSource {
    ESeries m_eSeries = ESeries::E24;
    std::optional<std::string> m_strStockFile;  // a stock list in place of the series
    CValueRange m_range;
    std::vector<double> m_exclusions;
    double m_dTolerance = -1.0;  // >= 0 replaces the series' and the list's own tolerances
};

// False, with the stock list's problem in `error`, when the list cannot be read.
bool LoadValueSet(const CValueSource& source, CValueSet& out, CFileError& error);
