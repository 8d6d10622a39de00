#pragma once

#include "valuetext/FileError.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Text files that a user names (stock lists, designs) read line by line, so that neither a
// file without end (/dev/zero, /dev/urandom, a FIFO that never stops) nor a long binary
// file fills memory: past a bound on the length of a line or on the number of lines the
// read stops with an error at that line.
//
// Encoding: UTF-8 (a byte-order mark at the start is skipped), or code page 932 as a
// Japanese spreadsheet writes csv. Lines of ASCII read the same either way; the first line
// that is not ASCII decides: UTF-8 when it is valid UTF-8, else code page 932 when it is
// valid there. A line that is not valid in the decided encoding (or, deciding, in either)
// is an error at that line.

struct CTextLimits {
    std::size_t m_nMaxLineBytes = 4096;  // a line's bytes without its line end
    int m_nMaxLines = 1000000;
};

// Called once a line, in order, with its 1-based number and its UTF-8 text without the
// line end (LF or CR LF). Returns false, with `error`'s reason (and text) filled, to stop.
using TextLineSink = std::function<bool(int line, std::string_view text, CFileError& error)>;

// False with `error` (file and line set) when the file cannot be read, breaks a bound, is
// not text, or the sink stops.
bool ReadTextLines(const std::string& path, const TextLineSink& sink, CFileError& error,
                   const CTextLimits& limits = {});
// The same rules over text already in memory; `fileName` names it in errors.
bool ReadTextLines(std::string_view text, std::string_view fileName, const TextLineSink& sink,
                   CFileError& error, const CTextLimits& limits = {});
