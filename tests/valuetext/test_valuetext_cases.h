/*
 * Pairs inputs with exact expected results for reading numbers, parsing targets and writing them
 * back as text. The reading and target tables hold raw input, and their Expect functions call the
 * function under test and compare the doubles bit by bit. The formatting tables work the other way
 * round: their builders call the function under test while filling the table, and
 * `ExpectTextCases` merely compares finished strings. A test that changes the locale must
 * therefore do so before it calls a builder, not just before the comparison. The tables are built
 * anew on each call, so no state is carried between tests.
 */
#pragma once

// The case tables of the value text tests, shared by the test of each function and by
// the test that runs them all again under a locale with a decimal comma.

#include "valuetext/ValueText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vt_cases {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Its sign bit is clear, so `-kNaN` has it set; the formatting tables rely on this to expect "nan"
// for one and "-nan" for the other.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Equal to the bit: tells -0.0 from 0.0 and checks the exact rounding of a reading.
inline bool SameDouble(double a, double b)
{
    // Two NaNs with the same bits also match here, which `==` would refuse.
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The string constructor takes the count first. Swapped arguments would still compile, with the
// character's code taken as the length, so the tables go through this helper.
inline std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

struct ReadCase {
    std::string text;
    double value;
    // Bytes used from the start of the text, leading white space and sign included, and 0 when
    // there is no number. "  -.5e-1x" gives 8: two blanks and the six characters of the number,
    // without the "x".
    std::size_t consumed;
};

inline std::vector<ReadCase> ReadCases()
{
    // Exactly 1 + 2^-53, halfway between 1.0 and the next double. The tie goes to the even
    // neighbour, which is 1.0.
    const std::string midpoint = "1.00000000000000011102230246251565404236316680908203125";
    // The midpoint with its final 5 replaced by 49. However many nines follow, the value stays
    // below the midpoint and must read as 1.0.
    const std::string below = "1.000000000000000111022302462515654042363166809082031249";
    // 1 + 2^-52, the result once a non-zero digit stands beyond the midpoint, even after 100,000
    // zeros.
    const double afterOne = std::nextafter(1.0, 2.0);
    // Results too small for a normal double read as zero with the sign kept, yet their characters
    // still count as consumed: "-1e-320" gives -0.0 and 7. The exponent must be combined with the
    // position of the digits before the range is judged: a 1 in decimal place 100000 with
    // "e100005" is 10^5, although either part alone would leave the range. The text with a NUL
    // inside is built with an explicit length, since the literal would otherwise end there.
    std::vector<ReadCase> cases = {
        // digits and the point
        {"5", 5.0, 1}, {"5.", 5.0, 2}, {".5", 0.5, 2}, {"5.25", 5.25, 4}, {"007", 7.0, 3},
        {"+5", 5.0, 2}, {"-.5", -0.5, 3}, {"-0", -0.0, 2}, {"0.1", 0.1, 3}, {"33.3", 33.3, 4},
        // white space, then the number
        {"  -.5e-1x", -0.05, 8}, {" \t\n\v\f\r7", 7.0, 7}, {"  47", 47.0, 4},
        // exponents, with the letter d/D as well; a letter without digits is not read
        {"1e", 1.0, 1}, {"1e+", 1.0, 1}, {"1e-x", 1.0, 1}, {"1E2", 100.0, 3}, {"1e+2", 100.0, 4},
        {"25e-1", 2.5, 5}, {"1.5e-0", 1.5, 6}, {"1d3", 1000.0, 3}, {"1D-3", 0.001, 4},
        {"2d", 2.0, 1}, {"20dB", 20.0, 2}, {"0e999999", 0.0, 8}, {"4.7e", 4.7, 3},
        // no number at all
        {"", 0.0, 0}, {".", 0.0, 0}, {"-", 0.0, 0}, {"+", 0.0, 0}, {" ", 0.0, 0},
        {"+.e1", 0.0, 0}, {"e5", 0.0, 0}, {"- 5", 0.0, 0}, {"inf", 0.0, 0}, {"nan", 0.0, 0},
        {"infinity", 0.0, 0}, {"abc", 0.0, 0}, {"\xef\xbc\x94\xef\xbc\x97", 0.0, 0},  // "４７"
        // other forms end the number: no hexadecimal, no comma, no grouping
        {"0x1p3", 0.0, 1}, {"1,5", 1.0, 1}, {"1 000", 1.0, 1}, {std::string("12\0 3", 5), 12.0, 2},
        // the range of a double
        {"1e999", kInf, 5}, {"-1e999", -kInf, 6}, {"1e308", 1e308, 5},
        {"1.7976931348623157e308", DBL_MAX, 22}, {"1.7976931348623158e308", DBL_MAX, 22},
        {"1.7976931348623159e308", kInf, 22}, {"-1.7976931348623159e308", -kInf, 23},
        {"2.2250738585072014e-308", DBL_MIN, 23}, {"1e-320", 0.0, 6}, {"-1e-320", -0.0, 7},
        {"2.225073858507201e-308", 0.0, 22}, {"4.9e-324", 0.0, 8}, {"1e-400", 0.0, 6},
        // correct rounding: halfway cases go to even, anything beyond decides
        {midpoint, 1.0, midpoint.size()}, {"9007199254740993", 9007199254740992.0, 16},
        {"1.00000000000000011102230246251565404236316680908203126", afterOne, 55},
        // texts of 100,000 characters and more
        {"0." + Repeat('3', 100000), 1.0 / 3.0, 100002},
        {midpoint + Repeat('0', 100000), 1.0, midpoint.size() + 100000},
        {midpoint + Repeat('0', 100000) + "1", afterOne, midpoint.size() + 100001},
        {below + Repeat('9', 100000), 1.0, below.size() + 100000},
        {"1" + Repeat('0', 100000), kInf, 100001},
        {"-1" + Repeat('0', 100000), -kInf, 100002},
        {"0." + Repeat('0', 100000) + "1", 0.0, 100003},
        {"0." + Repeat('0', 99999) + "1e100005", 1e5, 100009},
        {"1" + Repeat('0', 100000) + "e-100000", 1.0, 100009},
        {"1e" + Repeat('9', 100000), kInf, 100002},
        {"1e-" + Repeat('9', 100000), 0.0, 100003},
        {"1e+" + Repeat('0', 100000) + "5", 1e5, 100004},
        {Repeat(' ', 100000) + "5", 5.0, 100001},
        {"5" + Repeat('x', 100000), 5.0, 1},
    };
    return cases;
}

inline void ExpectReadCases()
{
    for (const ReadCase& c : ReadCases()) {
        // The longest texts run past 100,000 characters; cutting the trace at 60 keeps a failure
        // readable.
        SCOPED_TRACE(c.text.size() > 60 ? c.text.substr(0, 60) + "..." : c.text);
        // A start value that no case expects, so a reader that left the count unwritten would fail
        // even where 0 is expected.
        std::size_t consumed = 12345;
        const double value = ReadNumber(c.text, &consumed);
        EXPECT_TRUE(SameDouble(value, c.value)) << value << " instead of " << c.value;
        EXPECT_EQ(consumed, c.consumed);
        // The count is optional, and leaving it out must not change the value.
        EXPECT_TRUE(SameDouble(ReadNumber(c.text), c.value));
    }
}

struct TargetCase {
    std::string text;
    double value;
};

// The suffix has to follow the number directly: "4.7 k" stays 4.7. A percentage keeps its sign,
// while plain, k and M values lose it, so "-50%" is -0.5 but "-4.7k" is 4700.
inline std::vector<TargetCase> TargetCases()
{
    // A decibel value v becomes 10^(v/20), so "20dB" is 10 and a bare "dB" counts as 0 dB, or 1.
    // In "2d" the letter has no digits after it and is a suffix, whereas "1d3" is an exponent.
    // Some values pin the rounding of the parser's own arithmetic: "33.3%" expects
    // 0.33299999999999996, not 0.333, so a rearranged formula that differs in the last bit fails.
    return {
        {"4.7k", 4700.0}, {"4.7K", 4700.0}, {"2.2M", 2200000.0}, {"2.2m", 2200000.0},
        {"10m", 10000000.0}, {"-4.7k", 4700.0}, {"-10", 10.0}, {"1e3", 1000.0},
        {"1e3k", 1000000.0}, {"1d3", 1000.0}, {"2d", std::pow(10.0, 0.1)}, {"20dB", 10.0},
        {"0dB", 1.0}, {"-6dB", std::pow(10.0, -0.30000000000000004)}, {"50%", 0.5},
        {"-50%", -0.5}, {"4.7 k", 4.7}, {"4.7\tk", 4.7}, {".5k", 500.0}, {"  47", 47.0},
        {"", 0.0}, {"abc", 0.0}, {"k", 0.0}, {"%", 0.0}, {"M", 0.0}, {"dB", 1.0}, {"D", 1.0},
        {" dB", 0.0}, {"1e999", kInf}, {"-1e999", kInf}, {"-1e999%", -kInf}, {"1e999d", kInf},
        {"-1e999d", 0.0}, {"\xef\xbc\x94\xef\xbc\x97", 0.0},                  // "４７"
        {"4.7k\xce\xa9", 4700.0}, {"4.7M\xce\xa9", 4700000.0}, {"4.7\xce\xa9", 4.7},  // "Ω"
        {"33.3%", 0.33299999999999996}, {"-0%", -0.0}, {"4.7e", 4.7}, {"1E", 1.0},
        {"4.7kk", 4700.0}, {"1e-320k", 0.0}, {"-1e-320%", -0.0},
    };
}

inline void ExpectTargetCases()
{
    for (const TargetCase& c : TargetCases()) {
        SCOPED_TRACE(c.text);
        // `c_str()` ends the text at its first NUL, so a case with one inside would test just the
        // part before it.
        const double value = ParseTarget(c.text.c_str());
        EXPECT_TRUE(SameDouble(value, c.value)) << value << " instead of " << c.value;
    }
}

struct TextCase {
    // Already the output of the function under test when the table is returned; the input is not
    // kept.
    std::string actual;
    std::string expected;
};

inline void ExpectTextCases(const std::vector<TextCase>& cases)
{
    // With no input stored, the index is the way back to a failing case. It counts from 0 through
    // the whole table, across its comment groups.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

inline std::string Fixed(std::string_view conversion, double value)
{
    // `AppendFixed` adds to what is there, so the string starts empty to leave the conversion
    // alone in the result.
    std::string out;
    AppendFixed(out, conversion, value);
    return out;
}

inline std::vector<TextCase> FixedCases()
{
    // Rounding happens twice, and the first step can decide the second. 0.105 is stored slightly
    // low but is 0.10500000000000000 at 17 digits, so two decimals give 0.11; 1.005 is still
    // 1.0049999999999999 at 17 digits and gives 1.00. Places beyond the 17 digits are filled with
    // zeros. Zero padding goes between sign and digits, but infinity is padded with blanks. A
    // clipped width counts the whole field, a clipped precision just the digits after the point.
    return {
        // 17 significant digits first, then the precision, halves away from zero
        {Fixed("%.3f", 0.0625), "0.063"}, {Fixed("%.3f", 1234.5625), "1234.563"},
        {Fixed("%.3f", -0.0625), "-0.063"}, {Fixed("%.2f", 0.125), "0.13"},
        {Fixed("%.0f", 2.5), "3"}, {Fixed("%.0f", -2.5), "-3"}, {Fixed("%.0f", 0.5), "1"},
        {Fixed("%.0f", 0.4), "0"}, {Fixed("%.2f", 0.105), "0.11"}, {Fixed("%.2f", 0.155), "0.16"},
        {Fixed("%.2f", 1.005), "1.00"}, {Fixed("%.20f", 0.1), "0.10000000000000001000"},
        {Fixed("%.24f", 0x1p-25), "0.000000029802322387695313"},        // an exact tie at digit 17
        {Fixed("%.16f", 1.0000057224953895), "1.0000057224953895"},     // ...389548: no tie
        {Fixed("%.0f", 123456789012345678901234567890.0), "123456789012345680000000000000"},
        {Fixed("%.1f", 1e22), "10000000000000000000000.0"},
        {Fixed("%.1f", 999.96), "1000.0"}, {Fixed("%.2f", 9.9999), "10.00"},
        {Fixed("%.1f", 0.96), "1.0"}, {Fixed("%.1f", 0.04), "0.0"}, {Fixed("%.1f", 0.05), "0.1"},
        {Fixed("%.3f", 0.0005), "0.001"}, {Fixed("%.3f", 0.0), "0.000"},
        {Fixed("%.3f", 5e-324), "0.000"}, {Fixed("%.0f", 0.0), "0"},
        // the sign of zero and of values that round to zero, as printf writes it
        {Fixed("%.3f", -0.0), "-0.000"}, {Fixed("%.3f", -0.0001), "-0.000"},
        {Fixed("%.3f", -5e-324), "-0.000"}, {Fixed("%+.1f", 0.0), "+0.0"},
        // width and flags
        {Fixed("%+7.3f", 0.6), " +0.600"}, {Fixed("%+7.3f", -0.5), " -0.500"},
        {Fixed("%+7.3f", 0.0), " +0.000"}, {Fixed("%+7.3f", 10.0), "+10.000"},
        {Fixed("%+7.3f", -0.0), " -0.000"}, {Fixed("%+7.3f", 123.4567), "+123.457"},
        {Fixed("%4.1f", 1.0), " 1.0"}, {Fixed("%4.1f", 10.0), "10.0"}, {Fixed("%4.1f", 0.5), " 0.5"},
        {Fixed("%7.1f", 470.0), "  470.0"}, {Fixed("%7.3f", 1820.0), "1820.000"},
        {Fixed("%-8.2f", 3.14159), "3.14    "}, {Fixed("%08.2f", -3.14159), "-0003.14"},
        {Fixed("%-08.2f", 3.14159), "3.14    "}, {Fixed("% .2f", 2.0), " 2.00"},
        {Fixed("%+ .2f", 2.0), "+2.00"}, {Fixed("% 6.1f", -2.0), "  -2.0"},
        {Fixed("%#.0f", 2.4), "2."}, {Fixed("%.0f", 2.4), "2"}, {Fixed("%.f", 2.5), "3"},
        {Fixed("%f", 1.5), "1.500000"}, {Fixed("%lf", 1.5), "1.500000"}, {Fixed("%F", 1.5), "1.500000"},
        {Fixed("7.1f", 470.0), "  470.0"},                                // the "%" may be left out
        // infinity and NaN
        {Fixed("%f", kInf), "inf"}, {Fixed("%.3f", -kInf), "-inf"}, {Fixed("%+f", kInf), "+inf"},
        {Fixed("% f", kInf), " inf"}, {Fixed("%6f", kInf), "   inf"}, {Fixed("%-6f", kInf), "inf   "},
        {Fixed("%06f", kInf), "   inf"}, {Fixed("%F", kInf), "INF"}, {Fixed("%.3f", kNaN), "nan"},
        {Fixed("%.3f", -kNaN), "-nan"}, {Fixed("%+f", kNaN), "+nan"}, {Fixed("%F", -kNaN), "-NAN"},
        // anything but one "%f" conversion writes the value as "%f" would
        {Fixed("%d", 1.5), "1.500000"}, {Fixed("", 1.5), "1.500000"}, {Fixed("%.3f%", 1.5), "1.500000"},
        {Fixed("%.3fx", 1.5), "1.500000"}, {Fixed("%s", 2.0), "2.000000"}, {Fixed("%%", 1.0), "1.000000"},
        // every digit of the largest and smallest magnitudes; widths and precisions are clipped
        {Fixed("%.3f", 1e300), "10000000000000001" + Repeat('0', 284) + ".000"},
        {Fixed("%.3f", -1e300), "-10000000000000001" + Repeat('0', 284) + ".000"},
        {Fixed("%.0f", DBL_MAX), "17976931348623157" + Repeat('0', 292)},
        {Fixed("%.340f", 5e-324), "0." + Repeat('0', 323) + "49406564584124654"},
        {Fixed("%99999.2f", 1.0), Repeat(' ', MAX_FORMAT_FIELD - 4) + "1.00"},
        {Fixed("%.99999999999999999999f", 1.0), "1." + Repeat('0', MAX_FORMAT_FIELD)},
    };
}

inline std::string Eng(const char* format, double value)
{
    // `FormatEng` must replace the string, not append to it; the old content would show up in the
    // result otherwise.
    std::string out = "left over";
    FormatEng(out, format, value);
    return out;
}

inline std::vector<TextCase> EngCases()
{
    // 1e300 is shown in millions as 1e294, which has 295 digits: 17 significant ones and 278
    // zeros.
    const std::string e300 = "10000000000000001" + Repeat('0', 278) + ".000M";   // 300 characters
    // The unit is chosen before the number is rounded, so 999.96 gives "1000.0 " and not "1.0k".
    // Values from 1000 take k and from 1000000 take M, with nothing above that: 1820000000 is
    // "1820.000M". Smaller values, negative ones and NaN get a blank in place of the letter, which
    // keeps columns aligned. A format that writes no number still gets its unit, so "%d" with 4700
    // leaves a lone "k".
    return {
        {Eng("%.3f", 4700.0), "4.700k"}, {Eng("%.3f", 100.0), "100.000 "},
        {Eng("%.3f", 0.5), "0.500 "}, {Eng("%.3f", -0.5), "-0.500 "},
        {Eng("%7.1f", 1000.0), "    1.0k"}, {Eng("%7.1f", 999.0), "  999.0 "},
        {Eng("%7.1f", 1000000.0), "    1.0M"}, {Eng("%7.1f", 910000000.0), "  910.0M"},
        {Eng("%7.3f", 1820000000.0), "1820.000M"}, {Eng("%7.1f", 8199999.999999999), "    8.2M"},
        {Eng("%7.3f", 0.0625), "  0.063 "}, {Eng("%.3f", -2200.0), "-2200.000 "},
        {Eng("%.3f", -1e9), "-1000000000.000 "},
        {Eng("%.1f", 999.96), "1000.0 "}, {Eng("%.1f", 999999.96), "1000.0k"},
        {Eng("%7.1f", 470.0), "  470.0 "}, {Eng("%7.1f", 4300.0), "    4.3k"},
        {Eng("%7.1f", 330.0), "  330.0 "}, {Eng("%7.1f", 4700.0), "    4.7k"},
        {Eng("%7.3f", 5030.0), "  5.030k"}, {Eng("%.3f", 5000.0), "5.000k"},
        {Eng("%.1f", 2200000.0), "2.2M"}, {Eng("%.3f", 0.0), "0.000 "},
        {Eng("%.3f", 1e300), e300},
        {Eng("%.3f", kInf), "infM"}, {Eng("%7.1f", kInf), "    infM"},
        {Eng("%.3f", -kInf), "-inf "}, {Eng("%.3f", kNaN), "nan "},
        // formats other than one double conversion follow FormatText
        {Eng("R=%.1f", 4700.0), "R=4.7k"}, {Eng("%d", 4700.0), "k"}, {Eng("", 5.0), " "},
        {Eng(nullptr, 4700.0), "k"}, {Eng("%.1f%.1f", 5.0), "5.0 "},
    };
}

inline std::vector<TextCase> FormatTextCases()
{
    // A null that has the type of a text argument; the "%s" case expects it to write nothing
    // between the brackets.
    const char* nullText = nullptr;
    // A conversion uses up its argument even when the type does not fit: in "%d %s %d" with 1.5,
    // "x" and 2, the first writes nothing and the others still get "x" and 2. For "%d" a precision
    // is the least number of digits, so 7 with "%.3d" is "007", 0 with "%.0d" is nothing, and a
    // precision turns zero padding of the width into blanks. The view with an explicit length of 4
    // checks that "%s" copies invalid UTF-8 and a NUL unchanged.
    return {
        // the formats of the answer table, the export and the messages
        {FormatText("%+7.3f %%", {0.6}), " +0.600 %"},
        {FormatText("%+7.3f %%", {-12.3456}), "-12.346 %"},
        {FormatText("Error limit\t\t: +/-%4.1f%%\n\n", {1.0}), "Error limit\t\t: +/- 1.0%\n\n"},
        {FormatText("Error limit\t\t: +/-%4.1f%%\n\n", {10.0}), "Error limit\t\t: +/-10.0%\n\n"},
        {FormatText("Error limit\t\t: +/-%4.1f%%\n\n", {0.5}), "Error limit\t\t: +/- 0.5%\n\n"},
        {FormatText("%d 組見つかりました。", {2}), "2 組見つかりました。"},
        {FormatText("組み合わせが多数あります(%d以上)\n目標値： %s", {1000, "5.000k"}),
         "組み合わせが多数あります(1000以上)\n目標値： 5.000k"},
        {FormatText("抵抗１本で可能です\n目標値： %sΩ", {std::string("4.700k")}),
         "抵抗１本で可能です\n目標値： 4.700kΩ"},
        {FormatText("R1 = %s : R2 = %s : ANS = %s : ERR = %+7.3f %%\n",
                    {"  330.0 ", "    4.7k", "  5.030k", 0.6}),
         "R1 =   330.0  : R2 =     4.7k : ANS =   5.030k : ERR =  +0.600 %\n"},
        // %d as printf writes it
        {FormatText("%5d|%-5d|%05d", {42, 42, -42}), "   42|42   |-0042"},
        {FormatText("%+d % d %i", {0, 7, -3}), "+0  7 -3"},
        {FormatText("%.3d|%.0d|%+.0d|%05.3d", {7, 0, 0, 7}), "007||+|  007"},
        {FormatText("%d %d", {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}),
         "-2147483648 2147483647"},
        {FormatText("%ld", {5}), "5"},
        // %s
        {FormatText("[%5s][%-5s][%.2s]", {"ab", "ab", "abcdef"}), "[   ab][ab   ][ab]"},
        {FormatText("[%s]", {nullText}), "[]"},
        {FormatText("%s", {std::string_view("\xff\x80\x00z", 4)}), std::string("\xff\x80\x00z", 4)},
        // %f, with an int argument too
        {FormatText("%.1f", {3}), "3.0"}, {FormatText("%f", {0.1}), "0.100000"},
        {FormatText("%.3f|%F", {0.0625, -kInf}), "0.063|-INF"},
        // arguments in order; missing or mismatched ones write nothing, extra ones are ignored
        {FormatText("a%db%sc%f", {}), "abc"}, {FormatText("%d", {1.5}), ""},
        {FormatText("%s", {3}), ""}, {FormatText("%f", {"x"}), ""},
        {FormatText("%d %s %d", {1.5, "x", 2}), " x 2"}, {FormatText("%d", {1, 2, 3}), "1"},
        // "%%" and text that is not a conversion
        {FormatText("%%d %5%", {1}), "%d %"}, {FormatText("50%", {}), "50%"},
        {FormatText("%y%", {1}), "%y%"}, {FormatText("%5", {1}), "%5"}, {FormatText("%-", {}), "%-"},
        {FormatText("\xe3\x81\x82\xff", {}), "\xe3\x81\x82\xff"}, {FormatText("", {1}), ""},
        // widths and precisions are clipped
        {FormatText("%100000d", {1}), Repeat(' ', MAX_FORMAT_FIELD - 1) + "1"},
        {FormatText("%.100000d", {1}), Repeat('0', MAX_FORMAT_FIELD - 1) + "1"},
        {FormatText("%99999999999999999999s", {"x"}), Repeat(' ', MAX_FORMAT_FIELD - 1) + "x"},
    };
}

} // namespace vt_cases
