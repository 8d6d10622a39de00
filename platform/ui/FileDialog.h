#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

// The open-file dialog: in the interface language, centred on `parent`, choosing one existing file.
// `filters` are the file types ("テキスト ファイル (*.txt)"), "すべてのﾌｧｲﾙ (*.*)" comes
// after them. The chosen path (UTF-8), or nothing on Cancel.
std::optional<std::string> DoOpenFileDialog(QWidget* parent, const std::string& title,
                                            const std::vector<std::string>& filters,
                                            const std::string& initialPath);

// The object name of the open dialog, for tests that answer it.
inline constexpr const char* kOpenFileDialogName = "OpenFileDialog";
