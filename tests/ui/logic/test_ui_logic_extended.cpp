// The extended bar's rules: when the extended search runs, what it asks for, the order of
// its rows after a caption click, its captions and cells, and the copied text.
#include "engine/CombinationCalc.h"
#include "resources/Resource.h"
#include "ui/logic/CopyText.h"
#include "ui/logic/ExtendedRules.h"
#include "ui/logic/ExtendedTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Starts from the default inputs and applies one change, so a case shows only what differs from an
// untouched bar.
ExtendedInputs With(const std::function<void(ExtendedInputs&)>& change)
{
    ExtendedInputs in;
    change(in);
    return in;
}

// Builds an answer from given numbers without checking that they agree: value and error need not
// follow from r. The bounds are set 1 % either side of the value, so 5030 gets 4979.7 and 5080.3.
// Entries of r beyond count are unused.
CNetworkAnswer Answer(int count, std::array<double, 4> r, double value, double error, double worst = 0.0)
{
    CNetworkAnswer a;
    a.m_nShape = count == 1 ? 0 : 1;
    a.m_nCount = count;
    a.m_dR = r;
    a.m_dValue = value;
    a.m_dError = error;
    a.m_dMin = value * 0.99;
    a.m_dMax = value * 1.01;
    a.m_dWorstError = worst;
    return a;
}

} // namespace

// The base search suffices while each field is at its default, blank or without meaning for the
// pattern. Choosing nShapes alone does not count as a departure. Blanks are equal to an empty
// field, and any resistor count other than the default departs, 1 as well as 3.
TEST(ExtendedRules, OnlyAValueThatLeavesTheBaseSearchRunsTheExtendedOne)
{
    struct Case {
        ExtendedInputs bar;
        int calcType;
        bool departs;
    };
    // The same "1.25" in strVref gives false for type 1 and true for type 3, so the calc type has
    // to be passed along with the bar.
    const Case cases[] = {
        {ExtendedInputs(), 1, false},
        {With([](auto& b) { b.nShapes = 1; }), 0, false},
        {With([](auto& b) { b.strTolerance = "  "; b.strMin = " "; }), 1, false},
        {With([](auto& b) { b.strVref = "1.25"; }), 1, false},  // the voltage belongs to 非反転増幅 and 抵抗分圧
        {With([](auto& b) { b.strVref = "1.25"; }), 3, true},
        {With([](auto& b) { b.strVref = "12"; }), 4, true},
        {With([](auto& b) { b.strFix = " "; }), 4, false},
        {With([](auto& b) { b.strFix = "Ri=10k"; }), 4, true},
        {With([](auto& b) { b.nSeries = 3; }), 1, true},
        {With([](auto& b) { b.nSeries = 5; }), 1, true},
        {With([](auto& b) { b.nResistors = 3; }), 0, true},
        {With([](auto& b) { b.nResistors = 1; }), 0, true},
        {With([](auto& b) { b.strTolerance = "1"; }), 4, true},
        {With([](auto& b) { b.strMin = "10"; }), 2, true},
        {With([](auto& b) { b.strMax = "1M"; }), 2, true},
        {With([](auto& b) { b.strExclude = "4k7"; }), 2, true},
        {With([](auto& b) { b.bWorstCase = true; }), 2, true},
    };
    // The index is printed on failure because the inputs have no short text of their own.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(DepartsFromBase(cases[i].bar, cases[i].calcType), cases[i].departs) << i;
}

