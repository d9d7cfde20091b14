// Last_Input.dat: the file the commit writes, byte for byte, with none, one and two catalogue
// planes; its safe rewrite and its failures; and the reader on the form's texts.
#include <gtest/gtest.h>

#include <algorithm>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../engine/Kachelhelfer.h"
#include "../Dateigrenze.h"
#include "../startup/Arbeitsordner.h"
#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "input/Eingabeformular.h"
#include "input/Letzte_Eingabe.h"
#include "common/Records.h"
#include "input/Stationsübernahme.h"

namespace fs = std::filesystem;

namespace {

using Texte = std::vector<std::string>;
using K = Kasten;

// One line of the file: a quoted text or a bare number, CR LF.
std::string Q(const std::string& s) { return "\"" + s + "\"\r\n"; }
std::string Z(const std::string& s) { return s + "\r\n"; }

// The 34 items of the station below, written out by hand.
std::string Kopf(const std::string& art_h, const std::string& kat_h, const std::string& code_h,
                 const std::string& art_v, const std::string& kat_v, const std::string& code_v) {
    return Q("Sender Nord, Kanal 5") + Q("48") + Q("N") + Q("30") + Q("15.5") + Q("2") + Q("E") + Q("20") +
           Q("0") + Q("37") + Q("1.5") + Q("") + Q("98.5") + Q("10") + Q("kW") + Q("1.5") + Q("6") + Q("E") +
           Q(art_h) + Q(kat_h) + Q(code_h) + Q("120.5") + Q(art_v) + Q(kat_v) + Q(code_v) + Q("-2") +
           Q("Tervold Modell") + Q("50") + Q("30") + Q("48.5") + Q("66") + Q("100") + Z("0") + Z("0");
}

// Catalogue file lines k / 4 with four decimals, and what the last-input file holds for them.
std::string Viertel_Katalog() {
    const char* teile[] = {".0000", ".2500", ".5000", ".7500"};
    std::string s;
    for (int k = 0; k < 3600; ++k) s += std::to_string(k / 4) + teile[k % 4] + "\r\n";
    return s;
}
std::string Viertel_Letzte() {
    const char* teile[] = {"", ".25", ".5", ".75"};
    std::string s;
    for (int k = 0; k < 3600; ++k) s += std::to_string(k / 4) + teile[k % 4] + "\r\n";
    return s;
}
// k / 8 written as eighths.
std::string Achtel_Katalog() {
    std::string s;
    for (int k = 0; k < 3600; ++k) s += std::to_string(k / 8) + "." + std::to_string(k % 8 * 125) + "\r\n";
    return s;
}
std::string Achtel_Letzte() {
    const char* teile[] = {"", ".125", ".25", ".375", ".5", ".625", ".75", ".875"};
    std::string s;
    for (int k = 0; k < 3600; ++k) s += std::to_string(k / 8) + teile[k % 8] + "\r\n";
    return s;
}

size_t Zeilenzahl(const std::string& s) {
    size_t n = 0;
    for (size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
    return n;
}

class LetzteEingabe : public ::testing::Test {
protected:
    void SetUp() override {
        Startzustand_Zurücksetzen();
        Sprachtexte_Nummern();
        Funkstelle = {};
        Laufparameter = {};
        Antennendiagramme = {};
        Stationsdiagramme = {};
        Laufparameter.Anzahl_Funkstellen = 1;
        Laufparameter.Modellname = MODELL_TERVOLD;
        Pfade.Datenpfad = ordner.Pfad("daten");
        kachel::Schreiben(Pfade.Datenpfad, "TOPO", 2, 48, [](int, int) -> int16_t { return 35; });
        fs::create_directory(ordner.Pfad("Station_data"));
        fs::create_directory(ordner.Pfad("Antenna_data"));
        ordner.Schreiben("Antenna_data/Yagi.dat", Viertel_Katalog());
        ordner.Schreiben("Antenna_data/Dipol.dat", Achtel_Katalog());

        auto& f = form;
        f[K::Fst_Name] = "Sender \"Nord\", Kanal 5";
        f[K::Deg1] = "48", f[K::NSEW1] = "N", f[K::Min1] = "30", f[K::Sec1] = "15.5";
        f[K::Deg2] = "2", f[K::NSEW2] = "E", f[K::Min2] = "20", f[K::Sec2] = "0";
        f[K::TxAh] = "37", f[K::RxAh] = "1.5", f[K::TxF] = "98.5", f[K::TxLstg] = "10", f[K::TxLD] = "kW";
        f[K::KaDä] = "1.5", f[K::AntGW] = "6", f[K::BezA] = "E";
        f[K::HCMH] = "030EA00", f[K::AziE] = "120.5";
        f[K::HCMV] = "000ND00", f[K::EleE] = "-2";
        f[K::BerMA] = "T54", f[K::TimeI] = "50";
        f[K::ErsteE] = "30", f[K::ZweiteE] = "48.5", f[K::DritteE] = "66", f[K::SetLE] = "100";
        f.Wählen(Option::AHHCM);
        f.Wählen(Option::AVR);
    }
    int16_t Übernehmen() {
        int16_t fehlgeschlagen = -7;
        Eingaben_Übernehmen(form, fehlgeschlagen);
        return fehlgeschlagen;
    }
    std::string Datei() const { return ordner.Lesen("Station_data/Last_Input.dat"); }

    Arbeitsordner ordner;
    Meldungsrekorder rek;
    Eingabefelder form;
};

TEST_F(LetzteEingabe, OhneKatalogdiagramm34Zeilen) {
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_TRUE(rek.Texte.empty());
    const std::string d = Datei();
    // the name keeps its comma; the double quotes are left out so that the file reads back
    EXPECT_EQ(d, Kopf("HCM", "", "030EA00", "ND", "", "000ND00"));
    EXPECT_EQ(Zeilenzahl(d), 34u);
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], "Sender \"Nord\", Kanal 5");
}

