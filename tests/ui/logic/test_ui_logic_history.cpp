// The 31-byte target read and the growth of the target history.
#include "ui/logic/OperateRules.h"

#include <gtest/gtest.h>

namespace {

using List = std::vector<std::string>;

std::string Repeat(std::string_view unit, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += unit;
    return s;
}

TEST(ReadTargetText, KeepsAtMost31BytesOfWholeCharacters)
{
    struct Case {
        std::string box;
        std::string expected;
    };
    const std::string ascii40 = "1234567890abcdefghijklmnopqrstuvwxyzABCD";
    const std::vector<Case> cases{
        {ascii40, ascii40.substr(0, 31)},
        {Repeat("あ", 16), Repeat("あ", 15)},              // 32 bytes: the last one does not fit
        {"1" + Repeat("あ", 16), "1" + Repeat("あ", 15)},  // exactly 31 bytes
        {"12" + Repeat("あ", 15), "12" + Repeat("あ", 14)},
        {Repeat("ｱ", 40), Repeat("ｱ", 31)},                // half-width kana: one byte each
        {"4.7kΩ", "4.7kΩ"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadTargetText(c.box), c.expected) << c.box;
}

TEST(History, AddsOnlyWhenNoEntryBeginsWithTheText)
{
    struct Case {
        List before;
        std::string text;
        List after;
    };
    const std::vector<Case> cases{
        {{"4.7k"}, "4.7", {"4.7k"}},
        {{"4.7k"}, "4.7K", {"4.7k"}},
        {{"4.7k"}, "47", {"47", "4.7k"}},
        {{"47", "4.7k"}, "4.7k", {"47", "4.7k"}},
        {{"47", "4.7k"}, "4.7", {"47", "4.7k"}},
        {{"4.7k"}, "4.7kΩ", {"4.7kΩ", "4.7k"}},  // longer than the entry
        {{"ABC"}, "abc", {"ABC"}},
        {{"abc", "x"}, "X", {"abc", "x"}},
        // The empty text begins every entry; only an empty list takes it.
        {{}, "", {""}},
        {{"4.7k"}, "", {"4.7k"}},
        {{}, "4.7k", {"4.7k"}},
        // Full-width Latin letters fold among themselves, not onto ASCII.
        {{"ＡＢｃ"}, "ａｂＣ", {"ＡＢｃ"}},
        {{"Ａ"}, "a", {"a", "Ａ"}},
        {{"a"}, "Ａ", {"Ａ", "a"}},
        // Neighbours of the letter ranges are not letters.
        {{"［"}, "｛", {"｛", "［"}},
        {{"["}, "{", {"{", "["}},
        {{"@"}, "`", {"`", "@"}},
        // Other text compares exactly.
        {{"あいう"}, "あい", {"あいう"}},
        {{"あいう"}, "い", {"い", "あいう"}},
        {{"ｱｲ"}, "ｱ", {"ｱｲ"}},
        {{"abc"}, "abc", {"abc"}},
        {{"4.7k"}, "abc", {"abc", "4.7k"}},  // texts that are no number go in too
    };
    for (const Case& c : cases) {
        List list = c.before;
        AddToHistory(list, c.text);
        EXPECT_EQ(list, c.after) << "text '" << c.text << "'";
    }
}

TEST(History, FindReturnsTheFirstEntryThatBeginsWithTheText)
{
    const List list{"10k", "1K", "4.7k", "4.7kk", "ｍ"};
    EXPECT_EQ(FindHistoryPrefix(list, "1"), 0);
    EXPECT_EQ(FindHistoryPrefix(list, "1k"), 1);
    EXPECT_EQ(FindHistoryPrefix(list, "4.7K"), 2);
    EXPECT_EQ(FindHistoryPrefix(list, "4.7kk"), 3);
    EXPECT_EQ(FindHistoryPrefix(list, "Ｍ"), 4);
    EXPECT_EQ(FindHistoryPrefix(list, ""), 0);
    EXPECT_EQ(FindHistoryPrefix(list, "2"), -1);
    EXPECT_EQ(FindHistoryPrefix({}, ""), -1);
}

TEST(History, StoresTheTextAsRead)
{
    List list{"4.7k"};
    const std::string read = ReadTargetText("1" + Repeat("0", 39));
    AddToHistory(list, read);
    EXPECT_EQ(list, (List{"1" + Repeat("0", 30), "4.7k"}));
    // A longer entry typed later with the same first 31 bytes is read as the same text.
    AddToHistory(list, ReadTargetText("1" + Repeat("0", 35) + "k"));
    EXPECT_EQ(list.size(), 2u);
}

} // namespace
