#pragma once

// What the answer-table tests do the way a user does it: choose a pattern, type into the
// boxes, click a series, run, read the table back. On top of the shared UI fixture.

#include "ui_fixture.h"

#include "document/PairoDoc.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ListCtrlWidget.h"
#include "resources/Resource.h"
#include "ui/PairoView.h"
#include "valuetext/ValueText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace view_test {

using Row = std::array<std::string, 4>;

enum Pattern { kSeries = 0, kParallel = 1, kInverting = 2, kNonInverting = 3, kDivider = 4 };

struct Calculation {
    int pattern;
    const char* target;
    unsigned series;  // IDC_E6, IDC_E12 or IDC_E24
    const char* limit;
};

inline CPairoView& View(CMainFrame& frame)
{
    return *dynamic_cast<CPairoView*>(frame.GetActiveView());
}

inline CPairoDoc& Doc(CMainFrame& frame)
{
    return *static_cast<CPairoDoc*>(frame.GetActiveDocument());
}

inline CListCtrlWidget* ListWidget(CMainFrame& frame)
{
    return View(frame).GetListWidget();
}

inline CComboBox& Combo(CMainFrame& frame, unsigned id)
{
    return *frame.m_wndOperateBar.GetDlgItemAs<CComboBox>(id);
}

inline QLineEdit* TargetEdit(CMainFrame& frame)
{
    return Combo(frame, IDC_TARGET).GetComboBox()->lineEdit();
}

inline QLineEdit* ErrLimitEdit(CMainFrame& frame)
{
    return frame.m_wndOperateBar.GetDlgItemAs<CEdit>(IDC_ERR_LIMIT)->GetEdit();
}

inline CSpinButtonCtrl& Spin(CMainFrame& frame)
{
    return *frame.m_wndOperateBar.GetDlgItemAs<CSpinButtonCtrl>(IDC_ERR_SPIN);
}

inline QAbstractButton* Button(CMainFrame& frame, unsigned id)
{
    return frame.m_wndOperateBar.GetDlgItemAs<CButton>(id)->GetButton();
}

// Replaces the text of a box by typing (ASCII only, as QTest types it).
inline void TypeInto(QLineEdit* edit, const char* text)
{
    edit->setFocus();
    edit->selectAll();
    if (*text == '\0')
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, QString::fromUtf8(text));
}

// The pattern list is a drop-down list: Home picks its first entry, Down the next.
inline void ChoosePattern(CMainFrame& frame, int index)
{
    QComboBox* combo = Combo(frame, IDC_CALC_TYPE).GetComboBox();
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

inline void EnterCalculation(CMainFrame& frame, const Calculation& c)
{
    ChoosePattern(frame, c.pattern);
    TypeInto(TargetEdit(frame), c.target);
    QTest::mouseClick(Button(frame, c.series), Qt::LeftButton);
    TypeInto(ErrLimitEdit(frame), c.limit);
}

// Until an extended search that runs on its own thread has shown its outcome.
inline void WaitForSearch(CMainFrame& frame)
{
    QElapsedTimer clock;
    clock.start();
    while (View(frame).IsSearching() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(View(frame).IsSearching()) << "the search did not end within a minute";
}

inline void ClickExecute(CMainFrame& frame)
{
    QTest::mouseClick(Button(frame, IDC_EXECUTE), Qt::LeftButton);
    WaitForSearch(frame);
}

// Enter in the target box presses the bar's default button, "実行".
inline void PressEnter(CMainFrame& frame)
{
    TargetEdit(frame)->setFocus();
    QTest::keyClick(TargetEdit(frame), Qt::Key_Return);
    WaitForSearch(frame);
}

inline void Calculate(CMainFrame& frame, const Calculation& c)
{
    EnterCalculation(frame, c);
    PressEnter(frame);
}

inline void ClickCaption(CMainFrame& frame, int column)
{
    QHeaderView* header = ListWidget(frame)->Header();
    const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

inline std::vector<Row> Rows(CMainFrame& frame)
{
    const CListCtrl& list = View(frame).GetListCtrl();
    std::vector<Row> rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.push_back({list.GetItemText(i, 0), list.GetItemText(i, 1), list.GetItemText(i, 2),
                        list.GetItemText(i, 3)});
    return rows;
}

inline std::vector<std::string> Captions(CMainFrame& frame)
{
    const CListCtrl& list = View(frame).GetListCtrl();
    std::vector<std::string> captions;
    for (int i = 0; i < list.GetColumnCount(); ++i)
        captions.push_back(list.GetColumnText(i));
    return captions;
}

inline std::vector<std::string> History(CMainFrame& frame)
{
    CComboBox& target = Combo(frame, IDC_TARGET);
    std::vector<std::string> entries;
    for (int i = 0; i < target.GetCount(); ++i)
        entries.push_back(target.GetLBText(i));
    return entries;
}

inline bool TargetHasFocus(CMainFrame& frame)
{
    QComboBox* target = Combo(frame, IDC_TARGET).GetComboBox();
    QWidget* focus = frame.GetMainWindow()->focusWidget();
    return focus == target || focus == target->lineEdit();
}

// The number a cell shows, with its k or M: the sort key read back from the table.
inline double CellValue(const std::string& text)
{
    std::size_t used = 0;
    const double x = ReadNumber(text, &used);
    const char suffix = used < text.size() ? text[used] : ' ';
    return suffix == 'k' ? x * 1e3 : suffix == 'M' ? x * 1e6 : x;
}

} // namespace view_test
