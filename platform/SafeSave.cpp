#include "platform/SafeSave.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <memory>

#ifndef _WIN32
#include <csignal>
#endif

namespace {

std::string Utf8Of(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A reader that goes away in the middle (a FIFO's) must end the save with an error, not
// the whole program with SIGPIPE.
class CIgnorePipeSignal {
public:
#ifndef _WIN32
    CIgnorePipeSignal()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &m_old);
    }
    ~CIgnorePipeSignal() { sigaction(SIGPIPE, &m_old, nullptr); }

private:
    struct sigaction m_old {};
#endif
};

// Opens its file with the first byte it is given: a QSaveFile that replaces a regular
// file whole on Commit, or a QFile that writes straight into a device.
class CSaveArchive : public CArchive {
public:
    CSaveArchive(const QString& path, bool bDirect) : m_path(path), m_bDirect(bDirect) {}

    bool IsStoring() const override { return true; }

    void WriteString(std::string_view bytes) override
    {
        if (m_bFailed || bytes.empty())
            return;
        m_bHasBytes = true;
        if (m_pFile == nullptr && !Open())
            return;
        const auto size = static_cast<qint64>(bytes.size());
        if (m_pFile->write(bytes.data(), size) != size)
            Fail();
    }

    bool HasBytes() const { return m_bHasBytes; }
    bool Failed() const { return m_bFailed; }
    const std::string& Error() const { return m_strError; }

    // Writes out what is buffered and puts the content in place; false on failure.
    bool Commit()
    {
        // Flush here and look at the result: QSaveFile::commit() takes a short write of
        // the buffered tail (a full disk, a file-size limit) for success and would keep a
        // cut-off file.
        if (!m_pFile->flush()) {
            Fail();
            return false;
        }
        if (m_bDirect) {
            m_pFile->close();
            return true;
        }
        if (!static_cast<QSaveFile*>(m_pFile.get())->commit()) {
            Fail();
            return false;
        }
        return true;
    }

private:
    bool Open()
    {
        if (m_bDirect)
            m_pFile = std::make_unique<QFile>(m_path);
        else
            m_pFile = std::make_unique<QSaveFile>(m_path);
        // Unbuffered: a device takes each text as it comes and reports its own errors.
        const QIODevice::OpenMode mode = m_bDirect ? QIODevice::WriteOnly | QIODevice::Unbuffered
                                                   : QIODevice::WriteOnly;
        if (m_pFile->open(mode))
            return true;
        Fail();
        return false;
    }

    void Fail()
    {
        m_bFailed = true;
        m_strError = Utf8Of(m_pFile->errorString());
        // A QSaveFile that is not committed removes its temporary file when it goes
        // (also when Serialize throws); say so now, so that nothing can commit it.
        if (!m_bDirect)
            static_cast<QSaveFile*>(m_pFile.get())->cancelWriting();
    }

    QString m_path;
    bool m_bDirect;
    std::unique_ptr<QFileDevice> m_pFile;
    bool m_bHasBytes = false;
    bool m_bFailed = false;
    std::string m_strError;
};

// The file that a save at `path` replaces: along symbolic links to the file at their end,
// which need not exist yet. Empty for a loop of links.
QString FileBehindLinks(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink(); ++depth) {
        if (depth == 40)
            return {};
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

} // namespace

SaveResult SaveDocumentTo(CDocument& doc, const std::string& pathUtf8)
{
    const QString path = QString::fromUtf8(pathUtf8.data(), static_cast<qsizetype>(pathUtf8.size()));
    // QFileInfo follows links: something there that is neither a regular file nor a
    // folder cannot be replaced by renaming a new file over it without losing what it is.
    const QFileInfo info(path);
    const bool bDirect = info.exists() && !info.isFile() && !info.isDir();
    const QString target = bDirect ? path : FileBehindLinks(path);
    if (target.isEmpty())
        return {false, Utf8Of(qt_error_string(ELOOP)), false};

    CIgnorePipeSignal noPipeSignal;
    CSaveArchive archive(target, bDirect);
    doc.Serialize(archive);
    if (!archive.HasBytes())
        return {true, {}, false};
    if (archive.Failed() || !archive.Commit())
        return {false, archive.Error(), false};

    doc.SetPathName(pathUtf8);
    return {true, {}, true};
}
