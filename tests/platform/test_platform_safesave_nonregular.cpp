// Saving over what is not a plain regular file: FIFOs and sockets are written into (or
// refused) in place, symbolic links stay and the file they name is replaced.
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "test_files.h"

namespace {

class CTextDoc : public CDocument {
public:
    // Writes on every call without asking the archive whether it is storing, so this document
    // suits only tests that save.
    void Serialize(CArchive& ar) override
    {
        for (const std::string& piece : m_pieces)
            ar.WriteString(piece);
    }
    std::vector<std::string> m_pieces;
};

QStringList Entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Uses lstat, which looks at the entry itself: a symbolic link yields S_IFLNK, where stat would
// report the type of its target and hide a replaced link. A missing entry yields 0, which equals
// none of the types compared in these tests.
mode_t TypeOf(const QString& path)
{
    struct stat st {};
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// What a symbolic link holds, as it was written.
std::string LinkText(const QString& path)
{
    char text[4096];
    // readlink adds no terminating zero, so the string is built from the returned count.
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n < 0 ? std::string() : std::string(text, static_cast<std::size_t>(n));
}

// Reads a FIFO on a thread of its own while a save writes into it. It opens without
// waiting, so that a save that never opens the FIFO cannot stop the test; with
// `stopAfter` it closes its end once that many bytes have come.
class CFifoReader {
public:
    explicit CFifoReader(const QString& path, std::size_t stopAfter = 0) : m_stopAfter(stopAfter)
    {
        // A blocking open would wait here for a writer, but the save starts on this same thread
        // only after the constructor returns, so neither would ever proceed.
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        if (m_fd >= 0)
            m_thread = std::thread([this] { Run(); });
    }
    // Destroying a joinable std::thread terminates the program, so the destructor joins it when a
    // failed assertion leaves a test early. After an explicit Finish it does no harm: the thread
    // is no longer joinable and m_fd is -1.
    ~CFifoReader() { Finish(); }
    bool IsOpen() const { return m_fd >= 0 || m_thread.joinable(); }

    // What arrived, once the writer is done.
    std::string Finish()
    {
        // Set before the join, because Run takes end of file as final only once this flag is up.
        // Otherwise the join would last until the 20-second deadline.
        m_bWriterDone = true;
        if (m_thread.joinable())
            m_thread.join();
        // Run has ended by now, so m_fd and m_data belong to this thread alone and need no lock.
        // With stopAfter, Run may have closed the descriptor already and left -1.
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return m_data;
    }

private:
    void Run()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        char buffer[4096];
        while (std::chrono::steady_clock::now() < deadline) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0) {
                m_data.append(buffer, static_cast<std::size_t>(n));
                // Zero means no early stop. Otherwise closing the only read end makes the writer's
                // next write fail with EPIPE.
                if (m_stopAfter != 0 && m_data.size() >= m_stopAfter) {
                    ::close(m_fd);
                    m_fd = -1;
                    return;
                }
                // Reads again at once while data keeps coming, so that a writer blocked on a full
                // pipe gets room quickly.
                continue;
            }
            // 0: no writer (not yet, or no more); -1 with EAGAIN: a writer, no data yet.
            if (n == 0 && m_bWriterDone)
                return;
            // Waits at most 5 ms, so the deadline and m_bWriterDone are looked at again soon even
            // when nothing arrives.
            pollfd p{m_fd, POLLIN, 0};
            ::poll(&p, 1, 5);
            // After a writer has closed, poll reports the hangup immediately instead of waiting,
            // and this pause keeps the loop from spinning.
            if (n == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int m_fd = -1;
    std::size_t m_stopAfter;
    // Atomic because the test's thread sets it while Run reads it. m_data can stay plain, as it is
    // read only after the join.
    std::atomic<bool> m_bWriterDone{false};
    std::string m_data;
    std::thread m_thread;
};

} // namespace

TEST(SafeSaveSpecial, AFifoGetsTheBytesAndStaysAFifo)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/answers.fifo";
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);
    CFifoReader reader(path);
    ASSERT_TRUE(reader.IsOpen());
    // More than a pipe holds: the reader takes it while the save writes.
    CTextDoc doc;
    doc.m_pieces = {"[Pairo answer]\n", std::string(300000, 'a'), "end\n"};
    const SaveResult result = SaveDocumentTo(doc, path.toStdString());
    // Finish joins the reader first, so the string is complete before anything is compared.
    const std::string received = reader.Finish();
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(result.stored);
    EXPECT_EQ(received.size(), 15u + 300000u + 4u);
    EXPECT_EQ(received, "[Pairo answer]\n" + std::string(300000, 'a') + "end\n");
    EXPECT_EQ(TypeOf(path), mode_t(S_IFIFO));
    EXPECT_EQ(Entries(dir.path()), QStringList{"answers.fifo"});
    EXPECT_EQ(doc.GetPathName(), path.toStdString());
}

