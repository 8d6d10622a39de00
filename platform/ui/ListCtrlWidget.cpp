/*
 * Draws a report list row by row on the viewport of a scroll area, under a header that holds the
 * captions and column widths. Each row keeps its texts and its selected flag, while focus and
 * anchor are row indices that must follow insertions. The header model decides the number of
 * columns, and m_align has one entry for each in the same order. The vertical bar counts rows and
 * the horizontal one pixels, so a change of rows, columns or size has to go through
 * UpdateScrollBars before paintEvent can place things correctly.
 */
#include "platform/ui/ListCtrlWidget.h"

#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace {

// Free pixels on either side of a cell's text. FittingColumnWidth adds them twice and ShownText
// takes them off twice; the two must agree, or a fitted column would still cut its widest text.
constexpr int kCellMargin = 6;

// A scroll bar that repaints for a new range only when it looks different: a row added
// below the visible rows changes the range, mostly by less than a pixel of the slider.
class CListScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override
    {
        // The base class would repaint on each range change. Only range changes are held back; a
        // new value or step passes through.
        if (change == SliderRangeChange && Look() == m_shown)
            return;
        QScrollBar::sliderChange(change);
    }
    void paintEvent(QPaintEvent* event) override
    {
        // Noted at each paint, so that sliderChange compares with what is really on the screen and
        // not with the last range it was told of.
        m_shown = Look();
        QScrollBar::paintEvent(event);
    }

private:
    // What the range changes on the screen: the slider, and whether an arrow is at its end.
    struct CLook {
        QRect slider;
        bool atMinimum = false;
        bool atMaximum = false;
        bool operator==(const CLook&) const = default;
    };
    CLook Look() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                value() == minimum(), value() == maximum()};
    }
    CLook m_shown;
};

// The header, which also tells how wide a caption wants its section.
class CListHeader : public QHeaderView {
public:
    using QHeaderView::QHeaderView;
    using QHeaderView::sectionSizeFromContents;
};

} // namespace

CListCtrlWidget::CListCtrlWidget(QWidget* parent)
    : QAbstractScrollArea(parent), m_pHeader(new CListHeader(Qt::Horizontal, this))
{
    setVerticalScrollBar(new CListScrollBar(Qt::Vertical, this));
    m_pHeader->setObjectName("ListHeader");
    m_pHeader->setModel(&m_headerModel);
    m_pHeader->setSectionsClickable(true);
    m_pHeader->setSectionsMovable(false);
    m_pHeader->setSortIndicatorShown(false);
    m_pHeader->setHighlightSections(false);
    m_pHeader->setStretchLastSection(false);
    m_pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pHeader->setSectionResizeMode(QHeaderView::Interactive);
    m_pHeader->setFocusPolicy(Qt::NoFocus);
    connect(m_pHeader, &QHeaderView::sectionClicked, this, [this](int section) {
        if (onColumnClick)
            onColumnClick(section);
    });
    // A new width moves the columns to its right and changes the total width, so the whole
    // viewport is redrawn. SetColumnWidth relies on this and asks for no repaint itself.
    connect(m_pHeader, &QHeaderView::sectionResized, this, [this] {
        UpdateScrollBars();
        viewport()->update();
    });
    // The header does not scroll with the viewport; it has to be given the same offset to stay
    // above its columns.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_pHeader, &QHeaderView::setOffset);
    // A click on a row takes the focus (mousePressEvent); a click on a caption does not,
    // so the clicks that only choose the sort column leave the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setSingleStep(8);
    LayoutHeader();
}

int CListCtrlWidget::InsertColumn(int nCol, const QString& heading, Qt::Alignment align, int width)
{
    // A position past the end appends: 9 in a list of three columns becomes 3.
    nCol = std::clamp(nCol, 0, ColumnCount());
    m_headerModel.insertColumn(nCol);
    m_headerModel.setHeaderData(nCol, Qt::Horizontal, heading, Qt::DisplayRole);
    m_headerModel.setHeaderData(nCol, Qt::Horizontal, QVariant::fromValue(int(align | Qt::AlignVCenter)),
                                Qt::TextAlignmentRole);
    m_align.insert(m_align.begin() + nCol, align);
    // Cells move along with their columns. A row too short to reach the new column stays short,
    // and ItemText reads its missing cells as empty.
    for (Row& row : m_rows)
        if (static_cast<int>(row.cells.size()) > nCol)
            row.cells.insert(row.cells.begin() + nCol, QString());
    m_pHeader->resizeSection(nCol, std::max(0, width));
    LayoutHeader();
    UpdateScrollBars();
    viewport()->update();
    return nCol;
}

