#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Code page 932 (Shift_JIS as Windows has it), the encoding of every text the system
// shows or exports, against the UTF-8 the program holds in memory.

// A character that code page 932 lacks, and a byte that is not UTF-8, become one "?".
std::string Utf8ToCp932(std::string_view utf8);
// A byte that does not start a code page 932 character becomes U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
// The longest leading part of `utf8` whose code page 932 form fits in `maxBytes` bytes
// without splitting a character; UTF-8, a prefix of `utf8`. A control read into a
// 32-byte buffer keeps Cp932Prefix(text, 31).
std::string Cp932Prefix(std::string_view utf8, std::size_t maxBytes);
