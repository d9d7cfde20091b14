// The input form going forward: the commit through the widgets, the last input read back into the
// boxes, the stations one after another with the shared boxes locked, and the hand-over to the map
// window, the several-station set-up or the protection-ratio dialog.
#include "EingabeFixture.h"

#include <QTimer>
#include <algorithm>
#include <QCoreApplication>
#include <QEvent>

#include <filesystem>

#include "../display/Kartenfenster_Umgebung.h"
#include "../engine/Kachelhelfer.h"
#include "../startup/Arbeitsordner.h"
#include "display/ui/FunkProg.h"
#include "display/ui/Schutzabstand.h"
#include "input/ui/Anz_Funkst.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "catalogue/ui/Antennenkatalog.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/Zahlen.h"
#include "../Warten.h"

namespace fs = std::filesystem;

namespace {

using Texte = std::vector<std::string>;

constexpr int16_t FLACH = 35;

void Karte_Schliessen() {
    Laufdateien_Schliessen();
    FunkProg_Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Stationsfolge : public EingabeFixture {
protected:
    void SetUp() override {
        EingabeFixture::SetUp();
        Bildschirm_1024_x_768();
        Werksfarben();
        Antennendiagramme = {};
        Stationsdiagramme = {};
        Schutzabstand_Fenster().hide();
        Pfade.Datenpfad = ordner.Pfad("daten");
        Pfade.Ergebnispfad = ordner.Pfad("Results");
        fs::create_directory(Pfade.Ergebnispfad);
        // flat terrain around 48 N 2 E, where the stations of these tests stand, so that a
        // several-station run on their common area loads its terrain and starts
        for (int länge : {1, 2})
            for (int breite : {47, 48})
                kachel::Schreiben(Pfade.Datenpfad, "TOPO", länge, breite, [](int, int) -> int16_t { return FLACH; });
        fs::create_directory(ordner.Pfad("Station_data"));
        fs::create_directory(ordner.Pfad("Antenna_data"));
        Karte_Schliessen();
    }
    void TearDown() override {
        Karte_Schliessen();
        Schutzabstand_Fenster().hide();
        EingabeFixture::TearDown();
    }
    // The form of this test, activated as the program activates its form.
    void Laden_Mit_Aktivierung() {
        form = std::make_unique<Eingabe>();
        Aktivierung_Anmelden(form.get(), [f = form.get()] { f->Form_Activate(); });
        Fenster_Zeigen(form.get());
        Fenster_Aktivieren(form.get());
    }
    void Station_Tippen(const char* name, const char* breite, const char* länge, const char* mhz,
                        const char* minuten = "") {
        Tippen("Fst_Name", name);
        Tippen("Deg1", breite);
        Tippen("Deg2", länge);
        Tippen("TxF", mhz);
        if (*minuten) Tippen("Min1", minuten);
    }
    bool Karte_Sichtbar() { return FunkProg_Geladen() && FunkProg_Fenster()->isVisible(); }
    // The several-station set-up has laid out the area and started the first station pass.
    bool Mehrfachlauf_Gestartet() {
        return FunkProg_Geladen() && FunkProg_Fenster()->Timer1->isActive() && ordner.Vorhanden("Results/Quor00.dat");
    }
    QRadioButton* Option(const char* name) { return qobject_cast<QRadioButton*>(W(name)); }

    Arbeitsordner ordner;
};

// ---------------------------------------------------------------- one station

TEST_F(Stationsfolge, EineStationÖffnetDieKarteZumPlatzieren) {
    Laufparameter.Gleiche_Frequenz = JA;  // not looked at with one station
    Laden_Mit_Aktivierung();
    Station_Tippen("Nord", "48", "2", "98.5");
    Tippen("TxLstg", "1");
    Tippen("TxLD", "kw");
    Tippen("KaDä", "3");
    Tippen("AntGW", "6");
    Tippen("BezA", "i");
    Klicken("WeiterB");
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(Karte_Sichtbar());
    FunkProg* k = FunkProg_Fenster();
    EXPECT_TRUE(k->SePosM->isVisible());
    EXPECT_TRUE(k->SePosW->isVisible());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 0);
    EXPECT_EQ(Laufparameter.Gleiche_Frequenz, JA);
    EXPECT_FALSE(Mehrfachlauf_Gestartet());
    EXPECT_FALSE(k->Timer1->isActive());  // no run before the station is placed
    EXPECT_FALSE(Schutzabstand_Fenster().isVisible());
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], "Nord");
    EXPECT_EQ(Funkstelle.Frequenz_MHz[0], 98);
    EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], FLACH);
    EXPECT_NEAR(Funkstelle.ERP_Funkstelle[0], 30.85, 1e-12);  // 1 kW, 3 dB cable, 6 dB over isotropic
    EXPECT_TRUE(ordner.Vorhanden("Station_data/Last_Input.dat"));
    EXPECT_FALSE(ordner.Vorhanden("Station_data/Stations.dat"));
}