bool CListCtrlWidget::DeleteColumn(int nCol)
{
    if (nCol < 0 || nCol >= ColumnCount())
        return false;
    m_headerModel.removeColumn(nCol);
    m_align.erase(m_align.begin() + nCol);
    for (Row& row : m_rows)
        if (static_cast<int>(row.cells.size()) > nCol)
            row.cells.erase(row.cells.begin() + nCol);
    LayoutHeader();
    UpdateScrollBars();
    viewport()->update();
    return true;
}

bool CListCtrlWidget::SetColumnText(int nCol, const QString& heading)
{
    if (nCol < 0 || nCol >= ColumnCount())
        return false;
    // An unchanged caption is not set again, which spares the header a needless update.
    if (ColumnText(nCol) != heading)
        m_headerModel.setHeaderData(nCol, Qt::Horizontal, heading, Qt::DisplayRole);
    return true;
}

QString CListCtrlWidget::ColumnText(int nCol) const
{
    return m_headerModel.headerData(nCol, Qt::Horizontal, Qt::DisplayRole).toString();
}

int CListCtrlWidget::ColumnWidth(int nCol) const
{
    return nCol >= 0 && nCol < ColumnCount() ? m_pHeader->sectionSize(nCol) : 0;
}

bool CListCtrlWidget::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= ColumnCount())
        return false;
    m_pHeader->resizeSection(nCol, std::max(0, width));
    return true;
}

int CListCtrlWidget::FittingColumnWidth(int nCol, bool header) const
{
    if (nCol < 0 || nCol >= ColumnCount())
        return 0;
    // Measured in fractions of a pixel, as the ellipsis is decided, then rounded up.
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const Row& row : m_rows)
        if (nCol < static_cast<int>(row.cells.size()))
            widest = std::max(widest, metrics.horizontalAdvance(row.cells[static_cast<std::size_t>(nCol)]));
    // A widest text of 40.2 pixels gives 41 + 2 * 6 = 53. Rounding down could leave the text a
    // fraction too wide and bring on the ellipsis.
    const int width = static_cast<int>(std::ceil(widest)) + 2 * kCellMargin;
    return header ? std::max(width, CaptionWidth(nCol)) : width;
}

int CListCtrlWidget::CaptionWidth(int nCol) const
{
    if (nCol < 0 || nCol >= ColumnCount())
        return 0;
    // The cast holds because the constructor creates the header as a CListHeader.
    return static_cast<const CListHeader*>(m_pHeader)->sectionSizeFromContents(nCol).width();
}

int CListCtrlWidget::ColumnCount() const
{
    return m_headerModel.columnCount();
}

int CListCtrlWidget::RowHeight() const
{
    // The added 3 pixels also keep the height above zero, which matters because other methods
    // divide by it.
    return fontMetrics().height() + 3;
}

int CListCtrlWidget::TopIndex() const
{
    // The bar's value is a row index, not a pixel offset, so the top row is always shown from its
    // upper edge.
    return verticalScrollBar()->value();
}

int CListCtrlWidget::VisibleRows() const
{
    // Counts whole rows only: 200 pixels at a row height of 19 give 10. The minimum of 1 keeps
    // paging and EnsureVisible working in a viewport lower than a row.
    return std::max(1, viewport()->height() / RowHeight());
}

int CListCtrlWidget::RowTop(int nItem) const
{
    // Relative to the viewport, and negative for rows scrolled out above: with top row 5 and
    // height 19, row 7 starts at 38 and row 4 at -19.
    return (nItem - TopIndex()) * RowHeight();
}

int CListCtrlWidget::RowAt(int y) const
{
    // Division rounds towards zero, so without this test a y of -5 would count as the top row.
    if (y < 0)
        return -1;
    const int row = TopIndex() + y / RowHeight();
    return row < ItemCount() ? row : -1;
}

void CListCtrlWidget::InvalidateFrom(int nItem)
{
    const int top = RowTop(nItem);
    // A row above the viewport is cut to its upper edge, which repaints everything visible.
    if (top < viewport()->height())
        viewport()->update(0, std::max(0, top), viewport()->width(), viewport()->height() - std::max(0, top));
}

void CListCtrlWidget::InvalidateRow(int nItem)
{
    const int top = RowTop(nItem);
    if (top + RowHeight() > 0 && top < viewport()->height())
        viewport()->update(0, top, viewport()->width(), RowHeight());
}

