// The series tables are products of the base values and powers of ten, so a few
// entries sit one unit in the last place beside their decimal value.
#include "engine/CombinationCalc.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Entry {
    int index;
    double value;
};

template <class Calc>
void ExpectEntries(const std::vector<Entry>& entries)
{
    Calc calc;
    for (const Entry& e : entries)
        EXPECT_EQ(calc.GetValues()[e.index], e.value) << "entry " << e.index;
}

template <class Calc>
void ExpectStrictlyAscending(int n)
{
    Calc calc;
    const double* v = calc.GetValues();
    EXPECT_EQ(v[0], 1.0);
    for (int k = 1; k < n; ++k)
        EXPECT_LT(v[k - 1], v[k]) << "entries " << k - 1 << " and " << k;
}

TEST(SeriesTable, E24EntriesAreComputedProducts)
{
    ExpectEntries<CE24Calc>({{0, 1.0}, {23, 9.1}, {24, 10.0}, {49, 110.00000000000001},
                             {56, 220.00000000000003}, {65, 509.99999999999994},
                             {70, 819.9999999999999}, {121, 110000.00000000001},
                             {128, 220000.00000000003}, {137, 509999.99999999994},
                             {142, 819999.9999999999}, {166, 8199999.999999999},
                             {193, 110000000.00000001}, {200, 220000000.00000003},
                             {209, 509999999.99999994}, {214, 819999999.9999999},
                             {215, 910000000.0}, {48, 100.0}, {72, 1000.0}});
}

TEST(SeriesTable, E12EntriesAreComputedProducts)
{
    ExpectEntries<CE12Calc>({{0, 1.0}, {11, 8.2}, {12, 10.0}, {28, 220.00000000000003},
                             {35, 819.9999999999999}, {107, 819999999.9999999}});
}

TEST(SeriesTable, E6EntriesAreComputedProducts)
{
    ExpectEntries<CE6Calc>({{0, 1.0}, {1, 1.5}, {5, 6.8}, {6, 10.0}, {7, 15.0},
                            {14, 220.00000000000003}, {53, 680000000.0}});
}

TEST(SeriesTable, TablesAreStrictlyAscendingFromOneOhm)
{
    ExpectStrictlyAscending<CE6Calc>(CE6Calc::N);
    ExpectStrictlyAscending<CE12Calc>(CE12Calc::N);
    ExpectStrictlyAscending<CE24Calc>(CE24Calc::N);
}

TEST(SeriesTable, OnlyTheKnownEntriesDifferFromTheirDecimal)
{
    // From 10 ohms up, every E24 entry but thirteen equals the double of its decimal,
    // which is an integer number of ohms: two digits times an exact power of ten.
    CE24Calc calc;
    const int digits[24] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                            33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    int differing = 0;
    double power = 1.0;
    for (int k = 24; k < CE24Calc::N; ++k) {
        if (k % 24 == 0 && k > 24)
            power *= 10.0;
        if (calc.GetValues()[k] != digits[k % 24] * power)
            ++differing;
    }
    EXPECT_EQ(differing, 13);
}

}  // namespace
