/*
 * Checks the text helpers for csv fields, json strings and json numbers by comparing their whole
 * output with literals, quotes included.
 */
#include "document/TextFormats.h"

#include <gtest/gtest.h>

#include <limits>

TEST(TextFormats, CsvFieldsAreQuotedOnlyWhenTheyMustBe)
{
    // Bytes that are not valid UTF-8 become U+FFFD, and quoting still applies afterwards: "\xFF,"
    // is both replaced and quoted. Only a leading formula character gets the apostrophe, so "a=b"
    // passes unchanged.
    const struct { const char* in; const char* out; } cases[] = {
        {"R1+R2", "R1+R2"}, {"", ""}, {"Ri=R1, Ro=R2", "\"Ri=R1, Ro=R2\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""}, {"a\nb", "\"a\nb\""}, {"a\rb", "\"a\rb\""},
        {"R1‖R2", "R1‖R2"}, {"caf\xE9.txt", "caf\xEF\xBF\xBD.txt"}, {"\xFF,", "\"\xEF\xBF\xBD,\""},
        // Cells a spreadsheet would run as formulas are shown as text.
        {"=SUM(A1)", "\"'=SUM(A1)\""}, {"+1", "\"'+1\""}, {"-6dB", "\"'-6dB\""},
        {"@cmd", "\"'@cmd\""}, {"\tx", "\"'\tx\""}, {"=a,\"b\"", "\"'=a,\"\"b\"\"\""}, {"a=b", "a=b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.in), c.out) << c.in;
}

TEST(TextFormats, JsonStringsEscapeQuotesBackslashesAndControls)
{
    EXPECT_EQ(JsonString("R1‖(R2+R3)"), "\"R1‖(R2+R3)\"");
    EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    // Newline and tab have short escapes; other controls such as 0x01 need the four-digit form.
    EXPECT_EQ(JsonString("\n\t\x01"), "\"\\n\\t\\u0001\"");
    // A Latin-1 file name: what json cannot carry becomes U+FFFD.
    EXPECT_EQ(JsonString("/tmp/caf\xE9.txt"), "\"/tmp/caf\xEF\xBF\xBD.txt\"");
}

TEST(TextFormats, JsonNumbersAreShortestAndNullWithoutDigits)
{
    EXPECT_EQ(JsonNumber(0.1), "0.1");
    EXPECT_EQ(JsonNumber(-1e-5), "-1e-05");
    // Json has no literal for infinity or NaN, so null keeps the document parseable.
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(JsonNumber(std::numeric_limits<double>::quiet_NaN()), "null");
}
