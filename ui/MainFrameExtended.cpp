// The frame's share of the extended bar: creating and restoring it, showing it with the
// window grown to hold it, the stock-list chooser, and its values for saving.
#include "ui/MainFrame.h"

#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WinApp.h"
#include "resources/Resource.h"
#include "settings/SettingsKeys.h"
#include "ui/logic/ExtendedTable.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

bool CMainFrame::CreateExtendedBar()
{
    if (!m_wndExtendedBar.Create(this, IDD_EXTENDED_BAR, CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, ID_VIEW_EXTENDED_BAR))
        return false;
    m_wndExtendedBar.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    DockControlBarInNewRow(&m_wndExtendedBar);
    // The bar has no button of its own for Enter: it runs the operation bar's 実行.
    m_wndExtendedBar.SetDefaultCommand(IDC_EXECUTE);
    // Tab goes from 実行 on into the extended bar and from its last control back.
    m_wndOperateBar.LinkTabOrder(&m_wndExtendedBar);
    m_wndExtendedBar.LinkTabOrder(&m_wndOperateBar);
    ShowControlBar(&m_wndExtendedBar, false);
    return true;
}

void CMainFrame::RestoreExtendedInputs(CREATESTRUCT& cs)
{
    m_extAtStart = ReadExtendedInputs(Profile());
    const ExtendedInputs& in = m_extAtStart;
    CDialogBar& bar = m_wndExtendedBar;
    if (auto* series = bar.GetDlgItemAs<CComboBox>(IDC_EXT_SERIES))
        series->SetCurSel(in.nSeries);
    if (auto* resistors = bar.GetDlgItemAs<CComboBox>(IDC_EXT_RESISTORS))
        resistors->SetCurSel(in.nResistors - kExtResistorsMin);
    if (auto* shapes = bar.GetDlgItemAs<CComboBox>(IDC_EXT_SHAPES))
        shapes->SetCurSel(in.nShapes);
    bar.SetDlgItemText(IDC_EXT_TOLERANCE, in.strTolerance);
    bar.SetDlgItemText(IDC_EXT_MIN, in.strMin);
    bar.SetDlgItemText(IDC_EXT_MAX, in.strMax);
    bar.SetDlgItemText(IDC_EXT_EXCLUDE, in.strExclude);
    bar.SetDlgItemText(IDC_EXT_VREF, in.strVref);
    ShowStockFileName(in.strStockFile);
    if (auto* worst = bar.GetDlgItemAs<CButton>(IDC_EXT_WORST_CASE))
        worst->SetCheck(in.bWorstCase ? 1 : 0);
    if (!in.bVisible)
        return;
    // The window is not framed yet: the size asked for is the whole window's.
    m_extGrowth = ExtendedGrowth(QRect(cs.x, cs.y, cs.cx, cs.cy));
    ShowControlBar(&m_wndExtendedBar, true);
    cs.cx += m_extGrowth.width();
    cs.cy += m_extGrowth.height();
    GetMainWindow()->resize(cs.cx, cs.cy);
}

ExtendedInputs CMainFrame::GetExtendedInputs() const
{
    const CDialogBar& bar = m_wndExtendedBar;
    ExtendedInputs in;
    in.bVisible = bar.IsBarVisible();
    if (auto* series = bar.GetDlgItemAs<CComboBox>(IDC_EXT_SERIES))
        in.nSeries = std::max(0, series->GetCurSel());
    if (auto* resistors = bar.GetDlgItemAs<CComboBox>(IDC_EXT_RESISTORS))
        in.nResistors = resistors->GetCurSel() < 0 ? kDefExtResistors : resistors->GetCurSel() + kExtResistorsMin;
    if (auto* shapes = bar.GetDlgItemAs<CComboBox>(IDC_EXT_SHAPES))
        in.nShapes = std::max(0, shapes->GetCurSel());
    in.strTolerance = bar.GetDlgItemText(IDC_EXT_TOLERANCE);
    in.strMin = bar.GetDlgItemText(IDC_EXT_MIN);
    in.strMax = bar.GetDlgItemText(IDC_EXT_MAX);
    in.strExclude = bar.GetDlgItemText(IDC_EXT_EXCLUDE);
    in.strVref = bar.GetDlgItemText(IDC_EXT_VREF);
    in.strStockFile = m_strStockFile;
    if (auto* worst = bar.GetDlgItemAs<CButton>(IDC_EXT_WORST_CASE))
        in.bWorstCase = worst->GetCheck() != 0;
    return in;
}