int CListCtrlWidget::InsertItem(int nItem, const QString& text)
{
    nItem = std::clamp(nItem, 0, ItemCount());
    Row row;
    // There is at least one cell even before any column exists, so the item's text has a place to
    // go.
    row.cells.assign(static_cast<std::size_t>(std::max(1, ColumnCount())), QString());
    row.cells[0] = text;
    m_rows.insert(m_rows.begin() + nItem, std::move(row));
    // Focus and anchor stay with their rows when these move down by one. The value -1 for none is
    // never raised, since nItem is at least 0 here. Selection needs no such care because it is
    // stored in the row.
    if (m_nFocus >= nItem)
        ++m_nFocus;
    if (m_nAnchor >= nItem)
        ++m_nAnchor;
    UpdateScrollBars();
    // A row added above the top one shifts all visible rows under an unchanged scroll position, so
    // everything is redrawn; otherwise only the part from the new row down has changed.
    if (nItem >= TopIndex())
        InvalidateFrom(nItem);
    else
        viewport()->update();
    return nItem;
}

bool CListCtrlWidget::SetItemText(int nItem, int nSubItem, const QString& text)
{
    if (nItem < 0 || nItem >= ItemCount() || nSubItem < 0 || nSubItem >= std::max(1, ColumnCount()))
        return false;
    std::vector<QString>& cells = m_rows[static_cast<std::size_t>(nItem)].cells;
    // Rows may have fewer cells than there are columns, and grow only when a text is stored
    // further right.
    if (static_cast<int>(cells.size()) <= nSubItem)
        cells.resize(static_cast<std::size_t>(nSubItem) + 1);
    if (cells[static_cast<std::size_t>(nSubItem)] == text)
        return true;
    cells[static_cast<std::size_t>(nSubItem)] = text;
    const int top = RowTop(nItem);
    // Only the one cell is redrawn, and nothing at all when its row is scrolled out of sight.
    if (top + RowHeight() > 0 && top < viewport()->height()) {
        const int x = m_pHeader->sectionViewportPosition(nSubItem);
        viewport()->update(x, top, ColumnWidth(nSubItem), RowHeight());
    }
    return true;
}

QString CListCtrlWidget::ItemText(int nItem, int nSubItem) const
{
    if (nItem < 0 || nItem >= ItemCount() || nSubItem < 0)
        return {};
    const std::vector<QString>& cells = m_rows[static_cast<std::size_t>(nItem)].cells;
    return nSubItem < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(nSubItem)] : QString();
}

QString CListCtrlWidget::ShownText(int nItem, int nSubItem) const
{
    // A column 100 pixels wide leaves 88 for text; one of 12 or less shows none.
    const int width = ColumnWidth(nSubItem) - 2 * kCellMargin;
    if (width <= 0)
        return {};
    return fontMetrics().elidedText(ItemText(nItem, nSubItem), Qt::ElideRight, width);
}

void CListCtrlWidget::DeleteAllItems()
{
    if (m_rows.empty())
        return;
    m_rows.clear();
    // Both indices would otherwise point at rows that no longer exist.
    m_nFocus = m_nAnchor = -1;
    UpdateScrollBars();
    viewport()->update();
}

bool CListCtrlWidget::IsSelected(int nItem) const
{
    return nItem >= 0 && nItem < ItemCount() && m_rows[static_cast<std::size_t>(nItem)].selected;
}

void CListCtrlWidget::SetSelected(int nItem, bool selected)
{
    // Rows already in the wanted state are not repainted, so SelectOnly and SelectRange can pass
    // over the whole list and redraw just the rows that change.
    if (nItem < 0 || nItem >= ItemCount() || m_rows[static_cast<std::size_t>(nItem)].selected == selected)
        return;
    m_rows[static_cast<std::size_t>(nItem)].selected = selected;
    InvalidateRow(nItem);
}

int CListCtrlWidget::SelectedCount() const
{
    return static_cast<int>(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; }));
}

void CListCtrlWidget::SelectOnly(int nItem)
{
    for (int i = 0; i < ItemCount(); ++i)
        SetSelected(i, i == nItem);
}

void CListCtrlWidget::SelectRange(int from, int to)
{
    // The ends may come in either order: 7 and 3 select rows 3 to 7, and every row outside them is
    // deselected.
    if (from > to)
        std::swap(from, to);
    for (int i = 0; i < ItemCount(); ++i)
        SetSelected(i, i >= from && i <= to);
}

