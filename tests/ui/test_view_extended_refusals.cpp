// What the extended bar refuses and why: the voltage box disabled outside its patterns,
// a text that is no value named by its field, a stock list's bad line quoted escaped.
#include "test_view_extended_support.h"

#include "settings/ExtendedInputs.h"
#include "test_files.h"

#include <QLabel>

using namespace view_test;

// The cases run in one window and in this order, because the label depends on what was chosen
// before: kSeries shows "Vref" at first, but "Vin" once the divider has been chosen.
TEST_F(UiTest, TheVoltageBoxIsVinForTheDividerVrefForTheNonInvertingGainAndItsTooltipSaysWhat)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ToggleExtendedBar(frame);
    QLineEdit* vref = ExtEdit(frame, IDC_EXT_VREF);
    auto* label = qobject_cast<QLabel*>(ExtBar(frame).GetDlgItem(IDC_EXT_VOLTS_LABEL)->GetWidget());
    ASSERT_NE(label, nullptr);
    const char* unused = "Vin と Vref は計算パターンが抵抗分圧か非反転増幅のときだけ使います";
    const struct { int pattern; bool enabled; const char* tip; const char* label; } cases[] = {
        {kSeries, false, unused, "Vref"},
        {kParallel, false, unused, "Vref"},
        {kInverting, false, unused, "Vref"},
        {kNonInverting, true, "非反転増幅の基準電圧を入力 (目標値は出力電圧)", "Vref"},
        {kDivider, true, "抵抗分圧の入力電圧を入力 (目標値は出力電圧)", "Vin"},
        {kSeries, false, unused, "Vin"},  // a disabled box keeps the last name
    };
    for (const auto& c : cases) {
        ChoosePattern(frame, c.pattern);
        // The box, its tooltip and its label follow the pattern during idle processing, so they
        // are read only after it.
        Idle();
        EXPECT_EQ(vref->isEnabled(), c.enabled) << c.pattern;
        EXPECT_EQ(ToUtf8(vref->toolTip()), c.tip) << c.pattern;
        EXPECT_EQ(ToUtf8(label->text()), c.label) << c.pattern;
    }
}

TEST_F(UiTest, ABarTextThatIsNoValueIsNamedWithItsField)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ToggleExtendedBar(frame);
    struct Case {
        unsigned control;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {IDC_EXT_TOLERANCE, "abc", "許容差 の「abc」を読めません\n計算条件を見直してください"},
        {IDC_EXT_EXCLUDE, "4k7, ten", "除外 の「ten」を読めません\n計算条件を見直してください"},
        {IDC_EXT_MIN, "10k", "範囲の最小「10k」が最大「1k」より大きくなっています\n計算条件を見直してください"},
    };
    // The maximum stays at 1k for all cases. It matters to the last one, where a minimum of 10k
    // lies above it; the first two fail on their own text, and "4k7, ten" is quoted only by its
    // bad part.
    TypeInto(ExtEdit(frame, IDC_EXT_MAX), "1k");
    for (const Case& c : cases) {
        TypeInto(ExtEdit(frame, c.control), c.text);
        ExpectMessageBox(c.message);
        Calculate(frame, {kSeries, "4.7k", IDC_E24, "1.0"});
        EXPECT_EQ(View(frame).GetItemCount(), 0) << c.text;
        // The field is emptied again, so that the next case meets its own fault and not this one.
        TypeInto(ExtEdit(frame, c.control), "");
    }
}

TEST_F(UiTest, AStockListsBadLineIsQuotedWithItsControlCharactersEscaped)
{
    const QString path = TempPath("stock.txt");
    // The length is given, so the bytes are taken as they are, among them 0xFF, which is never
    // valid in UTF-8.
    WriteAll(path, QByteArray("4k7\n\x1b]0;pwned\x07\xff\n", 15));
    ExtendedInputs stock;
    stock.bVisible = true;
    stock.nSeries = kStock;
    stock.strStockFile = ToUtf8(path);
    // Stored before the start, so the window opens with the bar shown and the list already chosen.
    WriteExtendedInputs(m_profile, stock, {});
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    // Bytes that cannot be shown become \x and two hexadecimal digits, while the printable
    // "]0;pwned" between them stays as it is.
    ExpectMessageBox("在庫リストの 2 行目を読めません： 「\\x1B]0;pwned\\x07\\xFF」\nファイル： " + ToUtf8(path));
    Calculate(frame, {kSeries, "4.7k", IDC_E24, "1.0"});
    EXPECT_EQ(View(frame).GetItemCount(), 0);
}

TEST_F(UiTest, ASearchTooLargeForTheMemoryIsRefusedAndTheWindowLivesOn)
{
    // 100,000 values: the pairs of four-resistor networks would want about 80 GB.
    QByteArray lines;
    // 100,000 values make about 5,000,000,000 unordered pairs, so 80 GB comes to about 16 bytes a
    // pair.
    for (int i = 1; i <= 100000; ++i)
        lines += QByteArray::number(i) + '\n';
    const QString path = TempPath("large.txt");
    WriteAll(path, lines);
    ExtendedInputs stock;
    stock.bVisible = true;
    stock.nSeries = kStock;
    stock.nResistors = 4;
    stock.strStockFile = ToUtf8(path);
    WriteExtendedInputs(m_profile, stock, {});
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    ExpectMessageBox("検索が大きすぎるため、メモリが足りません\n抵抗数を減らすか、範囲を狭めてください");
    Calculate(frame, {kSeries, "1234", IDC_E24, "1.0"});
    EXPECT_EQ(View(frame).GetItemCount(), 0);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "終了");

    // The window goes on, and its inputs are stored as it closes.
    ToggleExtendedBar(frame);
    // With the bar hidden the search is the base one, which does not use the large list, and it
    // finds answers in the same window.
    Calculate(frame, {kSeries, "5k", IDC_E24, "1.0"});
    EXPECT_GT(View(frame).GetItemCount(), 0);
    CloseApp();
    // The bar was hidden at closing, yet its file and its resistor count are stored all the same.
    EXPECT_EQ(ReadExtendedInputs(m_profile).strStockFile, ToUtf8(path));
    EXPECT_EQ(ReadExtendedInputs(m_profile).nResistors, 4);
}