TEST_F(Stationsfolge, AbgelehnteÜbernahmeLässtDasFormular) {
    Laden_Mit_Aktivierung();
    Station_Tippen("Nord", "48", "2", "150");
    Tippen("TxLstg", "0");
    Klicken("WeiterB");
    EXPECT_EQ(rek.Texte, Texte{"T315"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(FunkProg_Geladen());
    EXPECT_FALSE(ordner.Vorhanden("Station_data/Last_Input.dat"));
}

TEST_F(Stationsfolge, RiFuHältDenBezugAufIUndDieERPEnthältDie215dB) {
    Laufparameter.Anzahl_Funkstellen = 2;
    Laden_Mit_Aktivierung();
    Text_Setzen(W("BerMA"), "T55");
    Station_Tippen("A", "48", "2", "150");
    Tippen("SetLE", "10");  // a small margin keeps the common area on the test terrain
    Text_Setzen(W("BezA"), "E");  // a code fill does not change the locked reference
    Klicken("WeiterB");
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_EQ(Funkstelle.Gewinn_Bezug[0], "I");
    EXPECT_NEAR(Funkstelle.ERP_Funkstelle[0], 10 - 2.15, 1e-12);
    // the second station shows "I" and cannot change it
    EXPECT_EQ(Text("BezA"), "I");
    EXPECT_FALSE(W("BezA")->isEnabled());
    Station_Tippen("B", "48", "2", "160", "30");
    Klicken("WeiterB");
    EXPECT_EQ(Funkstelle.Gewinn_Bezug[1], "I");
    EXPECT_NEAR(Funkstelle.ERP_Funkstelle[1], 10 - 2.15, 1e-12);
    EXPECT_EQ(Laufparameter.Modellname, MODELL_RIFU);
    EXPECT_TRUE(Mehrfachlauf_Gestartet()) << (rek.Texte.empty() ? std::string() : rek.Texte.back());
}

// ---------------------------------------------------------------- several stations

// The form is hidden after the first station and shown again for the second, as the commit does.
// A window system that activates asynchronously (X11) must still give it the focus, or its boxes
// get no focus events and no leave check runs. Nothing here activates the form by hand: the test
// only waits for what a user waits for before typing.
TEST_F(Stationsfolge, ZweiteStationPrüftBeimVerlassenWieDieErste) {
    Laufparameter.Anzahl_Funkstellen = 2;
    Laden_Mit_Aktivierung();
    Station_Tippen("A", "48", "2", "150");
    Klicken("WeiterB");
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    ASSERT_EQ(Laufparameter.Aktuelle_Funkstelle, 1);
    ASSERT_TRUE(form->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->isActiveWindow(); }, 5000)) << "the re-shown form stays inactive";

    // frequency below 30 MHz, left by Tab
    QWidget* txf = W("TxF");
    txf->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([txf] { return txf->hasFocus(); }, 5000));
    QTest::keyClicks(txf, "29");
    QTest::keyClick(txf, Qt::Key_Tab);
    EXPECT_EQ(rek.Texte, Texte{"T298"});
    EXPECT_EQ(Text("TxF"), "");
    EXPECT_EQ(Fokus(), txf);

    // a unit not in the list, left by a click into another box
    rek.Texte.clear();
    Tippen("TxLD", "yy");
    Klicken("KaDä");
    EXPECT_EQ(rek.Texte, Texte{"T299\r\nT300\r\nT301"});
    EXPECT_EQ(Text("TxLD"), "");
    EXPECT_EQ(Fokus(), W("TxLD"));
}


