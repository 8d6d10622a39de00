#include "platform/ui/DialogPlace.h"

#include "platform/ui/WindowRules.h"

#include <QGuiApplication>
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

} // namespace

void CentreOnOwner(QWidget* dialog)
{
    const QWidget* owner = dialog != nullptr && dialog->parentWidget() != nullptr ? dialog->parentWidget()->window()
                                                                                   : nullptr;
    if (owner == nullptr || !owner->isVisible())
        return;
    // A dialog about to show has no frame yet: the window manager will frame it as it
    // framed the owner. Moving a later frame again would race the window manager.
    const bool framed = !FrameMargins(dialog).isNull();
    const QMargins margins = framed ? FrameMargins(dialog) : FrameMargins(owner);
    const QScreen* screen = owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen != nullptr ? screen->availableGeometry() : owner->frameGeometry();
    const QSize size = dialog->size().grownBy(margins);
    const CWindowArea place = CentreOnOwner(Area(owner->frameGeometry()), size.width(), size.height(), Area(free));
    // Without a frame, the window's own place is its frame's: the frame goes round it.
    const QPoint inset = framed ? QPoint() : QPoint(margins.left(), margins.top());
    dialog->move(QPoint(place.x, place.y) + inset);
}
