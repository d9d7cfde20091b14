// The run-file branch: the station of a run file in station 0, its checks and rejections, and the
// map window it opens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../engine/Kachelhelfer.h"
#include "Arbeitsordner.h"
#include "display/ui/FunkProg.h"
#include "engine/Geländeraster.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "common/Records.h"
#include "startup/ui/Argumentdatei.h"
#include "startup/ui/Programmstart.h"

namespace fs = std::filesystem;

namespace {

using Items = std::vector<std::string>;

// The example run file of the help window, item by item (item 27 holds the model's literal name).
Items Beispiel() {
    // Item numbers in this file's tests count from 1, so item n sits at index n - 1. Items 2 to 5
    // are the latitude, 6 to 9 the longitude, 10 to 12 the heights, 13 the frequency, 14 to 18
    // power, loss and gain, 19 to 22 the horizontal and 23 to 26 the vertical pattern, 27 the
    // model, 28 the time percentage, 29 to 31 the thresholds and 32 the side length. Tests that
    // change one item rely on the rest of this list being accepted without a message.
    return {"Paris", "48", "N", "50", "3.5", "2", "E", "21", "0", "18", "1.5", "", "156", "8", "W", "0",
            "0", "E", "CAT", "K551623_169MHz_Ver", "000ND00", "123.7", "ND", "", "000ND00", "0.0",
            "Tervold Modell", "10", "10", "20", "30", "70"};
}

// One quoted item per line, as the help window shows the file.
std::string Als_Datei(const Items& items) {
    std::string s;
    // An empty item still gets its pair of quotes and its own line, so it keeps its place in the
    // count of 32. Quotes inside an item are not escaped, so the items must not contain any.
    for (const auto& i : items) s += "\"" + i + "\"\r\n";
    return s;
}

// 3600 lines, line k + 1 holding k / 100, written by hand.
std::string Katalogwerte(int n = 3600) {
    std::string s;
    // Whole-number arithmetic gives exactly two decimals with no rounding: k = 5 becomes "0.05", k
    // = 1234 becomes "12.34" and k = 3599 becomes "35.99". Each value therefore tells its own
    // index, which lets a test notice a shifted or shortened table. A smaller n gives a file with
    // too few lines.
    for (int k = 0; k < n; ++k)
        s += std::to_string(k / 100) + "." + (k % 100 < 10 ? "0" : "") + std::to_string(k % 100) + "\r\n";
    return s;
}

// With one height all over the tile, the site gets 35 m wherever in the tile it lies and however
// the samples are interpolated. The tests with site heights of 35, 35.5 and 36 m depend on it.
constexpr int16_t PARIS_HÖHE = 35;  // the generated tile is flat

// The windows belong to the process and outlive a test, so they are put away before and after each
// one. Qt holds back deferred deletions until control returns to an event loop, which a test body
// does not do by itself; sending them here removes a map window still waiting for deletion before
// the next run asks whether one is loaded.
void Fenster_Schliessen() {
    FunkProg_Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Eingabe_Fenster()->hide();
    Anz_Funkst_Fenster()->hide();
    Start_Verbergen();
}

class Laufdatei : public ::testing::Test {
protected:
    // The reset has to come first because it clears the paths, settings and screen sizes that the
    // later lines fill. The start window is shown last, after the others are hidden, so that a
    // test can see whether the evaluation hides it.
    void SetUp() override {
        Startzustand_Zurücksetzen();
        Sprachtexte_Nummern();
        Funkstelle = {};
        Laufparameter = {};
        Antennendiagramme = {};
        Stationsdiagramme = {};
        Bildschirm_1024_x_768();
        // what the settings file gave before the run file
        Programmeinstellungen.Länge_Zuerst = 1;
        // Both settings start at the opposite of what a run file needs, so the 0 expected after
        // the evaluation can only come from the run-file branch.
        Programmeinstellungen.Minuten_Dezimal = 1;
        Pfade.Datenpfad = ordner.Pfad("daten");
        Pfade.Ergebnispfad = ordner.Pfad("Results");
        fs::create_directory(Pfade.Ergebnispfad);
        // This is the only terrain tile, 2 degrees east and 48 degrees north. Moving the station
        // to latitude 50 or longitude 3 is therefore enough to provoke the missing-tile message.
        kachel::Schreiben(Pfade.Datenpfad, "TOPO", 2, 48, [](int, int) -> int16_t { return PARIS_HÖHE; });
        fs::create_directory(ordner.Pfad("Antenna_data"));
        // A complete pattern of 3600 values under the name that item 20 of the example gives,
        // without the file extension.
        ordner.Schreiben("Antenna_data/K551623_169MHz_Ver.dat", Katalogwerte());
        Fenster_Schliessen();
        Start_Zeigen();
    }
    void TearDown() override { Fenster_Schliessen(); }

    // Writes the items to lauf.txt and evaluates it in one go. Nothing is returned: the outcome is
    // read from the global records, the recorded messages and the visibility of the windows.
    void Auswerten(const Items& items) {
        ordner.Schreiben("lauf.txt", Als_Datei(items));
        Argumentdatei_Auswerten(ordner.Pfad("lauf.txt"));
    }
    // Takes the example and replaces single items by their number counted from 1, so {13, "29"}
    // changes index 12, the frequency. The number must lie between 1 and 32, as the access is not
    // checked. The texts are copied into the list, so a pointer into a temporary string only has
    // to last until the call returns.
    static Items Mit(const std::vector<std::pair<int, const char*>>& änderungen) {
        Items i = Beispiel();
        for (auto [nr, text] : änderungen) i[nr - 1] = text;
        return i;
    }
    // A run counts as accepted when the map window is up and both the input form and the start
    // window are gone. Asking first whether the map window is loaded keeps the second call from
    // being made when there is none.
    static bool Angenommen() {
        return FunkProg_Geladen() && FunkProg_Fenster()->isVisible() && !Eingabe_Fenster()->isVisible() &&
               !Start_Fenster()->isVisible();
    }

