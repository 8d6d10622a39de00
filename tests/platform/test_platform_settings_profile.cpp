/*
 * Runs CSettingsProfile against real configuration files that QSettings keeps under a temporary
 * folder, a new one for each test. Some tests write through the profile and inspect the raw bytes,
 * others plant bytes and read them through the profile. The order of setup matters: the
 * environment variable is set during static initialization, SetUp then calls QSettings::setPath,
 * and only afterwards may a profile be made, because setPath does not affect QSettings objects
 * that already exist.
 */
#include "platform/SettingsProfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Never the user's own settings: the config folder is a temporary one from before the
// first QSettings of the process on, and each test points QSettings at its own folder.
const bool g_bConfigHomeInTemp = [] {
    // Static, so the folder lasts until the process ends. A plain local would delete it as soon as
    // the lambda returns.
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    return true;
}();

class SettingsProfile : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_bConfigHomeInTemp);
        // A fatal failure in SetUp keeps the test body from running, so no profile is opened
        // without a valid folder.
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }

    // The maker's name becomes the folder and the title becomes the file name with ".conf" added.
    QString FilePath() const { return m_dir.path() + QString::fromUtf8("/Harrow Works/ペアロ.conf"); }

    QByteArray FileBytes() const
    {
        // A missing file reads as empty bytes, so the contains checks simply fail.
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Creates the folder first, since opening a file does not. The bytes are on disk on return
    // because the QFile destructor closes the file, so a profile made afterwards finds them.
    void WriteFile(const QByteArray& bytes) const
    {
        QDir().mkpath(m_dir.path() + QString::fromUtf8("/Harrow Works"));
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SettingsProfile, WritesGoToTheFileNamedAfterMakerAndTitleForTheNextRun)
{
    // Texts that an INI file could mangle: outer blanks may be trimmed, commas split a value into
    // a list, a semicolon starts a comment, quotes and backslashes need escaping, and "@"
    // introduces an encoded variant in QSettings.
    const std::string texts[] = {
        "4.7k",
        "直列 ﾃｷｽﾄﾌｧｲﾙ(*.txt) 誤差　±",
        "  blanks around  ",
        "a,b, c",
        "x;y #z =w",
        "\"quoted\" back\\slash",
        "@Variant(1)",
        "tab\there",
        "",
    };
    {
        CSettingsProfile profile;
        EXPECT_EQ(profile.GetLocation(), FilePath().toStdString());
        EXPECT_TRUE(profile.WriteProfileInt("Settings", "Xpos", -1));
        EXPECT_TRUE(profile.WriteProfileInt("Settings", "Ypos", INT_MIN));
        EXPECT_TRUE(profile.WriteProfileInt("Settings", "RseriesNo", 1003));
        for (std::size_t i = 0; i < std::size(texts); ++i)
            profile.WriteProfileString("History", "Hist" + std::to_string(i), texts[i]);
        // Nothing on disk before the profile is flushed or goes away.
    }
    const QByteArray bytes = FileBytes();
    // Plain UTF-8 in the file, readable and editable by a person.
    EXPECT_TRUE(bytes.contains("[Settings]"));
    EXPECT_TRUE(bytes.contains("[History]"));
    // The line break in the pattern fixes the end of the value, so "Xpos=-10" would not pass.
    EXPECT_TRUE(bytes.contains("Xpos=-1\n"));
    EXPECT_TRUE(bytes.contains("Hist1=直列 ﾃｷｽﾄﾌｧｲﾙ(*.txt) 誤差　±\n")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("%U"));

    CSettingsProfile second;
    EXPECT_EQ(second.GetProfileInt("Settings", "Xpos", 50), 4294967295u);
    EXPECT_EQ(second.GetProfileInt("Settings", "Ypos", 50), 2147483648u);
    EXPECT_EQ(second.GetProfileInt("Settings", "RseriesNo", 1004), 1003u);
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(second.GetProfileString("History", "Hist" + std::to_string(i), "?"), texts[i]) << i;
    EXPECT_EQ(second.GetProfileString("History", "Hist99", "none"), "none");
    EXPECT_EQ(second.GetProfileInt("Settings", "CalcTypeNo", 1), 1u);
    EXPECT_EQ(second.GetProfileInt("Nowhere", "Xpos", -7), static_cast<std::uint32_t>(-7));
}

TEST_F(SettingsProfile, HandEditedFileReadsSoundly)
{
    WriteFile("[Settings]\n"
              "Xpos=abc\n"
              "Ypos=12abc\n"
              "CalcTypeNo=\n"
              "ErrLimitNo=99999999999\n"
              "RseriesNo=  1002  \n"
              "SortColumnNo=-1\n"
              "Odd=1.5\n"
              "[History]\n"
              "Hist0=a, b\n"
              "Hist1=\"10k\"\n"
              "Hist2=抵抗分圧\n");
    CSettingsProfile profile;
    EXPECT_EQ(profile.GetProfileInt("Settings", "Xpos", 50), 50u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Ypos", 50), 50u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "CalcTypeNo", 1), 1u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "ErrLimitNo", 10), 10u);
    // The blanks around an unquoted value are gone before the number is parsed, so "  1002  " is
    // accepted here.
    EXPECT_EQ(profile.GetProfileInt("Settings", "RseriesNo", 1004), 1002u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "SortColumnNo", 0), 4294967295u);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Odd", 3), 3u);
    // QSettings takes an unquoted comma as a list separator, so the profile has to give the parts
    // back as one text.
    EXPECT_EQ(profile.GetProfileString("History", "Hist0"), "a, b");
    EXPECT_EQ(profile.GetProfileString("History", "Hist1"), "10k");
    EXPECT_EQ(profile.GetProfileString("History", "Hist2"), "抵抗分圧");
}

TEST_F(SettingsProfile, FlushWritesOutWhileTheProfileLives)
{
    CSettingsProfile profile;
    profile.WriteProfileInt("Settings", "SortColumnNo", 2);
    EXPECT_TRUE(profile.Flush());
    // Looked at while the profile still exists, so its destructor cannot be what wrote the line.
    EXPECT_TRUE(FileBytes().contains("SortColumnNo=2\n"));
}

TEST_F(SettingsProfile, FlushReportsAStoreThatCannotBeWritten)
{
    // A plain file where the maker's folder should be: the folder cannot be made, even as root.
    QFile blocker(m_dir.path() + QString::fromUtf8("/Harrow Works"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CSettingsProfile profile;
    profile.WriteProfileInt("Settings", "Xpos", 1);
    EXPECT_FALSE(profile.Flush());
}

TEST_F(SettingsProfile, AFileWithALineQtCannotReadIsStillWrittenAndFlushes)
{
    // A line without "=" typed by a person: the rest reads, and the file is written.
    WriteFile("[Settings]\nXpos=70\nnote to self\n");
    CSettingsProfile profile;
    EXPECT_EQ(profile.GetProfileInt("Settings", "Xpos", 50), 70u);
    profile.WriteProfileInt("Settings", "Ypos", 80);
    EXPECT_TRUE(profile.Flush());
    EXPECT_TRUE(FileBytes().contains("Ypos=80\n"));
    // Such a file no longer hides a store that cannot be written.
    ASSERT_TRUE(QFile::remove(FilePath()));
    // A folder now sits where the file belongs, so opening it for writing fails, for root as well.
    ASSERT_TRUE(QDir().mkpath(FilePath()));
    // Changes the value from 80 to 90, so that the flush has something pending to write.
    profile.WriteProfileInt("Settings", "Ypos", 90);
    EXPECT_FALSE(profile.Flush());
}

TEST_F(SettingsProfile, OtherMakerAndApplicationNamesGiveTheirOwnFile)
{
    {
        // The block ends before the files are checked, because it is the profile's destruction
        // that writes them.
        CSettingsProfile profile("Maker", "Tool");
        profile.WriteProfileString("Settings", "Name", "x");
    }
    EXPECT_TRUE(QFile::exists(m_dir.path() + "/Maker/Tool.conf"));
    EXPECT_FALSE(QFile::exists(FilePath()));
}
