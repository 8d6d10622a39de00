/*
 * Turns raw lines into numbered UTF-8 lines for a sink. Each goes through Line, which counts it,
 * checks the bounds, strips the CR and a leading byte order mark, and has Decode convert it. The
 * first line that is not plain ASCII settles the encoding for the rest, unless the mark already
 * did. Any false result means stop, with the reason in the shared error.
 */
#include "valuetext/LineDecoder.h"

#include "valuetext/PlainText.h"

#include <algorithm>
#include <iconv.h>

// Strict code page 932 to UTF-8: a line either converts whole or is not code page 932.
struct CLineDecoder::CCp932 {
    iconv_t m_cd = iconv_open("UTF-8", "CP932");
    ~CCp932()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }

    bool Convert(std::string_view in, std::string& out)
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            return false;
        // Puts the converter back to its initial state, so that nothing from an earlier line, even
        // a failed one, affects this one.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        out.assign(in.size() * 3, '\0');  // no character of code page 932 grows beyond three
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        const bool ok = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1);
        out.resize(out.size() - outLeft);
        return ok && inLeft == 0;
    }
};

// The sink and the error are held by reference and must outlive the decoder.
CLineDecoder::CLineDecoder(std::string_view fileName, const TextLineSink& sink, CFileError& error,
                           const CTextLimits& limits)
    : m_strFile(fileName), m_sink(sink), m_error(error), m_limits(limits)
{
    m_error = {m_strFile, 0, "", ""};
}

// Defined here because unique_ptr needs the complete CCp932 to delete it.
CLineDecoder::~CLineDecoder() = default;

bool CLineDecoder::Fail(std::string reason, std::string_view text)
{
    m_error = {m_strFile, m_nLine, std::move(reason), std::string(text)};
    return false;
}

// Lets a reader give up on an endless line before gathering it whole. Such a line never reaches
// Line, so it is counted here for the message to name it.
bool CLineDecoder::Fits(std::size_t pendingBytes)
{
    if (pendingBytes <= m_limits.m_nMaxLineBytes + 1)  // room for the CR of a CR LF
        return true;
    ++m_nLine;
    return Fail("the line is longer than " + std::to_string(m_limits.m_nMaxLineBytes) + " bytes");
}

bool CLineDecoder::Decode(std::string_view raw, std::string& utf8)
{
    // ASCII bytes are passed on unchanged and leave the encoding undecided.
    const bool ascii = std::all_of(raw.begin(), raw.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii) {
        utf8.assign(raw);
        return true;
    }
    if (m_eEncoding == EEncoding::Undecided) {
        if (IsValidUtf8(raw)) {
            m_eEncoding = EEncoding::Utf8;
        } else {
            // UTF-8 is tried first; the converter is made only when that fails, so it exists
            // whenever the encoding is Cp932.
            m_cp932 = std::make_unique<CCp932>();
            if (!m_cp932->Convert(raw, utf8))
                return Fail("the text is neither UTF-8 nor CP932", raw);
            m_eEncoding = EEncoding::Cp932;
            return true;
        }
    }
    if (m_eEncoding == EEncoding::Utf8) {
        if (!IsValidUtf8(raw))
            return Fail("the text is not UTF-8, as the lines before it are", raw);
        utf8.assign(raw);
        return true;
    }
    if (!m_cp932->Convert(raw, utf8))
        return Fail("the text is not CP932, as the lines before it are", raw);
    return true;
}

bool CLineDecoder::Line(std::string_view raw)
{
    ++m_nLine;
    if (m_nLine > m_limits.m_nMaxLines)
        return Fail("the file has more than " + std::to_string(m_limits.m_nMaxLines) + " lines");
    if (!raw.empty() && raw.back() == '\r')
        raw.remove_suffix(1);
    if (raw.size() > m_limits.m_nMaxLineBytes)
        return Fail("the line is longer than " + std::to_string(m_limits.m_nMaxLineBytes) + " bytes");
    if (m_nLine == 1 && raw.starts_with("\xEF\xBB\xBF")) {
        raw.remove_prefix(3);
        m_eEncoding = EEncoding::Utf8;
    }
    std::string utf8;
    if (!Decode(raw, utf8))
        return false;
    // Set before the call so that the sink needs to fill in only the reason when it refuses the
    // line.
    m_error = {m_strFile, m_nLine, "", ""};
    return m_sink(m_nLine, utf8, m_error);  // the sink may name an earlier line
}
