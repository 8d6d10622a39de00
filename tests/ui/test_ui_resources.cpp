// The program's resources as the windows show them, compared with the UTF-8 texts, and
// the real message box.
#include "ui_fixture.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageBoxWidget.h"
#include "platform/ui/Strings.h"
#include "resources/Resource.h"
#include "resources/Resources.h"

#include <QAbstractButton>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QSet>

#include <cstring>

// Looks resources up by identifier and compares them field by field with the texts and numbers
// written out here, so an intended change to a resource has to be made in this file too. The
// resource tests read the tables directly and never call StartApp. The last two tests do start the
// application, because they look at a live message box and at the main window's title. The message
// box test registers its callback before it opens the box, since the opening call returns only
// once the box is closed.
TEST_F(UiTest, TheStringTableHoldsTheTexts)
{
    // A newline inside a text separates two parts kept under one id; AfxExtractSubString, checked
    // below, picks one of them by index.
    const std::pair<unsigned, const char*> strings[] = {
        {57344, "ペアロ"},
        {57345, "[F1] ﾍﾙﾌﾟ"},
        {1000, "計算パターンを選択\n計算パターンを選択"},
        {1001, "目標値を入力\n目標値を入力"},
        {1002, "抵抗系列を選択\n抵抗系列を選択"},
        {1003, "抵抗系列を選択\n抵抗系列を選択"},
        {1004, "抵抗系列を選択\n抵抗系列を選択"},
        {1005, "誤差範囲を選択\n誤差範囲を選択"},
        {1006, "誤差範囲を選択\n誤差範囲を選択"},
        {1007, "実行\n実行"},
        {57604, "計算結果をテキストとして保存\n計算結果を保存"},
        {57664, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示\nﾊﾞｰｼﾞｮﾝ情報"},
        {57665, "ｱﾌﾟﾘｹｰｼｮﾝを終了\n終了"},
        {57667, "ﾄﾋﾟｯｸの検索\nﾄﾋﾟｯｸの検索"},
        {59138, "Num"},
        {59393, "ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示\nｽﾃｰﾀｽ ﾊﾞｰの表示/非表示"},
        {59396, "ｵﾍﾟﾚｰﾄ ﾊﾞｰ の表示/非表示\nｵﾍﾟﾚｰﾄ ﾊﾞｰ の表示/非表示"},
        {61204, "Pairo"},
        {61703, "ﾍﾙﾌﾟの起動に失敗しました。"},
        {61697, "ドキュメントを開けませんでした。"},
        {61698, "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"},
        {61441, "名前を付けて保存"},
        {61442, "すべてのﾌｧｲﾙ (*.*)"},
    };
    for (const auto& [id, text] : strings) {
        // Declared inside the loop, so a failed load can't pass on the text of the entry before
        // it.
        std::string loaded;
        EXPECT_TRUE(AfxLoadString(id, loaded)) << id;
        EXPECT_EQ(loaded, text) << id;
    }
    // Starts non-empty to show that a failed load clears the string instead of leaving the old
    // text in it.
    std::string missing = "x";
    EXPECT_FALSE(AfxLoadString(4242, missing));
    EXPECT_EQ(missing, "");
    // Parts count from 0, so index 1 of "a\nb" is "b"; an index past the last part gives an empty
    // string.
    EXPECT_EQ(AfxExtractSubString("a\nb", 1), "b");
    EXPECT_EQ(AfxExtractSubString("a", 1), "");
}

TEST_F(UiTest, TheDocumentStringHasItsSevenFields)
{
    // Only strings are read from this template and no document or window is made from it, so the
    // other three arguments can be null.
    CSingleDocTemplate docTemplate(IDR_MAINFRAME, nullptr, nullptr, nullptr);
    // The order is that of DocStringIndex, because the loop casts its counter 0 to 6 to that type;
    // reordering the enumeration breaks this test.
    const char* fields[] = {"ペアロ", "Pairoans", "Pairo", "ﾃｷｽﾄﾌｧｲﾙ(*.txt)", ".txt", "Pairo.Document", "Pairo Document"};
    for (int i = 0; i < 7; ++i) {
        std::string field;
        EXPECT_TRUE(docTemplate.GetDocString(field, static_cast<CSingleDocTemplate::DocStringIndex>(i)));
        EXPECT_EQ(field, fields[i]) << i;
    }
}

TEST_F(UiTest, TheOperationBarTemplateIsAsDrawn)
{
    const DialogResource* dlg = FindDialogResource(IDD_OPERATE_BAR);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(std::make_pair(dlg->cx, dlg->cy), std::make_pair(292, 46));
    EXPECT_STREQ(dlg->fontFace, "ＭＳ Ｐゴシック");
    EXPECT_EQ(dlg->pointSize, 9);
    // The bar itself starts hidden, while each control on it carries WS_VISIBLE (checked in the
    // loop below), so showing the bar is enough to show them.
    EXPECT_EQ(dlg->style & WS_VISIBLE, 0ul);
    struct Item {
        unsigned id;
        const char* text;
        int x, y, cx, cy;
    };
    // Listed in template order, which the checks after the loop rely on: index 1 is the pattern
    // list, 3 the target, 10 the spin and 11 the execute button. The labels share IDC_STATIC, so
    // only their position tells them apart.
    const Item items[] = {
        {IDC_STATIC, "計算パターン", 6, 8, 45, 10}, {1000, "", 50, 5, 80, 70},
        {IDC_STATIC, "目標値", 6, 28, 40, 9},       {1001, "", 50, 25, 48, 70},
        {IDC_STATIC, "抵抗系列", 138, 10, 28, 8},   {1002, "Ｅ６", 170, 5, 20, 15},
        {1003, "Ｅ１２", 190, 5, 20, 15},           {1004, "Ｅ２４", 210, 5, 19, 15},
        {IDC_STATIC, "誤差　±", 139, 28, 26, 8},    {1005, "", 169, 25, 20, 14},
        {1006, "Spin1", 190, 25, 7, 14},            {1007, "実行", 237, 25, 45, 14},
        {IDC_STATIC, "％", 201, 29, 8, 8},
    };
    // Fatal on purpose: the loop indexes both lists with one counter, and a shorter template would
    // be read past its end.
    ASSERT_EQ(dlg->items.size(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const DialogItemResource& got = dlg->items[i];
        EXPECT_EQ(got.id, items[i].id) << i;
        EXPECT_STREQ(got.text, items[i].text) << i;
        EXPECT_EQ(got.x, items[i].x) << i;
        EXPECT_EQ(got.y, items[i].y) << i;
        EXPECT_EQ(got.cx, items[i].cx) << i;
        EXPECT_EQ(got.cy, items[i].cy) << i;
        EXPECT_TRUE(got.style & WS_VISIBLE) << i;
    }
    const auto& target = dlg->items[3];
    // The combo box kinds are values, not single bits: CBS_DROPDOWN is 2 and CBS_DROPDOWNLIST is
    // 3, so testing the bit without the mask would accept both.
    EXPECT_EQ(target.style & CBS_TYPEMASK, CBS_DROPDOWN);
    EXPECT_EQ(target.style & (CBS_SORT | CBS_AUTOHSCROLL), 0ul);
    const char* patterns[] = {"直列", "並列", "反転増幅", "非反転増幅", "抵抗分圧"};
    ASSERT_EQ(dlg->items[1].initItems.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(dlg->items[1].initItems[static_cast<std::size_t>(i)], patterns[i]);
    // Four flags are masked and two expected, which also proves UDS_SETBUDDYINT and UDS_WRAP are
    // off. UDS_AUTOBUDDY pairs the spin with the control just before it, here 1005 at index 9, so
    // moving either one in the template changes the pairing.
    EXPECT_EQ(dlg->items[10].style & (UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_SETBUDDYINT | UDS_WRAP),
              UDS_AUTOBUDDY | UDS_ARROWKEYS);
    EXPECT_EQ(dlg->items[11].style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST_F(UiTest, TheAboutBoxTemplateIsAsDrawn)
{
    const DialogResource* dlg = FindDialogResource(IDD_ABOUTBOX);
    ASSERT_NE(dlg, nullptr);
    EXPECT_STREQ(dlg->caption, "ﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(std::make_pair(dlg->cx, dlg->cy), std::make_pair(199, 77));
    ASSERT_EQ(dlg->items.size(), 3u);
    EXPECT_EQ(dlg->items[0].style & SS_TYPEMASK, SS_ICON);
    EXPECT_EQ(std::make_pair(dlg->items[0].x, dlg->items[0].y), std::make_pair(11, 10));
    EXPECT_STREQ(dlg->items[1].text, "ペアロ Ver.1.00 (build:19970905)");
    EXPECT_EQ(std::make_pair(dlg->items[1].x, dlg->items[1].cx), std::make_pair(43, 114));
    EXPECT_STREQ(dlg->items[2].text, "OK");
    // 1 is the value of IDOK.
    EXPECT_EQ(dlg->items[2].id, 1u);
    EXPECT_EQ(std::make_pair(dlg->items[2].x, dlg->items[2].y), std::make_pair(160, 55));
}

TEST_F(UiTest, TheAcceleratorsAndThePopupMenu)
{
    const AccelResource* accel = FindAccelResource(IDR_MAINFRAME);
    ASSERT_NE(accel, nullptr);
    // Key and Ctrl flag are packed into one number, with Ctrl as bit 16 above the key code: Ctrl+C
    // is 0x10000 | 0x43 = 0x10043, while plain F1 stays 0x70.
    std::vector<std::pair<unsigned, unsigned>> keys;
    for (const AccelEntry& e : accel->entries)
        keys.emplace_back(e.key | (e.flags & FCONTROL ? 0x10000u : 0u), e.id);
    const std::vector<std::pair<unsigned, unsigned>> expected = {
        {0x10000u | 'C', ID_EDIT_COPY}, {0x10000u | 'S', ID_FILE_SAVE_AS}, {0x10000u | 'V', ID_EDIT_PASTE},
        {VK_F1, ID_HELP_FINDER},        {0x10000u | 'X', ID_EDIT_CUT}};
    // Comparing vectors also fixes the order and the number of the entries.
    EXPECT_EQ(keys, expected);

    const MenuResource* popup = FindMenuResource(IDR_POPUP);
    ASSERT_NE(popup, nullptr);
    // The single top item is a holder; the four entries are in its own popup list.
    ASSERT_EQ(popup->items.size(), 1u);
    EXPECT_STREQ(popup->items[0].text, "_ﾎﾟｯﾌﾟｱｯﾌﾟ_");
    ASSERT_EQ(popup->items[0].popup.size(), 4u);
    EXPECT_STREQ(popup->items[0].popup[0].text, "計算結果を保存(&S)...");
    EXPECT_EQ(popup->items[0].popup[0].id, unsigned(ID_FILE_SAVE_AS));
    EXPECT_STREQ(popup->items[0].popup[1].text, "コピー(&C)");
    EXPECT_EQ(popup->items[0].popup[1].id, unsigned(ID_EDIT_COPY));
    // The third entry has no text at all: a null pointer, which differs from an empty string.
    EXPECT_EQ(popup->items[0].popup[2].text, nullptr);
    EXPECT_STREQ(popup->items[0].popup[3].text, "ﾍﾙﾌﾟ(&H)");
    EXPECT_EQ(popup->items[0].popup[3].id, unsigned(ID_HELP_FINDER));
}

TEST_F(UiTest, TheVersionAndTheIcon)
{
    const VersionResource& v = GetVersionResource();
    // Copied into vectors so that all four numbers are compared, and printed on failure, together.
    EXPECT_EQ(std::vector<int>(v.fileVersion, v.fileVersion + 4), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(v.productVersion, v.productVersion + 4), (std::vector<int>{1, 0, 0, 0}));
    // 0x0411 is the Windows language id for Japanese, and 0x04B0 is 1200, the code page number of
    // UTF-16.
    EXPECT_EQ(v.language, 0x0411);
    EXPECT_EQ(v.codePage, 0x04B0);
    EXPECT_TRUE(v.specialBuild);
    EXPECT_STREQ(v.companyName, "Harrow Works.");
    EXPECT_STREQ(v.fileDescription, "ペアロ");
    EXPECT_STREQ(v.fileVersionText, "1, 0, 0, 0");
    EXPECT_STREQ(v.internalName, "PAIRO");
    EXPECT_STREQ(v.originalFilename, "PAIRO.EXE");
    EXPECT_STREQ(v.productName, "ペアロ");
    EXPECT_STREQ(v.productVersionText, "1, 0, 0, 0");
    EXPECT_STREQ(v.specialBuildText, "19970905");

    const QImage icon(FindIconResource(IDR_MAINFRAME));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    // Counts distinct colours: up to 16 fit a 16-colour icon, and more than two rule out a blank
    // or single-colour picture.
    QSet<QRgb> colours;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 16);
    EXPECT_GT(colours.size(), 2);
}

TEST_F(UiTest, TheRealMessageBoxHasTheTitleTheExclamationAndOk)
{
    StartApp(&m_profile);
    UseRealMessageBoxes();
    // The checks sit in the callback, so without this flag the test would pass even if the
    // callback never ran.
    bool seen = false;
    WhenModal(kMessageBoxName, [&seen](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QString("ペアロ"));
        // The call below passes MB_OK without an icon flag; the exclamation is what AfxMessageBox
        // adds by itself.
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->text(), QString("組み合わせが見つかりません\n計算条件を見直してください"));
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_TRUE(box->isModal());
        // Ends the modal box, which lets AfxMessageBox return IDOK to the check below.
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(AfxMessageBox("組み合わせが見つかりません\n計算条件を見直してください", MB_OK), IDOK);
    EXPECT_TRUE(seen);
}

TEST_F(UiTest, TheCaptionStaysTheApplicationsTitle)
{
    QFile named(TempPath("named.txt"));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));  // a file that is there: the start opens on it
    named.close();
    StartApp(&m_profile, {TempPath("named.txt").toStdString()});
    EXPECT_EQ(Frame().GetMainWindow()->windowTitle(), QString("ペアロ"));
    // Asks for the document's name in the title; the title must stay as it was even with a named
    // document open.
    Frame().OnUpdateFrameTitle(true);
    EXPECT_EQ(Frame().GetMainWindow()->windowTitle(), QString("ペアロ"));
    EXPECT_EQ(m_pApp->m_pszAppName, "ペアロ");
}
