#pragma once

#include <cstddef>
#include <string_view>

// Sections, keys and defaults of the stored settings.

inline constexpr std::string_view kSectionSettings = "Settings";
inline constexpr std::string_view kSectionHistory = "History";

inline constexpr std::string_view kKeyCalcTypeNo = "CalcTypeNo";
inline constexpr std::string_view kKeyErrLimitNo = "ErrLimitNo";
inline constexpr std::string_view kKeyRseriesNo = "RseriesNo";
inline constexpr std::string_view kKeyXpos = "Xpos";
inline constexpr std::string_view kKeyYpos = "Ypos";
inline constexpr std::string_view kKeySortColumnNo = "SortColumnNo";

inline constexpr int kDefCalcTypeNo = 1;     // "並列"
inline constexpr int kDefErrLimitNo = 10;    // tenths of a percent: 1.0 %
inline constexpr int kDefRseriesNo = 1004;   // the E24 button
inline constexpr int kDefXpos = 50;
inline constexpr int kDefYpos = 50;
inline constexpr int kDefSortColumnNo = 0;

// Hist0 (newest) to Hist9.
inline constexpr int kHistoryCount = 10;
// What the target box holds of an entry: 31 bytes of code page 932.
inline constexpr std::size_t kHistoryEntryBytes = 31;

// The main window has a fixed size.
inline constexpr int kWindowWidth = 510;
inline constexpr int kWindowHeight = 300;

// The error limit in tenths of a percent, as the spin control holds it.
inline constexpr int kErrLimitNoMin = 0;
inline constexpr int kErrLimitNoMax = 100;

// Calculation patterns 0 to 4; the list has no selection otherwise.
inline constexpr int kCalcTypeCount = 5;
// Series button IDs; 0 stands for none selected.
inline constexpr int kSeriesE6 = 1002;
inline constexpr int kSeriesE12 = 1003;
inline constexpr int kSeriesE24 = 1004;

// The interface language, in a section of its own: a language code ("ja", "en"); none
// stored leaves the choice to the system's language.
inline constexpr std::string_view kSectionInterface = "Interface";
inline constexpr std::string_view kKeyLanguage = "Language";

// The extended bar, in a section of its own: hidden and at the base search's values on a
// first start.
inline constexpr std::string_view kSectionExtended = "Extended";
inline constexpr std::string_view kKeyExtVisible = "Visible";
inline constexpr std::string_view kKeyExtSeries = "Series";
inline constexpr std::string_view kKeyExtResistors = "Resistors";
inline constexpr std::string_view kKeyExtShapes = "Shapes";
inline constexpr std::string_view kKeyExtTolerance = "Tolerance";
inline constexpr std::string_view kKeyExtMin = "Min";
inline constexpr std::string_view kKeyExtMax = "Max";
inline constexpr std::string_view kKeyExtExclude = "Exclude";
inline constexpr std::string_view kKeyExtVref = "Vref";
inline constexpr std::string_view kKeyExtStockFile = "StockFile";
inline constexpr std::string_view kKeyExtWorstCase = "WorstCase";
inline constexpr std::string_view kKeyExtFix = "Fix";

// Positions in the bar's lists: 系列 基本, E3, E48, E96, E192, 在庫リスト; 構成 すべて,
// パターンのみ. The resistors are counted from 1.
inline constexpr int kExtSeriesCount = 6;
inline constexpr int kExtSeriesBase = 0;
inline constexpr int kExtSeriesStock = 5;
inline constexpr int kExtResistorsMin = 1;
inline constexpr int kExtResistorsMax = 4;
inline constexpr int kDefExtResistors = 2;
inline constexpr int kExtShapesCount = 2;
// A text of the bar longer than this is not one a person typed there.
inline constexpr std::size_t kExtTextMax = 256;
inline constexpr std::size_t kExtPathMax = 4096;