void CMainFrame::ShowStockFileName(const std::string& path)
{
    m_strStockFile = path;
    CWnd* name = m_wndExtendedBar.GetDlgItem(IDC_EXT_STOCK_NAME);
    if (name == nullptr)
        return;
    // The bar shows the file's name, its tooltip the whole path.
    const QString full = ToQString(path);
    name->SetWindowText(path.empty() ? std::string() : ToUtf8(QFileInfo(full).fileName()));
    name->GetWidget()->setToolTip(full);
}

void CMainFrame::OnChooseStockFile()
{
    const std::string current = GetExtendedInputs().strStockFile;
    const std::optional<std::string> path =
        DoOpenFileDialog(GetWidget(), "在庫リストを開く", {"テキスト ファイル (*.txt)"}, current);
    if (!path)
        return;
    ShowStockFileName(*path);
    // Choosing a list means searching it.
    if (auto* series = m_wndExtendedBar.GetDlgItemAs<CComboBox>(IDC_EXT_SERIES))
        series->SetCurSel(kExtSeriesStock);
}

QSize CMainFrame::ExtendedGrowth(const QRect& window) const
{
    const QMainWindow* main = GetMainWindow();
    const QToolBar* bar = m_wndExtendedBar.GetToolBar();
    if (main == nullptr || bar == nullptr)
        return {};
    // The widest extended table: four resistors and the worst case, with the list's
    // frame and its vertical scroll bar.
    int table = 0;
    for (const CExtColumn& column : ExtendedColumns(4, true))
        table += ExtendedColumnWidth(column);
    const QStyle* style = QApplication::style();
    table += style->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int clientWidth = std::max(table, bar->sizeHint().width());
    const int frameWidth = std::max(0, window.width() - main->width());
    int width = std::max(0, clientWidth + frameWidth - window.width());
    int height = bar->sizeHint().height();

    // As far as the screen allows, from where the window stands.
    const QScreen* screen = QGuiApplication::screenAt(window.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect room = screen->availableGeometry();
        width = std::clamp(room.right() + 1 - window.right() - 1, 0, width);
        height = std::clamp(room.bottom() + 1 - window.bottom() - 1, 0, height);
    }
    return {width, height};
}

void CMainFrame::ResizeForExtendedBar(bool bShown, QSize before, QSize growth)
{
    QMainWindow* main = GetMainWindow();
    if (main == nullptr)
        return;
    // A maximised window keeps its size; the growth is not owed back then either.
    if (main->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
        m_extGrowth = {};
        return;
    }
    // From the size before the toggle: the window may already have grown to its new
    // minimum when the bar showed.
    if (bShown) {
        m_extGrowth = growth;
        main->resize(before + m_extGrowth);
    } else {
        // The hidden bar's room leaves the window's minimum first.
        if (QLayout* layout = main->layout())
            layout->activate();
        main->resize(before - m_extGrowth);
        m_extGrowth = {};
    }
}

bool CMainFrame::OnExtendedBarCheck(unsigned nID)
{
    QMainWindow* main = GetMainWindow();
    const bool show = !m_wndExtendedBar.IsBarVisible();
    // Measured while the bar is still hidden: a bar just shown is not laid out yet.
    const QSize growth = show && main != nullptr ? ExtendedGrowth(main->frameGeometry()) : QSize();
    const QSize before = main != nullptr ? main->size() : QSize();
    if (!OnBarCheck(nID))
        return false;
    ResizeForExtendedBar(show, before, growth);
    return true;
}
