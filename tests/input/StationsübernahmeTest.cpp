// The station commit on the form's texts without a window: defaults, coordinates, terrain height
// and the site-height question, radiated power, HCM codes, thresholds, side length, catalogue
// patterns, the checks the leave handlers would have made, and the equal-frequency check.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../engine/Kachelhelfer.h"
#include "../startup/Arbeitsordner.h"
#include "platform/Meldungen.h"
#include "input/Eingabeformular.h"
#include "input/Letzte_Eingabe.h"
#include "common/Records.h"
#include "input/Stationsübernahme.h"

namespace fs = std::filesystem;

namespace {

using Texte = std::vector<std::string>;
using K = Kasten;

// The value differs from the 0 that the zero tiles of the coordinate test give, so the two kinds
// of terrain cannot be confused.
constexpr int16_t FLACH = 35;  // the generated tile at 48..49 N, 2..3 E is flat

// "Tn" lines joined by CR LF, as the message boxes get them.
std::string Zeilen(std::initializer_list<std::string> teile) {
    std::string s;
    // The break is left out while the result is still empty. An empty part further on therefore
    // yields a blank line, as the site-height question needs, but an empty first part would
    // vanish.
    for (const auto& t : teile) s += (s.empty() ? "" : "\r\n") + t;
    return s;
}

// The second line joins two numbered texts, 150 and 14, and a closing bracket.
const std::string GELÄNDE_FEHLT = "T149\r\nT150T14)\r\nT151";

// Each test fills the boxes in form, calls Übernehmen and then looks at three things: the global
// records, the recorded messages and the last-input file. The records outlive a test, so SetUp has
// to clear them before anything else is set.
class Übernahme : public ::testing::Test {
protected:
    void SetUp() override {
        Startzustand_Zurücksetzen();
        Sprachtexte_Nummern();
        Funkstelle = {};
        Laufparameter = {};
        Antennendiagramme = {};
        Stationsdiagramme = {};
        Laufparameter.Anzahl_Funkstellen = 1;
        Laufparameter.Modellname = MODELL_TERVOLD;  // the form's load chooses the statistical model
        // The data path must be set before the next call, which writes the tile beneath it. The
        // tile arguments are longitude 2, then latitude 48.
        Pfade.Datenpfad = ordner.Pfad("daten");
        kachel::Schreiben(Pfade.Datenpfad, "TOPO", 2, 48, [](int, int) -> int16_t { return FLACH; });
        // The last-input file goes into this folder, and the catalogue patterns are read from the
        // next one.
        fs::create_directory(ordner.Pfad("Station_data"));
        fs::create_directory(ordner.Pfad("Antenna_data"));
        // what the form's load puts into the pattern boxes
        form[K::HCMH] = form[K::HCMV] = "000ND00";
        form[K::AziE] = form[K::EleE] = "0.0";
        // T54 stands for the statistical model in this box and T55 for the fixed-link model; the
        // box decides over Laufparameter.Modellname set above.
        form[K::BerMA] = "T54";
        // The two degree boxes are the smallest input that a commit accepts; the rest may stay
        // empty and receives defaults.
        form[K::Deg1] = "48";
        form[K::Deg2] = "2";
    }

    int16_t Übernehmen() {
        // The start value is neither 0 for taken nor 1 for refused, so a commit that left the
        // result unset would fail the comparison.
        int16_t fehlgeschlagen = -7;
        Eingaben_Übernehmen(form, fehlgeschlagen);
        return fehlgeschlagen;
    }
    // The file serves as the mark of a completed commit: the tests expect it after a success and
    // expect none after a refusal.
    bool Letzte_Vorhanden() const { return ordner.Vorhanden("Station_data/Last_Input.dat"); }

