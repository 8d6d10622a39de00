#include "platform/ui/ControlBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolBar>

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

// A double click on a floating bar (not on one of its controls) docks it again.
class CControlBar::CDockFilter : public QObject {
public:
    explicit CDockFilter(CControlBar* bar) : m_pBar(bar) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && m_pBar->IsFloating() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_pBar->DockAgain();
            return true;
        }
        return false;
    }

private:
    CControlBar* m_pBar;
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