    // Members are built before SetUp and destroyed after TearDown, so the temporary folder is the
    // current one for the whole test, window clean-up included.
    Arbeitsordner ordner;
    // Collects the message texts for comparison and supplies the yes or no answers to questions
    // from Antworten. The tests look for a question's text in Texte as well as in Fragen_Texte.
    Meldungsrekorder meldungen;
};

TEST_F(Laufdatei, BeispielDerHilfeFuelltFunkstelleNull) {
    // Leftovers of an earlier session with three stations: the run must bring the count back to 1
    // and the current station to 0. The 9 in the vertical table shows at the end that this table
    // was left alone.
    Laufparameter.Anzahl_Funkstellen = 3;
    Laufparameter.Aktuelle_Funkstelle = 2;
    Antennendiagramme.Katalogdiagramm_Vertikal.fill(9);
    Auswerten(Beispiel());

    EXPECT_TRUE(meldungen.Texte.empty());
    ASSERT_TRUE(Angenommen());
    const auto& f = Funkstelle;
    const auto& l = Laufparameter;
    EXPECT_EQ(l.Anzahl_Funkstellen, 1);
    EXPECT_EQ(l.Aktuelle_Funkstelle, 0);
    EXPECT_EQ(f.Funkstelle_Name[0], "Paris");
    EXPECT_NEAR(f.Breite_Dezimal[0], 48.834305555555556, 1e-12);  // 48 + 50/60 + 3.5/3600
    EXPECT_NEAR(f.Länge_Dezimal[0], 2.35, 1e-12);                  // 2 + 21/60
    EXPECT_EQ(f.Breite_NS[0], "N");
    EXPECT_EQ(f.Länge_EW[0], "E");
    EXPECT_EQ(f.Sendeantennenhöhe[0], 18.0);
    EXPECT_EQ(l.Empfangsantennenhöhe, 1.5);
    EXPECT_EQ(f.Standorthöhe_Text[0], "");
    // The height text stays empty because the file gives none, while the terrain height is looked
    // up in the tile. The two are separate values, and a difference between them leads to a
    // question only when the text is filled.
    EXPECT_EQ(f.Geländehöhe_Standort[0], PARIS_HÖHE);
    EXPECT_EQ(f.Frequenz_MHz[0], 156);
    EXPECT_NEAR(f.ERP_Funkstelle[0], 9.030899869919435, 1e-12);  // 10 lg 8
    EXPECT_EQ(f.Kabeldämpfung[0], 0.0);
    EXPECT_EQ(f.Antennengewinn[0], 0.0);
    EXPECT_EQ(f.Diagrammart_Horizontal[0], "CAT");
    EXPECT_EQ(f.Katalogantenne_Horizontal[0], "K551623_169MHz_Ver");
    EXPECT_EQ(f.Antennen_Azimut_Text[0], "123.7");
    EXPECT_EQ(f.Diagrammart_Vertikal[0], "ND");
    EXPECT_EQ(f.Katalogantenne_Vertikal[0], "");
    EXPECT_EQ(f.HCM_Code_Vertikal[0], "000ND00");
    EXPECT_EQ(f.Antennen_Elevation_Text[0], "0.0");
    EXPECT_EQ(l.Modellname, "Tervold Modell");
    EXPECT_EQ(l.Zeitprozent, 10);
    EXPECT_EQ(l.Schwelle1, 10.0f);
    EXPECT_EQ(l.Schwelle2, 20.0f);
    EXPECT_EQ(l.Schwelle3, 30.0f);
    EXPECT_EQ(l.Seitenlänge_Text, "70");
    // the horizontal catalogue pattern, in the run's tables and in station 0's own
    for (const auto* t : {&Antennendiagramme, &Stationsdiagramme[0]}) {
        EXPECT_FLOAT_EQ(t->Katalogdiagramm_Horizontal[0], 0.0f);
        EXPECT_FLOAT_EQ(t->Katalogdiagramm_Horizontal[1234], 12.34f);
        EXPECT_FLOAT_EQ(t->Katalogdiagramm_Horizontal[3599], 35.99f);
    }
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal[0], 9.0f);  // an "ND" plane is not read
    // latitude first, degrees/minutes/seconds for the run, and no settings file written
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 0);
    EXPECT_EQ(Programmeinstellungen.Minuten_Dezimal, 0);
    EXPECT_FALSE(ordner.Vorhanden("Quor.ini"));
    // the map window waits for the user to place the station
    FunkProg* k = FunkProg_Fenster();
    EXPECT_TRUE(k->SePosM->isVisible());
    EXPECT_TRUE(k->SePosW->isVisible());
    EXPECT_EQ(k->FPTxNam->text(), "Paris");
}

TEST_F(Laufdatei, ItemsDurchKommasGetrenntUndOhneAnfuehrungszeichen) {
    // one line, unquoted items with blanks around them, a quoted name holding a comma; lower-case
    // hemisphere letters count as north and east
    ordner.Schreiben("lauf.txt",
                     "\"Paris, Nord\", 48 ,s,50,3.5\r\n2,w,21,0,18,1.5,,156,8,W,0,0,E,CAT,K551623_169MHz_Ver,000ND00,"
                     "123.7,ND,,000ND00,0.0,Tervold Modell,10,10,20,30,70\r\n");
    // The line break after 3.5 separates items just as a comma does. Two commas in a row give an
    // empty item, here item 12 (site height) and item 24 (vertical catalogue name), so the count
    // still comes to 32.
    Argumentdatei_Auswerten(ordner.Pfad("lauf.txt"));
    EXPECT_TRUE(meldungen.Texte.empty());
    ASSERT_TRUE(Angenommen());
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], "Paris, Nord");
    EXPECT_EQ(Funkstelle.Breite_Grad[0], "48");
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 48.834305555555556, 1e-12);
    EXPECT_NEAR(Funkstelle.Länge_Dezimal[0], 2.35, 1e-12);
    EXPECT_EQ(Laufparameter.Modellname, "Tervold Modell");
}

