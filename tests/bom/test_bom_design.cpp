// Reading a design: the columns, the values as the window reads them, and the bad lines.
#include "bom/BomDesign.h"
#include "valuetext/ValueText.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

// Feeds design texts to ReadBomDesignText and checks either the targets it fills in or the file,
// line and reason of the error it reports. The first tests cover the columns, number formats and
// malformed records, the later ones the circuit columns, text encodings and unreadable files.
// Circuit cases go through CircuitDesign, which writes a one-row design from column and value
// pairs. Line numbers count the lines of the text, not the records.
TEST(BomDesign, ReadsTargetsByTheirColumns)
{
    // One text gathers the forms a reader must accept: a byte order mark, columns in another
    // order, blanks around a column name, an empty line, a comma inside quotes, mixed line ends
    // and a last row that leaves out its final field.
    const std::string text =
        "\xEF\xBB\xBFlimit, name ,pattern,target,vref\r\n"
        "0.5,FB_3V3,noninverting,3.3,0.8\r\n"
        "\r\n"
        "1,\"LED, red\",series,1.5k,\r\n"
        "2,GAIN,inverting,-20,\n"
        "25,DIV,divider,50%\n";
    std::vector<CBomDesignTarget> targets;
    CFileError error;
    ASSERT_TRUE(ReadBomDesignText(text, "d.csv", targets, error)) << error.m_strReason;
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_EQ(targets[0].m_strName, "FB_3V3");
    EXPECT_EQ(targets[0].m_eKind, ETargetKind::NonInverting);
    EXPECT_DOUBLE_EQ(targets[0].m_dTarget, 3.3);
    EXPECT_DOUBLE_EQ(targets[0].m_dVref, 0.8);
    EXPECT_EQ(targets[1].m_strName, "LED, red");
    // The pattern word series is read as a resistance target.
    EXPECT_EQ(targets[1].m_eKind, ETargetKind::Resistance);
    EXPECT_DOUBLE_EQ(targets[1].m_dTarget, 1500.0);
    EXPECT_EQ(targets[1].m_nLine, 4);
    EXPECT_DOUBLE_EQ(targets[2].m_dTarget, 20.0);  // the window reads a gain's magnitude
    EXPECT_EQ(targets[3].m_eKind, ETargetKind::Divider);
    EXPECT_DOUBLE_EQ(targets[3].m_dTarget, 0.5);
    // The row asks for 25, which is above the highest limit, so the limit is lowered and the row
    // is still accepted.
    EXPECT_DOUBLE_EQ(targets[3].m_dLimit, kBomMaxLimit);
}

TEST(BomDesign, ABadLineIsNamedWithItsNumber)
{
    const std::string header = "name,pattern,target,limit,vref\n";
    const std::string good = "A,divider,0.5,1,\n";
    struct Case {
        std::string text;
        int line;
    } cases[] = {
        {"", 1},
        {"name,pattern,target\n" + good, 1},
        {"name,pattern,target,limit,colour\n" + good, 1},
        {header, 1},
        {header + good + "B,triangle,0.5,1,\n", 3},
        {header + good + "B,divider,abc,1,\n", 3},
        {header + good + "B,divider,0.5x,1,\n", 3},
        {header + good + "B,divider,0.5,,\n", 3},
        {header + good + "B,divider,0.5,-1,\n", 3},
        {header + good + "B,divider,0.5,1,0.8\n", 3},
        {header + good + "B,noninverting,5,1,zero\n", 3},
        {header + good + "B,divider,0.5,1,,extra\n", 3},
        {header + good + ",divider,0.5,1,\n", 3},
        {header + good + "A,divider,0.25,1,\n", 3},
        {header + good + "\"B,divider,0.5,1,\n", 3},
        {header + "A,divider,0.5,1,\"\n\"\n" + "C,divider,x,1,\n", 4},
    };
    for (const Case& c : cases) {
        // Targets and error are new for each case, so nothing left from the case before can
        // satisfy the checks.
        std::vector<CBomDesignTarget> targets;
        CFileError error;
        EXPECT_FALSE(ReadBomDesignText(c.text, "d.csv", targets, error)) << c.text;
        EXPECT_EQ(error.m_strFile, "d.csv");
        EXPECT_EQ(error.m_nLine, c.line) << c.text;
        EXPECT_FALSE(error.m_strReason.empty());
    }
}

