/*
 * Turns mouse, key and focus events into changes of the focus row, the anchor row and the
 * selection. Key moves and plain or Shift clicks go through MoveFocusTo, while Ctrl clicks and
 * drags set the focus row themselves. The anchor is the fixed end of a range: Shift moves and
 * drags leave it in place, so the range can grow and shrink around it. Single rows are invalidated
 * as the focus moves, but gaining or losing the keyboard focus repaints the whole viewport.
 */
#include "platform/ui/ListCtrlWidget.h"

// The list's keyboard, mouse and focus: moving the focus row, selecting, and the
// context-menu request.

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

// Takes any row number and clamps it, so callers can step past the ends: Page Up from row 2 with
// 10 visible rows asks for 2 - 10 + 1 = -7 and lands on row 0.
void CListCtrlWidget::MoveFocusTo(int nItem, Qt::KeyboardModifiers modifiers)
{
    // In an empty list the clamp below would get the bounds 0 and -1, which std::clamp does not
    // allow.
    if (ItemCount() == 0)
        return;
    nItem = std::clamp(nItem, 0, ItemCount() - 1);
    const int old = m_nFocus;
    m_nFocus = nItem;
    // Shift is tested first, so Ctrl+Shift extends the range too. Ctrl alone moves only the focus
    // and keeps selection and anchor.
    if (modifiers & Qt::ShiftModifier) {
        if (m_nAnchor < 0)
            m_nAnchor = nItem;
        SelectRange(m_nAnchor, nItem);
    } else if (!(modifiers & Qt::ControlModifier)) {
        m_nAnchor = nItem;
        SelectOnly(nItem);
    }
    InvalidateRow(old);
    InvalidateRow(nItem);
    EnsureVisible(nItem);
}

void CListCtrlWidget::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int row = RowAt(event->position().toPoint().y());
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (event->button() == Qt::RightButton) {
        // A right click on a row outside the selection selects that row alone.
        if (row >= 0 && !IsSelected(row))
            MoveFocusTo(row, Qt::NoModifier);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (row < 0) {
        if (!(mods & (Qt::ShiftModifier | Qt::ControlModifier)))
            SelectOnly(-1);
        return;
    }
    // Handled here because MoveFocusTo with Ctrl would neither toggle the row nor move the anchor
    // to it.
    if (mods & Qt::ControlModifier) {
        const int old = m_nFocus;
        m_nFocus = m_nAnchor = row;
        SetSelected(row, !IsSelected(row));
        InvalidateRow(old);
        InvalidateRow(row);
    } else
        MoveFocusTo(row, mods & Qt::ShiftModifier);
}

void CListCtrlWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_nAnchor < 0)
        return;
    // A pointer dragged outside the viewport counts as being on its nearest edge, so y = -5
    // becomes 0.
    const int y = std::clamp(event->position().toPoint().y(), 0, viewport()->height() - 1);
    const int row = RowAt(y);
    if (row >= 0 && row != m_nFocus) {
        const int old = m_nFocus;
        m_nFocus = row;
        SelectRange(m_nAnchor, row);
        InvalidateRow(old);
        EnsureVisible(row);
    }
}

void CListCtrlWidget::keyPressEvent(QKeyEvent* event)
{
    if (onKeyPress && onKeyPress(event)) {
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const int page = VisibleRows();
    const int focus = m_nFocus < 0 ? 0 : m_nFocus;
    switch (event->key()) {
    case Qt::Key_Up: MoveFocusTo(m_nFocus < 0 ? 0 : focus - 1, mods); break;
    case Qt::Key_Down: MoveFocusTo(m_nFocus < 0 ? 0 : focus + 1, mods); break;
    // Paging keeps one row of overlap: with 10 visible rows, row 20 goes up to 11 or down to 29.
    case Qt::Key_PageUp: MoveFocusTo(focus - page + 1, mods); break;
    case Qt::Key_PageDown: MoveFocusTo(focus + page - 1, mods); break;
    case Qt::Key_Home: MoveFocusTo(0, mods); break;
    case Qt::Key_End: MoveFocusTo(ItemCount() - 1, mods); break;
    case Qt::Key_Space:
        // Plain Space only adds the focus row to the selection; Ctrl+Space toggles it.
        if (m_nFocus >= 0)
            SetSelected(m_nFocus, (mods & Qt::ControlModifier) ? !IsSelected(m_nFocus) : true);
        break;
    default:
        // Returns before the accept below, so the base class decides whether the key travels on.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

void CListCtrlWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CListCtrlWidget::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void CListCtrlWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (onContextMenu)
        onContextMenu(event);
    event->accept();
}

bool CListCtrlWidget::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        UpdateScrollBars();
        LayoutHeader();
    }
    return QAbstractScrollArea::viewportEvent(event);
}
