#pragma once

#include "networks/NetworkSearch.h"

#include <string>
#include <vector>

// The answer table of the extended search: its columns, captions, cell texts and the
// order of its rows after a caption click. Texts are UTF-8.

enum class EExtColumn { Shape, Resistor, Value, Vout, Error, Min, Max, WorstError, Current, Power };

struct CExtColumn {
    EExtColumn m_eKind;
    int m_nIndex = 0;  // which resistor, 0 for R1
    bool operator==(const CExtColumn&) const = default;
};

// 構成, R1 to R<resistors>, 計算結果, 誤差, and with a tolerance 最小, 最大, 最悪誤差. With
// `volts` (HasOutputVoltage of the query) the value is the output voltage (出力電圧 for 計算結果), and 電流 and 最大電力
// follow.
std::vector<CExtColumn> ExtendedColumns(int resistors, bool tolerance, bool volts = false);

// The most resistors any answer uses, at least 1.
int ResistorsUsed(const std::vector<CNetworkAnswer>& answers);
// The column whose ascending order is the search's own order: 誤差.
int ExtendedDefaultSortColumn(const std::vector<CExtColumn>& columns);

// Captions with "  ↑" (sortDir +1) or "  ↓" (sortDir -1) on column sortColumn.
std::vector<std::string> ExtendedCaptions(const std::vector<CExtColumn>& columns, int sortColumn, int sortDir);
// Pixels, so that the widest table (four resistors and a tolerance) fits a window of
// about 830 pixels; the table then fits each column to its texts.
int ExtendedColumnWidth(const CExtColumn& column);
// Numbers stand right-aligned, 構成 left.
bool IsNumberColumn(const CExtColumn& column);
// Resistors as the command line writes them (536, 22.6, 1.43k, 1M). 計算結果, 最小 and
// 最大 with six significant digits, k/M for ohms: the error shows hundred-thousandths of
// the target, so fewer digits could not show what the error says (1.23457k, 0.274983,
// -10.0250). Errors with a sign and three decimals. Currents and powers as the command
// line writes them (812.925uA, 6.664mW).
std::vector<std::string> ExtendedCellTexts(const CNetworkAnswer& answer, const std::vector<CExtColumn>& columns);

// The rows in the order of `column` (ascending for sortDir +1, descending otherwise),
// as indices into `answers`, which stand in the search's order. Values and errors sort
// by magnitude as the base table does, 構成 by its text, a resistor that an answer does
// not use as 0; equal keys keep the search's order.
std::vector<int> SortedExtendedOrder(const std::vector<CNetworkAnswer>& answers, const CExtColumn& column, int sortDir);
