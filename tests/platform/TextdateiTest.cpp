#include "Testdateien.h"
#include "platform/Textdatei.h"
#include "../Dateigrenze.h"
#include "../Ordnerinhalt.h"
#include "platform/Dateisperre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
    EXPECT_EQ(Ordnerinhalt(ordner), std::set<std::string>{"Quor.ini"});

    // a target that cannot be replaced (a folder with content) stays, and no temporary is left
    fs::path blockiert = ordner / "blockiert";
    fs::create_directories(blockiert / "inhalt");
    EXPECT_FALSE(Datei_Ersetzen(blockiert.string(), "x"));
    EXPECT_TRUE(fs::is_directory(blockiert / "inhalt"));
    EXPECT_FALSE(fs::exists(blockiert.string() + ".neu"));
    EXPECT_FALSE(Datei_Ersetzen((ordner / "fehlt" / "x.ini").string(), "x"));
}

// The temporary file of a rewrite is a new file of its own: a link or file left under a name an
// earlier version used neither receives the text nor stops the rewrite, and nothing is left beside
// the target afterwards.
TEST_F(Textdateien, ErsetzenFolgtKeinemLinkUndLaesstKeinenRest) {
    const std::string p = (ordner / "Quor.pat").string();
    const std::string opfer = Datei("opfer.txt", "bleibt\r\n");
    fs::create_symlink(opfer, p + ".neu");
    fs::create_symlink(opfer, p + ".probe");
    fs::create_directory(p + ".tmp");
    ASSERT_TRUE(Datei_Ersetzen(p, "neu\r\n"));
    EXPECT_EQ(Bytes(opfer), "bleibt\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(p)));
    EXPECT_EQ(Bytes(p), "neu\r\n");
    EXPECT_EQ(Ordnerinhalt(ordner), (std::set<std::string>{"Quor.pat", "Quor.pat.neu", "Quor.pat.probe",
                                                           "Quor.pat.tmp", "opfer.txt"}));
    EXPECT_TRUE(fs::is_symlink(p + ".neu"));
}

// A file reached through a link is rewritten where it lies: the link stays a link, the temporary
// file is made beside the file itself (the rename could not cross to another disk otherwise) and
// nothing is left in either folder.
TEST_F(Textdateien, ErsetzenUeberEinenLinkSchreibtDessenZiel) {
    fs::create_directories(ordner / "echt");
    fs::create_directories(ordner / "Station_data");
    const std::string ziel = Datei("echt/Last_Input.dat", "alt\r\n");
    const std::string link = (ordner / "Station_data" / "Last_Input.dat").string();
    fs::create_symlink("../echt/Last_Input.dat", link);
    ASSERT_TRUE(Datei_Ersetzen(link, "neu\r\n"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(ziel), "neu\r\n");
    EXPECT_EQ(Ordnerinhalt(ordner / "Station_data"), std::set<std::string>{"Last_Input.dat"});
    EXPECT_EQ(Ordnerinhalt(ordner / "echt"), std::set<std::string>{"Last_Input.dat"});
    // a link to a link
    fs::create_symlink("Station_data/Last_Input.dat", ordner / "zweiter");
    ASSERT_TRUE(Datei_Ersetzen((ordner / "zweiter").string(), "dritte\r\n"));
    EXPECT_TRUE(fs::is_symlink(ordner / "zweiter"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(ziel), "dritte\r\n");
}

// What a killed rewrite left beside its file goes with the next rewrite of that file; a
// temporary another rewrite is still writing (it holds it locked) stays, as do the files of
// other names.
TEST_F(Textdateien, ErsetzenRaeumtVerwaisteHilfsdateienWeg) {
    const std::string p = (ordner / "Last_Input.dat").string();
    Datei("Last_Input.dat.neu-abcdefghij", "verwaist");
    Datei("Last_Input.dat.neu-0123456789", "verwaist");
    const std::string belegt = Datei("Last_Input.dat.neu-belegt0000", "in Arbeit");
    Datei("Quor.ini.neu-abcdefghij", "anderer Datei");
    Datei("Last_Input.dat.neu-kurz", "anderer Name");
    const int fd = ::open(belegt.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(Datei_Ersetzen(p, "neu\r\n"));
    ::close(fd);
    EXPECT_EQ(Bytes(p), "neu\r\n");
    EXPECT_EQ(Ordnerinhalt(ordner), (std::set<std::string>{"Last_Input.dat", "Last_Input.dat.neu-belegt0000",
                                                           "Quor.ini.neu-abcdefghij", "Last_Input.dat.neu-kurz"}));
    // once given up, it is one of the left-over ones
    ASSERT_TRUE(Datei_Ersetzen(p, "wieder\r\n"));
    EXPECT_EQ(Ordnerinhalt(ordner),
              (std::set<std::string>{"Last_Input.dat", "Quor.ini.neu-abcdefghij", "Last_Input.dat.neu-kurz"}));
}

// A text that Windows-1252 can hold is written in it; one that it cannot hold is written whole in
// UTF-8, so that it reads back as it was.
TEST_F(Textdateien, NichtDarstellbarerTextGanzInUtf8) {
    struct Fall { const char* name; std::string text, bytes; } fälle[] = {
        {"Windows-1252", "H\xC3\xB6he \xE2\x82\xAC\r\n", "H\xF6he \x80\r\n"},
        {"kyrillisch", "/daten/\xD0\x95\xD1\x80\xD0\xB3\xD0\xB5\xD0\xB1\xD0\xBD\xD0\xB8\xD1\x81 H\xC3\xB6he\r\n",
         "/daten/\xD0\x95\xD1\x80\xD0\xB3\xD0\xB5\xD0\xB1\xD0\xBD\xD0\xB8\xD1\x81 H\xC3\xB6he\r\n"},
        {"C1-Steuerzeichen", "a\xC2\x81" "b", "a\xC2\x81" "b"},
        {"chinesisch", "\xE4\xB8\xAD", "\xE4\xB8\xAD"},
    };
    const std::string p = (ordner / "t.txt").string();
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Datei_Ersetzen(p, f.text));
        EXPECT_EQ(Bytes(p), f.bytes);
        EXPECT_EQ(Textdatei_Lesen(p), f.text);
    }
}

// A text whose Windows-1252 bytes the reader would take for something else is written in UTF-8:
// bytes that are valid UTF-8 of other characters ("Ã©" would read as "é"), or that begin with
// what the reader drops as a byte order mark. A text that itself begins with that mark keeps it.
TEST_F(Textdateien, TextDessenWindows1252AndersGelesenWuerdeInUtf8) {
    struct Fall { const char* name; std::string text, bytes; } fälle[] = {
        {"wie UTF-8", "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},
        {"wie eine Marke in UTF-8", "\"\xC3\xAF\xC2\xBB\xC2\xBF\"\r\n", "\"\xC3\xAF\xC2\xBB\xC2\xBF\"\r\n"},
        {"Marke am Anfang", "\xC3\xAF\xC2\xBB\xC2\xBFGr\xC3\xBC\xC3\x9F" "e", "\xC3\xAF\xC2\xBB\xC2\xBFGr\xC3\xBC\xC3\x9F" "e"},
        {"Text mit Marke", "\xEF\xBB\xBF\xD0\x95", "\xEF\xBB\xBF\xEF\xBB\xBF\xD0\x95"},
        {"Windows-1252 bleibt", "Gr\xC3\xBC\xC3\x9F" "e \xC3\xAF\xC2\xBB\xC2\xBF", "Gr\xFC\xDF" "e \xEF\xBB\xBF"},
    };
    const std::string p = (ordner / "t.txt").string();
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Datei_Ersetzen(p, f.text));
        EXPECT_EQ(Bytes(p), f.bytes);
        EXPECT_EQ(Textdatei_Lesen(p), f.text);
    }
}

// Up to the limit a file is read; one byte more and it counts as unreadable, without reading it.
TEST_F(Textdateien, ZuGrosseDateiIstNichtLesbar) {
    const std::string p = Datei("gross.dat", "");
    fs::resize_file(p, TEXTDATEI_HÖCHSTGRÖSSE);  // sparse: zero bytes, valid UTF-8
    auto t = Textdatei_Lesen(p);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->size(), TEXTDATEI_HÖCHSTGRÖSSE);
    fs::resize_file(p, TEXTDATEI_HÖCHSTGRÖSSE + 1);
    EXPECT_FALSE(Textdatei_Lesen(p).has_value());
}

