// Where the keyboard focus goes and what it shows: caption clicks, Tab from the series
// buttons, the edit menu from the keyboard, the target box after a run, the execute
// button's focus frame, hiding the bar, the wheel over the pattern list, and how a
// selected row is painted.
#include "test_view_support.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QWheelEvent>

using namespace view_test;

namespace {

class FocusTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        StartApp(&m_profile);
        QMainWindow* main = Frame().GetMainWindow();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    // The object name of the control that holds the focus (a combo box for its edit field).
    std::string FocusedControl() const
    {
        QWidget* focus = QApplication::focusWidget();
        while (focus != nullptr && CWnd::FromWidget(focus) == nullptr)
            focus = focus->parentWidget();
        return focus != nullptr ? focus->objectName().toStdString() : std::string("(none)");
    }
    QWidget* Control(unsigned id) const { return Frame().m_wndOperateBar.GetDlgItem(id)->GetWidget(); }
    // Gets the 5k example into the table: two answers.
    void RunExample() { Calculate(Frame(), {kSeries, "5k", IDC_E6, "1.0"}); }
};

TEST_F(FocusTest, ACaptionClickWithoutAnswersLeavesTheFocusWhereItWas)
{
    struct Case {
        const char* start;  // the control that has the focus before the click
        QLineEdit* (*edit)(CMainFrame&);
        const char* typed;
    };
    const Case cases[] = {{"IDC_TARGET", &TargetEdit, "5k"}, {"IDC_ERR_LIMIT", &ErrLimitEdit, "2"}};
    for (const Case& c : cases) {
        QLineEdit* edit = c.edit(Frame());
        edit->clear();
        edit->setFocus();
        ClickCaption(Frame(), 2);
        EXPECT_EQ(FocusedControl(), c.start);
        // What is typed after the click lands in the box.
        QTest::keyClicks(QApplication::focusWidget(), c.typed);
        EXPECT_EQ(edit->text().toStdString(), c.typed);
    }
    // Two clicks on the same caption: its mark turned twice.
    EXPECT_EQ(Captions(Frame())[2], "計算結果  ↓");
}

TEST_F(FocusTest, AClickOnARowStillTakesTheFocusIntoTheList)
{
    RunExample();
    ASSERT_EQ(Rows(Frame()).size(), 2u);
    CListCtrlWidget* list = ListWidget(Frame());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->RowHeight() / 2));
    EXPECT_TRUE(list->hasFocus());
    EXPECT_TRUE(list->IsSelected(0));
}

TEST_F(FocusTest, TabFromASeriesButtonGoesOnToTheNextTabStop)
{
    struct Case {
        unsigned from;
        bool forward;
        const char* want;
    };
    const Case cases[] = {
        {IDC_E6, true, "IDC_ERR_LIMIT"},  {IDC_E12, true, "IDC_ERR_LIMIT"}, {IDC_E24, true, "IDC_ERR_LIMIT"},
        {IDC_E6, false, "IDC_TARGET"},    {IDC_E24, false, "IDC_TARGET"},
    };
    for (const Case& c : cases) {
        QTest::mouseClick(Button(Frame(), c.from), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), Control(c.from));
        QTest::keyClick(QApplication::focusWidget(), c.forward ? Qt::Key_Tab : Qt::Key_Backtab,
                        c.forward ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(FocusedControl(), c.want) << c.from << (c.forward ? " Tab" : " Shift+Tab");
    }
}

TEST_F(FocusTest, ShiftF10InATextBoxOpensItsEditMenu)
{
    // The items of the menu that opens, and where it opens; the menu is closed again.
    auto openedMenu = [](QRect* place) {
        QStringList items;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                items << action->text().section('\t', 0, 0);  // the name without its key
            *place = menu->geometry();
            menu->close();
            QCoreApplication::processEvents();
        }
        return items;
    };
    for (QLineEdit* edit : {TargetEdit(Frame()), ErrLimitEdit(Frame())}) {
        const std::string box = edit->parentWidget()->objectName().toStdString();
        // The edit menu as a right click opens it.
        const QPoint inside = edit->rect().center();
        edit->setFocus();
        QContextMenuEvent click(QContextMenuEvent::Mouse, inside, edit->mapToGlobal(inside));
        QCoreApplication::sendEvent(edit, &click);
        QRect place;
        const QStringList byMouse = openedMenu(&place);
        ASSERT_GE(byMouse.size(), 5) << box;

        // The keys go to the widget with the focus, which for a combo box is the box.
        for (bool toFocus : {false, true}) {
            Frame().GetMainWindow()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Frame().GetMainWindow()));
            edit->setFocus();
            QWidget* receiver = toFocus ? QApplication::focusWidget() : edit;
            ASSERT_NE(receiver, nullptr) << box;
            QTest::keyClick(receiver, Qt::Key_F10, Qt::ShiftModifier);
            EXPECT_EQ(openedMenu(&place), byMouse) << box << " " << receiver->metaObject()->className();
            const QRect around(edit->mapToGlobal(QPoint(0, 0)), edit->size());
            EXPECT_TRUE(around.contains(place.topLeft())) << box;
        }
    }
}

