#pragma once

#include "platform/ui/ControlBar.h"
#include "platform/ui/Wnd.h"

#include <QMargins>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CDocument;
class CIdleUpdater;
class CListView;
class CSingleDocTemplate;
class QMainWindow;
class QMenu;

// What the document template hands the frame for building its view.
struct CCreateContext {
    CDocument* m_pCurrentDoc = nullptr;
    std::function<std::unique_ptr<CListView>()> m_pNewView;
    CCmdTarget* m_pDocCommands = nullptr;      // the document's command target
    CSingleDocTemplate* m_pTemplate = nullptr;
};

// The main window: menu bar, accelerators, docked control bars, the view as client.
// Commands (menu, accelerators, bar controls) go to the active view (and through it
// its document), then to the frame's own map, then to the application. At idle moments
// the bars' items are updated through the same route; a menu is updated before it opens,
// and a menu item without any command handler is disabled.
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    bool LoadFrame(unsigned nIDResource, CCreateContext* pContext = nullptr);
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // The base creates the view; -1 stops the creation.
    virtual int OnCreate(CREATESTRUCT& cs);
    // The close box, the window menu's close and ID_APP_EXIT end here. The base closes
    // the document and destroys the window, which ends the application.
    virtual void OnClose();
    // Sets the caption from the document's title and the application's.
    virtual void OnUpdateFrameTitle(bool bAddToTitle);

    CFrameWnd* GetParentFrame() const override;
    QMainWindow* GetMainWindow() const;
    CListView* GetActiveView() const { return m_pActiveView; }
    void SetActiveView(CListView* pView);
    CDocument* GetActiveDocument() const;
    CCmdTarget* GetDocumentCommands(CDocument* pDoc) const;
    void InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible);
    void ActivateFrame(int nCmdShow);
    // Destroys the window and everything in it; the view with it.
    void DestroyWindow();

    // Control bars.
    void AddControlBar(CControlBar* pBar);
    void EnableDocking(unsigned long dwDockStyle);
    void DockControlBar(CControlBar* pBar, unsigned nDockBarID = 0);
    // Docks the bar on its side in a row of its own, after the bars docked there before
    // (under them at the top).
    void DockControlBarInNewRow(CControlBar* pBar);
    // Floats a bar that may dock in its own tool window at `point` (screen coordinates).
    void FloatControlBar(CControlBar* pBar, CPoint point);
    void ShowControlBar(CControlBar* pBar, bool bShow, bool bDelay = false);
    CControlBar* GetControlBar(unsigned nID) const;
    bool OnBarCheck(unsigned nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnUpdateKeyIndicator(CCmdUI* pCmdUI);
    void OnHelpFinder();

    // The message pane (status pane 0): a text, or the string of an ID.
    void SetMessageText(std::string_view text);
    void SetMessageText(unsigned nID);

    // The route; SendCommand/SendNotify start it here.
    bool OnCmdMsg(CCmdMsg& msg) override;
    bool SendCommand(unsigned nID);
    bool SendNotify(NMHDR* pNMHDR, LRESULT* pResult);
    // The idle update of the bars and panes (the platform calls it; tests may too).
    void OnIdleUpdateCmdUI();
    // Brings the actions of a menu up to date before it opens.
    void UpdateMenu(QMenu* menu);

    // Left and top of the window's restored (normal) rectangle, frame included; false
    // when the window has no place yet.
    bool GetNormalPosition(CPoint& topLeft) const;
    // Keeps the frame margins of the normal window, for GetNormalPosition.
    void RememberNormalFrame();

    // Where the Num Lock state comes from; nothing means unknown (pane left blank).
    std::function<std::optional<bool>()> m_numLockSource;

    // Once the window's frame is known, sizes the window so that frame and all have the
    // created size.
    void FitFrameOnce();

protected:
    void RunAccelerator(unsigned nID);
    // Called once, when the window has been framed and given its created size; its
    // layout is then the one the user sees.
    virtual void OnFrameFitted() {}

private:
    friend class CFrameWindowWidget;
    CCreateContext m_context;
    std::unique_ptr<CListView> m_pView;
    CListView* m_pActiveView = nullptr;
    std::vector<CControlBar*> m_controlBars;
    std::unique_ptr<CIdleUpdater> m_pIdle;
    CREATESTRUCT m_cs;
    bool m_bInClose = false;
    bool m_bFrameFitted = false;
    QMargins m_normalFrame;
};
