#include "cli/CliOutput.h"

#include "platform/Document.h"
#include "platform/MessageBox.h"
#include "platform/SafeSave.h"

namespace {

// A document that stores a text it was given, so that every format shares the save.
class CBytesDocument : public CDocument {
public:
    explicit CBytesDocument(const std::string& bytes) : m_strBytes(bytes) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar.WriteString(m_strBytes);
    }

private:
    const std::string& m_strBytes;
};

}  // namespace

void SaveDocumentOutput(CDocument& doc, const std::string& path, CliResult& result)
{
    // A terminal program shows no boxes: a message the save would raise is dropped, and
    // its failure is told on standard error below.
    const CScopedMessageBoxHandler quiet([](std::string_view, unsigned) { return IDOK; });
    const SaveResult saved = SaveDocumentTo(doc, path);
    if (!saved.ok) {
        result.exitCode = 3;
        result.err += "pairo-cli: cannot save " + path + ": " + saved.error + "\n";
    }
}

void SaveBytesOutput(const std::string& bytes, const std::string& path, CliResult& result)
{
    CBytesDocument doc(bytes);
    SaveDocumentOutput(doc, path, result);
}

std::string CannotWriteMessage(const std::string& reason)
{
    return "pairo-cli: cannot write the answers: " + reason + "\n";
}
