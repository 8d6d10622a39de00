/*
 * Runs the main window from creation to destruction and routes commands through it. LoadFrame
 * builds the widget, menu and shortcuts, lets OnCreate make the view and only then starts the idle
 * updates; InitialUpdateFrame makes the view active and can show the window. Commands and
 * notifications sent here pass through OnCmdMsg, where the first target that takes one ends the
 * route. Move and resize events drive the fitting to the requested outer size and the record of
 * the normal frame margins.
 */
#include "platform/ui/FrameWnd.h"

#include "platform/Document.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/IdleUpdate.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/NumLock.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WinApp.h"
#include "resources/AfxRes.h"
#include "resources/Resources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShortcut>
#include <QToolBar>
#include <QWindow>

// The frame's widget: its close request goes to OnClose, and it offers no menu of its
// own for hiding bars.
class CFrameWindowWidget : public QMainWindow {
public:
    explicit CFrameWindowWidget(CFrameWnd* frame) : m_pFrame(frame) {}

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps Qt from closing the window by itself; OnClose decides. The flag
        // drops further close requests that arrive while OnClose runs. The frame must outlive that
        // call, since the flag is cleared afterwards, which is why CloseAllDocuments puts off
        // destroying it.
        event->ignore();
        if (m_pFrame != nullptr && !m_pFrame->m_bInClose) {
            m_pFrame->m_bInClose = true;
            m_pFrame->OnClose();
            m_pFrame->m_bInClose = false;
        }
    }
    QMenu* createPopupMenu() override { return nullptr; }
    // A window manager reports the frame around the window only once it has framed it.
    void moveEvent(QMoveEvent* event) override
    {
        QMainWindow::moveEvent(event);
        if (m_pFrame != nullptr) {
            m_pFrame->FitFrameOnce();
            m_pFrame->RememberNormalFrame();
        }
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QMainWindow::resizeEvent(event);
        if (m_pFrame != nullptr) {
            m_pFrame->FitFrameOnce();
            m_pFrame->RememberNormalFrame();
        }
    }

private:
    CFrameWnd* m_pFrame;
};

namespace {

// An entry for S with FCONTROL and FSHIFT becomes Ctrl+Shift+S: key and modifiers are bits of one
// int.
QKeySequence AcceleratorKeys(const AccelEntry& entry)
{
    int key = QtKeyFromVirtualKey(entry.key);
    if (entry.flags & FCONTROL) key |= Qt::ControlModifier;
    if (entry.flags & FSHIFT) key |= Qt::ShiftModifier;
    if (entry.flags & FALT) key |= Qt::AltModifier;
    return QKeySequence(key);
}

class CActionCmdUI : public CCmdUI {
public:
    explicit CActionCmdUI(QAction* action) : m_pAction(action) {}
    void Enable(bool bOn) override
    {
        CCmdUI::Enable(bOn);
        if (m_pAction->isEnabled() != bOn)
            m_pAction->setEnabled(bOn);
    }
    void SetCheck(int nCheck) override
    {
        // An action that is not checkable shows no mark, so it becomes checkable the first time a
        // handler sets a check, even to 0.
        if (!m_pAction->isCheckable())
            m_pAction->setCheckable(true);
        if (m_pAction->isChecked() != (nCheck != 0))
            m_pAction->setChecked(nCheck != 0);
    }
    void SetText(std::string_view text) override
    {
        const QString t = ToQString(text);
        if (m_pAction->text() != t)
            m_pAction->setText(t);
    }

private:
    QAction* m_pAction;
};

} // namespace

CFrameWnd::CFrameWnd() : m_numLockSource(&QueryNumLockIndicator)
{
    MapCommandEx(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck);
    MapUpdateCommandUI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu);
    MapUpdateCommandUI(ID_INDICATOR_NUM, &CFrameWnd::OnUpdateKeyIndicator);
}

CFrameWnd::~CFrameWnd()
{
    DestroyWindow();
}

void CFrameWnd::DestroyWindow()
{
    // The idle callback walks m_controlBars, so the updater goes before the list is emptied. The
    // list holds plain pointers and does not delete the bars.
    m_pIdle.reset();
    m_controlBars.clear();
    if (m_pView != nullptr && m_pView->GetDocument() != nullptr)
        m_pView->GetDocument()->RemoveView(m_pView.get());
    m_pActiveView = nullptr;
    QWidget* widget = GetWidget();
    m_pView.reset();
    delete widget;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT&)
{
    // Overrides can put a place and size into the struct, or return false to stop LoadFrame before
    // any widget exists.
    return true;
}

