/*
 * Checks how the path of the help file is found, in three steps: list the places where it may lie,
 * take the first that exists, then prefer a translated file beside it. Whether a file exists is
 * asked through a function passed in, so sets of paths stand in for the disk and no real file is
 * touched.
 */
#include "platform/HelpFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(HelpFile, IsLookedForBesideTheProgramThenInTheSharedDataFolder)
{
    struct Case {
        const char* dir;
        const char* name;
        std::vector<std::string> expected;
    };
    // The second place is share/pairo beside the program's folder: /usr/bin leads to
    // /usr/share/pairo. That folder stays pairo even when the program is called pairo-test. A
    // slash at the end of the folder changes nothing, and the root counts as its own parent.
    const Case cases[] = {
        {"/usr/bin", "pairo", {"/usr/bin/pairo.html", "/usr/share/pairo/pairo.html"}},
        {"/home/a/src/pairo/build/app", "pairo",
         {"/home/a/src/pairo/build/app/pairo.html", "/home/a/src/pairo/build/share/pairo/pairo.html"}},
        {"/opt/x/bin/", "pairo", {"/opt/x/bin/pairo.html", "/opt/x/share/pairo/pairo.html"}},
        {"/bin", "pairo", {"/bin/pairo.html", "/share/pairo/pairo.html"}},
        {"/", "pairo", {"/pairo.html", "/share/pairo/pairo.html"}},
        {"C:/Program Files/ペアロ", "pairo",
         {"C:/Program Files/ペアロ/pairo.html", "C:/Program Files/share/pairo/pairo.html"}},
        {"/usr/local/bin", "pairo-test", {"/usr/local/bin/pairo-test.html", "/usr/local/share/pairo/pairo-test.html"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpFileCandidates(c.dir, c.name), c.expected) << c.dir;
}

TEST(HelpFile, TheFirstCandidateThatExistsIsTakenElseTheFirst)
{
    const std::vector<std::string> candidates = HelpFileCandidates("/usr/bin", "pairo");
    struct Case {
        std::set<std::string> existing;
        const char* expected;
    };
    // Order decides when both exist. When neither does, the first candidate still comes back, so a
    // path is returned even though no file is there.
    const Case cases[] = {
        {{"/usr/bin/pairo.html", "/usr/share/pairo/pairo.html"}, "/usr/bin/pairo.html"},
        {{"/usr/share/pairo/pairo.html"}, "/usr/share/pairo/pairo.html"},
        {{}, "/usr/bin/pairo.html"},
        {{"/usr/share/pairo/other.html"}, "/usr/bin/pairo.html"},
    };
    for (const Case& c : cases) {
        const auto exists = [&c](const std::string& path) { return c.existing.count(path) != 0; };
        EXPECT_EQ(ChooseHelpFile(candidates, exists), c.expected);
    }
    // Without candidates there is nothing to fall back on, and the result is empty although the
    // function says yes to every path.
    EXPECT_EQ(ChooseHelpFile({}, [](const std::string&) { return true; }), "");
}

TEST(HelpFile, ALanguagesHelpFileLiesBesideTheSourceLanguagesOne)
{
    struct Case {
        const char* file;
        const char* language;
        std::set<std::string> existing;
        const char* expected;
    };
    // The language code goes before the extension, pairo.html to pairo.en.html, and counts only if
    // that file exists. The source language keeps the plain name even where a pairo.ja.html lies
    // beside it. A dot in a folder name, as in /opt/my.dir/pairo, starts no extension, and an
    // empty path stays empty.
    const Case cases[] = {
        {"/usr/share/pairo/pairo.html", "en", {"/usr/share/pairo/pairo.en.html"}, "/usr/share/pairo/pairo.en.html"},
        {"/usr/share/pairo/pairo.html", "en", {}, "/usr/share/pairo/pairo.html"},
        {"/usr/share/pairo/pairo.html", "ja", {"/usr/share/pairo/pairo.ja.html"}, "/usr/share/pairo/pairo.html"},
        {"/opt/my.dir/pairo", "en", {"/opt/my.en.dir/pairo"}, "/opt/my.dir/pairo"},
        {"/opt/help.htm", "en", {"/opt/help.en.htm"}, "/opt/help.en.htm"},
        {"", "en", {".en"}, ""},
    };
    for (const Case& c : cases) {
        const auto exists = [&c](const std::string& path) { return c.existing.count(path) != 0; };
        // The third argument is the source language, whose file carries no code in its name.
        EXPECT_EQ(HelpFileForLanguage(c.file, c.language, "ja", exists), c.expected) << c.file << " " << c.language;
    }
}
