// Stations.dat: the reader, the append with its catalogue patterns and its repairs, the delete
// through Stations.tmp (also a kill between writing Stations.tmp and its rename), and their failures.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../Dateigrenze.h"
#include "../Ordnerinhalt.h"
#include "../startup/Arbeitsordner.h"
#include "Importdatei.h"
#include "platform/Meldungen.h"
#include "catalogue/Antennendatei.h"
#include "catalogue/Funkstellenkatalog.h"
#include "catalogue/Katalogliste.h"
#include "platform/Textdatei.h"
#include "input/Stationswerte.h"
#include "common/Records.h"

namespace {

// Items of record r: item k is "r.k" (item 1, the name, "Station r"); items 33 and 34 bare.
std::vector<std::string> Items(int r, int länge_zuerst, int minuten) {
    std::vector<std::string> v;
    v.push_back("\"Station " + std::to_string(r) + "\"");
    for (int k = 2; k <= 32; ++k) v.push_back("\"" + std::to_string(r) + "." + std::to_string(k) + "\"");
    v.push_back(std::to_string(länge_zuerst));
    v.push_back(std::to_string(minuten));
    return v;
}

std::string Verbinden(const std::vector<std::string>& items, size_t von, size_t bis, const char* trenner = ",") {
    std::string s;
    for (size_t i = von; i < bis; ++i) {
        if (i > von) s += trenner;
        s += items[i];
    }
    return s;
}

std::string Zeile(int r, int lz = 0, int md = 1) {
    auto v = Items(r, lz, md);
    return Verbinden(v, 0, v.size()) + "\r\n";
}

class Katalog : public ::testing::Test {
protected:
    void SetUp() override {
        Funkstellenkatalog = {};
        std::filesystem::create_directory(ordner.Pfad("Station_data"));
    }
    void Datei(const std::string& inhalt) { ordner.Schreiben("Station_data/Stations.dat", inhalt); }
    static void Satz_Prüfen(int i, int r, int lz, int md) {
        const auto& s = Funkstellenkatalog.Sätze.at(i);
        EXPECT_EQ(Funkstellenkatalog.Katalog_Namen.at(i), "Station " + std::to_string(r));
        EXPECT_EQ(s.Texte[1], "Station " + std::to_string(r));
        EXPECT_EQ(s.Texte[2], std::to_string(r) + ".2");
        EXPECT_EQ(s.Texte[32], std::to_string(r) + ".32");
        EXPECT_EQ(s.Länge_Zuerst, lz);
        EXPECT_EQ(s.Minuten_Dezimal, md);
    }
    Arbeitsordner ordner;
    Meldungsrekorder rekorder;
};

TEST_F(Katalog, OhneDateiLeerUndOhneMeldung) {
    std::filesystem::remove(ordner.Pfad("Station_data"));
    Funkstellenkatalog.Katalog_Anzahl = 5;
    Funkstellenkatalog_Lesen();
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
    EXPECT_TRUE(rekorder.Texte.empty());
}

TEST_F(Katalog, UnvollstaendigerLetzterSatzZaehltNicht) {
    auto dritter = Items(3, 0, 0);
    Datei(Zeile(1, 0, 1) + Zeile(2, 1, 0) + Verbinden(dritter, 0, 20) + "\r\n");
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
    EXPECT_EQ(Funkstellenkatalog.Sätze.size(), 3u);  // index 1..2
    Satz_Prüfen(1, 1, 0, 1);
    Satz_Prüfen(2, 2, 1, 0);
}

TEST_F(Katalog, SaetzeWerdenInItemsGezaehltNichtInZeilen) {
    auto a = Items(1, 1, 1), b = Items(2, 0, 0);
    // two records on one line, then one record spread over two lines
    auto c = Items(3, 1, 0);
    Datei(Verbinden(a, 0, 34) + "," + Verbinden(b, 0, 34) + "\r\n" + Verbinden(c, 0, 10) + "\r\n" + Verbinden(c, 10, 34) + "\r\n");
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);
    Satz_Prüfen(1, 1, 1, 1);
    Satz_Prüfen(2, 2, 0, 0);
    Satz_Prüfen(3, 3, 1, 0);
}

TEST_F(Katalog, KeineZahlInItem33BeendetDasLesen) {
    auto b = Items(2, 0, 0);
    b[32] = "\"x\"";
    Datei(Zeile(1) + Verbinden(b, 0, 34) + "\r\n" + Zeile(3));
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);  // counted as texts
    Satz_Prüfen(1, 1, 0, 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[2], "");
    EXPECT_EQ(Funkstellenkatalog.Sätze[3].Texte[1], "");
    EXPECT_TRUE(rekorder.Texte.empty());
}

// A line end ends an item as a comma does, so a line that ends with a comma leaves the next item
// empty. An empty item 33 or 34 is the setting 0 (as any file field with no number), not a read
// error: the record and all after it are read.
TEST_F(Katalog, LeeresItem33Oder34IstNull) {
    auto a = Items(1, 0, 1);
    struct Fall {
        const char* name;
        std::string erster;  // record 1 as the file holds it
        int lz, md;
    } fälle[] = {
        // items 1 to 32, a comma, the line end (item 33 empty), item 34 on the next line
        {"ZeilenendeNachKomma", Verbinden(a, 0, 32) + ",\r\n1\r\n", 0, 1},
        {"LeeresItem34", Verbinden(a, 0, 33) + ",\"\"\r\n", 0, 0},
        {"NurLeerzeichen", Verbinden(a, 0, 32) + ",\" \",1\r\n", 0, 1},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Funkstellenkatalog = {};
        Datei(f.erster + Zeile(2, 1, 0) + Zeile(3, 1, 1));
        Funkstellenkatalog_Lesen();
        ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);
        Satz_Prüfen(1, 1, f.lz, f.md);
        Satz_Prüfen(2, 2, 1, 0);
        Satz_Prüfen(3, 3, 1, 1);
        EXPECT_TRUE(rekorder.Texte.empty());
        // the window's lines name the stations
        const auto liste = Katalogliste();
        ASSERT_EQ(liste.size(), 3u);
        EXPECT_EQ(liste[0].Text.substr(0, 10), "Station 1 ");
        EXPECT_EQ(liste[2].Text.substr(0, 10), "Station 3 ");
    }
}

TEST_F(Katalog, OhneSatzBleibenDieListenWieSieWaren) {
    Funkstellenkatalog.Katalog_Namen = {"", "alt"};
    Datei("");
    Funkstellenkatalog_Lesen();
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen, (std::vector<std::string>{"", "alt"}));
}

