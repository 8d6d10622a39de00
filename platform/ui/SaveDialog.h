#pragma once

#include "platform/ui/FileDialog.h"

// The save dialog: the program's file dialog that refuses a name in a folder that does
// not exist (it says so and stays open) and asks before it replaces a file.
class CSaveFileDialog : public CFileDialog {
public:
    CSaveFileDialog(QWidget* parent, const QString& caption);

    void accept() override;
};
