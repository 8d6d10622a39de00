/*
 * Turns the bar's raw texts into a checked search request, and maps patterns and outcome codes
 * between the base search and the extended one. ReadExtendedRequest fills one request in steps:
 * the source of values, the tolerance, the limits, the query with its voltage, and last the fixed
 * parts. The first refused text sets the error fields and ends the reading, so a caller has to
 * look at m_eError before it uses the query or the source. The pattern functions hold no state and
 * serve both this reading and the test for leaving the base search.
 */
#include "ui/logic/ExtendedRules.h"

#include "engine/CombinationCalc.h"
#include "networks/CircuitText.h"
#include "networks/FixedParts.h"
#include "resources/Resource.h"
#include "resources/Translations.h"
#include "settings/SettingsKeys.h"
#include "valuetext/PlainText.h"
#include "valuetext/ValueText.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The texts of a list apart by commas, trimmed, empty ones left out.
std::vector<std::string_view> CommaPieces(std::string_view rest)
{
    // The pieces are views into the text passed in, so that text must outlive them. "1k, ,2k"
    // gives two pieces, "1k" and "2k".
    std::vector<std::string_view> pieces;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = Trim(rest.substr(0, comma));
        // Without a further comma the piece above took the whole rest, and the empty view set here
        // ends the loop.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

std::optional<ESeries> SeriesOfPosition(int position, int baseSeries)
{
    switch (position) {
    case 0: return baseSeries == kSeriesE6 ? ESeries::E6 : baseSeries == kSeriesE12 ? ESeries::E12 : ESeries::E24;
    case 1: return ESeries::E3;
    case 2: return ESeries::E48;
    case 3: return ESeries::E96;
    case 4: return ESeries::E192;
    // Any other position, a negative one too, gives no series; the caller then takes the values
    // from the stock file.
    default: return std::nullopt;
    }
}

} // namespace

bool DepartsFromBase(const ExtendedInputs& bar, int calcType)
{
    // Texts are judged after trimming, so a box with only blanks asks for nothing. A voltage left
    // in the box counts only while the pattern reads one.
    return bar.nSeries != kExtSeriesBase || bar.nResistors != kDefExtResistors || !Trim(bar.strTolerance).empty()
           || !Trim(bar.strMin).empty() || !Trim(bar.strMax).empty() || !Trim(bar.strExclude).empty()
           || bar.bWorstCase || (BarVoltageOf(calcType) != EBarVoltage::None && !Trim(bar.strVref).empty())
           || !Trim(bar.strFix).empty();
}