TEST_F(Katalog, NamenInWindows1252) {
    auto a = Items(1, 0, 0);
    a[0] = "\"M\xFChlheim\"";  // u umlaut in Windows-1252
    Datei(Verbinden(a, 0, 34) + "\r\n");
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[1], "M\xC3\xBChlheim");
}


// ---------------------------------------------------------------- the append

using Texte = std::vector<std::string>;

// Station 0 with every text told apart, the run values and the settings as a user left them.
void Station_Setzen(const std::string& name) {
    auto& f = Funkstelle;
    auto& l = Laufparameter;
    f.Funkstelle_Name[0] = name;
    f.Breite_Grad[0] = "52";
    f.Breite_Minuten[0] = "31";
    f.Breite_Sekunden[0] = "30.5";
    f.Breite_NS[0] = "N";
    f.Länge_Grad[0] = "13";
    f.Länge_Minuten[0] = "24";
    f.Länge_Sekunden[0] = "5";
    f.Länge_EW[0] = "E";
    f.Sendeantennenhöhe_Text[0] = "37";
    l.Empfangsantennenhöhe_Text = "1.5";
    f.Standorthöhe_Text[0] = "";
    f.Frequenz_Text[0] = "98.5";
    f.Leistung_Text[0] = "10";
    f.Leistung_Einheit[0] = "kW";
    f.Kabeldämpfung_Text[0] = "1.5";
    f.Antennengewinn_Text[0] = "6";
    f.Gewinn_Bezug[0] = "E";
    f.HCM_Code_Horizontal[0] = "000ND00";
    f.HCM_Code_Vertikal[0] = "000ND00";
    f.Antennen_Azimut_Text[0] = "120.5";
    f.Antennen_Elevation_Text[0] = "-2";
    l.Modellname = "Tervold Modell";
    l.Zeitprozent_Text = "50";
    l.Schwelle1_Text = "30";
    l.Schwelle2_Text = "48.5";
    l.Schwelle3_Text = "66";
    l.Seitenlänge_Text = "100";
    f.Diagrammart_Horizontal[0] = "ND";
    f.Diagrammart_Vertikal[0] = "ND";
    f.Katalogantenne_Horizontal[0] = "";
    f.Katalogantenne_Vertikal[0] = "";
    l.Aktuelle_Funkstelle = 0;
}

// The line of that station, written out by hand in the file's item order.
std::string Stationszeile(const std::string& name, const std::string& art_h = "ND", const std::string& art_v = "ND",
                          const std::string& kat_h = "", const std::string& kat_v = "", const char* ende = "0,0") {
    return "\"" + name + "\",\"52\",\"31\",\"30.5\",\"N\",\"13\",\"24\",\"5\",\"E\",\"37\",\"1.5\",\"\",\"98.5\",\"10\","
           "\"kW\",\"1.5\",\"6\",\"E\",\"000ND00\",\"000ND00\",\"120.5\",\"-2\",\"Tervold Modell\",\"50\",\"30\","
           "\"48.5\",\"66\",\"100\",\"" + art_h + "\",\"" + art_v + "\",\"" + kat_h + "\",\"" + kat_v + "\"," + ende + "\r\n";
}

// A pattern table whose entry k is k / 8 (exact in a Single) and its catalogue file.
Diagrammtabelle Achtel(float versatz = 0) {
    Diagrammtabelle t{};
    for (int k = 0; k < 3600; ++k) t[k] = static_cast<float>(k) / 8 + versatz;
    return t;
}
std::string Achtel_Datei(int versatz = 0) {
    static const char* teile[] = {"", ".125", ".25", ".375", ".5", ".625", ".75", ".875"};
    std::string s;
    for (int k = 0; k < 3600; ++k) s += std::to_string(k / 8 + versatz) + teile[k % 8] + "\r\n";
    return s;
}

// Both planes of station 0 from the antenna catalogue: kind "CAT", the names, and the tables the
// commit loaded from them.
void Katalogmuster_Setzen(const std::string& horizontal, const Diagrammtabelle& h, const std::string& vertikal,
                          const Diagrammtabelle& v) {
    Funkstelle.Diagrammart_Horizontal[0] = "CAT";
    Funkstelle.Katalogantenne_Horizontal[0] = horizontal;
    Funkstelle.Diagrammart_Vertikal[0] = "CAT";
    Funkstelle.Katalogantenne_Vertikal[0] = vertikal;
    Antennendiagramme.Katalogdiagramm_Horizontal = h;
    Antennendiagramme.Katalogdiagramm_Vertikal = v;
}

class Anhang : public Katalog {
protected:
    void SetUp() override {
        Katalog::SetUp();
        Sprachtexte_Nummern();
        Funkstelle = {};
        Laufparameter = {};
        Programmeinstellungen = {};
        Antennendiagramme = {};
        std::filesystem::create_directory(ordner.Pfad("Antenna_data"));
    }
    void TearDown() override { Sprachtexte = {}; }
    std::string Inhalt() const { return ordner.Lesen("Station_data/Stations.dat"); }
};

TEST_F(Anhang, ErsterSatzLegtDieDateiAnUndLiestSieEin) {
    Station_Setzen("Nord");
    Programmeinstellungen.Minuten_Dezimal = 1;  // a line then ends 0,1: both integers bare
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Inhalt(), Stationszeile("Nord", "ND", "ND", "", "", "0,1"));
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[1], "Nord");
    EXPECT_EQ(Funkstellenkatalog.Sätze[1].Minuten_Dezimal, 1);
    EXPECT_EQ(Funkstellenkatalog.Sätze[1].Texte[5], "N");   // the hemisphere after the seconds
    EXPECT_EQ(Funkstellenkatalog.Sätze[1].Texte[23], "Tervold Modell");
    // nothing for omnidirectional planes
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad("Antenna_data")));
}