TEST_F(FocusTest, WhenTheFocusComesBackToTheTargetBoxItsTextIsSelected)
{
    struct Case {
        const char* target;
        const char* message;  // the outcome's message; none: answers
    };
    const Case cases[] = {
        {"5k", nullptr},
        {"abc", "計算できません\n計算条件を見直してください\n目標値： 0.000 "},
    };
    for (const Case& c : cases) {
        if (c.message != nullptr)
            ExpectMessageBox(c.message);
        EnterCalculation(Frame(), {kSeries, c.target, IDC_E6, "1.0"});
        ClickExecute(Frame());
        ASSERT_TRUE(TargetHasFocus(Frame()));
        EXPECT_EQ(TargetEdit(Frame())->selectedText().toStdString(), c.target);
        QTest::keyClicks(TargetEdit(Frame()), "1");
        EXPECT_EQ(TargetEdit(Frame())->text().toStdString(), "1");
    }
}

TEST_F(FocusTest, TheExecuteButtonShowsItsFocusWhenTabbedTo)
{
    auto* execute = static_cast<QPushButton*>(Control(IDC_EXECUTE));
    const QImage unfocused = execute->grab().toImage();
    ErrLimitEdit(Frame())->setFocus();
    QTest::keyClick(ErrLimitEdit(Frame()), Qt::Key_Tab);
    ASSERT_TRUE(execute->hasFocus());
    QStyleOptionButton option;
    option.initFrom(execute);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
    // The focus frame is painted: the button looks different from before.
    EXPECT_NE(execute->grab().toImage(), unfocused);
}

TEST_F(FocusTest, HidingTheBarWithTheFocusInItGivesTheFocusToTheList)
{
    struct Case {
        unsigned focused;  // 0: the list
        bool byMenu;       // the item of the View menu, else its command
    };
    const Case cases[] = {{IDC_TARGET, false}, {IDC_ERR_LIMIT, false}, {IDC_EXECUTE, false}, {0, false},
                          {IDC_TARGET, true},  {IDC_EXECUTE, true}};
    for (const Case& c : cases) {
        Frame().ShowControlBar(&Frame().m_wndOperateBar, true);
        if (c.focused != 0)
            Control(c.focused)->setFocus();
        else
            ListWidget(Frame())->setFocus();
        if (c.byMenu) {
            auto* item = Frame().GetMainWindow()->findChild<QAction*>("ID_VIEW_OPERATE_BAR");
            ASSERT_NE(item, nullptr);
            item->trigger();
        } else {
            EXPECT_TRUE(Frame().SendCommand(ID_VIEW_OPERATE_BAR));
        }
        QCoreApplication::processEvents();
        ASSERT_FALSE(Frame().m_wndOperateBar.IsBarVisible());
        EXPECT_EQ(QApplication::focusWidget(), ListWidget(Frame())) << c.focused << (c.byMenu ? " menu" : "");
    }
}

TEST_F(FocusTest, TheWheelChangesThePatternOnlyWhileTheListHasTheFocus)
{
    QComboBox* pattern = Combo(Frame(), IDC_CALC_TYPE).GetComboBox();
    auto wheel = [pattern](int steps) {
        const QPointF at(pattern->width() / 2.0, pattern->height() / 2.0);
        QWheelEvent event(at, pattern->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(pattern, &event);
    };
    ASSERT_EQ(pattern->currentIndex(), 1);  // 並列, the default
    TargetEdit(Frame())->setFocus();
    wheel(1);
    EXPECT_EQ(pattern->currentIndex(), 1);
    EXPECT_EQ(FocusedControl(), "IDC_TARGET");
    pattern->setFocus();
    wheel(1);
    EXPECT_EQ(pattern->currentIndex(), 2);
    wheel(-1);
    EXPECT_EQ(pattern->currentIndex(), 1);
}

TEST_F(FocusTest, ASelectedRowIsHighlightedInItsFirstCellOnly)
{
    RunExample();
    CListCtrlWidget* list = ListWidget(Frame());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, list->RowHeight() / 2));
    ASSERT_TRUE(list->IsSelected(0));
    ASSERT_TRUE(list->hasFocus());
    const QImage image = list->viewport()->grab().toImage();
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = list->palette().color(QPalette::Active, QPalette::Base);
    const int y = list->RowHeight() / 2;
    QHeaderView* header = list->Header();
    // Columns 1 to 3 keep the background; only the first cell shows the selection.
    EXPECT_EQ(image.pixelColor(header->sectionViewportPosition(0) + 2, y), highlight);
    for (int column = 1; column < 4; ++column)
        EXPECT_EQ(image.pixelColor(header->sectionViewportPosition(column) + 2, y), base) << column;
    // The second row, not selected, shows no highlight at all.
    EXPECT_EQ(image.pixelColor(header->sectionViewportPosition(0) + 2, y + list->RowHeight()), base);
}

} // namespace
