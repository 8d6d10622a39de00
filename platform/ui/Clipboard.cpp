/*
 * Passes text to and from the system clipboard through Qt, converting between UTF-8 and QString;
 * without a clipboard object, writing does nothing and reading gives an empty string.
 */
#include "platform/ui/Clipboard.h"

#include "platform/ui/Strings.h"

#include <QClipboard>
#include <QGuiApplication>

void SetClipboardText(std::string_view text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ToQString(text));
}

std::string GetClipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? ToUtf8(clipboard->text()) : std::string();
}