    Arbeitsordner ordner;
    // The recorder stands in for the message boxes: plain messages gather in Texte, questions in
    // Fragen_Texte, and Antworten supplies the replies. The lists grow from commit to commit, so a
    // test with several commits clears them in between.
    Meldungsrekorder rek;
    Eingabefelder form;
};

// ---------------------------------------------------------------- defaults

TEST_F(Übernahme, NurDieGradeGebenDieVorgabenDerStation) {
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_TRUE(rek.Texte.empty());
    const auto& f = Funkstelle;
    const auto& l = Laufparameter;
    EXPECT_EQ(f.Breite_NS[0], "N");
    EXPECT_EQ(f.Länge_EW[0], "E");
    for (const std::string* t : {&f.Breite_Minuten[0], &f.Breite_Sekunden[0], &f.Länge_Minuten[0], &f.Länge_Sekunden[0]})
        EXPECT_EQ(*t, "0");
    // With minutes and seconds defaulting to 0, the bare degrees 48 and 2 are the whole
    // coordinate.
    EXPECT_DOUBLE_EQ(f.Breite_Dezimal[0], 48.0);
    EXPECT_DOUBLE_EQ(f.Länge_Dezimal[0], 2.0);
    EXPECT_EQ(f.Sendeantennenhöhe_Text[0], "10");
    EXPECT_EQ(f.Sendeantennenhöhe[0], 10.0);
    EXPECT_EQ(l.Empfangsantennenhöhe_Text, "2");
    EXPECT_EQ(l.Empfangsantennenhöhe, 2.0);
    // The site height has no default and stays empty, so there is nothing to compare with the
    // terrain and no question is asked.
    EXPECT_EQ(f.Standorthöhe_Text[0], "");
    EXPECT_EQ(f.Geländehöhe_Standort[0], FLACH);
    EXPECT_EQ(f.Frequenz_Text[0], "150");
    EXPECT_EQ(f.Frequenz_MHz[0], 150);
    EXPECT_EQ(f.Leistung_Text[0], "10");
    EXPECT_EQ(f.Leistung_Einheit[0], "W");
    // The default of 10 W is 10 dBW, with no loss, no gain and reference E.
    EXPECT_NEAR(f.ERP_Funkstelle[0], 10.0, 1e-12);
    EXPECT_EQ(f.Kabeldämpfung_Text[0], "0");
    EXPECT_EQ(f.Antennengewinn_Text[0], "0");
    EXPECT_EQ(f.Gewinn_Bezug[0], "E");
    EXPECT_EQ(f.Diagrammart_Horizontal[0], "ND");
    EXPECT_EQ(f.Diagrammart_Vertikal[0], "ND");
    // No pattern option was chosen, so the commit selects the one for no directivity in both
    // planes, which the record stores as ND.
    EXPECT_TRUE(form.Gewählt(Option::AHR));
    EXPECT_TRUE(form.Gewählt(Option::AVR));
    EXPECT_EQ(f.HCM_Code_Horizontal[0], "000ND00");
    EXPECT_EQ(f.Antennen_Azimut_Text[0], "0.0");
    EXPECT_EQ(l.Modellname, MODELL_TERVOLD);
    EXPECT_EQ(l.Zeitprozent_Text, "10");
    EXPECT_EQ(l.Zeitprozent, 10);
    EXPECT_EQ(l.Schwelle1_Text, "10");
    EXPECT_EQ(l.Schwelle2_Text, "20");
    EXPECT_EQ(l.Schwelle3_Text, "30");
    EXPECT_EQ(l.Schwelle3, 30.0f);
    EXPECT_EQ(l.Seitenlänge_Text, "50");
    // the boxes of thresholds and side length show what was taken; the others stay empty
    EXPECT_EQ(form[K::ErsteE], "10");
    EXPECT_EQ(form[K::DritteE], "30");
    EXPECT_EQ(form[K::SetLE], "50");
    EXPECT_EQ(form[K::TxAh], "");
    EXPECT_EQ(form[K::TxF], "");
    EXPECT_TRUE(Letzte_Vorhanden());
}

TEST_F(Übernahme, SchwellenVorgabenDesZweitenModells) {
    // The model has to be settled before the empty thresholds are filled; taken in the other
    // order, they would get 10, 20 and 30.
    form[K::BerMA] = "T55";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(Laufparameter.Modellname, MODELL_RIFU);
    EXPECT_EQ(Laufparameter.Schwelle1_Text, "-120");
    EXPECT_EQ(Laufparameter.Schwelle2_Text, "-110");
    EXPECT_EQ(Laufparameter.Schwelle3_Text, "-100");
    EXPECT_EQ(form[K::ZweiteE], "-110");
}

// ---------------------------------------------------------------- radiated power

struct Leistungsfall {
    // The five inputs are box texts, so an empty one stands for a box the user left blank and
    // calls for its default.
    const char *leistung, *einheit, *kabel, *gewinn, *bezug;
    double erp;
};

TEST_F(Übernahme, ERPAusLeistungEinheitKabelGewinnUndBezug) {
    const Leistungsfall fälle[] = {
        {"8", "W", "0", "0", "E", 9.030899869919435},  // 30 lg 2
        {"1", "kW", "3", "6", "I", 30.85},
        {"25", "dBm", "", "", "", -5.0},
        {"0", "dBW", "", "", "", 0.0},
        {"-3", "dBW", "1", "2", "E", -2.0},
        {"100", "mW", "", "", "", -10.0},
        {"5", "pW", "", "", "", -113.01029995663981},  // 10 lg 5 - 120
        {"2", "MW", "0.5", "", "", 62.51029995663981},  // 60 + 10 lg 2 - 0.5
        {"3", "dBkW", "", "", "I", 33 - 2.15},
        {"", "", "", "", "", 10.0},  // 10 W
    };
    // The five boxes are rewritten in each round, so nothing carries over. With -3 dBW, a loss of
    // 1 and a gain of 2 the result is -3 - 1 + 2 = -2.
    for (const auto& fall : fälle) {
        form[K::TxLstg] = fall.leistung;
        form[K::TxLD] = fall.einheit;
        form[K::KaDä] = fall.kabel;
        form[K::AntGW] = fall.gewinn;
        form[K::BezA] = fall.bezug;
        ASSERT_EQ(Übernehmen(), 0) << fall.leistung << fall.einheit;
        EXPECT_NEAR(Funkstelle.ERP_Funkstelle[0], fall.erp, 1e-9) << fall.leistung << " " << fall.einheit;
    }
    EXPECT_TRUE(rek.Texte.empty());
}

// The fixed-link model refers every gain to the isotropic radiator, whatever filled the boxes.
TEST_F(Übernahme, RiFuRechnetImmerMitDemBezugI) {
    form[K::BerMA] = "T55";
    for (const char* bezug : {"E", "", "I"}) {
        form[K::BezA] = bezug;
        ASSERT_EQ(Übernehmen(), 0) << bezug;
        EXPECT_EQ(Funkstelle.Gewinn_Bezug[0], "I") << bezug;
        // The default power of 10 W is 10 dBW, and the forced reference takes off 2.15 even when
        // the box says E, which gives 7.85.
        EXPECT_NEAR(Funkstelle.ERP_Funkstelle[0], 10 - 2.15, 1e-12) << bezug;
    }
    EXPECT_EQ(Laufparameter.Modellname, MODELL_RIFU);
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(Übernahme, LeistungNullInWattWirdAbgelehnt) {
    for (const char* einheit : {"W", "mW", "pW", "kW", "MW"}) {
        rek.Texte.clear();
        // kW is the one unit here that starts with k, so it alone tests a negative power; the
        // others test zero.
        form[K::TxLstg] = einheit[0] == 'k' ? "-1" : "0";
        form[K::TxLD] = einheit;
        // The focus is cleared first so that a value found afterwards could come from this commit
        // alone.
        form.Fokus.reset();
        EXPECT_EQ(Übernehmen(), 1) << einheit;
        EXPECT_EQ(rek.Texte, Texte{"T315"}) << einheit;
        EXPECT_FALSE(form.Fokus.has_value());  // the focus stays
    }
    // The file is absent after five refusals, so a refused power stops the commit before the input
    // is saved.
    EXPECT_FALSE(Letzte_Vorhanden());
}

// ---------------------------------------------------------------- coordinates

struct Koordinatenfall {
    // With 1 in the first field the first group of boxes holds the longitude; with 1 in the second
    // the minutes carry decimals. The fields ending in 1 and 2 are box groups, not latitude and
    // longitude.
    int16_t länge_zuerst, minuten_dezimal;
    const char *deg1, *ns1, *min1, *sec1, *deg2, *ns2, *min2, *sec2;
    double breite, länge;
};

TEST_F(Übernahme, DezimalkoordinatenInBeidenMinutenformatenUndBeidenReihenfolgen) {
    // A commit needs terrain at the station, and a tile is named by its lower left corner.
    // Rounding down puts 7.25 W into the tile at -8 and 50.51 S into the one at -51.
    kachel::Nullen(Pfade.Datenpfad, "TOPO", -8, 50);
    kachel::Nullen(Pfade.Datenpfad, "TOPO", 7, -51);
    const Koordinatenfall fälle[] = {
        {0, 0, "50", "N", "30", "0", "7", "W", "15", "0", 50.5, -7.25},
        {0, 0, "50", "N", "30", "36", "7", "W", "15", "18", 50.51, -7.255},
        {0, 1, "50", "N", "30.6", "", "7", "W", "15.3", "", 50.51, -7.255},
        {1, 0, "7", "E", "15", "18", "50", "S", "30", "36", -50.51, 7.255},
        {1, 1, "7", "E", "15.3", "", "50", "S", "30.6", "", -50.51, 7.255},
        {0, 0, "50", "", "", "", "7", "W", "30", "", 50.0, -7.5},
        // decimal minutes have no seconds, whatever the hidden seconds box still holds
        {0, 1, "50", "N", "30", "30", "7", "W", "15", "12", 50.5, -7.25},
    };
    for (const auto& c : fälle) {
        Programmeinstellungen.Länge_Zuerst = c.länge_zuerst;
        Programmeinstellungen.Minuten_Dezimal = c.minuten_dezimal;
        // Saved format and setting are kept equal, so the minutes are not converted and each row
        // is read as written. As decimal minutes, 30.6 / 60 gives 0.51, the same as 30 minutes 36
        // seconds.
        Eingabesteuerung.Koordinatenformat_Gespeichert = c.minuten_dezimal;
        form[K::Deg1] = c.deg1, form[K::NSEW1] = c.ns1, form[K::Min1] = c.min1, form[K::Sec1] = c.sec1;
        form[K::Deg2] = c.deg2, form[K::NSEW2] = c.ns2, form[K::Min2] = c.min2, form[K::Sec2] = c.sec2;
        ASSERT_EQ(Übernehmen(), 0) << c.deg1 << " " << c.min1;
        EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], c.breite, 1e-12) << c.deg1 << " " << c.min1;
        EXPECT_NEAR(Funkstelle.Länge_Dezimal[0], c.länge, 1e-12) << c.deg1 << " " << c.min1;
        EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], 0);
    }
    // the texts go by meaning, whatever group held them
    EXPECT_EQ(Funkstelle.Breite_Grad[0], "50");
    EXPECT_EQ(Funkstelle.Länge_EW[0], "W");
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(Übernahme, DezimalminutenAusDemGespeichertenFormatWerdenEinmalUmgewandelt) {
    // the boxes were filled in decimal minutes, the setting is now minutes and seconds
    Eingabesteuerung.Koordinatenformat_Gespeichert = 1;
    form[K::Min1] = "12.5";
    form[K::Sec1] = "0";
    form[K::Min2] = "7.25";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(form[K::Min1], "12");
    EXPECT_EQ(form[K::Sec1], "30.0");
    EXPECT_EQ(form[K::Min2], "07");
    EXPECT_EQ(form[K::Sec2], "15.0");
    EXPECT_EQ(Funkstelle.Breite_Minuten[0], "12");
    EXPECT_EQ(Funkstelle.Breite_Sekunden[0], "30.0");
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 48 + 12.5 / 60, 1e-12);
    EXPECT_NEAR(Funkstelle.Länge_Dezimal[0], 2 + 7.25 / 60, 1e-12);
    // The saved format must follow the conversion. If it stayed at 1, the next commit would take
    // the converted minutes for decimal ones and convert them again.
    EXPECT_EQ(Eingabesteuerung.Koordinatenformat_Gespeichert, 0);
    // a second commit of the same boxes keeps them
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(form[K::Min1], "12");
    EXPECT_EQ(form[K::Sec1], "30.0");

    // and the other way: minutes and seconds into decimal minutes
    Programmeinstellungen.Minuten_Dezimal = 1;
    form[K::Min1] = "12";
    form[K::Sec1] = "30";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(form[K::Min1], "12.500");
    EXPECT_EQ(form[K::Sec1], "0");
    EXPECT_EQ(form[K::Min2], "7.250");
    EXPECT_EQ(Funkstelle.Länge_Minuten[0], "7.250");
    EXPECT_EQ(Funkstelle.Länge_Sekunden[0], "0");
    EXPECT_EQ(Eingabesteuerung.Koordinatenformat_Gespeichert, 1);
}

