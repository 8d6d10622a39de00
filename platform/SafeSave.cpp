#include "platform/SafeSave.h"

#include <QSaveFile>
#include <QString>

namespace {

class CSaveFileArchive : public CArchive {
public:
    explicit CSaveFileArchive(QSaveFile& file) : m_file(file) {}

    bool IsStoring() const override { return true; }

    void WriteString(std::string_view bytes) override
    {
        if (m_bFailed || bytes.empty())
            return;
        const auto size = static_cast<qint64>(bytes.size());
        if (m_file.write(bytes.data(), size) != size)
            m_bFailed = true;
    }

    bool Failed() const { return m_bFailed; }

private:
    QSaveFile& m_file;
    bool m_bFailed = false;
};

std::string Utf8Of(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

SaveResult SaveDocumentTo(CDocument& doc, const std::string& pathUtf8)
{
    // QSaveFile writes a temporary file beside the target and renames it over the target
    // on commit; its destructor removes the temporary file of a save that did not commit,
    // also when Serialize throws.
    QSaveFile file(QString::fromUtf8(pathUtf8.data(), static_cast<qsizetype>(pathUtf8.size())));
    if (!file.open(QIODevice::WriteOnly))
        return {false, Utf8Of(file.errorString())};

    CSaveFileArchive archive(file);
    doc.Serialize(archive);

    // Flush here and look at the result: commit() takes a short write of the buffered
    // tail (a full disk, a file-size limit) for success and would keep a cut-off file.
    if (archive.Failed() || !file.flush()) {
        const std::string error = Utf8Of(file.errorString());
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit())
        return {false, Utf8Of(file.errorString())};

    doc.SetPathName(pathUtf8);
    return {true, {}};
}
