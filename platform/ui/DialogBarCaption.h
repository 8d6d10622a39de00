#pragma once

#include <QPoint>
#include <QWidget>

class CControlBar;
class QLabel;
class QToolButton;

// The small caption of a floating bar: its name and a close box that hides it. Dragged
// by the caption the bar's window follows the pointer and, dropped over the top or the
// bottom band of the main window, docks there; a double click docks it where it was.
class CDialogBarCaption : public QWidget {
public:
    CDialogBarCaption(CControlBar* bar, const QString& name, QWidget* parent);

    QLabel* GetText() const { return m_pText; }
    QToolButton* GetCloseBox() const { return m_pClose; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CControlBar* m_pBar;
    QLabel* m_pText;
    QToolButton* m_pClose;
    bool m_bDragging = false;
    bool m_bMoved = false;  // the drag moved the bar: a plain click docks nothing
    QPoint m_grab;  // the pointer's place in the bar's window when the drag began
};