// ---------------------------------------------------------------- terrain height

TEST_F(Übernahme, GeländehöheAusDemProbegeländeInBeidenMinutenformaten) {
    // The sample data replaces the generated tile for this test. The macro has to be a string
    // literal, because it is joined to the path by writing the two side by side.
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    // on Lake Erie north of Cleveland: the water surface of the tile lies at 173 m
    form[K::Deg1] = "41", form[K::NSEW1] = "N", form[K::Min1] = "34", form[K::Sec1] = "48";
    form[K::Deg2] = "81", form[K::NSEW2] = "W", form[K::Min2] = "42", form[K::Sec2] = "0";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 41.58, 1e-12);
    EXPECT_NEAR(Funkstelle.Länge_Dezimal[0], -81.7, 1e-12);
    EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], 173);

    // The height is reset so that the second 173 must be read anew and cannot be left over from
    // the first commit. 34.800 minutes are the same place as 34 minutes 48 seconds.
    Funkstelle.Geländehöhe_Standort[0] = 0;
    Programmeinstellungen.Minuten_Dezimal = 1;
    Eingabesteuerung.Koordinatenformat_Gespeichert = 1;
    form[K::Min1] = "34.800", form[K::Sec1] = "";
    form[K::Min2] = "42.000", form[K::Sec2] = "";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 41.58, 1e-12);
    EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], 173);
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(Übernahme, OhneGeländeWirdNichtÜbernommen) {
    // A recognisable old height shows that a failed lookup does not overwrite the record.
    Funkstelle.Geländehöhe_Standort[0] = 77;
    form[K::Deg1] = "45";  // no tile there
    EXPECT_EQ(Übernehmen(), 1);
    EXPECT_EQ(rek.Texte, Texte{GELÄNDE_FEHLT});
    EXPECT_EQ(form.Fokus, K::Deg1);
    EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], 77);
    // the steps before stay done
    EXPECT_DOUBLE_EQ(Funkstelle.Breite_Dezimal[0], 45.0);
    EXPECT_FALSE(Letzte_Vorhanden());

    rek.Texte.clear();
    Pfade.Datenpfad.clear();
    // Latitude 48 has a tile again, so this refusal comes from the cleared data path alone.
    form[K::Deg1] = "48";
    EXPECT_EQ(Übernehmen(), 1);
    EXPECT_EQ(rek.Texte, Texte{GELÄNDE_FEHLT});
}

