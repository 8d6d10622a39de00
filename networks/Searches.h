#pragma once
// The two searches behind SearchNetworks; they offer every network within the
// collector's window to the collector.
#include "networks/Collector.h"

void SearchResistance(const CValueSet& values, const CNetworkQuery& query, CCollector& collector);
void SearchRatio(const CValueSet& values, const CNetworkQuery& query, CCollector& collector);
