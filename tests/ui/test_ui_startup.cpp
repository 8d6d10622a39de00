// Start-up, the restored inputs and history, the window's place, and what a close stores.
#include "ui_fixture.h"

#include "platform/ui/Controls.h"
#include "platform/ui/ListView.h"
#include "resources/Resource.h"
#include "settings/SettingsKeys.h"
#include "document/PairoDoc.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>

namespace {

// The id must name a combo box on the operation bar, since the result is dereferenced at once. The
// reference belongs to the frame passed in, so a test that restarts the program fetches it again
// from the new frame.
CComboBox& Combo(CMainFrame& frame, unsigned id)
{
    return *frame.m_wndOperateBar.GetDlgItemAs<CComboBox>(id);
}

CSpinButtonCtrl& Spin(CMainFrame& frame)
{
    return *frame.m_wndOperateBar.GetDlgItemAs<CSpinButtonCtrl>(IDC_ERR_SPIN);
}

// A key that was never written reads as -12345, a value no test expects, so a missing entry cannot
// pass for a stored 0. The cast to int gives signed numbers, which the test that stores -40 relies
// on.
int Int(CMemoryProfile& p, const char* section, const char* key)
{
    return static_cast<int>(p.GetProfileInt(section, key, -12345));
}

} // namespace

TEST_F(UiTest, FirstStartWithAnEmptyStore)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    EXPECT_EQ(Combo(frame, IDC_CALC_TYPE).GetCurSel(), 1);
    EXPECT_EQ(Combo(frame, IDC_CALC_TYPE).GetWindowText(), "並列");
    EXPECT_EQ(frame.m_wndOperateBar.GetDlgItemText(IDC_ERR_LIMIT), "1.0");
    // The spin position counts tenths of the limit: 1.0 stands at 10 here, and 2.5 stands at 25 in
    // the restart test. ErrLimitNo holds the same scaled number.
    EXPECT_EQ(Spin(frame).GetPos(), 10);
    EXPECT_EQ(frame.m_wndOperateBar.GetCheckedRadioButton(IDC_E6, IDC_E24), unsigned(IDC_E24));
    EXPECT_EQ(Combo(frame, IDC_TARGET).GetWindowText(), "");
    EXPECT_EQ(Combo(frame, IDC_TARGET).GetCount(), 0);

    QMainWindow* main = frame.GetMainWindow();
    EXPECT_EQ(main->frameGeometry(), QRect(50, 50, 510, 300));
    EXPECT_EQ(main->windowTitle(), QString("ペアロ"));
    EXPECT_TRUE(main->isVisible());
    // The caret is in the target box.
    QComboBox* target = Combo(frame, IDC_TARGET).GetComboBox();
    // Asking the window for its focus widget works even if the platform has not made the window
    // active. An editable combo box may hand the focus to its line edit, so either one counts.
    EXPECT_TRUE(main->focusWidget() == target || main->focusWidget() == target->lineEdit());

    // The message pane shows the idle text; the found pane gives way to the empty count.
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "[F1] ﾍﾙﾌﾟ");
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(1), "");
    EXPECT_TRUE(frame.m_strFound.empty());

    CListView* view = frame.GetActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetColumnCount(), 4);
    const char* captions[] = {"R1", "R2", "計算結果", "誤差"};
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: a result of 0 means the text begins with the caption.
    for (int i = 0; i < 4; ++i) {
        // The view may mark its sort column after the caption.
        EXPECT_EQ(view->GetColumnText(i).rfind(captions[i], 0), 0u) << view->GetColumnText(i);
        EXPECT_EQ(view->GetColumnWidth(i), 120);
    }
    EXPECT_EQ(view->GetItemCount(), 0);
    EXPECT_NE(view->GetDocument(), nullptr);

    // Nothing was written before the close; the close writes every value.
    for (const auto& access : m_profile.m_log)
        EXPECT_FALSE(access.write) << access.section << "/" << access.entry;
    CloseApp();
    EXPECT_EQ(Int(m_profile, "Settings", "CalcTypeNo"), 1);
    EXPECT_EQ(Int(m_profile, "Settings", "ErrLimitNo"), 10);
    // 1004 is stored while the E24 button is the checked one; with no button checked the stored
    // value is 0, as a later test shows.
    EXPECT_EQ(Int(m_profile, "Settings", "RseriesNo"), 1004);
    EXPECT_EQ(Int(m_profile, "Settings", "Xpos"), 50);
    EXPECT_EQ(Int(m_profile, "Settings", "Ypos"), 50);
    EXPECT_EQ(Int(m_profile, "Settings", "SortColumnNo"), 0);
}

