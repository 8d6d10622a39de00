#pragma once

// The one fixture of the desktop program's tests: the offscreen platform, a settings
// folder of each test's own, and message boxes and modal windows that fail the test
// unless it expects them.

#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "ui/MainFrame.h"
#include "ui/PairoApp.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Starts the program on `profile` (null: the per-user store in this test's folder),
    // with the arguments after the program's name.
    CPairoApp& StartApp(IProfile* profile, std::vector<std::string> arguments = {});
    // The application object as StartApp makes it, before its start-up runs.
    CPairoApp& MakeApp(IProfile* profile, std::vector<std::string> arguments = {});
    // Closes the main window as its close box does, and ends the application object.
    void CloseApp();
    CMainFrame& Frame() const;
    // Runs the pending events and the idle update.
    void Idle();

    // The next message box must show this text (it is answered OK).
    void ExpectMessageBox(std::string text);
    // Lets message boxes through to the real Qt box (for tests that answer it).
    void UseRealMessageBoxes();

    // Calls `answer` with the modal widget named `objectName` once it shows on top (a
    // dialog that a command opens and waits on). None within the guard time fails the
    // test, and whatever modal widget is on top then is closed.
    void WhenModal(const char* objectName, std::function<void(QWidget*)> answer);

    QString TempPath(const QString& name) const { return m_dir.filePath(name); }

    CMemoryProfile m_profile;
    std::unique_ptr<CPairoApp> m_pApp;
    std::vector<std::string> m_seenBoxes;

private:
    int RecordMessageBox(std::string_view text);
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    std::deque<std::string> m_expectedBoxes;
    std::optional<CScopedMessageBoxHandler> m_baseBoxes;
    std::optional<CScopedMessageBoxHandler> m_appBoxes;
    std::vector<std::unique_ptr<QTimer>> m_watchers;
    std::shared_ptr<int> m_pAwaited = std::make_shared<int>(0);  // watchers still waiting
    std::unique_ptr<QTimer> m_pWatchdog;
};