// A series chosen in the bar wins over the operation bar's: nSeries 3 gives E96 although 1002 is
// passed. The target and the error limit go into the query unchanged.
TEST(ExtendedRules, TheBarsTextsBecomeTheQuery)
{
    const ExtendedInputs bar = With([](auto& b) {
        b.nSeries = 3;
        b.nResistors = 3;
        b.nShapes = 1;
        b.strTolerance = " 1 % ";
        b.strMin = "100";
        b.strMax = "1M";
        b.strExclude = "4k7, 2R2,,1M5 ";
        b.bWorstCase = true;
    });
    const CExtendedRequest r = ReadExtendedRequest(bar, CALC_TYPE_SERIES, 1002, 4700.0, 0.5);
    EXPECT_EQ(r.m_eError, EExtendedInputError::None);
    EXPECT_EQ(r.m_source.m_eSeries, ESeries::E96);
    EXPECT_FALSE(r.m_source.m_strStockFile);
    EXPECT_EQ(r.m_source.m_dTolerance, 1.0);
    EXPECT_TRUE(r.m_bTolerance);
    EXPECT_EQ(r.m_source.m_range.m_dMin, 100.0);
    EXPECT_EQ(r.m_source.m_range.m_dMax, 1e6);
    // Items are trimmed and empty ones skipped, so "4k7, 2R2,,1M5 " gives three values. The letter
    // stands in the place of the decimal point: 2R2 is 2.2.
    EXPECT_EQ(r.m_source.m_exclusions, (std::vector<double>{4700.0, 2.2, 1.5e6}));
    EXPECT_EQ(r.m_query.m_eKind, ETargetKind::Resistance);
    EXPECT_EQ(r.m_query.m_eShapes, EShapes::SeriesOnly);
    EXPECT_EQ(r.m_query.m_nMaxResistors, 3);
    EXPECT_EQ(r.m_query.m_dTarget, 4700.0);
    EXPECT_EQ(r.m_query.m_dErrLimit, 0.5);
    EXPECT_TRUE(r.m_query.m_bWorstCase);
    // 0 stands for no reference voltage, as the series pattern does not use one.
    EXPECT_EQ(r.m_query.m_dVref, 0.0);

    // 基本 takes the operation bar's series; the patterns name the kind of target.
    struct Kind {
        int calcType;
        int baseSeries;
        ETargetKind kind;
        ESeries series;
    };
    // With nSeries at its default, 1002 gives E6, 1003 gives E12 and 1004 gives E24. Base series
    // 0, where none is selected, also falls back to E24, and calc type -1 is searched as a
    // resistance.
    for (const Kind& k : {Kind{0, 1002, ETargetKind::Resistance, ESeries::E6},
                          Kind{1, 1003, ETargetKind::Resistance, ESeries::E12},
                          Kind{-1, 0, ETargetKind::Resistance, ESeries::E24},
                          Kind{2, 1004, ETargetKind::Inverting, ESeries::E24},
                          Kind{3, 1004, ETargetKind::NonInverting, ESeries::E24},
                          Kind{4, 1004, ETargetKind::Divider, ESeries::E24}}) {
        const CExtendedRequest base = ReadExtendedRequest(ExtendedInputs(), k.calcType, k.baseSeries, 2.0, 1.0);
        EXPECT_EQ(base.m_query.m_eKind, k.kind) << k.calcType;
        EXPECT_EQ(base.m_source.m_eSeries, k.series) << k.calcType;
        EXPECT_FALSE(base.m_bTolerance);
        // A blank tolerance is marked by a negative number. It cannot be confused with a typed
        // one, because "-1" is refused as input.
        EXPECT_LT(base.m_source.m_dTolerance, 0.0);
    }
    // The unit may be typed: "1.25V" is read as 1.25.
    const CExtendedRequest regulator =
        ReadExtendedRequest(With([](auto& b) { b.strVref = "1.25V"; }), CALC_TYPE_NONINVERTING, 1004, 3.3, 1.0);
    EXPECT_EQ(regulator.m_query.m_dVref, 1.25);
    // nShapes 1 means the shape of the current pattern only, so the value that gave SeriesOnly
    // above gives ParallelOnly here.
    const CExtendedRequest parallel =
        ReadExtendedRequest(With([](auto& b) { b.nShapes = 1; }), CALC_TYPE_PARALLEL, 1004, 50.0, 1.0);
    EXPECT_EQ(parallel.m_query.m_eShapes, EShapes::ParallelOnly);
}

// The non-inverting pattern is used throughout because it reads the voltage field; with the series
// pattern the two strVref cases would pass without error.
TEST(ExtendedRules, TextsThatAreNoValueAndAStockListWithoutAFileAreRefused)
{
    struct Case {
        ExtendedInputs bar;
        EExtendedInputError error;
    };
    // A decimal comma is not accepted: "1,5" is a bad tolerance. The minimum may be 0 but the
    // maximum may not. Two good values in the wrong order, 10k and 1k, are a BadRange instead of a
    // BadInput. For the stock list, giving a path is enough at this stage, and the test creates no
    // file there.
    const Case cases[] = {
        {With([](auto& b) { b.strTolerance = "abc"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.strTolerance = "-1"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.strTolerance = "1,5"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.strMin = "10x"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.strMin = "-1"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.strMin = "0"; }), EExtendedInputError::None},
        {With([](auto& b) { b.strMax = "0"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.strMin = "10k"; b.strMax = "1k"; }), EExtendedInputError::BadRange},
        {With([](auto& b) { b.strExclude = "4k7, ten"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.strVref = "0"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.strVref = "1.2.3"; }), EExtendedInputError::BadInput},
        {With([](auto& b) { b.nSeries = 5; }), EExtendedInputError::NoStockFile},
        {With([](auto& b) { b.nSeries = 5; b.strStockFile = "/tmp/stock.txt"; }), EExtendedInputError::None},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ReadExtendedRequest(cases[i].bar, CALC_TYPE_NONINVERTING, 1004, 2.0, 1.0).m_eError,
                  cases[i].error)
            << i;
}

