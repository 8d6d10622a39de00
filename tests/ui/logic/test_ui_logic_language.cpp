// The answer table's texts and the command line's language in English; the Japanese texts
// come back unchanged.
#include "engine/CombinationCalc.h"
#include "platform/Language.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/ExtendedTable.h"
#include "ui/logic/LanguageOption.h"
#include "ui/logic/ViewText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs each test in English and leaves the source language behind.
class EnglishTexts : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the English expectations never
    // run against texts of another language; TearDown still runs.
    void SetUp() override { ASSERT_TRUE(SetLanguage("en")); }
    // The chosen language outlives the test, and tests that set none but expect Japanese texts
    // would read English without this.
    void TearDown() override { SetLanguage(kSourceLanguage); }
};

TEST_F(EnglishTexts, OutcomeMessagesAreWrittenForEngineers)
{
    struct Case {
        long code;
        double target;
        const char* message;
    };
    // A number without a k or M ends in a space where the unit letter would stand.
    const Case cases[] = {
        {CALC_SINGLE, 4700, "One resistor is enough\nTarget: 4.700kΩ"},
        {CALC_NONE, 5000, "No combination found\nPlease review the conditions\nTarget: 5.000k"},
        {CALC_RI_ZERO, 1, "Ri = 0\nTarget: 1.000 "},
        {CALC_RATIO_OVER_ONE, 2, "A voltage divider cannot give the target 2.000 \nPlease review the conditions\n(target <= 1.0)"},
        {CALC_TOO_MANY, 10, "Too many combinations (1000 or more)\nThe calculation would take too long; please review the conditions\nTarget: 10.000 "},
        {CALC_FOLLOWER, 1, "Voltage follower\nRi = infinity\nTarget: 1.000 "},
        {CALC_GAIN_UNDER_ONE, 0.5, "A non-inverting amplifier cannot have a gain below 1\nPlease review the conditions\nTarget: 0.500 "},
        {CALC_CANNOT, 0, "Cannot calculate\nPlease review the conditions\nTarget: 0.000 "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutcomeMessage(c.code, c.target).value_or("<none>"), c.message) << c.code;
    // The target is the same 5000 as in the CALC_NONE row, so it is the code that decides there is
    // no message.
    EXPECT_FALSE(OutcomeMessage(CALC_FOUND, 5000).has_value());
}

TEST_F(EnglishTexts, TheFoundCountTakesTheNumbersForm)
{
    EXPECT_EQ(FoundText(26), "Found 26 combinations.");
    EXPECT_EQ(FoundText(1), "Found 1 combination.");
    EXPECT_EQ(FoundText(0), "Found 0 combinations.");
}

TEST_F(EnglishTexts, TableCaptionsAndStockMessages)
{
    EXPECT_EQ(ColumnCaptions(CALC_TYPE_SERIES, 2, 1), (std::array<std::string, 4>{"R1", "R2", "Result  ↑", "Error"}));
    // Resistor indexes count from 0, so {Resistor, 0} is captioned R1.
    const std::vector<CExtColumn> columns{{EExtColumn::Shape}, {EExtColumn::Resistor, 0}, {EExtColumn::Value},
                                          {EExtColumn::Error}, {EExtColumn::Min}, {EExtColumn::Max},
                                          {EExtColumn::WorstError}};
    // The sort column is a position in this list: 3 is Error, and direction -1 puts the down arrow
    // there.
    EXPECT_EQ(ExtendedCaptions(columns, 3, -1),
              (std::vector<std::string>{"Network", "R1", "Result", "Error  ↓", "Min", "Max", "Worst error"}));
    EXPECT_EQ(StockErrorMessage({"/tmp/stock.txt", 7, {}, {}}), "Cannot read line 7 of the stock list\nFile: /tmp/stock.txt");
    EXPECT_EQ(StockErrorMessage({"/tmp/stock.txt", 7, {}, "ten k"}),
              "Cannot read line 7 of the stock list: \"ten k\"\nFile: /tmp/stock.txt");
    EXPECT_EQ(StockErrorMessage({"/tmp/stock.txt", 0, {}, {}}), "Cannot read the stock list\nFile: /tmp/stock.txt");
    EXPECT_EQ(NoStockFileMessage(), "No stock list is chosen\nChoose a file with \"Stock List...\"");
}

TEST(LanguageTexts, TheSourceLanguageKeepsTheJapaneseTexts)
{
    // English goes first so that "ja" has a real switch to undo; if it changed nothing, the texts
    // below would come back in English.
    ASSERT_TRUE(SetLanguage("en"));
    ASSERT_TRUE(SetLanguage("ja"));
    EXPECT_EQ(FoundText(26), "26 組見つかりました。");
    EXPECT_EQ(OutcomeMessage(CALC_SINGLE, 4700).value_or(""), "抵抗１本で可能です\n目標値： 4.700kΩ");
    EXPECT_EQ(ColumnCaptions(CALC_TYPE_SERIES, 0, 0), (std::array<std::string, 4>{"R1", "R2", "計算結果", "誤差"}));
}

TEST(LanguageOption, TheCommandLineChoosesElseTheSystem)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> system;
        std::vector<std::string> left;
        const char* language;  // null: a usage error, the language unchanged
    };
    // The option beats the system's list, and the last of two options wins. Without it, "C" gives
    // ja while fr-FR, a real language without texts here, gives en. A bad or missing value is
    // still taken out of the arguments, so "5k --lang fr" leaves "5k".
    const Case cases[] = {
        {{"5k", "--lang", "en", "--series", "E6"}, {"ja-JP"}, {"5k", "--series", "E6"}, "en"},
        {{"--lang=ja", "5k"}, {"en-US"}, {"5k"}, "ja"},
        {{"5k"}, {"en-US"}, {"5k"}, "en"},
        {{"5k"}, {"C"}, {"5k"}, "ja"},
        {{"5k"}, {"fr-FR"}, {"5k"}, "en"},
        {{"--lang", "en", "--lang", "ja"}, {"en-US"}, {}, "ja"},
        {{"5k", "--lang", "fr"}, {"ja-JP"}, {"5k"}, nullptr},
        {{"5k", "--lang"}, {"ja-JP"}, {"5k"}, nullptr},
    };
    for (const Case& c : cases) {
        SetLanguage("en");
        // The option is removed from the list in place, so each case works on a copy.
        std::vector<std::string> arguments = c.arguments;
        const std::string error = ApplyLanguageOption(arguments, c.system);
        EXPECT_EQ(arguments, c.left);
        if (c.language != nullptr) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(CurrentLanguage(), c.language) << c.system.front();
        } else {
            EXPECT_EQ(error, "--lang takes one of ja, en\n");
            // Both error rows have ja-JP as the system language, so falling back to the system
            // after an error would show here as ja.
            EXPECT_EQ(CurrentLanguage(), "en");
        }
    }
    // The last case leaves English set, and this test has no fixture to restore the language.
    SetLanguage(kSourceLanguage);
}

} // namespace