bool CFrameWnd::LoadFrame(unsigned nIDResource, CCreateContext* pContext)
{
    // A copy, since the caller's context may be a local variable, as in OpenDocumentFile. The
    // document, command target and template it points to are not owned.
    if (pContext != nullptr)
        m_context = *pContext;
    m_cs = {};
    m_cs.style = WS_VISIBLE;
    if (!PreCreateWindow(m_cs))
        return false;

    auto* main = new CFrameWindowWidget(this);
    main->setObjectName("IDR_MAINFRAME");
    main->setAttribute(Qt::WA_DeleteOnClose, false);
    Attach(main, nIDResource, nullptr);
    if (const char* const* xpm = FindIconResource(nIDResource))
        main->setWindowIcon(QPixmap(xpm));
    // A zero size means none was asked for, and Qt's default stands. The requested size is that of
    // the whole window but is applied to the inner area here; FitFrameOnce corrects it later.
    if (m_cs.cx > 0 && m_cs.cy > 0)
        main->resize(m_cs.cx, m_cs.cy);
    main->move(m_cs.x, m_cs.y);

    if (const MenuResource* menu = FindMenuResource(nIDResource)) {
        main->menuBar()->setObjectName("MenuBar");
        BuildMenuBar(main->menuBar(), *menu, this);
    }
    if (const AccelResource* accel = FindAccelResource(nIDResource)) {
        for (const AccelEntry& entry : accel->entries) {
            // The shortcuts are children of the widget, and the widget is the connection's context
            // too, so none can call back once it is deleted.
            auto* shortcut = new QShortcut(AcceleratorKeys(entry), main);
            shortcut->setContext(Qt::WindowShortcut);
            const unsigned id = entry.id;
            QObject::connect(shortcut, &QShortcut::activated, main, [this, id] { RunAccelerator(id); });
        }
    }

    if (OnCreate(m_cs) == -1) {
        DestroyWindow();
        return false;
    }
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    // Comes last, so that no idle update meets a half-built frame.
    m_pIdle = std::make_unique<CIdleUpdater>([this] { OnIdleUpdateCmdUI(); });
    return true;
}

int CFrameWnd::OnCreate(CREATESTRUCT&)
{
    if (!m_context.m_pNewView)
        return 0;
    m_pView = m_context.m_pNewView();
    if (m_pView == nullptr || !m_pView->Create(this, AFX_IDW_PANE_FIRST))
        return -1;
    if (m_context.m_pCurrentDoc != nullptr)
        m_context.m_pCurrentDoc->AddView(m_pView.get());
    GetMainWindow()->setCentralWidget(m_pView->GetWidget());
    return 0;
}

void CFrameWnd::OnClose()
{
    if (m_context.m_pTemplate != nullptr)
        m_context.m_pTemplate->CloseAllDocuments();
    else if (GetWidget() != nullptr)
        GetWidget()->hide();
}

void CFrameWnd::OnUpdateFrameTitle(bool bAddToTitle)
{
    std::string title;
    CWinApp* app = AfxGetApp();
    if (app != nullptr)
        title = app->m_pszAppName;
    // Document "list.txt" in application "Viewer" gives "list.txt - Viewer"; an untitled document
    // leaves the application's name alone.
    if (bAddToTitle && GetActiveDocument() != nullptr && !GetActiveDocument()->GetTitle().empty())
        title = GetActiveDocument()->GetTitle() + " - " + title;
    SetWindowText(title);
}

CFrameWnd* CFrameWnd::GetParentFrame() const
{
    return const_cast<CFrameWnd*>(this);
}

QMainWindow* CFrameWnd::GetMainWindow() const
{
    return static_cast<QMainWindow*>(GetWidget());
}

void CFrameWnd::SetActiveView(CListView* pView)
{
    m_pActiveView = pView;
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    // Before InitialUpdateFrame no view has been made active by this class, so the document given
    // to LoadFrame is used.
    return m_pActiveView != nullptr ? m_pActiveView->GetDocument() : m_context.m_pCurrentDoc;
}

CCmdTarget* CFrameWnd::GetDocumentCommands(CDocument* pDoc) const
{
    return pDoc != nullptr && pDoc == m_context.m_pCurrentDoc ? m_context.m_pDocCommands : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, bool bMakeVisible)
{
    if (m_pView != nullptr) {
        SetActiveView(m_pView.get());
        if (pDoc != nullptr && m_pView->GetDocument() == pDoc)
            m_pView->OnInitialUpdate();
    }
    if (bMakeVisible) {
        CWinApp* app = AfxGetApp();
        ActivateFrame(app != nullptr ? app->m_nCmdShow : SW_SHOWNORMAL);
    }
    OnUpdateFrameTitle(true);
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    QMainWindow* main = GetMainWindow();
    if (main == nullptr)
        return;
    // FitFrameOnce does nothing for a hidden window, so showing comes first.
    ShowWindow(nCmdShow);
    FitFrameOnce();
    main->raise();
    main->activateWindow();
}

