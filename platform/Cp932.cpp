#include "platform/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace {

// One conversion descriptor, closed on every path.
class CIconv {
public:
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CIconv()
    {
        if (IsOpen())
            iconv_close(m_cd);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts `in` and appends to `out`. At an input that cannot be converted, appends
    // `replacement` and skips the bytes that skip(rest) gives, then goes on.
    template <class Skip>
    void Convert(std::string_view in, std::string& out, std::string_view replacement, Skip skip)
    {
        char buffer[256];
        char* inPtr = const_cast<char*>(in.data());
        std::size_t inLeft = in.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            // EILSEQ (not convertible) or EINVAL (cut short at the end).
            std::size_t n = skip(std::string_view(inPtr, inLeft));
            if (n == 0 || n > inLeft)
                n = 1;
            out.append(replacement);
            inPtr += n;
            inLeft -= n;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
        }
    }

private:
    iconv_t m_cd;
};

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0u) == 0x80u;
}

// Length of the well-formed UTF-8 character at the start of `s`, or 0 when there is none
// (a stray byte, an overlong form, a surrogate, a value above U+10FFFF, a cut sequence).
std::size_t Utf8CharLength(std::string_view s)
{
    if (s.empty())
        return 0;
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80u)
        return 1;
    std::size_t n = 0;
    unsigned char lo = 0x80u, hi = 0xBFu; // allowed range of the second byte
    if (b0 >= 0xC2u && b0 <= 0xDFu) {
        n = 2;
    } else if (b0 >= 0xE0u && b0 <= 0xEFu) {
        n = 3;
        if (b0 == 0xE0u)
            lo = 0xA0u;
        else if (b0 == 0xEDu)
            hi = 0x9Fu;
    } else if (b0 >= 0xF0u && b0 <= 0xF4u) {
        n = 4;
        if (b0 == 0xF0u)
            lo = 0x90u;
        else if (b0 == 0xF4u)
            hi = 0x8Fu;
    } else {
        return 0;
    }
    if (s.size() < n)
        return 0;
    const auto b1 = static_cast<unsigned char>(s[1]);
    if (b1 < lo || b1 > hi)
        return 0;
    for (std::size_t i = 2; i < n; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i])))
            return 0;
    }
    return n;
}

std::size_t OneByte(std::string_view)
{
    return 1;
}

} // namespace

std::string Utf8ToCp932(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    CIconv cd("CP932", "UTF-8");
    if (!cd.IsOpen()) {
        // No converter at all: keep what is plain ASCII, mark the rest.
        for (std::size_t i = 0; i < utf8.size();) {
            const std::size_t n = Utf8CharLength(utf8.substr(i));
            out += (n == 1) ? utf8[i] : '?';
            i += n == 0 ? 1 : n;
        }
        return out;
    }
    cd.Convert(utf8, out, "?", Utf8CharLength);
    return out;
}

std::string Cp932ToUtf8(std::string_view cp932)
{
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    CIconv cd("UTF-8", "CP932");
    if (!cd.IsOpen()) {
        for (const char c : cp932)
            out += static_cast<unsigned char>(c) < 0x80u ? std::string(1, c) : "\xEF\xBF\xBD";
        return out;
    }
    cd.Convert(cp932, out, "\xEF\xBF\xBD", OneByte);
    return out;
}

std::string Cp932Prefix(std::string_view utf8, std::size_t maxBytes)
{
    CIconv cd("CP932", "UTF-8");
    std::string encoded;
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t length = Utf8CharLength(utf8.substr(i));
        const std::size_t n = length == 0 ? 1 : length;
        std::size_t width = 1; // ASCII, a stray byte, or "?" without a converter
        if (length > 1 && cd.IsOpen()) {
            encoded.clear();
            cd.Convert(utf8.substr(i, n), encoded, "?", Utf8CharLength);
            width = encoded.size();
        }
        if (used + width > maxBytes)
            break;
        used += width;
        i += n;
    }
    return std::string(utf8.substr(0, i));
}