TEST_F(Anhang, ZweiStationenMitKatalogmusternUndNeustart) {
    Station_Setzen("Zeta");
    Katalogmuster_Setzen("Yagi Hor", Achtel(), "Yagi Ver", Achtel(1));
    Funkstelle_In_Katalog();
    Station_Setzen("Alpha");
    Programmeinstellungen.Länge_Zuerst = 1;
    Funkstelle.Diagrammart_Vertikal[0] = "CAT";
    Funkstelle.Katalogantenne_Vertikal[0] = "Dipol";
    Antennendiagramme.Katalogdiagramm_Vertikal = Achtel(2);
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Inhalt(), Stationszeile("Zeta", "CAT", "CAT", "Yagi Hor", "Yagi Ver") +
                            Stationszeile("Alpha", "ND", "CAT", "", "Dipol", "1,0"));
    EXPECT_EQ(ordner.Lesen("Antenna_data/Yagi Hor.dat"), Achtel_Datei());
    EXPECT_EQ(ordner.Lesen("Antenna_data/Yagi Ver.dat"), Achtel_Datei(1));
    EXPECT_EQ(ordner.Lesen("Antenna_data/Dipol.dat"), Achtel_Datei(2));

    // a new program run reads both back
    Funkstellenkatalog = {};
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen, (Texte{"", "Zeta", "Alpha"}));
    EXPECT_EQ(Funkstellenkatalog.Sätze[2].Länge_Zuerst, 1);
    EXPECT_EQ(Funkstellenkatalog.Sätze[2].Texte[32], "Dipol");
}

TEST_F(Anhang, VorhandeneMusterdateiBleibtGleicherNameEinmal) {
    ordner.Schreiben("Antenna_data/Alt.dat", "alt\r\n");
    Station_Setzen("Eins");
    Funkstelle.Diagrammart_Horizontal[0] = "CAT";
    Funkstelle.Katalogantenne_Horizontal[0] = "Alt";
    Funkstelle.Diagrammart_Vertikal[0] = "CAT";
    Funkstelle.Katalogantenne_Vertikal[0] = "Alt";
    Antennendiagramme.Katalogdiagramm_Horizontal = Achtel();
    Funkstelle_In_Katalog();
    EXPECT_EQ(ordner.Lesen("Antenna_data/Alt.dat"), "alt\r\n");

    // the same new name in both planes: one file with the horizontal table
    Station_Setzen("Zwei");
    Funkstelle.Diagrammart_Horizontal[0] = "CAT";
    Funkstelle.Katalogantenne_Horizontal[0] = "Neu";
    Funkstelle.Diagrammart_Vertikal[0] = "CAT";
    Funkstelle.Katalogantenne_Vertikal[0] = "Neu";
    Antennendiagramme.Katalogdiagramm_Horizontal = Achtel();
    Antennendiagramme.Katalogdiagramm_Vertikal = Achtel(5);
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(ordner.Lesen("Antenna_data/Neu.dat"), Achtel_Datei());
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
}

TEST_F(Anhang, MusterdateiWirdExklusivAngelegt) {
    // a dangling link of the pattern's name: an existence test would find no file and a plain
    // create would write through the link; the exclusive create leaves both alone
    const std::string ziel = ordner.Pfad("anderswo.dat");
    std::filesystem::create_symlink(ziel, ordner.Pfad("Antenna_data/Neu.dat"));
    Station_Setzen("Eins");
    Funkstelle.Diagrammart_Horizontal[0] = "CAT";
    Funkstelle.Katalogantenne_Horizontal[0] = "Neu";
    Antennendiagramme.Katalogdiagramm_Horizontal = Achtel();
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
}

TEST_F(Anhang, VorhandeneMusterdateiMitGrosserEndungIstDerEintrag) {
    // the catalogue lists "Alt.DAT" as "Alt": it is the file of that name, no second one is made
    ordner.Schreiben("Antenna_data/Alt.DAT", "alt\r\n");
    Station_Setzen("Eins");
    Funkstelle.Diagrammart_Horizontal[0] = "CAT";
    Funkstelle.Katalogantenne_Horizontal[0] = "Alt";
    Antennendiagramme.Katalogdiagramm_Horizontal = Achtel();
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Antenna_data")), std::set<std::string>{"Alt.DAT"});
    EXPECT_EQ(ordner.Lesen("Antenna_data/Alt.DAT"), "alt\r\n");
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
}

TEST_F(Anhang, MusterwerteStehenOhneExponent) {
    Diagrammtabelle t = Achtel();
    t[1] = 1e-5f;
    t[2] = -2.5e-9f;
    t[3] = 3e20f;
    t[4] = 0.04f;
    Station_Setzen("Eins");
    Funkstelle.Diagrammart_Vertikal[0] = "CAT";
    Funkstelle.Katalogantenne_Vertikal[0] = "Klein";
    Antennendiagramme.Katalogdiagramm_Vertikal = t;
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    // lines 5 to 3599 as the eighths give them
    std::string rest = Achtel_Datei();
    for (int z = 0; z < 5; ++z) rest.erase(0, rest.find("\r\n") + 2);
    EXPECT_EQ(ordner.Lesen("Antenna_data/Klein.dat"),
              "0\r\n0.00001\r\n-0.0000000025\r\n300000000000000000000\r\n0.04\r\n" + rest);
}

TEST_F(Anhang, VollePlatteLässtKeineHalbeMusterdateiDieDenImportSperrt) {
    const std::string name = "Yagi 5_450MHz_Hor";
    Station_Setzen("Eins");
    Funkstelle.Diagrammart_Horizontal[0] = "CAT";
    Funkstelle.Katalogantenne_Horizontal[0] = name;
    Antennendiagramme.Katalogdiagramm_Horizontal = Achtel();
    {
        // room for the station's record, not for the pattern's 3600 lines
        Dateigrenze grenze(4096);
        ASSERT_TRUE(grenze.gesetzt());
        Funkstelle_In_Katalog();
    }
    EXPECT_EQ(rekorder.Texte, Texte{"T275 '" + name + ".dat'."});
    EXPECT_EQ(Inhalt(), Stationszeile("Eins", "CAT", "ND", name));
    // neither a part of the pattern under its name nor a temporary file beside it
    EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Antenna_data")), std::set<std::string>{});

    // the import of that antenna then writes both its files
    rekorder.Texte.clear();
    const auto eins = Importebene([](int) { return "1"; });
    ordner.Schreiben("yagi.txt", Importdatei(eins, eins));
    Antennendatei_Pfad = ordner.Pfad("yagi.txt");
    Antennendatei_Einlesen();
    Antennendatei_Pfad.clear();
    EXPECT_TRUE(rekorder.Texte.empty()) << rekorder.Texte.front();
    EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Antenna_data")),
              (std::set<std::string>{name + ".dat", "Yagi 5_450MHz_Ver.dat"}));
    std::string alle_eins;
    for (int k = 0; k < 3600; ++k) alle_eins += "1\r\n";
    EXPECT_EQ(ordner.Lesen("Antenna_data/" + name + ".dat"), alle_eins);
}

