/*
 * Tests where the window is placed from its stored position. ReadWindowPos and WriteWindowPos pass
 * the edges through unchanged, and ClampWindowPos fits them to a given screen size afterwards. The
 * stored position may therefore lie off the screen.
 */
#include "settings/WindowPos.h"

#include <gtest/gtest.h>

#include <climits>

// The upper limit is applied before the lower one, so on a screen smaller than the window the left
// or top edge ends at 0, not at a negative place.
TEST(WindowPos, ClampedOntoTheScreenThenToNoLessThanZero)
{
    struct Case {
        int x, y, w, h;
        int cx, cy;
    };
    // The limits imply a window of 510 by 300: 640 - 510 = 130 and 480 - 300 = 180. At a width of
    // 500 the limit is -10, which becomes 0.
    const Case cases[] = {
        {400, 50, 640, 480, 130, 50},
        {50, 50, 640, 480, 50, 50},
        {-30, 300, 640, 480, 0, 180},
        {130, 180, 640, 480, 130, 180},  // exactly fits
        {131, 181, 640, 480, 130, 180},  // one past
        {50, 50, 500, 480, 0, 50},       // narrower than the window
        {-5000, 50, 500, 480, 0, 50},
        {50, 50, 640, 200, 50, 0},       // lower than the window
        {0, 0, 1920, 1080, 0, 0},
        {INT_MAX, INT_MAX, 1920, 1080, 1410, 780}, // would overflow in int
        {INT_MIN, INT_MIN, 1920, 1080, 0, 0},
        {50, 50, INT_MIN, INT_MIN, 0, 0},
    };
    for (const Case& c : cases) {
        const WindowPos pos = ClampWindowPos({c.x, c.y}, c.w, c.h);
        EXPECT_EQ(pos.x, c.cx) << c.x << "," << c.y << " on " << c.w << "x" << c.h;
        EXPECT_EQ(pos.y, c.cy) << c.x << "," << c.y << " on " << c.w << "x" << c.h;
    }
}

TEST(WindowPos, StoredEdgesReadSignedAndWriteUnclampedXThenY)
{
    CMemoryProfile profile;
    const WindowPos empty = ReadWindowPos(profile);
    EXPECT_EQ(empty.x, 50);
    EXPECT_EQ(empty.y, 50);

    WriteWindowPos(profile, {-30, 2000});
    // The two reads above are entries 0 and 1, the writes 2 and 3. ASSERT stops the test before a
    // shorter log is indexed.
    ASSERT_EQ(profile.m_log.size(), 4u);
    EXPECT_EQ(profile.m_log[2].entry, "Xpos");
    EXPECT_TRUE(profile.m_log[2].write);
    EXPECT_EQ(profile.m_log[3].entry, "Ypos");
    EXPECT_EQ(profile.m_log[3].section, "Settings");

    profile.m_log.clear();
    const WindowPos stored = ReadWindowPos(profile);
    EXPECT_EQ(stored.x, -30);
    EXPECT_EQ(stored.y, 2000);
    EXPECT_EQ(profile.m_log[0].entry, "Xpos");
    EXPECT_EQ(profile.m_log[1].entry, "Ypos");
    const WindowPos placed = ClampWindowPos(stored, 640, 480);
    EXPECT_EQ(placed.x, 0);
    EXPECT_EQ(placed.y, 180);
}