void CFrameWnd::FitFrameOnce()
{
    // The place and size asked for were of the whole window: once the frame around it
    // is known, the inner size gives way to it.
    QMainWindow* main = GetMainWindow();
    if (m_bFrameFitted || main == nullptr || !main->isVisible() || m_cs.cx <= 0 || m_cs.cy <= 0)
        return;
    QWindow* window = main->windowHandle();
    const QMargins m = window != nullptr ? window->frameMargins() : QMargins();
    // Null margins mean that the window is not framed yet, or has no frame: nothing is marked as
    // done, and the next move or resize event tries again.
    if (m.isNull())
        return;
    // Set before resize(), whose event calls this method again. A window framed while maximised,
    // minimised or full screen also counts as done and keeps its size.
    m_bFrameFitted = true;
    if (main->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    // For 800 x 600 with margins of 1 left, right and below and 30 above, the inner size is 798 x
    // 569. move() places the outer frame, so x and y go in unchanged.
    main->resize(m_cs.cx - m.left() - m.right(), m_cs.cy - m.top() - m.bottom());
    main->move(m_cs.x, m_cs.y);
    OnFrameFitted();
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    const std::optional<bool> on = m_numLockSource ? m_numLockSource() : std::nullopt;
    // An unset source, an unknown state and Num Lock off all end the same way: the pane is
    // disabled.
    pCmdUI->Enable(on.value_or(false));
}

void CFrameWnd::OnHelpFinder()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(0, HELP_FINDER);
}

void CFrameWnd::SetMessageText(std::string_view text)
{
    for (CControlBar* bar : m_controlBars)
        if (auto* status = dynamic_cast<CStatusBar*>(bar)) {
            status->SetWindowText(text);
            return;
        }
}

void CFrameWnd::SetMessageText(unsigned nID)
{
    SetMessageText(AfxExtractSubString(AfxLoadString(nID), 0));
}

bool CFrameWnd::OnCmdMsg(CCmdMsg& msg)
{
    if (m_pActiveView != nullptr && m_pActiveView->OnCmdMsg(msg))
        return true;
    // An active view passes messages on to its document itself, so the document's commands are
    // asked here only when there is no such view.
    if (m_pActiveView == nullptr)
        if (CCmdTarget* doc = GetDocumentCommands(m_context.m_pCurrentDoc); doc && doc->OnCmdMsg(msg))
            return true;
    if (CWnd::OnCmdMsg(msg))
        return true;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(msg);
}

bool CFrameWnd::SendCommand(unsigned nID)
{
    CCmdMsg msg{CCmdMsg::Command, nID, nullptr, nullptr, nullptr};
    return OnCmdMsg(msg);
}

bool CFrameWnd::SendNotify(NMHDR* pNMHDR, LRESULT* pResult)
{
    CCmdMsg msg{CCmdMsg::Notify, pNMHDR->idFrom, nullptr, pNMHDR, pResult};
    return OnCmdMsg(msg);
}

void CFrameWnd::RunAccelerator(unsigned nID)
{
    if (SendCommand(nID))
        return;
    // Nothing handles the clipboard commands: they do in a text box what its own keys do.
    QWidget* focus = QApplication::focusWidget();
    auto* edit = qobject_cast<QLineEdit*>(focus);
    // An editable combo box can hold the focus in place of its inner line edit; lineEdit() is null
    // for one that cannot be edited.
    if (edit == nullptr)
        if (auto* combo = qobject_cast<QComboBox*>(focus))
            edit = combo->lineEdit();
    if (edit == nullptr)
        return;
    if (nID == ID_EDIT_COPY) edit->copy();
    if (nID == ID_EDIT_CUT) edit->cut();
    if (nID == ID_EDIT_PASTE) edit->paste();
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    if (GetWidget() == nullptr)
        return;
    for (CControlBar* bar : m_controlBars)
        bar->OnUpdateCmdUI(this, true);
}

void CFrameWnd::UpdateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const unsigned id = MenuActionId(action);
        if (id == 0 || action->isSeparator())
            continue;
        // A fresh object for each action keeps one handler's answer from carrying over to the next
        // item.
        CActionCmdUI state(action);
        state.m_nID = id;
        state.DoUpdate(*this, true);
    }
}

void CFrameWnd::RememberNormalFrame()
{
    // A window manager draws a maximised window with other (often no) borders; the
    // restored rectangle is framed as the normal window was.
    QMainWindow* main = GetMainWindow();
    if (main == nullptr || (main->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    if (QWindow* window = main->windowHandle(); window != nullptr && !window->frameMargins().isNull())
        m_normalFrame = window->frameMargins();
}

bool CFrameWnd::GetNormalPosition(CPoint& topLeft) const
{
    QMainWindow* main = GetMainWindow();
    if (main == nullptr)
        return false;
    const Qt::WindowStates states = main->windowState();
    if (!(states & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))) {
        const QPoint p = main->pos();  // the frame's top left
        topLeft = {p.x(), p.y()};
        return true;
    }
    // normalGeometry() leaves the frame out, while pos() includes it. A normal rectangle at 101,
    // 130 with margins of 1 left and 30 above gives 100, 100, the point pos() would report in the
    // normal state.
    QRect normal = main->normalGeometry();
    if (!normal.isValid())
        return false;
    // The normal window's own frame, not the one around the window as it is now.
    topLeft = {normal.left() - m_normalFrame.left(), normal.top() - m_normalFrame.top()};
    return true;
}
