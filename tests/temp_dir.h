/*
 * Test fixture that gives each test its own folder under the system's temporary path and helpers
 * for whole files. Tests derive from it and use m_dir after SetUp has run.
 */
#pragma once

// A fresh folder per test for the files a test writes, removed after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CTempDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* unit = ::testing::UnitTest::GetInstance();
        m_dir = std::filesystem::temp_directory_path() /
                ("pairo-" + std::string(unit->current_test_info()->test_suite_name()) + "-" +
                 std::to_string(unit->random_seed()) + "-" + unit->current_test_info()->name());
        // An interrupted run can leave a folder of the same name, so it is emptied first.
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = m_dir / name;
        // Binary mode keeps line ends as given. The temporary stream closes at the end of this
        // statement, so the file is complete on return.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_dir;
};
