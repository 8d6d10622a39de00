#pragma once

#include <QAbstractScrollArea>
#include <QStandardItemModel>
#include <QString>

#include <functional>
#include <vector>

class QHeaderView;

// A list in report mode that paints only what changed: a row inserted below the visible
// rows invalidates nothing but the scroll bar, a cell set outside them nothing at all.
// Column captions are buttons that report clicks (and take no focus); several rows can
// be selected; a selected row shows it in its first cell while the list has the focus.
// It never sorts or edits by itself.
class CListCtrlWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CListCtrlWidget(QWidget* parent = nullptr);

    int InsertColumn(int nCol, const QString& heading, Qt::Alignment align, int width);
    bool DeleteColumn(int nCol);
    bool SetColumnText(int nCol, const QString& heading);
    QString ColumnText(int nCol) const;
    int ColumnWidth(int nCol) const;
    bool SetColumnWidth(int nCol, int width);
    // The width that shows every cell of the column whole, and with `header` its caption.
    int FittingColumnWidth(int nCol, bool header) const;
    // The width the caption alone asks for.
    int CaptionWidth(int nCol) const;
    int ColumnCount() const;

    int InsertItem(int nItem, const QString& text);
    bool SetItemText(int nItem, int nSubItem, const QString& text);
    QString ItemText(int nItem, int nSubItem) const;
    // The cell's text as painted: cut with an ellipsis where the column is too narrow.
    QString ShownText(int nItem, int nSubItem) const;
    int ItemCount() const { return static_cast<int>(m_rows.size()); }
    void DeleteAllItems();

    bool IsSelected(int nItem) const;
    void SetSelected(int nItem, bool selected);
    int SelectedCount() const;
    int FocusedItem() const { return m_nFocus; }
    int TopIndex() const;
    int RowHeight() const;
    void EnsureVisible(int nItem);
    QHeaderView* Header() const { return m_pHeader; }

    // Rows painted since construction: what a repaint cost.
    long long PaintedRows() const { return m_nPaintedRows; }

    std::function<void(int column)> onColumnClick;
    // Key presses pass here first; true eats the key.
    std::function<bool(QKeyEvent*)> onKeyPress;
    std::function<void(QContextMenuEvent*)> onContextMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Row {
        std::vector<QString> cells;
        bool selected = false;
    };
    int RowAt(int y) const;
    int RowTop(int nItem) const;
    int VisibleRows() const;
    void UpdateScrollBars();
    void LayoutHeader();
    void InvalidateFrom(int nItem);
    void InvalidateRow(int nItem);
    void SelectOnly(int nItem);
    void SelectRange(int from, int to);
    void MoveFocusTo(int nItem, Qt::KeyboardModifiers modifiers);

    QHeaderView* m_pHeader;
    QStandardItemModel m_headerModel;
    std::vector<Qt::Alignment> m_align;
    std::vector<Row> m_rows;
    int m_nFocus = -1;
    int m_nAnchor = -1;
    long long m_nPaintedRows = 0;
};
