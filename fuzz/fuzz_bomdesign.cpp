// Fuzzes the bom design reader on any bytes. Besides the sanitizers, it checks what the
// reader promises: targets with names free of control characters, finite targets and
// limits above 0 and at most 10, circuits that fit their targets, on lines of the text; or
// an error naming a line of the text and no targets.
#include "bom/BomDesign.h"
#include "networks/CircuitMath.h"
#include "FuzzCheck.h"
#include "valuetext/PlainText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (char c : text)
        lines += c == '\n';
    std::vector<CBomDesignTarget> targets;
    std::vector<CFileError> notes;
    CFileError error;
    if (ReadBomDesignText(text, "fuzz.csv", targets, error, &notes)) {
        Check(!targets.empty(), "a design read without targets");
        for (const CBomDesignTarget& t : targets) {
            Check(!t.m_strName.empty() && EscapeText(t.m_strName) == t.m_strName, "a name with control characters");
            Check(IsValidUtf8(t.m_strName), "a name that is not UTF-8");
            Check(std::isfinite(t.m_dTarget), "a target that is not finite");
            Check(t.m_dLimit > 0.0 && t.m_dLimit <= kBomMaxLimit, "a limit out of range");
            Check(t.m_nLine >= 2 && t.m_nLine <= lines, "a target on no line of the text");
            CNetworkQuery q;
            q.m_eKind = t.m_eKind;
            q.m_dVref = t.m_dVref;
            q.m_circuit = t.m_circuit;
            q.m_nMaxResistors = std::max(4, static_cast<int>(t.m_circuit.m_fixedValues.size()));
            Check(IsCircuitValid(q), "a circuit that does not fit its target");
        }
        for (const CFileError& note : notes)
            Check(note.m_nLine >= 2 && note.m_nLine <= lines, "a note on no line of the text");
    } else {
        Check(error.m_nLine >= 1 && error.m_nLine <= lines, "error names no line of the text");
        Check(error.m_strFile == "fuzz.csv" && !error.m_strReason.empty(), "error without file or reason");
        Check(targets.empty(), "targets left after an error");
    }
    return 0;
}
