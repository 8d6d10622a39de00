/*
 * Turns clicks on two arrow buttons, and the Up and Down keys of a buddy widget, into one signal
 * carrying +1 or -1. It stores no value itself; the receiver of the signal applies the step.
 */
#include "platform/ui/UpDown.h"

#include <QKeyEvent>
#include <QToolButton>

CUpDownWidget::CUpDownWidget(QWidget* parent)
    : QWidget(parent), m_pUp(new QToolButton(this)), m_pDown(new QToolButton(this))
{
    setFocusPolicy(Qt::NoFocus);
    int delta = +1;
    for (QToolButton* b : {m_pUp, m_pDown}) {
        b->setArrowType(delta > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setObjectName(delta > 0 ? "UpArrow" : "DownArrow");
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        // The lambda copies delta, so each button keeps its own sign although delta changes after
        // the first pass.
        connect(b, &QToolButton::clicked, this, [this, delta] { emit stepRequested(delta); });
        delta = -1;
    }
}

void CUpDownWidget::SetBuddy(QWidget* buddy, bool arrowKeys)
{
    if (m_pBuddy != nullptr)
        m_pBuddy->removeEventFilter(this);
    m_pBuddy = buddy;
    if (m_pBuddy != nullptr && arrowKeys)
        m_pBuddy->installEventFilter(this);
}

bool CUpDownWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBuddy && event->type() == QEvent::KeyPress && isEnabled()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keypad arrows carry KeypadModifier; arrows with Shift, Ctrl or Alt stay with the buddy.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                emit stepRequested(key->key() == Qt::Key_Up ? +1 : -1);
                // Swallows the key, so the buddy does not act on it too.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CUpDownWidget::resizeEvent(QResizeEvent*)
{
    // An odd height gives the spare pixel to the lower button: 15 splits into 7 and 8.
    const int upper = height() / 2;
    m_pUp->setGeometry(0, 0, width(), upper);
    m_pDown->setGeometry(0, upper, width(), height() - upper);
}
