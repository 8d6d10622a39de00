/*
 * Runs the application object from start-up to exit and keeps the one current instance that the
 * free functions hand out. The command line is parsed into a CCommandLineInfo, whose command then
 * opens a new or a named document through the document template. Settings pass through one profile
 * pointer, which may be empty: reads then give the caller's default and writes report false. When
 * the main window closes, the settings are flushed before the event loop is told to quit.
 */
#include "platform/ui/WinApp.h"

#include "platform/HelpFile.h"
#include "platform/Profile.h"
#include "platform/SettingsProfile.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/MessageBoxWidget.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Wnd.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

namespace {

// The slot lives in a function so that it is initialised on first use. It is null before the
// constructor and after the destructor of the current application.
CWinApp*& CurrentApp()
{
    static CWinApp* app = nullptr;
    return app;
}

// The name in the source language: the settings store is named after it, whatever the
// interface language.
std::string AppName(const char* given)
{
    if (given != nullptr)
        return given;
    const char* title = FindResourceString(AFX_IDS_APP_TITLE);
    return title != nullptr ? title : "";
}

} // namespace

CWinApp* AfxGetApp()
{
    return CurrentApp();
}

CFrameWnd* AfxGetMainWnd()
{
    return CurrentApp() != nullptr ? CurrentApp()->m_pMainWnd : nullptr;
}

void CCommandLineInfo::ParseParam(const std::string& param, bool bFlag, bool)
{
    // The first argument that is no flag becomes the file to open; flags and later names are
    // ignored.
    if (bFlag || !m_strFileName.empty())
        return;
    m_strFileName = param;
    m_nShellCommand = FileOpen;
}

CWinApp::CWinApp(const char* lpszAppName)
    : m_pszAppName(AfxTranslate(AppName(lpszAppName))), m_pszProfileName(AppName(lpszAppName)),
      m_nCmdShow(SW_SHOWNORMAL),
      m_messageBox([caption = m_pszAppName](std::string_view text, unsigned type) {
          return ShowMessageBoxWidget(text, type, AfxTranslate(caption));
      })
{
    CurrentApp() = this;
    MapCommand(ID_APP_EXIT, &CWinApp::OnAppExit);

    const QFileInfo program(QCoreApplication::applicationFilePath());
    m_strHelpFilePath = ChooseHelpFile(
        HelpFileCandidates(ToUtf8(program.absolutePath()), ToUtf8(program.completeBaseName())),
        [](const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); });

    // Qt's own dialogs (the file dialog, its questions) speak the program's language.
    ::SetLanguage(CurrentLanguage());
}

CWinApp::~CWinApp()
{
    // The windows and the document before the store they write to.
    m_pDocTemplate.reset();
    m_pHelpWindow.reset();
    m_pMainWnd = nullptr;
    // Clears the slot only while it still names this object, so that an application constructed
    // later stays current.
    if (CurrentApp() == this)
        CurrentApp() = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    if (m_pProfile != nullptr)
        m_pProfile->Flush();
    return 0;
}

void CWinApp::SetRegistryKey(std::string_view company)
{
    // A store already set wins, so SetProfile has to come before this call to replace the default
    // store. A second call changes nothing.
    if (m_pProfile != nullptr)
        return;
    m_pOwnProfile = std::make_unique<CSettingsProfile>(company, m_pszProfileName);
    m_pProfile = m_pOwnProfile.get();
}

void CWinApp::SetProfile(IProfile* pProfile)
{
    // The store is borrowed, not owned: it must live until ExitInstance has flushed it.
    m_pProfile = pProfile;
}

bool CWinApp::UseLanguage(std::string_view code)
{
    if (!SetLanguage(code))
        return false;
    // Translates from the source-language name, since m_pszAppName may already be in another
    // language. When the switch fails, the shown name stays as it was.
    m_pszAppName = AfxTranslate(m_pszProfileName);
    return true;
}

std::uint32_t CWinApp::GetProfileInt(std::string_view section, std::string_view entry, int def)
{
    // Without a store a negative default wraps in the unsigned result: -1 comes back as
    // 4294967295.
    return m_pProfile != nullptr ? m_pProfile->GetProfileInt(section, entry, def) : static_cast<std::uint32_t>(def);
}

