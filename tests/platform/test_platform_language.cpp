// The program's translations: which languages it carries, the --lang option, and texts
// looked up in the current language.
#include "platform/Language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Language, TheSourceLanguageComesFirstThenEveryTranslation)
{
    const std::vector<std::string> languages = AvailableLanguages();
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages.front(), "ja");
    EXPECT_TRUE(IsAvailableLanguage("en"));
    EXPECT_FALSE(IsAvailableLanguage("fr"));
    EXPECT_FALSE(IsAvailableLanguage(""));
}

TEST(Language, TextsFollowTheLanguageSet)
{
    EXPECT_FALSE(SetLanguage("fr"));
    EXPECT_EQ(CurrentLanguage(), "ja");
    EXPECT_EQ(AfxTranslate("実行"), "実行");
    ASSERT_TRUE(SetLanguage("en"));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(AfxTranslate("実行"), "Calculate");
    EXPECT_EQ(AfxTranslate("直列"), "Series");
    EXPECT_EQ(AfxTranslate("%d 組見つかりました。", 1), "Found %d combination.");
    EXPECT_EQ(AfxTranslate("%d 組見つかりました。", 26), "Found %d combinations.");
    // A text without a translation stays as it is, and says so.
    EXPECT_EQ(AfxTranslate("未訳の文"), "未訳の文");
    EXPECT_FALSE(HasTranslation("未訳の文"));
    EXPECT_TRUE(HasTranslation("実行"));
    EXPECT_FALSE(SetLanguage("fr"));
    EXPECT_EQ(CurrentLanguage(), "en");
    ASSERT_TRUE(SetLanguage("ja"));
    EXPECT_EQ(AfxTranslate("実行"), "実行");
}

TEST(Language, TheLangOptionIsTakenOutOfTheArguments)
{
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> left;
        std::optional<std::string> code;
    };
    const Case cases[] = {
        {{}, {}, std::nullopt},
        {{"answers.txt"}, {"answers.txt"}, std::nullopt},
        {{"--lang", "en"}, {}, "en"},
        {{"--lang=ja", "answers.txt"}, {"answers.txt"}, "ja"},
        {{"a", "--lang", "en", "b"}, {"a", "b"}, "en"},
        {{"--lang"}, {}, ""},
        {{"--lang="}, {}, ""},
        {{"--lang", "en", "--lang=ja"}, {}, "ja"},
        {{"--language", "en"}, {"--language", "en"}, std::nullopt},
        {{"-lang", "en"}, {"-lang", "en"}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        EXPECT_EQ(TakeLanguageOption(arguments), c.code) << testing::PrintToString(c.arguments);
        EXPECT_EQ(arguments, c.left);
    }
}

} // namespace
