/*
 * Splits a file or a text in memory at line feeds and passes the lines in order to a CLineDecoder
 * built around the caller's sink, error and limits. Both overloads stop with false as soon as the
 * decoder refuses a line. The file overload reads blocks of 64 KiB and carries an unfinished line
 * from one block to the next.
 */
#include "valuetext/TextLines.h"

#include "valuetext/LineDecoder.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string ReasonOf(int code)
{
    switch (code) {
    case ENOENT: return "cannot be read: no such file";
    case EACCES: return "cannot be read: permission denied";
    case EISDIR: return "cannot be read: it is a directory";
    default: return "cannot be read";
    }
}

// Closes the descriptor on every path.
class CFd {
public:
    explicit CFd(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~CFd()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

bool ReadTextLines(const std::string& path, const TextLineSink& sink, CFileError& error,
                   const CTextLimits& limits)
{
    CLineDecoder decoder(path, sink, error, limits);
    const CFd fd(path);
    if (fd.Get() < 0) {
        // errno is read before any other system call can overwrite it.
        error.m_strReason = ReasonOf(errno);
        return false;
    }
    std::string pending;
    char buffer[65536];
    for (;;) {
        const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived, so it is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // A directory, or a device that fails: the file itself, or the line being read.
            const int line = decoder.LinesRead();
            error = {path, line > 0 ? line + 1 : 0, ReasonOf(errno), ""};
            return false;
        }
        if (got == 0)
            break;
        std::string_view chunk(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos;) {
            // Joins the line's start left by earlier blocks: "ab" ending one block and "c\n"
            // opening the next give "abc".
            pending.append(chunk.substr(0, end));
            chunk.remove_prefix(end + 1);
            if (!decoder.Fits(pending.size()) || !decoder.Line(pending))
                return false;
            pending.clear();
        }
        pending.append(chunk);
        // The unfinished line is checked after every block, so input without line feeds cannot
        // grow it without end.
        if (!decoder.Fits(pending.size()))
            return false;
    }
    // A last line without a line feed still counts; a file ending in one leaves nothing pending
    // and adds no empty line.
    return pending.empty() || decoder.Line(pending);
}

bool ReadTextLines(std::string_view text, std::string_view fileName, const TextLineSink& sink,
                   CFileError& error, const CTextLimits& limits)
{
    CLineDecoder decoder(fileName, sink, error, limits);
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a line feed, end is npos and substr takes the whole rest.
        if (!decoder.Line(text.substr(0, end)))
            return false;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return true;
}
