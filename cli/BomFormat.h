#pragma once

#include "document/BomReport.h"

#include <string>
#include <vector>

// The bom report as an aligned text for the terminal; csv and json are in document/.

std::string BomReportText(const CBomReport& report);
