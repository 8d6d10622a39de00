// The answer list grows in steps of ten rows and sorts with a top-down merge sort
// that leaves equal keys in the reverse of their earlier order.
#include "engine/AnswerList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows are tagged through m_dAns so that their order can be read back.
std::string Order(const CAnswerList& list, const char* names)
{
    std::string s;
    for (int i = 0; i < list.GetCount(); ++i)
        s += names[static_cast<int>(list.GetData()[i].m_dAns)];
    return s;
}

void Fill(CAnswerList& list, const std::vector<double>& r1)
{
    for (size_t i = 0; i < r1.size(); ++i)
        list.Add(r1[i], 0.0, static_cast<double>(i), 0.0);
}

TEST(AnswerList, GrowsInStepsOfTenAndEmpties)
{
    CAnswerList list;
    EXPECT_EQ(list.GetData(), nullptr);
    EXPECT_EQ(list.GetCount(), 0);
    list.Add(1, 2, 3, 4);
    EXPECT_EQ(list.GetCapacity(), 10);
    for (int i = 0; i < 10; ++i)
        list.Add(i, i, i, i);
    EXPECT_EQ(list.GetCount(), 11);
    EXPECT_EQ(list.GetCapacity(), 20);
    EXPECT_EQ(list.GetData()[0].m_dErr, 4.0);  // rows survive the growth

    EXPECT_EQ(list.SetCapacity(0), 0);
    EXPECT_EQ(list.GetCount(), 0);
    list.Add(5, 6, 7, 8);
    EXPECT_EQ(list.GetCapacity(), 10);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetData()[0].m_dR1, 5.0);
    EXPECT_EQ(list.GetData()[0].m_dErr, 8.0);
}

TEST(AnswerList, SortOfEmptyAndSingleList)
{
    CAnswerList list;
    EXPECT_EQ(list.Sort(0, 1), 0);
    list.Add(3, 4, 5, 6);
    EXPECT_EQ(list.Sort(0, -1), 1);
    EXPECT_EQ(list.GetData()[0].m_dR1, 3.0);
    EXPECT_EQ(list.GetData()[0].m_dErr, 6.0);
}

struct SortCase {
    std::vector<int> steps;  // column*10 + (direction < 0 ? 1 : 0), applied in turn
    const char* expected;
};

TEST(AnswerList, EqualKeysEndReversed)
{
    // Rows W, X, Y, Z with column-0 keys 2, 1, 2, 1.
    const SortCase cases[] = {
        {{0}, "ZXYW"},       // ascending
        {{1}, "YWZX"},       // descending
        {{0, 0}, "XZWY"},    // ascending twice turns each group of equal keys back
        {{50}, "ZYXW"},      // a column outside 0..3 reverses the list
        {{-10}, "ZYXW"},
    };
    for (const SortCase& c : cases) {
        CAnswerList list;
        Fill(list, {2, 1, 2, 1});
        for (int step : c.steps)
            list.Sort(step / 10, step % 10 ? -1 : 1);
        EXPECT_EQ(Order(list, "WXYZ"), c.expected);
    }
}

TEST(AnswerList, MagnitudeColumnsCompareAbsoluteValues)
{
    CAnswerList list;
    list.Add(0, 0, 0, -0.5);  // X
    list.Add(0, 0, 1, +0.5);  // Y
    list.Add(0, 0, 2, +0.1);  // Z
    list.Sort(3, 1);
    EXPECT_EQ(Order(list, "XYZ"), "ZYX");

    CAnswerList gains;  // inverting gains sort by their size
    gains.Add(0, 0, -10.0, 0);
    gains.Add(0, 0, -1.0, 0);
    gains.Add(0, 0, -5.0, 0);
    gains.Sort(2, 1);
    EXPECT_EQ(gains.GetData()[0].m_dAns, -1.0);
    EXPECT_EQ(gains.GetData()[2].m_dAns, -10.0);
    gains.Sort(2, -1);
    EXPECT_EQ(gains.GetData()[0].m_dAns, -10.0);
}

TEST(AnswerList, LargeSortMatchesOrderingRule)
{
    // 999 rows with many equal keys: ascending keys, and within a key the reverse of
    // the insertion order.
    CAnswerList list;
    for (int i = 0; i < 999; ++i)
        list.Add((i * 37) % 11, 0, i, 0);
    list.Sort(0, 1);
    for (int i = 1; i < list.GetCount(); ++i) {
        const CAnswer& a = list.GetData()[i - 1];
        const CAnswer& b = list.GetData()[i];
        ASSERT_LE(a.m_dR1, b.m_dR1);
        if (a.m_dR1 == b.m_dR1) {
            ASSERT_GT(a.m_dAns, b.m_dAns);
        }
    }
}

}  // namespace
