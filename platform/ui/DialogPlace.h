#pragma once

class QWidget;

// Places a dialog or box that is about to show (its size known, as in its showEvent)
// centred on its owner's whole frame, title bar included, inside the screen's free
// area. Until the window manager has framed it, the dialog's frame is taken to be the
// owner's.
void CentreOnOwner(QWidget* dialog);