TEST_F(Übernahme, StandorthöheUngleichGeländeFragtNach) {
    // equal: no question
    form[K::MSL] = "35";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_TRUE(rek.Texte.empty());

    const std::string frage = Zeilen({"T152", "T153 36 m.", "T154 35 m.", "", "T155", "T156"});
    // One metre of difference is enough to raise the question.
    form[K::MSL] = "36";
    rek.Antworten = {false};
    // The commit above already wrote this file. Without the removal, the check for its absence
    // would fail for the wrong reason.
    fs::remove(ordner.Pfad("Station_data/Last_Input.dat"));
    EXPECT_EQ(Übernehmen(), 1);
    EXPECT_EQ(rek.Fragen_Texte, Texte{frage});
    EXPECT_EQ(form.Fokus, K::MSL);
    EXPECT_FALSE(Letzte_Vorhanden());

    // A yes lets the commit go on. The entered 36 is kept as text, but the terrain height stays
    // the 35 of the tile. Fragen_Texte was not cleared, so the question appears twice.
    rek.Antworten = {true};
    EXPECT_EQ(Übernehmen(), 0);
    EXPECT_EQ(rek.Fragen_Texte, (Texte{frage, frage}));
    EXPECT_EQ(Funkstelle.Standorthöhe_Text[0], "36");
    EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], FLACH);
    EXPECT_TRUE(Letzte_Vorhanden());

    // the text as entered, the height as the pattern "####0" writes it
    rek.Fragen_Texte.clear();
    form[K::MSL] = "-0.5";
    EXPECT_EQ(Übernehmen(), 0);
    EXPECT_EQ(rek.Fragen_Texte, Texte{Zeilen({"T152", "T153 -0.5 m.", "T154 35 m.", "", "T155", "T156"})});
}

