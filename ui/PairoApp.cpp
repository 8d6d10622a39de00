/*
 * Binds the menu commands when the application object is built, then starts up in a fixed order:
 * profile root, document template, language, window, caret.
 */
#include "ui/PairoApp.h"

#include "document/PairoDoc.h"
#include "platform/ui/DocTemplate.h"
#include "resources/Resource.h"
#include "ui/AboutDlg.h"
#include "ui/MainFrame.h"
#include "ui/PairoView.h"

CPairoApp::CPairoApp()
{
    MapCommand(ID_APP_ABOUT, &CPairoApp::OnAppAbout);
    MapLanguageCommands();
}

bool CPairoApp::InitInstance()
{
    Enable3dControlsStatic();
    // Set before ApplyLanguage runs, because that reads the stored language from the profile.
    SetRegistryKey("Harrow Works");

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        IDR_MAINFRAME, [this] { return std::make_unique<CPairoDoc>(*GetProfile()); },
        [] { return std::make_unique<CMainFrame>(); }, [] { return std::make_unique<CPairoView>(); }));

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Comes before ProcessShellCommand so that the language is already in use when the window is
    // created; false ends the start-up.
    if (!ApplyLanguage(cmdInfo))
        return false;
    if (!ProcessShellCommand(cmdInfo))
        return false;

    // The caret goes to the target box, so a value can be typed at once.
    auto* frame = static_cast<CMainFrame*>(m_pMainWnd);
    frame->m_wndOperateBar.SetFocus();
    if (CWnd* target = frame->m_wndOperateBar.GetDlgItem(IDC_TARGET))
        target->SetFocus();
    return true;
}

void CPairoApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
