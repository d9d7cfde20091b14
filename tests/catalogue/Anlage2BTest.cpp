// HCM Annex 2B files: the header check, the transmitter lines offered, the take-over of one line
// into the input form, and the pattern tables built from its points.
#include <gtest/gtest.h>

#include <cmath>

#include "../Testumgebung.h"
#include "../Testzahlen.h"
#include "Anlagedateien.h"
#include "Anlage2BRegel.h"
#include "../platform/Testdateien.h"
#include "catalogue/Anlage2B.h"
#include "platform/Meldungen.h"
#include "common/Records.h"

namespace {

using Texte = std::vector<std::string>;

class Anlage2B : public Testdateien {
protected:
    void SetUp() override {
        Testdateien::SetUp();
        Sprachtexte_Nummern();
        Programmeinstellungen = {};
        Laufparameter = {};
        Eingabesteuerung = {};
        Antennendiagramme = {};
        Anlage2B_Diagrammpunkte.clear();
        Anlage2B_Pfad = (ordner / "a2b.txt").string();
    }
    void TearDown() override {
        Sprachtexte = {};
        Antennendiagramme = {};
        Testdateien::TearDown();
    }
    bool Lesen(const std::string& text) {
        Anlage2B_Pfad = Datei("a2b.txt", text);
        return Anlage2B_Datei_Lesen(zeilen);
    }
    Notierendes_Formular Übernehmen(const Zeile2B& z) {
        Notierendes_Formular form;
        Anlage2B_Auswahl = z.Text();
        Anlage2B_Übernehmen(form);
        return form;
    }
    std::string Datei_Meldung(int text) { return "T" + std::to_string(text) + " '" + Anlage2B_Pfad + "'."; }

