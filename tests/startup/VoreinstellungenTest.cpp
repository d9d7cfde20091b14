#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "Arbeitsordner.h"
#include "platform/Meldungen.h"
#include "common/Records.h"
#include "startup/Voreinstellungen.h"
#include "../Ordnerinhalt.h"

namespace {

class Voreinstellungen : public ::testing::Test {
protected:
    void SetUp() override {
        Startzustand_Zurücksetzen();
        Sprachtexte_Nummern();
    }
    // Rows 14..20 hold something before a read, so that it shows what a failed read keeps.
    static void Zeilen_14_Bis_20_Belegen(uint8_t w) {
        for (int z = 14; z <= 20; ++z)
            for (int k = 0; k < 3; ++k) Programmeinstellungen.Farbtabelle[z][k] = w;
    }
    static void Werkswerte_Prüfen() {
        const auto& e = Programmeinstellungen;
        EXPECT_EQ(e.Länge_Zuerst, 0);
        EXPECT_EQ(e.Minuten_Dezimal, 0);
        EXPECT_EQ(e.Pixelschritt, 3);
        EXPECT_EQ(e.Bildformat, 1);
        const int werk[14][3] = {{180, 0, 0}, {180, 180, 180}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0},
                                 {60, 0, 0},  {0, 0, 100},     {0, 0, 255}, {0, 0, 180},   {0, 0, 100},
                                 {100, 0, 0}, {0, 255, 0},     {255, 0, 0}, {60, 0, 0}};
        for (int z = 0; z < 14; ++z)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(e.Farbtabelle[z][k], werk[z][k]) << "row " << z;
    }
    Arbeitsordner ordner;
    Meldungsrekorder rekorder;
};

// 67 numbers: settings a, b, c, d, then row z has z, z + 100, z + 200 (below 256 for every row).
std::string Eine_Zeile(const std::string& vier) {
    std::string s = vier;
    for (int z = 0; z <= 20; ++z)
        s += "," + std::to_string(z) + "," + std::to_string(z + 100) + "," + std::to_string(z + 200);
    return s + "\r\n";
}

TEST_F(Voreinstellungen, FehlendeDateiGibtWerkswerteUndSchreibtSie) {
    Zeilen_14_Bis_20_Belegen(0);
    Voreinstellungen_Lesen();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T473\nT474"});
    Werkswerte_Prüfen();
    EXPECT_EQ(ordner.Lesen("Quor.ini"), WERKS_INI);
}

// A file far larger than any settings file is not read into memory: it counts as unreadable.
TEST_F(Voreinstellungen, RiesigeDateiGiltAlsUnlesbar) {
    ordner.Schreiben("Quor.ini", WERKS_INI);
    std::filesystem::resize_file(ordner.Pfad("Quor.ini"), std::uintmax_t{64} << 20);  // sparse
    Zeilen_14_Bis_20_Belegen(0);
    Voreinstellungen_Lesen();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T473\nT474"});
    Werkswerte_Prüfen();
    EXPECT_EQ(ordner.Lesen("Quor.ini"), WERKS_INI);
}

TEST_F(Voreinstellungen, AlleZahlenInEinerZeile) {
    const std::string inhalt = Eine_Zeile("1,1,1,2");
    ordner.Schreiben("Quor.ini", inhalt);
    Voreinstellungen_Lesen();
    EXPECT_TRUE(rekorder.Texte.empty());
    const auto& e = Programmeinstellungen;
    EXPECT_EQ(e.Länge_Zuerst, 1);
    EXPECT_EQ(e.Minuten_Dezimal, 1);
    EXPECT_EQ(e.Pixelschritt, 1);
    EXPECT_EQ(e.Bildformat, 2);
    for (int z = 0; z <= 20; ++z) {
        EXPECT_EQ(e.Farbtabelle[z][0], z);
        EXPECT_EQ(e.Farbtabelle[z][1], z + 100);
        EXPECT_EQ(e.Farbtabelle[z][2], z + 200);
    }
    EXPECT_EQ(ordner.Lesen("Quor.ini"), inhalt);  // reading leaves the file alone
}

TEST_F(Voreinstellungen, ZahlenMitPunktUndExponent) {
    ordner.Schreiben("Quor.ini", Eine_Zeile(" 1 ,0.0,3.0,2e0"));
    Voreinstellungen_Lesen();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 1);
    EXPECT_EQ(Programmeinstellungen.Pixelschritt, 3);
    EXPECT_EQ(Programmeinstellungen.Bildformat, 2);
}

TEST_F(Voreinstellungen, GeschriebeneDateiLiestSichZurueck) {
    Programmeinstellungen.Länge_Zuerst = 1;
    Programmeinstellungen.Pixelschritt = 1;
    Programmeinstellungen.Bildformat = 2;
    Zeilen_14_Bis_20_Belegen(77);
    Voreinstellungen_Speichern();
    auto vorher = Programmeinstellungen;
    Programmeinstellungen = {};
    Voreinstellungen_Lesen();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 1);
    EXPECT_EQ(Programmeinstellungen.Pixelschritt, 1);
    EXPECT_EQ(Programmeinstellungen.Bildformat, 2);
    EXPECT_EQ(0, std::memcmp(Programmeinstellungen.Farbtabelle, vorher.Farbtabelle, sizeof vorher.Farbtabelle));
}

