/*
 * Words the answer table and the outcome of a search. Numbers pass through FormatEng or
 * FormatText, and translatable sentences are looked up by their Japanese text before their
 * placeholders are filled, so a translation must keep the same conversions in the same order. The
 * functions share no state and can be called in any order.
 */
#include "ui/logic/ViewText.h"

#include "engine/CombinationCalc.h"
#include "resources/Translations.h"
#include "valuetext/ValueText.h"

std::array<std::string, 4> ColumnCaptions(int calcType, int sortColumn, int sortDir)
{
    std::array<std::string, 4> captions{"R1", "R2", TranslateText("計算結果"), TranslateText("誤差")};
    if (calcType == CALC_TYPE_INVERTING || calcType == CALC_TYPE_NONINVERTING) {
        captions[0] = "Ri";
        captions[1] = "Rf";
    } else if (calcType == CALC_TYPE_DIVIDER) {
        captions[0] = "Ri";
        captions[1] = "Ro";
    }
    // The sort column comes from the stored settings unchecked; a column that the
    // table does not have gets no mark rather than an out-of-range write.
    if (sortColumn >= 0 && sortColumn < static_cast<int>(captions.size())) {
        if (sortDir == -1)
            captions[sortColumn] += "  ↓";
        else if (sortDir == 1)
            captions[sortColumn] += "  ↑";
    }
    return captions;
}

std::array<std::string, 4> CellTexts(const CAnswer& answer)
{
    std::array<std::string, 4> cells;
    // FormatEng replaces the cell and ends it with M, k or a blank: 4700 reads "4.7k" and 470
    // reads "470.0 ", so the digits stay aligned.
    FormatEng(cells[0], "%.1f", answer.m_dR1);
    FormatEng(cells[1], "%.1f", answer.m_dR2);
    FormatEng(cells[2], "%.3f", answer.m_dAns);
    // The sign is always written and the number fills seven places: 0.5 gives " +0.500 %".
    cells[3] = FormatText("%+7.3f %%", {answer.m_dErr});
    return cells;
}

std::string FoundText(int count)
{
    // The count is passed twice: once for TranslateText to choose the wording, once to fill the
    // "%d".
    return FormatText(TranslateText("%d 組見つかりました。", count), {count});
}

std::optional<std::string> OutcomeMessage(long code, double target)
{
    if (code == CALC_FOUND || code == CALC_RESORTED)
        return std::nullopt;

    // The target becomes text with its multiplier before the messages are chosen: 4700 gives
    // "4.700k", which is why they take it with "%s" and not "%f".
    std::string t;
    FormatEng(t, "%.3f", target);
    switch (code) {
    case CALC_SINGLE:
        return FormatText(TranslateText("抵抗１本で可能です\n目標値： %sΩ"), {t});
    case CALC_NONE:
        return FormatText(TranslateText("組み合わせが見つかりません\n計算条件を見直してください\n目標値： %s"), {t});
    case CALC_RI_ZERO:
        return FormatText(TranslateText("Ri = 0 です\n目標値： %s"), {t});
    case CALC_RATIO_OVER_ONE:
        return FormatText(TranslateText("抵抗分圧では目標値 %s は不可能です\n計算条件を見直してください\n"
                                       "（目標値 <= 1.0）"),
                          {t});
    // Arguments are used up in order, so "%d" must come before "%s" here; in a swapped translation
    // both would meet the wrong kind and write nothing.
    case CALC_TOO_MANY:
        // The search stops at its 1000th answer.
        return FormatText(TranslateText("組み合わせが多数あります(%d以上)\n"
                                       "計算に時間がかかるため計算条件を見直してください\n目標値： %s"),
                          {1000, t});
    case CALC_FOLLOWER:
        return FormatText(TranslateText("ボルテージフォロワ回路\nRi = 無限大 です\n目標値： %s"), {t});
    case CALC_GAIN_UNDER_ONE:
        return FormatText(TranslateText("非反転増幅回路ではゲイン１未満は不可能です\n"
                                       "計算条件を見直してください\n目標値： %s"),
                          {t});
    default:
        return FormatText(TranslateText("計算できません\n計算条件を見直してください\n目標値： %s"), {t});
    }
}
