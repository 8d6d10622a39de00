#pragma once

#include <QWidget>

class QToolButton;

// An up-down control: two arrow buttons, one above the other, that ask for a step of
// +1 (up) or -1 (down); the buddy edit box asks for the same with its arrow keys.
// It holds a position within a range and does not wrap.
class CUpDownWidget : public QWidget {
    Q_OBJECT
public:
    explicit CUpDownWidget(QWidget* parent = nullptr);

    void SetBuddy(QWidget* buddy, bool arrowKeys);
    QWidget* Buddy() const { return m_pBuddy; }

signals:
    void stepRequested(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_pUp;
    QToolButton* m_pDown;
    QWidget* m_pBuddy = nullptr;
};
