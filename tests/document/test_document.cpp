// The calculation document: its runs, re-sorts, notifications and the sort column that
// it reads when made and writes when destroyed.
#include "document/PairoDoc.h"

#include "engine/CombinationCalc.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What one OnUpdate call brought: its hint, the object pointer, and the number of answers at that
// moment.
struct Notice {
    long hint;
    void* object;
    int count;
};

class RecordingView : public CView {
public:
    void OnUpdate(CView*, long hint, void* object) override
    {
        // The count is taken during the call because a later run changes the answers, and the
        // pointer alone could not tell what the view was shown. A null list is recorded as -1, so
        // that it differs from an empty one, which gives 0.
        const auto* list = static_cast<CAnswerList*>(object);
        m_notices.push_back({hint, object, list ? list->GetCount() : -1});
    }
    std::vector<Notice> m_notices;
};

// The order of the members matters: they are destroyed from last to first, and the document writes
// its sort column to the profile when destroyed, so the profile has to be declared before it.
struct DocFixture : ::testing::Test {
    CMemoryProfile profile;
    std::unique_ptr<CPairoDoc> doc;
    RecordingView view;

    // Kept out of SetUp so that a test can store settings before the document reads them. To make
    // a second document, reset the first one: plain assignment would build the new document before
    // the old one has written its column.
    void Make() { doc = std::make_unique<CPairoDoc>(profile); doc->AddView(&view); }
    void Run(int calcType, double target, int series, double limit)
    {
        doc->m_nCalcType = calcType;
        doc->m_dTarget = target;
        doc->m_nSeries = series;
        doc->m_dErrLimit = limit;
        doc->RunCalc();
    }
};

TEST_F(DocFixture, StartsWithoutRunAndDefaultSortColumn)
{
    Make();
    EXPECT_EQ(doc->m_pCalc, nullptr);
    EXPECT_EQ(doc->GetAnswerCount(), 0);
    EXPECT_EQ(doc->m_nSortColumn, 0);
    EXPECT_EQ(doc->m_nSeries, 0);
    EXPECT_EQ(doc->m_nCalcType, 0);
    EXPECT_EQ(doc->m_dTarget, 0.0);
    EXPECT_EQ(doc->m_dErrLimit, 0.0);
}

// 1002 selects E6 and 1003 selects E12; every other number tried here, the valid 1004 as well as 0
// and 77, ends in the E24 calculator.
TEST_F(DocFixture, SeriesIdentifierChoosesTheCalculator)
{
    Make();
    for (int series : {1002, 1003, 1004, 0, 77}) {
        Run(0, 5380, series, 0.5);
        EXPECT_EQ(dynamic_cast<CE6Calc*>(doc->m_pCalc) != nullptr, series == 1002) << series;
        EXPECT_EQ(dynamic_cast<CE12Calc*>(doc->m_pCalc) != nullptr, series == 1003) << series;
        EXPECT_EQ(dynamic_cast<CE24Calc*>(doc->m_pCalc) != nullptr,
                  series != 1002 && series != 1003) << series;
    }
}

// Each run sends one notice, whose hint is the outcome of the calculation and whose object is the
// document's own list.
TEST_F(DocFixture, RunNotifiesWithCodeAndListAndReplacesAnswers)
{
    Make();
    Run(0, 110, 1004, 1);
    ASSERT_EQ(view.m_notices.size(), 1u);
    EXPECT_EQ(view.m_notices[0].hint, CALC_FOUND);
    EXPECT_EQ(view.m_notices[0].object, doc->GetAnswerList());
    EXPECT_EQ(doc->GetAnswerCount(), 20);

    // With a limit of 0 just the exact sums remain, 10 + 100 and 100 + 10, so 20 answers shrink to
    // 2. Answers added to the old ones would give 22.
    Run(0, 110, 1004, 0);  // the second run's answers replace the first's
    EXPECT_EQ(doc->GetAnswerCount(), 2);

    // A target of 100 is itself an E24 value, so the outcome is CALC_SINGLE. The count recorded in
    // the notice shows that the list was already empty when the view was told.
    Run(1, 100, 1004, 1);  // any other outcome leaves no answers, the list still sent
    ASSERT_EQ(view.m_notices.size(), 3u);
    EXPECT_EQ(view.m_notices[2].hint, CALC_SINGLE);
    EXPECT_NE(view.m_notices[2].object, nullptr);
    EXPECT_EQ(view.m_notices[2].count, 0);
    EXPECT_EQ(doc->GetAnswerCount(), 0);
}

