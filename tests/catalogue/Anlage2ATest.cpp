// HCM Annex 2A files: reading whole 219-byte records, the records offered for a choice, and the
// take-over of one record into the boxes of the input form.
#include <gtest/gtest.h>

#include "../Testumgebung.h"
#include "Anlagedateien.h"
#include "../platform/Testdateien.h"
#include "catalogue/Anlage2A.h"
#include "platform/Meldungen.h"
#include "common/Records.h"

namespace {

// With numbered texts an expected "T462" pins which message was given, whatever the wording in
// Language.dat.
void Texte_Nummern() {
    Sprachtexte_Nummern();
}

// The reading tests go through Lesen, the take-over tests through Übernehmen. The two halves of
// the code under test meet in the global Anlage2A_Auswahl, which holds the bytes of the chosen
// record.
class Anlage2A : public Testdateien {
protected:
    // Settings, run parameters and the records read are globals that outlive a test, so each test
    // starts by resetting them; otherwise a station number or coordinate format set by one test
    // would change the boxes the next one expects.
    void SetUp() override {
        Testdateien::SetUp();
        Texte_Nummern();
        Programmeinstellungen = {};
        Laufparameter = {};
        Eingabesteuerung = {};
        Anlage2A_Sätze.clear();
        Anlage2A_Auswahl.clear();
    }
    // Takes the numbered texts away again, so that a later test in the same process does not find
    // them.
    void TearDown() override {
        Sprachtexte = {};
        Testdateien::TearDown();
    }
    // Puts the bytes in a file, points the global path at it and reads it; the records offered for
    // a choice end up in liste.
    Anlage2A_Ergebnis Lesen(const std::string& bytes) {
        Anlage2A_Pfad = Datei("a2a.dat", bytes);
        return Anlage2A_Datei_Lesen(liste);
    }
    // Takes the path from Anlage2A_Pfad at the moment of the call, so the path must be set first.
    // For text 267 it yields "T267 '<path>'."
    std::string Datei_Meldung(int text) { return "T" + std::to_string(text) + " '" + Anlage2A_Pfad + "'."; }
    // Skips the file and makes the record the chosen one directly. The form is new on each call,
    // so its Gesetzt shows what this one take-over wrote.
    Notierendes_Formular Übernehmen(const Satz2A& s) {
        Notierendes_Formular form;
        Anlage2A_Auswahl = s.Bytes();
        Anlage2A_Übernehmen(form);
        return form;
    }

    // Not emptied between two readings of one test, so the check after a second reading also shows
    // that the reader replaces the old content.
    std::vector<std::string> liste;
    Meldungsrekorder rek;
};

Satz2A Ohne_Frequenz() {
    Satz2A s;
    s.frequenz = "";
    s.einheit = "";
    return s;
}

// ---------------------------------------------------------------- reading

TEST_F(Anlage2A, DateilängeKeinVielfachesVon219) {
    // An empty file counts as a wrong length too, although 0 is a multiple of 219. The last case
    // is a good record plus one byte, 220 in all: the good record in front does not save the file.
    for (const std::string& bytes : {std::string(), std::string(220, ' '), std::string(218, ' '), Satz2A().Bytes() + "x"}) {
        rek.Texte.clear();
        EXPECT_EQ(Lesen(bytes), Anlage2A_Ergebnis::Nichts) << bytes.size();
        EXPECT_EQ(rek.Texte, (std::vector<std::string>{"T462"})) << bytes.size();
    }
}

TEST_F(Anlage2A, DateiFehltMitPfadInDerMeldung) {
    // The path is set by hand because Lesen would create the file.
    Anlage2A_Pfad = (ordner / "fehlt.dat").string();
    EXPECT_EQ(Anlage2A_Datei_Lesen(liste), Anlage2A_Ergebnis::Nichts);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{Datei_Meldung(267)}));
    Anlage2A_Pfad = ordner.string();  // a folder is no file
    rek.Texte.clear();
    EXPECT_EQ(Anlage2A_Datei_Lesen(liste), Anlage2A_Ergebnis::Nichts);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{Datei_Meldung(267)}));
}

