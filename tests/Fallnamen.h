// Readable, stable names for the cases of parameterised tests. GoogleTest would otherwise name a
// case by a byte dump of its parameter, pointers included, which changes from run to run and
// cannot be selected with --gtest_filter or ctest -R.
#pragma once

#include <cctype>
#include <set>
#include <string>
#include <string_view>

// A text as a part of a test name: letters and digits stay, umlauts are spelled out, signs get a
// word; the result holds only [A-Za-z0-9_] and at most `länge` characters.
inline std::string Namensteil(std::string_view text, std::size_t länge = 24) {
    if (text.empty()) return "leer";
    std::string n;
    for (std::size_t i = 0; i < text.size() && n.size() < länge; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c)) {
            n += static_cast<char>(c);
        } else if (c == 0xC3 && i + 1 < text.size()) {
            switch (static_cast<unsigned char>(text[++i])) {
                case 0xA4: n += "ae"; break;
                case 0xB6: n += "oe"; break;
                case 0xBC: n += "ue"; break;
                case 0x84: n += "Ae"; break;
                case 0x96: n += "Oe"; break;
                case 0x9C: n += "Ue"; break;
                case 0x9F: n += "ss"; break;
                default: n += "x"; break;
            }
        } else {
            switch (c) {
                case '-': n += "Minus"; break;
                case '+': n += "Plus"; break;
                case ',': n += "Komma"; break;
                case '.': n += "Punkt"; break;
                case '"': n += "Anf"; break;
                case ' ': n += "_"; break;
                default: n += "x"; break;
            }
        }
    }
    return n.substr(0, länge);
}

// Makes a name unique among those of one table: a second case of the same name gets "_2" and so
// on. The suffix depends only on the order of the table, so the names stay from run to run.
class Fallnamen {
public:
    std::string Eindeutig(const std::string& name) {
        std::string n = name;
        for (int k = 2; !vergeben_.insert(n).second; ++k) n = name + "_" + std::to_string(k);
        return n;
    }

private:
    std::set<std::string> vergeben_;
};