bool CWinApp::WriteProfileInt(std::string_view section, std::string_view entry, int value)
{
    return m_pProfile != nullptr && m_pProfile->WriteProfileInt(section, entry, value);
}

std::string CWinApp::GetProfileString(std::string_view section, std::string_view entry, std::string_view def)
{
    return m_pProfile != nullptr ? m_pProfile->GetProfileString(section, entry, def) : std::string(def);
}

bool CWinApp::WriteProfileString(std::string_view section, std::string_view entry, std::string_view value)
{
    return m_pProfile != nullptr && m_pProfile->WriteProfileString(section, entry, value);
}

void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate)
{
    m_pDocTemplate = std::move(pTemplate);
}

void CWinApp::SetCommandLine(std::vector<std::string> arguments)
{
    m_commandLine = std::move(arguments);
}

void CWinApp::SetSystemLanguages(std::vector<std::string> languages)
{
    m_systemLanguages = std::move(languages);
}

std::vector<std::string> CWinApp::GetSystemLanguages() const
{
    // An empty list that was set explicitly counts as an answer; the system is asked only when no
    // list was set.
    return m_systemLanguages.has_value() ? *m_systemLanguages : SystemUiLanguages();
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    std::vector<std::string> arguments;
    if (m_commandLine.has_value())
        arguments = *m_commandLine;
    else {
        const QStringList args = QCoreApplication::arguments();
        // Starts at 1 because Qt's list begins with the program's name.
        for (qsizetype i = 1; i < args.size(); ++i)
            arguments.push_back(ToUtf8(args[i]));
    }
    // Comes before the loop, because the code after a separate "--lang" has no dash and ParseParam
    // would take it for the file name.
    rCmdInfo.m_strLanguage = TakeLanguageOption(arguments);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // A lone "-" is no flag and passes as a file name. Only one dash is cut off, so "--x"
        // reaches ParseParam as "-x".
        const bool flag = arg.size() > 1 && arg[0] == '-';
        rCmdInfo.ParseParam(flag ? arg.substr(1) : arg, flag, i + 1 == arguments.size());
    }
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // OnFileNew returns nothing, so the presence of a main window serves as the sign of
        // success.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName);
    default:
        return true;
    }
}

void CWinApp::OnFileNew()
{
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->OpenDocumentFile(nullptr);
}

bool CWinApp::OpenDocumentFile(const std::string& path)
{
    return m_pDocTemplate != nullptr && m_pDocTemplate->OpenDocumentFile(path.c_str()) != nullptr;
}

void CWinApp::WinHelp(unsigned long, unsigned)
{
    // The help window is built on first use and then kept. Its file is chosen anew at each call,
    // so a language switch shows at the next one.
    if (m_pHelpWindow == nullptr)
        m_pHelpWindow = std::make_unique<CHelpWindow>();
    if (!m_pHelpWindow->Open(GetLanguageHelpFilePath()))
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_LAUNCH_HELP), MB_OK);
}

std::string CWinApp::GetLanguageHelpFilePath() const
{
    return HelpFileForLanguage(m_strHelpFilePath, CurrentLanguage(), kSourceLanguage,
                               [](const std::string& path) { return QFileInfo(ToQString(path)).isFile(); });
}

void CWinApp::OnAppExit()
{
    // close() only asks: the window's close event can still refuse, and the application then goes
    // on running.
    if (m_pMainWnd != nullptr && m_pMainWnd->GetWidget() != nullptr)
        m_pMainWnd->GetWidget()->close();
}

int AfxWinMain(CWinApp& app)
{
    if (!app.InitInstance()) {
        app.ExitInstance();
        return 1;
    }
    return QCoreApplication::exec();
}

void CWinApp::OnMainWindowClosed()
{
    // Cleared first, so that AfxGetMainWnd gives null to code that runs during ExitInstance.
    m_pMainWnd = nullptr;
    ExitInstance();
    // Ends the application's event loop; nothing happens where none runs.
    QCoreApplication::quit();
}
