#pragma once

#include <string>
#include <string_view>

// The pieces of the csv (RFC 4180) and json outputs that every writer shares.

// Both writers put out UTF-8 only: a byte of the text that is not UTF-8 (a file name in
// Latin-1, say) is written as U+FFFD.

// A csv field: quoted, with inner quotes doubled, when it holds a comma, a quote, a
// carriage return or a line feed; as it stands otherwise.
std::string CsvField(std::string_view text);

// A text cell that a spreadsheet would run as a formula (one that begins with =, +, -, @,
// a tab or a carriage return) starts with an apostrophe, which spreadsheets show as text.
// Numbers are written as numbers, never through CsvField.

// A json string literal with its quotes: '"', '\\' and control characters escaped, other
// UTF-8 bytes as they are.
std::string JsonString(std::string_view text);

// A json number: the shortest text that reads back to the same double. Json has no
// infinity or NaN; they are written as null.
std::string JsonNumber(double value);

// The version of every json document's layout, its first member "format_version".
constexpr int JSON_FORMAT_VERSION = 1;
std::string JsonFormatVersionField();

// Why a json document holds no answers: a stable code ("none", "single", ...) and the
// message the program shows for it.
struct JsonOutcome {
    std::string_view m_strCode;
    std::string_view m_strMessage;
};
// "outcome": {"code": ..., "message": ...}
std::string JsonOutcomeField(const JsonOutcome& outcome);
