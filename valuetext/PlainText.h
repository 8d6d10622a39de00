#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small rules for the text of files and messages, shared by every reader and writer.

// Without the blanks at either end: space, tab, line feed, carriage return, vertical tab
// and form feed.
std::string_view Trim(std::string_view text);

// The length of the well-formed UTF-8 character at the start of `text`, or 0 when there is
// none (a stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF,
// a sequence cut short).
std::size_t Utf8CharLength(std::string_view text);
bool IsValidUtf8(std::string_view text);

// The text with every byte that is not UTF-8 replaced by U+FFFD, for outputs that must be
// UTF-8 whatever they quote (a file name, for one).
std::string ValidUtf8(std::string_view text);

// The text as a message may quote it to a terminal or a window: control characters
// (C0, DEL and C1) written as \t, \n, \r or \xNN (\u0080 to \u009F for C1), and every
// byte that is not UTF-8 as \xNN; printable UTF-8 as it is. A text longer than
// `maxBytes` is cut there (before a character that would cross it) and ends in "…".
std::string EscapeText(std::string_view text, std::size_t maxBytes = std::string_view::npos);

// How much of a line a message quotes.
constexpr std::size_t kQuotedLineBytes = 80;