TEST_F(Anhang, AnfuehrungszeichenWerdenWeggelassen) {
    Station_Setzen("Sender \"Nord\"");
    Funkstelle.HCM_Code_Horizontal[0] = "000\"ND00";
    Funkstelle_In_Katalog();
    EXPECT_EQ(Inhalt(), Stationszeile("Sender Nord"));
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
    EXPECT_EQ(Funkstellenkatalog.Sätze[1].Texte[19], "000ND00");
    EXPECT_EQ(Funkstellenkatalog.Sätze[1].Texte[20], "000ND00");
}

// A double quote in a pattern name (an Annex 2B take-over can bring one): the record is written
// without it, and the pattern is saved under that same name, so that a take-over of the record
// and the commit after it find the pattern.
TEST_F(Anhang, AnfuehrungszeichenImMusternamenEinNameFuerSatzUndDatei) {
    Station_Setzen("Eins");
    Katalogmuster_Setzen("AB\"C_1", Achtel(), "\"Q\"_2", Achtel(3));
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Inhalt(), Stationszeile("Eins", "CAT", "CAT", "ABC_1", "Q_2"));
    EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Antenna_data")), (std::set<std::string>{"ABC_1.dat", "Q_2.dat"}));
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
    Diagrammtabelle t{};
    EXPECT_EQ(Katalogdiagramm_Lesen(Funkstellenkatalog.Sätze[1].Texte[31], t), 0);
    EXPECT_EQ(t, Achtel());
    EXPECT_EQ(Katalogdiagramm_Lesen(Funkstellenkatalog.Sätze[1].Texte[32], t), 0);
    EXPECT_EQ(t, Achtel(3));
}

// A full disk while a record is appended: what reached the file is cut off again, so the file
// ends on its last whole record and the next store needs no repair.
TEST_F(Anhang, ScheiterndesAnhaengenWirdZurueckgeschnitten) {
    Datei(Zeile(1) + Zeile(2));
    const std::string vorher = Inhalt();
    Station_Setzen("Nord");
    {
        Dateigrenze grenze(vorher.size() + 40);  // room for a piece of the record only
        ASSERT_TRUE(grenze.gesetzt());
        Funkstelle_In_Katalog();
    }
    EXPECT_EQ(rekorder.Texte, Texte{"T459"});
    EXPECT_EQ(Inhalt(), vorher);

    rekorder.Texte.clear();
    Station_Setzen("Sued");
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty()) << rekorder.Texte.front();
    EXPECT_EQ(Inhalt(), vorher + Stationszeile("Sued"));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen, (Texte{"", "Station 1", "Station 2", "Sued"}));
}

// One file, one encoding: Windows-1252 while it holds every name, else UTF-8 as a whole, so that
// every name comes back as it was written, whatever the file held before.
struct Namensfall {
    const char* name;
    std::string vorher;       // bytes of the file before the append ("" = no file)
    std::string neu;          // the new station's name (UTF-8)
    std::string datei_danach; // bytes of the file afterwards
    std::vector<std::string> namen;  // the catalogue's names afterwards (UTF-8)
};

class Namenskodierung : public Anhang, public ::testing::WithParamInterface<Namensfall> {};

const std::string KYRILLISCH = "\xD0\x95\xD1\x80\xD0\xB3\xD0\xB5\xD0\xB1\xD0\xBD\xD0\xB8\xD1\x81";  // Ергебнис
const std::string MUEHLHEIM_UTF8 = "M\xC3\xBChlheim", MUEHLHEIM_CP1252 = "M\xFChlheim";