TEST(SafeSaveSpecial, AFifoWhoseReaderLeavesFailsTheSave)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/answers.fifo";
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << std::strerror(errno);
    // One byte is enough to stop. A single read takes at most 4096 bytes, so most of the 1048576
    // bytes saved below are still to come when the read end closes.
    CFifoReader reader(path, 1);
    ASSERT_TRUE(reader.IsOpen());
    CTextDoc doc;
    doc.m_pieces = {std::string(1 << 20, 'a')};
    // The program goes on (no SIGPIPE) and the save says it failed.
    const SaveResult result = SaveDocumentTo(doc, path.toStdString());
    reader.Finish();
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(TypeOf(path), mode_t(S_IFIFO));
    EXPECT_EQ(Entries(dir.path()), QStringList{"answers.fifo"});
    EXPECT_EQ(doc.GetPathName(), "");
}

TEST(SafeSaveSpecial, ASocketIsNotReplaced)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path() + "/s");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less leaves room for a terminating zero. The memcpy below copies none, but the
    // zeroed address already has one after the path.
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // bind alone creates the socket entry in the folder, so neither listen nor a peer is needed.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    CTextDoc doc;
    doc.m_pieces = {"data\n"};
    const SaveResult result = SaveDocumentTo(doc, path.toStdString());
    ::close(fd);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    // Closing a bound socket does not remove its entry, so the type can still be checked after the
    // close.
    EXPECT_EQ(TypeOf(QFile::decodeName(path)), mode_t(S_IFSOCK));
    EXPECT_EQ(Entries(dir.path()), QStringList{"s"});
}

TEST(SafeSaveSpecial, ALinkStaysAndTheFileItNamesIsReplaced)
{
    struct Case {
        const char* name;
        const char* link;      // saved through this link, in the folder "links"
        const char* linkTo;    // what it points to
        const char* second;    // a second link in "links" (a chain), or null
        const char* secondTo;
        bool targetExists;
    };
    // A relative link text counts from the folder that holds the link, not from the working
    // directory: "../files/answers.txt" in "links" names the file in "files". In the chain, a.txt
    // leads to b.txt beside it, and b.txt leads on to the file.
    const Case cases[] = {
        {"to a file", "a.txt", "../files/answers.txt", nullptr, nullptr, true},
        {"to a file absent so far", "a.txt", "../files/answers.txt", nullptr, nullptr, false},
        {"through a chain", "a.txt", "b.txt", "b.txt", "../files/answers.txt", true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("links");
        QDir(dir.path()).mkdir("files");
        const QString links = dir.path() + "/links";
        const QString target = dir.path() + "/files/answers.txt";
        if (c.targetExists)
            WriteAll(target, "earlier answers\n");
        // The link is made even if its target does not exist, which the second case needs.
        ASSERT_TRUE(QFile::link(c.linkTo, links + "/" + c.link));
        if (c.second != nullptr) {
            ASSERT_TRUE(QFile::link(c.secondTo, links + "/" + c.second));
        }
        CTextDoc doc;
        doc.m_pieces = {"new answers\n"};
        const QString path = links + "/" + c.link;
        const SaveResult result = SaveDocumentTo(doc, path.toStdString());
        EXPECT_TRUE(result.ok) << c.name << ": " << result.error;
        EXPECT_EQ(ReadAll(target), QByteArray("new answers\n")) << c.name;
        EXPECT_EQ(TypeOf(path), mode_t(S_IFLNK)) << c.name;
        EXPECT_EQ(TypeOf(target), mode_t(S_IFREG)) << c.name;
        // The text must be the relative one given at the start, so a link recreated with a
        // resolved path would fail here.
        EXPECT_EQ(LinkText(path), c.linkTo) << c.name;
        const QStringList linksLeft = c.second != nullptr ? QStringList{"a.txt", "b.txt"} : QStringList{"a.txt"};
        EXPECT_EQ(Entries(links), linksLeft) << c.name;
        EXPECT_EQ(Entries(dir.path() + "/files"), QStringList{"answers.txt"}) << c.name;
        // The document is named after the link the save went through, not after the file at its
        // end.
        EXPECT_EQ(doc.GetPathName(), path.toStdString()) << c.name;
    }
}

TEST(SafeSaveSpecial, ALoopOfLinksIsReportedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.txt";
    const QString b = dir.path() + "/b.txt";
    // Each link names the other, so following them never reaches a file and the system gives up
    // with ELOOP.
    ASSERT_TRUE(QFile::link("b.txt", a));
    ASSERT_TRUE(QFile::link("a.txt", b));
    CTextDoc doc;
    doc.m_pieces = {"data\n"};
    const SaveResult result = SaveDocumentTo(doc, a.toStdString());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(TypeOf(a), mode_t(S_IFLNK));
    EXPECT_EQ(TypeOf(b), mode_t(S_IFLNK));
    EXPECT_EQ(Entries(dir.path()), (QStringList{"a.txt", "b.txt"}));
}