TEST_F(LetzteEingabe, EineKatalogebene3634Zeilen) {
    form.Wählen(Option::AHKat);
    form[K::KatH] = "Yagi";
    form.Wählen(Option::AVHCM);
    form[K::HCMV] = "030EA00";
    ASSERT_EQ(Übernehmen(), 0);
    const std::string d = Datei();
    EXPECT_EQ(d, Kopf("CAT", "Yagi", "030EA00", "HCM", "", "030EA00") + Viertel_Letzte());
    EXPECT_EQ(Zeilenzahl(d), 3634u);

    // a vertical catalogue pattern alone
    form.Wählen(Option::AHHCM);
    form.Wählen(Option::AVKat);
    form[K::KatV] = "Dipol";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(Datei(), Kopf("HCM", "Yagi", "030EA00", "CAT", "Dipol", "030EA00") + Achtel_Letzte());
}

TEST_F(LetzteEingabe, ZweiKatalogebenen7234ZeilenWaagerechteZuerst) {
    form.Wählen(Option::AHKat);
    form[K::KatH] = "Yagi";
    form.Wählen(Option::AVKat);
    form[K::KatV] = "Dipol";
    ASSERT_EQ(Übernehmen(), 0);
    const std::string d = Datei();
    EXPECT_EQ(d, Kopf("CAT", "Yagi", "030EA00", "CAT", "Dipol", "000ND00") + Viertel_Letzte() + Achtel_Letzte());
    EXPECT_EQ(Zeilenzahl(d), 7234u);

    // a shorter file next time leaves nothing of the longer one behind
    form.Wählen(Option::AHR);
    form.Wählen(Option::AVR);
    form[K::HCMH] = "000ND00";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(Zeilenzahl(Datei()), 34u);
}