TEST_F(Laufdatei, LeereItemsBekommenDieVorgabenDerUebernahme) {
    // name and degrees only, and the model; everything else empty
    Items i(32, "");
    // Indexes 0, 1, 5 and 26 are items 1, 2, 6 and 27. The model has to be named because it
    // decides which thresholds replace empty ones: 10, 20 and 30 here, but -120, -110 and -100 for
    // the other model in the next test.
    i[0] = "Leer";
    i[1] = "48";
    i[5] = "2";
    i[26] = "Tervold Modell";
    Auswerten(i);
    EXPECT_TRUE(meldungen.Texte.empty());
    ASSERT_TRUE(Angenommen());
    const auto& f = Funkstelle;
    const auto& l = Laufparameter;
    EXPECT_EQ(f.Breite_NS[0], "N");
    EXPECT_EQ(f.Breite_Minuten[0], "0");
    EXPECT_EQ(f.Breite_Sekunden[0], "0");
    EXPECT_EQ(f.Länge_EW[0], "E");
    EXPECT_EQ(f.Länge_Minuten[0], "0");
    EXPECT_EQ(f.Länge_Sekunden[0], "0");
    EXPECT_EQ(f.Breite_Dezimal[0], 48.0);
    EXPECT_EQ(f.Länge_Dezimal[0], 2.0);
    EXPECT_EQ(f.Sendeantennenhöhe_Text[0], "10");
    EXPECT_EQ(f.Sendeantennenhöhe[0], 10.0);
    EXPECT_EQ(l.Empfangsantennenhöhe_Text, "2");
    EXPECT_EQ(l.Empfangsantennenhöhe, 2.0);
    EXPECT_EQ(f.Standorthöhe_Text[0], "");
    EXPECT_EQ(f.Frequenz_Text[0], "150");
    EXPECT_EQ(f.Frequenz_MHz[0], 150);
    EXPECT_EQ(f.Leistung_Text[0], "10");
    EXPECT_EQ(f.Leistung_Einheit[0], "W");
    EXPECT_EQ(f.Kabeldämpfung_Text[0], "0");
    EXPECT_EQ(f.Antennengewinn_Text[0], "0");
    EXPECT_EQ(f.Gewinn_Bezug[0], "E");
    // The result is a level over 1 W, not the power itself: 10 lg 10 happens to be 10 again,
    // whereas the 8 W of the example give 9.03.
    EXPECT_NEAR(f.ERP_Funkstelle[0], 10.0, 1e-12);  // 10 W
    EXPECT_EQ(f.Diagrammart_Horizontal[0], "ND");
    EXPECT_EQ(f.Diagrammart_Vertikal[0], "ND");
    EXPECT_EQ(f.Antennen_Azimut_Text[0], "0");
    EXPECT_EQ(f.Antennen_Elevation_Text[0], "0");
    EXPECT_EQ(l.Zeitprozent_Text, "10");
    EXPECT_EQ(l.Zeitprozent, 10);
    EXPECT_EQ(l.Schwelle1_Text, "10");
    EXPECT_EQ(l.Schwelle2_Text, "20");
    EXPECT_EQ(l.Schwelle3_Text, "30");
    EXPECT_EQ(l.Schwelle3, 30.0f);
    EXPECT_EQ(l.Seitenlänge_Text, "50");
}

TEST_F(Laufdatei, LeereSchwellenDesRiFuModells) {
    Auswerten(Mit({{27, "RiFu Modell"}, {29, ""}, {30, ""}, {31, ""}}));
    ASSERT_TRUE(Angenommen());
    EXPECT_EQ(Laufparameter.Schwelle1_Text, "-120");
    EXPECT_EQ(Laufparameter.Schwelle2_Text, "-110");
    EXPECT_EQ(Laufparameter.Schwelle3_Text, "-100");
    EXPECT_EQ(Laufparameter.Schwelle1, -120.0f);
}

TEST_F(Laufdatei, UmrechnungenDerWerte) {
    // Each case pairs the changed items with its own check, a function because the fields compared
    // differ in type and tolerance. The checks run after the evaluation and read the global
    // records through references, so they see the values of the run just made.
    struct Fall {
        std::vector<std::pair<int, const char*>> items;
        std::function<void()> prüfen;
    };
    const auto& f = Funkstelle;
    const auto& l = Laufparameter;
    // The first case works out as 48 + 30/60 + 36/3600 = 48.51. Frequencies become whole MHz, with
    // halves going to the even neighbour: 100.5 gives 100, 101.5 gives 102. A side length outside
    // 10 to 2000 is moved to the nearer limit without a message, so 5 becomes 10 and 3000 becomes
    // 2000.
    const Fall fälle[] = {
        {{{2, "48"}, {4, "30"}, {5, "36"}}, [&] { EXPECT_NEAR(f.Breite_Dezimal[0], 48.51, 1e-12); }},
        {{{13, "100,5"}}, [&] { EXPECT_EQ(f.Frequenz_MHz[0], 100); }},
        {{{13, "100.5"}}, [&] { EXPECT_EQ(f.Frequenz_MHz[0], 100); }},
        {{{13, "101.5"}}, [&] { EXPECT_EQ(f.Frequenz_MHz[0], 102); }},
        {{{14, "100"}, {15, ""}}, [&] {
             EXPECT_EQ(f.Leistung_Einheit[0], "W");
             // An empty unit means watts, and 100 W are 20 dB over 1 W. The cases below add loss,
             // gain and reference: 1 kW is 30, minus 3 cable loss, plus 6 gain, minus 2.15 for a
             // gain given with "I", which makes 30.85. 25 dBm are 25 - 30 = -5. With 8 W and a
             // gain of 2.15 under "I" the gain and the reference cancel, leaving 9.03. A level of
             // 0 dBW is valid because it stands for 1 W.
             EXPECT_NEAR(f.ERP_Funkstelle[0], 20.0, 1e-12);
         }},
        {{{14, "1"}, {15, "kW"}, {16, "3"}, {17, "6"}, {18, "I"}}, [&] { EXPECT_NEAR(f.ERP_Funkstelle[0], 30.85, 1e-12); }},
        {{{14, "25"}, {15, "dBm"}}, [&] { EXPECT_NEAR(f.ERP_Funkstelle[0], -5.0, 1e-12); }},
        {{{14, "0"}, {15, "dBW"}}, [&] { EXPECT_EQ(f.ERP_Funkstelle[0], 0.0); }},
        {{{14, "8"}, {17, "2.15"}, {18, "I"}}, [&] { EXPECT_NEAR(f.ERP_Funkstelle[0], 9.030899869919435, 1e-12); }},
        {{{32, "5"}}, [&] { EXPECT_EQ(l.Seitenlänge_Text, "10"); }},
        {{{32, "3000"}}, [&] { EXPECT_EQ(l.Seitenlänge_Text, "2000"); }},
        {{{32, "3000"}, {27, "RiFu Modell"}, {29, "-130"}, {30, "-120"}, {31, "-110"}},
         [&] { EXPECT_EQ(l.Seitenlänge_Text, "2000"); }},  // the area loader holds no more for either model
        {{{12, "35"}}, [&] { EXPECT_EQ(f.Standorthöhe_Text[0], "35"); }},  // equal to the terrain: no question
        {{{19, "HCM"}, {21, "030EA00"}, {23, "HCM"}, {25, "060LA30"}}, [&] {
             EXPECT_EQ(f.HCM_Code_Horizontal[0], "030EA00");
             EXPECT_EQ(f.HCM_Code_Vertikal[0], "060LA30");
         }},
        {{{19, "ND"}, {21, "Unsinn"}}, [&] { EXPECT_EQ(f.HCM_Code_Horizontal[0], "Unsinn"); }},  // only "HCM" is checked
        {{{28, "50"}}, [&] { EXPECT_EQ(l.Zeitprozent, 50); }},
        {{{28, "1"}}, [&] { EXPECT_EQ(l.Zeitprozent, 1); }},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(testing::Message() << "item " << fall.items.front().first << " = " << fall.items.front().second);
        // The map window of the case before would make the next one look accepted, so it is
        // removed, and the start window is shown again so that its disappearance belongs to this
        // case. Old messages are cleared for the same reason.
        Fenster_Schliessen();
        Start_Zeigen();
        meldungen.Texte.clear();
        Auswerten(Mit(fall.items));
        EXPECT_TRUE(meldungen.Texte.empty());
        EXPECT_TRUE(Angenommen());
        fall.prüfen();
    }
}

