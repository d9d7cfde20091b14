// The one UTF-8 helper: the strict decoder and encoder, and the counting and cutting by characters
// that the input checks, the run-file reader, the catalogue list and the overlay readers use.
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string Hex(std::string_view s) {
    static const char* z = "0123456789ABCDEF";
    std::string h;
    for (unsigned char c : s) {
        h += z[c >> 4];
        h += z[c & 15];
        h += ' ';
    }
    return h;
}

}  // namespace

// Every sequence the decoder meets, valid or not: a valid one gives its code point and its length
// and encodes back to the same bytes; a broken one is refused and leaves the position alone.
TEST(Utf8, DecodiertGültigeUndVerwirftKaputteFolgen) {
    struct Fall {
        std::string bytes;
        bool gültig;
        char32_t zeichen;
        std::size_t länge;
    } fälle[] = {
        {"A", true, U'A', 1},
        {std::string("\0", 1), true, 0, 1},
        {"\x7F", true, 0x7F, 1},
        {"\xC2\x80", true, 0x80, 2},
        {"\xC3\xA4x", true, 0xE4, 2},             // ä, then more text
        {"\xDF\xBF", true, 0x7FF, 2},
        {"\xE0\xA0\x80", true, 0x800, 3},
        {"\xE2\x82\xAC", true, 0x20AC, 3},        // €
        {"\xEF\xBF\xBD", true, 0xFFFD, 3},
        {"\xF0\x90\x80\x80", true, 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", true, 0x10FFFF, 4},
        {"\x80", false, 0, 0},                    // a continuation byte alone
        {"\xBF\x41", false, 0, 0},
        {"\xC3", false, 0, 0},                    // cut off after the first byte
        {"\xE2\x82", false, 0, 0},                // cut off in the middle
        {"\xF0\x9F\x98", false, 0, 0},
        {"\xC3\x28", false, 0, 0},                // no continuation where one must be
        {"\xE2\x28\xAC", false, 0, 0},
        {"\xC0\xAF", false, 0, 0},                // overlong forms
        {"\xC1\xBF", false, 0, 0},
        {"\xE0\x9F\xBF", false, 0, 0},
        {"\xF0\x8F\xBF\xBF", false, 0, 0},
        {"\xED\xA0\x80", false, 0, 0},            // surrogates
        {"\xED\xBF\xBF", false, 0, 0},
        {"\xF4\x90\x80\x80", false, 0, 0},        // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", false, 0, 0},    // five and six byte forms
        {"\xFC\x84\x80\x80\x80\x80", false, 0, 0},
        {"\xFE", false, 0, 0},
        {"\xFF", false, 0, 0},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(Hex(f.bytes));
        std::size_t i = 0;
        char32_t c = 0;
        ASSERT_EQ(Utf8_Lesen(f.bytes, i, c), f.gültig);
        if (!f.gültig) {
            EXPECT_EQ(i, 0u);
            EXPECT_FALSE(Ist_Utf8(f.bytes));
            continue;
        }
        EXPECT_EQ(static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(f.zeichen));
        EXPECT_EQ(i, f.länge);
        std::string zurück;
        Utf8_Anhängen(zurück, c);
        EXPECT_EQ(zurück, f.bytes.substr(0, f.länge));
    }
}

// Counting and cutting by characters, on valid text and on broken text: a byte that does not
// continue a sequence starts a character, continuation bytes stay with the character before them,
// and no cut ever splits a character or loses a byte of the text.
TEST(Utf8, ZähltUndSchneidetNachZeichen) {
    struct Fall {
        std::string text;
        std::size_t zeichen;
        std::string links2, rechts2, mitte2_2;
    } fälle[] = {
        {"", 0, "", "", ""},
        {"abc", 3, "ab", "bc", "bc"},
        {"\xC3\xA4\xC3\xB6\xC3\xBC", 3, "\xC3\xA4\xC3\xB6", "\xC3\xB6\xC3\xBC", "\xC3\xB6\xC3\xBC"},  // äöü
        {"a\xE2\x82\xAC" "b\xF0\x9F\x98\x80", 4, "a\xE2\x82\xAC", "b\xF0\x9F\x98\x80", "\xE2\x82\xAC" "b"},
        {"\xC3\xA4", 1, "\xC3\xA4", "\xC3\xA4", ""},
        {"ab\xC3", 3, "ab", "b\xC3", "b\xC3"},                   // cut off at the end
        {"a\xE2\x82" "bc", 4, "a\xE2\x82", "bc", "\xE2\x82" "b"},  // cut off in the middle
        {"a\x80\x80" "bc", 3, "a\x80\x80" "b", "bc", "bc"},      // stray continuation bytes
        {"H\xF6he", 4, "H\xF6", "he", "\xF6h"},                  // Windows-1252 bytes
        {"\xFF\xFE", 2, "\xFF\xFE", "\xFF\xFE", "\xFE"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(Hex(f.text));
        EXPECT_EQ(Zeichenzahl(f.text), f.zeichen);
        EXPECT_EQ(Zeichen_Links(f.text, 2), f.links2);
        EXPECT_EQ(Zeichen_Rechts(f.text, 2), f.rechts2);
        EXPECT_EQ(Zeichen_Mitte(f.text, 2, 2), f.mitte2_2);
        // the pieces at every character border put the text together again
        for (std::size_t k = 0; k <= f.zeichen; ++k) {
            EXPECT_EQ(std::string(Zeichen_Links(f.text, k)) + std::string(Zeichen_Rechts(f.text, f.zeichen - k)), f.text)
                << "k = " << k;
            EXPECT_EQ(Byte_Von_Zeichen(f.text, k), Zeichen_Links(f.text, k).size()) << "k = " << k;
        }
        EXPECT_EQ(Zeichen_Links(f.text, 100), f.text);
        EXPECT_EQ(Zeichen_Rechts(f.text, 100), f.text);
        EXPECT_EQ(Zeichen_Mitte(f.text, f.zeichen + 1, 5), "");
    }
}
