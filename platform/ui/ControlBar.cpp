#include "platform/ui/ControlBar.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/WindowRules.h"

#include <QEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// A floating bar is a frameless tool window that Qt's own dragging moves and docks; a
// docked one is a plain child that its frame's layout keeps in its place.
void SetFloating(QToolBar* bar, bool floating)
{
    const bool visible = !bar->isHidden();
    bar->hide();
    bar->setWindowFlags((floating ? Qt::Tool : Qt::Widget) | Qt::FramelessWindowHint);
    if (visible)
        bar->show();
    emit bar->topLevelChanged(floating);
}

} // namespace

// A double click on a floating bar (not on one of its controls) docks it again; a drag
// of the bar itself that moved it and ends over a band of the frame docks it there.
class CControlBar::CDockFilter : public QObject {
public:
    explicit CDockFilter(CControlBar* bar) : m_pBar(bar) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonPress &&
            type != QEvent::MouseButtonRelease)
            return false;
        if (!m_pBar->IsFloating() || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        auto* bar = static_cast<QWidget*>(watched);
        if (type == QEvent::MouseButtonDblClick) {
            m_pBar->DockAgain();
            return true;
        }
        if (type == QEvent::MouseButtonPress) {
            m_pressedAt = bar->pos();
        } else if (bar->pos() != m_pressedAt) {
            // After Qt's own drag has ended, which may have docked the bar already.
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            QTimer::singleShot(0, bar, [owner = m_pBar, at] { owner->DropAt(at); });
        }
        return false;
    }

private:
    CControlBar* m_pBar;
    QPoint m_pressedAt;  // the floating window's place when the button went down
};

CControlBar::CControlBar() = default;
CControlBar::~CControlBar() = default;

bool CControlBar::IsBarVisible() const
{
    return GetWidget() != nullptr && !GetWidget()->isHidden();
}

void CControlBar::EnableDocking(unsigned long dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (bar == nullptr)
        return;
    Qt::ToolBarAreas areas;
    if (dwDockStyle & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (dwDockStyle & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    bar->setAllowedAreas(areas);
    bar->setMovable(areas != Qt::NoToolBarArea);
    bar->setFloatable(areas != Qt::NoToolBarArea);
    if (m_pDockFilter == nullptr) {
        m_pDockFilter = std::make_unique<CDockFilter>(this);
        bar->installEventFilter(m_pDockFilter.get());
    }
}

bool CControlBar::IsFloating() const
{
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    return bar != nullptr && bar->isFloating();
}

void CControlBar::Float(CPoint point)
{
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    if (bar == nullptr || !bar->isFloatable())
        return;
    if (!bar->isFloating())
        SetFloating(bar, true);
    bar->move(point.x, point.y);
}

void CControlBar::DockAgain()
{
    if (auto* bar = qobject_cast<QToolBar*>(GetWidget()); bar != nullptr && bar->isFloating())
        SetFloating(bar, false);
}

void CControlBar::DropAt(QPoint point)
{
    CFrameWnd* frame = GetParentFrame();
    auto* bar = qobject_cast<QToolBar*>(GetWidget());
    QMainWindow* main = frame != nullptr ? frame->GetMainWindow() : nullptr;
    if (bar == nullptr || main == nullptr || !bar->isFloating())
        return;
    const QRect outer = main->frameGeometry();
    QRect client = main->centralWidget() != nullptr ? main->centralWidget()->geometry() : main->rect();
    client.moveTopLeft(main->mapToGlobal(client.topLeft()));
    // The bands reach into the client by the bar's height, but leave its middle half.
    const int reach = std::min(bar->height(), client.height() / 4);
    const CDockBand band = DockBandAt({outer.x(), outer.y(), outer.width(), outer.height()}, client.top(),
                                      client.bottom(), reach, point.x(), point.y());
    if (band == CDockBand::None)
        return;
    const unsigned long side = band == CDockBand::Top ? CBRS_ALIGN_TOP : CBRS_ALIGN_BOTTOM;
    if (!(m_dwDockStyle & side))
        return;
    // Where it was docked last, when that is the band's side; else in a row of its own.
    const Qt::ToolBarArea area = side == CBRS_ALIGN_TOP ? Qt::TopToolBarArea : Qt::BottomToolBarArea;
    if (main->toolBarArea(bar) == area)
        DockAgain();
    else if (side == CBRS_ALIGN_TOP)
        frame->DockControlBarInNewRow(this);
    else
        frame->DockControlBar(this, side);
}

void CControlBar::OnCloseBox()
{
    // Through the frame's command of the bar's ID, as the View menu sends it.
    CFrameWnd* frame = GetParentFrame();
    if (frame != nullptr && !frame->SendCommand(GetDlgCtrlID()))
        frame->ShowControlBar(this, false);
}
