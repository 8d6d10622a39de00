// The window layer's rules that need no window, as tables.
#include "platform/ui/WindowRules.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowRules, TheNextTabStopGoesOnFromWhereTheFocusIs)
{
    // The operation bar's order: pattern, target, three series buttons, limit, spin, execute.
    const std::vector<bool> bar = {true, true, false, false, false, true, false, true};
    struct Case {
        int current;
        bool forward;
        int want;
    };
    const Case cases[] = {
        {0, true, 1}, {1, true, 5}, {5, true, 7}, {7, true, 0},       // stop to stop, wrapping
        {2, true, 5}, {3, true, 5}, {4, true, 5},                     // from a series button
        {4, false, 1}, {2, false, 1}, {6, true, 7}, {6, false, 5},    // backwards, from the spin
        {0, false, 7}, {-1, true, 0}, {-1, false, 7}, {8, true, 0},   // nowhere
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextTabStop(bar, c.current, c.forward), c.want) << c.current << (c.forward ? " Tab" : " Shift+Tab");
    EXPECT_EQ(NextTabStop({false, false}, 0, true), -1);
    EXPECT_EQ(NextTabStop({}, -1, true), -1);
    EXPECT_EQ(NextTabStop({true}, 0, true), 0);
}

TEST(WindowRules, AWindowFitsTheScreensFreeArea)
{
    struct Case {
        CWindowArea wanted, area, want;
    };
    const Case cases[] = {
        {{0, 0, 644, 564}, {0, 0, 800, 600}, {0, 0, 644, 564}},        // fits as it is
        {{0, 0, 644, 564}, {0, 0, 640, 480}, {0, 0, 640, 480}},        // 640 by 480: as large as the area
        {{0, 0, 644, 564}, {0, 24, 640, 432}, {0, 24, 640, 432}},      // a panel at the top
        {{300, 200, 400, 300}, {0, 0, 640, 480}, {240, 180, 400, 300}}, // moved back inside
        {{-50, -10, 400, 300}, {0, 0, 640, 480}, {0, 0, 400, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitWindowToArea(c.wanted, c.area), c.want) << c.wanted.x << "," << c.wanted.y;
}

TEST(WindowRules, ABoxStandsCentredOnItsOwnersWholeFrame)
{
    // The owner's frame: 510 by 300 at 50,50 (a 20 px title bar included); the screen 1280 by 1024.
    const CWindowArea owner = {50, 50, 510, 300}, screen = {0, 0, 1280, 1024};
    struct Case {
        int cx, cy;
        CWindowArea area, want;
    };
    const Case cases[] = {
        {350, 185, screen, {130, 107, 350, 185}},     // the frames' centres meet
        {231, 134, screen, {189, 133, 231, 134}},     // an odd difference leans up
        {700, 440, screen, {0, 0, 700, 440}},         // larger than the owner: kept on the screen
        {350, 185, {0, 150, 1280, 874}, {130, 150, 350, 185}},  // a panel above: pushed below it
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentreOnOwner(owner, c.cx, c.cy, c.area), c.want) << c.cx << "x" << c.cy;
}

TEST(WindowRules, AFloatingBarDocksOverTheTopOrBottomBandOfTheWindow)
{
    // The window's frame 510 by 300 at 50,50; its table from y 160 to 320; bands reach 30 px in.
    const CWindowArea frame = {50, 50, 510, 300};
    struct Case {
        int x, y;
        CDockBand want;
    };
    const Case cases[] = {
        {100, 50, CDockBand::Top},     {100, 120, CDockBand::Top},  // the title, menu and bars
        {100, 189, CDockBand::Top},    {100, 190, CDockBand::None}, // the table's top, and past the band
        {300, 240, CDockBand::None},   {100, 290, CDockBand::None}, // the table's middle
        {100, 291, CDockBand::Bottom}, {559, 349, CDockBand::Bottom}, // down to the frame's corner
        {100, 350, CDockBand::None},   {49, 100, CDockBand::None},  // outside the frame
        {560, 100, CDockBand::None},   {100, 49, CDockBand::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DockBandAt(frame, 160, 320, 30, c.x, c.y), c.want) << c.x << "," << c.y;
    // A short table: the top band wins where the two meet.
    EXPECT_EQ(DockBandAt(frame, 160, 180, 30, 100, 175), CDockBand::Top);
}

TEST(WindowRules, AMenuItemsNameIsItsTextWithoutKeyOrDots)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ｵﾍﾟﾚｰﾄ ﾊﾞｰ (&O)", "ｵﾍﾟﾚｰﾄ ﾊﾞｰ"},
        {"拡張バー(&E)", "拡張バー"},
        {"計算結果を保存(&S)...", "計算結果を保存"},
        {"&Operation Bar", "Operation Bar"},
        {"(&)", "()"},
        {"", ""},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(MenuItemName(text), name) << text;
}

TEST(WindowRules, MenuTextsAsTheMenusShowThem)
{
    const std::pair<const char*, const char*> cases[] = {
        {"計算結果を保存(&S)...", "計算結果を保存(S)..."},
        {"ﾊﾞｰｼﾞｮﾝ情報(&A)...", "ﾊﾞｰｼﾞｮﾝ情報(A)..."},
        {"ｵﾍﾟﾚｰﾄ ﾊﾞｰ (&O)", "ｵﾍﾟﾚｰﾄ ﾊﾞｰ (O)"},
        {"A&&B", "A&B"},
        {"plain", "plain"},
        {"end&", "end"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(MenuTextAsShown(text), shown) << text;
}

TEST(WindowRules, TheSizeColumnOfTheFileList)
{
    const std::pair<long long, const char*> cases[] = {
        {0, "0 KB"},         {1, "1 KB"},          {1024, "1 KB"},           {1025, "2 KB"},
        {225, "1 KB"},       {1023 * 1024, "1,023 KB"}, {1024 * 1024, "1,024 KB"}, {1234567890, "1,205,633 KB"},
        {-1, "0 KB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FileSizeText(bytes), text) << bytes;
}

TEST(WindowRules, TheTypeColumnOfTheFileList)
{
    EXPECT_EQ(FileTypeText(true, ""), "ファイル フォルダー");
    EXPECT_EQ(FileTypeText(true, "txt"), "ファイル フォルダー");
    EXPECT_EQ(FileTypeText(false, "txt"), "TXT ファイル");
    EXPECT_EQ(FileTypeText(false, "Csv"), "CSV ファイル");
    EXPECT_EQ(FileTypeText(false, ""), "ファイル");
}

} // namespace

TEST(WindowRules, ControlsGrowToTheirTextsAndPushTheirRowOn)
{
    using Places = std::vector<CWindowArea>;
    struct Case {
        Places places;
        std::vector<int> needed;
        Places expected;
    };
    const Case cases[] = {
        // Everything fits: nothing moves.
        {{{0, 0, 40, 10}, {50, 0, 40, 10}}, {30, 40}, {{0, 0, 40, 10}, {50, 0, 40, 10}}},
        // The label grows by 15: the box after it moves, the next row does not.
        {{{0, 0, 40, 10}, {50, 0, 40, 10}, {0, 20, 40, 10}, {50, 20, 40, 10}}, {55, 0, 0, 0},
         {{0, 0, 55, 10}, {65, 0, 40, 10}, {0, 20, 40, 10}, {50, 20, 40, 10}}},
        // Two growths in one row add up; the tall control moves with both, the one below them with neither.
        {{{0, 0, 10, 10}, {20, 0, 10, 10}, {40, 0, 10, 30}, {20, 20, 10, 10}}, {15, 12, 0, 0},
         {{0, 0, 15, 10}, {25, 0, 12, 10}, {47, 0, 10, 30}, {20, 20, 10, 10}}},
        // Template order kept, whatever the left-to-right order; a control to the left stays.
        {{{50, 0, 10, 10}, {0, 0, 10, 10}}, {20, 0}, {{50, 0, 20, 10}, {0, 0, 10, 10}}},
        // A box overlapping the label's end still moves; missing widths count as fitting.
        {{{6, 8, 45, 10}, {50, 5, 80, 20}}, {60}, {{6, 8, 60, 10}, {65, 5, 80, 20}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitControlsToTexts(c.places, c.needed), c.expected);
}
