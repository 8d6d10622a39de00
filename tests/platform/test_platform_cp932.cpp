#include "platform/Cp932.h"

#include <gtest/gtest.h>

#include <string>

TEST(Cp932, EncodesAndDecodesTheSystemsTexts)
{
    struct Case {
        std::string utf8;
        std::string cp932;
    };
    const Case cases[] = {
        {"", ""},
        {"[Pairo answer]\n\t+/-%", "[Pairo answer]\n\t+/-%"},
        {"直列", "\x92\xbc\x97\xf1"},
        {"ﾃｷｽﾄ", "\xc3\xb7\xbd\xc4"}, // half-width katakana: one byte each
        {"ペアロ", "\x83\x79\x83\x41\x83\x8d"},
        {"Ｅ２４", "\x82\x64\x82\x51\x82\x53"},
        {"誤差　±", "\x8c\xeb\x8d\xb7\x81\x40\x81\x7d"},
        {"ソ", "\x83\x5c"}, // trail byte 0x5C, the backslash of ASCII
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    }
}

TEST(Cp932, CharacterWithoutCp932FormBecomesOneQuestionMark)
{
    EXPECT_EQ(Utf8ToCp932("é"), "?");
    EXPECT_EQ(Utf8ToCp932("4.7kΩ€"), "4.7k\x83\xb6?"); // Ω is in the code page, € is not
    EXPECT_EQ(Utf8ToCp932("a😀b"), "a?b");               // four UTF-8 bytes, one "?"
    EXPECT_EQ(Utf8ToCp932("直€列"), "\x92\xbc?\x97\xf1");
}

TEST(Cp932, InvalidInputNeverStopsTheConversion)
{
    // Stray continuation byte, truncated sequence at the end, overlong form, surrogate.
    EXPECT_EQ(Utf8ToCp932("a\x80" "b"), "a?b");
    EXPECT_EQ(Utf8ToCp932("a\xe7\x9b"), "a??");
    EXPECT_EQ(Utf8ToCp932("\xc0\xaf"), "??");
    EXPECT_EQ(Utf8ToCp932("\xed\xa0\x80x"), "???x");
    // Undefined single bytes, a lead byte with a bad trail, a lead byte at the end.
    EXPECT_EQ(Cp932ToUtf8("\x80" "A"), "\xEF\xBF\xBD" "A");
    EXPECT_EQ(Cp932ToUtf8("\x81\x20"), "\xEF\xBF\xBD ");
    EXPECT_EQ(Cp932ToUtf8("x\x82"), "x\xEF\xBF\xBD");
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_FALSE(Cp932ToUtf8(all).empty());
    EXPECT_FALSE(Utf8ToCp932(all).empty());
}

TEST(Cp932, PrefixFitsTheBufferWithoutSplittingACharacter)
{
    struct Case {
        std::string text;
        std::size_t maxBytes;
        std::string prefix;
    };
    const std::string thirtyTwo(32, '9');
    const Case cases[] = {
        {"4.7k", 31, "4.7k"},
        {thirtyTwo, 31, thirtyTwo.substr(0, 31)},
        {std::string(30, '1') + "直", 31, std::string(30, '1')}, // 30 + 2 > 31
        {std::string(29, '1') + "直", 31, std::string(29, '1') + "直"},
        {std::string(30, '1') + "ﾃｷ", 31, std::string(30, '1') + "ﾃ"}, // half-width: 1 byte
        {"直列", 3, "直"},
        {"€€", 1, "€"}, // becomes "?", one byte
        {"abc", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cp932Prefix(c.text, c.maxBytes), c.prefix) << c.text << " / " << c.maxBytes;
}
