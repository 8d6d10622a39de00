/*
 * Shows a coloured strip with a name and a close button, and turns mouse input on it into window
 * moves and calls on the bar. Press, move and release share the drag state, and the bar hears of a
 * drop only if the window has moved. Docking and hiding are left to the bar.
 */
#include "platform/ui/DialogBarCaption.h"

#include "platform/ui/ControlBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

CDialogBarCaption::CDialogBarCaption(CControlBar* bar, const QString& name, QWidget* parent)
    : QWidget(parent), m_pBar(bar), m_pText(new QLabel(name, this)), m_pClose(new QToolButton(this))
{
    setObjectName("BarCaption");
    m_pText->setObjectName("BarCaptionText");
    m_pClose->setObjectName("BarCloseBox");
    // Drawn as an active caption: the selection's colours, a line of the bar's text high.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Highlight);
    m_pText->setForegroundRole(QPalette::HighlightedText);
    m_pText->setTextFormat(Qt::PlainText);
    // Presses on the name fall through to the caption, so a drag can start there too.
    m_pText->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A font 14 pixels high gives a 16-pixel caption and a 12-pixel close icon.
    const int height = fontMetrics().height() + 2;
    m_pClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_pClose->setAutoRaise(true);
    m_pClose->setFocusPolicy(Qt::NoFocus);
    m_pClose->setFixedSize(height, height);
    m_pClose->setIconSize(QSize(height - 4, height - 4));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pText, 1);
    layout->addWidget(m_pClose);
    setFixedHeight(height);
    QObject::connect(m_pClose, &QToolButton::clicked, this, [this] { m_pBar->OnCloseBox(); });
}

void CDialogBarCaption::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pBar->IsFloating())
        return QWidget::mousePressEvent(event);
    m_bDragging = true;
    m_bMoved = false;
    // With the pointer at (310, 205) and the window at (300, 200) this is (10, 5); a later pointer
    // at (350, 225) puts the window at (340, 220).
    m_grab = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    event->accept();
}

void CDialogBarCaption::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return QWidget::mouseMoveEvent(event);
    const QPoint to = event->globalPosition().toPoint() - m_grab;
    if (to != window()->frameGeometry().topLeft()) {
        window()->move(to);
        m_bMoved = true;
    }
    event->accept();
}

void CDialogBarCaption::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bDragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_bDragging = false;
    event->accept();
    if (m_bMoved)
        m_pBar->DropAt(event->globalPosition().toPoint());
}

void CDialogBarCaption::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pBar->IsFloating())
        return QWidget::mouseDoubleClickEvent(event);
    // The release that follows a double click then finds no drag and does not drop the bar again.
    m_bDragging = false;
    event->accept();
    m_pBar->DockAgain();
}
