/*
 * Checks how path parts are joined, how a requested data path is matched to the spelling on disk,
 * and how index numbers and file messages are formatted. The lookup test runs on a small folder
 * tree that its fixture builds beforehand, while the joining and index tests need no files. The
 * message test works on the shared table Sprachtexte, so it saves the contents first and puts them
 * back at the end.
 */
#include "../Testumgebung.h"
#include "platform/Dateipfade.h"
#include "platform/Meldungen.h"
#include "common/Records.h"

#include <gtest/gtest.h>

#include <memory>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Dateipfade, VerbindenMitSchrägstrich) {
    // Backslashes become slashes, and separators meeting at the joint shrink to one: "a//" and
    // "//b" give "a/b". A trailing separator on the last part survives, a lone "/" stays the root,
    // and an empty part adds no separator.
    struct Fall { const char* a; const char* b; const char* pfad; } fälle[] = {
        {"daten", "TOPO", "daten/TOPO"},
        {"daten/", "TOPO", "daten/TOPO"},
        {"daten\\", "\\Border\\Bord_L\\", "daten/Border/Bord_L/"},
        {"/home/x/daten", "\\Antenna_data\\Yagi.dat", "/home/x/daten/Antenna_data/Yagi.dat"},
        {"a//", "//b", "a/b"},
        {"/", "etc", "/etc"},
        {"", "Results\\Quor.dat", "Results/Quor.dat"},
        {"Results", "", "Results"},
    };
    for (const auto& f : fälle) EXPECT_EQ(Pfad_Verbinden(f.a, f.b), f.pfad) << f.a << " + " << f.b;
    EXPECT_EQ(Pfad_Verbinden("C:\\Daten", "Border", "Town1"), "C:/Daten/Border/Town1");
    EXPECT_EQ(Pfad_Normalisieren("D:\\HCM\\TOPO\\"), "D:/HCM/TOPO/");
}

namespace {
class Datenordner : public ::testing::Test {
protected:
    void SetUp() override {
        testordner = std::make_unique<Testordner>();
        basis = testordner->pfad;
        fs::create_directories(basis / "Border" / "Bord_L");
        fs::create_directories(basis / "TOPO");
        // Each temporary stream closes at the end of its statement, so the file is on disk before
        // the test body looks for it.
        std::ofstream(basis / "Border" / "Bord_L" / "bord_l.000") << "x";
        std::ofstream(basis / "TOPO" / "abc.tpo") << "x";
        // Needs a file system that tells case apart; otherwise this would overwrite abc.tpo and
        // leave one file instead of two.
        std::ofstream(basis / "TOPO" / "ABC.TPO") << "y";
    }
    void TearDown() override { testordner.reset(); }
    std::string B() const { return basis.string(); }
    std::unique_ptr<Testordner> testordner;
    fs::path basis;
};
}  // namespace

TEST_F(Datenordner, GroßKleinschreibungAlsRückfall) {
    // exact spelling exists: taken as it stands
    EXPECT_EQ(Datenpfad_Datei(B(), "\\Border\\Bord_L\\bord_l.000"), B() + "/Border/Bord_L/bord_l.000");
    // folders and file in other letter case
    EXPECT_EQ(Datenpfad_Datei(B(), "\\BORDER\\BORD_L\\BORD_L.000"), B() + "/Border/Bord_L/bord_l.000");
    EXPECT_EQ(Datenpfad_Datei(B() + "/", "border/bord_l/"), B() + "/Border/Bord_L/");
    // two names that differ only in case: the exact one, else the first in name order
    EXPECT_EQ(Datenpfad_Datei(B(), "TOPO/abc.tpo"), B() + "/TOPO/abc.tpo");
    // Both files match "Abc.tpo" when case is ignored; ABC.TPO wins because 'A' (65) sorts before
    // 'a' (97).
    EXPECT_EQ(Datenpfad_Datei(B(), "topo/Abc.tpo"), B() + "/TOPO/ABC.TPO");
    // nothing matches: the folders found so far, the rest as spelt, so that opening it fails
    EXPECT_EQ(Datenpfad_Datei(B(), "\\BORDER\\River\\r.000"), B() + "/Border/River/r.000");
    // With the base folder itself absent, the result is still the plain joined path.
    EXPECT_EQ(Datenpfad_Datei(B() + "/fehlt", "TOPO"), B() + "/fehlt/TOPO");
}

TEST(Dateipfade, ZweistelligerIndex) {
    EXPECT_EQ(Zweistellig(0), "00");
    EXPECT_EQ(Zweistellig(7), "07");
    EXPECT_EQ(Zweistellig(99), "99");
    // Two digits are a minimum width, so longer numbers are not cut.
    EXPECT_EQ(Zweistellig(123), "123");
}

TEST(Dateipfade, Meldungsformen) {
    auto gesichert = Sprachtexte;
    // With an empty entry only the blank and the quoted name remain, hence the leading space
    // expected below.
    Sprachtexte = {};
    // before the language table is read the literal stands alone
    EXPECT_EQ(Öffnen_Meldung("Language.dat"), " 'Language.dat'");
    Sprachtexte[267] = "Datei kann nicht geöffnet werden:";
    Sprachtexte[275] = "Fehler beim Schreiben:";
    Sprachtexte[146] = "Bild A";
    Sprachtexte[147] = "Bild B";
    Sprachtexte[148] = "Bild C";
    EXPECT_EQ(Öffnen_Meldung("Quor.dat"), "Datei kann nicht geöffnet werden: 'Quor.dat'");
    // The second argument adds a full stop after the closing quote.
    EXPECT_EQ(Öffnen_Meldung("Quor00.dat", true), "Datei kann nicht geöffnet werden: 'Quor00.dat'.");
    EXPECT_EQ(Schreiben_Meldung("Corners.txt"), "Fehler beim Schreiben: 'Corners.txt'");
    EXPECT_EQ(Schreiben_Meldung("Quor.Ini", true), "Fehler beim Schreiben: 'Quor.Ini'.");
    EXPECT_EQ(Bild_Meldung(), "Bild A\nBild B\nBild C");
    // A failed EXPECT lets the test run on to this line; an ASSERT above would return early and
    // leave the altered table to later tests.
    Sprachtexte = gesichert;
}