TEST_F(LetzteEingabe, SetzungenDesFormularsInDenLetztenZeilen) {
    Programmeinstellungen.Länge_Zuerst = 1;
    Programmeinstellungen.Minuten_Dezimal = 1;
    Eingabesteuerung.Koordinatenformat_Gespeichert = 1;
    form[K::Deg1] = "2", form[K::NSEW1] = "E", form[K::Min1] = "20.000", form[K::Sec1] = "";
    form[K::Deg2] = "48", form[K::NSEW2] = "N", form[K::Min2] = "30.25", form[K::Sec2] = "";
    ASSERT_EQ(Übernehmen(), 0);
    const std::string d = Datei();
    // latitude first in the file, whatever the form showed first
    const std::string anfang = Q("Sender Nord, Kanal 5") + Q("48") + Q("N") + Q("30.25") + Q("0") + Q("2") +
                               Q("E") + Q("20.000") + Q("0");
    EXPECT_EQ(d.substr(0, anfang.size()), anfang);
    EXPECT_EQ(d.substr(d.size() - 6), "1\r\n1\r\n");
}

TEST_F(LetzteEingabe, DieAlteDateiBleibtGanzBisDieNeueFertigIst) {
    ASSERT_EQ(Übernehmen(), 0);
    const std::string alt = Datei();
    // the new file cannot be written beside the old one: the disk is full after a few bytes
    form[K::TxAh] = "99";
    {
        Dateigrenze grenze(10);
        ASSERT_TRUE(grenze.gesetzt());
        EXPECT_EQ(Übernehmen(), 0);  // the commit itself succeeds
    }
    EXPECT_EQ(rek.Texte, Texte{"T322"});
    EXPECT_EQ(Funkstelle.Sendeantennenhöhe_Text[0], "99");
    EXPECT_EQ(Datei(), alt);
}

// A station name and a catalogue name that Windows-1252 cannot hold: the file is written in UTF-8
// and both come back as they were.
TEST_F(LetzteEingabe, NamenAusserhalbVonWindows1252KommenZurück) {
    const std::string name = "\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE \xC3\xB6";  // Радио ö
    const std::string antenne = "\xD0\x90\xD0\xBD\xD1\x82";                           // Ант
    ordner.Schreiben("Antenna_data/" + antenne + ".dat", Viertel_Katalog());
    form[K::Fst_Name] = name;
    form.Wählen(Option::AHKat);
    form[K::KatH] = antenne;
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(Datei().substr(0, name.size() + 4), Q(name));
    Funkstelle = {};
    Eingabefelder neu;
    Letzte_Eingabe_Lesen(neu);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(neu[K::Fst_Name], name);
    EXPECT_EQ(neu[K::KatH], antenne);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[3599], 899.75f);
}

// A station name whose Windows-1252 bytes would read as other text (in a file that is otherwise
// ASCII, "Ã©" in Windows-1252 is the UTF-8 of "é"; "ï»¿" that of the byte order mark): the file is
// written in UTF-8 and the name comes back as it was.
TEST_F(LetzteEingabe, NamenDieInWindows1252AlsUtf8GeleseneWürdenKommenZurück) {
    for (const std::string name : {"\xC3\x83\xC2\xA9", "\xC3\xAF\xC2\xBB\xC2\xBF"}) {
        SCOPED_TRACE(name);
        rek.Texte.clear();
        form[K::Fst_Name] = name;
        ASSERT_EQ(Übernehmen(), 0);
        EXPECT_TRUE(rek.Texte.empty());
        EXPECT_EQ(Datei().substr(0, name.size() + 4), Q(name));
        Funkstelle = {};
        Eingabefelder neu;
        Letzte_Eingabe_Lesen(neu);
        EXPECT_TRUE(rek.Texte.empty());
        EXPECT_EQ(neu[K::Fst_Name], name);
        EXPECT_EQ(Funkstelle.Funkstelle_Name[0], name);
    }
}