TEST_F(Laufdatei, NameHoechstensFuenfzigZeichen) {
    // 50 characters, 51 bytes
    const std::string fünfzig = "Ä" + std::string("1234567890123456789012345678901234567890123456789");
    // "Ä" takes two bytes in UTF-8. The check makes sure the name really has more bytes than
    // characters; a limit counted in bytes would cut off its last digit and fail below.
    ASSERT_EQ(fünfzig.size(), 51u);
    Auswerten(Mit({{1, (fünfzig + "Überlang").c_str()}}));
    ASSERT_TRUE(Angenommen());
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], fünfzig);
    Fenster_Schliessen();
    // A name of exactly the permitted length must come through whole, which guards against cutting
    // one character too early.
    Auswerten(Mit({{1, fünfzig.c_str()}}));
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], fünfzig);
}

TEST_F(Laufdatei, StandorthoeheAbweichendJaBehaeltSie) {
    // The answer has to be in place before the evaluation, which asks as soon as the 35.5 m of the
    // file differ from the 35 m of the tile. A yes keeps the entered text, but the terrain height
    // remains that of the tile. The "T<n>" texts make the expected string show which language
    // texts were joined and in what order.
    meldungen.Antworten = {true};
    Auswerten(Mit({{12, "35.5"}}));
    ASSERT_EQ(meldungen.Fragen_Texte.size(), 1u);
    EXPECT_EQ(meldungen.Fragen_Texte[0], "T152\nT153 35.5 m.\nT154 35 m.\n\nT155\nT156");
    ASSERT_TRUE(Angenommen());
    EXPECT_EQ(Funkstelle.Standorthöhe_Text[0], "35.5");
    EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], PARIS_HÖHE);
}