    std::vector<std::string> zeilen;
    Meldungsrekorder rek;
};

Diagrammtabelle Tabelle(std::vector<Diagrammpunkt> punkte) {
    Diagrammtabelle t{};
    t.fill(-1);
    Anlage2B_Diagramm_Bilden(punkte, t);
    return t;
}

// ---------------------------------------------------------------- pattern tables (hand-worked values)

TEST(Anlage2BDiagramm, DreiPunkteBis180UndGespiegelt) {
    const Diagrammtabelle H = Tabelle({{0, 0}, {90, 10}, {180, 20}});
    EXPECT_EQ(H[0], 0.0f);
    EXPECT_EQ(H[900], 10.0f);
    EXPECT_EQ(H[450], 5.0f);
    EXPECT_EQ(H[1800], 20.0f);
    EXPECT_EQ(H[2700], 10.0f);
    EXPECT_EQ(H[1], 10.0f / 900.0f);
    EXPECT_EQ(H[3599], H[1]);
    EXPECT_EQ(H[1350], 15.0f);
    for (size_t k = 1801; k < 3600; ++k) ASSERT_EQ(H[k], H[3600 - k]) << k;
}

TEST(Anlage2BDiagramm, EndeBei170LäuftBis180AufNull) {
    // 8 dB at 170°: half way to 180° it is 4 dB, at 180° 0 dB, mirrored beyond
    const Diagrammtabelle H = Tabelle({{0, 0}, {170, 8}});
    EXPECT_EQ(H[1700], 8.0f);
    EXPECT_EQ(H[1750], 4.0f);
    EXPECT_EQ(H[1800], 0.0f);
    EXPECT_EQ(H[1850], 4.0f);
    EXPECT_EQ(H[1900], 8.0f);
    EXPECT_EQ(H[850], 4.0f);
}

TEST(Anlage2BDiagramm, EndeBei350OhneSpiegel) {
    // 6 dB at 350°, back to 0 dB at 360°: 3 dB at 355°; 0..350 rises from 0 to 6 dB
    const Diagrammtabelle H = Tabelle({{0, 0}, {350, 6}});
    EXPECT_EQ(H[3500], 6.0f);
    EXPECT_EQ(H[3550], 3.0f);
    EXPECT_EQ(H[3599], 6.0f - 6.0f * 99.0f / 100.0f);
    EXPECT_EQ(H[1750], 3.0f);
    EXPECT_NE(H[1850], H[1750]);  // no mirror
    EXPECT_EQ(H[1850], 6.0f * 1850.0f / 3500.0f);
}

TEST(Anlage2BDiagramm, ErsterPunktBei5GradSteigtVonNull) {
    const Diagrammtabelle H = Tabelle({{5, 1}, {180, 1}});
    EXPECT_EQ(H[0], 0.0f);
    EXPECT_EQ(H[25], 0.5f);
    EXPECT_EQ(H[50], 1.0f);
    EXPECT_EQ(H[1000], 1.0f);
}

// ---------------------------------------------------------------- reading

TEST_F(Anlage2B, ErsteZeileOhneSemikolon) {
    EXPECT_FALSE(Lesen("HCM Annex 2B\r\nTX;150;M\r\n"));
    EXPECT_EQ(rek.Texte, (Texte{"Keine gültige Anlage 2B Datei!"}));
    EXPECT_TRUE(zeilen.empty());
}

TEST_F(Anlage2B, NurSenderzeilenNachDemKopf) {
    const std::string tx1 = Zeile2B().Text(), tx2 = "Tx;100;M;x";
    ASSERT_TRUE(Lesen("HEAD;1;2\r\n" + tx1 + "\r\nRX;1;2\r\ntx;1;M\r\nohne Semikolon\r\n" + tx2 + "\r\n\r\n"));
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(zeilen, (Texte{tx1, tx2}));
    EXPECT_EQ(Anlage2B_Zeilen.size(), 7u);
}

TEST_F(Anlage2B, KeineSenderzeile) {
    EXPECT_FALSE(Lesen("HEAD;1\r\nRX;2\r\n"));
    EXPECT_EQ(rek.Texte, (Texte{"T464"}));
}

TEST_F(Anlage2B, DateiFehlt) {
    EXPECT_FALSE(Anlage2B_Datei_Lesen(zeilen));
    EXPECT_EQ(rek.Texte, (Texte{Datei_Meldung(267)}));
}

TEST_F(Anlage2B, ZweiLesungenZeigenNurDieZweiteDatei) {
    ASSERT_TRUE(Lesen("TX;1;M\r\nTX;2;M\r\n"));
    ASSERT_TRUE(Lesen("TX;3;M\r\n"));
    EXPECT_EQ(zeilen, (Texte{"TX;3;M"}));
}

TEST_F(Anlage2B, MehrZeilenAlsErlaubt) {
    std::string text;
    for (int i = 0; i < 32767; ++i) text += "TX;1;M\n";
    EXPECT_FALSE(Lesen(text));
    EXPECT_EQ(rek.Texte, (Texte{Datei_Meldung(268)}));
    rek.Texte.clear();
    text.resize(text.size() - 7);
    EXPECT_TRUE(Lesen(text));
    EXPECT_EQ(zeilen.size(), 32766u);
}

// ---------------------------------------------------------------- take-over

TEST_F(Anlage2B, ÜbernahmeFülltFormularUndBeideTabellen) {
    Antennendiagramme.Katalogdiagramm_Vertikal.fill(7);
    Notierendes_Formular form = Übernehmen(Zeile2B());
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    using K = Kasten;
    const std::set<Kasten> erwartet{K::BerMA, K::ErsteE, K::ZweiteE, K::DritteE, K::SetLE, K::TxF, K::Fst_Name,
                                    K::Deg1, K::NSEW1, K::Min1, K::Sec1, K::Deg2, K::NSEW2, K::Min2, K::Sec2,
                                    K::MSL, K::TxLstg, K::TxLD, K::AziE, K::EleE, K::KaDä, K::TxAh, K::RxAh,
                                    K::KatH, K::KatV, K::AntGW};
    EXPECT_EQ(form.Gesetzt, erwartet);
    EXPECT_EQ(form[K::BerMA], "T55");
    EXPECT_EQ(form[K::ErsteE], "-120");
    EXPECT_EQ(form[K::ZweiteE], "-110");
    EXPECT_EQ(form[K::DritteE], "-100");
    EXPECT_EQ(form[K::SetLE], "50");
    EXPECT_EQ(form[K::TxF], "7250");
    EXPECT_EQ(form[K::Fst_Name], "Richtfunk Ost");
    EXPECT_EQ(form[K::Deg1], "41");
    EXPECT_EQ(form[K::NSEW1], "N");
    EXPECT_EQ(form[K::Min1], "23");
    EXPECT_EQ(form[K::Sec1], "00");
    EXPECT_EQ(form[K::Deg2], "081");
    EXPECT_EQ(form[K::NSEW2], "W");
    EXPECT_EQ(form[K::Min2], "41");
    EXPECT_EQ(form[K::Sec2], "00");
    EXPECT_EQ(form[K::MSL], "250");
    EXPECT_EQ(form[K::TxLstg], "12.5");
    EXPECT_EQ(form[K::TxLD], "dBW");
    EXPECT_EQ(form[K::AziE], "45.0");
    EXPECT_EQ(form[K::EleE], "-1.5");
    EXPECT_EQ(form[K::KaDä], "2.3");
    EXPECT_EQ(form[K::TxAh], "30");
    EXPECT_EQ(form[K::RxAh], "15");
    EXPECT_EQ(form[K::KatH], "ABC_123");
    EXPECT_EQ(form[K::KatV], "ABC_123");
    EXPECT_TRUE(form.Sichtbar[static_cast<size_t>(K::KatH)]);
    EXPECT_FALSE(form.Frei[static_cast<size_t>(K::KatH)]);
    EXPECT_FALSE(form.Frei[static_cast<size_t>(K::KatV)]);
    EXPECT_EQ(form[K::AntGW], "38.4");
    EXPECT_TRUE(form.Gewählt(Option::AHKat));
    EXPECT_TRUE(form.Gewählt(Option::AVKat));
    EXPECT_EQ(form.Fokus, K::Fst_Name);
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, NEIN);
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, JA);
    ASSERT_EQ(Anlage2B_Diagrammpunkte.size(), 3u);
    EXPECT_EQ(Anlage2B_Diagrammpunkte[1].Winkel, 90.0f);
    EXPECT_EQ(Anlage2B_Diagrammpunkte[2].Dämpfung, 20.0f);
    const auto& H = Antennendiagramme.Katalogdiagramm_Horizontal;
    EXPECT_EQ(H[450], 5.0f);
    EXPECT_EQ(H[2700], 10.0f);
    EXPECT_EQ(H[1], 10.0f / 900.0f);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal, H);
}

