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

bool Utf8_Lesen(std::string_view s, std::size_t& i, char32_t& c) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n;
    if (b < 0x80) { c = b; ++i; return true; }
    if ((b & 0xE0) == 0xC0) { n = 1; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { n = 2; c = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { n = 3; c = b & 0x07; }
    else return false;
    for (int k = 1; k <= n; ++k) {
        if (i + k >= s.size()) return false;
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return false;
        c = (c << 6) | (f & 0x3F);
    }
    static constexpr char32_t kleinst[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kleinst[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n + 1;
    return true;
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