TEST_F(Stationsfolge, DreiStationenOhneGemeinsameFrequenzZurMehrfachberechnung) {
    Laufparameter.Anzahl_Funkstellen = 3;
    Laden_Mit_Aktivierung();
    Station_Tippen("Eins", "48", "2", "100");
    Tippen("TxAh", "25");
    Tippen("RxAh", "5");
    Text_Setzen(W("TimeI"), "50");
    Tippen("ErsteE", "15");
    Tippen("ZweiteE", "25");
    Tippen("DritteE", "35");
    Tippen("SetLE", "30");
    Klicken("AHHCM");
    Tippen("HCMH", "030EA00");
    Klicken("WeiterB");
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];

    // the second station: a fresh form with the shared boxes of the first locked
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 1);
    EXPECT_EQ(form->ZählL->text(), "T22 2");
    EXPECT_TRUE(form->ZählL->isVisible());
    for (const char* n : {"Fst_Name", "Deg1", "Deg2", "Min1", "Sec2", "TxAh", "MSL", "TxF", "TxLstg", "TxLD", "KaDä",
                          "AntGW", "BezA"})
        EXPECT_EQ(Text(n), "") << n;
    EXPECT_TRUE(Option("AHR")->isChecked());
    EXPECT_TRUE(Option("AVR")->isChecked());
    EXPECT_EQ(Text("HCMH"), "000ND00");
    EXPECT_FALSE(W("HCMH")->isVisible());
    const std::pair<const char*, const char*> geteilt[] = {{"RxAh", "5"},    {"TimeI", "50"},   {"ErsteE", "15"},
                                                          {"ZweiteE", "25"}, {"DritteE", "35"}, {"SetLE", "30"},
                                                          {"BerMA", "T54"}};
    for (auto [n, text] : geteilt) {
        EXPECT_EQ(Text(n), text) << n;
        EXPECT_FALSE(W(n)->isEnabled()) << n;
    }
    EXPECT_FALSE(W("WeiterB")->isEnabled());
    EXPECT_FALSE(W("InFuStB")->isEnabled());
    // Enter passes over the locked boxes
    Fenster_Aktivieren(form.get());
    Tippen("TxAh", "12");
    Enter();
    EXPECT_EQ(Fokus(), W("MSL"));

    Station_Tippen("Zwei", "48", "2", "200", "12");
    Klicken("WeiterB");
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 2);
    EXPECT_EQ(form->ZählL->text(), "T22 3");
    EXPECT_FALSE(Mehrfachlauf_Gestartet());
    EXPECT_FALSE(FunkProg_Geladen());

    Station_Tippen("Drei", "48", "2", "300", "24");
    Klicken("WeiterB");
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Karte_Sichtbar());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 0);
    EXPECT_TRUE(Mehrfachlauf_Gestartet());
    EXPECT_FALSE(Schutzabstand_Fenster().isVisible());
    EXPECT_EQ(Laufparameter.Gleiche_Frequenz, NEIN);
    // every station with its own values and the shared ones of the first
    EXPECT_EQ(Funkstelle.Frequenz_MHz[0], 100);
    EXPECT_EQ(Funkstelle.Frequenz_MHz[1], 200);
    EXPECT_EQ(Funkstelle.Frequenz_MHz[2], 300);
    EXPECT_EQ(Funkstelle.Funkstelle_Name[1], "Zwei");
    EXPECT_EQ(Funkstelle.Sendeantennenhöhe_Text[1], "12");
    EXPECT_EQ(Funkstelle.Sendeantennenhöhe_Text[2], "10");
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[0], "HCM");
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[2], "ND");
    EXPECT_EQ(Laufparameter.Empfangsantennenhöhe_Text, "5");
    EXPECT_EQ(Laufparameter.Zeitprozent, 50);
    // the commit kept the margin of 30 km; the several-station set-up then replaced it by the
    // width of the area it laid out around the three stations (at least two margins wide)
    EXPECT_GE(Zahlwert(Laufparameter.Seitenlänge_Text), 60);
    EXPECT_EQ(Laufparameter.Schwelle3, 35.0f);
}