// The request carries what an error message needs: the field, the text at fault and, for a
// reversed range, the second text. The divider reads the same box as Vin, which has a test of its
// own below.
TEST(ExtendedRules, ARefusedTextIsNamedByItsFieldAndVrefCountsForTheNonInvertingPatternOnly)
{
    struct Case {
        ExtendedInputs bar;
        unsigned control;
        const char* text;
        const char* other;
    };
    // The texts are reported trimmed, and from a list only the failing item is named: "4k7, ten
    // ,1k" gives "ten". A reversed range has no single field at fault, so its control is 0 and
    // both ends are reported, "10k" and "1k".
    const Case cases[] = {
        {With([](auto& b) { b.strTolerance = " abc "; }), IDC_EXT_TOLERANCE, "abc", ""},
        {With([](auto& b) { b.strMin = "10x"; }), IDC_EXT_MIN, "10x", ""},
        {With([](auto& b) { b.strMax = "0"; }), IDC_EXT_MAX, "0", ""},
        {With([](auto& b) { b.strExclude = "4k7, ten ,1k"; }), IDC_EXT_EXCLUDE, "ten", ""},
        {With([](auto& b) { b.strVref = "1.2.3"; }), IDC_EXT_VREF, "1.2.3", ""},
        {With([](auto& b) { b.strMin = "10k"; b.strMax = " 1k"; }), 0, "10k", "1k"},
    };
    for (const Case& c : cases) {
        const CExtendedRequest r = ReadExtendedRequest(c.bar, CALC_TYPE_NONINVERTING, 1004, 2.0, 1.0);
        EXPECT_EQ(r.m_nBadControl, c.control) << c.text;
        EXPECT_EQ(r.m_strBadText, c.text);
        EXPECT_EQ(r.m_strBadOther, c.other) << c.text;
    }
    // Another pattern reads no Vref, so a bad one is no error there.
    const ExtendedInputs badVref = With([](auto& b) { b.strVref = "1.2.3"; });
    EXPECT_EQ(ReadExtendedRequest(badVref, CALC_TYPE_SERIES, 1004, 2.0, 1.0).m_eError, EExtendedInputError::None);
}

// One box serves two quantities. The calc type decides whether its number goes to m_dVin or
// m_dVref, and the other one stays 0. Patterns without a voltage, and -1 for no selection, leave
// both at 0.
TEST(ExtendedRules, TheVoltageBoxReadsVinForTheDividerAndVrefForTheNonInvertingGain)
{
    struct Case {
        int calcType;
        EBarVoltage voltage;
        unsigned string;
        double vin, vref;  // what "12V" in the box asks of the search
    };
    // The string column serves two checks: it is the text id for the box and also the id reported
    // when its content is refused. For the divider that is IDS_VIN_TIP, so m_nBadControl does not
    // always hold the id of a control.
    const Case cases[] = {
        {CALC_TYPE_SERIES, EBarVoltage::None, IDS_VREF_UNUSED, 0.0, 0.0},
        {CALC_TYPE_PARALLEL, EBarVoltage::None, IDS_VREF_UNUSED, 0.0, 0.0},
        {CALC_TYPE_INVERTING, EBarVoltage::None, IDS_VREF_UNUSED, 0.0, 0.0},
        {CALC_TYPE_NONINVERTING, EBarVoltage::Vref, IDC_EXT_VREF, 0.0, 12.0},
        {CALC_TYPE_DIVIDER, EBarVoltage::Vin, IDS_VIN_TIP, 12.0, 0.0},
        {-1, EBarVoltage::None, IDS_VREF_UNUSED, 0.0, 0.0},
    };
    const ExtendedInputs twelve = With([](auto& b) { b.strVref = "12V"; });
    const ExtendedInputs bad = With([](auto& b) { b.strVref = "1.2.3"; });
    for (const Case& c : cases) {
        EXPECT_EQ(BarVoltageOf(c.calcType), c.voltage) << c.calcType;
        EXPECT_EQ(BarVoltageString(c.calcType), c.string) << c.calcType;
        const CExtendedRequest r = ReadExtendedRequest(twelve, c.calcType, 1004, 3.3, 1.0);
        EXPECT_EQ(r.m_query.m_circuit.m_dVin, c.vin) << c.calcType;
        EXPECT_EQ(r.m_query.m_dVref, c.vref) << c.calcType;
        // A bad text is named by the box's name for the pattern, and no error where unused.
        const CExtendedRequest refused = ReadExtendedRequest(bad, c.calcType, 1004, 3.3, 1.0);
        EXPECT_EQ(refused.m_nBadControl, c.voltage == EBarVoltage::None ? 0u : c.string) << c.calcType;
    }
}

