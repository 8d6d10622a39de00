#pragma once

#include <string>
#include <string_view>

// The system clipboard as plain UTF-8 text.
void SetClipboardText(std::string_view text);
std::string GetClipboardText();
