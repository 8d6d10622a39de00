// The program's translations: which languages it carries, the --lang option, and texts
// looked up in the current language.
#include "platform/Language.h"
#include "resources/TranslationTable.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

#include <optional>
#include <string>
#include <vector>

namespace {

// Callers can rely on the source language being the first entry; the empty code is not a language.
TEST(Language, TheSourceLanguageComesFirstThenEveryTranslation)
{
    const std::vector<std::string> languages = AvailableLanguages();
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages.front(), "ja");
    EXPECT_TRUE(IsAvailableLanguage("en"));
    EXPECT_FALSE(IsAvailableLanguage("fr"));
    EXPECT_FALSE(IsAvailableLanguage(""));
}

// The language is state of the whole process. This test expects ja at its start and sets it again
// at its end, so that other tests find the source language.
TEST(Language, TextsFollowTheLanguageSet)
{
    EXPECT_FALSE(SetLanguage("fr"));
    EXPECT_EQ(CurrentLanguage(), "ja");
    EXPECT_EQ(AfxTranslate("実行"), "実行");
    ASSERT_TRUE(SetLanguage("en"));
    EXPECT_EQ(CurrentLanguage(), "en");
    EXPECT_EQ(AfxTranslate("実行"), "Calculate");
    EXPECT_EQ(AfxTranslate("直列"), "Series");
    // The number only picks the form, singular for 1 and plural for 26; %d stays in the text for
    // the caller to fill in.
    EXPECT_EQ(AfxTranslate("%d 組見つかりました。", 1), "Found %d combination.");
    EXPECT_EQ(AfxTranslate("%d 組見つかりました。", 26), "Found %d combinations.");
    // A text without a translation stays as it is, and says so.
    EXPECT_EQ(AfxTranslate("未訳の文"), "未訳の文");
    EXPECT_FALSE(HasTranslation("未訳の文"));
    EXPECT_TRUE(HasTranslation("実行"));
    // A refused language leaves the current one in place, here en, and does not fall back to ja.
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
    // No value means the option was not given, while an empty one means it came without a
    // language, so a caller can tell the two apart. The last of several wins, and all of them are
    // taken out. --language and -lang are other arguments and stay.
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
        // A copy, because the function removes the option from the vector it is given.
        std::vector<std::string> arguments = c.arguments;
        EXPECT_EQ(TakeLanguageOption(arguments), c.code) << testing::PrintToString(c.arguments);
        EXPECT_EQ(arguments, c.left);
    }
}

// The command line's table and the window's Qt translations come from the same .ts files
// and give the same text for every message, in every form.
TEST(Language, TheTableAgreesWithTheQtTranslations)
{
    ASSERT_FALSE(TranslationTables().empty());
    for (const CTranslationTable& table : TranslationTables()) {
        QFile ts(QString::fromStdString(PAIRO_TRANSLATIONS_DIR "/pairo_" + std::string(table.code) + ".ts"));
        ASSERT_TRUE(ts.open(QIODevice::ReadOnly)) << table.code;
        // Counting the source tags in the .ts file catches a message that the table lacks, which
        // the loop over the table could not notice.
        EXPECT_EQ(table.texts.size(), static_cast<std::size_t>(ts.readAll().count("<source>"))) << table.code;
        // AfxTranslate and TranslateText go by the current language, so it has to be the table's
        // own before they are compared.
        ASSERT_TRUE(SetLanguage(table.code));
        for (const CTranslatedText& text : table.texts) {
            const std::string source(text.source);
            EXPECT_EQ(FindTranslation(table.code, source, -1).value_or("<none>"), AfxTranslate(source)) << source;
            // 11, 21 and 101 matter for languages whose plural form goes by the last digits rather
            // than by 1 against the rest.
            for (const int n : {-1, 0, 1, 2, 5, 11, 21, 101})
                EXPECT_EQ(TranslateText(source, n), AfxTranslate(source, n)) << source << " " << n;
        }
    }
    ASSERT_TRUE(SetLanguage(kSourceLanguage));
    EXPECT_EQ(TranslateText("実行"), "実行");
    EXPECT_FALSE(FindTranslation("en", "未訳の文", -1).has_value());
    EXPECT_FALSE(FindTranslation("fr", "実行", -1).has_value());
}

TEST(Language, TheEnvironmentNamesTheLanguagesAsQtReadsThem)
{
    struct Case {
        std::map<std::string, std::string> environment;
        std::vector<std::string> languages;
    };
    // LC_ALL goes before LC_MESSAGES, and that before LANG; the first that is set and not empty
    // gives the one language. LANGUAGE goes before LANG and may list several, with empty entries
    // dropped: en_US:fr::ja gives three. With nothing usable the answer is C.
    const Case cases[] = {
        {{}, {"C"}},
        {{{"LANG", "ja_JP.UTF-8"}}, {"ja_JP.UTF-8"}},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, {"en_GB.UTF-8"}},
        {{{"LANG", "ja_JP.UTF-8"}, {"LC_MESSAGES", "en_GB"}, {"LC_ALL", "fr_FR"}}, {"fr_FR"}},
        {{{"LANG", "ja_JP.UTF-8"}, {"LANGUAGE", "en_US:fr::ja"}}, {"en_US", "fr", "ja"}},
        {{{"LANG", "de_DE"}, {"LANGUAGE", ""}}, {"de_DE"}},
        {{{"LC_ALL", ""}, {"LANG", "POSIX"}}, {"POSIX"}},
        {{{"LANG", ""}}, {"C"}},
    };
    for (const Case& c : cases) {
        // Like std::getenv it returns null for an unset name, which keeps unset apart from empty.
        // The pointers stay valid because the map outlives the call.
        const auto getEnv = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found != c.environment.end() ? found->second.c_str() : nullptr;
        };
        EXPECT_EQ(EnvironmentUiLanguages(getEnv), c.languages) << testing::PrintToString(c.environment);
    }
}

} // namespace
