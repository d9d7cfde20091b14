// UTF-8, the encoding of every text inside the program.
//
// Counting and cutting go by the bytes that start a character: every byte that does not continue
// a sequence (0x80..0xBF) starts one. A broken text is thus still counted and cut without losing a
// byte, as the input boxes and file readers always did. The decoder is strict: it takes only
// shortest forms of code points up to U+10FFFF outside the surrogates.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True for a byte that continues a sequence (0x80..0xBF).
constexpr bool Utf8_Folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The count of characters of a text.
std::size_t Zeichenzahl(std::string_view s);
// Byte position of character k (0-based); s.size() when k is at or past the end.
std::size_t Byte_Von_Zeichen(std::string_view s, std::size_t k);
// The first n characters (the whole text when it is shorter).
std::string_view Zeichen_Links(std::string_view s, std::size_t n);
// `anzahl` characters from character `anfang` on, counted from 1 (fewer at the end of the text).
std::string_view Zeichen_Mitte(std::string_view s, std::size_t anfang, std::size_t anzahl);
// The last n characters (the whole text when it is shorter).
std::string_view Zeichen_Rechts(std::string_view s, std::size_t n);

// Decodes the sequence at byte i into c and moves i behind it; false (i unchanged) for a broken
// or truncated sequence, an overlong form, a surrogate or a value above U+10FFFF. Inline: the
// shapefile writer converts a text with it for every cell.
inline bool Utf8_Lesen(std::string_view s, std::size_t& i, char32_t& c) {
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
// Appends code point c (at most U+10FFFF) in UTF-8.
void Utf8_Anhängen(std::string& s, char32_t c);
// True when the whole text decodes.
bool Ist_Utf8(std::string_view bytes);