namespace {

// Marks the request as refused for the text of one control.
void Refuse(CExtendedRequest& request, unsigned control, std::string_view text)
{
    request.m_eError = EExtendedInputError::BadInput;
    request.m_nBadControl = control;
    // The text is copied into the request, so it stays valid after the view it came from is gone.
    request.m_strBadText = Trim(text);
}

// 範囲 and 除外 into the request; false when one of them is refused.
bool ReadValueLimits(const ExtendedInputs& bar, CExtendedRequest& request)
{
    if (!Trim(bar.strMin).empty()) {
        // 0 is no lower bound, as on the command line.
        const std::optional<double> zero = ReadWholeNumber(Trim(bar.strMin));
        const std::optional<double> min = zero && *zero == 0.0 ? zero : ReadResistorText(bar.strMin);
        // Written as a negated >= so that NaN is refused too: every comparison with NaN is false.
        if (!min || !(*min >= 0.0)) {
            Refuse(request, IDC_EXT_MIN, bar.strMin);
            return false;
        }
        request.m_source.m_range.m_dMin = *min;
    }
    if (!Trim(bar.strMax).empty()) {
        const std::optional<double> max = ReadResistorText(bar.strMax);
        // Unlike the minimum, a maximum of 0 is refused.
        if (!max || !(*max > 0.0)) {
            Refuse(request, IDC_EXT_MAX, bar.strMax);
            return false;
        }
        request.m_source.m_range.m_dMax = *max;
    }
    // Compared once both boxes are read, so a blank one takes part with the range's default. Equal
    // bounds pass. The fault lies in the pair, so both texts are kept and no control is named.
    if (request.m_source.m_range.m_dMin > request.m_source.m_range.m_dMax) {
        request.m_eError = EExtendedInputError::BadRange;
        request.m_strBadText = Trim(bar.strMin);
        request.m_strBadOther = Trim(bar.strMax);
        return false;
    }
    for (const std::string_view piece : CommaPieces(bar.strExclude)) {
        const std::optional<double> value = ReadResistorText(piece);
        if (!value) {
            Refuse(request, IDC_EXT_EXCLUDE, piece);
            return false;
        }
        request.m_source.m_exclusions.push_back(*value);
    }
    return true;
}

// 固定 into the query: its texts apart by commas, read as the command line reads --fix.
void ReadFixedText(const ExtendedInputs& bar, CExtendedRequest& request)
{
    const std::vector<std::string_view> pieces = CommaPieces(bar.strFix);
    const std::vector<std::string> texts(pieces.begin(), pieces.end());
    CNetworkQuery& query = request.m_query;
    const CFixRead read = ReadFixedParts(texts, query.m_eKind, query.m_nMaxResistors, query.m_circuit);
    if (read.m_eFault == EFixFault::None)
        return;
    // The one part at fault, or the whole text when the parts do not go together.
    const bool onePart = read.m_eFault == EFixFault::BadLeg || read.m_eFault == EFixFault::BadResistance;
    // The index counts the pieces without the empty ones, not the commas typed: in "a,,b" index 1
    // is "b".
    Refuse(request, IDC_EXT_FIX, onePart ? std::string_view(texts[read.m_nIndex]) : std::string_view(bar.strFix));
}

} // namespace

CExtendedRequest ReadExtendedRequest(const ExtendedInputs& bar, int calcType, int baseSeries, double target,
                                     double errLimit)
{
    CExtendedRequest request;
    // Returns a copy of the request as it stands, so what was read before the fault goes along
    // with the error.
    auto bad = [&request](unsigned control, std::string_view text) {
        Refuse(request, control, text);
        return request;
    };

    if (const std::optional<ESeries> series = SeriesOfPosition(bar.nSeries, baseSeries)) {
        request.m_source.m_eSeries = *series;
    } else {
        // The file is only named here, not opened. One that cannot be read comes to light with the
        // result of the search, through StockErrorMessage.
        request.m_source.m_strStockFile = bar.strStockFile;
        if (Trim(bar.strStockFile).empty()) {
            request.m_eError = EExtendedInputError::NoStockFile;
            return request;
        }
    }

    if (!Trim(bar.strTolerance).empty()) {
        const std::optional<double> tolerance = ReadTolerancePercent(bar.strTolerance);
        if (!tolerance)
            return bad(IDC_EXT_TOLERANCE, bar.strTolerance);
        request.m_source.m_dTolerance = *tolerance;
    }
    // The test is >= 0, so a tolerance of 0 counts as given and a negative number means none. The
    // worst-case filter turns the columns on even without a tolerance.
    request.m_bTolerance = request.m_source.m_dTolerance >= 0.0 || bar.bWorstCase;
    if (!ReadValueLimits(bar, request))
        return request;

    CNetworkQuery& query = request.m_query;
    query.m_eKind = TargetKindOfPattern(calcType);
    query.m_dTarget = target;
    query.m_dErrLimit = errLimit;
    query.m_nMaxResistors = bar.nResistors;
    query.m_bWorstCase = bar.bWorstCase;
    // Only position 1 of the 構成 choice narrows the shapes, and ShapesOfPattern ignores it for
    // gains and the divider.
    query.m_eShapes = ShapesOfPattern(calcType, bar.nShapes == 1);
    const EBarVoltage voltage = BarVoltageOf(calcType);
    // A text left in the box is not even read for a pattern without a voltage, so it cannot refuse
    // the run. Otherwise one of the two voltages is set and the other keeps its default.
    if (voltage != EBarVoltage::None && !Trim(bar.strVref).empty()) {
        const std::optional<double> volts = ReadQuantity(Trim(bar.strVref), 'V');
        if (!volts || !(*volts > 0.0))
            return bad(BarVoltageString(calcType), bar.strVref);
        (voltage == EBarVoltage::Vin ? query.m_circuit.m_dVin : query.m_dVref) = *volts;
    }
    // Has to follow the kind and the count, as the parts are read against them. A fault needs no
    // test here: the request is returned either way and carries it.
    ReadFixedText(bar, request);
    return request;
}

