// Text files read line by line: bounds, encodings, files without end, and the error text.
#include "valuetext/TextLines.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::string_literals;

// Lines delivered before a failure stay in `lines`, so a test can see how far a failed read came.
struct CRead {
    bool ok = false;
    std::vector<std::string> lines;
    CFileError error;
};

// The sink holds a reference to `lines`, which must outlive it. It copies each view into a string
// and accepts every line, so a read that fails through it was stopped by the reader itself.
TextLineSink Collect(std::vector<std::string>& lines)
{
    return [&lines](int, std::string_view text, CFileError&) {
        lines.emplace_back(text);
        return true;
    };
}

// "t.txt" is just the name that errors carry; no such file is opened.
CRead ReadText(std::string_view text, const CTextLimits& limits = {})
{
    CRead r;
    r.ok = ReadTextLines(text, "t.txt", Collect(r.lines), r.error, limits);
    return r;
}

CRead ReadFile(const std::string& path, const CTextLimits& limits = {})
{
    CRead r;
    r.ok = ReadTextLines(path, Collect(r.lines), r.error, limits);
    return r;
}

TEST(TextFile, LinesInEitherEncoding)
{
    // A line loses its LF or CRLF, a final line end adds no empty line, and a leading byte order
    // mark is dropped. A NUL is kept as part of the line.
    const struct { std::string text; std::vector<std::string> lines; } cases[] = {
        {"", {}},
        {"a\nb", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"\xEF\xBB\xBF" "1k\n", {"1k"}},
        {"name\n抵抗,1k\n", {"name", "抵抗,1k"}},
        // code page 932, as a Japanese spreadsheet saves csv: 抵抗 and a half-width ｱ
        {"name\n\x92\xEF\x8D\x52,1k\n\xB1\n", {"name", "抵抗,1k", "ｱ"}},
        {"4k7\0\n"s, {"4k7\0"s}},
    };
    for (const auto& c : cases) {
        const CRead r = ReadText(c.text);
        EXPECT_TRUE(r.ok) << r.error.m_strReason;
        EXPECT_EQ(r.lines, c.lines) << c.text;
    }
}

TEST(TextFile, BadLinesAndBoundsStopAtTheirLine)
{
    const CTextLimits small{8, 3};
    const struct { std::string text; int line; std::string_view quoted; } cases[] = {
        {"a\n\xFF\xFE\n", 2, "\xFF\xFE"},                  // neither UTF-8 nor CP932
        {"抵抗\n\x92\xEF\n", 2, "\x92\xEF"},               // UTF-8 first, then not
        {"\x92\xEF\n\xE2\x80\x94\n", 2, "\xE2\x80\x94"},   // CP932 first, then not
        {"\xEF\xBB\xBF" "a\n\x92\xEF\n", 2, "\x92\xEF"},   // the mark says UTF-8
        {"12345678\n123456789\n", 2, ""},
        {"a\nb\nc\nd\n", 4, ""},
    };
    for (const auto& c : cases) {
        const CRead r = ReadText(c.text, small);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error.m_strFile, "t.txt");
        EXPECT_EQ(r.error.m_nLine, c.line) << c.text;
        EXPECT_EQ(r.error.m_strText, c.quoted) << c.text;
        EXPECT_FALSE(r.error.m_strReason.empty());
    }
}

TEST(TextFile, FilesWithoutEndStopAtABound)
{
    // /dev/zero never sends a line end, so only the bound on a line's length can stop it.
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        const CRead r = ReadFile(device);
        EXPECT_FALSE(r.ok) << device;
        EXPECT_EQ(r.error.m_strFile, device);
        EXPECT_GE(r.error.m_nLine, 1) << device;
        EXPECT_LE(r.lines.size(), 2u) << device;  // random bytes are not text for long
    }
}

TEST(TextFile, AFifoThatNeverEndsStopsAtTheLineBound)
{
    // Once the reader closes its end, the writer's next write raises SIGPIPE, which would kill the
    // whole test program. Ignored, it makes write return -1 and the writer's loop ends.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string path = ::testing::TempDir() + "pairo_textfile_fifo";
    // A FIFO left by an aborted run would make mkfifo fail.
    unlink(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // Opening a FIFO for writing blocks until someone opens it for reading, so the writer needs
    // its own thread while ReadFile opens the other end here.
    std::thread writer([&path] {
        const int fd = open(path.c_str(), O_WRONLY);
        const std::string line = "1k\n";
        while (fd >= 0 && write(fd, line.data(), line.size()) > 0) {
        }
        if (fd >= 0)
            close(fd);
    });
    const CRead r = ReadFile(path, CTextLimits{4096, 1000});
    // This returns only if ReadFile has closed the FIFO; with the read end still open the writer
    // would block on a full pipe.
    writer.join();
    unlink(path.c_str());
    EXPECT_FALSE(r.ok);
    // All 1000 allowed lines are delivered; the error names the first one past the bound.
    EXPECT_EQ(r.error.m_nLine, 1001);
    EXPECT_EQ(r.lines.size(), 1000u);
}

TEST(TextFile, FilesThatCannotBeRead)
{
    for (const std::string& path : {"/nonexistent/stock.txt"s, ::testing::TempDir()}) {
        const CRead r = ReadFile(path);
        EXPECT_FALSE(r.ok) << path;
        EXPECT_EQ(r.error.m_strFile, path);
        EXPECT_EQ(r.error.m_nLine, 0) << path;
        EXPECT_FALSE(r.error.m_strReason.empty());
    }
}

TEST(TextFile, TheSinkStopsWithItsReason)
{
    CFileError error;
    const bool ok = ReadTextLines("1k\nten\n2k\n", "s.txt",
                                  [](int, std::string_view text, CFileError& e) {
                                      if (text != "ten")
                                          return true;
                                      e.m_strReason = "not a resistor value";
                                      e.m_strText = text;
                                      return false;
                                  },
                                  error);
    EXPECT_FALSE(ok);
    EXPECT_EQ(FileErrorText(error), "s.txt:2: not a resistor value: \"ten\"");
}

TEST(TextFile, ErrorTextsEscapeWhatTheyQuote)
{
    const struct { CFileError error; std::string text; } cases[] = {
        {{"d.txt", 3, "not a resistor value", "4k7\0"s}, "d.txt:3: not a resistor value: \"4k7\\x00\""},
        {{"d.txt", 1, "bad", "\x1B]0;pwned\x07"}, "d.txt:1: bad: \"\\x1B]0;pwned\\x07\""},
        {{"d.txt", 9, "the line is too long", ""}, "d.txt:9: the line is too long"},
        {{"d.txt", 2, "bad", std::string(100, 'x')}, "d.txt:2: bad: \"" + std::string(80, 'x') + "…\""},
        {{"caf\xE9\n.txt", 0, "cannot be read", ""}, "caf\\xE9\\n.txt: cannot be read"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorText(c.error), c.text);
}

}  // namespace
