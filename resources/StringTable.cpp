/*
 * Maps resource identifiers to their texts and to their symbolic names through two tables fixed at
 * compile time. FindResourceString searches the first table by halves, which works only while it
 * is sorted by identifier, and a compile-time check keeps it so. FindSymbolName walks the second
 * table from the start and needs no order. The tables don't cover the same identifiers:
 * ID_EDIT_CUT has a name but no text, AFX_IDS_SAVEFILE a text but no name, so a null from one
 * look-up says nothing about the other.
 */
#include "resources/Resource.h"
#include "resources/Resources.h"

#include <algorithm>
#include <iterator>

namespace {

struct StringEntry {
    unsigned id;
    // A literal with static storage, so the pointer stays valid for the whole run. Placeholders
    // such as %s, %d%% and %1 are stored as they are; whoever fills them in must pass arguments
    // that match.
    const char* text;
};

// Sorted by id. A command's text is its prompt, "\n", then its short name (tooltip).
constexpr StringEntry kStrings[] = {
    {IDR_MAINFRAME, "ペアロ\nPairoans\nPairo\nﾃｷｽﾄﾌｧｲﾙ(*.txt)\n.txt\nPairo.Document\nPairo Document"},
    {IDC_CALC_TYPE, "計算パターンを選択\n計算パターンを選択"},
    {IDC_TARGET, "目標値を入力\n目標値を入力"},
    {IDC_E6, "抵抗系列を選択\n抵抗系列を選択"},
    {IDC_E12, "抵抗系列を選択\n抵抗系列を選択"},
    {IDC_E24, "抵抗系列を選択\n抵抗系列を選択"},
    {IDC_ERR_LIMIT, "誤差範囲を選択\n誤差範囲を選択"},
    {IDC_ERR_SPIN, "誤差範囲を選択\n誤差範囲を選択"},
    {IDC_EXECUTE, "実行\n実行"},
    {IDC_EXT_SERIES, "拡張検索の抵抗系列を選択 (基本: ｵﾍﾟﾚｰﾄ ﾊﾞｰの系列)\n抵抗系列"},
    {IDC_EXT_RESISTORS, "1 組に使う抵抗の最大数を選択\n抵抗数"},
    {IDC_EXT_SHAPES, "探す構成を選択 (パターンのみ: 直列だけ、または並列だけ)\n構成"},
    {IDC_EXT_TOLERANCE, "抵抗の許容差を入力 (空欄: 最悪値を求めない)\n許容差"},
    {IDC_EXT_MIN, "使う抵抗値の下限を入力 (空欄: 1Ω から)\n範囲 最小"},
    {IDC_EXT_MAX, "使う抵抗値の上限を入力 (空欄: 系列の最大値まで)\n範囲 最大"},
    {IDC_EXT_EXCLUDE, "使わない抵抗値をカンマで区切って入力\n除外"},
    {IDC_EXT_VREF, "非反転増幅の基準電圧を入力 (目標値は出力電圧)\nVref"},
    {IDC_EXT_STOCK, "在庫リストのファイルを選択\n在庫リスト"},
    {IDC_EXT_STOCK_NAME, "選択した在庫リスト\n在庫リスト"},
    {IDC_EXT_WORST_CASE, "許容差の最悪値でも誤差範囲に入る組だけを表示\n最悪値で判定"},
    {IDC_EXT_VOLTS_LABEL, "電圧の種類 (抵抗分圧: 入力電圧 Vin、非反転増幅: 基準電圧 Vref)\n電圧"},
    {IDC_EXT_FIX, "決めてある抵抗を入力 (分圧: Ri=10k か Ro=、増幅: Ri= か Rf=、直列・並列: 値をカンマで区切る)\n固定"},
    {IDS_EXECUTE, "実行"},
    {IDS_STOP, "中止"},
    {IDS_SEARCHING, "検索中です... [Esc] 中止"},
    {IDS_SEARCHING_PERCENT, "検索中です... %d%%  [Esc] 中止"},
    {IDS_SEARCH_STOPPED, "検索を中止しました"},
    {IDS_SEARCH_TOO_LARGE, "検索が大きすぎるため、メモリが足りません\n抵抗数を減らすか、範囲を狭めてください"},
    {IDS_BAD_BAR_VALUE, "%s の「%s」を読めません\n計算条件を見直してください"},
    {IDS_BAD_BAR_RANGE, "範囲の最小「%s」が最大「%s」より大きくなっています\n計算条件を見直してください"},
    {IDS_VREF_UNUSED, "Vin と Vref は計算パターンが抵抗分圧か非反転増幅のときだけ使います"},
    {IDS_VIN_TIP, "抵抗分圧の入力電圧を入力 (目標値は出力電圧)\nVin"},
    {ID_VIEW_LANGUAGE_JA, "画面を日本語で表示\n日本語"},
    {ID_VIEW_LANGUAGE_EN, "画面を英語で表示\nEnglish"},
    {AFX_IDS_APP_TITLE, "ペアロ"},
    {AFX_IDS_IDLEMESSAGE, "[F1] ﾍﾙﾌﾟ"},
    {ID_FILE_SAVE_AS, "計算結果をテキストとして保存\n計算結果を保存"},
    {ID_EDIT_COPY, "選択した行をクリップボードへコピー\nコピー"},
    {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了\n終了"},
    {ID_HELP_FINDER, "ﾄﾋﾟｯｸの検索\nﾄﾋﾟｯｸの検索"},
    {ID_INDICATOR_NUM, "Num"},
    {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
    {ID_VIEW_OPERATE_BAR, "ｵﾍﾟﾚｰﾄ ﾊﾞｰ の表示/非表示\nｵﾍﾟﾚｰﾄ ﾊﾞｰ の表示/非表示"},
    {ID_VIEW_EXTENDED_BAR, "拡張バーの表示/非表示\n拡張バーの表示/非表示"},
    {ID_INDICATOR_FOUND, "Pairo"},
    {AFX_IDS_SAVEFILE, "名前を付けて保存"},
    {AFX_IDS_ALLFILTER, "すべてのﾌｧｲﾙ (*.*)"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "ドキュメントを開けませんでした。"},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "ﾍﾙﾌﾟの起動に失敗しました。"},
    {AFX_IDP_PATH_NOT_FOUND, "%1\nパスが存在しません。\nパスが正しいかどうか確認してください。"},
};

// A row put in the wrong place stops the build here instead of making look-ups miss at run time.
// Equal identifiers still pass, since neither is less than the other; the search would then find
// the first of them.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

struct SymbolEntry {
    unsigned id;
    const char* name;
};

// A new command or string needs its own row here to be found by name; nothing ties this table to
// kStrings or to the enumerations. Its order isn't checked, so a binary search would first need a
// check like the one above.
constexpr SymbolEntry kSymbols[] = {
    {ID_SEPARATOR, "ID_SEPARATOR"},
    {IDR_MAINFRAME, "IDR_MAINFRAME"},
    {IDR_POPUP, "IDR_POPUP"},
    {IDC_CALC_TYPE, "IDC_CALC_TYPE"},
    {IDC_TARGET, "IDC_TARGET"},
    {IDC_E6, "IDC_E6"},
    {IDC_E12, "IDC_E12"},
    {IDC_E24, "IDC_E24"},
    {IDC_ERR_LIMIT, "IDC_ERR_LIMIT"},
    {IDC_ERR_SPIN, "IDC_ERR_SPIN"},
    {IDC_EXECUTE, "IDC_EXECUTE"},
    {IDC_EXT_SERIES, "IDC_EXT_SERIES"},
    {IDC_EXT_RESISTORS, "IDC_EXT_RESISTORS"},
    {IDC_EXT_SHAPES, "IDC_EXT_SHAPES"},
    {IDC_EXT_TOLERANCE, "IDC_EXT_TOLERANCE"},
    {IDC_EXT_MIN, "IDC_EXT_MIN"},
    {IDC_EXT_MAX, "IDC_EXT_MAX"},
    {IDC_EXT_EXCLUDE, "IDC_EXT_EXCLUDE"},
    {IDC_EXT_VREF, "IDC_EXT_VREF"},
    {IDC_EXT_STOCK, "IDC_EXT_STOCK"},
    {IDC_EXT_STOCK_NAME, "IDC_EXT_STOCK_NAME"},
    {IDC_EXT_WORST_CASE, "IDC_EXT_WORST_CASE"},
    {IDC_EXT_VOLTS_LABEL, "IDC_EXT_VOLTS_LABEL"},
    {IDC_EXT_FIX, "IDC_EXT_FIX"},
    {IDS_EXECUTE, "IDS_EXECUTE"},
    {IDS_STOP, "IDS_STOP"},
    {IDS_SEARCHING, "IDS_SEARCHING"},
    {IDS_SEARCHING_PERCENT, "IDS_SEARCHING_PERCENT"},
    {IDS_SEARCH_STOPPED, "IDS_SEARCH_STOPPED"},
    {IDS_SEARCH_TOO_LARGE, "IDS_SEARCH_TOO_LARGE"},
    {IDS_BAD_BAR_VALUE, "IDS_BAD_BAR_VALUE"},
    {IDS_BAD_BAR_RANGE, "IDS_BAD_BAR_RANGE"},
    {IDS_VREF_UNUSED, "IDS_VREF_UNUSED"},
    {IDS_VIN_TIP, "IDS_VIN_TIP"},
    {ID_VIEW_LANGUAGE_JA, "ID_VIEW_LANGUAGE_JA"},
    {ID_VIEW_LANGUAGE_EN, "ID_VIEW_LANGUAGE_EN"},
    {AFX_IDS_APP_TITLE, "AFX_IDS_APP_TITLE"},
    {AFX_IDS_IDLEMESSAGE, "AFX_IDS_IDLEMESSAGE"},
    {ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS"},
    {ID_EDIT_COPY, "ID_EDIT_COPY"},
    {ID_EDIT_CUT, "ID_EDIT_CUT"},
    {ID_EDIT_PASTE, "ID_EDIT_PASTE"},
    {ID_APP_ABOUT, "ID_APP_ABOUT"},
    {ID_APP_EXIT, "ID_APP_EXIT"},
    {ID_HELP_FINDER, "ID_HELP_FINDER"},
    {ID_DEFAULT_HELP, "ID_DEFAULT_HELP"},
    {ID_INDICATOR_NUM, "ID_INDICATOR_NUM"},
    {ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR"},
    {ID_VIEW_OPERATE_BAR, "ID_VIEW_OPERATE_BAR"},
    {ID_VIEW_EXTENDED_BAR, "ID_VIEW_EXTENDED_BAR"},
    {ID_INDICATOR_FOUND, "ID_INDICATOR_FOUND"},
};

} // namespace

// Returns the whole text, prompt and short name together with the "\n" between them; the caller
// splits it.
const char* FindResourceString(unsigned id)
{
    // Finds the first entry whose identifier is not below the wanted one, which may be a different
    // entry: 1008 has no text and lands on IDC_EXT_SERIES, 1010.
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const StringEntry& e, unsigned key) { return e.id < key; });
    // The end test must come first, because an identifier above the last entry leaves nothing to
    // read. The comparison then turns a near miss like 1008 into null.
    return it != std::end(kStrings) && it->id == id ? it->text : nullptr;
}

// The first match wins, so a number shared by two enumerators gets the listed name: 59393 gives
// "ID_VIEW_STATUS_BAR", not AFX_IDW_STATUS_BAR. Zero is a known identifier too and gives
// "ID_SEPARATOR" rather than null.
const char* FindSymbolName(unsigned id)
{
    for (const SymbolEntry& e : kSymbols)
        if (e.id == id)
            return e.name;
    return nullptr;
}
