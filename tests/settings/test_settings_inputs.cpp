/*
 * Tests how the operation bar's inputs and the sort column are stored in a profile and read back.
 * Most cases use CMemoryProfile, which logs its accesses in m_log, so a test can check the order
 * of keys as well as the values. The SettingsFile cases go through CSettingsProfile and a real
 * settings file in a temporary folder, to cover a restart and a damaged file. Values are stored as
 * integers, with the error limit in tenths of a percent.
 */
#include "settings/OperateInputs.h"
#include "settings/SortColumn.h"

#include "platform/SettingsProfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Touch = std::pair<bool, std::string>; // write?, "Section/Key"

// Flattens the log into comparable pairs, so one EXPECT_EQ checks direction, section, key and
// order together.
std::vector<Touch> Touches(const CMemoryProfile& profile)
{
    std::vector<Touch> touches;
    for (const CMemoryProfile::Access& a : profile.m_log)
        touches.emplace_back(a.write, a.section + "/" + a.entry);
    return touches;
}

// The accesses a full pass over n history entries should leave; n = 2 gives History/Hist0, then
// History/Hist1.
std::vector<Touch> HistoryTouches(bool write, int n)
{
    std::vector<Touch> touches;
    for (int i = 0; i < n; ++i)
        touches.emplace_back(write, "History/Hist" + std::to_string(i));
    return touches;
}

// Takes a by value because it appends to its own copy and returns that.
std::vector<Touch> Concat(std::vector<Touch> a, const std::vector<Touch>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(StoredInputs, FirstStartShowsTheDefaults)
{
    CMemoryProfile profile;
    const StoredInputs stored = ReadStoredInputs(profile);
    EXPECT_EQ(stored.calcType, 1); // "並列"
    EXPECT_EQ(stored.errLimitText, "1.0");
    EXPECT_EQ(stored.spinPos, 10);
    EXPECT_EQ(stored.series, 1004); // "Ｅ２４"
    EXPECT_TRUE(stored.history.empty());
    EXPECT_EQ(ReadSortColumn(profile), 0);
}

// All ten history keys are read even from an empty profile, so a missing entry does not end the
// pass.
TEST(StoredInputs, ReadsCalcTypeErrLimitSeriesThenHistoryInOrder)
{
    CMemoryProfile profile;
    ReadStoredInputs(profile);
    EXPECT_EQ(Touches(profile), Concat({{false, "Settings/CalcTypeNo"},
                                        {false, "Settings/ErrLimitNo"},
                                        {false, "Settings/RseriesNo"}},
                                       HistoryTouches(false, 10)));
}

// The raw calcTypeNo is kept beside the selection derived from it. Types outside 0 to 4 select -1
// and series other than 1002 to 1004 select 0, but the error limit is still shown in full.
TEST(StoredInputs, OutOfRangeValuesSelectNothingAndShowAsStored)
{
    struct Case {
        int calcTypeNo, errLimitNo, rseriesNo;
        int calcType;
        const char* errText;
        int spinPos, series;
    };
    // 250 tenths show as "25.0". The spin position keeps the low 16 bits only: 70000 shows as
    // "7000.0" but gives 70000 - 65536 = 4464.
    const Case cases[] = {
        {0, 0, 1002, 0, "0.0", 0, 1002},
        {4, 100, 1003, 4, "10.0", 100, 1003},
        {5, 250, 0, -1, "25.0", 250, 0},
        {-1, 101, 1001, -1, "10.1", 101, 0},
        {7, 70000, 1005, -1, "7000.0", 70000 & 0xFFFF, 0},
    };
    for (const Case& c : cases) {
        CMemoryProfile profile;
        profile.WriteProfileInt("Settings", "CalcTypeNo", c.calcTypeNo);
        profile.WriteProfileInt("Settings", "ErrLimitNo", c.errLimitNo);
        profile.WriteProfileInt("Settings", "RseriesNo", c.rseriesNo);
        const StoredInputs stored = ReadStoredInputs(profile);
        // The stored number comes back unsigned, so -1 is expected as 0xFFFFFFFF here while
        // calcType is -1.
        EXPECT_EQ(stored.calcTypeNo, static_cast<std::uint32_t>(c.calcTypeNo));
        EXPECT_EQ(stored.calcType, c.calcType) << c.calcTypeNo;
        EXPECT_EQ(stored.errLimitText, c.errText) << c.errLimitNo;
        EXPECT_EQ(stored.spinPos, c.spinPos) << c.errLimitNo;
        EXPECT_EQ(stored.series, c.series) << c.rseriesNo;
    }
}

// The first write has everything selected: "2.5" is stored as 25 tenths. In the second, calc type
// -1 leaves its key untouched, while "abc" is written as 0 and series 0 as it is.
TEST(WriteInputs, WritesInOrderAndKeepsTheStoredPatternWhenNoneIsSelected)
{
    CMemoryProfile profile;
    WriteInputs(profile, {3, "2.5", 1002, {"4.7k", "10k"}});
    EXPECT_EQ(Touches(profile), Concat({{true, "Settings/CalcTypeNo"},
                                        {true, "Settings/ErrLimitNo"},
                                        {true, "Settings/RseriesNo"}},
                                       HistoryTouches(true, 2)));
    EXPECT_EQ(profile.GetProfileInt("Settings", "CalcTypeNo", 1), 3u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "ErrLimitNo", 10), 25u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "RseriesNo", 1004), 1002u);

    // Only the log is emptied; the stored values stay, so the 3 from the first write can be found
    // again below.
    profile.m_log.clear();
    WriteInputs(profile, {-1, "abc", 0, {}});
    EXPECT_EQ(Touches(profile), (std::vector<Touch>{{true, "Settings/ErrLimitNo"},
                                                    {true, "Settings/RseriesNo"}}));
    EXPECT_EQ(profile.GetProfileInt("Settings", "CalcTypeNo", 1), 3u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "ErrLimitNo", 10), 0u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "RseriesNo", 1004), 0u);
    // A stored 0 means no series and is kept apart from a missing key, which would read as 1004.
    EXPECT_EQ(ReadStoredInputs(profile).series, 0);
}