// A damaged file can give a pattern kind with double quotes in it (the bare item C"AT"). The writer
// leaves the quotes out, so it writes the kind CAT, and with it the pattern table the reader then
// expects.
TEST_F(LetzteEingabe, EinGeschriebenerSatzLiestSichWiederAuchMitAnführungszeichenInDerArt) {
    std::string datei = Kopf("CAT", "Yagi", "000ND00", "ND", "", "000ND00");
    const size_t art = datei.find(Q("CAT"));
    ASSERT_NE(art, std::string::npos);
    datei.replace(art, Q("CAT").size(), "C\"AT\"\r\n");
    ordner.Schreiben("Station_data/Last_Input.dat", datei);
    Letzte_Eingabe_Lesen(form);
    ASSERT_TRUE(rek.Texte.empty());
    ASSERT_EQ(Funkstelle.Diagrammart_Horizontal[0], "C\"AT\"");
    Antennendiagramme.Katalogdiagramm_Horizontal.fill(2.5f);
    Letzte_Eingabe_Schreiben();
    ASSERT_TRUE(rek.Texte.empty());
    Funkstelle = {};
    Antennendiagramme = {};
    Eingabefelder neu;
    Letzte_Eingabe_Lesen(neu);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[0], "CAT");
    EXPECT_EQ(Funkstelle.Katalogantenne_Horizontal[0], "Yagi");
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[0], 2.5f);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[3599], 2.5f);
}

TEST_F(LetzteEingabe, OhneOrdnerText162UndDieStationIstÜbernommen) {
    fs::remove_all(ordner.Pfad("Station_data"));
    EXPECT_EQ(Übernehmen(), 0);
    EXPECT_EQ(rek.Texte, Texte{"T162"});
    EXPECT_FALSE(ordner.Vorhanden("Station_data"));
}

TEST(Musterwert, JederSingleWertKommtGleichZurück) {
    std::mt19937 zufall(12345);
    std::string datei;
    std::vector<float> werte = {0.1f, 1e-30f, -3.4028235e38f, 1.17549435e-38f, 1e-45f, 123456.79f, 0.0f, -0.0f};
    while (werte.size() < 200000) {
        const float w = std::bit_cast<float>(static_cast<uint32_t>(zufall()));
        if (std::isfinite(w)) werte.push_back(w);
    }
    for (float w : werte) datei += Musterwert_Text(w) + "\r\n";
    ItemLeser leser(datei);
    for (float w : werte) {
        float gelesen = 1;
        ASSERT_TRUE(leser.Zahl_Lesen(gelesen)) << w;
        ASSERT_EQ(gelesen, w) << Musterwert_Text(w);
    }
    EXPECT_EQ(Musterwert_Text(0.1f), "0.1");
    EXPECT_EQ(Musterwert_Text(-0.0f), "0");
    EXPECT_EQ(Musterwert_Text(12.5f), "12.5");
}

// Pattern values are plain decimal numbers, never exponent forms: digits, at most one point and a
// leading minus.
TEST(Musterwert, ImmerAlsDezimalzahl) {
    struct Fall { float wert; const char* text; } fälle[] = {
        {1e-4f, "0.0001"},
        {-2.5e-7f, "-0.00000025"},
        {1e-45f, "0.000000000000000000000000000000000000000000001"},  // the smallest Single
        {1e20f, "100000000000000000000"},
        {123456790.0f, "123456790"},
        {-0.0625f, "-0.0625"},
        {40.5f, "40.5"},
    };
    for (const auto& f : fälle) EXPECT_EQ(Musterwert_Text(f.wert), f.text) << f.wert;
    std::mt19937 zufall(54321);
    for (int k = 0; k < 20000; ++k) {
        const float w = std::bit_cast<float>(static_cast<uint32_t>(zufall()));
        if (!std::isfinite(w)) continue;
        const std::string t = Musterwert_Text(w);
        ASSERT_EQ(t.find_first_not_of("-.0123456789"), std::string::npos) << t;
        ASSERT_LE(std::count(t.begin(), t.end(), '.'), 1) << t;
    }
}

// ---------------------------------------------------------------- the reader on plain texts

