#include "ui_fixture.h"

#include "platform/Language.h"

#include <QDir>
#include <QSettings>
#include <QWidget>

namespace {

int g_argc = 1;
char g_arg0[] = "pairo";
char* g_argv[] = {g_arg0, nullptr};

} // namespace

void UiTest::SetUpTestSuite()
{
    if (QApplication::instance() != nullptr)
        return;
    // The offscreen platform, with the options a test binary may give it (a screen of
    // its own size).
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until the process ends: one application object per process.
    new QApplication(g_argc, g_argv);
}

void UiTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    // Relative names (the save dialog's first proposal) land in the test's folder.
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    // Any per-user store made in this test lives in its folder.
    qputenv("XDG_CONFIG_HOME", m_dir.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
    m_baseBoxes.emplace([this](std::string_view text, unsigned) { return RecordMessageBox(text); });

    // A modal window that no watcher waits for would stop the test for ever: after a
    // while it fails the test and is closed.
    m_pWatchdog = std::make_unique<QTimer>();
    auto strikes = std::make_shared<int>(0);
    QObject::connect(m_pWatchdog.get(), &QTimer::timeout, m_pWatchdog.get(), [this, strikes] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || *m_pAwaited > 0) {
            *strikes = 0;
            return;
        }
        if (++*strikes < 100)
            return;
        *strikes = 0;
        ADD_FAILURE() << "a modal window that the test did not expect: "
                      << modal->metaObject()->className() << " \"" << modal->objectName().toStdString() << "\"";
        modal->close();
    });
    m_pWatchdog->start(50);
}

void UiTest::TearDown()
{
    if (m_pApp != nullptr)
        CloseApp();
    m_watchers.clear();
    m_pWatchdog.reset();
    m_baseBoxes.reset();
    EXPECT_TRUE(m_expectedBoxes.empty()) << "a message box that was expected did not show: "
                                         << (m_expectedBoxes.empty() ? "" : m_expectedBoxes.front());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QCoreApplication::processEvents();
    QDir::setCurrent(m_oldCurrent);
}

int UiTest::RecordMessageBox(std::string_view text)
{
    m_seenBoxes.emplace_back(text);
    if (!m_expectedBoxes.empty() && m_expectedBoxes.front() == text)
        m_expectedBoxes.pop_front();
    else
        ADD_FAILURE() << "unexpected message box: " << text;
    return IDOK;
}

CPairoApp& UiTest::StartApp(IProfile* profile, std::vector<std::string> arguments)
{
    MakeApp(profile, std::move(arguments));
    EXPECT_TRUE(m_pApp->InitInstance());
    Idle();
    return *m_pApp;
}

CPairoApp& UiTest::MakeApp(IProfile* profile, std::vector<std::string> arguments)
{
    m_pApp = std::make_unique<CPairoApp>();
    // The application installs the real box; the test's recorder goes over it.
    m_appBoxes.emplace([this](std::string_view text, unsigned) { return RecordMessageBox(text); });
    if (profile != nullptr)
        m_pApp->SetProfile(profile);
    m_pApp->SetCommandLine(std::move(arguments));
    // The program's own language whatever the machine's; a test asks for another with --lang.
    m_pApp->SetSystemLanguages({"ja-JP"});
    m_pApp->SetHelpFilePath(TempPath("pairo.html").toStdString());
    return *m_pApp;
}

void UiTest::CloseApp()
{
    if (m_pApp->m_pMainWnd != nullptr && m_pApp->m_pMainWnd->GetWidget() != nullptr)
        m_pApp->m_pMainWnd->GetWidget()->close();
    QCoreApplication::processEvents();
    m_appBoxes.reset();
    m_pApp.reset();
    SetLanguage(kSourceLanguage);
}

CMainFrame& UiTest::Frame() const
{
    return *static_cast<CMainFrame*>(m_pApp->m_pMainWnd);
}

void UiTest::Idle()
{
    QCoreApplication::processEvents();
    if (m_pApp != nullptr && m_pApp->m_pMainWnd != nullptr)
        m_pApp->m_pMainWnd->OnIdleUpdateCmdUI();
}

void UiTest::ExpectMessageBox(std::string text)
{
    m_expectedBoxes.push_back(std::move(text));
}

void UiTest::UseRealMessageBoxes()
{
    m_appBoxes.reset();
}

void UiTest::WhenModal(const char* objectName, std::function<void(QWidget*)> answer)
{
    auto timer = std::make_unique<QTimer>();
    QTimer* t = timer.get();
    auto polls = std::make_shared<int>(0);
    std::shared_ptr<int> awaited = m_pAwaited;
    ++*awaited;
    QObject::connect(t, &QTimer::timeout, t, [t, polls, awaited, name = QString(objectName), answer] {
        // Only the dialog on top takes input; another watcher may be waiting for it.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->isVisible() && modal->objectName() == name) {
            t->stop();
            --*awaited;
            answer(modal);
            return;
        }
        // A guard against waiting for ever on a dialog that never opens: the one on top
        // is closed so that the test goes on and fails.
        if (++*polls > 500) {
            t->stop();
            --*awaited;
            ADD_FAILURE() << "no modal window " << name.toStdString() << " opened";
            if (modal != nullptr)
                modal->close();
        }
    });
    t->start(10);
    m_watchers.push_back(std::move(timer));
}
