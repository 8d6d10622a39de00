/*
 * Describes the answer table as a list of columns, from which captions, widths, cell texts and
 * sort keys are derived. ExtendedColumns builds the list first; captions and cells then come out
 * in its order, one per column, so they match only if both are given the same list. Sorting leaves
 * the answers where they are and returns indices into them. Nothing is kept between calls. A new
 * kind of column needs a case in the switches for captions, cells and sort keys.
 */
#include "ui/logic/ExtendedTable.h"

#include "resources/Translations.h"

#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

std::vector<CExtColumn> ExtendedColumns(int resistors, bool tolerance, bool volts)
{
    std::vector<CExtColumn> columns{{EExtColumn::Shape}};
    // A count of 0 still gives R1, and 6 gives R1 to R4. The index stored here later picks the
    // element of m_dR.
    for (int i = 0; i < std::clamp(resistors, 1, 4); ++i)
        columns.push_back({EExtColumn::Resistor, i});
    columns.push_back({volts ? EExtColumn::Vout : EExtColumn::Value});
    columns.push_back({EExtColumn::Error});
    if (tolerance) {
        columns.push_back({EExtColumn::Min});
        columns.push_back({EExtColumn::Max});
        columns.push_back({EExtColumn::WorstError});
    }
    if (volts) {
        columns.push_back({EExtColumn::Current});
        columns.push_back({EExtColumn::Power});
    }
    return columns;
}


int ResistorsUsed(const std::vector<CNetworkAnswer>& answers)
{
    // Starting at 1 keeps a resistor column for an empty list; the cap of 4 below matches
    // ExtendedColumns.
    int most = 1;
    for (const CNetworkAnswer& answer : answers)
        most = std::max(most, answer.m_nCount);
    return std::min(most, 4);
}

int ExtendedDefaultSortColumn(const std::vector<CExtColumn>& columns)
{
    // Searched for, as its place moves with the resistors: index 4 with two of them, 6 with four.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].m_eKind == EExtColumn::Error)
            return static_cast<int>(i);
    return 0;
}

std::vector<std::string> ExtendedCaptions(const std::vector<CExtColumn>& columns, int sortColumn, int sortDir)
{
    std::vector<std::string> captions;
    for (const CExtColumn& column : columns) {
        switch (column.m_eKind) {
        case EExtColumn::Shape: captions.push_back(TranslateText("構成")); break;
        case EExtColumn::Resistor: captions.push_back(FormatText("R%d", {column.m_nIndex + 1})); break;
        case EExtColumn::Value: captions.push_back(TranslateText("計算結果")); break;
        case EExtColumn::Vout: captions.push_back(TranslateText("出力電圧")); break;
        case EExtColumn::Error: captions.push_back(TranslateText("誤差")); break;
        case EExtColumn::Min: captions.push_back(TranslateText("最小")); break;
        case EExtColumn::Max: captions.push_back(TranslateText("最大")); break;
        case EExtColumn::WorstError: captions.push_back(TranslateText("最悪誤差")); break;
        case EExtColumn::Current: captions.push_back(TranslateText("電流")); break;
        case EExtColumn::Power: captions.push_back(TranslateText("最大電力")); break;
        }
    }
    // A sort column outside the list, such as -1, leaves all captions unmarked. The two blanks and
    // the arrow have to match what WithoutSortMark cuts, or copied captions would keep their mark.
    if (sortColumn >= 0 && sortColumn < static_cast<int>(captions.size())) {
        if (sortDir == -1)
            captions[static_cast<std::size_t>(sortColumn)] += "  ↓";
        else if (sortDir == 1)
            captions[static_cast<std::size_t>(sortColumn)] += "  ↑";
    }
    return captions;
}

int ExtendedColumnWidth(const CExtColumn& column)
{
    switch (column.m_eKind) {
    case EExtColumn::Shape: return 150;
    case EExtColumn::Resistor: return 64;
    default: return 82;
    }
}

bool IsNumberColumn(const CExtColumn& column)
{
    return column.m_eKind != EExtColumn::Shape;
}

