#pragma once

#include "platform/Language.h"

#include <QLocale>
#include <QString>

#include <string>
#include <string_view>

// UTF-8 texts of the system against Qt's strings, and the string table.

inline QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string ToUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The locale of the interface language: dates and Qt's dialogs as that language writes them.
QLocale InterfaceLocale();

// The string `id` of the string table, in the interface language; false (and `out` emptied) when there is none.
bool AfxLoadString(unsigned id, std::string& out);
std::string AfxLoadString(unsigned id);
// Field `index` of a text whose fields are separated by "\n" (a command's prompt is
// field 0, its tooltip field 1; a document string has seven fields).
std::string AfxExtractSubString(std::string_view text, int index);