// The rewrite under the caller's lock: a write that fails midway leaves the old file whole, no
// temporary file and the lock where it was; a rewrite that succeeds puts the new file, already
// locked, under the name, and the lock passes to it, so a second instance never finds the name
// unlocked in between.
TEST_F(Textdateien, GesperrtErsetzenLässtDieAlteGanzOderGibtDieSperreWeiter) {
    const std::string p = Datei("Stations.dat", "alt\r\n");
    const std::string tmp = (ordner / "Stations.tmp").string();
    auto gesperrt_von_aussen = [&p] {
        const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
        const bool frei = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        return !frei;
    };
    Dateisperre sperre;
    ASSERT_EQ(sperre.Sperren(p, false), Dateisperre::Stand::Gesperrt);
    {
        Dateigrenze grenze(3);  // the new text stops after three bytes, as on a full disk
        ASSERT_TRUE(grenze.gesetzt());
        EXPECT_EQ(Gesperrt_Ersetzen(sperre, tmp, "neu und lang\r\n"), Gesperrt_Ersetzt::Fehlgeschlagen);
    }
    EXPECT_EQ(Bytes(p), "alt\r\n");
    EXPECT_EQ(Ordnerinhalt(ordner), std::set<std::string>{"Stations.dat"});
    EXPECT_TRUE(gesperrt_von_aussen());

    static std::string beim_umbenennen;
    static std::string pfad;
    pfad = p;
    beim_umbenennen.clear();
    EXPECT_EQ(Gesperrt_Ersetzen(sperre, tmp, "neu\r\n", [] { beim_umbenennen = Bytes(pfad); }),
              Gesperrt_Ersetzt::Ersetzt);
    EXPECT_EQ(beim_umbenennen, "alt\r\n");  // the hook runs before the new file takes the name
    EXPECT_EQ(Bytes(p), "neu\r\n");
    EXPECT_EQ(Ordnerinhalt(ordner), std::set<std::string>{"Stations.dat"});
    struct stat gehalten{}, benannt{};
    ASSERT_EQ(::fstat(sperre.Deskriptor(), &gehalten), 0);
    ASSERT_EQ(::stat(p.c_str(), &benannt), 0);
    EXPECT_EQ(gehalten.st_ino, benannt.st_ino);
    EXPECT_TRUE(gesperrt_von_aussen());
}
