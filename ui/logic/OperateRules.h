#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rules of the operation bar's commands, apart from the controls: what the execute
// command reads from the target and error-limit boxes, how the target history grows,
// and what one step of the error-limit spin writes. Texts are UTF-8; lengths that the
// boxes impose are counted in code page 932 bytes.

// The target text as the execute command takes it: at most 31 bytes of code page 932,
// never half a character.
std::string ReadTargetText(std::string_view boxText);

// Index of the first history entry that begins with text, letter case ignored, or -1.
// Case folding covers the ASCII letters and the full-width Latin letters (Ａ-Ｚ, ａ-ｚ).
// The empty text begins every entry, so it is found in any list that is not empty.
int FindHistoryPrefix(const std::vector<std::string>& list, std::string_view text);

// Puts the text at the top of the history unless an entry already begins with it.
void AddToHistory(std::vector<std::string>& list, std::string_view textRead);

struct ErrLimitRead {
    double limit;         // the error limit for the document, percent
    bool rewriteText;     // true when the box must show newText instead of what was typed
    std::string newText;  // empty unless rewriteText
};

// The error limit as the execute command takes it: the number at the start of the first
// 4 bytes (code page 932) of the box, lowered to 10.0 when above it; lower values,
// negative ones included, pass unchanged.
ErrLimitRead ReadErrLimitForExecute(std::string_view boxText);

struct SpinResult {
    bool setPos;       // the spin's position must first be set to newPos
    int newPos;        // a 16-bit position, -32768..32767; 0 unless setPos
    double value;      // the limit written to the box, 0.0..10.0
    std::string text;  // the new text of the box, one decimal
};

// One step of the error-limit spin from position iPos by iDelta (+1 up, -1 down).
// When the box no longer holds the text the spin wrote for iPos, the step starts from
// the number typed and the position is resynchronised to it.
SpinResult SpinDelta(std::string_view boxText, int iPos, int iDelta);
