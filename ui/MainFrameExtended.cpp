// The frame's share of the extended bar: creating and restoring it, showing it with the
// window grown to hold it, the stock-list chooser, and its values for saving.
#include "ui/MainFrame.h"

#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListCtrlWidget.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowRules.h"
#include "resources/Resource.h"
#include "settings/SettingsKeys.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/ExtendedTable.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QWindow>

void CMainFrame::OnUpdateVref(CCmdUI* pCmdUI)
{
    const auto* calcType = m_wndOperateBar.GetDlgItemAs<CComboBox>(IDC_CALC_TYPE);
    const int pattern = calcType != nullptr ? calcType->GetCurSel() : -1;
    pCmdUI->Enable(BarVoltageOf(pattern) != EBarVoltage::None);
    const std::string text = AfxLoadString(BarVoltageString(pattern));
    if (CWnd* vref = m_wndExtendedBar.GetDlgItem(IDC_EXT_VREF))
        vref->GetWidget()->setToolTip(ToQString(AfxExtractSubString(text, 0)));
    // The label keeps the last voltage's name while the box is disabled.
    if (BarVoltageOf(pattern) != EBarVoltage::None)
        m_wndExtendedBar.SetDlgItemText(IDC_EXT_VOLTS_LABEL, AfxExtractSubString(text, 1));
}

namespace {

// The rows that the table shows at least while the bar is shown, where the screen has room.
constexpr int kExtendedTableRows = 10;

CWindowArea AreaOf(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

QMargins FrameOf(const QWidget* main)
{
    const QWindow* window = main->windowHandle();
    return window != nullptr ? window->frameMargins() : QMargins();
}

QRect ScreenRoom(const QRect& window)
{
    const QScreen* screen = QGuiApplication::screenAt(window.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The height of a list's header, whether or not it has its columns yet (a window being
// created has none): a caption's size as the style draws it.
int HeaderHeight(const QHeaderView* header)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.text = QStringLiteral("計算結果");
    const QSize caption = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
    return std::max(header->sizeHint().height(), caption.height());
}

// The window's frame grown by `growth` where it stands, and moved, left or up, only as
// far as it must to stay on the screen.
CWindowArea GrownPlace(const QRect& frame, QSize growth)
{
    const CWindowArea wanted = {frame.x(), frame.y(), frame.width() + growth.width(), frame.height() + growth.height()};
    const QRect room = ScreenRoom(frame);
    return room.isValid() ? FitWindowToArea(wanted, AreaOf(room)) : wanted;
}

} // namespace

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
    bar.SetDlgItemText(IDC_EXT_FIX, in.strFix);
    ShowStockFileName(in.strStockFile);
    if (auto* worst = bar.GetDlgItemAs<CButton>(IDC_EXT_WORST_CASE))
        worst->SetCheck(in.bWorstCase ? 1 : 0);
    if (!in.bVisible)
        return;
    // The window is not framed yet: the size asked for is the whole window's. It grows
    // from its stored place as the toggle grows it.
    const QRect window(cs.x, cs.y, cs.cx, cs.cy);
    // The table's rows wait for the frame (OnFrameFitted).
    const CWindowArea place = GrownPlace(window, ExtendedGrowth(window));
    m_extGrowth = {place.cx - cs.cx, place.cy - cs.cy};
    m_extShift = {place.x - cs.x, place.y - cs.y};
    ShowControlBar(&m_wndExtendedBar, true);
    cs.x = place.x;
    cs.y = place.y;
    cs.cx = place.cx;
    cs.cy = place.cy;
    GetMainWindow()->resize(cs.cx, cs.cy);
    GetMainWindow()->move(cs.x, cs.y);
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
    in.strFix = bar.GetDlgItemText(IDC_EXT_FIX);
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
        DoOpenFileDialog(GetWidget(), AfxTranslate("在庫リストを開く"), {AfxTranslate("テキスト ファイル (*.txt)")}, current);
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
    const int width = std::max(0, clientWidth + frameWidth - window.width());
    return {width, bar->sizeHint().height()};
}

int CMainFrame::TableRowsShortfall() const
{
    // The view is the window's client before it is made the active one.
    const auto* list = qobject_cast<const CListCtrlWidget*>(GetMainWindow()->centralWidget());
    if (list == nullptr)
        return 0;
    // With room for the sideways scroll bar that a wide table may need; the header's
    // height does not wait for its columns.
    const int wanted =
        kExtendedTableRows * list->RowHeight() + QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int room = list->contentsRect().height() - HeaderHeight(list->Header());
    return std::max(0, wanted - room);
}

void CMainFrame::OnFrameFitted()
{
    // At start the window grew for the bar before it had its frame; the table's rows
    // are known only now.
    QMainWindow* main = GetMainWindow();
    if (!m_wndExtendedBar.IsBarVisible() || main == nullptr)
        return;
    if (QLayout* layout = main->layout())
        layout->activate();
    const int shortfall = TableRowsShortfall();
    if (shortfall <= 0)
        return;
    const QRect frame = main->frameGeometry();
    const CWindowArea place = GrownPlace(frame, {0, shortfall});
    const QSize growth(place.cx - frame.width(), place.cy - frame.height());
    const QPoint shift(place.x - frame.x(), place.y - frame.y());
    m_extGrowth += growth;
    m_extShift += shift;
    main->resize(main->size() + growth);
    main->move(main->pos() + shift);
}

void CMainFrame::ResizeForExtendedBar(bool bShown, QRect before, QSize growth)
{
    QMainWindow* main = GetMainWindow();
    if (main == nullptr)
        return;
    // A maximised window keeps its size; the growth is not owed back then either.
    if (main->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
        m_extGrowth = {};
        m_extShift = {};
        return;
    }
    // From the size before the toggle: the window may already have grown to its new
    // minimum when the bar showed.
    if (bShown) {
        const QRect frame(before.topLeft(), before.size().grownBy(FrameOf(main)));
        const CWindowArea place = GrownPlace(frame, growth);
        m_extGrowth = {std::max(0, place.cx - frame.width()), std::max(0, place.cy - frame.height())};
        m_extShift = QPoint(place.x, place.y) - frame.topLeft();
        main->resize(before.size() + m_extGrowth);
        if (!m_extShift.isNull())
            main->move(main->pos() + m_extShift);
    } else {
        // The hidden bar's room leaves the window's minimum first.
        if (QLayout* layout = main->layout())
            layout->activate();
        main->resize(before.size() - m_extGrowth);
        if (!m_extShift.isNull())
            main->move(main->pos() - m_extShift);
        m_extGrowth = {};
        m_extShift = {};
    }
}

bool CMainFrame::OnExtendedBarCheck(unsigned nID)
{
    QMainWindow* main = GetMainWindow();
    const bool show = !m_wndExtendedBar.IsBarVisible();
    // Measured while the bar is still hidden: a bar just shown is not laid out yet.
    const QSize growth =
        show && main != nullptr ? ExtendedGrowth(main->frameGeometry()) + QSize(0, TableRowsShortfall()) : QSize();
    // The frame's top left and the inner size.
    const QRect before = main != nullptr ? QRect(main->pos(), main->size()) : QRect();
    if (!OnBarCheck(nID))
        return false;
    ResizeForExtendedBar(show, before, growth);
    return true;
}