// An only record needs no choice: it goes straight to Anlage2A_Auswahl and the list stays empty. A
// missing unit alone is tolerated here, unlike in a file of several records.
TEST_F(Anlage2A, EinSatzWirdSofortÜbernommenAuchOhneEinheit) {
    Satz2A s;
    s.einheit = "";
    EXPECT_EQ(Lesen(s.Bytes()), Anlage2A_Ergebnis::Übernehmen);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(Anlage2A_Auswahl, s.Bytes());
    EXPECT_TRUE(liste.empty());
}

TEST_F(Anlage2A, EinSatzOhneFrequenzUndEinheit) {
    EXPECT_EQ(Lesen(Ohne_Frequenz().Bytes()), Anlage2A_Ergebnis::Nichts);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{"T463"}));
}

// What decides between take-over and choice is the number of records in the file, not of valid
// ones: one valid record out of two is still offered in the list. Anlage2A_Sätze keeps both.
TEST_F(Anlage2A, ZweiSätzeEinGültigerInDieListe) {
    Satz2A gültig;
    gültig.name = "Gueltig";
    EXPECT_EQ(Lesen(Ohne_Frequenz().Bytes() + gültig.Bytes()), Anlage2A_Ergebnis::Auswahl);
    EXPECT_TRUE(rek.Texte.empty());
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0], gültig.Bytes());
    EXPECT_EQ(Anlage2A_Sätze.size(), 2u);
}

// The second record has a frequency and lacks just the unit. Alone in a file it would be taken
// over; among several it is not offered.
TEST_F(Anlage2A, KeinGültigerSatzUnterMehreren) {
    Satz2A ohne_einheit;
    ohne_einheit.einheit = "";
    EXPECT_EQ(Lesen(Ohne_Frequenz().Bytes() + ohne_einheit.Bytes()), Anlage2A_Ergebnis::Nichts);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{"T464"}));
}

TEST_F(Anlage2A, ZweiLesungenZeigenNurDieZweiteDatei) {
    Satz2A a, b, c;
    a.name = "Erste";
    b.name = "Zweite";
    c.name = "Dritte";
    ASSERT_EQ(Lesen(a.Bytes() + b.Bytes()), Anlage2A_Ergebnis::Auswahl);
    ASSERT_EQ(liste.size(), 2u);
    // The second file also holds two records, so that it leads to a choice again and not to the
    // direct take-over of an only record.
    Anlage2A_Pfad = Datei("zweite.dat", c.Bytes() + Ohne_Frequenz().Bytes());
    ASSERT_EQ(Anlage2A_Datei_Lesen(liste), Anlage2A_Ergebnis::Auswahl);
    EXPECT_EQ(liste, (std::vector<std::string>{c.Bytes()}));
}

TEST_F(Anlage2A, SatzMitBuchstabenInEinemZahlfeldBleibtAusDerListe) {
    // each number field in turn holds letters; a blank one stays allowed
    Satz2A gut;
    Satz2A falsch[6];
    // The third character is the letter O, not a zero. Like "2x" and "30m" below, the text begins
    // with a valid number, so a field must be a number as a whole to pass.
    falsch[0].frequenz = "15O.0";
    falsch[1].b_min = "2x";
    falsch[2].leistung = "zwanzig";
    falsch[3].azimut = "Nord";
    falsch[4].antennenhöhe = "30m";
    falsch[5].höhe_msl = "hoch";
    std::string bytes = gut.Bytes();
    for (const Satz2A& f : falsch) bytes += f.Bytes();
    ASSERT_EQ(Lesen(bytes), Anlage2A_Ergebnis::Auswahl);
    EXPECT_EQ(liste, (std::vector<std::string>{gut.Bytes()}));
    // an only record of that kind is not taken over as zeros either
    rek.Texte.clear();
    EXPECT_EQ(Lesen(falsch[2].Bytes()), Anlage2A_Ergebnis::Nichts);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{"T464"}));
}