// ---------------------------------------------------------------- frequency, HCM codes

TEST_F(Übernahme, FrequenzInGanzenMHzHalbeZurGeradenZahl) {
    // The second value is 32 bits wide because 40000 does not fit into 16. 30.5 goes down to 30
    // and 31.5 up to 32, both to the even neighbour.
    const std::pair<const char*, int32_t> fälle[] = {{"150", 150}, {"30", 30}, {"100.2", 100}, {"30.5", 30},
                                                     {"31.5", 32}, {"32.5", 32}, {"40000", 40000}};
    for (auto [text, mhz] : fälle) {
        form[K::TxF] = text;
        ASSERT_EQ(Übernehmen(), 0) << text;
        EXPECT_EQ(Funkstelle.Frequenz_MHz[0], mhz) << text;
    }
}

TEST_F(Übernahme, HCMCodes) {
    // HCM option with an empty code: a warning, then no directivity
    form.Wählen(Option::AHHCM);
    form[K::HCMH] = "";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(rek.Texte, Texte{"T317"});
    EXPECT_EQ(form[K::HCMH], "000ND00");
    EXPECT_EQ(Funkstelle.HCM_Code_Horizontal[0], "000ND00");
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[0], "HCM");

    rek.Texte.clear();
    // The horizontal box was filled by the commit before, so the vertical plane alone is reported
    // now, with its own text.
    form.Wählen(Option::AVHCM);
    form[K::HCMV] = "";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(rek.Texte, Texte{"T318"});

    rek.Texte.clear();
    form[K::HCMV] = "030EA00";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(Funkstelle.HCM_Code_Vertikal[0], "030EA00");

    // a code the attenuation refuses, in either plane
    for (K box : {K::HCMH, K::HCMV}) {
        form[K::HCMH] = form[K::HCMV] = "030EA00";
        form[box] = "066EA00";
        rek.Texte.clear();
        EXPECT_EQ(Übernehmen(), 1);
        EXPECT_EQ(rek.Texte, Texte{"066EA00 T316"});
    }
}

// ---------------------------------------------------------------- thresholds, side length

