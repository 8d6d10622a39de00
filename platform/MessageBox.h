#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

// Message boxes. The desktop program installs a handler that shows a real modal box
// (caption "ペアロ", exclamation icon, OK); tests install one that records the text.
enum : unsigned {
    MB_OK = 0x0000u,
    MB_ICONEXCLAMATION = 0x0030u,
};
enum { IDOK = 1, IDCANCEL = 2 };

using MessageBoxHandler = std::function<int(std::string_view text, unsigned type)>;

// Returns the handler that was installed before.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
// Shows `text` (UTF-8) through the installed handler; without one, writes it to stderr.
int AfxMessageBox(std::string_view text, unsigned type = MB_OK);

// Installs a handler for its own lifetime and puts the earlier one back afterwards.
class CScopedMessageBoxHandler {
public:
    explicit CScopedMessageBoxHandler(MessageBoxHandler handler)
        : m_previous(SetMessageBoxHandler(std::move(handler))) {}
    ~CScopedMessageBoxHandler() { SetMessageBoxHandler(std::move(m_previous)); }
    CScopedMessageBoxHandler(const CScopedMessageBoxHandler&) = delete;
    CScopedMessageBoxHandler& operator=(const CScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler m_previous;
};
