#pragma once

#include "valuetext/TextLines.h"

#include <memory>

// The part of the line readers common to files and texts: numbering, the bounds, the
// encoding and the hand-over to the sink.
class CLineDecoder {
public:
    CLineDecoder(std::string_view fileName, const TextLineSink& sink, CFileError& error,
                 const CTextLimits& limits);
    ~CLineDecoder();
    CLineDecoder(const CLineDecoder&) = delete;
    CLineDecoder& operator=(const CLineDecoder&) = delete;

    // Takes one raw line without its LF; false when the read must stop (`error` set).
    bool Line(std::string_view raw);
    // False when a line being gathered has passed the length bound already.
    bool Fits(std::size_t pendingBytes);
    int LinesRead() const { return m_nLine; }

private:
    enum class EEncoding { Undecided, Utf8, Cp932 };
    bool Fail(std::string reason, std::string_view text = {});
    bool Decode(std::string_view raw, std::string& utf8);

    std::string m_strFile;
    const TextLineSink& m_sink;
    CFileError& m_error;
    CTextLimits m_limits;
    int m_nLine = 0;
    EEncoding m_eEncoding = EEncoding::Undecided;
    struct CCp932;
    std::unique_ptr<CCp932> m_cp932;
};
