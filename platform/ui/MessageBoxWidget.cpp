#include "platform/ui/MessageBoxWidget.h"

#include "platform/MessageBox.h"
#include "platform/ui/Strings.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

int ShowMessageBoxWidget(std::string_view text, unsigned type, const std::string& caption)
{
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (type & 0xF0u) {
    case 0x10u: icon = QMessageBox::Critical; break;
    case 0x20u: icon = QMessageBox::Question; break;
    case 0x40u: icon = QMessageBox::Information; break;
    default: break;
    }
    QMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(kMessageBoxName);
    box.setTextFormat(Qt::PlainText);
    // Over the box the pointer is an arrow, even under a wait cursor.
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    box.exec();
    QApplication::restoreOverrideCursor();
    return IDOK;
}