// A failed read: message 475/474, the factory values, the file rewritten with them; rows 14..20
// keep what was read before the failure and otherwise their former values.
struct Fehlerfall {
    const char* name;
    std::string inhalt;
    int zeilen_gelesen;  // rows 14.. read whole before the failure (they get 14 + k, ...)
};

void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << f.name; }

class KaputteIni : public Voreinstellungen, public ::testing::WithParamInterface<Fehlerfall> {};

std::string Geschrieben(const std::string& vier, int bis_zeile, const std::string& rest) {
    std::string s = vier;
    for (int z = 0; z < bis_zeile; ++z) s += "\r\n" + std::to_string(z) + "," + std::to_string(z + 100) + "," + std::to_string(z + 200);
    return s + rest;
}

// The factory file with rows 14..20 as given.
std::string Werksdatei_Mit(const std::string& zeilen_14_bis_20) {
    return WERKS_INI.substr(0, WERKS_INI.size() - 7 * 7) + zeilen_14_bis_20;
}

TEST_P(KaputteIni, MeldungUndWerkswerte) {
    const auto& f = GetParam();
    ordner.Schreiben("Quor.ini", f.inhalt);
    Zeilen_14_Bis_20_Belegen(9);
    Voreinstellungen_Lesen();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T475\nT474"});
    Werkswerte_Prüfen();
    std::string zeilen;
    for (int z = 14; z <= 20; ++z) {
        bool gelesen = z < 14 + f.zeilen_gelesen;
        int r = gelesen ? z : 9, g = gelesen ? z + 100 : 9, b = gelesen ? z + 200 : 9;
        EXPECT_EQ(Programmeinstellungen.Farbtabelle[z][0], r) << "row " << z;
        EXPECT_EQ(Programmeinstellungen.Farbtabelle[z][1], g) << "row " << z;
        EXPECT_EQ(Programmeinstellungen.Farbtabelle[z][2], b) << "row " << z;
        zeilen += std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + "\r\n";
    }
    EXPECT_EQ(ordner.Lesen("Quor.ini"), Werksdatei_Mit(zeilen));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KaputteIni,
    ::testing::Values(
        Fehlerfall{"abgeschnitten", Geschrieben("1\r\n1\r\n1\r\n2", 8, "\r\n8,108"), 0},
        Fehlerfall{"leer", "", 0},
        Fehlerfall{"Farbe256", Geschrieben("1\r\n1\r\n1\r\n2", 16, "\r\n256,116,216\r\n"), 2},
        Fehlerfall{"Buchstabe", Eine_Zeile("1,1,x,2"), 0},
        Fehlerfall{"ZahlMitBuchstabe", Geschrieben("1\r\n1\r\n1\r\n2", 3, "\r\n3a,103,203\r\n"), 0},
        Fehlerfall{"LeeresItem", Geschrieben("1\r\n1\r\n1\r\n2", 3, "\r\n,103,203\r\n"), 0},
        Fehlerfall{"Pixelschritt0", Eine_Zeile("0,0,0,1"), 0},
        Fehlerfall{"Pixelschritt2", Eine_Zeile("0,0,2,1"), 0},
        Fehlerfall{"Bildformat3", Eine_Zeile("0,0,3,3"), 0},
        Fehlerfall{"Reihenfolge2", Eine_Zeile("2,0,3,1"), 0},
        Fehlerfall{"MinutenformatMinus1", Eine_Zeile("0,-1,3,1"), 0},
        Fehlerfall{"Ueberlauf", Eine_Zeile("1e999,0,3,1"), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Voreinstellungen, WerkseinstellungenBehaltenZeilen14Bis20) {
    Zeilen_14_Bis_20_Belegen(5);
    Programmeinstellungen.Farbtabelle[3][1] = 1;
    Programmeinstellungen.Pixelschritt = 1;
    Werkseinstellungen();
    Werkswerte_Prüfen();
    EXPECT_EQ(Programmeinstellungen.Farbtabelle[20][2], 5);
    std::string fünf;
    for (int z = 14; z <= 20; ++z) fünf += "5,5,5\r\n";
    EXPECT_EQ(ordner.Lesen("Quor.ini"), Werksdatei_Mit(fünf));
}

TEST_F(Voreinstellungen, SchreibfehlerWerdenGemeldet) {
    // Quor.ini a folder: the new file is made but cannot take its place
    std::filesystem::create_directory(ordner.Pfad("Quor.ini"));
    Voreinstellungen_Speichern();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T275 'Quor.Ini'."});
    EXPECT_TRUE(std::filesystem::is_directory(ordner.Pfad("Quor.ini")));
    // a current folder that is gone: no file can be created
    rekorder.Texte.clear();
    Arbeitsordner weg;
    std::filesystem::remove(weg.pfad);
    Voreinstellungen_Speichern();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T267 'Quor.Ini'."});
}

TEST_F(Voreinstellungen, DieAlteDateiBleibtGanzBisDieNeueFertigIst) {
    ordner.Schreiben("Quor.ini", Eine_Zeile("1,1,1,2"));
    Voreinstellungen_Lesen();
    Programmeinstellungen.Pixelschritt = 3;
    Voreinstellungen_Speichern();
    // no partial or temporary file is left beside it
    EXPECT_EQ(Ordnerinhalt(ordner.pfad), std::set<std::string>{"Quor.ini"});
    EXPECT_EQ(ordner.Lesen("Quor.ini").substr(0, 9), "1\r\n1\r\n3\r\n");
}

// A run file fixes latitude first and d/m/s in memory; a later save of another setting keeps the
// order and format the file had.
TEST_F(Voreinstellungen, LaufKoordinatenWerdenNichtGespeichert) {
    ordner.Schreiben("Quor.ini", Eine_Zeile("1,1,3,1"));
    Voreinstellungen_Lesen();
    Koordinatenformat_Für_Lauf_Setzen();
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 0);
    EXPECT_EQ(Programmeinstellungen.Minuten_Dezimal, 0);
    Programmeinstellungen.Pixelschritt = 1;
    Voreinstellungen_Speichern();
    EXPECT_EQ(ordner.Lesen("Quor.ini").substr(0, 9), "1\r\n1\r\n1\r\n");
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 0);
    // the user chooses the order again: it is stored, the format still is not
    Länge_Zuerst_Wählen(0);
    Voreinstellungen_Speichern();
    EXPECT_EQ(ordner.Lesen("Quor.ini").substr(0, 9), "0\r\n1\r\n1\r\n");
    Minuten_Dezimal_Wählen(0);
    Voreinstellungen_Speichern();
    EXPECT_EQ(ordner.Lesen("Quor.ini").substr(0, 9), "0\r\n0\r\n1\r\n");
}

