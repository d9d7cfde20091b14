#include "platform/Utf8.h"

std::size_t Zeichenzahl(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!Utf8_Folgebyte(c)) ++n;
    return n;
}

std::size_t Byte_Von_Zeichen(std::string_view s, std::size_t k) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (Utf8_Folgebyte(s[i])) continue;
        if (n == k) return i;
        ++n;
    }
    return s.size();
}

std::string_view Zeichen_Links(std::string_view s, std::size_t n) { return s.substr(0, Byte_Von_Zeichen(s, n)); }

std::string_view Zeichen_Mitte(std::string_view s, std::size_t anfang, std::size_t anzahl) {
    const std::size_t a = Byte_Von_Zeichen(s, anfang - 1);
    const std::size_t e = Byte_Von_Zeichen(s, anfang - 1 + anzahl);
    return s.substr(a, e - a);
}

std::string_view Zeichen_Rechts(std::string_view s, std::size_t n) {
    const std::size_t zahl = Zeichenzahl(s);
    if (n >= zahl) return s;
    return s.substr(Byte_Von_Zeichen(s, zahl - n));
}

void Utf8_Anhängen(std::string& s, char32_t c) {
    if (c < 0x80) s += static_cast<char>(c);
    else if (c < 0x800) { s += static_cast<char>(0xC0 | (c >> 6)); s += static_cast<char>(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12)); s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18)); s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)); s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Ist_Utf8(std::string_view bytes) {
    std::size_t i = 0;
    char32_t c;
    while (i < bytes.size())
        if (!Utf8_Lesen(bytes, i, c)) return false;
    return true;
}
