// The extended table as it reads: every cell whole, numbers right-aligned, the table
// scrolling sideways where the window is narrower than its columns.
#include "test_view_extended_support.h"

#include "networks/ValueSet.h"
#include "ui/logic/ExtendedTable.h"

#include <QScrollBar>

using namespace view_test;

TEST_F(UiTest, NoCellOfAFullE192TableIsCutAndNumbersStandRight)
{
    StartApp(&m_profile);
    CMainFrame& frame = Frame();
    CNetworkQuery query;
    query.m_dTarget = 12345.6;
    query.m_nMaxResistors = 3;
    query.m_nBest = 999;
    query.m_bWorstCase = false;
    Doc(frame).RunExtendedCalc(MakeSeriesSet(ESeries::E192), query, true);
    QCoreApplication::processEvents();

    CListCtrlWidget* list = ListWidget(frame);
    ASSERT_EQ(list->ItemCount(), 999);
    ASSERT_EQ(list->ColumnCount(), static_cast<int>(ExtendedColumns(3, true).size()));
    int total = 0;
    for (int c = 0; c < list->ColumnCount(); ++c) {
        total += list->ColumnWidth(c);
        // As wide as its widest cell or caption, no wider.
        EXPECT_EQ(list->ColumnWidth(c), list->FittingColumnWidth(c, true)) << c;
        for (int i = 0; i < list->ItemCount(); ++i)
            ASSERT_EQ(list->ShownText(i, c), list->ItemText(i, c)) << "row " << i << ", column " << c;
        const int align = list->Header()->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
        EXPECT_EQ((align & Qt::AlignRight) != 0, c != 0) << c;
    }
    // The window at its base width is narrower than the table: it scrolls sideways.
    if (total > list->viewport()->width())
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), total - list->viewport()->width());
    else
        ADD_FAILURE() << "the table is expected wider than the base window";
}