TEST_F(Voreinstellungen, WerkseinstellungenBeendenDieLaufKoordinaten) {
    ordner.Schreiben("Quor.ini", Eine_Zeile("1,1,1,1"));
    Voreinstellungen_Lesen();
    Koordinatenformat_Für_Lauf_Setzen();
    Werkseinstellungen();
    EXPECT_EQ(ordner.Lesen("Quor.ini"), Werksdatei_Mit("14,114,214\r\n15,115,215\r\n16,116,216\r\n17,117,217\r\n"
                                         "18,118,218\r\n19,119,219\r\n20,120,220\r\n"));
}

}  // namespace

// A settings file of other values than the factory's (row r: 12r + 1, 12r + 2, 12r + 3), read
// and written again: every named colour row comes from its own line of the file, and the file
// written from what was read is the fixture byte for byte.
TEST_F(Voreinstellungen, FarbzeilenKommenAusIhrerZeileUndDieDateiWirdGleichGeschrieben) {
    std::ifstream f(QUOR_SOURCE_DIR "/tests/fixtures/Quor.ini", std::ios::binary);
    const std::string vorlage{std::istreambuf_iterator<char>(f), {}};
    ASSERT_EQ(vorlage.substr(0, 12), "1\r\n1\r\n1\r\n2\r\n");
    ordner.Schreiben("Quor.ini", vorlage);
    Voreinstellungen_Lesen();
    EXPECT_TRUE(rekorder.Texte.empty());
    // the line of the file each row is stored on, as the file's layout gives it
    const struct {
        Farbzeile::Zeile zeile;
        int dateizeile;
    } fälle[] = {{Farbzeile::Stationstext, 5},  {Farbzeile::Unter_Schwelle1, 6}, {Farbzeile::Schwelle1_Bis_2, 7},
                 {Farbzeile::Schwelle2_Bis_3, 8}, {Farbzeile::Ab_Schwelle3, 9},  {Farbzeile::Landgrenzen, 10},
                 {Farbzeile::Seegrenzen, 11},   {Farbzeile::Flüsse, 12},       {Farbzeile::Wasserstraßen, 13},
                 {Farbzeile::Küste, 14},        {Farbzeile::Städte, 15},       {Farbzeile::Ungestört, 16},
                 {Farbzeile::Gestört, 17},      {Farbzeile::Regionen, 18},     {Farbzeile::Ungenutzt, 19},
                 {Farbzeile::Benutzerfarbe_Erste, 20}, {Farbzeile::Benutzerfarbe_Letzte, 25}};
    for (const auto& c : fälle) {
        const int n = c.dateizeile - 5;  // the fixture's values on that line
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Programmeinstellungen.Farbtabelle[c.zeile][k], 12 * n + k + 1) << "line " << c.dateizeile;
    }
    std::filesystem::remove(ordner.Pfad("Quor.ini"));
    Voreinstellungen_Speichern();
    EXPECT_EQ(ordner.Lesen("Quor.ini"), vorlage);
}
