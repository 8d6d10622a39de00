// The interface language: the English window leaves no Japanese text, the choice is stored
// for the next start, and the Japanese window after an English one is the Japanese window.
#include "test_view_support.h"

#include "platform/Language.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/SaveAs.h"
#include "platform/ui/Strings.h"
#include "resources/Resources.h"
#include "settings/SettingsKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTextBrowser>

#include "test_files.h"

#include <algorithm>
#include <functional>

using namespace view_test;

namespace {

// Kana, kanji, the Japanese punctuation and the full- and half-width forms.
bool HasJapanese(const QString& text)
{
    // Tests one UTF-16 unit at a time and stops at the first hit. The half-width "ﾌ" of the menu
    // title "ﾌｧｲﾙ" is U+FF8C and falls in the third range, while "±" (U+00B1) and "↓" (U+2193) lie
    // outside all three, so "Error ±" still passes as English.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// The texts that name a language in its own script whatever the interface language.
bool NamesALanguage(QString text)
{
    // The "&" is dropped on both sides, so a text matches with or without its access key. `text`
    // is taken by value because this changes it. The names go through AfxTranslate, so the
    // comparison follows the language in force at the time of the call.
    text.remove('&');
    for (const char* name : {"言語 / Language(&L)", "日本語(&J)"})
        if (text == ToQString(AfxTranslate(name)).remove('&'))
            return true;
    return text == "日本語";
}

// Walks the menu depth first and appends to the caller's list. Separators and unset tips add empty
// strings here, which Texts drops at the end.
void AddMenuTexts(QMenu* menu, QStringList& texts)
{
    texts << menu->title();
    for (QAction* action : menu->actions()) {
        texts << action->text() << action->toolTip() << action->statusTip();
        // An item that opens a submenu is followed into it and its id is not looked up. For the
        // others, data() holds the command id; toUInt() gives 0 when there is no data, and such an
        // item has no resource string to add.
        if (action->menu() != nullptr)
            AddMenuTexts(action->menu(), texts);
        else if (const unsigned id = action->data().toUInt(); id != 0)
            texts << ToQString(AfxLoadString(id));  // its prompt and tooltip
    }
}

// Every text a person can read in `window`: captions, labels, buttons, list items, tooltips,
// accessible names, table captions and its menus.
QStringList Texts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren returns the descendants but not the window itself, so the window is put in
    // front to have its own tooltip and accessible name read too.
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        texts << w->toolTip() << w->accessibleName() << w->statusTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        // A header view can exist without a model, and then it has no captions to ask for.
        if (auto* header = qobject_cast<QHeaderView*>(w); header != nullptr && header->model() != nullptr)
            for (int i = 0; i < header->count(); ++i)
                texts << header->model()->headerData(i, header->orientation()).toString();
        // Menu items are actions, not widgets, so the walk over the child widgets does not meet
        // them; they are gathered from the menu bar.
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* action : bar->actions())
                if (action->menu() != nullptr)
                    AddMenuTexts(action->menu(), texts);
    }
    // Only empty strings go. Duplicates and order stay, so two lists are equal only if the windows
    // show the same texts in the same order.
    texts.removeAll(QString());
    return texts;
}

// Returns the offending texts rather than a yes or no, so that a failed check prints what is still
// Japanese. An empty list means the window passes.
QStringList Japanese(const QStringList& texts)
{
    QStringList left;
    for (const QString& text : texts)
        if (HasJapanese(text) && !NamesALanguage(text))
            left << text;
    return left;
}

} // namespace

