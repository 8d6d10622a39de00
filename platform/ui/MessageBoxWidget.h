#pragma once

#include <QMessageBox>

#include <string>
#include <string_view>

class QWidget;

// The owner of a box or dialog that the program opens: the modal window on top, else
// the main window (visible), else the active window.
QWidget* MessageBoxOwner();
// A modal frame's caption: the title and only the close box, no minimise or maximise.
Qt::WindowFlags ModalFrameFlags();

// Qt's message box, opening centred on its owner's whole frame.
class CModalMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows `text` in a modal Qt message box (object name "AfxMessageBox") captioned
// `caption`, owned by MessageBoxOwner() and centred on it; a box that names no icon gets
// the exclamation mark. Returns IDOK.
int ShowMessageBoxWidget(std::string_view text, unsigned type, const std::string& caption);

inline constexpr const char* kMessageBoxName = "AfxMessageBox";