struct Schwellenfall {
    const char* modell;
    const char *s1, *s2, *s3;
    // An empty list means that the commit must succeed; the loop derives the expected result code
    // from it.
    Texte meldungen;
    const char* box1;  // the first box afterwards
};

// A value given in the other model's unit is shifted by 145.8 in these rows: 30 becomes -115.8 for
// T55, and -120 becomes 25.8 for T54. Range and order are then checked. Equal neighbours are
// refused, with T319 for the second threshold and T320 for the third; when both are wrong, T319
// alone appears.
TEST_F(Übernahme, SchwellenInDerEinheitDesModellsUndSteigend) {
    const Schwellenfall fälle[] = {
        {"T54", "10", "20", "20", {"T320"}, "10"},
        {"T54", "20", "20", "30", {"T319"}, "20"},
        {"T55", "-130", "-140", "-150", {"T319"}, "-130"},
        {"T55", "30", "40", "50", {}, "-115.8"},
        {"T54", "-120", "-110", "-100", {}, "25.8"},
        {"T54", "-40", "", "", {"T310"}, "-40"},  // -40 stays, and is below the statistical range
        {"T54", "101", "", "", {"T310"}, "101"},
        {"T55", "-80", "", "", {"T311"}, "-80"},
        {"T55", "-171", "", "", {"T311"}, "-171"},
        {"T54", "-20", "0", "100", {}, "-20"},
        {"T55", "-170", "-100", "-90", {}, "-170"},
    };
    for (const auto& c : fälle) {
        rek.Texte.clear();
        form[K::BerMA] = c.modell;
        form[K::ErsteE] = c.s1, form[K::ZweiteE] = c.s2, form[K::DritteE] = c.s3;
        form.Fokus.reset();
        EXPECT_EQ(Übernehmen(), c.meldungen.empty() ? 0 : 1) << c.s1 << " " << c.s2 << " " << c.s3;
        EXPECT_EQ(rek.Texte, c.meldungen) << c.s1 << " " << c.s2 << " " << c.s3;
        EXPECT_EQ(form[K::ErsteE], c.box1);
        // The focus is checked for the two range messages, where the first box is at fault. The
        // test for an empty list has to come first, because reading element 0 of an empty vector
        // is undefined.
        if (!c.meldungen.empty() && (c.meldungen[0] == "T310" || c.meldungen[0] == "T311")) {
            EXPECT_EQ(form.Fokus, K::ErsteE);
        }
    }
    // the converted value is the Single of its text
    form[K::BerMA] = "T55";
    // One threshold is in the foreign unit while the other two already fit, so each is converted
    // by itself. The comparison is exact: the float must come from the text -115.8, as a
    // subtraction in float could end in a neighbouring value.
    form[K::ErsteE] = "30", form[K::ZweiteE] = "-110", form[K::DritteE] = "-100";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(Laufparameter.Schwelle1_Text, "-115.8");
    EXPECT_EQ(Laufparameter.Schwelle1, -115.8f);
}

TEST_F(Übernahme, SeitenlängeZwischen10Und2000) {
    const std::pair<const char*, const char*> fälle[] = {
        {"5", "10"}, {"2500", "2000"}, {"", "50"}, {"10", "10"}, {"2000", "2000"}, {"75.5", "75.5"}};
    // The empty box must get its default before the limits are applied. In the other order it
    // would count as 0 and end at 10 instead of 50. The box is rewritten too, so it shows the
    // value that was taken.
    for (auto [text, ergebnis] : fälle) {
        form[K::SetLE] = text;
        ASSERT_EQ(Übernehmen(), 0);
        EXPECT_EQ(Laufparameter.Seitenlänge_Text, ergebnis) << text;
        EXPECT_EQ(form[K::SetLE], ergebnis) << text;
    }
}

// ---------------------------------------------------------------- checks the leave handlers make

struct Prüffall {
    K box;
    const char* text;
    const char* modell;
    std::string meldung;  // empty: committed
};