// Every rejection: its message, the input form, and the start window kept or hidden.
TEST_F(Laufdatei, AblehnungenFuehrenZurEingabe) {
    // A case prepares the file, then names the complete list of messages and whether the start
    // window stays. The start window stays for a failed terrain lookup, a refused site height and
    // a power that is not positive; the other rejections in the table hide it.
    struct Fall {
        const char* name;
        std::function<void()> vorbereiten;  // writes lauf.txt (or not)
        std::vector<std::string> meldungen;
        bool start_bleibt;
    };
    const std::string lauf = ordner.Pfad("lauf.txt");
    // Returns a function that writes the file later, when the loop reaches the case. The items are
    // captured by value because the list passed in is often a temporary that is gone by then.
    auto datei = [&](const Items& i) { return [this, i] { ordner.Schreiben("lauf.txt", Als_Datei(i)); }; };
    Items kurz = Beispiel();
    kurz.pop_back();
    Items leer_hcm = Mit({{23, "HCM"}, {25, ""}});
    // Neighbouring cases separate the checks. 1e999 exceeds a double and 1e39 only a float, and
    // both give T276; 1e308 still fits a double, so the frequency gives T297 instead. "0000000150"
    // is an ordinary 150 but ten characters long, while "1e9" is short but too large. Equal
    // thresholds are refused, T319 for the lower pair and T320 for the upper. A power of 0 kW is
    // refused because it has no logarithm, unlike the 0 dBW accepted above.
    const Fall fälle[] = {
        {"Datei fehlt", [&] { fs::remove(lauf); }, {"T267 '" + lauf + "'."}, false},
        {"31 Items", datei(kurz), {"T268 '" + lauf + "'."}, false},
        {"keine Geländekachel", datei(Mit({{2, "50"}})), {"T149\nT150T14)\nT151"}, true},
        {"Standorthöhe Nein", datei(Mit({{12, "36"}})), {"T152\nT153 36 m.\nT154 35 m.\n\nT155\nT156"}, true},
        {"Leistung 0 kW", datei(Mit({{14, "0"}, {15, "kW"}})), {"Leistungswert muss größer als 0 sein!"}, true},
        {"Leistung -1 W", datei(Mit({{14, "-1"}})), {"Leistungswert muss größer als 0 sein!"}, true},
        {"HCM horizontal", datei(Mit({{19, "HCM"}, {21, "066EA00"}})), {"T460066EA00"}, false},
        {"HCM vertikal", datei(Mit({{23, "HCM"}, {25, "123XA00"}})), {"T460123XA00"}, false},
        {"HCM vertikal leer", datei(leer_hcm), {"T460"}, false},
        {"Schwellen 40 40 60", datei(Mit({{29, "40"}, {30, "40"}, {31, "60"}})), {"T319"}, false},
        {"Schwellen 40 60 60", datei(Mit({{29, "40"}, {30, "60"}, {31, "60"}})), {"T320"}, false},
        {"Frequenz 29", datei(Mit({{13, "29"}})), {"T298"}, false},
        {"Frequenz 0", datei(Mit({{13, "0"}})), {"T298"}, false},
        {"Zeitprozent 5", datei(Mit({{28, "5"}})), {"T309"}, false},
        {"Zeitprozent 0", datei(Mit({{28, "0"}})), {"T309"}, false},
        {"Modell falsch", datei(Mit({{27, "Okumura"}})), {"T145"}, false},
        {"Modell klein", datei(Mit({{27, "tervold modell"}})), {"T145"}, false},
        // what the input form could never hold, with the form's message for the box
        {"Breite 1e999", datei(Mit({{2, "1e999"}})), {"T276"}, false},
        {"Minuten 1e400", datei(Mit({{8, "1e400"}})), {"T276"}, false},
        {"Antennenhöhe 1e999", datei(Mit({{10, "1e999"}})), {"T276"}, false},
        {"Leistung 1e999 dBW", datei(Mit({{14, "1e999"}, {15, "dBW"}})), {"T276"}, false},
        {"Schwelle 1e39", datei(Mit({{31, "1e39"}})), {"T276"}, false},
        {"Azimut 1e39", datei(Mit({{22, "1e39"}})), {"T276"}, false},
        {"Seitenlänge 1e999", datei(Mit({{32, "1e999"}})), {"T276"}, false},
        {"Frequenz 1e308", datei(Mit({{13, "1e308"}})), {"T297"}, false},
        {"Frequenz 10 Zeichen", datei(Mit({{13, "0000000150"}})), {"T297"}, false},
        {"Frequenz 1e9", datei(Mit({{13, "1e9"}})), {"T297"}, false},
        {"Kabeldämpfung -1", datei(Mit({{16, "-1"}})), {"T302"}, false},
        {"Kabeldämpfung 100.5", datei(Mit({{16, "100.5"}})), {"T302"}, false},
        {"Gewinn -20.5", datei(Mit({{17, "-20.5"}})), {"T303"}, false},
        {"Gewinn 71", datei(Mit({{17, "71"}})), {"T303"}, false},
        {"Schwelle Tervold -21", datei(Mit({{29, "-21"}})), {"T310"}, false},
        {"Schwelle Tervold 101", datei(Mit({{31, "101"}})), {"T310"}, false},
        {"Schwelle RiFu -171", datei(Mit({{27, "RiFu Modell"}, {29, "-171"}, {30, "-110"}, {31, "-100"}})),
         {"T311"}, false},
        {"Schwelle RiFu -89", datei(Mit({{27, "RiFu Modell"}, {29, "-120"}, {30, "-110"}, {31, "-89"}})),
         {"T311"}, false},
        {"Katalog fehlt", datei(Mit({{20, "Fehlt"}})), {"T321"}, false},
        {"Katalog kurz", [&] {
             // One line short of 3600. The file is found, so the message is T323 for its content
             // and not T321, which stands for a catalogue pattern that cannot be taken from the
             // folder.
             ordner.Schreiben("Antenna_data/Kurz.dat", Katalogwerte(3599));
             ordner.Schreiben("lauf.txt", Als_Datei(Mit({{20, "Kurz"}})));
         }, {"T323"}, false},
        {"Katalog vertikal fehlt", datei(Mit({{23, "CAT"}, {24, ""}})), {"T321"}, false},
        {"Katalog ausserhalb", [&] {
             // This file exists and is complete, and "../Aussen" leads to it from the pattern
             // folder. T321 therefore comes from the name leaving the folder, not from an absent
             // file.
             ordner.Schreiben("Aussen.dat", Katalogwerte());
             ordner.Schreiben("lauf.txt", Als_Datei(Mit({{20, "../Aussen"}})));
         }, {"T321"}, false},
        {"Katalog mit Pfad", [&] {
             // The path names a valid pattern inside the right folder and is refused all the same:
             // only a plain name is accepted. The local string keeps the text alive until the item
             // list has copied it.
             const std::string name = ordner.Pfad("Antenna_data/K551623_169MHz_Ver");
             ordner.Schreiben("lauf.txt", Als_Datei(Mit({{20, name.c_str()}})));
         }, {"T321"}, false},
    };
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.name);
        Fenster_Schliessen();
        Start_Zeigen();
        meldungen.Texte.clear();
        // Answers no to the one case that asks about the site height. It is set again for each
        // case, so no case depends on what an earlier one left.
        meldungen.Antworten = {false};
        fall.vorbereiten();
        // Called directly and not through Auswerten, which would write the file first: the first
        // case needs it to be absent, and the others have already written theirs.
        Argumentdatei_Auswerten(lauf);
        // Comparing the whole list also fails on a second message, so an evaluation that went on
        // after the first rejection would be noticed.
        EXPECT_EQ(meldungen.Texte, fall.meldungen);
        EXPECT_TRUE(Eingabe_Fenster()->isVisible());
        EXPECT_FALSE(FunkProg_Geladen());
        EXPECT_EQ(Start_Fenster()->isVisible(), fall.start_bleibt);
        EXPECT_EQ(Laufparameter.Anzahl_Funkstellen, 1);
    }
}

// The limits themselves are what the form takes; heights and coordinates stay unchecked as long as
// they are numbers.
TEST_F(Laufdatei, GrenzwerteDerFormularboxenWerdenAngenommen) {
    // Each case sits on the last accepted value next to a rejected one above: loss 0 and 100, gain
    // -20 and 70, thresholds -20 and 100 for the first model, -170 and -90 for the other.
    // 999999999 uses the full nine characters, and "1.5E+02" shows that exponent notation is read.
    // The last case has heights far outside anything real that are still numbers.
    const Items fälle[] = {
        Mit({{16, "0"}, {17, "-20"}, {29, "-20"}, {30, "0"}, {31, "100"}, {13, "999999999"}}),
        Mit({{16, "100"}, {17, "70"}, {13, "1.5E+02"}}),
        Mit({{27, "RiFu Modell"}, {29, "-170"}, {30, "-100"}, {31, "-90"}, {18, "I"}}),
        Mit({{10, "1e30"}, {11, "-5"}}),
    };
    for (const Items& f : fälle) {
        // Indexes 12, 15, 16, 28 and 30 are items 13, 16, 17, 29 and 31: frequency, loss, gain,
        // lowest and highest threshold.
        SCOPED_TRACE(f[12] + " " + f[15] + " " + f[16] + " " + f[28] + " " + f[30]);
        Fenster_Schliessen();
        Start_Zeigen();
        meldungen.Texte.clear();
        Auswerten(f);
        EXPECT_TRUE(meldungen.Texte.empty());
        EXPECT_TRUE(Angenommen());
    }
}

TEST_F(Laufdatei, KurzeDateiLaesstDieGelesenenItems) {
    // Items go into the records as they are read, so those before the end of the file stay even
    // though the run is rejected. The minutes remain empty and do not become "0", because the
    // defaults are not filled in for a file that ends early.
    Items drei = {"Teil", "47", "S"};
    Auswerten(drei);
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T268 '" + ordner.Pfad("lauf.txt") + "'."});
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], "Teil");
    EXPECT_EQ(Funkstelle.Breite_Grad[0], "47");
    EXPECT_EQ(Funkstelle.Breite_NS[0], "S");
    EXPECT_EQ(Funkstelle.Breite_Minuten[0], "");
}

TEST_F(Laufdatei, FehlerDerGelaendehoeheLaesstDieAlteHoehe) {
    // 777 cannot come from the flat tile of 35 m, so finding it afterwards proves that the failed
    // lookup wrote nothing.
    Funkstelle.Geländehöhe_Standort[0] = 777;
    Auswerten(Mit({{6, "3"}}));  // tile E003 is missing
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T149\nT150T14)\nT151"});
    EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], 777);
}

