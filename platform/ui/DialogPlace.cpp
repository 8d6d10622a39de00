#include "platform/ui/DialogPlace.h"

#include "platform/ui/WindowRules.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins FrameMargins(const QWidget* w)
{
    const QWindow* window = w->windowHandle();
    return window != nullptr ? window->frameMargins() : QMargins();
}

CWindowArea Area(const QRect& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

// Moves the dialog's frame to the centre of its owner's, taking `margins` as its frame.
void Place(QWidget* dialog, const QMargins& margins)
{
    const QWidget* owner = dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible())
        return;
    const QScreen* screen = owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen != nullptr ? screen->availableGeometry() : owner->frameGeometry();
    const QSize size = dialog->size().grownBy(margins);
    const CWindowArea place = CentreOnOwner(Area(owner->frameGeometry()), size.width(), size.height(), Area(free));
    // A window that has no frame yet takes its frame's place as its own: the assumed
    // frame goes round it.
    const QPoint inset = FrameMargins(dialog).isNull() ? QPoint(margins.left(), margins.top()) : QPoint();
    dialog->move(QPoint(place.x, place.y) + inset);
}

// Mends the place once the window manager has framed the dialog with a frame of its own:
// the dialog's native window hears of it first (it is exposed, moved or resized).
class CFramedPlace : public QObject {
public:
    CFramedPlace(QWidget* dialog, QMargins assumed) : QObject(dialog), m_pDialog(dialog), m_assumed(assumed) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (m_pDialog == nullptr || (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize))
            return false;
        const QMargins margins = FrameMargins(m_pDialog);
        if (margins.isNull())
            return false;
        watched->removeEventFilter(this);
        if (margins != m_assumed)
            Place(m_pDialog, margins);
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_pDialog;
    QMargins m_assumed;
};

} // namespace

void CentreOnOwner(QWidget* dialog)
{
    if (dialog == nullptr || dialog->parentWidget() == nullptr)
        return;
    QMargins margins = FrameMargins(dialog);
    if (margins.isNull())
        margins = FrameMargins(dialog->parentWidget()->window());
    Place(dialog, margins);
    if (QWindow* window = dialog->windowHandle(); window != nullptr && FrameMargins(dialog).isNull())
        window->installEventFilter(new CFramedPlace(dialog, margins));
}