TEST_P(Namenskodierung, JederNameKommtGanzZurueck) {
    const Namensfall& f = GetParam();
    if (!f.vorher.empty()) Datei(f.vorher);
    Station_Setzen(f.neu);
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Inhalt(), f.datei_danach);
    EXPECT_FALSE(ordner.Vorhanden("Station_data/Stations.tmp"));
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, static_cast<int32_t>(f.namen.size()));
    for (size_t i = 0; i < f.namen.size(); ++i) EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[i + 1], f.namen[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Namenskodierung,
    ::testing::Values(
        // a name Windows-1252 cannot hold: the new file is UTF-8
        Namensfall{"KyrillischNeu", "", KYRILLISCH, Stationszeile(KYRILLISCH), {KYRILLISCH}},
        // a Windows-1252 file and such a name: the whole file becomes UTF-8, the old name with it
        Namensfall{"KyrillischZuWindows1252", Stationszeile(MUEHLHEIM_CP1252), KYRILLISCH,
                   Stationszeile(MUEHLHEIM_UTF8) + Stationszeile(KYRILLISCH), {MUEHLHEIM_UTF8, KYRILLISCH}},
        // a UTF-8 file and a name Windows-1252 could hold: the file stays UTF-8
        Namensfall{"UmlautZuUtf8", Stationszeile(KYRILLISCH), MUEHLHEIM_UTF8,
                   Stationszeile(KYRILLISCH) + Stationszeile(MUEHLHEIM_UTF8), {KYRILLISCH, MUEHLHEIM_UTF8}},
        // a Windows-1252 file and an umlaut: it stays Windows-1252
        Namensfall{"UmlautZuWindows1252", Stationszeile(MUEHLHEIM_CP1252), MUEHLHEIM_UTF8,
                   Stationszeile(MUEHLHEIM_CP1252) + Stationszeile(MUEHLHEIM_CP1252), {MUEHLHEIM_UTF8, MUEHLHEIM_UTF8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Anhang, AbgebrochenerLetzterSatzWirdVorDemAnhaengenEntfernt) {
    auto dritter = Items(3, 0, 0);
    Datei(Zeile(1, 0, 1) + Zeile(2, 1, 0) + Verbinden(dritter, 0, 20) + "\r\n");
    Station_Setzen("Neu");
    Funkstelle_In_Katalog();
    ASSERT_EQ(rekorder.Texte.size(), 1u);
    EXPECT_NE(rekorder.Texte[0].find(ordner.Pfad("Station_data/Stations.dat")), std::string::npos) << rekorder.Texte[0];
    EXPECT_EQ(Inhalt(), Zeile(1, 0, 1) + Zeile(2, 1, 0) + Stationszeile("Neu"));
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[3], "Neu");
    EXPECT_EQ(Funkstellenkatalog.Sätze[3].Texte[32], "");
    EXPECT_FALSE(ordner.Vorhanden("Station_data/Stations.tmp"));
}

TEST_F(Anhang, ScheitertDasNeuschreibenWirdNichtAngehaengt) {
    auto zweiter = Items(2, 0, 0);
    const std::string vorher = Zeile(1) + Verbinden(zweiter, 0, 20) + "\r\n";
    Datei(vorher);
    std::filesystem::create_directories(ordner.Pfad("Station_data/Stations.tmp/x"));
    Station_Setzen("Neu");
    Funkstelle_In_Katalog();
    EXPECT_EQ(rekorder.Texte, Texte{"T328"});
    EXPECT_EQ(Inhalt(), vorher);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
}

TEST_F(Anhang, OffenesAnfuehrungszeichenAmEndeZaehltAlsAbgebrochen) {
    // 34 whole items and then a quoted one that the end of the file cuts off
    Datei(Zeile(1) + "\"Halb");
    Station_Setzen("Neu");
    Funkstelle_In_Katalog();
    EXPECT_EQ(rekorder.Texte.size(), 1u);
    EXPECT_EQ(Inhalt(), Zeile(1) + Stationszeile("Neu"));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
}

TEST_F(Anhang, LetzteZeileOhneZeilenende) {
    std::string eins = Zeile(1);
    eins.resize(eins.size() - 2);
    Datei(eins);
    Station_Setzen("Neu");
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(Inhalt(), Zeile(1) + Stationszeile("Neu"));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen, (Texte{"", "Station 1", "Neu"}));
}

TEST_F(Anhang, Fehler) {
    // no folder: the file cannot be opened for appending
    std::filesystem::remove(ordner.Pfad("Station_data"));
    Station_Setzen("Neu");
    Funkstelle_In_Katalog();
    EXPECT_EQ(rekorder.Texte, Texte{"T458"});
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);

    // a pattern name that leaves its folder: the record stays, the other plane and the re-read not
    std::filesystem::create_directory(ordner.Pfad("Station_data"));
    rekorder.Texte.clear();
    Funkstelle.Diagrammart_Horizontal[0] = "CAT";
    Funkstelle.Katalogantenne_Horizontal[0] = "../Weg";
    Funkstelle.Diagrammart_Vertikal[0] = "CAT";
    Funkstelle.Katalogantenne_Vertikal[0] = "Gut";
    Funkstelle_In_Katalog();
    EXPECT_EQ(rekorder.Texte, Texte{"T267 '../Weg.dat'."});
    EXPECT_EQ(Inhalt(), Stationszeile("Neu", "CAT", "CAT", "../Weg", "Gut"));
    EXPECT_FALSE(ordner.Vorhanden("Weg.dat"));
    EXPECT_FALSE(ordner.Vorhanden("Antenna_data/Gut.dat"));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);  // not re-read: the name is accepted once more
}

// ---------------------------------------------------------------- the delete

struct Löschfall {
    const char* name;
    int sätze;
    int auswahl;
    std::vector<int> bleiben;
};

class Loeschen : public Katalog, public ::testing::WithParamInterface<Löschfall> {
protected:
    void SetUp() override {
        Katalog::SetUp();
        Sprachtexte_Nummern();
    }
    void TearDown() override { Sprachtexte = {}; }
    void Drei_Lesen() {
        Datei(Zeile(1, 0, 1) + Zeile(2, 1, 0) + Zeile(3, 1, 1));
        Funkstellenkatalog_Lesen();
        ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);
    }
};

TEST_P(Loeschen, DateiUndKatalogDanach) {
    const Löschfall& f = GetParam();
    const int lz[] = {0, 0, 1, 1}, md[] = {0, 1, 0, 1};
    std::string datei;
    for (int r = 1; r <= f.sätze; ++r) datei += Zeile(r, lz[r], md[r]);
    Datei(datei);
    Funkstellenkatalog_Lesen();
    Funkstellenkatalog.Katalog_Auswahl = f.auswahl;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_TRUE(rekorder.Texte.empty());
    std::string erwartet;
    for (int r : f.bleiben) erwartet += Zeile(r, lz[r], md[r]);
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), erwartet);
    EXPECT_TRUE(ordner.Vorhanden("Station_data/Stations.dat"));
    EXPECT_FALSE(ordner.Vorhanden("Station_data/Stations.tmp"));
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, static_cast<int32_t>(f.bleiben.size()));
    for (size_t i = 0; i < f.bleiben.size(); ++i)
        Satz_Prüfen(static_cast<int>(i) + 1, f.bleiben[i], lz[f.bleiben[i]], md[f.bleiben[i]]);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Loeschen,
                         ::testing::Values(Löschfall{"Einziger", 1, 1, {}}, Löschfall{"Erster", 3, 1, {2, 3}},
                                           Löschfall{"Mittlerer", 3, 2, {1, 3}}, Löschfall{"Letzter", 3, 3, {1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Loeschen, NameAusserhalbVonWindows1252BleibtErhalten) {
    auto a = Items(1, 0, 1);
    a[0] = "\"" + KYRILLISCH + "\"";
    const std::string erster = Verbinden(a, 0, a.size()) + "\r\n";
    Datei(erster + Zeile(2, 0, 1));
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
    Funkstellenkatalog.Katalog_Auswahl = 2;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), erster);
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[1], KYRILLISCH);
}

TEST_F(Loeschen, AbgebrochenerSatzUndAlteTmpDateiFallenWeg) {
    auto dritter = Items(3, 0, 0);
    Datei(Zeile(1, 0, 1) + Zeile(2, 1, 0) + Verbinden(dritter, 0, 20) + "\r\n");
    // a Stations.tmp left by an earlier failure holds a record of its own
    ordner.Schreiben("Station_data/Stations.tmp", Zeile(9));
    Funkstellenkatalog_Lesen();
    Funkstellenkatalog.Katalog_Auswahl = 1;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), Zeile(2, 1, 0));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
}

