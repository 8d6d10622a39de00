#include "resources/Resource.h"
#include "resources/Resources.h"

namespace {

constexpr unsigned long kChild = WS_CHILD | WS_VISIBLE;
constexpr unsigned kIdOk = 1;  // IDOK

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

} // namespace

const DialogResource* FindDialogResource(unsigned id)
{
    if (id == IDD_ABOUTBOX)
        return &AboutBox();
    if (id == IDD_OPERATE_BAR)
        return &OperateBar();
    return nullptr;
}
