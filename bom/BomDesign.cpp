/*
 * Reads a csv design into a list of checked targets. A line reader passes each line to a sink,
 * where the splitter gathers lines into records and the design reader takes the first record that
 * is not blank as the header and each later one as a target. The checks here refuse through one
 * helper that fills in the reason and returns false, and the whole read then fails with an empty
 * list. The notes report a limit that was lowered but accepted.
 */
#include "bom/BomDesign.h"

#include "networks/CircuitMath.h"
#include "networks/CircuitText.h"
#include "networks/FixedParts.h"
#include "valuetext/TextLines.h"
#include "valuetext/PlainText.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace {

// A csv record gathered from one or more lines (a quoted field may hold line breaks).
struct CCsvRecord {
    std::vector<std::string> m_fields;
    int m_nLine = 0;  // where it starts
};

// A record's bytes over all its lines: a quote left open must not gather a whole file.
constexpr std::size_t kMaxRecordBytes = CTextLimits().m_nMaxLineBytes;

// Splits RFC 4180 text, given line by line, into records; a quoted field may hold commas,
// doubled quotes and line breaks.
class CCsvSplitter {
public:
    enum class EStep { Record, More, Bad, TooLong };

    // Takes the next line; Record when `m_record` is complete, More while a quoted field
    // is still open, Bad on text after a closing quote, TooLong past kMaxRecordBytes.
    EStep Line(int line, std::string_view text)
    {
        // An open quote carries the record and field over from the previous line; the line break
        // between the two lines goes back into the field.
        if (!m_bQuoted) {
            m_record = {{}, line};
            m_field.clear();
            m_nBytes = 0;
        } else {
            m_field += '\n';
        }
        // The count runs over all lines of a record, with one byte for each line break.
        m_nBytes += text.size() + 1;
        if (m_nBytes > kMaxRecordBytes)
            return EStep::TooLong;
        // One step past the end, with a line break as the character, closes the last field by the
        // same branch as a comma.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : '\n';
            if (m_bQuoted) {
                // The state stays as it is, and the next call goes on in the same field.
                if (c == '\n')
                    return EStep::More;
                if (c != '"') {
                    m_field += c;
                } else if (i + 1 < text.size() && text[i + 1] == '"') {
                    // Inside quotes, two quotes stand for one: "a""b" gives a"b.
                    m_field += '"';
                    ++i;
                } else {
                    m_bQuoted = false;
                    m_bClosed = true;
                }
            } else if (c == ',' || c == '\n') {
                m_record.m_fields.push_back(std::move(m_field));
                m_field.clear();
                m_bClosed = false;
            } else if (c == '"' && !m_bClosed && Trim(m_field).empty()) {
                // Blanks before the opening quote are dropped. A quote after other text does not
                // get here and is kept as a plain character, as in 5"x.
                m_field.clear();
                m_bQuoted = true;
            } else if (m_bClosed && c != ' ' && c != '\t') {
                // Blanks after a closing quote match no branch and vanish; other text, a further
                // quote included, is refused.
                return EStep::Bad;
            } else if (!m_bClosed) {
                m_field += c;
            }
        }
        return EStep::Record;
    }
    bool Open() const { return m_bQuoted; }
    int Start() const { return m_record.m_nLine; }
    const CCsvRecord& Record() const { return m_record; }

private:
    CCsvRecord m_record;
    std::string m_field;
    bool m_bQuoted = false;
    bool m_bClosed = false;  // after the closing quote of the field being read
    std::size_t m_nBytes = 0;
};

