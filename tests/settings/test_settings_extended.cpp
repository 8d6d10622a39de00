// The extended bar's section: defaults, the way back of every value, values that cannot
// stand read as defaults, and no writes when the bar kept its values.
#include "settings/ExtendedInputs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Its numbers and flags differ from the defaults checked in the next test, for example 4 resistors
// against 2, so a value lost on the way cannot pass for one that came back.
ExtendedInputs Changed()
{
    ExtendedInputs in;
    in.bVisible = true;
    in.nSeries = 3;
    in.nResistors = 4;
    in.nShapes = 1;
    in.strTolerance = "1";
    in.strMin = "10";
    in.strMax = "1M";
    in.strExclude = "4k7, 2R2";
    in.strVref = "0.8";
    in.strStockFile = "/home/ペアロ/在庫.txt";
    in.bWorstCase = true;
    in.strFix = "Ri=10k";
    return in;
}

} // namespace

TEST(ExtendedInputs, AnEmptyStoreGivesTheBaseSearch)
{
    CMemoryProfile profile;
    const ExtendedInputs in = ReadExtendedInputs(profile);
    EXPECT_EQ(in, ExtendedInputs());
    EXPECT_FALSE(in.bVisible);
    EXPECT_EQ(in.nSeries, 0);
    EXPECT_EQ(in.nResistors, 2);
    EXPECT_EQ(in.nShapes, 0);
    EXPECT_FALSE(in.bWorstCase);
    // Reading must not store the defaults it falls back on, so the log may hold reads only.
    for (const auto& access : profile.m_log) {
        EXPECT_FALSE(access.write);
        EXPECT_EQ(access.section, "Extended");
    }
}

TEST(ExtendedInputs, EveryValueComesBack)
{
    CMemoryProfile profile;
    // The last argument is the set of values to compare with. It differs from the new ones here,
    // so the section is written.
    WriteExtendedInputs(profile, Changed(), ExtendedInputs());
    EXPECT_EQ(ReadExtendedInputs(profile), Changed());
    EXPECT_EQ(profile.m_values.at({"Extended", "Series"}), "3");
    EXPECT_EQ(profile.m_values.at({"Extended", "Visible"}), "1");
    EXPECT_EQ(profile.m_values.at({"Extended", "Exclude"}), "4k7, 2R2");
    EXPECT_EQ(profile.m_values.at({"Extended", "Fix"}), "Ri=10k");
}

TEST(ExtendedInputs, NothingIsWrittenWhenTheBarKeptItsValues)
{
    CMemoryProfile profile;
    WriteExtendedInputs(profile, ExtendedInputs(), ExtendedInputs());
    EXPECT_TRUE(profile.m_log.empty());
    // The store is still empty at this point, yet nothing is written: the decision rests on
    // comparing the two arguments, not on what the profile holds.
    WriteExtendedInputs(profile, Changed(), Changed());
    EXPECT_TRUE(profile.m_log.empty());
    // One value changed: the whole section is written.
    ExtendedInputs hidden = Changed();
    hidden.bVisible = false;
    WriteExtendedInputs(profile, hidden, Changed());
    // One write for each of the 12 fields, although only one changed. The count is taken before
    // the read below, which adds entries of its own to the log.
    EXPECT_EQ(profile.m_log.size(), 12u);
    EXPECT_FALSE(ReadExtendedInputs(profile).bVisible);
}

TEST(ExtendedInputs, AValueThatCannotStandReadsAsItsDefault)
{
    struct Case {
        const char* key;
        std::string stored;
    };
    // Numbers must parse whole and lie in range: 6 is too high for Series, and 4294967295 is what
    // -1 looks like when read unsigned, so it must fail as well. Texts are refused for control
    // characters such as a tab, a line break or 0x7f, or for length, as with 300 characters in Min
    // and 5000 in StockFile.
    const Case cases[] = {
        {"Visible", "2"},    {"Visible", "-1"},  {"Visible", "yes"},   {"Series", "6"},
        {"Series", "-1"},    {"Series", "E96"},  {"Series", "4294967295"}, {"Resistors", "0"},
        {"Resistors", "5"},  {"Resistors", ""},  {"Shapes", "2"},      {"Shapes", "1x"},
        {"WorstCase", "9"},  {"Tolerance", "1\n2"}, {"Min", std::string(300, '1')},
        {"Exclude", "4k7\t10k"}, {"Vref", std::string("0.8\x7f")}, {"StockFile", "a\rb"},
        {"StockFile", std::string(5000, 'a')}, {"Fix", "Ri=1k\x01"},
    };
    for (const Case& c : cases) {
        CMemoryProfile profile;
        WriteExtendedInputs(profile, Changed(), ExtendedInputs());
        // One value is spoiled in an otherwise good section. Only its own field may fall back to
        // the default, so the expected result starts from Changed() and resets that field alone.
        profile.m_values[{"Extended", c.key}] = c.stored;
        const ExtendedInputs in = ReadExtendedInputs(profile);
        ExtendedInputs expected = Changed();
        const ExtendedInputs def;
        const std::string key = c.key;
        if (key == "Visible") expected.bVisible = def.bVisible;
        if (key == "Series") expected.nSeries = def.nSeries;
        if (key == "Resistors") expected.nResistors = def.nResistors;
        if (key == "Shapes") expected.nShapes = def.nShapes;
        if (key == "WorstCase") expected.bWorstCase = def.bWorstCase;
        if (key == "Tolerance") expected.strTolerance = def.strTolerance;
        if (key == "Min") expected.strMin = def.strMin;
        if (key == "Exclude") expected.strExclude = def.strExclude;
        if (key == "Vref") expected.strVref = def.strVref;
        if (key == "StockFile") expected.strStockFile = def.strStockFile;
        if (key == "Fix") expected.strFix = def.strFix;
        // Cuts the stored text to 20 characters, so the 5000-character case does not flood a
        // failure message.
        EXPECT_EQ(in, expected) << c.key << " = " << c.stored.substr(0, 20);
    }
}

TEST(ExtendedInputs, TextsAreKeptAsTypedEvenWhenTheyAreNoValue)
{
    // What a person typed comes back as typed; the search refuses it when it runs.
    CMemoryProfile profile;
    ExtendedInputs in;
    in.strTolerance = "abc";
    // The outer blanks must survive, so neither writing nor reading may trim the text.
    in.strMin = " 4k7 ";
    WriteExtendedInputs(profile, in, ExtendedInputs());
    EXPECT_EQ(ReadExtendedInputs(profile), in);
}
