#pragma once
// A scratch folder of its own for each test of a fixture, created empty and removed at the end
// of the test, for the tests that read and write files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder : public testing::Test {
  protected:
    void SetUp() override {
        const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
        dir_ =
            std::filesystem::temp_directory_path() /
            ("converter_test_" + std::to_string(unit.random_seed()) + "_" +
             unit.current_test_info()->test_suite_name() + "_" + unit.current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes a file of the folder.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Dir() const { return dir_.string(); }

    std::filesystem::path dir_;
};
