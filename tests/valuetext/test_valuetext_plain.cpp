// Blanks, UTF-8 and the escaped form in which messages quote a file's text.
#include "valuetext/PlainText.h"
#include "valuetext/ValueText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace std::string_literals;

// Only ASCII blanks at the two ends go: a text of nothing but blanks becomes empty, and the inner
// blank of "a b" stays.
TEST(PlainText, TrimTakesEveryAsciiBlank)
{
    const struct { std::string_view text, trimmed; } cases[] = {
        {"", ""}, {" \t\r\n\v\f", ""}, {"\t4k7 \r", "4k7"}, {"a b", "a b"},
        {" \xC2\xA0x", "\xC2\xA0x"},  // a no-break space is not a blank of a file
    };
    for (const auto& c : cases)
        EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
}

TEST(PlainText, WholeNumbers)
{
    // A value comes back only when the number runs to the last character, so "10 " and "4k7" give
    // nullopt although both start with a number. A leading blank is accepted, and 1e999 overflows
    // to infinity instead of being refused.
    const struct { std::string_view text; std::optional<double> value; } cases[] = {
        {"1.5", 1.5}, {"-2e3", -2000.0}, {"0", 0.0}, {"1e999", std::numeric_limits<double>::infinity()},
        {"", std::nullopt}, {" 10", 10.0}, {"10 ", std::nullopt}, {"1.5%", std::nullopt}, {"4k7", std::nullopt},
        {"1 2", std::nullopt}, {"abc", std::nullopt}, {"1\0"s, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadWholeNumber(c.text), c.value) << c.text;
}

TEST(PlainText, Utf8Validity)
{
    // Repair works byte by byte: each byte that belongs to no valid sequence becomes one U+FFFD
    // (EF BF BD). The surrogate ED A0 80 therefore gives three marks, and the cut-short E6 8A
    // gives two.
    const struct { std::string_view text; bool valid; std::string_view repaired; } cases[] = {
        {"abc", true, "abc"},
        {"抵抗", true, "抵抗"},
        {"caf\xE9.txt", false, "caf\xEF\xBF\xBD.txt"},            // Latin-1
        {"\xC0\xAF", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},          // overlong
        {"\xED\xA0\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
        {"\xF4\x90\x80\x80", false, "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE6\x8A", false, "\xEF\xBF\xBD\xEF\xBF\xBD"},          // cut short
        {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
        EXPECT_EQ(ValidUtf8(c.text), c.repaired) << c.text;
        EXPECT_TRUE(IsValidUtf8(ValidUtf8(c.text)));
    }
}

TEST(PlainText, EscapedForMessages)
{
    // Tab, CR and LF get their short names, other ASCII controls and invalid bytes \xHH, and a C1
    // control its code point. A backslash is not doubled, so the escaped form cannot be turned
    // back without doubt. Literals such as "\xC2\x9B" "2J" are split because a hex escape would
    // swallow the digit after it.
    const struct { std::string text; std::string_view escaped; } cases[] = {
        {"4k7", "4k7"},
        {"4k7\0"s, "4k7\\x00"},
        {"\x1B]0;pwned\x07", "\\x1B]0;pwned\\x07"},
        {"a\tb\r\n", "a\\tb\\r\\n"},
        {"\x7F", "\\x7F"},
        {"\xC2\x9B" "2J", "\\u009B2J"},  // a C1 control a terminal would obey
        {"\xFF\xFE" "1k", "\\xFF\\xFE1k"},
        {"抵抗 C:\\parts", "抵抗 C:\\parts"},
        {"\xC2\xA0", "\xC2\xA0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeText(c.text), c.escaped) << c.escaped;
}

TEST(PlainText, EscapedTextsAreCutAtACharacter)
{
    // The limit counts bytes of the source, not of the escaped text. "ab抵抗" takes 2 + 3 + 3 bytes:
    // 5 keeps "ab抵", while 4 would split 抵 and falls back to "ab". The ellipsis comes on top of
    // the limit, and only when something was cut.
    const struct { std::string_view text; std::size_t most; std::string_view escaped; } cases[] = {
        {"abcdef", 6, "abcdef"}, {"abcdef", 4, "abcd…"}, {"ab抵抗", 5, "ab抵…"},
        {"ab抵抗", 4, "ab…"}, {"\xFF\xFF\xFF", 2, "\\xFF\\xFF…"}, {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeText(c.text, c.most), c.escaped) << c.escaped;
}

} // namespace