std::optional<ETargetKind> ReadKind(std::string_view text)
{
    // Names are matched exactly, case included. Series and parallel give the same kind.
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

// A target as the window takes it: a number, then at most one unit letter (%, k, M, or d
// for decibels, which may be written dB).
bool IsTargetText(std::string_view text)
{
    std::size_t used = 0;
    ReadNumber(text, &used);
    if (used == 0)
        return false;
    std::string_view rest = text.substr(used);
    // dB is cut to d, so 20dB passes the one-letter test below, while 20dBx, with three characters
    // left, does not.
    if (rest.size() == 2 && (rest[0] == 'd' || rest[0] == 'D') && (rest[1] == 'B' || rest[1] == 'b'))
        rest.remove_suffix(1);
    return rest.empty() || (rest.size() == 1 && std::string_view("%dDkKmM").find(rest[0]) !=
                                                    std::string_view::npos);
}

enum {
    // The order ties three things together: kColumns and m_column are indexed by it, and COL_VREF
    // marks the end of the required columns.
    COL_NAME, COL_PATTERN, COL_TARGET, COL_LIMIT, COL_VREF,  // the first four are required
    COL_VIN, COL_LOAD, COL_IADJ, COL_CURRENT_MIN, COL_CURRENT_MAX, COL_POWER_MAX, COL_FIX, COL_COUNT
};
constexpr std::string_view kColumns[COL_COUNT] = {"name", "pattern", "target", "limit", "vref",
                                                  "vin", "load", "iadj", "current_min",
                                                  "current_max", "power_max", "fix"};

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The design's records after the header, each read into a target or refused.
class CDesignReader {
public:
    CDesignReader(std::vector<CBomDesignTarget>& out, std::vector<CFileError>* notes)
        : m_out(out), m_notes(notes) {}

    bool Record(const CCsvRecord& rec, CFileError& error)
    {
        // An empty m_header means that no header was accepted yet, so it decides how a record is
        // read.
        return m_header.empty() ? Header(rec, error) : Target(rec, error);
    }
    bool HasHeader() const { return !m_header.empty(); }

private:
    bool Header(const CCsvRecord& header, CFileError& error);
    bool Target(const CCsvRecord& rec, CFileError& error);
    bool Vref(std::string_view text, CBomDesignTarget& t, CFileError& error);
    template <class Field>
    bool Circuit(const Field& field, CBomDesignTarget& t, CFileError& error);

    std::vector<CBomDesignTarget>& m_out;
    std::vector<CFileError>* m_notes;
    std::vector<std::string> m_header;
    // -1 marks a column absent from the header. A new column needs its own -1 here, as a missing
    // initialiser is 0, which means the first field.
    int m_column[COL_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::set<std::string> m_names;
};

// Sets reason and text but leaves file and line to the caller; the false lets a check return its
// result directly.
bool Refuse(CFileError& error, std::string reason, std::string_view text = {})
{
    error.m_strReason = std::move(reason);
    error.m_strText = text;
    return false;
}

bool CDesignReader::Header(const CCsvRecord& header, CFileError& error)
{
    // Columns may stand in any order: m_column maps each known one to its place. An empty name, as
    // after a trailing comma, counts as unknown.
    for (std::size_t f = 0; f < header.m_fields.size(); ++f) {
        const std::string_view name = Trim(header.m_fields[f]);
        int which = -1;
        for (int k = 0; k < COL_COUNT; ++k)
            if (name == kColumns[k])
                which = k;
        if (which < 0)
            return Refuse(error, "unknown column " + Quoted(EscapeText(name)));
        if (m_column[which] >= 0)
            return Refuse(error, "the column " + std::string(name) + " appears twice");
        m_column[which] = static_cast<int>(f);
    }
    for (int k = 0; k < COL_VREF; ++k)
        if (m_column[k] < 0)
            return Refuse(error, "the header row has no column " + std::string(kColumns[k]));
    // Filled after the last check, so a refused header does not count as read.
    for (const std::string& field : header.m_fields)
        m_header.push_back(field);
    return true;
}

bool CDesignReader::Target(const CCsvRecord& rec, CFileError& error)
{
    if (rec.m_fields.size() > m_header.size())
        return Refuse(error, "more fields than the header row has");
    // A short record or an absent column reads as empty text. The view points into `rec` and must
    // not outlive it.
    const auto field = [&rec, this](int k) {
        const int f = m_column[k];
        return f >= 0 && f < static_cast<int>(rec.m_fields.size()) ? Trim(rec.m_fields[f]) : std::string_view();
    };
    CBomDesignTarget t;
    t.m_nLine = rec.m_nLine;
    t.m_strName = std::string(field(COL_NAME));
    if (t.m_strName.empty())
        return Refuse(error, "the name is empty");
    // The name must come back from EscapeText unchanged, which lets it stand unescaped in later
    // messages.
    if (EscapeText(t.m_strName) != t.m_strName)
        return Refuse(error, "the name holds a line break or a control character", t.m_strName);
    if (!m_names.insert(t.m_strName).second)
        return Refuse(error, "the name " + t.m_strName + " is used twice");
    const auto kind = ReadKind(field(COL_PATTERN));
    if (!kind)
        return Refuse(error, "unknown pattern " + Quoted(EscapeText(field(COL_PATTERN))));
    t.m_eKind = *kind;
    const std::string targetText(field(COL_TARGET));
    t.m_dTarget = ParseTarget(targetText.c_str());
    // IsTargetText checks the form of the text and ParseTarget gives the number; both have to
    // accept it.
    if (!IsTargetText(targetText) || !std::isfinite(t.m_dTarget))
        return Refuse(error, "the target is not a value", targetText);
    const auto limit = ReadWholeNumber(field(COL_LIMIT));
    // Written as a negation so that NaN is refused too.
    if (!limit || !(*limit > 0.0))
        return Refuse(error, "the limit is not a positive number of percent", field(COL_LIMIT));
    t.m_dLimit = std::min(*limit, kBomMaxLimit);
    if (*limit > kBomMaxLimit && m_notes)
        m_notes->push_back({error.m_strFile, rec.m_nLine,
                            "the limit " + std::string(field(COL_LIMIT)) + " is above 10; 10 is used", ""});
    // Vref goes first because Circuit looks at t.m_dVref to tell whether the target has a
    // reference.
    if (!Vref(field(COL_VREF), t, error) || !Circuit(field, t, error))
        return false;
    m_out.push_back(std::move(t));
    return true;
}

bool CDesignReader::Vref(std::string_view text, CBomDesignTarget& t, CFileError& error)
{
    if (text.empty())
        return true;
    const auto vref = ReadWholeNumber(text);
    if (!vref || !(*vref > 0.0) || !std::isfinite(*vref))
        return Refuse(error, "vref is not a positive number of volts", text);
    if (t.m_eKind != ETargetKind::NonInverting)
        return Refuse(error, "vref belongs to a noninverting target only");
    t.m_dVref = *vref;
    return true;
}

// The circuit's columns, each read as its command-line option reads it: volts, ohms and
// amperes with SI prefixes; current_min to current_max as the current's range.
template <class Field>
bool CDesignReader::Circuit(const Field& field, CBomDesignTarget& t, CFileError& error)
{
    CCircuit& c = t.m_circuit;
    const bool divider = t.m_eKind == ETargetKind::Divider;
    const bool reference = t.m_eKind == ETargetKind::NonInverting && t.m_dVref > 0.0;
    // A column's value, 0 allowed where `zero`; 'R' reads ohms, another unit a quantity.
    const auto read = [&](int column, char unit, const char* what, bool zero, double& out) {
        const std::string_view text = field(column);
        if (text.empty())
            return true;
        const auto v = unit == 'R' ? ReadOhms(text) : ReadQuantity(text, unit);
        // Zero is refused where the checks below would take it for an absent value; iadj alone may
        // be 0.
        if (!v || *v < 0.0 || (!zero && *v == 0.0))
            return Refuse(error, std::string(kColumns[column]) + " is not " + what, text);
        out = *v;
        return true;
    };
    if (!read(COL_VIN, 'V', "a positive voltage", false, c.m_dVin) ||
        !read(COL_LOAD, 'R', "a resistance", false, c.m_dLoad) ||
        !read(COL_IADJ, 'A', "a current of 0 or more", true, c.m_dIadj) ||
        !read(COL_POWER_MAX, 'W', "a positive power", false, c.m_dPowerMax))
        return false;
    const std::string_view lo = field(COL_CURRENT_MIN), hi = field(COL_CURRENT_MAX);
    if (!lo.empty() || !hi.empty())
        if (const auto fault = ReadCurrentBounds(lo, hi, c))
            return Refuse(error, "current_min to current_max: " + *fault, std::string(lo) + ":" + std::string(hi));
    // These checks across columns wait until the numbers are read. A value above zero means the
    // column was given.
    if ((c.m_dVin > 0.0 || c.m_dLoad > 0.0) && !divider)
        return Refuse(error, "vin and load belong to a divider target only");
    if (c.m_dIadj > 0.0 && !reference)
        return Refuse(error, "iadj belongs to a noninverting target with vref only");
    // A resistance target therefore cannot have these limits: vin is refused for it above, and it
    // has no reference.
    if (HasCurrentOrPowerLimits(c) && !(c.m_dVin > 0.0 || reference))
        return Refuse(error, "current_min, current_max and power_max need vin or vref");
    // Several parts of a resistance stand in one field, apart by blanks.
    std::vector<std::string> fixes;
    std::string_view fix = Trim(field(COL_FIX));
    // Each round cuts off the text up to the next blank and trims the rest, so a run of blanks
    // between two parts makes no empty part.
    for (std::size_t end = 0; !fix.empty(); fix = Trim(fix.substr(end))) {
        end = std::min(fix.find(' '), fix.size());
        fixes.emplace_back(fix.substr(0, end));
    }
    // How many the networks hold is the command's to check (--resistors).
    const CFixRead fixed = ReadFixedParts(fixes, t.m_eKind, std::numeric_limits<int>::max(), c);
    // This fault is shown with the whole field, the others with the one part at m_nIndex.
    if (fixed.m_eFault == EFixFault::TwoLegs)
        return Refuse(error, "fix: " + FixFaultReason(fixed.m_eFault, t.m_eKind), field(COL_FIX));
    if (fixed.m_eFault != EFixFault::None)
        return Refuse(error, "fix: " + FixFaultReason(fixed.m_eFault, t.m_eKind), fixes[fixed.m_nIndex]);
    return true;
}

// The line reader's sink: lines into records, records into targets.
TextLineSink DesignSink(CCsvSplitter& splitter, CDesignReader& reader)
{
    // Holds references to both objects, which must outlive the sink; the state between two lines
    // lives in the splitter and the reader.
    return [&splitter, &reader](int line, std::string_view text, CFileError& error) {
        const CCsvSplitter::EStep step = splitter.Line(line, text);
        if (step == CCsvSplitter::EStep::Bad)
            return Refuse(error, "text after a closing quote");
        if (step == CCsvSplitter::EStep::TooLong)
            return Refuse(error, "the record is longer than " + std::to_string(kMaxRecordBytes) + " bytes");
        if (step == CCsvSplitter::EStep::More)
            return true;
        const CCsvRecord& rec = splitter.Record();
        // A line of commas alone has several fields and is not blank: it goes on to the reader,
        // which refuses it.
        if (rec.m_fields.size() == 1 && Trim(rec.m_fields[0]).empty())
            return true;  // a blank line
        // A quoted field can put the current line well below the record's first one, so errors
        // name the start.
        error.m_nLine = rec.m_nLine;
        return reader.Record(rec, error);
    };
}

template <class Read>
bool ReadDesign(std::string_view fileName, std::vector<CBomDesignTarget>& out, CFileError& error,
                std::vector<CFileError>* notes, Read read)
{
    out.clear();
    if (notes)
        notes->clear();
    CCsvSplitter splitter;
    CDesignReader reader(out, notes);
    const TextLineSink sink = DesignSink(splitter, reader);
    bool ok = read(sink);
    // At the end of the text an open quote has given nothing but More. It is tested before the
    // header, since a quote left open in the first record also leaves no header.
    if (ok && splitter.Open())
        ok = Refuse(error = {std::string(fileName), splitter.Start(), "", ""}, "a quoted field is not closed");
    else if (ok && !reader.HasHeader())
        ok = Refuse(error = {std::string(fileName), 1, "", ""}, "no header row (name,pattern,target,limit,vref)");
    else if (ok && out.empty())
        ok = Refuse(error = {std::string(fileName), 1, "", ""}, "no targets below the header row");
    // Targets accepted before the fault are dropped; the notes stay.
    if (!ok)
        out.clear();
    return ok;
}

}  // namespace

bool ReadBomDesignText(std::string_view text, std::string_view fileName,
                       std::vector<CBomDesignTarget>& out, CFileError& error,
                       std::vector<CFileError>* notes)
{
    return ReadDesign(fileName, out, error, notes, [&](const TextLineSink& sink) {
        return ReadTextLines(text, fileName, sink, error);
    });
}

// The path also serves as the file name in the errors.
bool ReadBomDesignFile(const std::string& path, std::vector<CBomDesignTarget>& out,
                       CFileError& error, std::vector<CFileError>* notes)
{
    return ReadDesign(path, out, error, notes, [&](const TextLineSink& sink) {
        return ReadTextLines(path, sink, error);
    });
}