TEST_F(UiTest, CloseWritesInTheStoredOrderAndTheDocumentLast)
{
    StartApp(&m_profile);
    Combo(Frame(), IDC_TARGET).AddString("4.7k");
    // Start-up has already used the store, so the log is emptied to leave just the accesses of the
    // close.
    m_profile.m_log.clear();
    CloseApp();
    std::vector<std::string> writes;
    for (const auto& access : m_profile.m_log)
        if (access.write)
            writes.push_back(access.section + "/" + access.entry);
    // The whole list is compared, so an extra or repeated write fails as well as a wrong order.
    // One history entry was added, hence Hist0 alone.
    const std::vector<std::string> expected = {
        "Settings/CalcTypeNo", "Settings/ErrLimitNo", "Settings/RseriesNo", "History/Hist0",
        "Settings/Xpos", "Settings/Ypos", "Settings/SortColumnNo"};
    EXPECT_EQ(writes, expected);
}

// Both runs share one store, and each value set differs from its first-start default, so a restore
// that did nothing would be noticed. The text typed into the target box was never added to the
// list and so does not return.
TEST_F(UiTest, EveryInputTheHistoryAndThePlaceComeBackAfterARestart)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    Combo(frame, IDC_CALC_TYPE).SetCurSel(3);
    frame.m_wndOperateBar.SetDlgItemText(IDC_ERR_LIMIT, "2.5");
    frame.m_wndOperateBar.CheckRadioButton(IDC_E6, IDC_E24, IDC_E6);
    // Each insertion goes to index 0, so 4.7k ends above 10k and the reloaded list must keep that
    // order.
    Combo(frame, IDC_TARGET).InsertString(0, "10k");
    Combo(frame, IDC_TARGET).InsertString(0, "4.7k");
    Combo(frame, IDC_TARGET).SetWindowText("typed, not stored");
    static_cast<CPairoDoc*>(frame.GetActiveDocument())->m_nSortColumn = 2;
    frame.GetMainWindow()->move(120, 80);
    CloseApp();

    StartApp(&m_profile);
    CMainFrame& again = Frame();
    EXPECT_EQ(Combo(again, IDC_CALC_TYPE).GetCurSel(), 3);
    EXPECT_EQ(again.m_wndOperateBar.GetDlgItemText(IDC_ERR_LIMIT), "2.5");
    EXPECT_EQ(Spin(again).GetPos(), 25);
    EXPECT_EQ(again.m_wndOperateBar.GetCheckedRadioButton(IDC_E6, IDC_E24), unsigned(IDC_E6));
    ASSERT_EQ(Combo(again, IDC_TARGET).GetCount(), 2);
    EXPECT_EQ(Combo(again, IDC_TARGET).GetLBText(0), "4.7k");
    EXPECT_EQ(Combo(again, IDC_TARGET).GetLBText(1), "10k");
    EXPECT_EQ(Combo(again, IDC_TARGET).GetWindowText(), "");
    EXPECT_EQ(again.GetMainWindow()->frameGeometry().topLeft(), QPoint(120, 80));
    EXPECT_EQ(static_cast<CPairoDoc*>(again.GetActiveDocument())->m_nSortColumn, 2);
}

// A stored 7 matches no calculation type, so nothing is selected and the close leaves the 7
// untouched. The series behaves differently: having none checked is itself written, as 0, and the
// next start must honour that 0 instead of falling back to E24.
TEST_F(UiTest, NoSeriesAndNoPatternSurviveARestart)
{
    m_profile.WriteProfileInt("Settings", "CalcTypeNo", 7);
    StartApp(&m_profile);
    EXPECT_EQ(Combo(Frame(), IDC_CALC_TYPE).GetCurSel(), CB_ERR);
    // An id of 0 lies outside the group, so every button in it is cleared and none is set.
    Frame().m_wndOperateBar.CheckRadioButton(IDC_E6, IDC_E24, 0);
    EXPECT_EQ(Frame().m_wndOperateBar.GetCheckedRadioButton(IDC_E6, IDC_E24), 0u);
    CloseApp();
    EXPECT_EQ(Int(m_profile, "Settings", "CalcTypeNo"), 7);  // no selection is not written
    EXPECT_EQ(Int(m_profile, "Settings", "RseriesNo"), 0);
    StartApp(&m_profile);
    EXPECT_EQ(Frame().m_wndOperateBar.GetCheckedRadioButton(IDC_E6, IDC_E24), 0u);
}

TEST_F(UiTest, TwelveHistoryEntriesKeepTheNewestTen)
{
    StartApp(&m_profile);
    CComboBox& target = Combo(Frame(), IDC_TARGET);
    for (int i = 0; i < 12; ++i)
        target.InsertString(0, "t" + std::to_string(i));  // t11 ends on top
    CloseApp();
    // Index i holds t(11 - i): Hist0 is t11 and Hist9 is t2. The two oldest, t1 and t0, are
    // dropped, and Hist10 gives back the default because it was never written.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m_profile.GetProfileString("History", "Hist" + std::to_string(i)), "t" + std::to_string(11 - i));
    EXPECT_EQ(m_profile.GetProfileString("History", "Hist10", "none"), "none");
    StartApp(&m_profile);
    EXPECT_EQ(Combo(Frame(), IDC_TARGET).GetCount(), 10);
    EXPECT_EQ(Combo(Frame(), IDC_TARGET).GetLBText(9), "t2");
}