// The box takes either one named leg, such as "Ri=10k", or a plain list of values. A leg fills
// m_eFixedLeg and m_dFixedLegOhms, and a list fills m_fixedValues; the pattern decides which form
// and which names are valid.
TEST(ExtendedRules, TheFixedBoxReadsPartsAsTheCommandLineReadsThem)
{
    struct Case {
        const char* text;
        int calcType;
        EFixedLeg leg;
        double legOhms;
        std::vector<double> values;
        const char* bad;  // the text named in the refusal, "" for none
    };
    // Ro for the divider and Rf for the non-inverting pattern both become EFixedLeg::Other, so Rf
    // is refused for the divider. A list with one unreadable item names that item, "ten". Where
    // the items are readable but do not fit together, the whole text is named. Empty items after
    // "1k,," are dropped.
    const Case cases[] = {
        {"Ri=10k", CALC_TYPE_DIVIDER, EFixedLeg::Ri, 10000.0, {}, ""},
        {" Ro=4k7 ", CALC_TYPE_DIVIDER, EFixedLeg::Other, 4700.0, {}, ""},
        {"Rf=1k", CALC_TYPE_NONINVERTING, EFixedLeg::Other, 1000.0, {}, ""},
        {"1k, 2k2", CALC_TYPE_SERIES, EFixedLeg::None, 0.0, {1000.0, 2200.0}, ""},
        {"1k,,", CALC_TYPE_PARALLEL, EFixedLeg::None, 0.0, {1000.0}, ""},
        {"Rf=1k", CALC_TYPE_DIVIDER, EFixedLeg::None, 0.0, {}, "Rf=1k"},
        {"1k, ten", CALC_TYPE_SERIES, EFixedLeg::None, 0.0, {}, "ten"},
        {"Ri=1k, Ro=1k", CALC_TYPE_DIVIDER, EFixedLeg::None, 0.0, {}, "Ri=1k, Ro=1k"},
        {"1k, 1k, 1k", CALC_TYPE_SERIES, EFixedLeg::None, 0.0, {}, "1k, 1k, 1k"},  // two resistors at most
    };
    for (const Case& c : cases) {
        const ExtendedInputs bar = With([&c](auto& b) { b.strFix = c.text; });
        const CExtendedRequest r = ReadExtendedRequest(bar, c.calcType, 1004, 0.5, 1.0);
        // For a refused text only the error report is checked; the query's contents are not looked
        // at.
        if (*c.bad != '\0') {
            EXPECT_EQ(r.m_eError, EExtendedInputError::BadInput) << c.text;
            EXPECT_EQ(r.m_nBadControl, IDC_EXT_FIX) << c.text;
            EXPECT_EQ(r.m_strBadText, c.bad) << c.text;
            continue;
        }
        EXPECT_EQ(r.m_eError, EExtendedInputError::None) << c.text;
        EXPECT_EQ(r.m_query.m_circuit.m_eFixedLeg, c.leg) << c.text;
        EXPECT_EQ(r.m_query.m_circuit.m_dFixedLegOhms, c.legOhms) << c.text;
        EXPECT_EQ(r.m_query.m_circuit.m_fixedValues, c.values) << c.text;
    }
}

