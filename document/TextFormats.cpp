/*
 * Escapes text and numbers for the csv and json writers. Both text functions first pass their
 * input through ValidUtf8, so the later checks and escapes see repaired text.
 */
#include "document/TextFormats.h"

#include "valuetext/PlainText.h"
#include "valuetext/ValueText.h"

#include <cmath>

std::string CsvField(std::string_view raw)
{
    const std::string text = ValidUtf8(raw);
    // A formula start forces quotes even without a comma: =1+1 becomes "'=1+1", while a"b becomes
    // "a""b".
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    if (!formula && text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = formula ? "\"'" : "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string JsonString(std::string_view raw)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : ValidUtf8(raw)) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test below
        // 0x20, so the UTF-8 bytes are compared as unsigned.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += hex[u >> 4];
                out += hex[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double value)
{
    return std::isfinite(value) ? FormatShortest(value) : "null";
}

std::string JsonFormatVersionField()
{
    return FormatText("\"format_version\": %d", {JSON_FORMAT_VERSION});
}

std::string JsonOutcomeField(const JsonOutcome& outcome)
{
    return "\"outcome\": {\"code\": " + JsonString(outcome.m_strCode) +
           ", \"message\": " + JsonString(outcome.m_strMessage) + "}";
}
