/*
 * Sends each message to one handler shared by the whole process, which starts out empty, so texts
 * go to stderr until one is installed.
 */
#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

MessageBoxHandler& InstalledHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

} // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

int AfxMessageBox(std::string_view text, unsigned type)
{
    // A copy: the handler may install another one while it runs.
    const MessageBoxHandler handler = InstalledHandler();
    if (handler)
        return handler(text, type);
    // Written by length, since a string_view need not be null-terminated.
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    return IDOK;
}