TEST(BomDesign, DecibelTargetsLoweredLimitsAndNamesWithControls)
{
    const std::string header = "name,pattern,target,limit\n";
    std::vector<CBomDesignTarget> targets;
    // Notes are separate from the error: they tell of a value that was changed while the design is
    // still read successfully.
    std::vector<CFileError> notes;
    CFileError error;
    ASSERT_TRUE(ReadBomDesignText(header + "G,noninverting,20dB,1\nD,divider,-6dB,25\nE,divider,-6d,1\n", "d.csv",
                                  targets, error, &notes))
        << error.m_strReason;
    ASSERT_EQ(targets.size(), 3u);
    // Decibels are of voltage, so 20dB is 10 to the power 20/20, a factor of 10.
    EXPECT_DOUBLE_EQ(targets[0].m_dTarget, 10.0);
    EXPECT_DOUBLE_EQ(targets[1].m_dTarget, ParseTarget("-6d"));
    // The short form -6d must mean exactly the same as -6dB, hence the comparison without a
    // tolerance.
    EXPECT_EQ(targets[1].m_dTarget, targets[2].m_dTarget);
    EXPECT_EQ(targets[1].m_dLimit, kBomMaxLimit);
    // Of the three rows just the one with the limit 25 leaves a note; the limits of 1 pass
    // silently.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(FileErrorText(notes[0]), "d.csv:3: the limit 25 is above 10; 10 is used");

    const struct { std::string rows; int line; std::string shown; } bad[] = {
        {"\"A\nB\",divider,0.5,1\n", 2, "d.csv:2: the name holds a line break or a control character: \"A\\nB\""},
        {"A\x1B[2J,divider,0.5,1\n", 2, "d.csv:2: the name holds a line break or a control character: \"A\\x1B[2J\""},
        {"A,divider,20dBm,1\n", 2, "d.csv:2: the target is not a value: \"20dBm\""},
        {"A,resistance,1e999,1\n", 2, "d.csv:2: the target is not a value: \"1e999\""},
        {"A,divider,8000dB,1\n", 2, "d.csv:2: the target is not a value: \"8000dB\""},
        // A quote left open gathers no more than one record's bytes.
        {"\"A\n" + std::string(3000, 'x') + "\n" + std::string(3000, 'x') + "\n", 4,
         "d.csv:4: the record is longer than 4096 bytes"},
        {"A,divider,0.5,1\n\xFF\xFE,divider,0.5,1\n", 3,
         "d.csv:3: the text is neither UTF-8 nor CP932: \"\\xFF\\xFE,divider,0.5,1\""},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(ReadBomDesignText(header + c.rows, "d.csv", targets, error)) << c.shown;
        EXPECT_EQ(error.m_nLine, c.line) << c.shown;
        EXPECT_EQ(FileErrorText(error), c.shown);
    }
}

// The circuit's columns, in an order of their own, each row written by column name.
const std::vector<std::string> kCircuitHeader = {"fix", "power_max", "name", "current_max", "pattern", "iadj",
                                                 "target", "current_min", "limit", "load", "vin", "vref"};

std::string CircuitDesign(const std::vector<std::pair<std::string, std::string>>& given)
{
    std::string header, row;
    for (const std::string& column : kCircuitHeader) {
        std::string value = column == "name" ? "T" : column == "limit" ? "1" : "";
        // The loop runs on after a match, so a later pair for the same column replaces an earlier
        // one. The cases of bad values rely on this.
        for (const auto& [name, v] : given)
            if (name == column)
                value = v;
        header += column + ",";
        row += value + ",";
    }
    // Each column added a comma behind it; left in place, the last one would open a thirteenth
    // column without a name.
    header.pop_back();
    row.pop_back();
    return header + "\n" + row + "\n";
}

