#include "platform/ui/MessageBoxWidget.h"

#include "platform/MessageBox.h"
#include "platform/ui/DialogPlace.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WinApp.h"

#include <QApplication>
#include <QCursor>
#include <QShowEvent>

QWidget* MessageBoxOwner()
{
    // The modal window on top (a dialog that asked), else the main window, whichever
    // window is active or none: the box opens centred on its owner.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible())
        return modal;
    if (CFrameWnd* frame = AfxGetMainWnd(); frame != nullptr && frame->GetWidget() != nullptr &&
                                            frame->GetWidget()->isVisible())
        return frame->GetWidget();
    return QApplication::activeWindow();
}

Qt::WindowFlags ModalFrameFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void CModalMessageBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (!event->spontaneous())
        CentreOnOwner(this);
}

int ShowMessageBoxWidget(std::string_view text, unsigned type, const std::string& caption)
{
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (type & 0xF0u) {
    case 0x10u: icon = QMessageBox::Critical; break;
    case 0x20u: icon = QMessageBox::Question; break;
    case 0x40u: icon = QMessageBox::Information; break;
    default: break;
    }
    CModalMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok, MessageBoxOwner());
    box.setObjectName(kMessageBoxName);
    box.setWindowFlags(ModalFrameFlags());
    box.setTextFormat(Qt::PlainText);
    // Over the box the pointer is an arrow, even under a wait cursor.
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    box.exec();
    QApplication::restoreOverrideCursor();
    return IDOK;
}
