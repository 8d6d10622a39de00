#include "bom/BomDesign.h"

#include "valuetext/ValueText.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

struct CCsvRecord {
    std::vector<std::string> m_fields;
    int m_nLine = 0;
};

// Splits RFC 4180 text into records; a quoted field may hold commas, doubled quotes and
// line breaks. False (with the line) on a quote that is never closed or text after one.
bool SplitCsv(std::string_view text, std::vector<CCsvRecord>& records, int& badLine)
{
    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        CCsvRecord record;
        record.m_nLine = line;
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        badLine = record.m_nLine;
                        return false;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (text[i] == '\n')
                        ++line;
                    field += text[i++];
                }
                const size_t end = text.find_first_of(",\r\n", i);
                if (!Trim(text.substr(i, end == std::string_view::npos ? end : end - i)).empty()) {
                    badLine = line;
                    return false;
                }
                i = end == std::string_view::npos ? text.size() : end;
            } else {
                const size_t end = text.find_first_of(",\r\n", i);
                const size_t stop = end == std::string_view::npos ? text.size() : end;
                field = std::string(text.substr(i, stop - i));
                i = stop;
            }
            record.m_fields.push_back(std::move(field));
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        if (i < text.size() && text[i] == '\r')
            ++i;
        if (i < text.size() && text[i] == '\n') {
            ++i;
            ++line;
        }
        const bool blank = record.m_fields.size() == 1 && Trim(record.m_fields[0]).empty();
        if (!blank)
            records.push_back(std::move(record));
    }
    return true;
}

// The whole text is one number.
std::optional<double> WholeNumber(std::string_view text)
{
    text = Trim(text);
    std::size_t used = 0;
    const double x = ReadNumber(text, &used);
    if (used == 0 || used != text.size())
        return std::nullopt;
    return x;
}

std::optional<ETargetKind> ReadKind(std::string_view text)
{
    if (text == "resistance" || text == "series" || text == "parallel" || text == "0" ||
        text == "1")
        return ETargetKind::Resistance;
    if (text == "inverting" || text == "2")
        return ETargetKind::Inverting;
    if (text == "noninverting" || text == "3")
        return ETargetKind::NonInverting;
    if (text == "divider" || text == "4")
        return ETargetKind::Divider;
    return std::nullopt;
}

// A target as the window takes it: a number, then at most one unit letter.
bool IsTargetText(std::string_view text)
{
    std::size_t used = 0;
    ReadNumber(text, &used);
    if (used == 0)
        return false;
    const std::string_view rest = text.substr(used);
    return rest.empty() || (rest.size() == 1 && std::string_view("%dDkKmM").find(rest[0]) !=
                                                    std::string_view::npos);
}

enum { COL_NAME, COL_PATTERN, COL_TARGET, COL_LIMIT, COL_VREF, COL_COUNT };
constexpr std::string_view kColumns[COL_COUNT] = {"name", "pattern", "target", "limit", "vref"};

}  // namespace

bool ReadBomDesignText(std::string_view text, std::string_view fileName,
                       std::vector<CBomDesignTarget>& out, CBomDesignError& error)
{
    out.clear();
    error = {std::string(fileName), 0, ""};
    const auto fail = [&error](int line, std::string reason) {
        error.m_nLine = line;
        error.m_strReason = std::move(reason);
        return false;
    };
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<CCsvRecord> records;
    int badLine = 0;
    if (!SplitCsv(text, records, badLine))
        return fail(badLine, "a quoted field is not closed properly");
    if (records.empty())
        return fail(1, "no header row (name,pattern,target,limit,vref)");

    int column[COL_COUNT] = {-1, -1, -1, -1, -1};
    const CCsvRecord& header = records[0];
    for (size_t f = 0; f < header.m_fields.size(); ++f) {
        const std::string_view name = Trim(header.m_fields[f]);
        int which = -1;
        for (int k = 0; k < COL_COUNT; ++k)
            if (name == kColumns[k])
                which = k;
        if (which < 0)
            return fail(header.m_nLine, "unknown column \"" + std::string(name) + "\"");
        if (column[which] >= 0)
            return fail(header.m_nLine, "the column " + std::string(name) + " appears twice");
        column[which] = static_cast<int>(f);
    }
    for (int k = 0; k < COL_VREF; ++k)
        if (column[k] < 0)
            return fail(header.m_nLine, "the header row has no column " + std::string(kColumns[k]));

    std::set<std::string> names;
    for (size_t r = 1; r < records.size(); ++r) {
        const CCsvRecord& rec = records[r];
        if (rec.m_fields.size() > header.m_fields.size())
            return fail(rec.m_nLine, "more fields than the header row has");
        const auto field = [&rec, &column](int k) {
            const int f = column[k];
            return f >= 0 && f < static_cast<int>(rec.m_fields.size())
                       ? Trim(rec.m_fields[f])
                       : std::string_view();
        };
        CBomDesignTarget t;
        t.m_nLine = rec.m_nLine;
        t.m_strName = std::string(field(COL_NAME));
        if (t.m_strName.empty())
            return fail(rec.m_nLine, "the name is empty");
        if (!names.insert(t.m_strName).second)
            return fail(rec.m_nLine, "the name " + t.m_strName + " is used twice");
        const auto kind = ReadKind(field(COL_PATTERN));
        if (!kind)
            return fail(rec.m_nLine, "unknown pattern \"" + std::string(field(COL_PATTERN)) + "\"");
        t.m_eKind = *kind;
        const std::string targetText(field(COL_TARGET));
        if (!IsTargetText(targetText))
            return fail(rec.m_nLine, "the target is not a value: \"" + targetText + "\"");
        t.m_dTarget = ParseTarget(targetText.c_str());
        const auto limit = WholeNumber(field(COL_LIMIT));
        if (!limit || !(*limit > 0.0) || !std::isfinite(*limit))
            return fail(rec.m_nLine, "the limit is not a positive number of percent: \"" +
                                         std::string(field(COL_LIMIT)) + "\"");
        t.m_dLimit = std::min(*limit, kBomMaxLimit);
        if (!field(COL_VREF).empty()) {
            const auto vref = WholeNumber(field(COL_VREF));
            if (!vref || !(*vref > 0.0) || !std::isfinite(*vref))
                return fail(rec.m_nLine, "vref is not a positive number of volts: \"" +
                                             std::string(field(COL_VREF)) + "\"");
            if (t.m_eKind != ETargetKind::NonInverting)
                return fail(rec.m_nLine, "vref belongs to a noninverting target only");
            t.m_dVref = *vref;
        }
        out.push_back(std::move(t));
    }
    if (out.empty())
        return fail(header.m_nLine, "no targets below the header row");
    return true;
}

bool ReadBomDesignFile(const std::string& path, std::vector<CBomDesignTarget>& out,
                       CBomDesignError& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out.clear();
        error = {path, 0, "the file cannot be read"};
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadBomDesignText(text, path, out, error);
}