// Stop needs both conditions. Enter during a search gives Run, so the caller has to deal with the
// search still under way before it starts the new one.
TEST(ExtendedRules, TheButtonStopsARunningSearchAndEnterElsewhereReplacesIt)
{
    const struct { bool searching, fromButton; EExecuteAction action; } cases[] = {
        {false, false, EExecuteAction::Run},
        {false, true, EExecuteAction::Run},
        {true, false, EExecuteAction::Run},
        {true, true, EExecuteAction::Stop},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExecuteActionOf(c.searching, c.fromButton), c.action) << c.searching << c.fromButton;
}

// The extended search has its own result codes, which are mapped to those of the base search so
// that the same messages can be shown. NET_RATIO_ONE becomes CALC_RI_ZERO, and a code not known
// here, such as 77, is reported as CALC_CANNOT.
TEST(ExtendedRules, OutcomesWithoutAnswersTakeTheBaseMessages)
{
    EXPECT_EQ(ExtendedOutcomeCode(NET_FOUND), CALC_FOUND);
    EXPECT_EQ(ExtendedOutcomeCode(NET_NONE), CALC_NONE);
    EXPECT_EQ(ExtendedOutcomeCode(NET_CANNOT), CALC_CANNOT);
    EXPECT_EQ(ExtendedOutcomeCode(NET_GAIN_UNDER_ONE), CALC_GAIN_UNDER_ONE);
    EXPECT_EQ(ExtendedOutcomeCode(NET_FOLLOWER), CALC_FOLLOWER);
    EXPECT_EQ(ExtendedOutcomeCode(NET_RATIO_ONE), CALC_RI_ZERO);
    EXPECT_EQ(ExtendedOutcomeCode(NET_RATIO_OVER_ONE), CALC_RATIO_OVER_ONE);
    EXPECT_EQ(ExtendedOutcomeCode(77), CALC_CANNOT);
    EXPECT_EQ(StockErrorMessage({"/tmp/在庫.txt", 3, "not a value", ""}),
              "在庫リストの 3 行目を読めません\nファイル： /tmp/在庫.txt");
    EXPECT_EQ(StockErrorMessage({"/tmp/none.txt", 0, "cannot open", ""}), "在庫リストを読めません\nファイル： /tmp/none.txt");
    // Control characters are written out as \x and two digits, in the path as well as in the
    // quoted text. The length 5 is given because a string built from the literal alone would end
    // at the NUL after "4k7".
    EXPECT_EQ(StockErrorMessage({"/tmp/a\x1B.txt", 2, "not a resistor value", std::string("4k7\0\x07", 5)}),
              "在庫リストの 2 行目を読めません： 「4k7\\x00\\x07」\nファイル： /tmp/a\\x1B.txt");
}

// The column list drives captions and cells alike, so the two stay aligned when both are given the
// same list. The first argument sets the number of R columns, and the second adds minimum, maximum
// and worst error.
TEST(ExtendedTable, ColumnsCaptionsAndCells)
{
    const std::vector<CExtColumn> narrow = ExtendedColumns(2, false);
    // The arrow goes on the caption at the given index, up for 1 and down for -1. Index 4 is the
    // error column here, which is also the default for sorting.
    EXPECT_EQ(ExtendedCaptions(narrow, 4, 1), (std::vector<std::string>{"構成", "R1", "R2", "計算結果", "誤差  ↑"}));
    EXPECT_EQ(ExtendedDefaultSortColumn(narrow), 4);
    const std::vector<CExtColumn> wide = ExtendedColumns(4, true);
    EXPECT_EQ(ExtendedCaptions(wide, 0, -1),
              (std::vector<std::string>{"構成  ↓", "R1", "R2", "R3", "R4", "計算結果", "誤差", "最小", "最大", "最悪誤差"}));
    // The narrow table has columns 0 to 4, so index 9 matches none and no caption gets an arrow.
    EXPECT_EQ(ExtendedCaptions(narrow, 9, 1).back(), "誤差");

    const CNetworkAnswer a = Answer(2, {4700.0, 330.0, 0, 0}, 5030.0, 0.6, 1.234);
    // Three R columns for an answer with two resistors leave the third cell empty instead of
    // showing 0. The bounds come from Answer: 5030 * 0.99 = 4979.7 is shown as "4.97970k". The
    // error always has a sign, the worst error has none.
    EXPECT_EQ(ExtendedCellTexts(a, ExtendedColumns(3, true)),
              (std::vector<std::string>{ShapeText(a), "4.7k", "330", "", "5.03000k", " +0.600 %", "4.97970k", "5.08030k",
                                        "  1.234 %"}));
    // The table is as wide as the answer with the most resistors, here 2 from counts 2 and 1.
    EXPECT_EQ(ResistorsUsed({a, Answer(1, {10.0, 0, 0, 0}, 10.0, 0.0)}), 2);
    // E96 values keep their third digit.
    EXPECT_EQ(ExtendedCellTexts(Answer(1, {1430.0, 0, 0, 0}, 1430.0, 0.0), ExtendedColumns(1, false))[1], "1.43k");
    // Without answers the count is still 1, so the table keeps an R1 column.
    EXPECT_EQ(ResistorsUsed({}), 1);
}

