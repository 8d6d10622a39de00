#pragma once

#include <QFileDialog>

// The save dialog: Qt's own file dialog that refuses a name in a folder that does not
// exist (it says so and stays open), lists the files in the interface language (sizes in
// KB, types, dates of its locale), is wide enough for its four columns to show whole and
// opens centred on its owner.
class CSaveFileDialog : public QFileDialog {
public:
    CSaveFileDialog(QWidget* parent, const QString& caption);

    void accept() override;

    // The file list's columns: name, size, type, date.
    enum Column { kName, kSize, kType, kDate };

private:
    void FitColumns();
};