TEST(BomDesign, CircuitColumnsAreReadAsTheOptionsRead)
{
    // Infinity stands for no upper limit on current or power, while 0 stands for a supply, load or
    // adjust current that was not given.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        std::vector<std::pair<std::string, std::string>> given;
        CCircuit want;
    };
    const auto circuit = [](double vin, double load, double iadj, double lo, double hi, double watts) {
        CCircuit c;
        c.m_dVin = vin, c.m_dLoad = load, c.m_dIadj = iadj;
        c.m_dCurrentMin = lo, c.m_dCurrentMax = hi, c.m_dPowerMax = watts;
        return c;
    };
    CCircuit ri = circuit(12.0, 0.0, 0.0, 0.0, kInf, kInf);
    // Ri is the same leg name for each pattern with two legs.
    ri.m_eFixedLeg = EFixedLeg::Ri, ri.m_dFixedLegOhms = 10000.0;
    CCircuit rf = circuit(0.0, 0.0, 0.0, 0.0, kInf, kInf);
    // Other is the leg that is not Ri; here it is given as Rf.
    rf.m_eFixedLeg = EFixedLeg::Other, rf.m_dFixedLegOhms = 240.0;
    CCircuit parts = circuit(0.0, 0.0, 0.0, 0.0, kInf, kInf);
    // A resistance has no legs, so its fix column lists parts instead, kept in the order written.
    parts.m_fixedValues = {1000.0, 2200.0};
    // Values may carry their unit or leave it out: 12V and 12, 1mA and 2m. One end of the current
    // range may be missing, and extra blanks around the fixed parts are ignored.
    const Case cases[] = {
        {{{"pattern", "divider"}, {"target", "0.5"}}, circuit(0.0, 0.0, 0.0, 0.0, kInf, kInf)},
        {{{"pattern", "divider"}, {"target", "3.3"}, {"vin", "12V"}, {"load", "100k"}, {"current_min", "100u"},
          {"current_max", "1mA"}, {"power_max", "0.1W"}},
         circuit(12.0, 1e5, 0.0, 1e-4, 1e-3, 0.1)},
        {{{"pattern", "divider"}, {"target", "3.3"}, {"vin", "12"}, {"current_max", "2m"}},
         circuit(12.0, 0.0, 0.0, 0.0, 2e-3, kInf)},
        {{{"pattern", "noninverting"}, {"target", "5"}, {"vref", "1.25"}, {"iadj", "50u"}, {"current_min", "5m"},
          {"power_max", "250m"}},
         circuit(0.0, 0.0, 5e-5, 5e-3, kInf, 0.25)},
        {{{"pattern", "divider"}, {"target", "3.3"}, {"vin", "12"}, {"fix", "Ri=10k"}}, ri},
        {{{"pattern", "inverting"}, {"target", "10"}, {"fix", "Rf=240"}}, rf},
        {{{"pattern", "resistance"}, {"target", "3.2k"}, {"fix", " 1k  2k2 "}}, parts},
    };
    for (const Case& c : cases) {
        const std::string text = CircuitDesign(c.given);
        std::vector<CBomDesignTarget> targets;
        CFileError error;
        ASSERT_TRUE(ReadBomDesignText(text, "d.csv", targets, error)) << text << FileErrorText(error);
        ASSERT_EQ(targets.size(), 1u);
        const CCircuit& got = targets[0].m_circuit;
        // Exact equality also suits the limits left at infinity, where a check on the difference
        // would fail because infinity minus infinity is not a number.
        EXPECT_EQ(got.m_dVin, c.want.m_dVin) << text;
        EXPECT_EQ(got.m_dLoad, c.want.m_dLoad) << text;
        EXPECT_EQ(got.m_dIadj, c.want.m_dIadj) << text;
        EXPECT_EQ(got.m_dCurrentMin, c.want.m_dCurrentMin) << text;
        EXPECT_EQ(got.m_dCurrentMax, c.want.m_dCurrentMax) << text;
        EXPECT_EQ(got.m_dPowerMax, c.want.m_dPowerMax) << text;
        EXPECT_EQ(got.m_eFixedLeg, c.want.m_eFixedLeg) << text;
        EXPECT_EQ(got.m_dFixedLegOhms, c.want.m_dFixedLegOhms) << text;
        EXPECT_EQ(got.m_fixedValues, c.want.m_fixedValues) << text;
    }
}