// The third argument of ExtendedColumns marks a search with a voltage. It changes the value's
// caption to the output voltage and adds current and maximum power at the end, after the
// worst-case columns if those are shown.
TEST(ExtendedTable, WithAVoltageTheValueIsTheOutputAndCurrentAndPowerFollow)
{
    const std::vector<CExtColumn> columns = ExtendedColumns(2, true, true);
    EXPECT_EQ(ExtendedCaptions(columns, 4, 1), (std::vector<std::string>{"構成", "R1", "R2", "出力電圧", "誤差  ↑", "最小",
                                                                         "最大", "最悪誤差", "電流", "最大電力"}));
    CNetworkAnswer a = Answer(2, {2400.0, 910.0, 0, 0}, 3.29909, -0.0275);
    a.m_dCurrent = 0.003625;
    a.m_dMaxPower = 0.031544;
    const std::vector<std::string> cells = ExtendedCellTexts(a, ExtendedColumns(2, false, true));
    // Small amounts are scaled to milli: 0.003625 is shown as "3.625mA". The error is rounded to
    // three decimals, so -0.0275 gives "-0.028".
    EXPECT_EQ(cells, (std::vector<std::string>{ShapeText(a), "2.4k", "910", "3.29909", " -0.028 %", "3.625mA", "31.544mW"}));
    // Current and power sort by their amounts.
    CNetworkAnswer b = a;
    b.m_dCurrent = 0.0005;
    b.m_dMaxPower = 0.05;
    // b has the smaller current, 0.5 mA against 3.625 mA, and the larger power, 50 mW against
    // 31.544 mW. The two orders must therefore be opposite, which shows that each column sorts by
    // its own field.
    EXPECT_EQ(SortedExtendedOrder({a, b}, {EExtColumn::Current}, 1), (std::vector<int>{1, 0}));
    EXPECT_EQ(SortedExtendedOrder({a, b}, {EExtColumn::Power}, 1), (std::vector<int>{0, 1}));
}

TEST(ExtendedTable, ValuesShowTheDigitsOfTheirErrorAndResistorsTheirOwn)
{
    // A value 0.001 % off its target differs from it in the last digit shown.
    const struct { double value; const char* text; } values[] = {
        {1234.56, "1.23456k"}, {1000.01, "1.00001k"}, {12345.6, "12.3456k"}, {123456.0, "123.456k"},
        {2.5e6, "2.50000M"}, {536.0, "536.000"}, {22.6, "22.6000"}, {0.274983, "0.274983"},
        {0.0123456, "0.0123456"}, {-10.025, "-10.0250"}, {4.7, "4.70000"},
    };
    // Value, minimum and maximum share one format, so all three are set to the same number and
    // must give the same text.
    const std::vector<CExtColumn> columns = {{EExtColumn::Value}, {EExtColumn::Min}, {EExtColumn::Max}};
    for (const auto& c : values) {
        CNetworkAnswer a = Answer(1, {100.0, 0, 0, 0}, c.value, 0.0);
        a.m_dMin = a.m_dMax = c.value;
        EXPECT_EQ(ExtendedCellTexts(a, columns), (std::vector<std::string>{c.text, c.text, c.text})) << c.value;
    }
    const struct { double ohms; const char* text; } resistors[] = {
        {536.0, "536"}, {22.6, "22.6"}, {1430.0, "1.43k"}, {1e6, "1M"}, {12000.0, "12k"}, {4.99, "4.99"},
    };
    for (const auto& c : resistors)
        EXPECT_EQ(ExtendedCellTexts(Answer(1, {c.ohms, 0, 0, 0}, c.ohms, 0.0), ExtendedColumns(1, false))[1], c.text);
    // The shape is the one text column in this check; a resistor column counts as a number
    // whatever its index.
    EXPECT_FALSE(IsNumberColumn({EExtColumn::Shape}));
    EXPECT_TRUE(IsNumberColumn({EExtColumn::Resistor, 3}));
    EXPECT_TRUE(IsNumberColumn({EExtColumn::WorstError}));
}