// The tests start and close the application several times over one m_profile. The profile outlives
// CloseApp, which is how a choice made in one run reaches the next StartApp.
class LanguageTest : public UiTest {
protected:
    // The whole window with its bars, after a calculation and with the extended bar shown,
    // and the about box.
    QStringList WindowTexts()
    {
        CMainFrame& frame = Frame();
        // The command is sent only while the bar is hidden, so the bar ends up shown whichever
        // state the start left it in.
        if (!frame.m_wndExtendedBar.IsBarVisible())
            frame.SendCommand(ID_VIEW_EXTENDED_BAR);
        Calculate(frame, {kSeries, "5k", IDC_E6, "1.0"});
        Idle();
        QStringList texts = Texts(frame.GetMainWindow());
        for (int i = 0; i < frame.m_wndStatusBar.GetCount(); ++i)
            texts << ToQString(frame.m_wndStatusBar.GetPaneText(i));
        // The handler has to be set before the command is sent: it runs while the box is open, and
        // closing the box there lets SendCommand return.
        WhenModal("IDD_ABOUTBOX", [&](QWidget* w) {
            texts << Texts(w);
            w->close();
        });
        frame.SendCommand(ID_APP_ABOUT);
        return texts;
    }

    // Gives null when no item has that object name. The item belongs to the running window, so it
    // must be looked up again after each StartApp.
    QAction* LanguageItem(const char* name)
    {
        return Frame().GetMainWindow()->menuBar()->findChild<QAction*>(name);
    }
};

TEST_F(LanguageTest, TheEnglishWindowLeavesNoJapaneseText)
{
    StartApp(&m_profile, {"--lang", "en"});
    const QStringList texts = WindowTexts();
    EXPECT_EQ(Japanese(texts).join(" | ").toStdString(), "");
    // contains() compares whole texts, so "&File" must match with its access key. An empty list
    // would pass the check above; these names show that the texts were really gathered and
    // translated.
    for (const char* english : {"&File", "&View", "Pattern", "Series", "Parallel", "Target", "Error ±", "Calculate",
                                "Result", "Found 2 combinations.", "Stock List...", "About Pairo", "Pairo"})
        EXPECT_TRUE(texts.contains(english)) << english;
}

TEST_F(LanguageTest, TheJapaneseWindowAfterAnEnglishOneIsTheSameWindow)
{
    StartApp(&m_profile);
    const QStringList before = WindowTexts();
    CloseApp();
    StartApp(&m_profile, {"--lang", "en"});
    const QStringList english = WindowTexts();
    CloseApp();
    StartApp(&m_profile);
    // The second run got its language from the command line only, which stores nothing, so this
    // third start is Japanese again. The next check keeps the comparison meaningful: the English
    // run must have differed.
    EXPECT_EQ(WindowTexts(), before);
    EXPECT_NE(english, before);
    EXPECT_TRUE(before.contains("実行"));
}

TEST_F(LanguageTest, TheLanguageComesFromTheCommandLineThenTheSettingThenTheSystem)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* stored;  // null: none
        std::vector<std::string> system;
        const char* fileMenu;
    };
    // The rows run down the order of precedence. With "fr" stored and no argument, the stored
    // value is passed over and "ja-JP" decides. In {"en-GB", "ja"} the first entry wins, so the
    // menu is English. "C" gives Japanese, but "de-DE" gives English.
    const Case cases[] = {
        {{}, nullptr, {"ja-JP"}, "ﾌｧｲﾙ(&F)"},
        {{}, nullptr, {"C"}, "ﾌｧｲﾙ(&F)"},
        {{}, nullptr, {"en-GB", "ja"}, "&File"},
        {{}, nullptr, {"de-DE"}, "&File"},
        {{}, "ja", {"en-US"}, "ﾌｧｲﾙ(&F)"},
        {{}, "en", {"ja-JP"}, "&File"},
        {{}, "fr", {"ja-JP"}, "ﾌｧｲﾙ(&F)"},
        {{"--lang", "ja"}, "en", {"en-US"}, "ﾌｧｲﾙ(&F)"},
        {{"--lang=en"}, "ja", {"ja-JP"}, "&File"},
    };
    for (const Case& c : cases) {
        // Each row has its own profile, so a language stored for one row cannot decide the next.
        CMemoryProfile profile;
        if (c.stored != nullptr)
            profile.WriteProfileString(kSectionInterface, kKeyLanguage, c.stored);
        MakeApp(&profile, c.arguments);
        // The system's languages must be set between making the application and InitInstance,
        // because InitInstance builds the window whose menu is checked below.
        m_pApp->SetSystemLanguages(c.system);
        ASSERT_TRUE(m_pApp->InitInstance());
        EXPECT_EQ(Frame().GetMainWindow()->menuBar()->actions().value(0)->text(), QString(c.fileMenu))
            << (c.system.empty() ? "" : c.system.front()) << " " << (c.stored ? c.stored : "-");
        CloseApp();
    }
}