// These limits have to hold even if no box was ever left, for example when its text was set by the
// program. 10.4 is refused as a percentage, so the number is not rounded to 10 first.
TEST_F(Übernahme, PrüftWasDieVerlassenPrüfungenBewachen) {
    const Prüffall fälle[] = {
        {K::TimeI, "5", "T54", "T309"},
        {K::TimeI, "-", "T54", "T309"},
        {K::TimeI, "10.4", "T54", "T309"},
        {K::TimeI, "50", "T54", ""},
        {K::TimeI, "1", "T54", ""},
        {K::TimeI, "5", "T55", ""},  // the fixed-link model has no time percentage
        {K::TxF, "29", "T54", "T298"},
        {K::TxF, "29.99", "T54", "T298"},
        {K::TxF, "30", "T54", ""},
        {K::TxLD, "watt", "T54", "T299\r\nT300\r\nT301"},
        {K::TxLD, "dBM", "T54", "T299\r\nT300\r\nT301"},
        {K::TxLD, "dBkW", "T54", ""},
        {K::AntGW, "70.5", "T54", "T303"},
        {K::AntGW, "-20.5", "T54", "T303"},
        {K::AntGW, "-20", "T54", ""},
        {K::AntGW, "70", "T54", ""},
    };
    for (const auto& c : fälle) {
        // A new set of boxes per row keeps the bad text of one row out of the next.
        Eingabefelder neu;
        neu[K::HCMH] = neu[K::HCMV] = "000ND00";
        neu[K::Deg1] = "48";
        neu[K::Deg2] = "2";
        neu[K::BerMA] = c.modell;
        // The box under test is set last, so it wins over the values filled in above.
        neu[c.box] = c.text;
        form = neu;
        rek.Texte.clear();
        // Accepted rows write this file, so it is removed first; its presence afterwards then
        // belongs to this row.
        fs::remove(ordner.Pfad("Station_data/Last_Input.dat"));
        const bool angenommen = c.meldung.empty();
        EXPECT_EQ(Übernehmen(), angenommen ? 0 : 1) << Kastenname(c.box) << " " << c.text;
        EXPECT_EQ(rek.Texte, angenommen ? Texte{} : Texte{c.meldung}) << Kastenname(c.box) << " " << c.text;
        EXPECT_EQ(Letzte_Vorhanden(), angenommen) << Kastenname(c.box) << " " << c.text;
        if (!angenommen) {
            // A refused text gets the focus, so the user lands in the box to correct.
            EXPECT_EQ(form.Fokus, c.box) << Kastenname(c.box) << " " << c.text;
        }
    }
}

// ---------------------------------------------------------------- catalogue patterns

// 3600 lines: value k as k / 4 written with four decimals (the table holds numbers, not texts).
std::string Viertel(int n = 3600) {
    std::string s;
    const char* teile[] = {".0000", ".2500", ".5000", ".7500"};
    // Integer division gives the whole part and the remainder picks the quarter: k = 3599 gives
    // 899 and .7500. Quarters are exact in binary, which lets the tests compare floats with
    // EXPECT_EQ.
    for (int k = 0; k < n; ++k) s += std::to_string(k / 4) + teile[k % 4] + "\r\n";
    return s;
}
// 3600 lines holding the same number.
std::string Gleich(const std::string& wert) {
    std::string s;
    for (int k = 0; k < 3600; ++k) s += wert + "\r\n";
    return s;
}

// Antennendiagramme holds the patterns of the station being committed, while Stationsdiagramme
// keeps a pair for each station. The second commit may overwrite the first but must leave entry 0
// of the second alone.
TEST_F(Übernahme, KatalogdiagrammeJeStation) {
    ordner.Schreiben("Antenna_data/Yagi.dat", Viertel());
    ordner.Schreiben("Antenna_data/Dipol.dat", Gleich("3"));
    ordner.Schreiben("Antenna_data/Kreuz.dat", Gleich("7.5"));
    Laufparameter.Anzahl_Funkstellen = 2;
    form.Wählen(Option::AHKat);
    form.Wählen(Option::AVKat);
    form[K::KatH] = "Yagi";
    form[K::KatV] = "Dipol";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[0], "CAT");
    EXPECT_EQ(Funkstelle.Katalogantenne_Horizontal[0], "Yagi");
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[3599], 899.75f);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal[0], 3.0f);

    // the next station with other patterns: each keeps its own pair
    Laufparameter.Aktuelle_Funkstelle = 1;
    // The second station has no horizontal pattern, so the name Yagi left in its box plays no
    // part.
    form.Wählen(Option::AHR);
    form[K::KatV] = "Kreuz";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal[100], 7.5f);
    EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Horizontal[1], 0.25f);
    EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Horizontal[3599], 899.75f);
    EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Vertikal[2000], 3.0f);
    EXPECT_EQ(Stationsdiagramme[1].Katalogdiagramm_Vertikal[2000], 7.5f);
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, 0);
}