TEST_F(Loeschen, TmpNichtAnzulegenOderNichtUmzubenennen) {
    Drei_Lesen();
    const std::string vorher = ordner.Lesen("Station_data/Stations.dat");
    // a folder named Stations.tmp cannot be removed as a leftover nor created as the file
    std::filesystem::create_directory(ordner.Pfad("Station_data/Stations.tmp"));
    std::filesystem::create_directory(ordner.Pfad("Station_data/Stations.tmp/x"));
    Funkstellenkatalog.Katalog_Auswahl = 2;
    EXPECT_FALSE(Katalogsatz_Löschen());
    EXPECT_EQ(rekorder.Texte, Texte{"T328"});
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), vorher);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);
    std::filesystem::remove_all(ordner.Pfad("Station_data/Stations.tmp"));

    // a folder in the place of Stations.dat by the time of the rename: the rename fails,
    // Stations.tmp stays whole
    Stationsdatei_Vor_Umbenennen = [] {
        std::filesystem::remove("Station_data/Stations.dat");
        std::filesystem::create_directories("Station_data/Stations.dat/x");
    };
    rekorder.Texte.clear();
    EXPECT_FALSE(Katalogsatz_Löschen());
    Stationsdatei_Vor_Umbenennen = nullptr;
    EXPECT_EQ(rekorder.Texte, Texte{"T329"});
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.tmp"), Zeile(1, 0, 1) + Zeile(3, 1, 1));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);
}

// The program killed between writing Stations.tmp and its rename: a child process deletes record
// 2 and stops at that point; the test kills it there.
TEST_F(Loeschen, AbbruchVorDemUmbenennenLaesstDieAlteDateiGanz) {
    Drei_Lesen();
    const std::string vorher = ordner.Lesen("Station_data/Stations.dat");
    Funkstellenkatalog.Katalog_Auswahl = 2;
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        static int meldung = -1;
        meldung = rohr[1];
        ::close(rohr[0]);
        Stationsdatei_Vor_Umbenennen = [] {
            const char c = 'x';
            (void)!::write(meldung, &c, 1);
            for (;;) ::pause();  // killed here
        };
        Katalogsatz_Löschen();
        ::_exit(3);  // the hook was not reached
    }
    ::close(rohr[1]);
    pollfd p{rohr[0], POLLIN, 0};
    const int bereit = ::poll(&p, 1, 20000);  // deadline 20 s
    char c = 0;
    const bool erreicht = bereit == 1 && ::read(rohr[0], &c, 1) == 1;
    ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
    ::close(rohr[0]);
    ASSERT_TRUE(erreicht) << "the child did not reach the rename";
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), vorher);
    // the new file was complete on the disk before the rename
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.tmp"), Zeile(1, 0, 1) + Zeile(3, 1, 1));

    // the next delete starts from a fresh Stations.tmp
    Funkstellenkatalog_Lesen();
    Funkstellenkatalog.Katalog_Auswahl = 3;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), Zeile(1, 0, 1) + Zeile(2, 1, 0));
}

// The window's reading lags behind the file when another instance changed it: the delete takes
// the record out of the file as it is now, found by its items, and keeps what the other stored.
TEST_F(Loeschen, NachFremderAenderungWirdDerSatzNachInhaltGeloescht) {
    Drei_Lesen();
    // meanwhile another instance deleted record 1 and stored record 4
    Datei(Zeile(2, 1, 0) + Zeile(3, 1, 1) + Zeile(4, 0, 0));
    Funkstellenkatalog.Katalog_Auswahl = 2;  // record 2 of the window's reading, now the first
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), Zeile(3, 1, 1) + Zeile(4, 0, 0));
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
    Satz_Prüfen(1, 3, 1, 1);
    Satz_Prüfen(2, 4, 0, 0);
}

// Of two equal records the one at the chosen number goes when it is still there.
TEST_F(Loeschen, GleicheSaetzeDerAnDerStelleGeht) {
    auto zwei = Zeile(2, 1, 0), zwei_anders = Zeile(2, 1, 1);
    Datei(Zeile(1) + zwei + zwei_anders + zwei);
    Funkstellenkatalog_Lesen();
    Funkstellenkatalog.Katalog_Auswahl = 4;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), Zeile(1) + zwei + zwei_anders);
    // moved: the first equal one; a record differing in item 34 alone is another record
    Datei(zwei_anders + Zeile(1) + zwei);
    Funkstellenkatalog_Lesen();
    Datei(Zeile(1) + zwei_anders + Zeile(3) + zwei + zwei);
    Funkstellenkatalog.Katalog_Auswahl = 3;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), Zeile(1) + zwei_anders + Zeile(3) + zwei);
}

// A record another instance deleted already: the delete says so, writes nothing, and the
// catalogue is read afresh, so the window shows the file as it is.
TEST_F(Loeschen, SchonGeloeschterSatzWirdGemeldet) {
    Drei_Lesen();
    const std::string danach = Zeile(1, 0, 1) + Zeile(3, 1, 1);
    Datei(danach);
    Funkstellenkatalog.Katalog_Auswahl = 2;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_EQ(rekorder.Texte, Texte{"T329"});
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), danach);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen, (Texte{"", "Station 1", "Station 3"}));

    // the whole file gone
    Funkstellenkatalog_Lesen();
    std::filesystem::remove(ordner.Pfad("Station_data/Stations.dat"));
    rekorder.Texte.clear();
    Funkstellenkatalog.Katalog_Auswahl = 1;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_EQ(rekorder.Texte, Texte{"T329"});
    EXPECT_FALSE(ordner.Vorhanden("Station_data/Stations.dat"));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
}

// ---------------------------------------------------------------- a large catalogue

// The line of station "S<r>" as the append writes it.
std::string Grosse_Zeile(int r) { return Stationszeile("S" + std::to_string(r)); }

class GrosserKatalog : public Anhang {};

