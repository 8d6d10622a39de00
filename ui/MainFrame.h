#pragma once

#include "platform/ui/DialogBar.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/StatusBar.h"
#include "settings/ExtendedInputs.h"

#include <QPoint>
#include <QRect>
#include <QSize>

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
    CDialogBar m_wndExtendedBar;  // under the operation bar, hidden on a first start

    // What the extended bar's controls hold now.
    ExtendedInputs GetExtendedInputs() const;

protected:
    int OnCreate(CREATESTRUCT& cs) override;
    void OnClose() override;
    void OnFrameFitted() override;

private:
    void OnUpdateExecute(CCmdUI* pCmdUI);
    // Vref counts with the non-inverting pattern only; otherwise its tooltip says so.
    void OnUpdateVref(CCmdUI* pCmdUI);
    void OnUpdateIndicatorFound(CCmdUI* pCmdUI);
    void RestoreInputs();
    void SaveInputs();
    bool CreateExtendedBar();
    void RestoreExtendedInputs(CREATESTRUCT& cs);
    bool OnExtendedBarCheck(unsigned nID);
    void OnChooseStockFile();
    void ShowStockFileName(const std::string& path);
    // The window grows by the bar's height and what the table lacks of its rows, and to
    // the extended table's width, as far as the screen allows, while the bar shows; it
    // moves left or up as far as it must to stay on the screen. Growth and move go again
    // when the bar hides. ExtendedGrowth is the bar's height and the table's width.
    QSize ExtendedGrowth(const QRect& window) const;
    // What the table's height lacks of the rows it shows at least with the bar.
    int TableRowsShortfall() const;
    // `before` is the frame's top left with the inner size, as before the toggle.
    void ResizeForExtendedBar(bool bShown, QRect before, QSize growth);

    ExtendedInputs m_extAtStart;  // as read at start; unchanged values are not rewritten
    QSize m_extGrowth;            // what showing the bar added to the window
    QPoint m_extShift;            // how far showing the bar moved the window
    std::string m_strStockFile;   // the chosen stock list, UTF-8
    IProfile& Profile() const;
};