TEST_F(Übernahme, KatalogdateiFehltOderIstZuKurz) {
    ordner.Schreiben("Antenna_data/Kurz.dat", Viertel(3599));
    // 100 good lines, one bad one and 3499 more make 3600 lines, so the file has the full length
    // and fails on its content.
    ordner.Schreiben("Antenna_data/Kaputt.dat", Viertel(100) + "abc\r\n" + Viertel(3499));
    Antennendiagramme.Katalogdiagramm_Horizontal.fill(5);
    const std::pair<const char*, const char*> fälle[] = {
        {"", "T321"}, {"Fehlt", "T321"}, {"../Antenna_data/Kurz", "T321"}, {"Kurz", "T323"}, {"Kaputt", "T323"}};
    form.Wählen(Option::AHKat);
    // The name with ../ leads to the short file, which would give T323 if it were read. T321 shows
    // that the name is refused before any reading.
    for (auto [name, meldung] : fälle) {
        rek.Texte.clear();
        form[K::KatH] = name;
        EXPECT_EQ(Übernehmen(), 1) << name;
        EXPECT_EQ(rek.Texte, Texte{meldung}) << name;
    }
    EXPECT_FALSE(Letzte_Vorhanden());
    // the same texts serve the vertical plane
    form.Wählen(Option::AHR);
    form.Wählen(Option::AVKat);
    form[K::KatV] = "Kurz";
    rek.Texte.clear();
    EXPECT_EQ(Übernehmen(), 1);
    EXPECT_EQ(rek.Texte, Texte{"T323"});
}

TEST_F(Übernahme, GeladeneDiagrammeWerdenNichtNeuGelesen) {
    // the last input brought the tables; the name in the box has no file here
    Eingabesteuerung.Diagramme_Geladen = JA;
    Antennendiagramme.Katalogdiagramm_Horizontal.fill(2.5f);
    form.Wählen(Option::AHKat);
    form[K::KatH] = "Anderswo";
    ASSERT_EQ(Übernehmen(), 0);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Horizontal[1234], 2.5f);
    // The flag covers a single commit. If it stayed set, a newly chosen name would be saved with
    // the old table.
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, 0);
    const std::string datei = ordner.Lesen("Station_data/Last_Input.dat");
    EXPECT_NE(datei.find("\"Anderswo\"\r\n"), std::string::npos);
    // Five characters are 2.5 and the line break, so the file ends with a value of the table and
    // not just with its name.
    EXPECT_EQ(datei.substr(datei.size() - 5), "2.5\r\n");
}

// ---------------------------------------------------------------- equal frequencies, catalogue names

TEST(GleicheFrequenz, ZweiStationenAufDerselbenGanzenMHz) {
    struct Fall {
        // The rows place the equal pair at the ends, side by side and in the last two of eight, so
        // comparing neighbours alone would not pass.
        std::vector<int32_t> mhz;
        Flag erwartet;
    } fälle[] = {
        {{100, 200, 100}, JA}, {{100, 200, 300}, NEIN}, {{150, 150}, JA}, {{150, 151}, NEIN},
        {{1, 2, 3, 4, 5, 6, 7, 7}, JA}, {{9, 1, 2, 3, 9}, JA},
    };
    for (const auto& f : fälle) {
        Funkstelle = {};
        Laufparameter = {};
        Laufparameter.Gleiche_Frequenz = f.erwartet == JA ? NEIN : JA;  // the check sets it either way
        Laufparameter.Anzahl_Funkstellen = static_cast<int16_t>(f.mhz.size());
        for (size_t i = 0; i < f.mhz.size(); ++i) Funkstelle.Frequenz_MHz[i] = f.mhz[i];
        // a station beyond the input does not count
        Funkstelle.Frequenz_MHz[f.mhz.size()] = f.mhz[0];
        // The slot behind the last station repeats the first frequency. In the rows without a
        // pair, a loop running one too far would find a match there and report JA.
        Gleiche_Frequenz_Prüfen();
        EXPECT_EQ(Laufparameter.Gleiche_Frequenz, f.erwartet) << f.mhz.size();
    }
}

TEST(Katalogname, LeerOderSchonImKatalog) {
    // This test has no fixture, so it loads the numbered texts itself.
    Sprachtexte_Nummern();
    Funkstellenkatalog = {};
    Funkstellenkatalog.Katalog_Anzahl = 2;
    // Names are counted from 1: the count is 2, entry 0 is an empty filler, and Süd at index 2
    // must still be found.
    Funkstellenkatalog.Katalog_Namen = {"", "Nord", "Süd"};
    EXPECT_EQ(Katalogname_Ablehnung(""), "T314");
    EXPECT_EQ(Katalogname_Ablehnung("Süd"), "T314\r\n'SüdT210");
    // An empty answer means that the name may be used. The comparison is exact, so other case or a
    // trailing blank makes a new name.
    EXPECT_EQ(Katalogname_Ablehnung("NORD"), "");
    EXPECT_EQ(Katalogname_Ablehnung("Nord "), "");
    // The catalogue is global and is emptied again so that later tests do not meet these two
    // names.
    Funkstellenkatalog = {};
}

}  // namespace