struct Einheitfall {
    const char* name;
    const char* wert;
    const char* einheit;
    const char* txf;
};
class Anlage2BEinheit : public Anlage2B, public ::testing::WithParamInterface<Einheitfall> {};

TEST_P(Anlage2BEinheit, InGanzenMHz) {
    Zeile2B z;
    z.felder[1] = GetParam().wert;
    z.felder[2] = GetParam().einheit;
    EXPECT_EQ(Übernehmen(z)[Kasten::TxF], GetParam().txf);
    EXPECT_TRUE(rek.Texte.empty());
}

INSTANTIATE_TEST_SUITE_P(Einheiten, Anlage2BEinheit,
                         ::testing::Values(Einheitfall{"mKlein", "7250", "m", "7250"},
                                           Einheitfall{"MGross", "7250", "M", "7250"},
                                           Einheitfall{"gKlein", "2.4", "g", "2400"},
                                           Einheitfall{"GGross", "2.4", "G", "2400"},
                                           Einheitfall{"kKlein", "150000", "k", "150"},
                                           Einheitfall{"Unbekannt", "99.6", "Hz", "100"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Anlage2B, OhneFrequenzBleibenDieModellwerte) {
    Zeile2B z;
    z.felder[1] = "";
    Notierendes_Formular form = Übernehmen(z);
    EXPECT_EQ(rek.Texte, (Texte{"T469"}));
    EXPECT_EQ(form.Gesetzt, (std::set<Kasten>{Kasten::BerMA, Kasten::ErsteE, Kasten::ZweiteE, Kasten::DritteE, Kasten::SetLE}));
    EXPECT_EQ(form[Kasten::BerMA], "T55");
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, NEIN);
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
    for (const char* leer : {"", " "}) {
        z.felder[1] = "150";
        z.felder[2] = leer;
        rek.Texte.clear();
        Übernehmen(z);
        EXPECT_EQ(rek.Texte, (Texte{"T470"}));
    }
}

TEST_F(Anlage2B, FehlendeGradeEndenDieÜbernahme) {
    Zeile2B z;
    z.felder[10] = "081W4100  N2300";
    Notierendes_Formular form = Übernehmen(z);
    EXPECT_EQ(rek.Texte, (Texte{"T465"}));
    EXPECT_FALSE(form.Gesetzt.count(Kasten::Deg1));
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
    // longitude first, and the longitude is blank; a short field is blank where it ends
    Programmeinstellungen.Länge_Zuerst = 1;
    z.felder[10] = "";
    rek.Texte.clear();
    Übernehmen(z);
    EXPECT_EQ(rek.Texte, (Texte{"T466"}));
}

// The coordinate field of a line read from a file in Windows-1252 can hold a character outside
// ASCII, which takes two or more bytes in the text: it counts as one position, and as no digit or
// letter, so every part after it stays at its place and every box gets whole characters.
TEST_F(Anlage2B, ZeichenAusserhalbVonAsciiImKoordinatenfeldIstEineStelle) {
    Zeile2B z;
    z.felder[10] = "081W410\xC3\xA4" "41N2300";  // "ä" in place of the last seconds digit
    Notierendes_Formular form = Übernehmen(z);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(form[Kasten::Deg1], "41");
    EXPECT_EQ(form[Kasten::NSEW1], "N");
    EXPECT_EQ(form[Kasten::Min1], "23");
    EXPECT_EQ(form[Kasten::Sec1], "00");
    EXPECT_EQ(form[Kasten::Deg2], "081");
    EXPECT_EQ(form[Kasten::NSEW2], "W");
    EXPECT_EQ(form[Kasten::Min2], "41");
    EXPECT_EQ(form[Kasten::Sec2], "0?");
    // a character of three bytes in the degrees
    z.felder[10] = "081W410041N2\xE2\x82\xAC" "00";  // "€" in the latitude minutes
    form = Übernehmen(z);
    EXPECT_EQ(form[Kasten::Deg1], "41");
    EXPECT_EQ(form[Kasten::Min1], "2?");
    EXPECT_EQ(form[Kasten::Sec1], "00");
}

TEST_F(Anlage2B, ZweiteStationLässtDieGeteiltenBoxen) {
    Laufparameter.Aktuelle_Funkstelle = 2;
    Notierendes_Formular form = Übernehmen(Zeile2B());
    for (Kasten k : {Kasten::BerMA, Kasten::ErsteE, Kasten::ZweiteE, Kasten::DritteE, Kasten::SetLE, Kasten::RxAh})
        EXPECT_FALSE(form.Gesetzt.count(k)) << Kastenname(k);
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, JA);
}

