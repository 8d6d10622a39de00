#pragma once

#include <string>

// What is wrong with a file a user gave: the file, the line at fault and what was on it.
struct CFileError {
    std::string m_strFile;
    int m_nLine = 0;          // 1-based; 0 when the file itself could not be read
    std::string m_strReason;  // English, without the file or the line
    std::string m_strText;    // the line as read (UTF-8 or raw bytes), when it is worth showing
};

// "FILE:LINE: reason: "text"", "FILE:LINE: reason" without a text, and "FILE: reason"
// for the file itself; the file's name and the line's text (its first kQuotedLineBytes)
// escaped as EscapeText writes them, so that no byte of the file reaches a terminal raw.
std::string FileErrorText(const CFileError& error);

// The part of the line's text that a message quotes, escaped; for messages of other
// languages (the window's) that word the rest themselves.
std::string QuotedLineText(const CFileError& error);