TEST_F(DocFixture, StoredSortColumnOrdersTheFirstRun)
{
    // Has to come before Make, because the document reads the column while it is constructed.
    // Column 2 is the value, so the first run must already come out in ascending order of m_dAns.
    profile.WriteProfileInt("Settings", "SortColumnNo", 2);
    Make();
    EXPECT_EQ(doc->m_nSortColumn, 2);
    Run(0, 1050, 1004, 2);
    const CAnswer* rows = doc->GetAnswerList()->GetData();
    for (int i = 1; i < doc->GetAnswerCount(); ++i)
        EXPECT_LE(rows[i - 1].m_dAns, rows[i].m_dAns);
}

TEST_F(DocFixture, SortAnswersNotifiesResortedEvenWithoutChange)
{
    Make();
    Run(4, 0.5, 1004, 0);
    // With a limit of 0 all errors are equal, so sorting by column 3 has nothing to reorder; the
    // view must still be told.
    doc->m_nSortColumn = 3;  // every error is 0: the order of keys cannot change
    EXPECT_TRUE(doc->SortAnswers(-1));
    ASSERT_EQ(view.m_notices.size(), 2u);
    EXPECT_EQ(view.m_notices[1].hint, CALC_RESORTED);
    EXPECT_EQ(view.m_notices[1].object, doc->GetAnswerList());

    doc->m_nSortColumn = 0;
    doc->SortAnswers(-1);
    // With -1 on column 0 the large R1 values come first, so the list now begins with 910 megohms.
    EXPECT_EQ(doc->GetAnswerList()->GetData()[0].m_dR1, 910000000.0);
}

TEST_F(DocFixture, SortColumnIsWrittenOnDestructionUnchanged)
{
    // 7 and -2 match no column, yet they have to survive a start and an exit unchanged.
    for (int stored : {0, 3, 7, -2}) {
        profile.m_values.clear();
        profile.WriteProfileInt("Settings", "SortColumnNo", stored);
        Make();
        EXPECT_EQ(doc->m_nSortColumn, stored);  // no range test
        // Drops the reads made during construction, so that the log then holds only what the
        // destructor does: a single write.
        profile.m_log.clear();
        doc.reset();
        ASSERT_EQ(profile.m_log.size(), 1u);
        EXPECT_TRUE(profile.m_log[0].write);
        // The profile returns an unsigned number, so -2 needs the cast back to int. The default of
        // 99 would show up if the entry were missing.
        EXPECT_EQ(static_cast<int>(profile.GetProfileInt("Settings", "SortColumnNo", 99)), stored);
    }
    Make();  // a click without answers still changes what the next start sorts by
    doc->m_nSortColumn = 1;
    doc.reset();
    EXPECT_EQ(profile.GetProfileInt("Settings", "SortColumnNo", 0), 1u);
}

// The log keeps the order of the accesses, so its first entry shows both that construction starts
// with a read and which setting it is.
TEST_F(DocFixture, SortColumnIsTheFirstSettingRead)
{
    Make();
    ASSERT_FALSE(profile.m_log.empty());
    EXPECT_FALSE(profile.m_log[0].write);
    EXPECT_EQ(profile.m_log[0].section, "Settings");
    EXPECT_EQ(profile.m_log[0].entry, "SortColumnNo");
}

}  // namespace