// Lines whose point count does not fit their fields are refused before anything is read from them.
struct Kurzfall {
    const char* name;
    size_t felder_bis;  // last field before the count
    int punktzahl;
    const char* punkte;
};
class Anlage2BKurz : public Anlage2B, public ::testing::WithParamInterface<Kurzfall> {};

TEST_P(Anlage2BKurz, WirdMitDateinamenAbgelehnt) {
    Antennendiagramme.Katalogdiagramm_Horizontal.fill(3);
    const Diagrammtabelle vorher = Antennendiagramme.Katalogdiagramm_Horizontal;
    Zeile2B z;
    z.Felder_Bis = GetParam().felder_bis;
    z.Punktzahl = GetParam().punktzahl;
    z.Punkte = GetParam().punkte;
    std::string text = z.Text();
    if (GetParam().felder_bis < 49) text = text.substr(0, text.rfind(';'));  // the count is not there either
    Notierendes_Formular form;
    Anlage2B_Auswahl = text;
    Anlage2B_Übernehmen(form);
    EXPECT_EQ(rek.Texte, (Texte{Datei_Meldung(268)}));
    EXPECT_EQ(form.Gesetzt, (std::set<Kasten>{Kasten::BerMA, Kasten::ErsteE, Kasten::ZweiteE, Kasten::DritteE, Kasten::SetLE}));
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal, vorher);
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, NEIN);
}

