// A fresh temporary folder per test for tests that write and read files byte for byte.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class Testdateien : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() /
                 ("quor_dateien_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(ordner);
        std::filesystem::create_directories(ordner);
    }
    void TearDown() override { std::filesystem::remove_all(ordner); }
    // Writes the bytes into the folder and returns the file's path.
    std::string Datei(const std::string& name, const std::string& bytes) {
        std::string p = (ordner / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    static std::string Bytes(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path ordner;
};
