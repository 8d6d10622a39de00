#pragma once

#include "platform/MessageBox.h"
#include "platform/ui/CmdTarget.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CFrameWnd;
class CHelpWindow;
class CSingleDocTemplate;
class IProfile;

enum : unsigned {
    HELP_CONTEXT = 0x0001,
    HELP_FINDER = 0x000B,
};

// The command line: with no argument a new document, with a file name the open path.
// Qt's own options are taken out before (QApplication consumes them); an argument that
// starts with "-" is a flag. The one flag known is "--lang CODE" (or "--lang=CODE"), the
// interface language for this run.
class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing };
    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const std::string& param, bool bFlag, bool bLast);

    int m_nShellCommand = FileNew;
    std::string m_strFileName;
    // The language asked for (TakeLanguageOption).
    std::optional<std::string> m_strLanguage;
};

// The application object: its name, the profile store, the document template, the
// command line, help, and the last stop of the command route. One at a time.
class CWinApp : public CCmdTarget {
public:
    // The name comes from string AFX_IDS_APP_TITLE when none is given.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual bool InitInstance();
    virtual int ExitInstance();

    // The profile store: a per-user store named after the maker and the application
    // (CSettingsProfile), unless one was given with SetProfile before.
    void SetRegistryKey(std::string_view company);
    void SetProfile(IProfile* pProfile);
    // Switches the interface language (SetLanguage) and names the application in it.
    bool UseLanguage(std::string_view code);
    IProfile* GetProfile() const { return m_pProfile; }
    std::uint32_t GetProfileInt(std::string_view section, std::string_view entry, int def);
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value);
    std::string GetProfileString(std::string_view section, std::string_view entry, std::string_view def = {});
    bool WriteProfileString(std::string_view section, std::string_view entry, std::string_view value);

    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> pTemplate);
    CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }

    // The arguments after the program's name; by default those Qt left over.
    void SetCommandLine(std::vector<std::string> arguments);
    // The system's interface languages, preferred first; by default those Qt reads from
    // the environment.
    void SetSystemLanguages(std::vector<std::string> languages);
    std::vector<std::string> GetSystemLanguages() const;
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    bool ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    void OnFileNew();
    bool OpenDocumentFile(const std::string& path);

    void Enable3dControlsStatic() {}

    // Opens the help window on the help file (HELP_FINDER: its contents).
    void WinHelp(unsigned long dwData, unsigned nCmd = HELP_CONTEXT);
    // The help file, with the program's name and the extension ".html": beside the program,
    // else in ../share/pairo/ (HelpFileCandidates).
    void SetHelpFilePath(std::string path) { m_strHelpFilePath = std::move(path); }
    const std::string& GetHelpFilePath() const { return m_strHelpFilePath; }
    // The help file F1 opens: the interface language's beside the help file, where it exists.
    std::string GetLanguageHelpFilePath() const;
    CHelpWindow* GetHelpWindow() const { return m_pHelpWindow.get(); }

    // ID_APP_EXIT: the same close request as the window's close box.
    void OnAppExit();
    // The main window closed: the store is written out and the event loop ends.
    void OnMainWindowClosed();

    // The name as the window shows it, in the interface language (UseLanguage).
    std::string m_pszAppName;
    // The name in the source language, which the settings store is named after.
    std::string m_pszProfileName;
    CFrameWnd* m_pMainWnd = nullptr;
    int m_nCmdShow;

private:
    std::unique_ptr<IProfile> m_pOwnProfile;
    IProfile* m_pProfile = nullptr;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    std::optional<std::vector<std::string>> m_commandLine;
    std::optional<std::vector<std::string>> m_systemLanguages;
    std::string m_strHelpFilePath;
    std::unique_ptr<CHelpWindow> m_pHelpWindow;
    CScopedMessageBoxHandler m_messageBox;
};

CWinApp* AfxGetApp();
CFrameWnd* AfxGetMainWnd();

// The program's run on its application object: InitInstance, then the event loop until
// the main window closes. A start-up that fails ends at once, through ExitInstance, with
// the exit status 1.
int AfxWinMain(CWinApp& app);
