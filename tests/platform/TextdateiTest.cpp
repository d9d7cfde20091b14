#include "Testdateien.h"
#include "platform/Textdatei.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Textdateien = Testdateien;

}  // namespace

TEST(Textdatei, Utf8Erkennung) {
    struct Fall { std::string bytes; bool utf8; } fälle[] = {
        {"plain", true}, {"H\xC3\xB6he \xE2\x82\xAC", true}, {"\xF0\x9F\x98\x80", true},
        {"H\xF6he", false},          // Windows-1252 ö
        {"\xC3\x28", false},         // broken continuation
        {"\xE2\x82", false},         // cut off at the end
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {std::string("a\0b", 3), true},
    };
    for (const auto& f : fälle) EXPECT_EQ(Ist_Utf8(f.bytes), f.utf8) << f.bytes;
}

TEST_F(Textdateien, LiestUtf8UndWindows1252) {
    std::string ersatz;  // U+FFFD for each of the five undefined bytes
    for (int i = 0; i < 5; ++i) ersatz += "\xEF\xBF\xBD";
    struct Fall { std::string bytes; std::string text; } fälle[] = {
        {"H\xC3\xB6he\r\n", "H\xC3\xB6he\r\n"},                      // UTF-8 as it is
        {"\xEF\xBB\xBFH\xC3\xB6he", "H\xC3\xB6he"},                  // BOM dropped
        {"H\xF6he \x80 \x84", "H\xC3\xB6he \xE2\x82\xAC \xE2\x80\x9E"},  // ö € „
        {"\x81\x8D\x8F\x90\x9D", ersatz},                             // no Windows-1252 character
        {"\xC3\x28", "\xC3\x83("},                                   // broken UTF-8: Windows-1252 Ã(
        {"ab\xE2\x82", "ab\xC3\xA2\xE2\x80\x9A"},                     // cut UTF-8: â‚
        {std::string("\x01\x00\x1F", 3), std::string("\x01\x00\x1F", 3)},  // control bytes kept
    };
    for (const auto& f : fälle) {
        auto t = Textdatei_Lesen(Datei("t.txt", f.bytes));
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(*t, f.text) << f.bytes;
    }
    EXPECT_FALSE(Textdatei_Lesen((ordner / "fehlt.txt").string()).has_value());
    EXPECT_FALSE(Textdatei_Lesen(ordner.string()).has_value());
}

TEST(Textdatei, ZeilenEnden) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Zeilen("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(Zeilen("a\r\n"), (V{"a"}));
    EXPECT_EQ(Zeilen("\r\n"), (V{""}));
    EXPECT_EQ(Zeilen("a\n\nb"), (V{"a", "", "b"}));
    EXPECT_EQ(Zeilen(""), V{});
    EXPECT_EQ(Mit_CRLF("a\nb\r\nc\rd\n"), "a\r\nb\r\nc\r\nd\r\n");
}

TEST(Textdatei, NachWindows1252) {
    EXPECT_EQ(Utf8_Zu_Cp1252("\xE2\x82\xAC\xC3\xA4\xC2\xB0"), "\x80\xE4\xB0");  // € ä °
    EXPECT_EQ(Utf8_Zu_Cp1252("\xE4\xB8\xAD"), "?");                            // a CJK character
    EXPECT_EQ(Utf8_Zu_Cp1252("a\xC3"), "a?");                                  // broken UTF-8
    EXPECT_EQ(Cp1252_Zu_Utf8("\x80\xE4"), "\xE2\x82\xAC\xC3\xA4");
}

TEST_F(Textdateien, ErsetzenIstAtomar) {
    std::string p = (ordner / "Quor.ini").string();
    ASSERT_TRUE(Datei_Ersetzen(p, "alt\r\n"));
    ASSERT_TRUE(Datei_Ersetzen(p, "H\xC3\xB6he\r\n"));
    EXPECT_EQ(Bytes(p), "H\xF6he\r\n");
    EXPECT_FALSE(fs::exists(p + ".neu"));

    // a target that cannot be replaced (a folder with content) stays, and no temporary is left
    fs::path blockiert = ordner / "blockiert";
    fs::create_directories(blockiert / "inhalt");
    EXPECT_FALSE(Datei_Ersetzen(blockiert.string(), "x"));
    EXPECT_TRUE(fs::is_directory(blockiert / "inhalt"));
    EXPECT_FALSE(fs::exists(blockiert.string() + ".neu"));
    EXPECT_FALSE(Datei_Ersetzen((ordner / "fehlt" / "x.ini").string(), "x"));
}
