/*
 * Trims blanks and walks byte strings one UTF-8 character at a time. Utf8CharLength alone judges
 * what is well formed: the validator, the replacer and the escaper ask it about the front of their
 * view and drop what they consumed before asking again. A 0 ends validation, while the other two
 * handle that one byte and go on. Nothing is kept between calls.
 */
#include "valuetext/PlainText.h"

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

constexpr char kHex[] = "0123456789ABCDEF";

void AppendHexByte(std::string& out, std::string_view prefix, unsigned value)
{
    out += prefix;
    out += kHex[(value >> 4) & 15u];
    out += kHex[value & 15u];
}

} // namespace

// The result points into the caller's characters, so it must not outlive them. A text of blanks
// alone becomes empty in the first loop.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::size_t Utf8CharLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the second byte's range
    // C0 and C1 could only begin overlong forms, so they match no branch and keep length 0, as do
    // 80 to BF and F5 to FF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        lo = b0 == 0xE0 ? 0xA0 : 0x80;  // no overlong form
        hi = b0 == 0xED ? 0x9F : 0xBF;  // no surrogate
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        // F0 followed by less than 90 would encode a value below U+10000, which fits in three
        // bytes.
        lo = b0 == 0xF0 ? 0x90 : 0x80;
        hi = b0 == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    }
    // This must come before text[1] is read, since a lead byte may be the last byte of the text.
    if (length == 0 || text.size() < length)
        return 0;
    const auto b1 = static_cast<unsigned char>(text[1]);
    if (b1 < lo || b1 > hi)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[i])))
            return 0;
    return length;
}

bool IsValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t n = Utf8CharLength(text);
        if (n == 0)
            return false;
        text.remove_prefix(n);
    }
    return true;
}

std::string ValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        std::size_t n = Utf8CharLength(text);
        if (n == 0) {
            // One mark is written per bad byte: E2 82 with its third byte cut off gives two. Each
            // mark takes three bytes, so the result can outgrow the reserved size.
            out += "\xEF\xBF\xBD";
            n = 1;
        } else {
            out += text.substr(0, n);
        }
        text.remove_prefix(n);
    }
    return out;
}

std::string EscapeText(std::string_view text, std::size_t maxBytes)
{
    std::string out;
    std::size_t taken = 0;
    while (!text.empty()) {
        const std::size_t n = Utf8CharLength(text);
        // The limit counts input bytes, not the longer escapes written. With maxBytes 4, "abc" and
        // a two-byte character make 5, so the result is "abc…".
        taken += n == 0 ? 1 : n;
        if (taken > maxBytes) {
            out += "…";
            break;
        }
        const auto b0 = static_cast<unsigned char>(text[0]);
        if (n == 0) {
            AppendHexByte(out, "\\x", b0);
            text.remove_prefix(1);
            continue;
        }
        if (n == 1 && (b0 < 0x20 || b0 == 0x7F)) {
            switch (b0) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: AppendHexByte(out, "\\x", b0);
            }
        } else if (n == 2 && b0 == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
            AppendHexByte(out, "\\u00", static_cast<unsigned char>(text[1]));  // C1 control
        } else {
            out += text.substr(0, n);
        }
        text.remove_prefix(n);
    }
    return out;
}
