#pragma once

#include "networks/NetworkSearch.h"
#include "networks/ValueSource.h"
#include "networks/ValueSet.h"
#include "settings/ExtendedInputs.h"

#include <optional>
#include <string>
#include <vector>

// Rules of the extended bar apart from its controls: when "実行" leaves the base search,
// what the bar's texts ask of the extended search, and the messages of its outcomes.

// True when a value of the bar departs from the base search: a series other than 基本
// (a stock list included), a resistor count other than 2, a tolerance, a range, an
// exclusion, the worst-case filter, a voltage where the pattern reads one, or a part
// chosen (固定). The 構成
// choice alone does not, as it only narrows what more resistors would add.
bool DepartsFromBase(const ExtendedInputs& bar, int calcType);

enum class EExtendedInputError {
    None,
    BadInput,     // a text of the bar that is not a value of its kind
    BadRange,     // a range whose minimum lies above its maximum
    NoStockFile,  // 在庫リスト chosen without a file
};

// What one extended run searches, as read from the bar and the operation bar.
struct CExtendedRequest {
    EExtendedInputError m_eError = EExtendedInputError::None;
    // With BadInput the control whose text is at fault (for Vin the string that names the
    // box, as its label follows the pattern) and that text (of 除外 the one
    // value); with BadRange the minimum's and the maximum's texts.
    unsigned m_nBadControl = 0;
    std::string m_strBadText;
    std::string m_strBadOther;
    CNetworkQuery m_query;
    CValueSource m_source;       // the values, as the command line also holds them
    bool m_bTolerance = false;   // the table shows the worst case (a tolerance or the filter)
};

// `baseSeries` is the operation bar's series button (1002 E6, 1003 E12, anything else
// E24), used for 基本. The target and the limit are the document's, as the execute
// command read them. Tolerance, range, exclusions and the voltage are read with the value
// text's rules (k/M suffixes and RKM notation for resistor values, an optional "%" after
// the tolerance and "V" after the voltage); 固定 holds
// texts apart by commas that are read as pairo-cli's --fix (ReadFixedParts); blank texts ask for nothing.
CExtendedRequest ReadExtendedRequest(const ExtendedInputs& bar, int calcType, int baseSeries, double target,
                                     double errLimit);

// What the bar's voltage box reads for a pattern: Vin for the divider, Vref for the
// non-inverting gain (with either the target is the output voltage); for the others
// nothing, and the box is disabled.
enum class EBarVoltage { None, Vin, Vref };
EBarVoltage BarVoltageOf(int calcType);
// The string of the box for a pattern: what it does, then its name (its label) on the
// second line; for a pattern without a voltage why the box is disabled.
unsigned BarVoltageString(int calcType);

// What 実行 does while an extended search may be running. The button reads 中止 then:
// pressed (by mouse, Space or Enter on it) it stops the search; 実行 from elsewhere
// (Enter in a box of the bars) replaces the running search by a new run.
enum class EExecuteAction { Run, Stop };
EExecuteAction ExecuteActionOf(bool bSearching, bool bFromExecuteButton);

// The extended target of a base pattern (直列 and 並列 are both a resistance), and the
// shapes it searches: every shape, or with `patternOnly` the pattern's own chain.
ETargetKind TargetKindOfPattern(int calcType);
EShapes ShapesOfPattern(int calcType, bool patternOnly);

// The base result code whose message fits an outcome of the extended search.
long ExtendedOutcomeCode(int netOutcome);

// "在庫リストを読めません" with the file, and the line with its text (escaped, as every
// message quotes a file) when one is at fault.
std::string StockErrorMessage(const CFileError& error);
// The message for 在庫リスト without a file.
std::string NoStockFileMessage();
