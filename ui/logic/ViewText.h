#pragma once

#include "engine/AnswerList.h"

#include <array>
#include <optional>
#include <string>

// Texts of the answer table: column captions, cell texts, the found count and the
// message of each search outcome. All texts are UTF-8.

// Captions of columns 0..3 for a calculation pattern, with "  ↑" (sortDir +1) or
// "  ↓" (sortDir -1) on column sortColumn. Patterns 2 and 3 name the resistors Ri/Rf,
// pattern 4 Ri/Ro, every other value R1/R2. Any other sortDir marks nothing.
std::array<std::string, 4> ColumnCaptions(int calcType, int sortColumn, int sortDir);

// The four cell texts of one answer row.
std::array<std::string, 4> CellTexts(const CAnswer& answer);

// "n 組見つかりました。"
std::string FoundText(int count);

// The message box text for a result code, or nullopt for the codes that fill the
// table (CALC_FOUND and CALC_RESORTED). Unknown codes read as CALC_CANNOT.
std::optional<std::string> OutcomeMessage(long code, double target);
