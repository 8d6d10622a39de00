// Which language the interface speaks, and where the choice is stored.
#include "platform/Profile.h"
#include "settings/Language.h"
#include "settings/SettingsKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// In the cases below "ja" answers when the system names no real language, and "en" when it names
// one that is not in this list.
const std::vector<std::string> kAvailable{"ja", "en"};

// Each source is used only if it names an available language, otherwise the next one decides. Of
// the system's languages only the first counts: "zh-Hans-CN" before "ja" gives "en".
TEST(Language, TheCommandLineThenTheSettingThenTheSystemsFirstLanguage)
{
    struct Case {
        const char* asked;
        const char* stored;
        std::vector<std::string> system;
        const char* chosen;
    };
    // System names are compared by their whole first part, ignoring case: "JA_jp.UTF-8" is "ja",
    // but "jav-ID" is not. A stored "EN" does not match "en", so the system's "ja-JP" decides.
    const Case cases[] = {
        {"", "", {"ja-JP", "en-US"}, "ja"},
        {"", "", {"en-US", "ja-JP"}, "en"},
        {"", "", {"C"}, "ja"},
        {"", "", {"POSIX"}, "ja"},
        {"", "", {}, "ja"},
        {"", "", {"de-DE"}, "en"},
        {"", "", {"zh-Hans-CN", "ja"}, "en"},
        {"", "", {"JA_jp.UTF-8"}, "ja"},
        {"", "", {"jav-ID"}, "en"},
        {"", "en", {"ja-JP"}, "en"},
        {"", "ja", {"en-US"}, "ja"},
        {"", "fr", {"en-US"}, "en"},   // a stored value the program does not carry is passed over
        {"", "EN", {"ja-JP"}, "ja"},
        {"ja", "en", {"en-US"}, "ja"},
        {"en", "ja", {"ja-JP"}, "en"},
        {"fr", "ja", {"en-US"}, "ja"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.asked, c.stored, c.system, kAvailable), c.chosen)
            << c.asked << "/" << c.stored << "/" << (c.system.empty() ? "" : c.system.front());
}

// Adding "de" changes the answer for "de-AT" only; the two fallbacks stay as they are with two
// translations.
TEST(Language, AThirdTranslationIsChosenForItsLanguage)
{
    const std::vector<std::string> available{"ja", "en", "de"};
    EXPECT_EQ(LanguageOfSystem({"de-AT"}, available), "de");
    EXPECT_EQ(LanguageOfSystem({"fr-FR"}, available), "en");
    EXPECT_EQ(LanguageOfSystem({"C"}, available), "ja");
}

TEST(Language, IsStoredInASectionOfItsOwn)
{
    CMemoryProfile profile;
    // An empty string stands for no stored choice, which ChooseLanguage passes over.
    EXPECT_EQ(ReadLanguage(profile), "");
    EXPECT_TRUE(WriteLanguage(profile, "en"));
    EXPECT_EQ(ReadLanguage(profile), "en");
    // One value in the map shows that the earlier read created no entry and that the write touched
    // no other key.
    EXPECT_EQ(profile.m_values.size(), 1u);
    EXPECT_EQ(profile.m_values.begin()->first, (std::pair<std::string, std::string>{"Interface", "Language"}));
    EXPECT_EQ(kSectionInterface, "Interface");
}

} // namespace