TEST_F(LanguageTest, AnUnknownLanguageOnTheCommandLineStopsTheStart)
{
    // An unknown value, a missing value and an empty value: each must make InitInstance return
    // false before there is a main window. The application is then simply released, as there is no
    // window to close.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--lang", "fr"}, {"--lang"}, {"--lang="}}) {
        MakeApp(&m_profile, arguments);
        EXPECT_FALSE(m_pApp->InitInstance()) << arguments.back();
        EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
        m_pApp.reset();
    }
}

TEST_F(LanguageTest, TheMenuStoresTheChoiceForTheNextStartAndSaysSoInBothLanguages)
{
    StartApp(&m_profile);
    QAction* japanese = LanguageItem("ID_VIEW_LANGUAGE_JA");
    QAction* english = LanguageItem("ID_VIEW_LANGUAGE_EN");
    ASSERT_NE(japanese, nullptr);
    ASSERT_NE(english, nullptr);
    // The check marks are brought up to date by UpdateMenu, not by the choice itself, so it is
    // called before each look at them. Both items sit in the same menu, which is the parent of
    // either one.
    Frame().UpdateMenu(qobject_cast<QMenu*>(japanese->parent()));
    EXPECT_TRUE(japanese->isChecked());
    EXPECT_FALSE(english->isChecked());

    // The expected box is announced before the trigger, since it opens during the trigger.
    ExpectMessageBox("言語は次の起動から切り替わります。\nThe language changes at the next start.");
    english->trigger();
    EXPECT_EQ(m_profile.GetProfileString(kSectionInterface, kKeyLanguage), "en");
    // The marks follow the stored choice, not the language of the run: "en" is now checked
    // although the window is still Japanese.
    Frame().UpdateMenu(qobject_cast<QMenu*>(japanese->parent()));
    EXPECT_FALSE(japanese->isChecked());
    EXPECT_TRUE(english->isChecked());
    // This run stays Japanese; choosing its own language back says nothing.
    EXPECT_EQ(Frame().GetMainWindow()->menuBar()->actions().value(0)->text(), QString("ﾌｧｲﾙ(&F)"));
    // No box is expected here, because Japanese is what this run already shows. The stored value
    // still changes back to "ja", so choosing English afterwards is a change again and brings the
    // message a second time.
    japanese->trigger();
    EXPECT_EQ(m_profile.GetProfileString(kSectionInterface, kKeyLanguage), "ja");
    ExpectMessageBox("言語は次の起動から切り替わります。\nThe language changes at the next start.");
    english->trigger();
    CloseApp();

    StartApp(&m_profile);
    EXPECT_EQ(Frame().GetMainWindow()->menuBar()->actions().value(0)->text(), QString("&File"));
    // The message puts the language of the run first, so in the English run its two lines are
    // swapped.
    ExpectMessageBox("The language changes at the next start.\n言語は次の起動から切り替わります。");
    LanguageItem("ID_VIEW_LANGUAGE_JA")->trigger();
    CloseApp();
    StartApp(&m_profile);
    EXPECT_EQ(Frame().GetMainWindow()->menuBar()->actions().value(0)->text(), QString("ﾌｧｲﾙ(&F)"));
}