TEST_F(Stationsfolge, ZweiAufDerselbenGanzenMHzFragenErstNachDemSchutzabstand) {
    Laufparameter.Anzahl_Funkstellen = 3;
    Laden_Mit_Aktivierung();
    const char* frequenzen[] = {"100", "200", "100.2"};
    for (const char* mhz : frequenzen) {
        Station_Tippen("S", "48", "2", mhz, "30");
        Klicken("WeiterB");
    }
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Laufparameter.Gleiche_Frequenz, JA);
    EXPECT_TRUE(Schutzabstand_Fenster().isVisible());
    EXPECT_EQ(Schutzabstand_Fenster().Label1->text(), "T380");
    // the dialog goes on: no map and no run yet
    EXPECT_FALSE(FunkProg_Geladen());
    EXPECT_FALSE(Mehrfachlauf_Gestartet());
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 2);
}

// ---------------------------------------------------------------- storing in the catalogue

TEST_F(Stationsfolge, InFuStBPrüftDenNamenVorDemKatalog) {
    Funkstellenkatalog.Katalog_Anzahl = 1;
    Funkstellenkatalog.Katalog_Namen = {"", "Nord"};
    Laden_Mit_Aktivierung();
    Tippen("Deg1", "48");
    Tippen("Deg2", "2");
    Klicken("InFuStB");
    EXPECT_EQ(rek.Texte, Texte{"T314"});
    EXPECT_EQ(Fokus(), W("Fst_Name"));
    EXPECT_TRUE(form->isVisible());
    // the station is committed all the same
    EXPECT_TRUE(ordner.Vorhanden("Station_data/Last_Input.dat"));

    Tippen("Fst_Name", "Nord");
    Klicken("InFuStB");
    EXPECT_EQ(rek.Texte, (Texte{"T314", "T314\r\n'NordT210"}));
    EXPECT_FALSE(ordner.Vorhanden("Station_data/Stations.dat"));
    EXPECT_TRUE(form->isVisible());

    // another case is another name
    Box("Fst_Name")->clear();
    Tippen("Fst_Name", "NORD");
    Klicken("InFuStB");
    EXPECT_EQ(rek.Texte.size(), 2u);
    // stored and read back: the file's one record is the catalogue now
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[1], "NORD");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Karte_Sichtbar());
}

// ---------------------------------------------------------------- the last input