INSTANTIATE_TEST_SUITE_P(Zeilen, Anlage2BKurz,
                         ::testing::Values(Kurzfall{"OhnePunktzahl", 40, 3, ""},
                                           Kurzfall{"NullPunkte", 49, 0, "0;0"},
                                           Kurzfall{"NegativePunktzahl", 49, -2, "0;0"},
                                           Kurzfall{"EinPunktZuWenig", 49, 3, "0;0;90;10;180"},
                                           Kurzfall{"RiesigePunktzahl", 49, 2000000000, "0;0;90;10"},
                                           Kurzfall{"OhnePunkte", 49, 1, ""},
                                           // angles off the pattern's 0 to 360 degrees, also
                                           // ones whose tenths leave the whole numbers
                                           Kurzfall{"WinkelUnterNull", 49, 2, "-1.5;0;300000000;10"},
                                           Kurzfall{"RiesigerWinkel", 49, 2, "0;0;300000000;10"},
                                           Kurzfall{"WinkelUeber360", 49, 2, "90;10;360.5;0"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Points out of order, several at one tenth of a degree, at 0 and at 360 degrees: the table is
// the rule's, value for value.
TEST(Anlage2BDiagramm, PunkteInBeliebigerFolgeWieDieRegel) {
    const std::vector<std::vector<Diagrammpunkt>> fälle = {
        {{90, 10}, {45, 3}, {90, 12}, {10, 1}, {350, 2}},
        {{0, 4}, {360, 5}, {180, 9}, {179.96f, 7}, {0.04f, 1}},
        {{200, 6}, {100, 3}, {300, 8}, {100, 4}, {150, 1}},
        {{30, 2}, {20, 5}, {170, 1}},
        {{0.05f, 3}, {0.15f, 4}, {0.25f, 5}, {359.95f, 1}},
    };
    for (const auto& punkte : fälle) {
        SCOPED_TRACE(punkte.size());
        const Diagrammtabelle t = Tabelle(punkte), r = Anlage2B_Tabelle_Nach_Regel(punkte);
        for (size_t i = 0; i < t.size(); ++i) ASSERT_EQ(t[i], r[i]) << i;
    }
}

// Each tenth of a degree can hold one point: a line with more points than the 3600 steps is
// refused before its points are read, a full one of 3600 points is taken.
TEST_F(Anlage2B, MehrPunkteAlsZehntelgradeWerdenAbgelehnt) {
    auto punkte = [](size_t n) {
        std::string s;
        for (size_t p = 0; p < n; ++p) s += (p ? ";" : "") + Fest(double(p % 3600) / 10, 1) + ";1";
        return s;
    };
    Zeile2B z;
    z.Punkte = punkte(3600);
    z.Punktzahl = 3600;
    Übernehmen(z);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, JA);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[3599], 1.0f);
    for (size_t n : {size_t(3601), size_t(200000)}) {
        SCOPED_TRACE(n);
        rek.Texte.clear();
        Eingabesteuerung = {};
        Antennendiagramme.Katalogdiagramm_Horizontal.fill(3);
        z.Punkte = punkte(n);
        z.Punktzahl = int(n);
        Notierendes_Formular form = Übernehmen(z);
        EXPECT_EQ(rek.Texte, (Texte{Datei_Meldung(268)}));
        EXPECT_EQ(form.Gesetzt, (std::set<Kasten>{Kasten::BerMA, Kasten::ErsteE, Kasten::ZweiteE, Kasten::DritteE, Kasten::SetLE}));
        EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[900], 3.0f);
        EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
    }
}

