/*
 * Supplies the main menu, the context menu and the accelerators as static tables found by
 * identifier. Menu items and keys carry the same command identifiers, so Ctrl+S and both save
 * items issue ID_FILE_SAVE_AS.
 */
#include "resources/Resource.h"
#include "resources/Resources.h"

namespace {

const MenuResource& MainMenu()
{
    // Empty braces leave the text null, which marks a separator. Pop-ups have identifier 0 and
    // nest to any depth, as the language menu does.
    static const MenuResource menu{IDR_MAINFRAME, {
        {"ﾌｧｲﾙ(&F)", 0, nullptr, {
            {"計算結果を保存(&S)...", ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS", {}},
            {},
            {"ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT, "ID_APP_EXIT", {}},
        }},
        {"表示(&V)", 0, nullptr, {
            {"ｵﾍﾟﾚｰﾄ ﾊﾞｰ (&O)", ID_VIEW_OPERATE_BAR, "ID_VIEW_OPERATE_BAR", {}},
            {"拡張バー(&E)", ID_VIEW_EXTENDED_BAR, "ID_VIEW_EXTENDED_BAR", {}},
            {"ｽﾃｰﾀｽ ﾊﾞｰ (&S)", ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR", {}},
            {},
            // Named in both languages, and each language in its own: found whichever is shown.
            {"言語 / Language(&L)", 0, nullptr, {
                {"日本語(&J)", ID_VIEW_LANGUAGE_JA, "ID_VIEW_LANGUAGE_JA", {}},
                {"&English", ID_VIEW_LANGUAGE_EN, "ID_VIEW_LANGUAGE_EN", {}},
            }},
        }},
        {"ﾍﾙﾌﾟ(&H)", 0, nullptr, {
            {"ﾄﾋﾟｯｸの検索(&H)", ID_HELP_FINDER, "ID_HELP_FINDER", {}},
            {},
            {"ﾊﾞｰｼﾞｮﾝ情報(&A)...", ID_APP_ABOUT, "ID_APP_ABOUT", {}},
        }},
    }};
    return menu;
}

const MenuResource& PopupMenu()
{
    // The commands sit one level down, in the pop-up of the single top-level entry.
    static const MenuResource menu{IDR_POPUP, {
        {"_ﾎﾟｯﾌﾟｱｯﾌﾟ_", 0, nullptr, {
            {"計算結果を保存(&S)...", ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS", {}},
            {"コピー(&C)", ID_EDIT_COPY, "ID_EDIT_COPY", {}},
            {},
            {"ﾍﾙﾌﾟ(&H)", ID_HELP_FINDER, "ID_HELP_FINDER", {}},
        }},
    }};
    return menu;
}

} // namespace

const MenuResource* FindMenuResource(unsigned id)
{
    if (id == IDR_MAINFRAME)
        return &MainMenu();
    if (id == IDR_POPUP)
        return &PopupMenu();
    return nullptr;
}

const AccelResource* FindAccelResource(unsigned id)
{
    // With FVIRTKEY a letter key is its capital's code: 'C' is 0x43, whereas 'c' (0x63) would mean
    // a key of the number pad.
    static const AccelResource accel{IDR_MAINFRAME, {
        {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
        {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE_AS},
        {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
        {FVIRTKEY, VK_F1, ID_HELP_FINDER},
        {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    }};
    return id == IDR_MAINFRAME ? &accel : nullptr;
}
