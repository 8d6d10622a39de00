#pragma once

#include <QFileDialog>

#include <optional>
#include <string>
#include <vector>

class QWidget;

// Qt's own file dialog as the program shows it, to open and to save alike: in the interface
// language (sizes in KB, types, dates of its locale), wide enough for its four columns
// to show whole, in a modal frame centred on its owner.
class CFileDialog : public QFileDialog {
public:
    CFileDialog(QWidget* parent, const QString& caption);

    // The file list's columns: name, size, type, date.
    enum Column { kName, kSize, kType, kDate };

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitColumns();
};

// The open-file dialog, choosing one existing file. `filters` are the file types
// ("テキスト ファイル (*.txt)"), "すべてのﾌｧｲﾙ (*.*)" comes after them. The chosen path
// (UTF-8), or nothing on Cancel.
std::optional<std::string> DoOpenFileDialog(QWidget* parent, const std::string& title,
                                            const std::vector<std::string>& filters,
                                            const std::string& initialPath);

// The object name of the open dialog, for tests that answer it.
inline constexpr const char* kOpenFileDialogName = "OpenFileDialog";