TEST_F(Stationsfolge, LetzteEingabeInDasAndereMinutenformatUndZurückInDieStation) {
    ordner.Schreiben("Antenna_data/Yagi.dat", [] {
        std::string s;
        for (int k = 0; k < 3600; ++k) s += std::to_string(k % 40) + "\r\n";
        return s;
    }());
    Laden_Mit_Aktivierung();
    Station_Tippen("Sender Nord, Kanal 5", "48", "2", "98.5");
    Tippen("Min1", "30");
    Tippen("Sec1", "15.5");
    Tippen("Min2", "20");
    Tippen("MSL", "35");
    Tippen("TxLD", "dbm");
    Tippen("TimeI", "1");
    Tippen("SetLE", "100");
    Eingabesteuerung.Katalogauswahl_Aus = JA;  // as the antenna catalogue window fills the box
    Klicken("AHKat");
    Text_Setzen(W("KatH"), "Yagi");
    Eingabesteuerung.Katalogauswahl_Aus = NEIN;
    Klicken("WeiterB");
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    Karte_Schliessen();

    // a new input in decimal minutes with the longitude first
    form->Felder_Leeren();
    Text_Setzen(W("TimeI"), "10");
    Antennendiagramme = {};
    Programmeinstellungen.Minuten_Dezimal = 1;
    Programmeinstellungen.Länge_Zuerst = 1;
    Fenster_Zeigen(form.get());
    Klicken("LetzteB");
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_EQ(Text("Fst_Name"), "Sender Nord, Kanal 5");
    EXPECT_EQ(Text("Deg1"), "2");
    EXPECT_EQ(Text("NSEW1"), "E");
    EXPECT_EQ(Text("Min1"), "20.000");
    EXPECT_EQ(Text("Deg2"), "48");
    EXPECT_EQ(Text("NSEW2"), "N");
    EXPECT_EQ(Text("Min2"), "30.258");
    EXPECT_EQ(Text("Sec2"), "0");
    EXPECT_FALSE(W("Sec2")->isVisible());
    EXPECT_EQ(Text("MSL"), "35");
    EXPECT_EQ(Text("TxF"), "98.5");
    EXPECT_EQ(Text("TxLD"), "dBm");
    EXPECT_TRUE(Option("AHKat")->isChecked());
    EXPECT_TRUE(Option("AVR")->isChecked());
    EXPECT_EQ(Text("KatH"), "Yagi");
    EXPECT_TRUE(W("KatH")->isVisible());
    EXPECT_FALSE(W("KatH")->isEnabled());
    EXPECT_FALSE(W("HCMH")->isVisible());
    EXPECT_TRUE(W("AziE")->isVisible());
    EXPECT_EQ(Text("TimeI"), "1");
    EXPECT_EQ(Text("SetLE"), "100");
    EXPECT_EQ(Text("ErsteE"), "10");
    // (an X server gives the form the focus once it is active again, after the map window)
    EXPECT_TRUE(Warten_Bis([&] { return Fokus() == W("Fst_Name"); }));
    EXPECT_TRUE(W("WeiterB")->isEnabled());
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, JA);
    // no catalogue window opened on the way
    EXPECT_TRUE(!Antennenkatalog_Geladen() || !Antennenkatalog_Fenster().isVisible());

    // committed right after: no second conversion, the patterns from the file
    fs::remove(ordner.Pfad("Antenna_data/Yagi.dat"));
    Klicken("WeiterB");
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_EQ(Funkstelle.Breite_Minuten[0], "30.258");
    EXPECT_EQ(Funkstelle.Breite_Sekunden[0], "0");
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 48 + 30.258 / 60, 1e-12);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[41], 1.0f);
    EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Horizontal[79], 39.0f);
    EXPECT_TRUE(Karte_Sichtbar());
}

TEST_F(Stationsfolge, LetzteEingabeVorDerErstenBerechnung) {
    Laden_Mit_Aktivierung();
    Klicken("LetzteB");
    EXPECT_EQ(rek.Texte, Texte{"T162\r\nT163"});
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, 0);
    // the catalogue options still open the antenna catalogue
    Klicken("AVKat");
    ASSERT_TRUE(Antennenkatalog_Geladen());
    EXPECT_TRUE(Antennenkatalog_Fenster().isVisible());
    Antennenkatalog_Fenster().hide();
}

TEST_F(Stationsfolge, LetzteEingabeFürDieZweiteStationLässtDieGeteiltenBoxen) {
    Laufparameter.Anzahl_Funkstellen = 2;
    Laden_Mit_Aktivierung();
    Station_Tippen("Eins", "48", "2", "100");
    Tippen("SetLE", "40");
    Klicken("WeiterB");
    ASSERT_EQ(Laufparameter.Aktuelle_Funkstelle, 1);
    Klicken("LetzteB");
    EXPECT_EQ(Text("Fst_Name"), "Eins");
    EXPECT_EQ(Text("TxF"), "100");
    EXPECT_EQ(Text("SetLE"), "40");
    EXPECT_EQ(Text("RxAh"), "");  // never typed, stays empty
    EXPECT_FALSE(W("SetLE")->isEnabled());
    EXPECT_EQ(Funkstelle.Funkstelle_Name[1], "Eins");
}

