/*
 * Saves documents into a temporary folder and checks what SaveDocumentTo leaves there after
 * success, failure or an exception. The save calls the document's Serialize, which hands its
 * pieces to the archive, and the result reports ok, error and stored separately. The tests hold it
 * to all or nothing: the target has the complete new bytes or its earlier content, no extra file
 * remains, and the document takes the path as its name when bytes were stored but keeps its old
 * name otherwise.
 */
#include "platform/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include "test_files.h"

namespace {

class CTextDoc : public CDocument {
public:
    void Serialize(CArchive& ar) override
    {
        // Counted ahead of the storing check, so any call shows up; the first test expects exactly
        // one per save.
        ++m_nSerialized;
        if (!ar.IsStoring())
            return;
        for (const std::string& piece : m_pieces)
            ar.WriteString(piece);
    }
    std::vector<std::string> m_pieces;
    int m_nSerialized = 0;
};


QStringList Entries(const QString& dir)
{
    // Hidden and system entries are listed too, so a leftover temporary file with a dotted name
    // cannot go unnoticed.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Lowers the file-size limit so that writing past `bytes` fails with EFBIG, as a full
// disk would; it stops root as well. Restored on destruction.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns the error instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit drops. The hard limit stays, so the destructor can raise the soft
        // one again without privileges.
        limit.rlim_cur = bytes;
        m_bOk = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~CFileSizeLimit()
    {
        // The limit is lifted before the handler returns, so no write meets the low limit with the
        // default action in force.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool Ok() const { return m_bOk; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_bOk = false;
};

} // namespace

TEST(SafeSave, WritesBytesAsTheyAreAndNamesTheDocument)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QString::fromUtf8("/結果.txt");
    WriteAll(path, QByteArray(1000, 'x')); // an earlier, longer file is replaced whole
    CTextDoc doc;
    // The third piece gets an explicit length of 7 because a plain literal would stop at its
    // embedded zero byte. The pieces add up to 15 + 4 + 7 + 2 = 28 bytes, the length compared
    // below.
    doc.m_pieces = {"[Pairo answer]\n", "a\tb\n", std::string("\x92\xbc\x97\xf1\n\0z", 7), "\r\n"};
    const SaveResult result = SaveDocumentTo(doc, path.toStdString());
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.stored);
    EXPECT_EQ(doc.m_nSerialized, 1);
    EXPECT_EQ(ReadAll(path), QByteArray("[Pairo answer]\na\tb\n\x92\xbc\x97\xf1\n\0z\r\n", 28));
    EXPECT_EQ(doc.GetPathName(), path.toStdString());
    EXPECT_EQ(Entries(dir.path()), QStringList{QString::fromUtf8("結果.txt")});
}

TEST(SafeSave, ExportThatWritesNothingTouchesNoFile)
{
    // Nothing to store (no answers): an existing file keeps its content, no file is
    // created, and the document keeps its name.
    QTemporaryDir dir;
    const QString path = dir.path() + "/old.txt";
    WriteAll(path, "earlier answers\n");
    CTextDoc doc;
    doc.SetPathName("earlier.txt");
    doc.m_pieces = {"", ""};
    // The last target has no parent folder and could not be created, so an ok result there shows
    // that a save without bytes does not try to create its file.
    for (const QString& target : {path, dir.path() + "/new.txt", dir.path() + "/no such folder/new.txt"}) {
        const SaveResult result = SaveDocumentTo(doc, target.toStdString());
        EXPECT_TRUE(result.ok) << result.error;
        EXPECT_FALSE(result.stored);
        EXPECT_EQ(doc.GetPathName(), "earlier.txt");
    }
    EXPECT_EQ(ReadAll(path), QByteArray("earlier answers\n"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"old.txt"});
}

TEST(SafeSave, FileThatCannotBeCreatedIsReportedAndTheNameKept)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("folder");
    const std::string paths[] = {
        (dir.path() + "/no such folder/a.txt").toStdString(), // parent missing
        (dir.path() + "/folder").toStdString(),                // a folder, not a file
        "",
    };
    for (const std::string& path : paths) {
        CTextDoc doc;
        doc.SetPathName("earlier.txt");
        doc.m_pieces = {"data\n"};
        const SaveResult result = SaveDocumentTo(doc, path);
        EXPECT_FALSE(result.ok) << path;
        EXPECT_FALSE(result.error.empty()) << path;
        EXPECT_EQ(doc.GetPathName(), "earlier.txt") << path;
    }
    EXPECT_EQ(Entries(dir.path()), QStringList{"folder"});
    EXPECT_TRUE(QDir(dir.path() + "/folder").isEmpty());
}

TEST(SafeSave, FailedWriteKeepsTheEarlierFileAndLeavesNothingElse)
{
    // Small: the bytes stay buffered and fail when the save commits. Large: they fail
    // while the document is still writing.
    for (const std::size_t size : {std::size_t{100}, std::size_t{200000}}) {
        QTemporaryDir dir;
        const QString path = dir.path() + "/answers.txt";
        WriteAll(path, "earlier answers\n");
        CTextDoc doc;
        // Both sizes pass the limit of 40 bytes set below: 100 splits into 50 and 50, 200000 into
        // 100000 and 100000.
        doc.m_pieces = {std::string(size / 2, 'a'), std::string(size - size / 2, 'b')};
        SaveResult result;
        {
            // The limit applies to the whole process, so the block lifts it before the checks,
            // which read files and may write output of their own.
            CFileSizeLimit limit(40);
            ASSERT_TRUE(limit.Ok());
            result = SaveDocumentTo(doc, path.toStdString());
        }
        EXPECT_FALSE(result.ok) << size;
        EXPECT_FALSE(result.error.empty()) << size;
        EXPECT_EQ(ReadAll(path), QByteArray("earlier answers\n")) << size;
        EXPECT_EQ(Entries(dir.path()), QStringList{"answers.txt"}) << size;
        EXPECT_EQ(doc.GetPathName(), "") << size;
    }
}

TEST(SafeSave, SerializeThatThrowsLeavesTheEarlierFile)
{
    class CThrowingDoc : public CDocument {
    public:
        void Serialize(CArchive& ar) override
        {
            ar.WriteString("partial");
            // Thrown after the archive has taken some text, so unwinding has to abandon a save
            // that is already under way.
            throw std::bad_alloc();
        }
    } doc;
    QTemporaryDir dir;
    const QString path = dir.path() + "/answers.txt";
    WriteAll(path, "earlier answers\n");
    EXPECT_THROW(SaveDocumentTo(doc, path.toStdString()), std::bad_alloc);
    EXPECT_EQ(ReadAll(path), QByteArray("earlier answers\n"));
    EXPECT_EQ(Entries(dir.path()), QStringList{"answers.txt"});
}
