// The names of the entries of a folder, sorted, for comparing what a run left in it.
#pragma once

#include <filesystem>
#include <set>
#include <string>

inline std::set<std::string> Ordnerinhalt(const std::filesystem::path& ordner) {
    std::set<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}