void CListCtrlWidget::EnsureVisible(int nItem)
{
    if (nItem < 0 || nItem >= ItemCount())
        return;
    QScrollBar* bar = verticalScrollBar();
    // Scrolls by the least amount that shows the row. With top row 5 and 10 rows visible, row 18
    // moves the top to 18 - 10 + 1 = 9, which makes it the last visible row.
    if (nItem < bar->value())
        bar->setValue(nItem);
    else if (nItem >= bar->value() + VisibleRows())
        bar->setValue(nItem - VisibleRows() + 1);
}

void CListCtrlWidget::UpdateScrollBars()
{
    const int rows = VisibleRows();
    QScrollBar* v = verticalScrollBar();
    // The maximum is the last useful top row: 25 rows with 10 visible give 15, so the list ends at
    // the bottom of the view. Lowering it makes Qt pull the current value back into range.
    const int vmax = std::max(0, ItemCount() - rows);
    if (v->maximum() != vmax)
        v->setRange(0, vmax);
    if (v->pageStep() != rows)
        v->setPageStep(rows);
    int total = 0;
    for (int c = 0; c < ColumnCount(); ++c)
        total += m_pHeader->sectionSize(c);
    QScrollBar* h = horizontalScrollBar();
    const int hmax = std::max(0, total - viewport()->width());
    if (h->maximum() != hmax)
        h->setRange(0, hmax);
    if (h->pageStep() != viewport()->width())
        h->setPageStep(viewport()->width());
}

void CListCtrlWidget::LayoutHeader()
{
    const int height = m_pHeader->sizeHint().height();
    // Setting margins can resize the viewport and lead back here through resizeEvent; comparing
    // first ends that round.
    if (viewportMargins().top() != height)
        setViewportMargins(0, height, 0, 0);
    // Read only after the margins are set, because they decide where the viewport lies; the header
    // fills the strip they leave above it.
    const QRect vg = viewport()->geometry();
    m_pHeader->setGeometry(vg.left(), vg.top() - height, vg.width(), height);
}

void CListCtrlWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The header comes first, since its height takes space from the viewport and the scroll ranges
    // are computed from what remains.
    LayoutHeader();
    UpdateScrollBars();
}

void CListCtrlWidget::scrollContentsBy(int, int)
{
    // The vertical distance is in rows, not pixels, so the contents are redrawn rather than
    // shifted by it.
    viewport()->update();
}

void CListCtrlWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const int rowHeight = RowHeight();
    // Only rows touching the dirty rectangle are drawn: with top row 5 and height 19, a dirty top
    // of 40 starts at row 5 + 2 = 7. In an empty list the last index is -1 and the loop does not
    // run.
    const int first = TopIndex() + std::max(0, dirty.top()) / rowHeight;
    const int last = std::min(ItemCount() - 1, TopIndex() + dirty.bottom() / rowHeight);
    const bool focused = hasFocus();
    const QPalette& pal = palette();
    for (int i = first; i <= last; ++i) {
        const Row& row = m_rows[static_cast<std::size_t>(i)];
        const QRect rowRect(0, RowTop(i), viewport()->width(), rowHeight);
        // Without full-row select only the item's own cell, the first, shows the
        // selection and the focus; the other columns are its sub-items.
        const QRect itemRect(m_pHeader->sectionViewportPosition(0), rowRect.top(),
                             ColumnCount() > 0 ? m_pHeader->sectionSize(0) : rowRect.width(), rowHeight);
        // Without the focus the selection is not drawn, though the row keeps its flag and shows it
        // again once the list has the focus.
        const bool selected = row.selected && focused;
        if (selected)
            painter.fillRect(itemRect, pal.brush(QPalette::Active, QPalette::Highlight));
        for (int c = 0; c < ColumnCount() && c < static_cast<int>(row.cells.size()); ++c) {
            const int x = m_pHeader->sectionViewportPosition(c);
            const int w = m_pHeader->sectionSize(c);
            // Skips columns beside the dirty area and those whose margins leave no room for text.
            if (x + w < dirty.left() || x > dirty.right() || w <= 2 * kCellMargin)
                continue;
            const bool highlighted = selected && c == 0;
            painter.setPen(pal.color(QPalette::Active, highlighted ? QPalette::HighlightedText : QPalette::Text));
            const QRect cell(x + kCellMargin, rowRect.top(), w - 2 * kCellMargin, rowHeight);
            const QString text = ShownText(i, c);
            painter.drawText(cell, int(m_align[static_cast<std::size_t>(c)] | Qt::AlignVCenter) | Qt::TextSingleLine, text);
        }
        if (focused && i == m_nFocus) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            // Set after initFrom, which fills in the widget's whole rectangle.
            option.rect = itemRect;
            option.backgroundColor = pal.color(selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
        ++m_nPaintedRows;
    }
}