// 120 000 records, beyond what the program's other text files may hold: read, stored to and
// deleted from like a small catalogue, every other record kept as it was.
TEST_F(GrosserKatalog, HundertzwanzigtausendSaetzeBleibenBeimSpeichernUndLoeschen) {
    constexpr int N = 120000;
    std::string alle;
    alle.reserve(size_t(N) * 180);
    for (int r = 1; r <= N; ++r) alle += Grosse_Zeile(r);
    ASSERT_GT(alle.size(), size_t(16) << 20);
    Datei(alle);
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, N);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[N], "S120000");

    // a name Windows-1252 needs: the file is rewritten with its whole text
    Station_Setzen("Stra\xC3\x9F" "e Nord");
    Funkstelle_In_Katalog();
    EXPECT_TRUE(rekorder.Texte.empty()) << rekorder.Texte.front();
    std::string erwartet = alle + Stationszeile("Stra\xDF" "e Nord");
    std::string jetzt = Inhalt();
    EXPECT_EQ(jetzt.size(), erwartet.size());
    EXPECT_TRUE(jetzt == erwartet);
    // an ASCII name: appended
    Station_Setzen("Nord 2");
    Funkstelle_In_Katalog();
    erwartet += Stationszeile("Nord 2");
    jetzt = Inhalt();
    EXPECT_EQ(jetzt.size(), erwartet.size());
    EXPECT_TRUE(jetzt == erwartet);
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, N + 2);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[N + 1], "Stra\xC3\x9F" "e Nord");

    // a record in the middle deleted
    Funkstellenkatalog.Katalog_Auswahl = 60000;
    EXPECT_TRUE(Katalogsatz_Löschen());
    EXPECT_TRUE(rekorder.Texte.empty()) << rekorder.Texte.front();
    const size_t anfang = erwartet.find(Grosse_Zeile(60000));
    ASSERT_NE(anfang, std::string::npos);
    erwartet.erase(anfang, Grosse_Zeile(60000).size());
    jetzt = Inhalt();
    EXPECT_EQ(jetzt.size(), erwartet.size());
    EXPECT_TRUE(jetzt == erwartet);
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, N + 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[60000], "S60001");
}

// A file beyond what is read is never changed: store and delete refuse with the file's name.
TEST_F(GrosserKatalog, NichtGanzLesbareDateiWirdNieGeschrieben) {
    const std::string datei = ordner.Pfad("Station_data/Stations.dat");
    Datei(Zeile(1) + Zeile(2));
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
    // sparse: it takes no room on the disk
    std::filesystem::resize_file(datei, STATIONSDATEI_HÖCHSTGRÖSSE + 1);
    const std::string meldung = "T268 '" + datei + "'.";
    for (const char* name : {"Nord", "S\xC3\xBC" "d"}) {
        SCOPED_TRACE(name);
        rekorder.Texte.clear();
        Station_Setzen(name);
        Funkstelle_In_Katalog();
        EXPECT_EQ(rekorder.Texte, Texte{meldung});
        EXPECT_EQ(std::filesystem::file_size(datei), STATIONSDATEI_HÖCHSTGRÖSSE + 1);
    }
    Funkstellenkatalog.Katalog_Auswahl = 1;
    rekorder.Texte.clear();
    EXPECT_FALSE(Katalogsatz_Löschen());
    EXPECT_EQ(rekorder.Texte, Texte{meldung});
    EXPECT_EQ(std::filesystem::file_size(datei), STATIONSDATEI_HÖCHSTGRÖSSE + 1);
    EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Station_data")), std::set<std::string>{"Stations.dat"});
    // read, it is no catalogue, without a message
    Funkstellenkatalog_Lesen();
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
    EXPECT_EQ(rekorder.Texte.size(), 1u);
}

// ---------------------------------------------------------------- a catalogue behind a link

// Stations.dat a link to a catalogue elsewhere (shared, or on another disk): every change goes to
// that file, and the link stays the link.
TEST_F(Anhang, KatalogHinterEinemLinkBleibtDortUndDerLinkBleibt) {
    const std::string ziel = ordner.Schreiben("Gemeinsam/Katalog.dat", Zeile(1) + Zeile(2));
    const std::string link = ordner.Pfad("Station_data/Stations.dat");
    std::filesystem::create_symlink("../Gemeinsam/Katalog.dat", link);
    auto prüfen = [&](const std::string& erwartet) {
        EXPECT_TRUE(rekorder.Texte.empty()) << rekorder.Texte.front();
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(ordner.Lesen("Gemeinsam/Katalog.dat"), erwartet);
        EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Station_data")), std::set<std::string>{"Stations.dat"});
        EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Gemeinsam")), std::set<std::string>{"Katalog.dat"});
    };
    Station_Setzen("Nord");
    Funkstelle_In_Katalog();
    prüfen(Zeile(1) + Zeile(2) + Stationszeile("Nord"));
    Station_Setzen("S\xC3\xBC" "d");
    Funkstelle_In_Katalog();
    prüfen(Zeile(1) + Zeile(2) + Stationszeile("Nord") + Stationszeile("S\xFC" "d"));
    Funkstellenkatalog.Katalog_Auswahl = 1;
    EXPECT_TRUE(Katalogsatz_Löschen());
    prüfen(Zeile(2) + Stationszeile("Nord") + Stationszeile("S\xFC" "d"));
    // a broken record at the end is mended there as well
    { std::ofstream(ziel, std::ios::binary | std::ios::app) << "\"halb\",\"1\""; }
    Station_Setzen("West");
    Funkstelle_In_Katalog();
    ASSERT_EQ(rekorder.Texte.size(), 1u);
    rekorder.Texte.clear();
    prüfen(Zeile(2) + Stationszeile("Nord") + Stationszeile("S\xFC" "d") + Stationszeile("West"));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 4);
}

// ---------------------------------------------------------------- two instances at once

// Two program instances in one working folder store (and delete) stations in the same catalogue
// at the same time, each in a process of its own. Whatever the interleaving, every record stored
// and not deleted is in the file exactly once, whole, and nothing deleted is left.
struct Wettlauf {
    const char* name;
    int umlaut_jede[2];  // process p gives every umlaut_jede[p]-th name an umlaut (a rewrite); 0: none
    bool löschen;        // each process deletes every second of its own records again
};

class ZweiInstanzen : public Anhang, public ::testing::WithParamInterface<Wettlauf> {};

std::string Wettlaufname(int p, int n, int umlaut_jede) {
    std::string name = "P" + std::to_string(p) + "-" + std::to_string(n);
    if (umlaut_jede > 0 && n % umlaut_jede == 0) name += " S\xC3\xBC" "d";
    return name;
}

constexpr int WETTLAUF_SÄTZE = 300;

// Every tenth station of both processes has a catalogue pattern of a name the other process
// saves at about the same time, with a table of its own.
std::string Wettlaufmuster(int n) { return n % 10 == 0 ? "Muster " + std::to_string(n / 10) : ""; }

void Wettlaufstation_Setzen(int p, int n, int umlaut_jede) {
    Station_Setzen(Wettlaufname(p, n, umlaut_jede));
    if (const std::string muster = Wettlaufmuster(n); !muster.empty()) {
        Funkstelle.Diagrammart_Horizontal[0] = "CAT";
        Funkstelle.Katalogantenne_Horizontal[0] = muster;
        Antennendiagramme.Katalogdiagramm_Horizontal = Achtel(static_cast<float>(p));
    }
}

