/*
 * Holds the program's three dialog templates as static data and finds them by identifier. Each
 * template lives in its own function and is built on the first request; later calls return the
 * same object, so the pointer that FindDialogResource hands out stays valid and callers share it
 * read-only. A control takes its place, style and initial combo-box items from one row of the
 * table. The order of the rows matters as much as their content, because keyboard order, radio
 * groups and the spin control's partner follow from it.
 */
#include "resources/Resource.h"
#include "resources/Resources.h"

namespace {

// Every control in the three templates starts from these two bits (0x40000000 | 0x10000000 =
// 0x50000000), so a row spells out just what is particular to it.
constexpr unsigned long kChild = WS_CHILD | WS_VISIBLE;
constexpr unsigned kIdOk = 1;  // IDOK

// The icon row's text "128" is the decimal form of IDR_MAINFRAME, the one identifier
// FindIconResource accepts, so the two have to change together. OK ends at x 160 + 32 = 192 and y
// 55 + 14 = 69, inside the 199 by 77 box.
const DialogResource& AboutBox()
{
    static const DialogResource dlg{
        IDD_ABOUTBOX, "IDD_ABOUTBOX", "ﾊﾞｰｼﾞｮﾝ情報", 0, 0, 199, 77,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, "ＭＳ Ｐゴシック", 9, {
            {"STATIC", IDC_STATIC, "IDC_STATIC_ICON", "128", 11, 10, 18, 20, kChild | SS_ICON, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "ペアロ Ver.1.00 (build:19970905)", 43, 10, 114, 8,
             kChild | SS_NOPREFIX | WS_GROUP, {}},
            {"BUTTON", kIdOk, "IDOK", "OK", 160, 55, 32, 14, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, {}},
        }};
    return dlg;
}

// WS_GROUP on the label before E6 opens a group that lasts until the next row with WS_GROUP, the
// error label; that makes the three automatic radio buttons exclude one another. Their push-like
// faces touch: 170 + 20 = 190, then 190 + 20 = 210. UDS_AUTOBUDDY pairs the spin control with the
// control just before it, so IDC_ERR_SPIN must stay directly after IDC_ERR_LIMIT. IDC_TARGET is
// CBS_DROPDOWN, which lets the user type a value, and its list starts empty.
const DialogResource& OperateBar()
{
    static const DialogResource dlg{
        IDD_OPERATE_BAR, "IDD_OPERATE_BAR", "", 0, 0, 292, 46, WS_CHILD | DS_SETFONT, "ＭＳ Ｐゴシック", 9, {
            {"STATIC", IDC_STATIC, "IDC_STATIC", "計算パターン", 6, 8, 45, 10, kChild | WS_GROUP | SS_LEFTNOWORDWRAP, {}},
            {"COMBOBOX", IDC_CALC_TYPE, "IDC_CALC_TYPE", "", 50, 5, 80, 70,
             kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
             {"直列", "並列", "反転増幅", "非反転増幅", "抵抗分圧"}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "目標値", 6, 28, 40, 9, kChild | WS_GROUP, {}},
            {"COMBOBOX", IDC_TARGET, "IDC_TARGET", "", 50, 25, 48, 70, kChild | CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "抵抗系列", 138, 10, 28, 8, kChild | WS_GROUP, {}},
            {"BUTTON", IDC_E6, "IDC_E6", "Ｅ６", 170, 5, 20, 15, kChild | BS_AUTORADIOBUTTON | BS_PUSHLIKE, {}},
            {"BUTTON", IDC_E12, "IDC_E12", "Ｅ１２", 190, 5, 20, 15, kChild | BS_AUTORADIOBUTTON | BS_PUSHLIKE, {}},
            {"BUTTON", IDC_E24, "IDC_E24", "Ｅ２４", 210, 5, 19, 15, kChild | BS_AUTORADIOBUTTON | BS_PUSHLIKE, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "誤差　±", 139, 28, 26, 8, kChild | WS_GROUP, {}},
            {"EDIT", IDC_ERR_LIMIT, "IDC_ERR_LIMIT", "", 169, 25, 20, 14, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {}},
            {"msctls_updown32", IDC_ERR_SPIN, "IDC_ERR_SPIN", "Spin1", 190, 25, 7, 14, kChild | UDS_AUTOBUDDY | UDS_ARROWKEYS, {}},
            {"BUTTON", IDC_EXECUTE, "IDC_EXECUTE", "実行", 237, 25, 45, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "％", 201, 29, 8, 8, kChild | WS_GROUP, {}},
        }};
    return dlg;
}

// The extended search's inputs, in three rows under the operation bar. Enter in any of
// them presses the operation bar's "実行".
const DialogResource& ExtendedBar()
{
    // Rows are 20 units apart: boxes at y 5, 25 and 45, labels 3 lower at 8, 28 and 48. The last
    // boxes end at 45 + 14 = 59 of 64. The combo boxes lack CBS_SORT, so their items keep this
    // order and an index such as 5 means the stock list; insert new items with that in mind. Of
    // the labels, just the voltage label and the stock name have identifiers of their own, so
    // these two can be looked up and given another text.
    static const DialogResource dlg{
        IDD_EXTENDED_BAR, "IDD_EXTENDED_BAR", "", 0, 0, 306, 64, WS_CHILD | DS_SETFONT, "ＭＳ Ｐゴシック", 9, {
            {"STATIC", IDC_STATIC, "IDC_STATIC", "系列", 6, 8, 20, 8, kChild | WS_GROUP, {}},
            {"COMBOBOX", IDC_EXT_SERIES, "IDC_EXT_SERIES", "", 28, 5, 52, 90,
             kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
             {"基本", "E3", "E48", "E96", "E192", "在庫リスト"}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "抵抗数 最大", 86, 8, 40, 8, kChild | WS_GROUP, {}},
            {"COMBOBOX", IDC_EXT_RESISTORS, "IDC_EXT_RESISTORS", "", 128, 5, 26, 70,
             kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, {"1", "2", "3", "4"}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "構成", 160, 8, 18, 8, kChild | WS_GROUP, {}},
            {"COMBOBOX", IDC_EXT_SHAPES, "IDC_EXT_SHAPES", "", 180, 5, 56, 50,
             kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, {"すべて", "パターンのみ"}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "許容差", 242, 8, 26, 8, kChild | WS_GROUP, {}},
            {"EDIT", IDC_EXT_TOLERANCE, "IDC_EXT_TOLERANCE", "", 270, 5, 22, 14,
             kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "％", 294, 8, 8, 8, kChild | WS_GROUP, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "範囲", 6, 28, 20, 8, kChild | WS_GROUP, {}},
            {"EDIT", IDC_EXT_MIN, "IDC_EXT_MIN", "", 28, 25, 36, 14, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "～", 67, 28, 10, 8, kChild | WS_GROUP, {}},
            {"EDIT", IDC_EXT_MAX, "IDC_EXT_MAX", "", 78, 25, 36, 14, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "除外", 120, 28, 18, 8, kChild | WS_GROUP, {}},
            {"EDIT", IDC_EXT_EXCLUDE, "IDC_EXT_EXCLUDE", "", 140, 25, 96, 14,
             kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {}},
            {"STATIC", IDC_EXT_VOLTS_LABEL, "IDC_EXT_VOLTS_LABEL", "Vref", 242, 28, 20, 8, kChild | WS_GROUP, {}},
            {"EDIT", IDC_EXT_VREF, "IDC_EXT_VREF", "", 270, 25, 22, 14, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "V", 294, 28, 8, 8, kChild | WS_GROUP, {}},
            {"BUTTON", IDC_EXT_STOCK, "IDC_EXT_STOCK", "在庫リスト...", 6, 45, 56, 14,
             kChild | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, {}},
            {"STATIC", IDC_EXT_STOCK_NAME, "IDC_EXT_STOCK_NAME", "", 66, 48, 62, 8,
             kChild | SS_LEFTNOWORDWRAP | SS_NOPREFIX | WS_GROUP, {}},
            {"STATIC", IDC_STATIC, "IDC_STATIC", "固定", 132, 48, 18, 8, kChild | WS_GROUP, {}},
            {"EDIT", IDC_EXT_FIX, "IDC_EXT_FIX", "", 150, 45, 38, 14, kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {}},
            {"BUTTON", IDC_EXT_WORST_CASE, "IDC_EXT_WORST_CASE", "最悪値で判定", 192, 46, 76, 12,
             kChild | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, {}},
        }};
    return dlg;
}

} // namespace

// Compares against the known identifiers one by one and builds a template only when it is asked
// for. An identifier without a template, such as 101, gives null, so callers must test the result.
const DialogResource* FindDialogResource(unsigned id)
{
    if (id == IDD_ABOUTBOX)
        return &AboutBox();
    if (id == IDD_OPERATE_BAR)
        return &OperateBar();
    if (id == IDD_EXTENDED_BAR)
        return &ExtendedBar();
    return nullptr;
}
