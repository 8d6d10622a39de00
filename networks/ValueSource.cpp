/*
 * Builds the set from a series or, when a file is named, from its stock list.
 */
#include "networks/ValueSource.h"

bool LoadValueSet(const CValueSource& source, CValueSet& out, CFileError& error)
{
    if (!source.m_strStockFile) {
        out = MakeSeriesSet(source.m_eSeries, source.m_range, source.m_exclusions, source.m_dTolerance);
        return true;
    }
    const bool given = source.m_dTolerance >= 0.0;
    if (!ReadStockFile(*source.m_strStockFile, given ? source.m_dTolerance : STOCK_DEFAULT_TOLERANCE, out,
                       error))
        return false;
    // Lines with their own tolerance ignored the default above, so a given one overwrites them.
    if (given)
        SetAllTolerances(out, source.m_dTolerance);
    NarrowValueSet(out, source.m_range, source.m_exclusions);
    return true;
}