TEST_F(Laufdatei, KatalogfehlerLaesstDieTabellen) {
    Antennendiagramme.Katalogdiagramm_Horizontal.fill(3);
    Stationsdiagramme[0].Katalogdiagramm_Horizontal.fill(3);
    // The file has the full 3600 lines, so only the "x" on the third can be at fault. Two good
    // values come before it; if they were written straight into the tables, the first entry would
    // read 1 and no longer 3.
    ordner.Schreiben("Antenna_data/Kaputt.dat", "1\r\n2\r\nx\r\n" + Katalogwerte(3597));
    Auswerten(Mit({{20, "Kaputt"}}));
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T323"});
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[0], 3.0f);
    EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Horizontal[0], 3.0f);
}

TEST_F(Laufdatei, VertikalesKatalogdiagramm) {
    // The extra first line moves the other values down by one: entry k holds (k - 1) / 100, so
    // entry 3599 is 35.98. That sets this file apart from the horizontal one.
    ordner.Schreiben("Antenna_data/Senkrecht.dat", std::string("4.25\r\n") + Katalogwerte(3599));
    // The horizontal plane is "ND", so its catalogue name "Fehlt" must not be looked up; otherwise
    // the missing file would reject the run.
    Auswerten(Mit({{19, "ND"}, {23, "CAT"}, {24, "Senkrecht"}, {20, "Fehlt"}}));
    EXPECT_TRUE(meldungen.Texte.empty());
    ASSERT_TRUE(Angenommen());
    for (const auto* t : {&Antennendiagramme, &Stationsdiagramme[0]}) {
        EXPECT_FLOAT_EQ(t->Katalogdiagramm_Vertikal[0], 4.25f);
        EXPECT_FLOAT_EQ(t->Katalogdiagramm_Vertikal[1], 0.0f);
        EXPECT_FLOAT_EQ(t->Katalogdiagramm_Vertikal[3599], 35.98f);
    }
}

// ---------------------------------------------------------------- through the start-up

// Cells of the finished map of a Cleveland run against tests/run/erwartung_feldstaerke.py, which
// reads the sample tiles itself: next to the station, near, far at both corners and behind hills.
struct Gepinnte_Zelle {
    // Both pixel numbers must be 1 plus a multiple of 3, since only those are computed at step 3.
    // Other values would be divided down to a neighbouring cell and compared with the wrong
    // position.
    int x, y;              // pixel of the step-3 walk
    double breite, länge;  // its position
    double wert;           // field strength or power flux density
};

// Call it only after the map is finished, because it reads the values file from the results
// folder. It returns nothing since the ASSERT macros leave the function with a plain return; a
// failed one ends this check but not the calling test.
void Gepinnte_Zellen_Prüfen(const Arbeitsordner& ordner, const std::vector<Gepinnte_Zelle>& zellen) {
    ItemLeser werte;
    ASSERT_TRUE(werte.Öffnen(ordner.Pfad("Ergebnisse/Quor.dat")));
    std::vector<std::string> zeilen;
    for (std::string z; werte.Zeile_Lesen(z);) zeilen.push_back(z);
    // The exact count of 43143 lines must hold before a line is picked by its number, or the index
    // below could run past the end.
    ASSERT_EQ(zeilen.size(), 219u * 197u);
    for (const Gepinnte_Zelle& z : zellen) {
        SCOPED_TRACE(testing::Message() << "cell " << z.x << " " << z.y);
        // the walk goes row by row: columns 1, 4 .. 655, rows 1, 4 .. 589
        const size_t nr = static_cast<size_t>((z.y - 1) / 3) * 219 + static_cast<size_t>((z.x - 1) / 3);
        // For cell 340, 301 the number is 100 * 219 + 113 = 22013; the last cell 655, 589 gives
        // 196 * 219 + 218 = 43142, the final line. A line holds latitude, longitude and value in
        // that order.
        ItemLeser zeile(zeilen[nr]);
        double breite = 0, länge = 0, wert = 0;
        ASSERT_TRUE(zeile.Zahl_Lesen(breite) && zeile.Zahl_Lesen(länge) && zeile.Zahl_Lesen(wert)) << zeilen[nr];
        EXPECT_NEAR(breite, z.breite, 1e-12);
        EXPECT_NEAR(länge, z.länge, 1e-12);
        EXPECT_NEAR(wert, z.wert, 2e-4);  // the script prints four places
    }
}

Items Cleveland(const char* modell, const char* frequenz, const char* s1, const char* s2, const char* s3) {
    // The parameters fill items 13, 27 and 29 to 31. Item 12 is empty, so no question about the
    // site height interrupts the start, and 100 W without loss or gain give a level of 20.
    return {"Cleveland Parma", "41", "N", "23", "0", "81", "W", "41", "0", "30", "2", "", frequenz, "100", "W",
            "0", "0", "E", "ND", "", "000ND00", "0", "ND", "", "000ND00", "0", modell, "50", s1, s2, s3, "50"};
}

// Sets no paths, language texts or terrain itself, unlike the fixture above. Each test writes
// Language.dat, Quor.ini and Quor.pat into the current folder and lets the start-up read them, so
// these files have to exist before Programmstart_Ablauf is called.
class Laufdatei_Start : public ::testing::Test {
protected:
    void SetUp() override {
        Startzustand_Zurücksetzen();
        Funkstelle = {};
        Laufparameter = {};
        Fenster_Schliessen();
    }
    void TearDown() override { Fenster_Schliessen(); }
    Arbeitsordner ordner;
    Meldungsrekorder meldungen;
};

