// Fuzzes the stock-list reader and the resistor value text on any bytes. Besides the
// sanitizers, it checks what the reader promises: a list ascending and distinct, of
// positive finite values with tolerances from 0 to below 100, or an error naming a line
// of the text (or of the whole list, when it holds no values) and no values.
#include "networks/ValueSet.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool bOk, const char* what)
{
    if (!bOk) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto ohms = ReadResistorText(text))
        Check(std::isfinite(*ohms) && *ohms > 0.0, "ReadResistorText gave a value that is not positive");

    CValueSet set;
    CFileError error;
    if (ReadStockText(text, "fuzz.txt", 5.0, set, error)) {
        for (std::size_t i = 0; i < set.m_values.size(); ++i) {
            const CResistor& r = set.m_values[i];
            Check(std::isfinite(r.m_dOhms) && r.m_dOhms > 0.0, "a stock value that is not positive");
            Check(r.m_dTolerance >= 0.0 && r.m_dTolerance < 100.0, "a tolerance out of range");
            if (i > 0)
                Check(set.m_values[i - 1].m_dOhms < r.m_dOhms, "stock values not ascending and distinct");
        }
    } else {
        std::size_t lines = 1;
        for (char c : text)
            lines += c == '\n';
        // Line 0 is the list as a whole: one without values.
        Check(error.m_nLine >= 0 && static_cast<std::size_t>(error.m_nLine) <= lines, "error names no line of the text");
        Check(error.m_strFile == "fuzz.txt" && !error.m_strReason.empty(), "error without file or reason");
        Check(set.m_values.empty(), "values left after an error");
    }
    return 0;
}
