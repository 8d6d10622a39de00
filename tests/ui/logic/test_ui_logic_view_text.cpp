// Captions, cells, found count and outcome messages of the answer table.
#include "ui/logic/ViewText.h"

#include "engine/CombinationCalc.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

namespace {

using Captions = std::array<std::string, 4>;

TEST(ColumnCaptions, ResistorNamesFollowThePattern)
{
    struct Case {
        int calcType;
        const char* r1;
        const char* r2;
    };
    // Patterns 0 to 4 have names of their own; values outside that range, from the nearest ones
    // (-1 and 5) to INT_MIN, must fall back to R1 and R2 and not index past a table.
    const std::vector<Case> cases{{0, "R1", "R2"},  {1, "R1", "R2"},  {2, "Ri", "Rf"},
                                  {3, "Ri", "Rf"},  {4, "Ri", "Ro"},  {-1, "R1", "R2"},
                                  {7, "R1", "R2"},  {5, "R1", "R2"},  {INT_MIN, "R1", "R2"}};
    for (const Case& c : cases) {
        // Direction 0 marks nothing, so these are the bare captions.
        EXPECT_EQ(ColumnCaptions(c.calcType, 0, 0), (Captions{c.r1, c.r2, "計算結果", "誤差"}))
            << "pattern " << c.calcType;
    }
}

TEST(ColumnCaptions, MarkGoesOnTheSortColumnOnly)
{
    for (int calcType : {0, 1, 2, 3, 4, -1, 7}) {
        // The unmarked captions serve as the base, so this test checks the mark alone and leaves
        // the names to the test above.
        const Captions bare = ColumnCaptions(calcType, 0, 0);
        for (int column = 0; column < 4; ++column) {
            for (auto [dir, mark] : {std::pair{1, "  ↑"}, std::pair{-1, "  ↓"}}) {
                Captions expected = bare;
                // The whole array is compared, so a mark that also lands on a second column, or
                // replaces the caption instead of following it, fails.
                expected[column] += mark;
                EXPECT_EQ(ColumnCaptions(calcType, column, dir), expected)
                    << "pattern " << calcType << " column " << column << " dir " << dir;
            }
        }
    }
}

TEST(ColumnCaptions, FullCaptionTexts)
{
    struct Case {
        int calcType, sortColumn, sortDir;
        Captions expected;
    };
    // These texts are written out in full, unlike the test above, which builds its expectation
    // from ColumnCaptions itself.
    const std::vector<Case> cases{
        {2, 3, 1, {"Ri", "Rf", "計算結果", "誤差  ↑"}},
        {4, 0, -1, {"Ri  ↓", "Ro", "計算結果", "誤差"}},
        {0, 2, 1, {"R1", "R2", "計算結果  ↑", "誤差"}},
        {3, 1, -1, {"Ri", "Rf  ↓", "計算結果", "誤差"}},
        {-1, 1, 1, {"R1", "R2  ↑", "計算結果", "誤差"}},
        // A stored sort column outside the table, or a direction other than +1/-1: no mark.
        {1, 4, 1, {"R1", "R2", "計算結果", "誤差"}},
        {1, -1, -1, {"R1", "R2", "計算結果", "誤差"}},
        {4, INT_MAX, 1, {"Ri", "Ro", "計算結果", "誤差"}},
        {2, 0, 2, {"Ri", "Rf", "計算結果", "誤差"}},
        {2, 0, 0, {"Ri", "Rf", "計算結果", "誤差"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnCaptions(c.calcType, c.sortColumn, c.sortDir), c.expected)
            << c.calcType << " " << c.sortColumn << " " << c.sortDir;
}

TEST(CellTexts, ResistorsValueAndError)
{
    struct Case {
        CAnswer answer;
        Captions expected;
    };
    // Resistors get one decimal, value and error three, and the signed error is padded to seven
    // characters before " %". The unit is chosen before rounding: 999.96 is below 1000, so it
    // reads "1000.0 " and not "1.0k". 0.0625 and 1.0625 are exact in binary and so true ties; they
    // must go up to 0.063 and 1.063, where rounding to even would give 0.062 and 1.062.
    const std::vector<Case> cases{
        {{4700.0, 470.0, 1500000.0, -0.5}, {"4.7k", "470.0 ", "1.500M", " -0.500 %"}},
        {{1000.0, 100000.0, -10.0, 10.0}, {"1.0k", "100.0k", "-10.000 ", "+10.000 %"}},
        {{15.0, 1.0, 0.0625, 0.0}, {"15.0 ", "1.0 ", "0.063 ", " +0.000 %"}},
        {{1000000.0, 910000000.0, 0.5, -12.3456}, {"1.0M", "910.0M", "0.500 ", "-12.346 %"}},
        {{999.96, 8199999.999999999, 999.9996, 1.0625}, {"1000.0 ", "8.2M", "1000.000 ", " +1.063 %"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellTexts(c.answer), c.expected) << c.answer.m_dR1 << " " << c.answer.m_dR2;
}

TEST(FoundText, CountOfPairs)
{
    EXPECT_EQ(FoundText(0), "0 組見つかりました。");
    // The Japanese text has no singular, so 1 reads like the other counts.
    EXPECT_EQ(FoundText(1), "1 組見つかりました。");
    // This is the last count below the 1000 that the CALC_TOO_MANY message names.
    EXPECT_EQ(FoundText(999), "999 組見つかりました。");
}

TEST(OutcomeMessage, AnswersFillTheTableInstead)
{
    // Comparing with nullopt tells "no message" apart from an empty message.
    EXPECT_EQ(OutcomeMessage(CALC_FOUND, 4700.0), std::nullopt);
    EXPECT_EQ(OutcomeMessage(CALC_RESORTED, 4700.0), std::nullopt);
}

TEST(OutcomeMessage, TextOfEveryCode)
{
    const std::string cannot0 = "計算できません\n計算条件を見直してください\n目標値： 0.000 ";
    const std::string cannot47 = "計算できません\n計算条件を見直してください\n目標値： 4.700k";
    struct Case {
        long code;
        double target;
        std::string expected;
    };
    // CALC_SINGLE adds the ohm sign after the unit place, so 10 reads "10.000 Ω" with the space
    // kept. In the CALC_RATIO_OVER_ONE text the number stands inside the sentence, and its own
    // trailing space plus the sentence's space make two. The unknown codes include both ends of
    // long and still report the target.
    const std::vector<Case> cases{
        {CALC_SINGLE, 4700.0, "抵抗１本で可能です\n目標値： 4.700kΩ"},
        {CALC_SINGLE, 10.0, "抵抗１本で可能です\n目標値： 10.000 Ω"},
        {CALC_NONE, 2200000.0,
         "組み合わせが見つかりません\n計算条件を見直してください\n目標値： 2.200M"},
        {CALC_RI_ZERO, 1.0, "Ri = 0 です\n目標値： 1.000 "},
        {CALC_RATIO_OVER_ONE, 1.5,
         "抵抗分圧では目標値 1.500  は不可能です\n計算条件を見直してください\n（目標値 <= 1.0）"},
        {CALC_TOO_MANY, 100.0,
         "組み合わせが多数あります(1000以上)\n計算に時間がかかるため計算条件を見直してください\n"
         "目標値： 100.000 "},
        {CALC_FOLLOWER, 1.0, "ボルテージフォロワ回路\nRi = 無限大 です\n目標値： 1.000 "},
        {CALC_GAIN_UNDER_ONE, 0.5,
         "非反転増幅回路ではゲイン１未満は不可能です\n計算条件を見直してください\n目標値： 0.500 "},
        {CALC_GAIN_UNDER_ONE, -0.5,
         "非反転増幅回路ではゲイン１未満は不可能です\n計算条件を見直してください\n目標値： -0.500 "},
        {CALC_CANNOT, 0.0, cannot0},
        // Codes that no search returns read as "cannot calculate".
        {5, 4700.0, cannot47},
        {12, 4700.0, cannot47},
        {-2, 4700.0, cannot47},
        {998, 4700.0, cannot47},
        {10000, 4700.0, cannot47},
        {LONG_MAX, 4700.0, cannot47},
        {LONG_MIN, 4700.0, cannot47},
    };
    // An empty optional never equals a string, so a code that wrongly gives no message fails here
    // without being dereferenced.
    for (const Case& c : cases)
        EXPECT_EQ(OutcomeMessage(c.code, c.target), c.expected) << "code " << c.code;
}

} // namespace
