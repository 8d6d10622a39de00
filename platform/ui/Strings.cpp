/*
 * Looks up strings by ID and returns them translated into the interface language, and cuts
 * newline-separated texts into fields.
 */
#include "platform/ui/Strings.h"

#include "resources/Resources.h"

QLocale InterfaceLocale()
{
    return QLocale(QString::fromStdString(CurrentLanguage()));
}

bool AfxLoadString(unsigned id, std::string& out)
{
    const char* text = FindResourceString(id);
    out = text != nullptr ? AfxTranslate(text) : "";
    return text != nullptr;
}

std::string AfxLoadString(unsigned id)
{
    std::string text;
    AfxLoadString(id, text);
    return text;
}

std::string AfxExtractSubString(std::string_view text, int index)
{
    // Each pass drops one field with its newline: for "a\nb", index 1 gives "b" and index 2 an
    // empty string.
    for (int i = 0; i < index; ++i) {
        const std::size_t nl = text.find('\n');
        if (nl == std::string_view::npos)
            return {};
        text.remove_prefix(nl + 1);
    }
    return std::string(text.substr(0, text.find('\n')));
}
