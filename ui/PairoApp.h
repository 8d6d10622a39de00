#pragma once

#include "platform/ui/WinApp.h"

// The application: the profile root, the one document template, the command line, and
// the caret in the target box at start-up.
class CPairoApp : public CWinApp {
public:
    CPairoApp();
    bool InitInstance() override;
    void OnAppAbout();
};