// An empty entry does not end the reading: Hist2 is still loaded and moves up to index 1.
TEST_F(UiTest, EmptyHistoryEntriesAreSkipped)
{
    m_profile.WriteProfileString("History", "Hist0", "4.7k");
    m_profile.WriteProfileString("History", "Hist1", "");
    m_profile.WriteProfileString("History", "Hist2", "10k");
    StartApp(&m_profile);
    CComboBox& target = Combo(Frame(), IDC_TARGET);
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.GetLBText(0), "4.7k");
    EXPECT_EQ(target.GetLBText(1), "10k");
}

TEST_F(UiTest, TheStoredPlaceIsClampedToTheScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    struct Case {
        int x, y, wantX, wantY;
    };
    // The window is 510 by 300, so the largest x that keeps it whole on the screen is the width
    // less 510. With a screen 640 wide, a stored 640 becomes 130.
    const Case cases[] = {
        {50, 50, 50, 50},
        {screen.width(), 50, screen.width() - 510, 50},
        {-30, screen.height(), 0, screen.height() - 300},
        {-30, -5, 0, 0},
    };
    for (const Case& c : cases) {
        // A store of its own keeps the place written by one case's close from reaching the next.
        CMemoryProfile profile;
        profile.WriteProfileInt("Settings", "Xpos", c.x);
        profile.WriteProfileInt("Settings", "Ypos", c.y);
        StartApp(&profile);
        EXPECT_EQ(Frame().GetMainWindow()->frameGeometry(), QRect(c.wantX, c.wantY, 510, 300))
            << "stored " << c.x << "," << c.y;
        CloseApp();
        // The close writes the clamped place, so the out-of-range number does not survive the run.
        EXPECT_EQ(Int(profile, "Settings", "Xpos"), c.wantX);
    }
}

// Clamping belongs to the start: the close stores a negative x unchanged, and it is the next start
// that would bring it back to 0.
TEST_F(UiTest, APlaceLeftOfTheScreenIsStoredAsItIs)
{
    StartApp(&m_profile);
    Frame().GetMainWindow()->move(-40, 20);
    CloseApp();
    EXPECT_EQ(Int(m_profile, "Settings", "Xpos"), -40);
    EXPECT_EQ(Int(m_profile, "Settings", "Ypos"), 20);
}

TEST_F(UiTest, AMaximisedWindowStoresItsRestoredPlace)
{
    StartApp(&m_profile);
    Frame().GetMainWindow()->move(70, 90);
    Frame().GetMainWindow()->showMaximized();
    // Lets the change of state take effect before the close, which must then store the normal
    // corner and not that of the maximised window.
    QCoreApplication::processEvents();
    CloseApp();
    EXPECT_EQ(Int(m_profile, "Settings", "Xpos"), 70);
    EXPECT_EQ(Int(m_profile, "Settings", "Ypos"), 90);
}

TEST_F(UiTest, AFileNameOnTheCommandLineNamesTheDocument)
{
    const QString path = TempPath("answers.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));  // a file that is there, named and not read
    file.close();
    StartApp(&m_profile, {path.toStdString()});
    CDocument* doc = Frame().GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), path.toStdString());
    EXPECT_EQ(Frame().GetMainWindow()->windowTitle(), QString("ペアロ"));
    EXPECT_EQ(Frame().GetActiveView()->GetColumnCount(), 4);
}

// An argument with a leading dash is not taken for a file name, so the document keeps an empty
// path.
TEST_F(UiTest, FlagsOnTheCommandLineAreIgnored)
{
    StartApp(&m_profile, {"-unknown"});
    EXPECT_TRUE(Frame().GetActiveDocument()->GetPathName().empty());
}

TEST_F(UiTest, ThePerUserStoreIsWrittenOutForTheNextRun)
{
    // Without a profile the program uses its own settings file, so this run covers writing to disk
    // and reading back, including text outside ASCII.
    StartApp(nullptr);
    Combo(Frame(), IDC_CALC_TYPE).SetCurSel(4);
    Combo(Frame(), IDC_TARGET).AddString("ペア");
    CloseApp();
    // A new store object sees what the first run wrote.
    StartApp(nullptr);
    EXPECT_EQ(Combo(Frame(), IDC_CALC_TYPE).GetCurSel(), 4);
    ASSERT_EQ(Combo(Frame(), IDC_TARGET).GetCount(), 1);
    EXPECT_EQ(Combo(Frame(), IDC_TARGET).GetLBText(0), "ペア");
}

TEST_F(UiTest, ExitFromTheFileMenuRunsTheSameClose)
{
    StartApp(&m_profile);
    Combo(Frame(), IDC_CALC_TYPE).SetCurSel(0);
    EXPECT_TRUE(Frame().SendCommand(ID_APP_EXIT));
    // The exit command's close is finished by the event loop. CloseApp is not called here, so the
    // values checked below come from the command alone.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pApp->m_pMainWnd, nullptr);
    EXPECT_EQ(Int(m_profile, "Settings", "CalcTypeNo"), 0);
    // The sort column is the last value a close writes, so finding it shows that the close ran to
    // its end.
    EXPECT_EQ(Int(m_profile, "Settings", "SortColumnNo"), 0);
}
