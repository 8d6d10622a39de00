#pragma once

#include <string>
#include <string_view>

// Shows `text` in a modal Qt message box (object name "AfxMessageBox") captioned
// `caption`; a box that names no icon gets the exclamation mark. Returns IDOK.
int ShowMessageBoxWidget(std::string_view text, unsigned type, const std::string& caption);

inline constexpr const char* kMessageBoxName = "AfxMessageBox";
