// A fresh temporary folder per test for tests that write and read files byte for byte.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../Testumgebung.h"

class Testdateien : public ::testing::Test {
protected:
    void SetUp() override {
        testordner = std::make_unique<Testordner>();
        ordner = testordner->pfad;
    }
    void TearDown() override { testordner.reset(); }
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
    std::unique_ptr<Testordner> testordner;
    std::filesystem::path ordner;
};
