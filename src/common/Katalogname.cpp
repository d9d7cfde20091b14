#include "common/Katalogname.h"

bool Katalogname_Zulässig(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

std::string Katalogname_Pfad(const std::string& ordner, const std::string& name, const std::string& endung) {
    if (!Katalogname_Zulässig(name)) return {};
    if (ordner.empty()) return name + endung;
    return ordner.back() == '/' ? ordner + name + endung : ordner + "/" + name + endung;
}