TEST_F(LetzteEingabe, LesenInDasAndereMinutenformatUndDieAndereReihenfolge) {
    form.Wählen(Option::AHKat);
    form[K::KatH] = "Yagi";
    ASSERT_EQ(Übernehmen(), 0);
    Antennendiagramme = {};
    Funkstelle = {};
    Laufparameter.Modellname.clear();

    Programmeinstellungen.Länge_Zuerst = 1;
    Programmeinstellungen.Minuten_Dezimal = 1;
    Eingabefelder neu;
    Letzte_Eingabe_Lesen(neu);
    EXPECT_TRUE(rek.Texte.empty());
    // longitude in the first group now, minutes as decimal minutes
    EXPECT_EQ(neu[K::Deg1], "2");
    EXPECT_EQ(neu[K::NSEW1], "E");
    EXPECT_EQ(neu[K::Min1], "20.000");
    EXPECT_EQ(neu[K::Sec1], "0");
    EXPECT_EQ(neu[K::Deg2], "48");
    EXPECT_EQ(neu[K::NSEW2], "N");
    EXPECT_EQ(neu[K::Min2], "30.258");  // 30 + 15.5 / 60 = 30.2583
    EXPECT_EQ(neu[K::Sec2], "0");
    EXPECT_EQ(neu[K::Fst_Name], "Sender Nord, Kanal 5");
    EXPECT_EQ(neu[K::MSL], "");
    EXPECT_EQ(neu[K::TxLD], "kW");
    EXPECT_TRUE(neu.Gewählt(Option::AHKat));
    EXPECT_TRUE(neu.Gewählt(Option::AVR));
    EXPECT_EQ(neu[K::KatH], "Yagi");
    EXPECT_TRUE(neu.Sichtbar[static_cast<size_t>(K::KatH)]);
    EXPECT_FALSE(neu.Frei[static_cast<size_t>(K::KatH)]);
    EXPECT_FALSE(neu.Sichtbar[static_cast<size_t>(K::HCMH)]);
    EXPECT_EQ(neu[K::AziE], "120.5");
    EXPECT_EQ(neu[K::BerMA], "T54");
    EXPECT_EQ(neu[K::SetLE], "100");
    EXPECT_EQ(neu.Fokus, K::Fst_Name);
    // the record and the tables as the file holds them
    EXPECT_EQ(Funkstelle.Breite_Sekunden[0], "15.5");
    EXPECT_EQ(Laufparameter.Modellname, MODELL_TERVOLD);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[3599], 899.75f);
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, JA);
    EXPECT_EQ(Eingabesteuerung.Koordinatenformat_Gespeichert, 1);
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, 0);

    // stored in decimal minutes, read into minutes and seconds
    ordner.Schreiben("Station_data/Last_Input.dat", Kopf("ND", "", "000ND00", "ND", "", "000ND00"));
    std::string d = Datei();
    d.replace(d.find("\"30\"\r\n\"15.5\""), 12, "\"12.500\"\r\n\"0\"");
    d.replace(d.size() - 3, 1, "1");
    ordner.Schreiben("Station_data/Last_Input.dat", d);
    Programmeinstellungen.Minuten_Dezimal = 0;
    Programmeinstellungen.Länge_Zuerst = 0;
    Eingabefelder dms;
    Letzte_Eingabe_Lesen(dms);
    EXPECT_EQ(dms[K::Min1], "12");
    EXPECT_EQ(dms[K::Sec1], "30.0");
    EXPECT_EQ(dms[K::Min2], "20");
    EXPECT_EQ(dms[K::Sec2], "0.0");
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, JA);  // nothing clears it but the commit and the form
}

// Decimal minutes that no whole number of minutes can hold make the file count as damaged when
// they are to be split into minutes and seconds; the boxes are not filled.
TEST_F(LetzteEingabe, DezimalminutenJenseitsJederGanzzahlGeltenAlsBeschädigt) {
    for (const char* minuten : {"1e37", "-1e37", "9.3e18", "1e308"}) {
        SCOPED_TRACE(minuten);
        std::string d = Kopf("ND", "", "000ND00", "ND", "", "000ND00");
        d.replace(d.find("\"2\"\r\n\"E\"\r\n\"20\""), 14, std::string("\"2\"\r\n\"E\"\r\n\"") + minuten + "\"");
        d.replace(d.size() - 3, 1, "1");  // stored in decimal minutes
        ordner.Schreiben("Station_data/Last_Input.dat", d);
        Programmeinstellungen.Minuten_Dezimal = 0;
        rek.Texte.clear();
        Eingabefelder neu;
        neu[K::Fst_Name] = "bleibt";
        Letzte_Eingabe_Lesen(neu);
        EXPECT_EQ(rek.Texte, Texte{"T164"});
        EXPECT_EQ(neu[K::Fst_Name], "bleibt");
        EXPECT_EQ(neu[K::Min1], "");
        EXPECT_EQ(neu[K::Min2], "");
        EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, 0);
    }
    // the largest minutes that still split are taken
    std::string d = Kopf("ND", "", "000ND00", "ND", "", "000ND00");
    d.replace(d.find("\"2\"\r\n\"E\"\r\n\"20\""), 14, "\"2\"\r\n\"E\"\r\n\"9.2e18\"");
    d.replace(d.size() - 3, 1, "1");
    ordner.Schreiben("Station_data/Last_Input.dat", d);
    rek.Texte.clear();
    Eingabefelder neu;
    Letzte_Eingabe_Lesen(neu);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(neu[K::Min2], "9200000000000000000");
    EXPECT_EQ(neu[K::Sec2], "0.0");
}

