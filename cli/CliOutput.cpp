#include "cli/CliOutput.h"

#include "engine/CombinationCalc.h"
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
        result.exitCode = CLI_EXIT_CANNOT_WRITE;
        result.err += "pairo-cli: cannot save " + path + ": " + saved.error + "\n";
    }
}

void SaveBytesOutput(const std::string& bytes, const std::string& path, CliResult& result)
{
    CBytesDocument doc(bytes);
    SaveDocumentOutput(doc, path, result);
}

void DeliverOutput(std::string bytes, const std::optional<std::string>& path, CliResult& result)
{
    if (path)
        SaveBytesOutput(bytes, *path, result);
    else
        result.out += bytes;
}

std::string_view OutcomeCode(long calcCode)
{
    switch (calcCode) {
    case CALC_GAIN_UNDER_ONE: return "gain_under_one";
    case CALC_SINGLE: return "single";
    case CALC_FOUND: return "found";
    case CALC_NONE: return "none";
    case CALC_RI_ZERO: return "ratio_one";
    case CALC_RATIO_OVER_ONE: return "ratio_over_one";
    case CALC_TOO_MANY: return "too_many";
    case CALC_FOLLOWER: return "follower";
    default: return "cannot";
    }
}

std::string CannotWriteMessage(const std::string& reason)
{
    return "pairo-cli: cannot write the answers: " + reason + "\n";
}
