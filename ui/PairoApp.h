#pragma once

#include "platform/ui/WinApp.h"

#include <string>

// The application: the profile root, the one document template, the command line, the
// interface language, and the caret in the target box at start-up.
class CPairoApp : public CWinApp {
public:
    CPairoApp();
    bool InitInstance() override;
    void OnAppAbout();
    // The View menu's language items: the choice is stored for the next start.
    void OnViewLanguage(const std::string& code);

private:
    void MapLanguageCommands();
    // The language of this run (command line, setting, system); false for an unknown one.
    bool ApplyLanguage(const CCommandLineInfo& cmdInfo);
    std::string m_strChosenLanguage;
};