TEST(BomDesign, ABadCircuitValueIsRefusedAtItsLine)
{
    // A divider with a supply is valid as it stands, so each case built on it fails for the one
    // value it changes or adds.
    const std::vector<std::pair<std::string, std::string>> divider = {{"pattern", "divider"}, {"target", "3.3"},
                                                                      {"vin", "12"}};
    // The list is taken by value, so the shared base cases stay as they are and calls can be
    // nested to change two columns.
    const auto with = [](std::vector<std::pair<std::string, std::string>> given, std::string column,
                         std::string value) {
        given.emplace_back(std::move(column), std::move(value));  // the last given wins
        return given;
    };
    // The reference voltage is what makes iadj, current and power limits permissible on a gain
    // target.
    const std::vector<std::pair<std::string, std::string>> regulator = {
        {"pattern", "noninverting"}, {"target", "5"}, {"vref", "1.25"}};
    // A ratio alone says nothing about currents, so current and power limits need vin or vref. The
    // two current columns are joined into one range for the message: 2m and 1m show as 2m:1m, and
    // a missing minimum as :0. The legs that may be fixed depend on the pattern, Ri or Ro for a
    // divider and Ri or Rf for a gain.
    const struct { std::vector<std::pair<std::string, std::string>> given; std::string shown; } cases[] = {
        {with(divider, "vin", "0"), "d.csv:2: vin is not a positive voltage: \"0\""},
        {with(divider, "vin", "12x"), "d.csv:2: vin is not a positive voltage: \"12x\""},
        {with(divider, "load", "-5k"), "d.csv:2: load is not a resistance: \"-5k\""},
        {with(regulator, "iadj", "-1u"), "d.csv:2: iadj is not a current of 0 or more: \"-1u\""},
        {with(divider, "power_max", "0"), "d.csv:2: power_max is not a positive power: \"0\""},
        {with(with(divider, "current_min", "2m"), "current_max", "1m"),
         "d.csv:2: current_min to current_max: its minimum above its maximum: \"2m:1m\""},
        {with(divider, "current_max", "0"), "d.csv:2: current_min to current_max: not a range of currents: \":0\""},
        {with(regulator, "vin", "12"), "d.csv:2: vin and load belong to a divider target only"},
        {with({{"pattern", "resistance"}, {"target", "1k"}}, "load", "1k"),
         "d.csv:2: vin and load belong to a divider target only"},
        {with({{"pattern", "noninverting"}, {"target", "4"}}, "iadj", "50u"),
         "d.csv:2: iadj belongs to a noninverting target with vref only"},
        {with({{"pattern", "divider"}, {"target", "0.5"}}, "current_max", "1m"),
         "d.csv:2: current_min, current_max and power_max need vin or vref"},
        {with({{"pattern", "resistance"}, {"target", "1k"}}, "power_max", "1"),
         "d.csv:2: current_min, current_max and power_max need vin or vref"},
        {with(divider, "fix", "Rf=10k"), "d.csv:2: fix: not Ri=R or Ro=R: \"Rf=10k\""},
        {with(regulator, "fix", "Ro=10k"), "d.csv:2: fix: not Ri=R or Rf=R: \"Ro=10k\""},
        {with(divider, "fix", "Ri=1k Ro=2k"), "d.csv:2: fix: one leg only for a divider or a gain: \"Ri=1k Ro=2k\""},
        {with({{"pattern", "resistance"}, {"target", "1k"}}, "fix", "1k zz"), "d.csv:2: fix: not a resistance: \"zz\""},
    };
    for (const auto& c : cases) {
        const std::string text = CircuitDesign(c.given);
        std::vector<CBomDesignTarget> targets;
        CFileError error;
        EXPECT_FALSE(ReadBomDesignText(text, "d.csv", targets, error)) << text;
        EXPECT_EQ(FileErrorText(error), c.shown) << text;
        // A refused design leaves no targets behind, so a caller cannot go on with half of one.
        EXPECT_TRUE(targets.empty());
    }
}

TEST(BomDesign, ACp932DesignKeepsItsJapaneseNames)
{
    // 分圧 and ｹﾞｲﾝ as a Japanese spreadsheet saves them.
    const std::string text = "name,pattern,target,limit\r\n\x95\xAA\x88\xB3,divider,0.5,1\r\n\xB9\xDE\xB2\xDD,inverting,10,1\r\n";
    // The bytes that start both names cannot begin a UTF-8 character, so the text is not valid
    // UTF-8 and has to be read as CP932.
    std::vector<CBomDesignTarget> targets;
    CFileError error;
    ASSERT_TRUE(ReadBomDesignText(text, "d.csv", targets, error)) << FileErrorText(error);
    ASSERT_EQ(targets.size(), 2u);
    // Names come out as UTF-8 whatever the file used. The second name grows from four bytes in the
    // file to twelve, three for each half-width character.
    EXPECT_EQ(targets[0].m_strName, "分圧");
    EXPECT_EQ(targets[1].m_strName, "ｹﾞｲﾝ");
}

TEST(BomDesign, AFileThatCannotBeReadIsNamed)
{
    std::vector<CBomDesignTarget> targets;
    CFileError error;
    EXPECT_FALSE(ReadBomDesignFile("/nonexistent/design.csv", targets, error));
    EXPECT_EQ(error.m_strFile, "/nonexistent/design.csv");
    EXPECT_EQ(error.m_nLine, 0);
    EXPECT_FALSE(ReadBomDesignFile("/dev/zero", targets, error));
    EXPECT_EQ(error.m_nLine, 1);
}

}  // namespace