TEST_F(Laufdatei_Start, ClevelandAufDemProbegelaendeVomStartBisZurFertigenKarte) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    std::string ini = WERKS_INI;
    // The six characters replaced are the first two lines, a digit with CR and LF each, so the
    // step on the third line stays as it is. The changed values differ from what the run uses,
    // which makes the later comparison with the file on disk meaningful.
    ini.replace(0, 6, "1\r\n1\r\n");  // longitude first, decimal minutes
    ordner.Schreiben("Quor.ini", ini);
    // Three quoted lines: the terrain data, an empty second entry and the results folder, from
    // which the test later reads the output.
    ordner.Schreiben("Quor.pat", "\"" QUOR_SOURCE_DIR "/data/sample\"\r\n\"\"\r\n\"" + ordner.Pfad("Ergebnisse") + "\"\r\n");
    ordner.Schreiben("cleveland.txt", Als_Datei(Cleveland("Tervold Modell", "150", "30", "45", "60")));
    EXPECT_EQ(Programmstart_Ablauf(ordner.Pfad("cleveland.txt")), -1);
    EXPECT_TRUE(meldungen.Texte.empty());
    ASSERT_TRUE(FunkProg_Geladen());
    FunkProg* k = FunkProg_Fenster();
    EXPECT_TRUE(k->isVisible());
    EXPECT_TRUE(k->SePosM->isVisible());
    EXPECT_FALSE(Start_Fenster()->isVisible());
    EXPECT_FALSE(Anz_Funkst_Fenster()->isVisible());
    EXPECT_FALSE(Eingabe_Fenster()->isVisible());
    const auto& f = Funkstelle;
    EXPECT_NEAR(f.Breite_Dezimal[0], 41 + 23.0 / 60, 1e-12);
    // West longitudes are negative in the decimal value, so 81 degrees 41 minutes W becomes
    // -81.6833.
    EXPECT_NEAR(f.Länge_Dezimal[0], -(81 + 41.0 / 60), 1e-12);
    // the sample tile's heights lie between 169 and 420 m; the lake lies at about 174 m
    EXPECT_GT(f.Geländehöhe_Standort[0], 180);
    EXPECT_LE(f.Geländehöhe_Standort[0], 420);
    EXPECT_EQ(f.Geländehöhe_Standort[0], 338);  // tests/run/erwartung_feldstaerke.py, from the tile
    EXPECT_NEAR(f.ERP_Funkstelle[0], 20.0, 1e-12);
    EXPECT_EQ(f.Frequenz_MHz[0], 150);
    EXPECT_EQ(Laufparameter.Zeitprozent, 50);
    EXPECT_EQ(Laufparameter.Seitenlänge_Text, "50");
    EXPECT_EQ(Laufparameter.Anzahl_Funkstellen, 1);
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 0);
    EXPECT_EQ(Programmeinstellungen.Minuten_Dezimal, 0);
    EXPECT_EQ(ordner.Lesen("Quor.ini"), ini);  // the run's settings are not saved
    EXPECT_EQ(k->FPTxNam->text(), "Cleveland Parma");

    // The user presses the centre button and the map grows to its end in the results folder.
    QTest::mouseClick(k->SePosM, Qt::LeftButton);
    // Waiting this way keeps Qt's event processing running, so the map can go on growing; a plain
    // sleep would block it. The output files are read only after the finished flag is set, and the
    // limit is two minutes.
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));
    // The centre of the 656 by 589 picture: 656 / 2 = 328, and 589 / 2 = 294 with the half
    // dropped.
    EXPECT_EQ(Funkstelle.Sender_X[0], 328);
    EXPECT_EQ(Funkstelle.Sender_Y[0], 294);
    const std::string ecken = ordner.Lesen("Ergebnisse/Corners.txt");
    EXPECT_EQ(ecken.rfind("North/West corner  = ", 0), 0u);
    EXPECT_NE(ecken.find("The representation is 656 times 589 pixels.\r\n"), std::string::npos);
    // factory step 3: 219 x 197 cells, one values-file line and one square each
    ItemLeser werte;
    ASSERT_TRUE(werte.Öffnen(ordner.Pfad("Ergebnisse/Quor.dat")));
    int zeilen = 0;
    for (std::string z; werte.Zeile_Lesen(z);) ++zeilen;
    EXPECT_EQ(zeilen, 219 * 197);
    // A shapefile index has a header of 100 bytes and 8 bytes for each record, so the size alone
    // proves one square per cell: 100 + 8 * 43143 = 345244.
    EXPECT_EQ(std::filesystem::file_size(ordner.Pfad("Ergebnisse/FROM_POLYGON.shx")), 100u + 8u * 219 * 197);
    EXPECT_TRUE(std::filesystem::exists(ordner.Pfad("Ergebnisse/FROM_POLYGON.dbf")));
    QImage bild(QString::fromStdString(ordner.Pfad("Ergebnisse/Quor_00_values.BMP")));
    EXPECT_EQ(bild.size(), QSize(655, 588));
    EXPECT_TRUE(k->EineNeu->isEnabled());
    EXPECT_TRUE(meldungen.Texte.empty());
    // The station stands on row 294, which the walk skips; row 295 is the nearest computed one.
    // The first cell therefore lies one pixel south of the station on the same longitude.
    Gepinnte_Zellen_Prüfen(ordner, {{328, 295, 41.3826479060654, -81.6833333333333, 119.3587},  // free space
                                    {340, 301, 41.3785348223595, -81.6723717405876, 88.3204},
                                    {1, 1, 41.5837745158113, -81.9829848559381, 58.9834},
                                    {655, 589, 41.1807487599869, -81.3855332025899, 15.0137},
                                    {202, 100, 41.5162486039557, -81.7986746501243, 38.7548},
                                    {499, 460, 41.2694471988615, -81.5273918281403, 60.6319},
                                    {70, 520, 41.2281876229427, -81.9184651273703, 15.6114}});
}

// The same run under the fixed-link model: its power flux densities at the same cells.
TEST_F(Laufdatei_Start, RiFuFlussdichtenEinzelnerZellenWieDasReferenzskript) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    ordner.Schreiben("Quor.ini", WERKS_INI);
    ordner.Schreiben("Quor.pat", "\"" QUOR_SOURCE_DIR "/data/sample\"\r\n\"\"\r\n\"" + ordner.Pfad("Ergebnisse") + "\"\r\n");
    ordner.Schreiben("lauf.txt", Als_Datei(Cleveland("RiFu Modell", "2000", "-120", "-110", "-100")));
    ASSERT_EQ(Programmstart_Ablauf(ordner.Pfad("lauf.txt")), -1);
    ASSERT_TRUE(FunkProg_Geladen());
    // The same site as in the test before, so the terrain height must agree: it does not depend on
    // model or frequency.
    EXPECT_EQ(Funkstelle.Geländehöhe_Standort[0], 338);
    QTest::mouseClick(FunkProg_Fenster()->SePosM, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));
    EXPECT_TRUE(meldungen.Texte.empty());
    Gepinnte_Zellen_Prüfen(ordner, {{328, 295, 41.3826479060654, -81.6833333333333, -24.2913},   // near range
                                    {340, 301, 41.3785348223595, -81.6723717405876, -49.2709},   // sub-path
                                    {1, 1, 41.5837745158113, -81.9829848559381, -83.6288},       // sub-path
                                    {655, 589, 41.1807487599869, -81.3855332025899, -133.6089},  // transhorizon
                                    {202, 100, 41.5162486039557, -81.7986746501243, -75.5606},   // sub-path
                                    {499, 460, 41.2694471988615, -81.5273918281403, -73.2569},   // sub-path
                                    {70, 520, 41.2281876229427, -81.9184651273703, -138.7154}}); // transhorizon
}

