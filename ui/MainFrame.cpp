/*
 * Runs the main window from creation to close. The constructor maps commands to handlers,
 * PreCreateWindow takes the place from the profile, and OnCreate builds the status bar and both
 * input bars before it fills their controls with the stored inputs. In between, the operation
 * bar's controls themselves hold its inputs. OnClose therefore reads them back while the window
 * still exists, writes inputs and place to the same profile, flushes it, and only then lets the
 * base class close the window.
 */
#include "ui/MainFrame.h"

#include "platform/Profile.h"
#include "platform/Language.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WinApp.h"
#include "resources/Resource.h"
#include "settings/OperateInputs.h"
#include "settings/SettingsKeys.h"
#include "settings/WindowPos.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The order here sets the pane indexes that OnCreate passes to SetPaneInfo.
const unsigned kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_FOUND,
    ID_INDICATOR_NUM,
};

} // namespace

CMainFrame::CMainFrame()
{
    MapCommandEx<CFrameWnd>(ID_VIEW_OPERATE_BAR, &CFrameWnd::OnBarCheck);
    MapUpdateCommandUI<CFrameWnd>(ID_VIEW_OPERATE_BAR, &CFrameWnd::OnUpdateControlBarMenu);
    // Unlike the operation bar, this one has a check handler of its own, since toggling it also
    // resizes the window; its menu state still comes from the base class.
    MapCommandEx(ID_VIEW_EXTENDED_BAR, &CMainFrame::OnExtendedBarCheck);
    MapUpdateCommandUI<CFrameWnd>(ID_VIEW_EXTENDED_BAR, &CFrameWnd::OnUpdateControlBarMenu);
    MapCommand(IDC_EXT_STOCK, &CMainFrame::OnChooseStockFile);
    MapUpdateCommandUI(IDC_EXECUTE, &CMainFrame::OnUpdateExecute);
    MapUpdateCommandUI(IDC_EXT_VREF, &CMainFrame::OnUpdateVref);
    MapUpdateCommandUI(ID_INDICATOR_FOUND, &CMainFrame::OnUpdateIndicatorFound);
    MapCommand<CFrameWnd>(ID_HELP_FINDER, &CFrameWnd::OnHelpFinder);
    MapCommand<CFrameWnd>(ID_DEFAULT_HELP, &CFrameWnd::OnHelpFinder);
}

CMainFrame::~CMainFrame()
{
    // The window goes before the bars that wrap parts of it.
    DestroyWindow();
}

// The application must have its profile before the frame is created, as PreCreateWindow already
// reads from it.
IProfile& CMainFrame::Profile() const
{
    return *AfxGetApp()->GetProfile();
}

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.cx = kWindowWidth;
    cs.cy = kWindowHeight;
    const WindowPos stored = ReadWindowPos(Profile());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the window's own size stands in for the screen's, so that the clamp
    // still has an area to work with.
    const QSize size = screen != nullptr ? screen->geometry().size() : QSize(kWindowWidth, kWindowHeight);
    const WindowPos place = ClampWindowPos(stored, size.width(), size.height());
    cs.x = place.x;
    cs.y = place.y;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(CREATESTRUCT& cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR))
        return -1;
    if (!m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 200);
    m_wndStatusBar.SetPaneInfo(1, ID_INDICATOR_FOUND, SBPS_NORMAL, 200);
    if (!m_wndOperateBar.Create(this, IDD_OPERATE_BAR, CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, ID_VIEW_OPERATE_BAR))
        return -1;
    // The bar and the frame must both allow docking before the bar can be docked.
    m_wndOperateBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndOperateBar);
    if (!CreateExtendedBar())
        return -1;
    RestoreInputs();
    RestoreExtendedInputs(cs);
    return 0;
}

void CMainFrame::OnClose()
{
    SaveInputs();
    // Example: if showing the bar moved the window 40 to the left, m_extShift.x() is -40, and a
    // window now at x = 100 is stored as 100 - (-40) = 140.
    CPoint topLeft;
    // The base window's place: where showing the extended bar moved it is not stored.
    if (GetNormalPosition(topLeft))
        WriteWindowPos(Profile(), {topLeft.x - m_extShift.x(), topLeft.y - m_extShift.y()});
    // Lost inputs and history must not go unnoticed; the window closes all the same.
    if (!Profile().Flush())
        AfxMessageBox(AfxTranslate("設定を保存できませんでした。\n") + Profile().GetLocation(), MB_OK);
    CFrameWnd::OnClose();
}

void CMainFrame::OnUpdateFrameTitle(bool bAddToTitle)
{
    // The base class runs first and its caption is then replaced, which leaves the application's
    // name alone.
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    SetWindowText(AfxGetApp()->m_pszAppName);
}

void CMainFrame::OnUpdateExecute(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
}

void CMainFrame::OnUpdateIndicatorFound(CCmdUI* pCmdUI)
{
    // The pane fetches its text at each update, so changing m_strFound is enough to change what it
    // shows.
    pCmdUI->Enable(true);
    pCmdUI->SetText(m_strFound);
}

void CMainFrame::RestoreInputs()
{
    const StoredInputs inputs = ReadStoredInputs(Profile());
    if (auto* calcType = m_wndOperateBar.GetDlgItemAs<CComboBox>(IDC_CALC_TYPE))
        calcType->SetCurSel(inputs.calcType);
    if (auto* spin = m_wndOperateBar.GetDlgItemAs<CSpinButtonCtrl>(IDC_ERR_SPIN)) {
        // The range goes in before the position, which has to lie within it. The text is set last,
        // so the field ends up showing the stored text.
        spin->SetRange(kErrLimitNoMin, kErrLimitNoMax);
        spin->SetPos(inputs.spinPos);
        m_wndOperateBar.SetDlgItemText(IDC_ERR_LIMIT, inputs.errLimitText);
    }
    // The series is kept as the id of its radio button, not as an index; SaveInputs reads it back
    // in the same form.
    m_wndOperateBar.CheckRadioButton(IDC_E6, IDC_E24, static_cast<unsigned>(inputs.series));
    if (auto* target = m_wndOperateBar.GetDlgItemAs<CComboBox>(IDC_TARGET))
        for (const std::string& entry : inputs.history)
            target->AddString(entry);
}

void CMainFrame::SaveInputs()
{
    // A control that is not found leaves its field at the OperateInputs default, and that default
    // is then written.
    OperateInputs inputs;
    if (auto* calcType = m_wndOperateBar.GetDlgItemAs<CComboBox>(IDC_CALC_TYPE))
        inputs.calcType = calcType->GetCurSel();
    inputs.errLimitText = m_wndOperateBar.GetDlgItemText(IDC_ERR_LIMIT);
    inputs.series = static_cast<int>(m_wndOperateBar.GetCheckedRadioButton(IDC_E6, IDC_E24));
    if (auto* target = m_wndOperateBar.GetDlgItemAs<CComboBox>(IDC_TARGET)) {
        // Only the first kHistoryCount entries are stored, in list order; those further down are
        // dropped.
        const int n = std::min(target->GetCount(), kHistoryCount);
        for (int i = 0; i < n; ++i)
            inputs.history.push_back(target->GetLBText(i));
    }
    WriteInputs(Profile(), inputs);
    WriteExtendedInputs(Profile(), GetExtendedInputs(), m_extAtStart);
}
