/*
 * Pins down how profile values are kept as text and read back, first for the bare integer parser
 * and then for CMemoryProfile, which holds its texts in m_values under section and entry and
 * records accesses in m_log. Integers are written signed and read unsigned, so negative ones come
 * back as their 32-bit two's complement. The tests plant or inspect raw text in the map directly.
 */
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

// Accepted numbers run from -2147483648 to 4294967295, the signed and unsigned 32-bit ranges
// together, and a negative one wraps: "-1" gives 4294967295. One step past either end gives
// nullopt instead of a clamped number, and "12abc" gives nullopt instead of 12.
TEST(ProfileInt, ParsesOnlyWholeDecimal32BitIntegers)
{
    struct Case {
        const char* text;
        std::optional<std::uint32_t> value;
    };
    const Case cases[] = {
        {"0", 0u},
        {"1004", 1004u},
        {"-1", 4294967295u},
        {"-2147483648", 2147483648u},
        {"2147483647", 2147483647u},
        {"4294967295", 4294967295u},
        {"4294967296", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {" 12", std::nullopt},
        {"+12", std::nullopt},
        {"0x10", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseProfileInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(MemoryProfile, IntegersKeep32BitsAndReadBackUnsigned)
{
    CMemoryProfile profile;
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Xpos", -1));
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Ypos", INT32_MIN));
    EXPECT_EQ((profile.m_values[{"Settings", "Xpos"}]), "-1");
    EXPECT_EQ(profile.GetProfileInt("Settings", "Xpos", 50), 4294967295u);
    // A caller that needs the sign casts to int, which turns 4294967295 back into -1.
    EXPECT_EQ(static_cast<int>(profile.GetProfileInt("Settings", "Xpos", 50)), -1);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Ypos", 50), 2147483648u);
    // Missing value, missing section, and a default that is itself negative.
    EXPECT_EQ(profile.GetProfileInt("Settings", "CalcTypeNo", 1), 1u);
    // The default takes the same unsigned form as a stored value, so -5 comes back as 4294967291.
    EXPECT_EQ(profile.GetProfileInt("Other", "Xpos", -5), static_cast<std::uint32_t>(-5));
}

TEST(MemoryProfile, CorruptedIntegerTextReadsAsDefault)
{
    CMemoryProfile profile;
    for (const char* text : {"abc", "12abc", "", "99999999999"}) {
        profile.m_values[{"Settings", "ErrLimitNo"}] = text;
        EXPECT_EQ(profile.GetProfileInt("Settings", "ErrLimitNo", 10), 10u) << text;
    }
}

TEST(MemoryProfile, TextsRoundTripAndMissingReadsAsDefault)
{
    CMemoryProfile profile;
    EXPECT_TRUE(profile.WriteProfileString("History", "Hist0", "4.7kΩ ﾃｷｽﾄ"));
    EXPECT_EQ(profile.GetProfileString("History", "Hist0"), "4.7kΩ ﾃｷｽﾄ");
    EXPECT_EQ(profile.GetProfileString("History", "Hist1"), "");
    EXPECT_EQ(profile.GetProfileString("History", "Hist1", "none"), "none");
    // Sections are separate.
    EXPECT_EQ(profile.GetProfileString("Settings", "Hist0", "x"), "x");
}

TEST(MemoryProfile, LogsEveryAccessInOrder)
{
    CMemoryProfile profile;
    profile.GetProfileInt("Settings", "SortColumnNo", 0);
    profile.WriteProfileString("History", "Hist0", "1k");
    profile.GetProfileString("History", "Hist0");
    profile.WriteProfileInt("Settings", "Xpos", 3);
    // Fatal on a mismatch, because the loop below indexes m_log up to 3.
    ASSERT_EQ(profile.m_log.size(), 4u);
    const bool writes[] = {false, true, false, true};
    const char* entries[] = {"SortColumnNo", "Hist0", "Hist0", "Xpos"};
    const char* sections[] = {"Settings", "History", "History", "Settings"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(profile.m_log[i].write, writes[i]) << i;
        EXPECT_EQ(profile.m_log[i].entry, entries[i]) << i;
        EXPECT_EQ(profile.m_log[i].section, sections[i]) << i;
    }
}
