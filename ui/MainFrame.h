#pragma once

#include "platform/ui/DialogBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/StatusBar.h"

#include <string>

class IProfile;

// The main window: the operation bar at the top, the answer list, the status bar with
// the message pane, the found count and Num Lock. It opens at the stored place, keeps
// its caption to the application's title, and stores the bar's inputs, the target
// history and its place when it closes.
class CMainFrame : public CFrameWnd {
public:
    CMainFrame();
    ~CMainFrame() override;

    bool PreCreateWindow(CREATESTRUCT& cs) override;
    void OnUpdateFrameTitle(bool bAddToTitle) override;

    std::string m_strFound;       // text of status pane 1
    CDialogBar m_wndOperateBar;
    CStatusBar m_wndStatusBar;

protected:
    int OnCreate(CREATESTRUCT& cs) override;
    void OnClose() override;

private:
    void OnUpdateExecute(CCmdUI* pCmdUI);
    void OnUpdateIndicatorFound(CCmdUI* pCmdUI);
    void RestoreInputs();
    void SaveInputs();
    IProfile& Profile() const;
};