TEST_F(Anlage2A, MehrSätzeAlsDieListeFasst) {
    const std::string satz = Satz2A().Bytes();
    std::string bytes;
    bytes.reserve(satz.size() * 32768);
    for (int i = 0; i < 32768; ++i) bytes += satz;
    EXPECT_EQ(Lesen(bytes), Anlage2A_Ergebnis::Nichts);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{Datei_Meldung(268)}));
    EXPECT_TRUE(Anlage2A_Sätze.empty());
    // one record fewer is the most the list holds
    rek.Texte.clear();
    // Cuts off exactly one record, so the length stays a multiple of 219 and the limit alone is
    // tested.
    bytes.resize(satz.size() * 32767);
    EXPECT_EQ(Lesen(bytes), Anlage2A_Ergebnis::Auswahl);
    EXPECT_EQ(liste.size(), 32767u);
}

// ---------------------------------------------------------------- take-over

TEST_F(Anlage2A, ÜbernahmeFülltGenauDieBoxenDesFormats) {
    Satz2A s;
    s.hcm_h = "090EA10";
    s.azimut = "45";
    Notierendes_Formular form = Übernehmen(s);
    using K = Kasten;
    const std::set<Kasten> erwartet{K::Fst_Name, K::Deg1, K::NSEW1, K::Min1, K::Sec1, K::Deg2, K::NSEW2, K::Min2,
                                    K::Sec2, K::TxAh, K::RxAh, K::MSL, K::TxF, K::TxLstg, K::TxLD, K::KaDä,
                                    K::AntGW, K::BezA, K::HCMH, K::AziE, K::HCMV, K::EleE, K::BerMA, K::TimeI,
                                    K::ErsteE, K::ZweiteE, K::DritteE, K::SetLE};
    // Comparing the whole set catches a box written in excess as well as one left out.
    EXPECT_EQ(form.Gesetzt, erwartet);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(form[K::Fst_Name], "Sender Nord         ");  // the 20 characters with their blanks
    EXPECT_EQ(form[K::Deg1], "41");
    EXPECT_EQ(form[K::NSEW1], "N");
    EXPECT_EQ(form[K::Min1], "23");
    EXPECT_EQ(form[K::Sec1], "00");
    EXPECT_EQ(form[K::Deg2], "081");
    EXPECT_EQ(form[K::NSEW2], "W");
    EXPECT_EQ(form[K::Min2], "41");
    EXPECT_EQ(form[K::TxAh], "30");
    EXPECT_EQ(form[K::RxAh], "2");
    EXPECT_EQ(form[K::MSL], "250");
    EXPECT_EQ(form[K::TxF], "150");
    EXPECT_EQ(form[K::TxLstg], "20.0");
    EXPECT_EQ(form[K::TxLD], "dBW");
    EXPECT_EQ(form[K::KaDä], "0");
    EXPECT_EQ(form[K::AntGW], "0");
    EXPECT_EQ(form[K::BezA], "E");
    EXPECT_TRUE(form.Gewählt(Option::AHHCM));
    EXPECT_EQ(form[K::HCMH], "090EA10");
    EXPECT_EQ(form[K::AziE], "45.0");
    EXPECT_TRUE(form.Gewählt(Option::AVR));
    // A blank vertical code still writes its box, as an empty text; HCMV is therefore among the
    // expected boxes.
    EXPECT_EQ(form[K::HCMV], "");
    EXPECT_EQ(form[K::EleE], "0.0");
    // Language text 54, not a value from the record.
    EXPECT_EQ(form[K::BerMA], "T54");
    EXPECT_EQ(form[K::TimeI], "10");
    EXPECT_EQ(form[K::ErsteE], "10");
    EXPECT_EQ(form[K::ZweiteE], "20");
    EXPECT_EQ(form[K::DritteE], "30");
    EXPECT_EQ(form[K::SetLE], "50");
    EXPECT_EQ(form.Fokus, K::Fst_Name);
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, NEIN);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct Frequenzfall {
    const char* name;
    const char* wert;
    const char* einheit;
    const char* txf;
};