// A later station taken from a last input saved under the other model: the model of the input
// stays the shared one of the first station, and so does its gain reference.
TEST_F(Stationsfolge, LetzteEingabeEinesAnderenModellsFürDieZweiteStationUnterRiFu) {
    Laufparameter.Anzahl_Funkstellen = 2;
    Laden_Mit_Aktivierung();
    Text_Setzen(W("BerMA"), "T55");
    Station_Tippen("A", "48", "2", "150");
    Tippen("SetLE", "10");
    Klicken("WeiterB");
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    ASSERT_EQ(Laufparameter.Aktuelle_Funkstelle, 1);
    // saved by a one-station input under the statistical model, 10 W over the dipole
    std::string datei;
    for (const char* item : {"B", "48", "N", "30", "0", "2", "E", "0", "0", "10", "7", "", "160", "10", "W", "0",
                             "0", "E", "ND", "", "000ND00", "0", "ND", "", "000ND00", "0", "Tervold Modell", "50",
                             "15", "25", "35", "80"})
        datei += std::string("\"") + item + "\"\r\n";
    datei += "0\r\n0\r\n";
    ordner.Schreiben("Station_data/Last_Input.dat", datei);
    Klicken("LetzteB");
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_EQ(Text("Fst_Name"), "B");
    EXPECT_EQ(Laufparameter.Modellname, MODELL_RIFU);
    EXPECT_EQ(Text("BezA"), "I");
    Klicken("WeiterB");
    EXPECT_EQ(Funkstelle.Gewinn_Bezug[1], "I");
    EXPECT_NEAR(Funkstelle.ERP_Funkstelle[1], 10 - 2.15, 1e-12);
    // the run values stay those of the first station
    EXPECT_EQ(Laufparameter.Modellname, MODELL_RIFU);
    EXPECT_EQ(Text("SetLE"), "10");
    EXPECT_EQ(Laufparameter.Empfangsantennenhöhe_Text, "2");
    EXPECT_EQ(Laufparameter.Zeitprozent_Text, "10");
}

// Switching to decimal minutes converts what the boxes hold, and the hidden seconds box is empty:
// minutes typed afterwards are the whole minute part.
TEST_F(Stationsfolge, MinutenformatwechselWandeltDieBoxenUm) {
    Laden_Mit_Aktivierung();
    Station_Tippen("A", "48", "2", "150");
    Tippen("Min1", "12");
    Tippen("Sec1", "30");
    Tippen("Min2", "20");
    Programmeinstellungen.Minuten_Dezimal = 1;  // as the settings dialog's option does
    form->hide();
    Fenster_Zeigen(form.get());  // back from the settings dialog
    // the user types once the form is active again (on an X server that takes a moment)
    ASSERT_TRUE(Warten_Bis([&] { return form->isActiveWindow() && form->windowHandle()->isActive(); }));
    EXPECT_EQ(Text("Min1"), "12.500");
    EXPECT_EQ(Text("Sec1"), "");
    EXPECT_EQ(Text("Min2"), "20.000");
    EXPECT_FALSE(W("Sec1")->isVisible());
    Tippen("Min1", "13");
    Klicken("WeiterB");
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 48 + 13.0 / 60, 1e-12);
    EXPECT_EQ(Funkstelle.Breite_Sekunden[0], "0");
    Karte_Schliessen();

    // and back: decimal minutes become minutes and seconds
    Programmeinstellungen.Minuten_Dezimal = 0;
    form->hide();
    Fenster_Zeigen(form.get());
    EXPECT_EQ(Text("Min1"), "13");
    EXPECT_EQ(Text("Sec1"), "0.0");
    EXPECT_EQ(Text("Min2"), "20");
    EXPECT_EQ(Text("Sec2"), "0.0");
}