// The one place that ties a pattern to its voltage: the reading, the box's string and
// DepartsFromBase all ask here, so they agree on when the box counts.
EBarVoltage BarVoltageOf(int calcType)
{
    switch (calcType) {
    case CALC_TYPE_DIVIDER: return EBarVoltage::Vin;
    case CALC_TYPE_NONINVERTING: return EBarVoltage::Vref;
    default: return EBarVoltage::None;
    }
}

unsigned BarVoltageString(int calcType)
{
    switch (BarVoltageOf(calcType)) {
    case EBarVoltage::Vin: return IDS_VIN_TIP;
    case EBarVoltage::Vref: return IDC_EXT_VREF;
    case EBarVoltage::None: break;
    }
    return IDS_VREF_UNUSED;
}

EExecuteAction ExecuteActionOf(bool bSearching, bool bFromExecuteButton)
{
    return bSearching && bFromExecuteButton ? EExecuteAction::Stop : EExecuteAction::Run;
}

ETargetKind TargetKindOfPattern(int calcType)
{
    switch (calcType) {
    case CALC_TYPE_INVERTING: return ETargetKind::Inverting;
    case CALC_TYPE_NONINVERTING: return ETargetKind::NonInverting;
    case CALC_TYPE_DIVIDER: return ETargetKind::Divider;
    default: return ETargetKind::Resistance;  // 直列, 並列, and no pattern as 並列
    }
}

EShapes ShapesOfPattern(int calcType, bool patternOnly)
{
    if (!patternOnly || TargetKindOfPattern(calcType) != ETargetKind::Resistance)
        return EShapes::All;
    // Whatever is not series falls to parallel, so a run with no pattern is searched as 並列.
    return calcType == CALC_TYPE_SERIES ? EShapes::SeriesOnly : EShapes::ParallelOnly;
}

long ExtendedOutcomeCode(int netOutcome)
{
    switch (netOutcome) {
    case NET_FOUND: return CALC_FOUND;
    case NET_NONE: return CALC_NONE;
    case NET_GAIN_UNDER_ONE: return CALC_GAIN_UNDER_ONE;
    case NET_FOLLOWER: return CALC_FOLLOWER;
    case NET_RATIO_ONE: return CALC_RI_ZERO;
    case NET_RATIO_OVER_ONE: return CALC_RATIO_OVER_ONE;
    // An outcome without a case of its own ends here, so an unmapped number never reaches the
    // caller.
    default: return CALC_CANNOT;
    }
}

std::string StockErrorMessage(const CFileError& error)
{
    const std::string file = EscapeText(error.m_strFile);
    // A line number of 0 or less means the file as a whole is at fault. With a line but no text,
    // the second message leaves out the quote.
    if (error.m_nLine <= 0)
        return FormatText(TranslateText("在庫リストを読めません\nファイル： %s"), {file});
    if (error.m_strText.empty())
        return FormatText(TranslateText("在庫リストの %d 行目を読めません\nファイル： %s"), {error.m_nLine, file});
    return FormatText(TranslateText("在庫リストの %d 行目を読めません： 「%s」\nファイル： %s"),
                      {error.m_nLine, QuotedLineText(error), file});
}

std::string NoStockFileMessage()
{
    return TranslateText("在庫リストが選ばれていません\n「在庫リスト...」でファイルを選んでください");
}