class Anlage2AFrequenz : public Anlage2A, public ::testing::WithParamInterface<Frequenzfall> {};

// The value is scaled by its unit, then rounded to whole MHz: 15000 K gives 15 and 2.4 G gives
// 2400, but 2.4 g stays 2.4 and gives 2. The tie 150.5 gives 150, not 151.
TEST_P(Anlage2AFrequenz, InGanzenMHz) {
    Satz2A s;
    s.frequenz = GetParam().wert;
    s.einheit = GetParam().einheit;
    EXPECT_EQ(Übernehmen(s)[Kasten::TxF], GetParam().txf);
}

// "g" is no unit of the format and is read as MHz, as a blank is
INSTANTIATE_TEST_SUITE_P(Einheiten, Anlage2AFrequenz,
                         ::testing::Values(Frequenzfall{"kKlein", "150000.0", "k", "150"},
                                           Frequenzfall{"kGross", "15000", "K", "15"},
                                           Frequenzfall{"GGross", "2.4", "G", "2400"},
                                           Frequenzfall{"gKlein", "2.4", "g", "2"},
                                           Frequenzfall{"mKlein", "151.0", "m", "151"},
                                           Frequenzfall{"Leer", "151.0", " ", "151"},
                                           Frequenzfall{"HalbZurGeraden", "150.5", "M", "150"}),
                         [](const auto& info) { return std::string(info.param.name); });

// 7 minutes and 30 seconds are 7 + 30/60 = 7.50 minutes. The seconds are then contained in the
// minutes, so their boxes are not written at all.
TEST_F(Anlage2A, DezimalminutenAusMinutenUndSekunden) {
    Programmeinstellungen.Minuten_Dezimal = 1;
    Satz2A s;
    s.b_min = "07";
    s.b_sek = "30";
    Notierendes_Formular form = Übernehmen(s);
    EXPECT_EQ(form[Kasten::Min1], "07.50");
    EXPECT_EQ(form[Kasten::Min2], "41.00");
    EXPECT_FALSE(form.Gesetzt.count(Kasten::Sec1));
    EXPECT_FALSE(form.Gesetzt.count(Kasten::Sec2));
    EXPECT_EQ(Eingabesteuerung.Koordinatenformat_Gespeichert, 1);
}

// The same record as ever; just the blocks change places, each hemisphere letter moving with its
// degrees.
TEST_F(Anlage2A, LängeZuerstInDenErstenBlock) {
    Programmeinstellungen.Länge_Zuerst = 1;
    Notierendes_Formular form = Übernehmen(Satz2A());
    EXPECT_EQ(form[Kasten::Deg1], "081");
    EXPECT_EQ(form[Kasten::NSEW1], "W");
    EXPECT_EQ(form[Kasten::Deg2], "41");
    EXPECT_EQ(form[Kasten::NSEW2], "N");
}

TEST_F(Anlage2A, LeereLängengradeEndenNachDerBreite) {
    Satz2A s;
    s.l_grad = "";
    // Set beforehand to differ from the format in use (the seconds box is written below), so that
    // the last check can show that a take-over which ends early leaves the stored format alone.
    Eingabesteuerung.Koordinatenformat_Gespeichert = 1;
    Notierendes_Formular form = Übernehmen(s);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{"T466"}));
    EXPECT_EQ(form.Gesetzt, (std::set<Kasten>{Kasten::Fst_Name, Kasten::Deg1, Kasten::NSEW1, Kasten::Min1, Kasten::Sec1}));
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, NEIN);  // the catalogue options open their window again
    EXPECT_EQ(Eingabesteuerung.Koordinatenformat_Gespeichert, 1);
    // blank latitude degrees end before the first block
    Satz2A t;
    t.b_grad = "  ";
    rek.Texte.clear();
    form = Übernehmen(t);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{"T465"}));
    EXPECT_EQ(form.Gesetzt, (std::set<Kasten>{Kasten::Fst_Name}));
}