TEST_F(Stationsfolge, GetippteMinutenNachDemFormatwechselWerdenNichtUmgewandelt) {
    Laden_Mit_Aktivierung();
    // the boxes were last filled in decimal minutes, then the setting went back to seconds
    Eingabesteuerung.Koordinatenformat_Gespeichert = 1;
    Station_Tippen("A", "48", "2", "150");
    Tippen("Min1", "30");
    Tippen("Sec1", "15");
    Klicken("WeiterB");
    EXPECT_EQ(Funkstelle.Breite_Minuten[0], "30");
    EXPECT_EQ(Funkstelle.Breite_Sekunden[0], "15");
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 48 + 30.0 / 60 + 15.0 / 3600, 1e-12);
}

// ---------------------------------------------------------------- from the count dialog to the map

TEST_F(Stationsfolge, VonDerAnzahlÜberDasFormularZurKarteAufDemProbegelände) {
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Eingabe* e = Eingabe_Form();
    e->Felder_Leeren();
    Text_Setzen(e->BerMA, "T54");
    Anz_Funkst_Zeigen();
    Anz_Funkst* a = Anz_Funkst_Form();
    Fenster_Aktivieren(a);
    QTest::keyClicks(a->Anzahl, "1");
    QTest::mouseClick(a->ANZFUSTWEITER, Qt::LeftButton);
    ASSERT_TRUE(e->isVisible());
    Fenster_Aktivieren(e);
    auto tippen = [e](const char* name, const char* text) {
        QWidget* w = e->Element(name);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w, QString::fromUtf8(text));
    };
    // a 30 m mast south of Cleveland
    tippen("Fst_Name", "Parma");
    tippen("Deg1", "41");
    tippen("NSEW1", "n");
    tippen("Min1", "23");
    tippen("Deg2", "81");
    tippen("NSEW2", "w");
    tippen("Min2", "41");
    tippen("TxAh", "30");
    tippen("TxF", "150");
    tippen("TxLstg", "100");
    tippen("TimeI", "50");
    QTest::mouseClick(e->WeiterB, Qt::LeftButton);
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(a->isVisible());
    ASSERT_TRUE(Karte_Sichtbar());
    FunkProg* k = FunkProg_Fenster();
    EXPECT_TRUE(k->SePosM->isVisible());
    EXPECT_EQ(k->FPTxNam->text(), "Parma");
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 41 + 23.0 / 60, 1e-12);
    EXPECT_NEAR(Funkstelle.Länge_Dezimal[0], -(81 + 41.0 / 60), 1e-12);
    // the sample tile's heights lie between 169 and 420 m, the lake at 173 m
    EXPECT_GT(Funkstelle.Geländehöhe_Standort[0], 180);
    EXPECT_LE(Funkstelle.Geländehöhe_Standort[0], 420);
    EXPECT_NEAR(Funkstelle.ERP_Funkstelle[0], 20.0, 1e-12);
    EXPECT_EQ(Laufparameter.Zeitprozent, 50);

    // the centre button, and the map is computed to its end into the results folder
    fs::create_directories(Pfade.Ergebnispfad);
    Programmeinstellungen.Pixelschritt = 3;
    Programmeinstellungen.Bildformat = 1;
    QTest::mouseClick(k->SePosM, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_TRUE(ordner.Vorhanden("Results/Corners.txt"));
    EXPECT_TRUE(ordner.Vorhanden("Results/FROM_POLYGON.shp"));
    EXPECT_TRUE(ordner.Vorhanden("Results/Quor_00_values.BMP"));
    // factory step 3 on the 656 x 589 map: 219 x 197 cells, one line each
    const std::string werte = ordner.Lesen("Results/Quor.dat");
    EXPECT_EQ(std::count(werte.begin(), werte.end(), '\n'), 219 * 197);
    EXPECT_EQ(fs::file_size(ordner.Pfad("Results/FROM_POLYGON.shx")), 100u + 8u * 219 * 197);
    e->Felder_Leeren();
}

}  // namespace
