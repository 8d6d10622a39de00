/*
 * Checks that AfxMessageBox hands its text and type to an installed handler and returns that
 * handler's answer, and that without one it prints to stderr and answers IDOK. The handler is
 * state shared by the whole process, so each test ends with none installed; the second test
 * depends on this when it expects no earlier handler.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MessageBox, InstalledHandlerGetsTextAndTypeAndIsPutBack)
{
    std::vector<std::pair<std::string, unsigned>> shown;
    {
        CScopedMessageBoxHandler scope([&](std::string_view text, unsigned type) {
            shown.emplace_back(std::string(text), type);
            return IDCANCEL;
        });
        EXPECT_EQ(AfxMessageBox("データがありません"), IDCANCEL);
        EXPECT_EQ(AfxMessageBox("x", MB_OK | MB_ICONEXCLAMATION), IDCANCEL);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], (std::pair<std::string, unsigned>{"データがありません", MB_OK}));
    // MB_OK is zero, so or-ing it in leaves just MB_ICONEXCLAMATION.
    EXPECT_EQ(shown[1].second, MB_ICONEXCLAMATION);

    // Back to no handler: the text goes to stderr and the box "answers" OK.
    testing::internal::CaptureStderr();
    EXPECT_EQ(AfxMessageBox("終了"), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "終了\n");
    EXPECT_EQ(shown.size(), 2u);
}

TEST(MessageBox, SetReturnsTheEarlierHandler)
{
    MessageBoxHandler first = [](std::string_view, unsigned) { return 7; };
    MessageBoxHandler before = SetMessageBoxHandler(first);
    EXPECT_FALSE(before);
    MessageBoxHandler previous = SetMessageBoxHandler(nullptr);
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous("", MB_OK), 7);
}

TEST(MessageBox, HandlerMayReplaceItselfWhileRunning)
{
    SetMessageBoxHandler([](std::string_view, unsigned) {
        SetMessageBoxHandler(nullptr); // destroys the installed function object
        // The answer still has to reach the caller, so the call must run on something that
        // outlives the installed object.
        return 5;
    });
    EXPECT_EQ(AfxMessageBox("once"), 5);
    testing::internal::CaptureStderr();
    EXPECT_EQ(AfxMessageBox("twice"), IDOK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "twice\n");
}