// No range is applied on either side: 7 and -1 come back as written, so a reader of the value has
// to check it against its own columns.
TEST(SortColumn, StoredUnchangedAndReadBackSigned)
{
    CMemoryProfile profile;
    for (const int column : {2, 3, 7, -1}) {
        WriteSortColumn(profile, column);
        EXPECT_EQ(ReadSortColumn(profile), column);
    }
    // The last log entry is the read made in the final round of the loop.
    EXPECT_EQ(profile.m_log.back().entry, "SortColumnNo");
    EXPECT_EQ(profile.m_log.back().section, "Settings");
}

// Sends user-scope settings to a temporary folder. setPath acts on the whole process and does not
// reach QSettings objects that already exist, so a test must create its CSettingsProfile after
// SetUp.
class SettingsFile : public testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp makes gtest skip the test body, so no test goes on without
        // its folder.
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    QTemporaryDir m_dir;
};

// The inner block ends the first profile before the second is opened, so the values cannot come
// from the same object. "0.19" is cut to 1 tenth, not rounded to 2, and so returns as "0.1". The
// history covers a percent sign and non-ASCII text.
TEST_F(SettingsFile, InputsSurviveARestart)
{
    {
        CSettingsProfile profile;
        WriteInputs(profile, {4, "0.19", 1003, {"1.5M", "-50%", "ﾃｽﾄ値"}});
        WriteSortColumn(profile, 2);
    }
    CSettingsProfile profile;
    const StoredInputs stored = ReadStoredInputs(profile);
    EXPECT_EQ(stored.calcType, 4);
    EXPECT_EQ(stored.errLimitText, "0.1");
    EXPECT_EQ(stored.spinPos, 1);
    EXPECT_EQ(stored.series, 1003);
    EXPECT_EQ(stored.history, (std::vector<std::string>{"1.5M", "-50%", "ﾃｽﾄ値"}));
    EXPECT_EQ(ReadSortColumn(profile), 2);
}

// An integer must be readable as a whole: "two", "1.5", "1003x" and an empty value each give the
// default, not a leading part such as 1 or 1003.
TEST_F(SettingsFile, CorruptedFileReadsAsDefaults)
{
    // QFile::open creates no folders, so the path must exist first.
    QDir().mkpath(m_dir.path() + "/Harrow Works");
    QFile file(m_dir.path() + QString::fromUtf8("/Harrow Works/ペアロ.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\n"
               "CalcTypeNo=two\n"
               "ErrLimitNo=1.5\n"
               "RseriesNo=1003x\n"
               "SortColumnNo=\n"
               "[History]\n"
               "Hist0=\n"
               "Hist3=2.2k\n");
    // Closing flushes the text to disk before the profile reads it.
    file.close();

    CSettingsProfile profile;
    const StoredInputs stored = ReadStoredInputs(profile);
    EXPECT_EQ(stored.calcType, 1);
    EXPECT_EQ(stored.errLimitText, "1.0");
    EXPECT_EQ(stored.series, 1004);
    // The empty Hist0 and the missing entries are dropped, so Hist3 becomes the first item. This
    // is also the check that the file was found at all, since the other expectations equal the
    // defaults.
    EXPECT_EQ(stored.history, std::vector<std::string>{"2.2k"});
    EXPECT_EQ(ReadSortColumn(profile), 0);
}