// A pattern that a Single cannot hold is refused as unreadable before anything is read from the
// line: a point beyond a Single's range, or two points whose straight line between them leaves it.
TEST_F(Anlage2B, DiagrammDasKeinSingleFasstWirdAbgelehnt) {
    for (const char* punkte : {"0;0;90;1e39;180;20", "0;0;-1e39;10;180;20", "0;0;90;-3e38;180;3e38"}) {
        SCOPED_TRACE(punkte);
        Antennendiagramme.Katalogdiagramm_Horizontal.fill(3);
        Antennendiagramme.Katalogdiagramm_Vertikal.fill(4);
        const TAntennendiagramme vorher = Antennendiagramme;
        Eingabesteuerung = {};
        rek.Texte.clear();
        Zeile2B z;
        z.Punkte = punkte;
        Notierendes_Formular form = Übernehmen(z);
        EXPECT_EQ(rek.Texte, (Texte{Datei_Meldung(268)}));
        EXPECT_EQ(form.Gesetzt, (std::set<Kasten>{Kasten::BerMA, Kasten::ErsteE, Kasten::ZweiteE, Kasten::DritteE, Kasten::SetLE}));
        EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal, vorher.Katalogdiagramm_Horizontal);
        EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal, vorher.Katalogdiagramm_Vertikal);
        EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
        EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, NEIN);
    }
    // the largest value a Single holds, and one whose straight line from 0 dB at 0 degrees leaves
    // its range on the way (the steps are worked out as the difference times the tenths of a
    // degree before the division)
    for (const char* punkte : {"0;0;90;3.4e38;180;20", "0;0;90;3e38;180;20"}) {
        SCOPED_TRACE(punkte);
        rek.Texte.clear();
        Zeile2B z;
        z.Punkte = punkte;
        Übernehmen(z);
        EXPECT_EQ(rek.Texte, (Texte{Datei_Meldung(268)}));
    }
    // large values whose lines stay inside the range are taken
    Zeile2B z;
    z.Punkte = "0;0;90;1e34;180;2e34";
    rek.Texte.clear();
    Übernehmen(z);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[900], 1e34f);
    for (float w : Antennendiagramme.Katalogdiagramm_Horizontal) ASSERT_TRUE(std::isfinite(w));
}

TEST_F(Anlage2B, AntennennameDerKeinDateinameSeinKann) {
    for (const auto& [teil1, teil2] : std::vector<std::pair<std::string, std::string>>{
             {"..", "x"}, {"A/B", "1"}, {"A", "..\\..\\etc"}, {std::string("A\x01", 2), "1"}}) {
        Zeile2B z;
        z.felder[44] = teil1;
        z.felder[45] = teil2;
        rek.Texte.clear();
        Notierendes_Formular form = Übernehmen(z);
        EXPECT_EQ(rek.Texte, (Texte{Datei_Meldung(268)})) << teil1 << "_" << teil2;
        EXPECT_FALSE(form.Gesetzt.count(Kasten::KatH));
        EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
    }
}

}  // namespace
