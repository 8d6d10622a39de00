#include "resources/Resource.h"
#include "resources/Resources.h"

#include <algorithm>
#include <iterator>

namespace {

struct StringEntry {
    unsigned id;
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
    {AFX_IDS_APP_TITLE, "ペアロ"},
    {AFX_IDS_IDLEMESSAGE, "[F1] ﾍﾙﾌﾟ"},
    {ID_FILE_SAVE_AS, "計算結果をテキストとして保存\n計算結果を保存"},
    {ID_APP_ABOUT, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
    {ID_APP_EXIT, "ｱﾌﾟﾘｹｰｼｮﾝを終了\n終了"},
    {ID_HELP_FINDER, "ﾄﾋﾟｯｸの検索\nﾄﾋﾟｯｸの検索"},
    {ID_INDICATOR_NUM, "Num"},
    {ID_VIEW_STATUS_BAR, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
    {ID_VIEW_OPERATE_BAR, "ｵﾍﾟﾚｰﾄ ﾊﾞｰ の表示/非表示\nｵﾍﾟﾚｰﾄ ﾊﾞｰ の表示/非表示"},
    {ID_INDICATOR_FOUND, "Pairo"},
    {AFX_IDS_SAVEFILE, "名前を付けて保存"},
    {AFX_IDS_ALLFILTER, "すべてのﾌｧｲﾙ (*.*)"},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "ドキュメントを開けませんでした。"},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"},
    {AFX_IDP_FAILED_TO_LAUNCH_HELP, "ﾍﾙﾌﾟの起動に失敗しました。"},
    {AFX_IDP_PATH_NOT_FOUND, "%1\nパスが存在しません。\nパスが正しいかどうか確認してください。"},
};

static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

struct SymbolEntry {
    unsigned id;
    const char* name;
};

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
    {ID_INDICATOR_FOUND, "ID_INDICATOR_FOUND"},
};

} // namespace

const char* FindResourceString(unsigned id)
{
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const StringEntry& e, unsigned key) { return e.id < key; });
    return it != std::end(kStrings) && it->id == id ? it->text : nullptr;
}

const char* FindSymbolName(unsigned id)
{
    for (const SymbolEntry& e : kSymbols)
        if (e.id == id)
            return e.name;
    return nullptr;
}