// Each missing field gives its own message and a substitute, 10.0 and E, and the take-over goes
// on, unlike with missing degrees.
TEST_F(Anlage2A, LeistungUndBezugFehlen) {
    Satz2A s;
    s.leistung = "";
    s.bezug = "";
    Notierendes_Formular form = Übernehmen(s);
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{"T467", "T468"}));
    EXPECT_EQ(form[Kasten::TxLstg], "10.0");
    EXPECT_EQ(form[Kasten::BezA], "E");
    // a letter other than I or E is written as it stands; the box's check judges it
    s.leistung = "-3.25";
    s.bezug = "X";
    rek.Texte.clear();
    form = Übernehmen(s);
    EXPECT_TRUE(rek.Texte.empty());
    // -3.25 is an exact tie and goes away from zero to -3.3; the frequency's tie 150.5 goes to 150
    // instead.
    EXPECT_EQ(form[Kasten::TxLstg], "-3.3");
    EXPECT_EQ(form[Kasten::BezA], "X");
}

// The two directions are decided separately: without a horizontal code the azimuth 120 is dropped
// for 0.0, while the vertical code keeps its elevation of -2.
TEST_F(Anlage2A, OhneHCMCodeRundstrahlendWasDerWinkelAuchSagt) {
    Satz2A s;
    s.azimut = "120";
    s.elevation = "-2";
    s.hcm_v = "005EA05";
    Notierendes_Formular form = Übernehmen(s);
    EXPECT_TRUE(form.Gewählt(Option::AHR));
    EXPECT_EQ(form[Kasten::AziE], "0.0");
    EXPECT_TRUE(form.Gewählt(Option::AVHCM));
    EXPECT_EQ(form[Kasten::HCMV], "005EA05");
    EXPECT_EQ(form[Kasten::EleE], "-2.0");
}

TEST_F(Anlage2A, LeereStandorthöheLässtDieBox) {
    Satz2A s;
    s.höhe_msl = "";
    // A form of its own, since the box must hold a value before the take-over. Assigning through
    // the brackets does not count as set, so Gesetzt still tells whether the take-over wrote the
    // box.
    Notierendes_Formular form;
    form[Kasten::MSL] = "321";
    Anlage2A_Auswahl = s.Bytes();
    Anlage2A_Übernehmen(form);
    EXPECT_FALSE(form.Gesetzt.count(Kasten::MSL));
    EXPECT_EQ(form[Kasten::MSL], "321");
}

TEST_F(Anlage2A, ZweiteStationLässtDieGeteiltenBoxen) {
    // Value 1 is the second station. The seven boxes listed belong to both stations and keep what
    // the first one left; the frequency is still written.
    Laufparameter.Aktuelle_Funkstelle = 1;
    Notierendes_Formular form = Übernehmen(Satz2A());
    for (Kasten k : {Kasten::BerMA, Kasten::TimeI, Kasten::ErsteE, Kasten::ZweiteE, Kasten::DritteE, Kasten::SetLE,
                     Kasten::RxAh})
        EXPECT_FALSE(form.Gesetzt.count(k)) << Kastenname(k);
    EXPECT_EQ(form[Kasten::TxF], "150");
}

TEST_F(Anlage2A, NameAusWindows1252) {
    Satz2A s;
    s.name = "M\xFC" "nster";
    // The byte FC is ü in Windows-1252 and becomes the two bytes C3 BC in UTF-8. The padding
    // counts characters, so the 20 characters of the name take 21 bytes here.
    EXPECT_EQ(Übernehmen(s)[Kasten::Fst_Name], "M\xC3\xBCnster             ");
}

}  // namespace