std::string Wettlaufzeile(int p, int n, int umlaut_jede) {
    const std::string muster = Wettlaufmuster(n);
    return Stationszeile(Wettlaufname(p, n, umlaut_jede), muster.empty() ? "ND" : "CAT", "ND", muster);
}

// The child's part: WETTLAUF_SÄTZE stores, with the deletes; every message (and every record of
// its own that it did not find to delete) goes to `rohr`, one a line.
[[noreturn]] void Wettlauf_Kind(const Wettlauf& w, int p, int start, int rohr, Meldungsrekorder& rekorder) {
    char c;
    if (::read(start, &c, 1) != 1) ::_exit(2);
    rekorder.Texte.clear();
    std::string bericht;
    for (int n = 0; n < WETTLAUF_SÄTZE; ++n) {
        Wettlaufstation_Setzen(p, n, w.umlaut_jede[p]);
        Funkstelle_In_Katalog();
        if (w.löschen && n % 2 == 1) {
            // from the reading the store left, which the other process may have outdated since
            const std::string weg = Wettlaufname(p, n - 1, w.umlaut_jede[p]);
            const auto& namen = Funkstellenkatalog.Katalog_Namen;
            const auto it = std::find(namen.begin() + 1, namen.begin() + 1 + Funkstellenkatalog.Katalog_Anzahl, weg);
            if (Funkstellenkatalog.Katalog_Anzahl == 0 || it == namen.begin() + 1 + Funkstellenkatalog.Katalog_Anzahl) {
                bericht += "not in the catalogue: " + weg + "\n";
                continue;
            }
            Funkstellenkatalog.Katalog_Auswahl = static_cast<int32_t>(it - namen.begin());
            Katalogsatz_Löschen();
        }
    }
    for (const std::string& t : rekorder.Texte) bericht += t + "\n";
    std::string_view rest = bericht;
    while (!rest.empty()) {
        const ssize_t n = ::write(rohr, rest.data(), rest.size());
        if (n <= 0) ::_exit(3);
        rest.remove_prefix(size_t(n));
    }
    ::_exit(0);
}

TEST_P(ZweiInstanzen, JederSatzGenauEinmal) {
    const Wettlauf& w = GetParam();
    std::vector<std::string> soll;  // the lines, without their ends
    std::string vorher;
    for (int r = 1; r <= 40; ++r) vorher += Stationszeile("Alt " + std::to_string(r));
    Datei(vorher);
    soll = Zeilen(vorher);
    std::set<std::string> muster;
    for (int p = 0; p < 2; ++p)
        for (int n = 0; n < WETTLAUF_SÄTZE; ++n) {
            if (!w.löschen || n % 2 == 1) soll.push_back(Zeilen(Wettlaufzeile(p, n, w.umlaut_jede[p])).front());
            if (!Wettlaufmuster(n).empty()) muster.insert(Wettlaufmuster(n) + ".dat");
        }

    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t kinder[2];
    int rohre[2];
    for (int p = 0; p < 2; ++p) {
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        kinder[p] = ::fork();
        ASSERT_GE(kinder[p], 0);
        if (kinder[p] == 0) {
            ::close(rohr[0]);
            ::close(start[1]);
            Wettlauf_Kind(w, p, start[0], rohr[1], rekorder);
        }
        ::close(rohr[1]);
        rohre[p] = rohr[0];
    }
    ::close(start[0]);
    ASSERT_EQ(::write(start[1], "xx", 2), 2);  // both begin at once
    ::close(start[1]);

    // the children's reports, within a deadline
    std::string bericht[2];
    bool offen[2] = {true, true};
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while ((offen[0] || offen[1]) && std::chrono::steady_clock::now() < frist) {
        pollfd p[2] = {{rohre[0], short(offen[0] ? POLLIN : 0), 0}, {rohre[1], short(offen[1] ? POLLIN : 0), 0}};
        if (::poll(p, 2, 1000) <= 0) continue;
        for (int k = 0; k < 2; ++k)
            if (offen[k] && (p[k].revents & (POLLIN | POLLHUP))) {
                char puffer[4096];
                const ssize_t n = ::read(rohre[k], puffer, sizeof puffer);
                if (n > 0) bericht[k].append(puffer, size_t(n));
                else offen[k] = false;
            }
    }
    for (int p = 0; p < 2; ++p) {
        if (offen[p]) ::kill(kinder[p], SIGKILL);
        int status = 0;
        ::waitpid(kinder[p], &status, 0);
        ::close(rohre[p]);
        EXPECT_FALSE(offen[p]) << "process " << p << " did not finish in time";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "process " << p;
        EXPECT_EQ(bericht[p], "") << "process " << p;
    }

    // the file: the expected records, each once and whole, nothing else
    const auto text = Textdatei_Lesen(ordner.Pfad("Station_data/Stations.dat"));
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> zeilen = Zeilen(*text);
    std::sort(zeilen.begin(), zeilen.end());
    std::sort(soll.begin(), soll.end());
    std::vector<std::string> fehlen, zuviel;
    std::set_difference(soll.begin(), soll.end(), zeilen.begin(), zeilen.end(), std::back_inserter(fehlen));
    std::set_difference(zeilen.begin(), zeilen.end(), soll.begin(), soll.end(), std::back_inserter(zuviel));
    EXPECT_EQ(fehlen.size(), 0u) << "first missing: " << (fehlen.empty() ? "" : fehlen.front());
    EXPECT_EQ(zuviel.size(), 0u) << "first one too many: " << (zuviel.empty() ? "" : zuviel.front());
    Funkstellenkatalog_Lesen();
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, static_cast<int32_t>(soll.size()));
    EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Station_data")), std::set<std::string>{"Stations.dat"});
    // each pattern whole, with the table of one of the two, and no temporary file beside them
    EXPECT_EQ(Ordnerinhalt(ordner.Pfad("Antenna_data")), muster);
    for (const std::string& datei : muster) {
        const std::string inhalt = ordner.Lesen("Antenna_data/" + datei);
        EXPECT_TRUE(inhalt == Achtel_Datei(0) || inhalt == Achtel_Datei(1)) << datei;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZweiInstanzen,
    ::testing::Values(Wettlauf{"Anhaengen", {0, 0}, false}, Wettlauf{"AnhaengenGegenNeuschreiben", {0, 1}, false},
                      Wettlauf{"Neuschreiben", {1, 1}, false}, Wettlauf{"SpeichernUndLoeschen", {3, 4}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
