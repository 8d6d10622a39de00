/*
 * Parses csv and json text into plain values that tests can compare. ReadCsv makes one pass and
 * gives rows of strings, while ReadJson runs a recursive JsonReader that builds a tree of
 * JsonValue. Both are strict: input outside the accepted form gives nullopt and no partial result.
 * Json numbers go through ReadDouble once their grammar has been checked.
 */
#pragma once

// Small readers of csv (RFC 4180) and json for the tests of the writers: written apart
// from the writers, numbers read with std::from_chars, so that a round trip checks both.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace textread {

using CsvRows = std::vector<std::vector<std::string>>;

// Rows end with CRLF; a quoted field may hold commas, doubled quotes and line ends.
// nullopt for text that is not csv of that form (a bare LF, a stray quote, no final CRLF).
inline std::optional<CsvRows> ReadCsv(std::string_view text)
{
    // Each round of the loop takes one field and the separator after it. Empty text gives no rows,
    // and a lone CRLF gives one row with one empty field.
    CsvRows rows;
    std::vector<std::string> row;
    std::string field;
    std::size_t i = 0;
    while (i < text.size()) {
        // A quote opens a quoted field only as its first character; inside a plain field it is
        // refused below.
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= text.size())
                    return std::nullopt;
                if (text[i] == '"') {
                    // Two quotes stand for one and the field goes on: "a""b" in the text is read
                    // as a"b.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            // Stops at any CR without judging it; the separator check below accepts it only when
            // LF follows.
            while (i < text.size() && text[i] != ',' && text[i] != '\r') {
                if (text[i] == '"' || text[i] == '\n')
                    return std::nullopt;
                field += text[i++];
            }
        }
        // Text after a closing quote, as in "a"b, is neither comma nor CRLF and ends in nullopt.
        // At the end of the text substr gives an empty view, so a missing CRLF is refused too.
        if (i < text.size() && text[i] == ',') {
            row.push_back(std::move(field));
            // A moved-from string has no specified content, so it is cleared before the next field
            // is added to it.
            field.clear();
            ++i;
        } else if (text.substr(i, 2) == "\r\n") {
            row.push_back(std::move(field));
            field.clear();
            rows.push_back(std::move(row));
            row.clear();
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    // A row still open here means the text stopped after a comma, as in "a,".
    if (!row.empty() || !field.empty())
        return std::nullopt;
    return rows;
}

// The whole text as one double, or nullopt.
inline std::optional<double> ReadDouble(std::string_view text)
{
    double value = 0.0;
    // from_chars ignores the locale and skips no blanks. The end check refuses "1.5x", and a
    // number outside double's range comes back as an error.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// kind tells which of the other fields holds the value; the rest keep their defaults.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;                 // a string, or a number's own digits
    std::vector<JsonValue> items;     // an array
    std::vector<std::pair<std::string, JsonValue>> members;  // an object, in order

    // Returns the first match if a key occurs twice, and nullptr if there is none or this is no
    // object. The pointer is into this value and lasts only as long as its members stay unchanged.
    const JsonValue* Find(std::string_view key) const
    {
        for (const auto& [name, value] : members)
            if (name == key)
                return &value;
        return nullptr;
    }
};

// Recursive descent over one shared position, m_pos. A failed step does not rewind, so false must
// be passed up to ReadDocument. A reader serves one call, as the position is never reset.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_text(text) {}

    // The one value of the text with nothing but white space around it.
    std::optional<JsonValue> ReadDocument()
    {
        JsonValue value;
        if (!ReadValue(value))
            return std::nullopt;
        Skip();
        if (m_pos != m_text.size())
            return std::nullopt;
        return value;
    }

private:
    void Skip()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\n' ||
                                          m_text[m_pos] == '\r' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    // Skips white space first and moves past c only on a match, so a caller can try one character
    // and then another.
    bool Take(char c)
    {
        Skip();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }
    // Skips no white space, as ReadValue has done that. The character after the word is not
    // checked: in "nullx" the x is left over and fails in the caller.
    bool Word(std::string_view word)
    {
        if (m_text.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }
    bool ReadString(std::string& out)
    {
        if (!Take('"'))
            return false;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == '"')
                return true;
            // The cast matters where char is signed: bytes of UTF-8 text would be negative and be
            // refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_text.size())
                return false;
            const char e = m_text[m_pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'u': {
                // Checked first so that the pointers below stay inside the text.
                if (m_pos + 4 > m_text.size())
                    return false;
                unsigned code = 0;
                const auto [end, ec] =
                    std::from_chars(m_text.data() + m_pos, m_text.data() + m_pos + 4, code, 16);
                if (ec != std::errc() || end != m_text.data() + m_pos + 4 || code >= 0x80)
                    return false;  // the writers escape control characters only
                out += static_cast<char>(code);
                m_pos += 4;
                break;
            }
            default: return false;
            }
        }
        return false;
    }
    // Json's number grammar: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool ReadNumberText(JsonValue& value)
    {
        const std::size_t start = m_pos;
        // Moves past a run of digits and returns its length, so 0 means that a required digit is
        // missing.
        auto digits = [this] {
            const std::size_t from = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9')
                ++m_pos;
            return m_pos - from;
        };
        if (m_pos < m_text.size() && m_text[m_pos] == '-')
            ++m_pos;
        const std::size_t intStart = m_pos;
        const std::size_t intDigits = digits();
        // Refuses "-" for having no digit and "01" for its leading zero; "0" and "0.5" pass.
        if (intDigits == 0 || (intDigits > 1 && m_text[intStart] == '0'))
            return false;
        if (m_pos < m_text.size() && m_text[m_pos] == '.') {
            ++m_pos;
            if (digits() == 0)
                return false;
        }
        if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
            ++m_pos;
            if (m_pos < m_text.size() && (m_text[m_pos] == '+' || m_text[m_pos] == '-'))
                ++m_pos;
            if (digits() == 0)
                return false;
        }
        value.kind = JsonValue::Kind::Number;
        // The digits are kept as written, so a test can check the number's format as well as its
        // value.
        value.text = std::string(m_text.substr(start, m_pos - start));
        const auto number = ReadDouble(value.text);
        if (!number)
            return false;
        value.number = *number;
        return true;
    }
    bool ReadValue(JsonValue& value)
    {
        // Limits the recursion, with each value counting as one level: 64 nested arrays pass if
        // the innermost is empty. The early returns leave the count raised, which has no effect
        // because false ends the whole parse.
        if (++m_depth > 64)
            return false;
        Skip();
        if (m_pos >= m_text.size())
            return false;
        bool ok = true;
        const char c = m_text[m_pos];
        if (c == '{') {
            ++m_pos;
            value.kind = JsonValue::Kind::Object;
            // The empty object is handled here, so after a comma a key is required and {"a":1,} is
            // refused.
            if (!Take('}')) {
                do {
                    std::string key;
                    JsonValue member;
                    // The order of the operands is the order in the text; the first one that fails
                    // stops the rest.
                    ok = ReadString(key) && Take(':') && ReadValue(member);
                    if (!ok)
                        break;
                    value.members.emplace_back(std::move(key), std::move(member));
                } while (Take(','));
                ok = ok && Take('}');
            }
        } else if (c == '[') {
            ++m_pos;
            value.kind = JsonValue::Kind::Array;
            if (!Take(']')) {
                do {
                    JsonValue item;
                    ok = ReadValue(item);
                    if (!ok)
                        break;
                    value.items.push_back(std::move(item));
                } while (Take(','));
                ok = ok && Take(']');
            }
        } else if (c == '"') {
            value.kind = JsonValue::Kind::String;
            ok = ReadString(value.text);
        } else if (Word("null")) {
            value.kind = JsonValue::Kind::Null;
        } else if (Word("true")) {
            value.kind = JsonValue::Kind::Bool;
            value.boolean = true;
        } else if (Word("false")) {
            // boolean is left at its default false, which holds because each caller passes a fresh
            // JsonValue.
            value.kind = JsonValue::Kind::Bool;
        } else {
            // Whatever starts none of the other kinds is tried as a number, so stray characters
            // are refused there.
            ok = ReadNumberText(value);
        }
        --m_depth;
        return ok;
    }

    // Only a view: the text must outlive the reader.
    std::string_view m_text;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

// The result owns copies of its strings and may outlive the text.
inline std::optional<JsonValue> ReadJson(std::string_view text)
{
    return JsonReader(text).ReadDocument();
}

}  // namespace textread
