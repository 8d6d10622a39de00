// pairo-cli-save FILE: stores its standard input in FILE through the platform's safe save,
// the one part of pairo-cli's --output that needs Qt; a failure's reason goes to standard
// error, exit 1.
#include "platform/MessageBox.h"
#include "platform/SafeSave.h"

#include <cstdio>
#include <string>

namespace {

class CInputDocument : public CDocument {
public:
    void Serialize(CArchive& ar) override
    {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
            ar.WriteString(std::string_view(buffer, n));
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: pairo-cli-save FILE\n", stderr);
        return 2;
    }
    const CScopedMessageBoxHandler quiet([](std::string_view, unsigned) { return IDOK; });
    CInputDocument doc;
    const SaveResult saved = SaveDocumentTo(doc, argv[1]);
    if (saved.ok)
        return 0;
    std::fputs((saved.error + "\n").c_str(), stderr);
    return 1;
}
