/*
 * Drives the extended bar through real key presses, clicks and menu actions, and reads results
 * back as plain strings. The accessors look up a control by its resource id and hand out the Qt
 * widget inside it, which the choosing helpers then operate from the keyboard. The bar is reached
 * through the frame's menu action, so a test shows it before choosing from its lists. AllRows()
 * copies the answer table as shown, and ReadCsv() splits CSV text into the same rows-of-strings
 * shape, so the two can be compared directly.
 */
#pragma once

// The extended bar as a user drives it, on top of the answer-table helpers.

#include "test_view_support.h"

#include "platform/ui/Strings.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace view_test {

inline CDialogBar& ExtBar(CMainFrame& frame)
{
    return frame.m_wndExtendedBar;
}

inline QAction* ExtendedBarAction(CMainFrame& frame)
{
    return frame.GetMainWindow()->menuBar()->findChild<QAction*>("ID_VIEW_EXTENDED_BAR");
}

// 表示 > 拡張バー, as the menu does it.
inline void ToggleExtendedBar(CMainFrame& frame)
{
    ExtendedBarAction(frame)->trigger();
    QCoreApplication::processEvents();
}

inline QComboBox* ExtCombo(CMainFrame& frame, unsigned id)
{
    return ExtBar(frame).GetDlgItemAs<CComboBox>(id)->GetComboBox();
}

inline QLineEdit* ExtEdit(CMainFrame& frame, unsigned id)
{
    return ExtBar(frame).GetDlgItemAs<CEdit>(id)->GetEdit();
}

inline QAbstractButton* ExtButton(CMainFrame& frame, unsigned id)
{
    return ExtBar(frame).GetDlgItemAs<CButton>(id)->GetButton();
}

// A drop-down list chosen from the keyboard: Home, then Down to the entry.
inline void ChooseFromList(QComboBox* combo, int index)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    // Home has put the list on entry 0, so the number of Down presses equals the index whatever
    // was chosen before.
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// The values are positions in the series list, used as the number of Down presses, so they must
// follow the order of its entries.
enum ExtSeries { kBase = 0, kE3 = 1, kE48 = 2, kE96 = 3, kE192 = 4, kStock = 5 };

inline void ChooseExtSeries(CMainFrame& frame, int position)
{
    ChooseFromList(ExtCombo(frame, IDC_EXT_SERIES), position);
}

// The list starts at one resistor, so a count of 4 means entry 3; count must be at least 1.
inline void ChooseResistors(CMainFrame& frame, int count)
{
    ChooseFromList(ExtCombo(frame, IDC_EXT_RESISTORS), count - 1);
}

inline std::vector<std::vector<std::string>> AllRows(CMainFrame& frame)
{
    const CListCtrl& list = View(frame).GetListCtrl();
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        std::vector<std::string>& row = rows.emplace_back();
        // The column count is read from the list because the extended table's columns vary, unlike
        // the fixed four of Rows().
        for (int c = 0; c < list.GetColumnCount(); ++c)
            row.push_back(list.GetItemText(i, c));
    }
    return rows;
}

// RFC 4180 records: quoted fields with doubled quotes, CRLF or LF line ends.
inline std::vector<std::vector<std::string>> ReadCsv(std::string_view text)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    // Tells whether the current record has begun, so a final line end adds no empty record while a
    // last line without one is still kept.
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote: "a""b" gives a"b. The second is
            // skipped so that it does not close the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            // Set here too, so that a lone "" at the end of the text still counts as a record with
            // one empty field.
            any = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace view_test