TEST_F(LanguageTest, TheLanguageOfACommandLineRunIsStoredWhenChosen)
{
    // The profile is empty and "en" comes from the command line alone. Choosing the language
    // already in use must still write it, or the next start without the argument would be
    // Japanese.
    StartApp(&m_profile, {"--lang", "en"});
    LanguageItem("ID_VIEW_LANGUAGE_EN")->trigger();  // this run's language: nothing to say
    EXPECT_EQ(m_profile.GetProfileString(kSectionInterface, kKeyLanguage), "en");
    CloseApp();
    StartApp(&m_profile);
    EXPECT_EQ(Frame().GetMainWindow()->menuBar()->actions().value(0)->text(), QString("&File"));
}

TEST_F(LanguageTest, HelpOpensTheHelpFileOfTheLanguage)
{
    WriteAll(TempPath("pairo.html"), "<html><body><p>日本語の本文</p></body></html>");
    WriteAll(TempPath("pairo.en.html"), "<html><body><p>English text</p></body></html>");
    for (const char* language : {"ja", "en"}) {
        StartApp(&m_profile, {"--lang", language});
        Frame().SendCommand(ID_HELP_FINDER);
        ASSERT_NE(m_pApp->GetHelpWindow(), nullptr);
        const QString text = m_pApp->GetHelpWindow()->GetBrowser()->toPlainText();
        // One comparison covers both runs: the English text must be there for "en" and absent for
        // "ja". The string_view makes == compare characters; two const char* would compare
        // addresses.
        EXPECT_EQ(text.contains("English text"), std::string_view(language) == "en") << language;
        m_pApp->GetHelpWindow()->GetBrowser()->close();
        CloseApp();
    }
}

TEST_F(LanguageTest, TheEnglishHelpNamesTheMenusAsTheyShow)
{
    StartApp(&m_profile, {"--lang", "en"});
    // Replaces the help path with the real help file, and must come before the command that opens
    // it.
    m_pApp->SetHelpFilePath(PAIRO_HELP_FILE);
    Frame().SendCommand(ID_HELP_FINDER);
    ASSERT_NE(m_pApp->GetHelpWindow(), nullptr);
    const QString text = m_pApp->GetHelpWindow()->GetBrowser()->toPlainText();
    EXPECT_EQ(m_pApp->GetHelpWindow()->GetBrowser()->windowTitle(), QString("Pairo Help"));
    QStringList named;
    // Collects each menu's title followed by those of its items that have one of the two ids. The
    // exact list expected below proves that both were found, so the search in the help text cannot
    // pass for lack of names.
    for (QAction* menu : Frame().GetMainWindow()->menuBar()->actions()) {
        named << menu->text().remove('&');
        for (QAction* item : menu->menu()->actions())
            if (const unsigned id = item->data().toUInt(); id == ID_FILE_SAVE_AS || id == ID_APP_ABOUT)
                named << item->text().remove('&');
    }
    ASSERT_EQ(named, QStringList({"File", "Save Results...", "View", "Help", "About Pairo..."}));
    // The help has to quote each name in straight double quotes, exactly as the menu shows it
    // without "&".
    for (const QString& name : named)
        EXPECT_TRUE(text.contains('"' + name + '"')) << name.toStdString();
    for (const char* word : {"Series", "Parallel", "Inverting amplifier", "Non-inverting amplifier", "Voltage divider",
                             "[Pairo answer]", "No data", "--lang en"})
        EXPECT_TRUE(text.contains(word)) << word;
}

// The letter after "&" in each item of `texts`, in capitals ('\0' for none; "&&" is no mnemonic).
QStringList Mnemonics(const QStringList& texts)
{
    QStringList letters;
    for (const QString& text : texts) {
        // "&&" is replaced by two spaces, not removed, so that positions still fit the original
        // text. In "A && &B" the first "&" left is at 5, and the letter taken from the original at
        // 6 is "B".
        const qsizetype at = QString(text).replace("&&", "  ").indexOf('&');
        // An item without an access key adds nothing, so the result is shorter than `texts`; the
        // caller counts on that to notice it. Capitals make "&f" and "&F" clash.
        if (at >= 0 && at + 1 < text.size())
            letters << text.mid(at + 1, 1).toUpper();
    }
    return letters;
}

