// Reading a design: the columns, the values as the window reads them, and the bad lines.
#include "bom/BomDesign.h"
#include "valuetext/ValueText.h"

#include <gtest/gtest.h>

namespace {

TEST(BomDesign, ReadsTargetsByTheirColumns)
{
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
    EXPECT_EQ(targets[1].m_eKind, ETargetKind::Resistance);
    EXPECT_DOUBLE_EQ(targets[1].m_dTarget, 1500.0);
    EXPECT_EQ(targets[1].m_nLine, 4);
    EXPECT_DOUBLE_EQ(targets[2].m_dTarget, 20.0);  // the window reads a gain's magnitude
    EXPECT_EQ(targets[3].m_eKind, ETargetKind::Divider);
    EXPECT_DOUBLE_EQ(targets[3].m_dTarget, 0.5);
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
    std::vector<CFileError> notes;
    CFileError error;
    ASSERT_TRUE(ReadBomDesignText(header + "G,noninverting,20dB,1\nD,divider,-6dB,25\nE,divider,-6d,1\n", "d.csv",
                                  targets, error, &notes))
        << error.m_strReason;
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_DOUBLE_EQ(targets[0].m_dTarget, 10.0);
    EXPECT_DOUBLE_EQ(targets[1].m_dTarget, ParseTarget("-6d"));
    EXPECT_EQ(targets[1].m_dTarget, targets[2].m_dTarget);
    EXPECT_EQ(targets[1].m_dLimit, kBomMaxLimit);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(FileErrorText(notes[0]), "d.csv:3: the limit 25 is above 10; 10 is used");

    const struct { std::string rows; int line; std::string shown; } bad[] = {
        {"\"A\nB\",divider,0.5,1\n", 2, "d.csv:2: the name holds a line break or a control character: \"A\\nB\""},
        {"A\x1B[2J,divider,0.5,1\n", 2, "d.csv:2: the name holds a line break or a control character: \"A\\x1B[2J\""},
        {"A,divider,20dBm,1\n", 2, "d.csv:2: the target is not a value: \"20dBm\""},
        {"A,resistance,1e999,1\n", 2, "d.csv:2: the target is not a value: \"1e999\""},
        {"A,divider,8000dB,1\n", 2, "d.csv:2: the target is not a value: \"8000dB\""},
        {"A,divider,0.5,1\n\xFF\xFE,divider,0.5,1\n", 3,
         "d.csv:3: the text is neither UTF-8 nor CP932: \"\\xFF\\xFE,divider,0.5,1\""},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(ReadBomDesignText(header + c.rows, "d.csv", targets, error)) << c.shown;
        EXPECT_EQ(error.m_nLine, c.line) << c.shown;
        EXPECT_EQ(FileErrorText(error), c.shown);
    }
}

TEST(BomDesign, ACp932DesignKeepsItsJapaneseNames)
{
    // 分圧 and ｹﾞｲﾝ as a Japanese spreadsheet saves them.
    const std::string text = "name,pattern,target,limit\r\n\x95\xAA\x88\xB3,divider,0.5,1\r\n\xB9\xDE\xB2\xDD,inverting,10,1\r\n";
    std::vector<CBomDesignTarget> targets;
    CFileError error;
    ASSERT_TRUE(ReadBomDesignText(text, "d.csv", targets, error)) << FileErrorText(error);
    ASSERT_EQ(targets.size(), 2u);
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