namespace {

// Digits enough that the value's rounding stays below the error's last shown digit.
constexpr int kValueDigits = 6;

std::string ValueCell(double value)
{
    const double magnitude = std::fabs(value);
    // The part FormatEng writes before its letter.
    double scaled = value >= 1e6 ? magnitude * 1e-6 : value >= 1e3 ? magnitude * 1e-3 : magnitude;
    // Five decimals suit a number from 1 up to 10. Each division by 10 takes one away and each
    // multiplication adds one: 1234.57 is scaled to 1.23457 and keeps five, 22600 is scaled to
    // 22.6 and gets four, 0.274983 gets six.
    int decimals = kValueDigits - 1;
    for (; decimals > 0 && scaled >= 10.0; scaled /= 10.0)
        --decimals;
    // Zero would never reach 1, so it is left out and keeps five decimals; the limit of 12 ends
    // the loop for tiny values.
    for (; decimals < 12 && scaled > 0.0 && scaled < 1.0; scaled *= 10.0)
        ++decimals;
    std::string text;
    // The doubled percent sign comes out as one: with four decimals FormatEng is given "%.4f".
    FormatEng(text, FormatText("%%.%df", {decimals}).c_str(), value);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

std::vector<std::string> ExtendedCellTexts(const CNetworkAnswer& answer, const std::vector<CExtColumn>& columns)
{
    std::vector<std::string> cells;
    for (const CExtColumn& column : columns) {
        std::string text;
        switch (column.m_eKind) {
        case EExtColumn::Shape: text = ShapeText(answer); break;
        case EExtColumn::Resistor:
            // A resistor the answer does not use leaves its text empty, but the cell is still
            // added, so the later cells stay under their captions.
            if (column.m_nIndex < answer.m_nCount)
                text = ResistorCell(answer.m_dR[static_cast<std::size_t>(column.m_nIndex)]);
            break;
        // Both kinds show the same number; only the caption tells them apart.
        case EExtColumn::Value:
        case EExtColumn::Vout: text = ValueCell(answer.m_dValue); break;
        // The plus flag writes the sign of positive errors too: 0.25 gives " +0.250 %", while the
        // worst error below gives "  0.250 %". TabSeparatedRows trims the leading blanks on
        // copying.
        case EExtColumn::Error: text = FormatText("%+7.3f %%", {answer.m_dError}); break;
        case EExtColumn::Min: text = ValueCell(answer.m_dMin); break;
        case EExtColumn::Max: text = ValueCell(answer.m_dMax); break;
        case EExtColumn::WorstError: text = FormatText("%7.3f %%", {answer.m_dWorstError}); break;
        case EExtColumn::Current: text = QuantityCell(answer.m_dCurrent, "A"); break;
        case EExtColumn::Power: text = QuantityCell(answer.m_dMaxPower, "W"); break;
        }
        cells.push_back(std::move(text));
    }
    return cells;
}

namespace {

double NumericKey(const CNetworkAnswer& answer, const CExtColumn& column)
{
    switch (column.m_eKind) {
    case EExtColumn::Resistor:
        return column.m_nIndex < answer.m_nCount ? answer.m_dR[static_cast<std::size_t>(column.m_nIndex)] : 0.0;
    case EExtColumn::Value:
    case EExtColumn::Vout: return std::fabs(answer.m_dValue);
    // An error of -0.5 has the key 0.5 and so comes after +0.2 in ascending order.
    case EExtColumn::Error: return std::fabs(answer.m_dError);
    case EExtColumn::Min: return std::fabs(answer.m_dMin);
    case EExtColumn::Max: return std::fabs(answer.m_dMax);
    // From here on the numbers are taken with their sign, without fabs.
    case EExtColumn::WorstError: return answer.m_dWorstError;
    case EExtColumn::Current: return answer.m_dCurrent;
    case EExtColumn::Power: return answer.m_dMaxPower;
    // SortedExtendedOrder handles 構成 by its text before it asks for keys, so the 0.0 below is no
    // real key for it.
    case EExtColumn::Shape: break;
    }
    return 0.0;
}

} // namespace

std::vector<int> SortedExtendedOrder(const std::vector<CNetworkAnswer>& answers, const CExtColumn& column, int sortDir)
{
    std::vector<int> order(answers.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = sortDir != 1;
    if (column.m_eKind == EExtColumn::Shape) {
        // Built once for all rows, as the sort compares each row several times. The texts are
        // compared byte by byte, not by the rules of a language.
        std::vector<std::string> texts;
        texts.reserve(answers.size());
        for (const CNetworkAnswer& answer : answers)
            texts.push_back(ShapeText(answer));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const auto& ta = texts[static_cast<std::size_t>(a)];
            const auto& tb = texts[static_cast<std::size_t>(b)];
            return descending ? tb < ta : ta < tb;
        });
        return order;
    }
    // Each key stands at its answer's index, so the indices being sorted look it up directly. The
    // keys must not be NaN, as the sort needs a consistent order.
    std::vector<double> keys;
    keys.reserve(answers.size());
    for (const CNetworkAnswer& answer : answers)
        keys.push_back(NumericKey(answer, column));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const double ka = keys[static_cast<std::size_t>(a)];
        const double kb = keys[static_cast<std::size_t>(b)];
        // Descending swaps the operands instead of reversing the result, which keeps ties in the
        // search's order: keys 5, 7, 5 give 1, 0, 2, where a reversed ascending order would give
        // 1, 2, 0.
        return descending ? kb < ka : ka < kb;
    });
    return order;
}