TEST(Translations, TheEnglishMenusKeepTheirAccessKeysApart)
{
    // The language is shared by the whole process and is set back at the end. The checks after
    // this are EXPECT, not ASSERT, so a failure does not leave the function before that.
    ASSERT_TRUE(SetLanguage("en"));
    // A std::function, because the lambda calls itself for submenus. Each menu is checked on its
    // own, so items in different menus may share a letter.
    std::function<void(const std::vector<MenuItemResource>&, const std::string&)> check =
        [&](const std::vector<MenuItemResource>& items, const std::string& where) {
            QStringList texts;
            for (const MenuItemResource& item : items)
                if (item.text != nullptr)
                    texts << ToQString(AfxTranslate(item.text));
            const QStringList letters = Mnemonics(texts);
            EXPECT_EQ(letters.size(), texts.size()) << where << ": an item without an access key";
            // A set drops repeats: the letters F, V, V, H leave three of four, and the sizes
            // differ.
            EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
                << where << ": " << texts.join(", ").toStdString();
            for (const MenuItemResource& item : items)
                if (!item.popup.empty())
                    check(item.popup, item.text);
        };
    check(FindMenuResource(IDR_MAINFRAME)->items, "menu bar");
    // The popup resource's first item only holds the context menu, so its popup is checked and its
    // own title is not.
    check(FindMenuResource(IDR_POPUP)->items.front().popup, "context menu");
    SetLanguage(kSourceLanguage);
}

