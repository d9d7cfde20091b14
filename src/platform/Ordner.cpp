#include "platform/Ordner.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::string Im_Arbeitsordner(const std::string& name) {
    std::error_code ec;
    std::string ordner = fs::current_path(ec).string();
    // a current folder that is gone (or unreadable) leaves the name relative to it, never "/"
    if (ec || ordner.empty()) return name;
    if (ordner.back() != '/') ordner += '/';
    return ordner + name;
}

std::string Ordnertext_Angleichen(std::string text) {
    for (char& c : text)
        if (c == '\\') c = '/';
    return text;
}

namespace {

// A level that is missing is created; a level that exists must be a folder.
bool Ebene_Anlegen(const std::string& ebene) {
    std::error_code ec;
    auto st = fs::status(ebene, ec);
    if (fs::is_directory(st)) return true;
    if (fs::exists(st)) return false;
    if (ec && ec != std::errc::no_such_file_or_directory) return false;
    fs::create_directory(ebene, ec);
    return !ec && fs::is_directory(ebene, ec);
}

}  // namespace

Ordnerbau Ordner_Aufbauen(std::string& P) {
    if (P.empty()) return Ordnerbau::Fertig;
    if (P.front() != '/' || P.find_first_not_of('/') == std::string::npos) {
        P.clear();
        return Ordnerbau::Verweigert;
    }
    std::error_code ec;
    if (fs::exists(P, ec)) return Ordnerbau::Fertig;
    if (ec && ec != std::errc::no_such_file_or_directory) return Ordnerbau::Fehlgeschlagen;
    // every level ends before a separator; "//" and the root itself are no level
    for (size_t p = P.find('/', 1); p != std::string::npos; p = P.find('/', p + 1)) {
        if (P[p - 1] == '/') continue;
        if (!Ebene_Anlegen(P.substr(0, p))) return Ordnerbau::Fehlgeschlagen;
    }
    if (P.back() != '/' && !Ebene_Anlegen(P)) return Ordnerbau::Fehlgeschlagen;
    return Ordnerbau::Fertig;
}

bool Ordner_Sicherstellen(const std::string& pfad) { return Ebene_Anlegen(pfad); }