TEST_F(LetzteEingabe, ZweiteStationLässtDieLaufwerteDerBoxen) {
    ASSERT_EQ(Übernehmen(), 0);
    Laufparameter.Aktuelle_Funkstelle = 1;
    Eingabefelder neu;
    neu[K::RxAh] = "7", neu[K::TimeI] = "1", neu[K::SetLE] = "20", neu[K::BerMA] = "T55";
    Letzte_Eingabe_Lesen(neu);
    EXPECT_EQ(neu[K::Fst_Name], "Sender Nord, Kanal 5");
    EXPECT_EQ(neu[K::TxAh], "37");
    EXPECT_EQ(neu[K::RxAh], "7");
    EXPECT_EQ(neu[K::TimeI], "1");
    EXPECT_EQ(neu[K::SetLE], "20");
    EXPECT_EQ(neu[K::BerMA], "T55");
    EXPECT_EQ(neu[K::ErsteE], "");
    EXPECT_EQ(Funkstelle.Funkstelle_Name[1], "Sender Nord, Kanal 5");
    // the run values are read all the same; the next commit takes them from the boxes again
    EXPECT_EQ(Laufparameter.Seitenlänge_Text, "100");
}

TEST_F(LetzteEingabe, FehlendeOderKurzeDatei) {
    Eingabefelder neu;
    neu[K::Fst_Name] = "bleibt";
    Letzte_Eingabe_Lesen(neu);
    EXPECT_EQ(rek.Texte, Texte{"T162\r\nT163"});
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, 0);
    EXPECT_EQ(neu[K::Fst_Name], "bleibt");

    // a file cut inside the pattern block
    form.Wählen(Option::AHKat);
    form[K::KatH] = "Yagi";
    ASSERT_EQ(Übernehmen(), 0);
    std::string d = Datei();
    ordner.Schreiben("Station_data/Last_Input.dat", d.substr(0, d.size() - 100));
    Antennendiagramme = {};
    Eingabesteuerung.Diagramme_Geladen = JA;
    rek.Texte.clear();
    Letzte_Eingabe_Lesen(neu);
    EXPECT_EQ(rek.Texte, Texte{"T164"});
    EXPECT_EQ(neu[K::Fst_Name], "bleibt");  // the boxes are not filled
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, 0);
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, 0);
    // what was read before the failure keeps the file's values
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[3000], 750.0f);
    EXPECT_EQ(Funkstelle.Katalogantenne_Horizontal[0], "Yagi");

    // a value that is no number
    d.replace(d.size() - 8, 6, "x12345");
    ordner.Schreiben("Station_data/Last_Input.dat", d);
    rek.Texte.clear();
    Letzte_Eingabe_Lesen(neu);
    EXPECT_EQ(rek.Texte, Texte{"T164"});

    // the header alone
    ordner.Schreiben("Station_data/Last_Input.dat", Q("Nord") + Q("48"));
    rek.Texte.clear();
    Letzte_Eingabe_Lesen(neu);
    EXPECT_EQ(rek.Texte, Texte{"T164"});
    EXPECT_EQ(Funkstelle.Breite_Grad[0], "48");
}

}  // namespace
