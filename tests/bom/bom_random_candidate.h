#pragma once

#include "bom/BomModel.h"

#include <random>

// A random candidate of one value or, unless one draw in `singleOneIn` says otherwise, two;
// its cost on a coarse grid, so that ties in the last objective happen.
inline CBomCandidate RandomCandidate(std::mt19937& rng, int nValues, unsigned singleOneIn)
{
    CBomCandidate c;
    c.m_values.push_back(static_cast<int>(rng() % nValues));
    const int other = static_cast<int>(rng() % nValues);
    if (rng() % singleOneIn != 0 && other != c.m_values[0])
        c.m_values.push_back(other);
    c.m_dCost = static_cast<double>(rng() % 8) * 0.125;
    return c;
}