// The demo's station on the German sample area: a 6" x 3" tile north of 50 N, loaded at a 3" column
// step with a column between each two. Site height and cells from tests/run/erwartung_feldstaerke.py
// (its Taunus part), which reads the tile itself.
TEST_F(Laufdatei_Start, FeldbergImTaunusAufDerSechsSekundenKachelBisZurFertigenKarte) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    ordner.Schreiben("Quor.ini", WERKS_INI);
    ordner.Schreiben("Quor.pat", "\"" QUOR_SOURCE_DIR "/data/sample/Taunus\"\r\n\"\"\r\n\"" + ordner.Pfad("Ergebnisse") + "\"\r\n");
    ordner.Schreiben("feldberg.txt", Als_Datei({"Großer Feldberg", "50", "N", "13", "54", "8", "E", "27", "27", "50", "10", "",
                                                "100", "10", "kW", "0", "0", "E", "ND", "", "000ND00", "0", "ND", "",
                                                "000ND00", "0", "Tervold Modell", "50", "48", "54", "66", "50"}));
    ASSERT_EQ(Programmstart_Ablauf(ordner.Pfad("feldberg.txt")), -1);
    EXPECT_TRUE(meldungen.Texte.empty());
    ASSERT_TRUE(FunkProg_Geladen());
    const auto& f = Funkstelle;
    EXPECT_EQ(FunkProg_Fenster()->FPTxNam->text(), "Großer Feldberg");
    EXPECT_NEAR(f.Breite_Dezimal[0], 50 + 13.0 / 60 + 54.0 / 3600, 1e-12);
    EXPECT_NEAR(f.Länge_Dezimal[0], 8 + 27.0 / 60 + 27.0 / 3600, 1e-12);
    // the summit sample of 885 m lies on a 3" column between two of the 6" tile; the point takes
    // the mean of the samples east and west of it
    EXPECT_EQ(f.Geländehöhe_Standort[0], 880);
    EXPECT_NEAR(f.ERP_Funkstelle[0], 40.0, 1e-12);  // 10 kW
    QTest::mouseClick(FunkProg_Fenster()->SePosM, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));
    EXPECT_TRUE(meldungen.Texte.empty());
    // The step used after loading is 3, although the tile's own columns are 6 seconds apart.
    EXPECT_EQ(Geländeraster.Rasterschritt_Länge, 3);
    // The first cell is again one pixel from the station. It reads exactly 20 more than in the
    // Cleveland run, 139.3587 against 119.3587, because in free space only the level counts here,
    // and 10 kW lie 20 dB above 100 W.
    Gepinnte_Zellen_Prüfen(ordner, {{328, 295, 50.2309812393987, 8.4575, 139.3587},  // free space
                                    {340, 301, 50.2268679665173, 8.47035679647422, 116.4003},
                                    {1, 1, 50.4319663188647, 8.10563553802296, 71.5591},
                                    {655, 589, 50.0289426212771, 8.80640307145333, 75.1092},
                                    {202, 100, 50.3645609757794, 8.32211228672767, 70.2180},
                                    {499, 460, 50.1177422694393, 8.64029160814743, 86.7939},
                                    {70, 520, 50.0764339851265, 8.18194648095375, 77.0119}});
}

// A frequency far above what the fixed-link model was made for drives its transmission loss out of
// range at the cells beyond the horizon. The run still walks the whole map: the files are closed
// whole and one message gives the number of cells that failed, which kept the grid's 0.
TEST_F(Laufdatei_Start, RiFuMitZehnTerahertzLaeuftZuEndeUndMeldetDieFehlzellen) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    ordner.Schreiben("Quor.ini", WERKS_INI);
    ordner.Schreiben("Quor.pat", "\"" QUOR_SOURCE_DIR "/data/sample\"\r\n\"\"\r\n\"" + ordner.Pfad("Ergebnisse") + "\"\r\n");
    // 10000000 MHz has eight characters and so passes the check of the frequency box; the trouble
    // starts only while the cells are computed. That is why no message is expected right after the
    // start-up.
    ordner.Schreiben("hoch.txt",
                     Als_Datei({"Hoch", "44", "N", "30", "0", "71", "W", "30", "0", "30", "2", "", "10000000",
                                "100", "W", "0", "0", "I", "ND", "", "000ND00", "0", "ND", "", "000ND00", "0",
                                "RiFu Modell", "10", "-120", "-110", "-100", "10"}));
    EXPECT_EQ(Programmstart_Ablauf(ordner.Pfad("hoch.txt")), -1);
    EXPECT_TRUE(meldungen.Texte.empty());
    ASSERT_TRUE(FunkProg_Geladen());
    EXPECT_EQ(Funkstelle.Frequenz_MHz[0], 10000000);
    QTest::mouseClick(FunkProg_Fenster()->SePosM, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));

    ItemLeser werte;
    ASSERT_TRUE(werte.Öffnen(ordner.Pfad("Ergebnisse/Quor.dat")));
    int zeilen = 0, nullen = 0;
    for (std::string z; werte.Zeile_Lesen(z); ++zeilen) {
        ItemLeser zeile(z);
        // The value starts at 1 so that only a 0 really read from the file can be counted as a
        // failed cell.
        double breite = 0, länge = 0, wert = 1;
        ASSERT_TRUE(zeile.Zahl_Lesen(breite) && zeile.Zahl_Lesen(länge) && zeile.Zahl_Lesen(wert)) << z;
        nullen += wert == 0;
    }
    EXPECT_EQ(zeilen, 219 * 197);
    EXPECT_EQ(std::filesystem::file_size(ordner.Pfad("Ergebnisse/FROM_POLYGON.shx")), 100u + 8u * 219 * 197);
    // beyond the radio horizon, which on this hilly ground lies inside the 5 km half side
    EXPECT_GT(nullen, 1000);
    EXPECT_LT(nullen, 219 * 197);
    // The number in the message must equal the zeros counted in the file, which ties the report to
    // the written result. A single entry in the list also proves that the failed cells did not
    // each raise a message.
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{"T457 T55 (" + std::to_string(nullen) + ")"});
}

}  // namespace
