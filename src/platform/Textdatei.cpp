#include "platform/Textdatei.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// Code points of 0x80..0x9F in Windows-1252 (0 = undefined).
constexpr char32_t C1[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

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

// Decodes one UTF-8 sequence at i; returns false for a broken one.
bool Utf8_Lesen(std::string_view s, size_t& i, char32_t& c) {
    auto b = static_cast<unsigned char>(s[i]);
    int n;
    if (b < 0x80) { c = b; ++i; return true; }
    if ((b & 0xE0) == 0xC0) { n = 1; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { n = 2; c = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { n = 3; c = b & 0x07; }
    else return false;
    for (int k = 1; k <= n; ++k) {
        if (i + k >= s.size()) return false;
        auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return false;
        c = (c << 6) | (f & 0x3F);
    }
    static constexpr char32_t kleinst[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kleinst[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n + 1;
    return true;
}

}  // namespace

bool Ist_Utf8(std::string_view bytes) {
    size_t i = 0;
    char32_t c;
    while (i < bytes.size())
        if (!Utf8_Lesen(bytes, i, c)) return false;
    return true;
}

std::string Cp1252_Zu_Utf8(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = C1[b - 0x80] ? C1[b - 0x80] : 0xFFFD;
        Utf8_Anhängen(s, c);
    }
    return s;
}

std::string Utf8_Zu_Cp1252(std::string_view utf8) {
    std::string s;
    Utf8_Zu_Cp1252(utf8, s);
    return s;
}

void Utf8_Zu_Cp1252(std::string_view utf8, std::string& s) {
    s.clear();
    s.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        if (!Utf8_Lesen(utf8, i, c)) { s += '?'; ++i; continue; }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) { s += static_cast<char>(c); continue; }
        char r = '?';
        for (int k = 0; k < 32; ++k)
            if (C1[k] == c) { r = static_cast<char>(0x80 + k); break; }
        s += r;
    }
}

std::optional<std::string> Textdatei_Lesen(const std::string& pfad) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec)) return std::nullopt;
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (f.bad()) return std::nullopt;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    if (Ist_Utf8(bytes)) return bytes;
    return Cp1252_Zu_Utf8(bytes);
}

std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> z;
    size_t i = 0, anfang = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            z.emplace_back(text.substr(anfang, i - anfang));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            anfang = ++i;
        } else ++i;
    }
    if (anfang < text.size()) z.emplace_back(text.substr(anfang));
    return z;
}

std::string Mit_CRLF(std::string_view text) {
    std::string s;
    s.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            s += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            s += "\r\n";
        } else {
            s += text[i];
        }
    }
    return s;
}

bool Datei_Ersetzen(const std::string& pfad, std::string_view utf8_inhalt) {
    std::string tmp = pfad + ".neu";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        std::string b = Utf8_Zu_Cp1252(utf8_inhalt);
        f.write(b.data(), static_cast<std::streamsize>(b.size()));
        f.flush();
        if (!f) { f.close(); std::remove(tmp.c_str()); return false; }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, pfad, ec);
    if (ec) { std::filesystem::remove(tmp, ec); return false; }
    return true;
}
