/*
 * Works on real files in a scratch folder: first the rules by which a folder path is built or
 * refused, then reading and writing Quor.pat, which holds the data, picture and results paths.
 * Reading fills the global Pfade and builds the picture folder before the results folder, so the
 * tests check Pfade, the folders on disk and the exact messages together. The message texts are
 * numbered, so text 476 shows up as T476 in a recorded message.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Arbeitsordner.h"
#include "platform/Meldungen.h"
#include "platform/Ordner.h"
#include "startup/Pfaddatei.h"
#include "common/Records.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- the folder-building rule

class Ordnerbauregel : public ::testing::Test {
protected:
    Arbeitsordner ordner;
    std::string B() const { return ordner.pfad.string(); }
};

TEST_F(Ordnerbauregel, JedeEbeneWirdAngelegt) {
    // Ordner_Aufbauen can change its argument, so the text is held in a variable and checked along
    // with the result.
    std::string P = B() + "/Bilder/Karten";
    EXPECT_EQ(Ordner_Aufbauen(P), Ordnerbau::Fertig);
    EXPECT_EQ(P, B() + "/Bilder/Karten");
    EXPECT_TRUE(ordner.Ordner("Bilder"));
    EXPECT_TRUE(ordner.Ordner("Bilder/Karten"));
}

TEST_F(Ordnerbauregel, SchraegstrichAmEnde) {
    std::string P = B() + "/Bilder/";
    EXPECT_EQ(Ordner_Aufbauen(P), Ordnerbau::Fertig);
    EXPECT_TRUE(ordner.Ordner("Bilder"));
    EXPECT_EQ(P, B() + "/Bilder/");  // nothing is added or removed
}

TEST_F(Ordnerbauregel, DoppelteTrenner) {
    // Repeated separators count as one: below the base this gives the two levels a and a/b, and no
    // level with an empty name.
    std::string P = B() + "//a//b";
    EXPECT_EQ(Ordner_Aufbauen(P), Ordnerbau::Fertig);
    EXPECT_TRUE(ordner.Ordner("a/b"));
}

TEST_F(Ordnerbauregel, VorhandenUndLeerBleibenUnberuehrt) {
    std::string P = B();
    EXPECT_EQ(Ordner_Aufbauen(P), Ordnerbau::Fertig);
    EXPECT_EQ(P, B());
    // An empty path is finished rather than refused, so a folder setting left blank in Quor.pat
    // raises no message.
    std::string leer;
    EXPECT_EQ(Ordner_Aufbauen(leer), Ordnerbau::Fertig);
    EXPECT_EQ(leer, "");
    // an existing file counts as existing, as a folder would
    ordner.Schreiben("datei", "x");
    std::string datei = B() + "/datei";
    EXPECT_EQ(Ordner_Aufbauen(datei), Ordnerbau::Fertig);
}

TEST_F(Ordnerbauregel, RelativOderNurWurzelWirdVerweigert) {
    // A path must start with a slash and name at least one folder. A drive letter does not make it
    // absolute, so C:/Bilder is refused although it has a separator.
    for (std::string text : {"Bilder", "Bilder/Karten", "D:", "C:/Bilder", "/", "//"}) {
        std::string P = text;
        EXPECT_EQ(Ordner_Aufbauen(P), Ordnerbau::Verweigert) << text;
        EXPECT_EQ(P, "") << text;
    }
    EXPECT_TRUE(fs::is_empty(ordner.pfad));  // nothing made in the current folder
}

TEST_F(Ordnerbauregel, EineDateiImWegIstEinFehler) {
    ordner.Schreiben("datei", "x");
    // A plain file stands in the middle of the path, so nothing can be created below it. A failure
    // keeps the text, which lets the caller name the folder in its message; a refusal empties it.
    std::string P = B() + "/datei/unten";
    EXPECT_EQ(Ordner_Aufbauen(P), Ordnerbau::Fehlgeschlagen);
    EXPECT_EQ(P, B() + "/datei/unten");
}

TEST(Ordnertext, RueckwaertsSchraegstrichIstTrenner) {
    // The literal holds single backslashes. The leading and the closing one are turned as well, so
    // the result counts as absolute and keeps its ending.
    EXPECT_EQ(Ordnertext_Angleichen("\\daten\\Quor\\"), "/daten/Quor/");
    EXPECT_EQ(Ordnertext_Angleichen("/a/b"), "/a/b");
}

// ---------------------------------------------------------------- Quor.pat

class Pfaddatei : public ::testing::Test {
protected:
    void SetUp() override {
        // Pfade is global and would carry over from test to test; the checks for empty paths rely
        // on this reset.
        Startzustand_Zurücksetzen();
        Sprachtexte_Nummern();
    }
    // Writes the three items in their fixed order, each in double quotes and ended by CR LF, the
    // same form that Pfaddatei_Schreiben is expected to produce.
    void Pat(const std::string& daten, const std::string& bild, const std::string& ergebnis) {
        ordner.Schreiben("Quor.pat", "\"" + daten + "\"\r\n\"" + bild + "\"\r\n\"" + ergebnis + "\"\r\n");
    }
    std::string B() const { return ordner.pfad.string(); }
    Arbeitsordner ordner;
    Meldungsrekorder rekorder;
};

TEST_F(Pfaddatei, FehlendeDateiOhneMeldung) {
    EXPECT_FALSE(Pfaddatei_Lesen());
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Pfade.Datenpfad, "");
    EXPECT_EQ(Pfade.Ergebnispfad, "");
}

TEST_F(Pfaddatei, ZuWenigeItems) {
    // Only two of the three items are present. The picture path is a valid one that could be
    // built, so its absence afterwards shows that the count is settled before folders are made.
    ordner.Schreiben("Quor.pat", "\"" + B() + "/daten\"\r\n\"" + B() + "/bilder\"\r\n");
    EXPECT_FALSE(Pfaddatei_Lesen());
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T477\nT478\n\nT479\nT480 'T14' - 'T17'."});
    EXPECT_FALSE(ordner.Vorhanden("bilder"));  // no folder is built
}

TEST_F(Pfaddatei, ErgebnisordnerZweiEbenenTief) {
    Pat(B() + "/daten", "", B() + "/res/lauf");
    EXPECT_TRUE(Pfaddatei_Lesen());
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Pfade.Datenpfad, B() + "/daten");
    EXPECT_EQ(Pfade.Bildpfad, "");
    EXPECT_EQ(Pfade.Ergebnispfad, B() + "/res/lauf");
    EXPECT_TRUE(ordner.Ordner("res/lauf"));
    EXPECT_FALSE(ordner.Vorhanden("daten"));  // the data folder is only read from
}

TEST_F(Pfaddatei, BildordnerOhneTrennerWirdVerweigert) {
    Pat("/daten", "Bilder", B() + "/res");
    // True means that the three items were read, not that their folders can be used. A refused
    // path only leaves its entry in Pfade empty.
    EXPECT_TRUE(Pfaddatei_Lesen());
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T476"});
    EXPECT_EQ(Pfade.Bildpfad, "");
    EXPECT_TRUE(ordner.Ordner("res"));  // the results folder is still processed
}

TEST_F(Pfaddatei, ErgebnisordnerLaufwerkWirdVerweigert) {
    Pat("/daten", "", "D:");
    EXPECT_TRUE(Pfaddatei_Lesen());
    // The results folder has its own refusal text, 494, where the picture folder has 476.
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T494"});
    EXPECT_EQ(Pfade.Ergebnispfad, "");
}

TEST_F(Pfaddatei, BildordnerEbeneScheitert) {
    ordner.Schreiben("datei", "x");
    const std::string bild = B() + "/datei/karten";
    // The results path is valid here on purpose: its folder stays missing only because a failed
    // level, unlike a refused path, stops the processing.
    Pat("/daten", bild, B() + "/res");
    EXPECT_TRUE(Pfaddatei_Lesen());
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T481 '" + bild + "' T482\nT483"});
    EXPECT_FALSE(ordner.Vorhanden("res"));  // reading ends there
}

TEST_F(Pfaddatei, ErgebnisordnerEbeneScheitert) {
    ordner.Schreiben("datei", "x");
    const std::string res = B() + "/datei/res";
    Pat("/daten", B() + "/bilder", res);
    EXPECT_TRUE(Pfaddatei_Lesen());
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T481 '" + res + "' T482\nT495"});
    // The picture folder comes first, so it exists although the results folder fails after it.
    EXPECT_TRUE(ordner.Ordner("bilder"));
}

TEST_F(Pfaddatei, RueckwaertsSchraegstricheAusDerDatei) {
    std::string b = B();
    // Turns a base such as /tmp/x into \tmp\x. Reading has to turn the separators back before the
    // absolute-path rule applies, or the picture folder would be refused.
    for (char& c : b) if (c == '/') c = '\\';
    Pat(b + "\\daten", b + "\\bilder\\neu", "");
    EXPECT_TRUE(Pfaddatei_Lesen());
    EXPECT_EQ(Pfade.Datenpfad, B() + "/daten");
    EXPECT_EQ(Pfade.Bildpfad, B() + "/bilder/neu");
    EXPECT_TRUE(ordner.Ordner("bilder/neu"));
}

TEST_F(Pfaddatei, SchreibenUndZuruecklesen) {
    Pfade.Datenpfad = "/daten/Quor data";
    Pfade.Bildpfad = "";
    // This path lies in the scratch folder because reading it back creates it; the data path may
    // point to a folder that does not exist.
    Pfade.Ergebnispfad = B() + "/Ergebnisse, neu";  // a comma inside a quoted item
    EXPECT_TRUE(Pfaddatei_Schreiben());
    EXPECT_EQ(ordner.Lesen("Quor.pat"), "\"/daten/Quor data\"\r\n\"\"\r\n\"" + B() + "/Ergebnisse, neu\"\r\n");
    // Emptied so that the values checked below can only come from the file.
    Pfade = {};
    EXPECT_TRUE(Pfaddatei_Lesen());
    EXPECT_EQ(Pfade.Datenpfad, "/daten/Quor data");
    EXPECT_EQ(Pfade.Bildpfad, "");
    EXPECT_EQ(Pfade.Ergebnispfad, B() + "/Ergebnisse, neu");
}

// Folder names in any script come back as they were: a file that Windows-1252 cannot hold is
// written in UTF-8.
TEST_F(Pfaddatei, OrdnernamenAusserhalbVonWindows1252KommenZurueck) {
    const std::string kyrillisch = "\xD0\x95\xD1\x80\xD0\xB3\xD0\xB5\xD0\xB1\xD0\xBD\xD0\xB8\xD1\x81";  // Ергебнис
    // The ö alone would fit Windows-1252, but one encoding holds for the whole file: the Cyrillic
    // line makes this one come out as the bytes C3 B6 too.
    Pfade.Datenpfad = "/daten/H\xC3\xB6hen";
    Pfade.Bildpfad = B() + "/Bilder";
    Pfade.Ergebnispfad = B() + "/" + kyrillisch;
    EXPECT_TRUE(Pfaddatei_Schreiben());
    EXPECT_EQ(ordner.Lesen("Quor.pat"), "\"/daten/H\xC3\xB6hen\"\r\n\"" + B() + "/Bilder\"\r\n\"" + B() + "/" + kyrillisch + "\"\r\n");
    Pfade = {};
    EXPECT_TRUE(Pfaddatei_Lesen());
    EXPECT_EQ(Pfade.Datenpfad, "/daten/H\xC3\xB6hen");
    EXPECT_EQ(Pfade.Ergebnispfad, B() + "/" + kyrillisch);
    EXPECT_TRUE(ordner.Ordner(kyrillisch));
    EXPECT_TRUE(rekorder.Texte.empty());
}

// A rewrite never goes through a link left beside the file, and leaves the link alone.
TEST_F(Pfaddatei, SchreibenFolgtKeinemLinkNebenDerDatei) {
    ordner.Schreiben("opfer", "bleibt");
    // The target comes first, the link second. Writing through either link would change the text
    // in opfer.
    fs::create_symlink(ordner.Pfad("opfer"), ordner.Pfad("Quor.pat.neu"));
    fs::create_symlink(ordner.Pfad("opfer"), ordner.Pfad("Quor.pat.probe"));
    Pfade.Datenpfad = "/daten";
    EXPECT_TRUE(Pfaddatei_Schreiben());
    EXPECT_EQ(ordner.Lesen("opfer"), "bleibt");
    EXPECT_TRUE(fs::is_symlink(ordner.Pfad("Quor.pat.neu")));
    EXPECT_TRUE(fs::is_symlink(ordner.Pfad("Quor.pat.probe")));
    EXPECT_FALSE(fs::is_symlink(ordner.Pfad("Quor.pat")));
    EXPECT_EQ(ordner.Lesen("Quor.pat"), "\"/daten\"\r\n\"\"\r\n\"\"\r\n");
}

TEST_F(Pfaddatei, SchreibfehlerWerdenGemeldet) {
    // A folder under the file's own name makes the write fail whatever rights the user running the
    // test has.
    fs::create_directory(ordner.Pfad("Quor.pat"));
    EXPECT_FALSE(Pfaddatei_Schreiben());
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T275 'Quor.pat'."});
}

}  // namespace