// Every text of the resources with a letter outside ASCII has its English text, and none of
// those is Japanese (the language items aside).
TEST(Translations, EveryResourceTextHasItsEnglishText)
{
    std::vector<std::string> sources;
    // Tries each 16-bit id in turn; ids without a string give null and are skipped.
    for (unsigned id = 0; id <= 0xFFFF; ++id)
        if (const char* text = FindResourceString(id))
            sources.push_back(text);
    std::function<void(const std::vector<MenuItemResource>&)> addMenu = [&](const std::vector<MenuItemResource>& items) {
        for (const MenuItemResource& item : items) {
            if (item.text != nullptr)
                sources.push_back(item.text);
            addMenu(item.popup);
        }
    };
    for (unsigned id : {IDR_MAINFRAME, IDR_POPUP})
        addMenu(FindMenuResource(id)->items);
    for (unsigned id : {IDD_ABOUTBOX, IDD_OPERATE_BAR, IDD_EXTENDED_BAR}) {
        const DialogResource* dlg = FindDialogResource(id);
        sources.push_back(dlg->caption);
        for (const DialogItemResource& item : dlg->items) {
            // The text of an icon control names its icon and is not shown to anyone. The class is
            // compared as well because style bits depend on it: SS_ICON is 3, and so is a button's
            // BS_AUTOCHECKBOX.
            if ((item.style & SS_TYPEMASK) != SS_ICON || std::string_view(item.windowClass) != "STATIC")
                sources.push_back(item.text);
            sources.insert(sources.end(), item.initItems.begin(), item.initItems.end());
        }
    }
    // Guards against a sweep that finds next to nothing and so passes. It stands before
    // SetLanguage, so leaving here does not leave English set.
    ASSERT_GT(sources.size(), 100u);
    ASSERT_TRUE(SetLanguage("en"));
    for (const std::string& source : sources) {
        // Pure ASCII texts need no translation. The cast matters where char is signed: the UTF-8
        // byte 0xE8 would be -24 and count as below 0x80.
        if (std::all_of(source.begin(), source.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            continue;
        EXPECT_TRUE(HasTranslation(source)) << source;
        const QString english = ToQString(AfxTranslate(source));
        // Command strings hold a prompt and, after a line break, a tooltip. section('\n', 1) takes
        // what follows the first break, so a tooltip that names a language is accepted too.
        EXPECT_TRUE(!HasJapanese(english) || NamesALanguage(english) || NamesALanguage(english.section('\n', 1)))
            << source << " -> " << english.toStdString();
    }
    SetLanguage(kSourceLanguage);
}

TEST_F(LanguageTest, EveryInputHasANameForScreenReadersInTheLanguage)
{
    struct Case {
        const char* language;
        unsigned id;
        const char* name;
    };
    const Case cases[] = {
        {"ja", IDC_TARGET, "目標値を入力"}, {"en", IDC_TARGET, "Target"},
        {"ja", IDC_ERR_LIMIT, "誤差範囲を選択"}, {"en", IDC_ERR_LIMIT, "Error limit"},
        {"ja", IDC_EXT_MAX, "範囲 最大"}, {"en", IDC_EXT_MAX, "Range maximum"},
    };
    for (const char* language : {"ja", "en"}) {
        StartApp(&m_profile, {"--lang", language});
        int inputs = 0;
        for (CDialogBar* bar : {static_cast<CDialogBar*>(&Frame().m_wndOperateBar),
                                static_cast<CDialogBar*>(&Frame().m_wndExtendedBar)}) {
            for (QWidget* w : bar->GetContents()->findChildren<QWidget*>()) {
                // An editable combo box's inner edit field is a child widget of its own, so it is
                // counted here and needs a name as well as the box.
                if (qobject_cast<QComboBox*>(w) == nullptr && qobject_cast<QLineEdit*>(w) == nullptr)
                    continue;
                ++inputs;
                EXPECT_FALSE(w->accessibleName().isEmpty()) << language << " " << w->objectName().toStdString();
                if (std::string_view(language) == "en") {
                    EXPECT_FALSE(HasJapanese(w->accessibleName())) << w->accessibleName().toStdString();
                }
            }
            for (const Case& c : cases) {
                // Both bars are asked for each id; the one without that control gives null and the
                // row is skipped for it.
                CWnd* input = bar->GetDlgItem(c.id);
                if (std::string_view(c.language) == language && input != nullptr) {
                    EXPECT_EQ(input->GetWidget()->accessibleName().toStdString(), c.name);
                }
            }
        }
        // A lower bound for both bars together, so the loop above cannot pass by finding no
        // inputs.
        EXPECT_GE(inputs, 12);
        CloseApp();
    }
}

TEST_F(LanguageTest, TheSaveDialogSpeaksTheLanguageToo)
{
    struct Case {
        const char* language;
        const char* title;
        bool japanese;  // Qt's own texts in it are Japanese
    };
    for (const Case& c : {Case{"en", "Save As", false}, Case{"ja", "名前を付けて保存", true}}) {
        StartApp(&m_profile, {"--lang", c.language});
        Calculate(Frame(), {kSeries, "5k", IDC_E6, "1.0"});
        QStringList texts;
        QString title;
        // Runs while the dialog is open and rejects it, so no file is written. If the dialog never
        // opened, `title` would stay empty and fail the check below.
        WhenModal(kSaveAsDialogName, [&](QWidget* w) {
            title = w->windowTitle();
            texts = Texts(w);
            static_cast<QDialog*>(w)->reject();
        });
        Frame().SendCommand(ID_FILE_SAVE_AS);
        EXPECT_EQ(title, QString(c.title));
        ASSERT_GT(texts.size(), 5);
        // Works both ways: the English dialog may have no Japanese text left, and the Japanese one
        // must have some. The size check before it keeps an empty list from passing as English.
        EXPECT_EQ(Japanese(texts).isEmpty(), !c.japanese) << c.language << ": " << Japanese(texts).join(" | ").toStdString();
        CloseApp();
    }
}
