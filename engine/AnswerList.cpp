#include "AnswerList.h"

#include <algorithm>
#include <cmath>
#include <memory>

CAnswerList::~CAnswerList() { delete[] m_pData; }

void CAnswerList::Add(double r1, double r2, double value, double error)
{
    if (m_nCount >= m_nCapacity)
        SetCapacity(m_nCount + 10);
    CAnswer& row = m_pData[m_nCount];
    row.m_dR1 = r1;
    row.m_dR2 = r2;
    row.m_dAns = value;
    row.m_dErr = error;
    ++m_nCount;
}

int CAnswerList::SetCapacity(int n)
{
    if (n <= 0) {
        // The rows stay allocated until the next growth or the destructor.
        m_nCount = 0;
        m_nCapacity = 0;
        return n;
    }
    // Allocate first, so that an out-of-memory exception leaves the list as it was.
    auto* grown = new CAnswer[static_cast<size_t>(n)];
    std::copy(m_pData, m_pData + std::min(m_nCapacity, n), grown);
    delete[] m_pData;
    m_pData = grown;
    m_nCapacity = n;
    return n;
}

int CAnswerList::Sort(int column, int direction)
{
    if (m_nCount == 0)
        return 0;
    // One scratch buffer serves every merge; the order is that of a merge per level.
    std::unique_ptr<CAnswer[]> scratch(new CAnswer[static_cast<size_t>(m_nCount)]);
    MergeSort(0, m_nCount, column, direction, scratch.get());
    return 1;
}

void CAnswerList::MergeSort(int first, int n, int column, int direction, CAnswer* scratch)
{
    if (n <= 1)
        return;
    const int h = (n + 1) / 2;  // the left part is the larger one when n is odd
    MergeSort(first, h, column, direction, scratch);
    MergeSort(first + h, n - h, column, direction, scratch);

    int left = first;
    const int leftEnd = first + h;
    int right = first + h;
    const int rightEnd = first + n;
    for (int out = 0; out < n; ++out) {
        if (left >= leftEnd)
            scratch[out] = m_pData[right++];
        else if (right >= rightEnd)
            scratch[out] = m_pData[left++];
        else if (IsLess(m_pData[left], m_pData[right], column, direction))
            scratch[out] = m_pData[left++];
        else
            scratch[out] = m_pData[right++];
    }
    std::copy(scratch, scratch + n, m_pData + first);
}

bool CAnswerList::IsLess(const CAnswer& a, const CAnswer& b, int column, int direction) const
{
    double ka = 0.0;
    double kb = 0.0;
    switch (column) {
    case 0: ka = a.m_dR1; kb = b.m_dR1; break;
    case 1: ka = a.m_dR2; kb = b.m_dR2; break;
    case 2: ka = std::fabs(a.m_dAns); kb = std::fabs(b.m_dAns); break;
    case 3: ka = std::fabs(a.m_dErr); kb = std::fabs(b.m_dErr); break;
    default: return false;
    }
    // "Less unless not-less": a NaN key compares as less, exactly as the rule reads.
    return !(ka * direction >= kb * direction);
}
