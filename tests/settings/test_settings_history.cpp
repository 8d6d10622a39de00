/*
 * Checks how a list of history texts, newest first, is spread over ten profile keys and collected
 * again. Writing touches one key per entry and stops at ten, so a short list leaves older keys
 * alone. Reading visits all ten keys in order, skips empty texts and cuts long ones to 31 bytes
 * counted in code page 932.
 */
#include "settings/History.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(History, KeysAreHist0ToHist9)
{
    EXPECT_EQ(HistoryKey(0), "Hist0");
    EXPECT_EQ(HistoryKey(9), "Hist9");
}

TEST(History, TwelveEntriesStoreTheNewestTenInOrder)
{
    std::vector<std::string> entries;
    for (int i = 0; i < 12; ++i)
        entries.push_back("e" + std::to_string(i));
    CMemoryProfile profile;
    // The front is the newest end, so e0 to e9 are stored while e10 and e11 are dropped.
    WriteHistory(profile, entries);
    ASSERT_EQ(profile.m_log.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(profile.m_log[i].write);
        EXPECT_EQ(profile.m_log[i].section, "History");
        EXPECT_EQ(profile.m_log[i].entry, "Hist" + std::to_string(i));
        EXPECT_EQ((profile.m_values[{"History", "Hist" + std::to_string(i)}]), entries[i]);
    }
    EXPECT_EQ(profile.m_values.count({"History", "Hist10"}), 0u);
    EXPECT_EQ(ReadHistory(profile), std::vector<std::string>(entries.begin(), entries.begin() + 10));
}

TEST(History, KeysPastTheEntriesWrittenAreLeftAsTheyAre)
{
    CMemoryProfile profile;
    for (int i = 0; i < 10; ++i)
        profile.m_values[{"History", "Hist" + std::to_string(i)}] = "old" + std::to_string(i);
    WriteHistory(profile, {"1k", "2k"});
    EXPECT_EQ(profile.m_log.size(), 2u);
    EXPECT_EQ(ReadHistory(profile), (std::vector<std::string>{"1k", "2k", "old2", "old3", "old4",
                                                               "old5", "old6", "old7", "old8", "old9"}));
    // The read above logged ten accesses of its own, which would hide whether the next call writes
    // anything.
    profile.m_log.clear();
    // An empty list writes no key, so it does not clear a stored history.
    WriteHistory(profile, {});
    EXPECT_TRUE(profile.m_log.empty());
}

TEST(History, ReadKeepsNonEmptyEntriesInKeyOrder)
{
    CMemoryProfile profile;
    profile.m_values[{"History", "Hist0"}] = "4.7k";
    profile.m_values[{"History", "Hist1"}] = "";
    profile.m_values[{"History", "Hist2"}] = "10k";
    profile.m_values[{"History", "Hist9"}] = "直列";
    profile.m_values[{"History", "Hist10"}] = "never read";
    EXPECT_EQ(ReadHistory(profile), (std::vector<std::string>{"4.7k", "10k", "直列"}));
    // The empty Hist1 is skipped but does not end the reading, so all ten keys appear in the log.
    ASSERT_EQ(profile.m_log.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(profile.m_log[i].write);
        EXPECT_EQ(profile.m_log[i].entry, "Hist" + std::to_string(i));
    }
    CMemoryProfile empty;
    EXPECT_TRUE(ReadHistory(empty).empty());
}

namespace {

std::string Repeat(const std::string& text, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

} // namespace

TEST(History, ReadCutsEntriesToWhatTheTargetBoxHolds)
{
    // Counted in code page 932: "直" takes two bytes, "ﾃ" one (three in UTF-8).
    struct Case {
        std::string stored;
        std::string read;
    } cases[] = {
        {"4.7k", "4.7k"},
        {Repeat("1", 31), Repeat("1", 31)},
        {Repeat("1", 31) + "k", Repeat("1", 31)},
        {Repeat("1", 29) + "直", Repeat("1", 29) + "直"},
        {Repeat("1", 30) + "直", Repeat("1", 30)},  // never half a character
        {Repeat("直", 16), Repeat("直", 15)},
        {Repeat("ﾃ", 32), Repeat("ﾃ", 31)},
    };
    // With 29 digits, "直" makes 31 bytes and fits; with 30 it would make 32, so the whole
    // character goes and 30 bytes stay. Sixteen "直" are 32 bytes and shrink to fifteen, while 31
    // "ﾃ" are kept although they take 93 bytes in UTF-8.
    for (const Case& c : cases) {
        CMemoryProfile profile;
        profile.m_values[{"History", "Hist0"}] = c.stored;
        EXPECT_EQ(ReadHistory(profile), std::vector<std::string>{c.read}) << c.stored;
    }
}

TEST(History, ATenMegabyteEntryReadsAsItsFirst31Bytes)
{
    CMemoryProfile profile;
    profile.m_values[{"History", "Hist0"}] = std::string(10 * 1024 * 1024, '5');
    // A normal entry after the huge one shows that the cut affects only its own key.
    profile.m_values[{"History", "Hist1"}] = "10k";
    const std::vector<std::string> entries = ReadHistory(profile);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], std::string(31, '5'));
    EXPECT_EQ(entries[1], "10k");
}
