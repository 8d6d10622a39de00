/*
 * Joins file, line, reason and quoted text into one message; the file name and the quoted text are
 * escaped, while the reason goes in as given.
 */
#include "valuetext/FileError.h"

#include "valuetext/PlainText.h"

std::string FileErrorText(const CFileError& error)
{
    const std::string file = EscapeText(error.m_strFile);
    if (error.m_nLine <= 0)
        return file + ": " + error.m_strReason;
    std::string out = file + ":" + std::to_string(error.m_nLine) + ": " + error.m_strReason;
    if (!error.m_strText.empty())
        out += ": \"" + QuotedLineText(error) + "\"";
    return out;
}

std::string QuotedLineText(const CFileError& error)
{
    return EscapeText(error.m_strText, kQuotedLineBytes);
}