// The sort returns row indices and leaves the rows alone. It is stable in both directions: equal
// rows keep the search's order when descending too, so a descending list is not simply the
// ascending one reversed.
TEST(ExtendedTable, ACaptionClickOrdersTheRowsAscendingThenDescending)
{
    // In the search's order: by |error|, then fewer resistors.
    const std::vector<CNetworkAnswer> rows = {
        Answer(1, {4700.0, 0, 0, 0}, 4700.0, 0.0, 5.0),
        Answer(2, {2200.0, 2500.0, 0, 0}, 4700.0, 0.0, 3.0),
        Answer(2, {3300.0, 1500.0, 0, 0}, 4800.0, 2.1, 1.0),
        Answer(2, {1000.0, 3900.0, 0, 0}, 4600.0, -2.1, 4.0),
        Answer(2, {100.0, 4700.0, 0, 0}, 4800.0, 2.1, 1.0),
    };
    struct Case {
        CExtColumn column;
        int dir;
        std::vector<int> order;
    };
    // Errors sort by magnitude, so -2.1 ties with 2.1 and descending gives 2, 3, 4, then 0, 1. For
    // the maximum, rows 2 and 4 have 4800 * 1.01 = 4848, rows 0 and 1 have 4747 and row 3 has
    // 4646.
    const Case cases[] = {
        {{EExtColumn::Error}, 1, {0, 1, 2, 3, 4}},  // the search's own order
        {{EExtColumn::Error}, -1, {2, 3, 4, 0, 1}}, // equal magnitudes keep the search's order
        {{EExtColumn::Resistor, 0}, 1, {4, 3, 1, 2, 0}},
        {{EExtColumn::Resistor, 1}, 1, {0, 2, 1, 3, 4}},  // a resistor not used sorts as 0
        {{EExtColumn::Resistor, 1}, -1, {4, 3, 1, 2, 0}},
        {{EExtColumn::Value}, 1, {3, 0, 1, 2, 4}},
        {{EExtColumn::WorstError}, 1, {2, 4, 1, 3, 0}},
        {{EExtColumn::Max}, -1, {2, 4, 0, 1, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortedExtendedOrder(rows, c.column, c.dir), c.order)
            << static_cast<int>(c.column.m_eKind) << "/" << c.column.m_nIndex << " " << c.dir;
    // 構成 sorts by its text.
    const std::vector<int> byShape = SortedExtendedOrder(rows, {EExtColumn::Shape}, 1);
    // Compares neighbours instead of a fixed order, so the check does not depend on how ShapeText
    // words a shape.
    for (std::size_t i = 1; i < byShape.size(); ++i)
        EXPECT_LE(ShapeText(rows[static_cast<std::size_t>(byShape[i - 1])]),
                  ShapeText(rows[static_cast<std::size_t>(byShape[i])]));
}

// The copied text is built from the table's captions and cells, but what serves display only is
// removed: the sort arrow with its blanks, and the padding on either side of a cell. Inner blanks
// stay, as in "+0.600 %".
TEST(CopyText, ACaptionLineThenTabSeparatedRows)
{
    EXPECT_EQ(TabSeparatedRows({"R1", "R2", "計算結果  ↑", "誤差"}, {{"330.0 ", "4.7k", "5.030k", " +0.600 %"},
                                                                     {"4.7k", "330.0 ", "5.030k", " +0.600 %"}}),
              "R1\tR2\t計算結果\t誤差\n330.0\t4.7k\t5.030k\t+0.600 %\n4.7k\t330.0\t5.030k\t+0.600 %\n");
    // With no rows the caption line is still written, with its line end.
    EXPECT_EQ(TabSeparatedRows({"構成  ↓", "R1"}, {}), "構成\tR1\n");
    // An empty last cell keeps the tab before it, so each row has as many fields as there are
    // captions.
    EXPECT_EQ(TabSeparatedRows({"構成", "R1", "R2"}, {{"R1", "10.0 ", ""}}), "構成\tR1\tR2\nR1\t10.0\t\n");
}
