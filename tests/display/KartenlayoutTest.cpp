// What the side panel, legend and scale show and where the station is placed, without a window.
#include "display/Kartenlayout.h"
#include "common/Koordinatentexte.h"

#include "Kartenfenster_Umgebung.h"

namespace {

// Calls the layout functions directly and compares the texts, pixel positions and flags they
// return. These functions read the global records at the time of the call, so a test changes a
// field and calls again; a result fetched earlier does not follow. SetUp rebuilds the station,
// colours, measures and paths for every test, which lets tests alter them freely. As no window is
// opened, it derives from the plain test class and not from Kartenfenster_Test.
struct Kartenlayout : ::testing::Test {
    void SetUp() override {
        Sprachtexte_Nummern();
        Bildschirm_1024_x_768();
        Werksfarben();
        Eine_Funkstelle();
        Pfade = {};
    }
};

TEST_F(Kartenlayout, PanelEdgeAndVersion) {
    EXPECT_EQ(Tafel_Links_Berechnen(), 737);  // 717 + 20.48
    EXPECT_EQ(Versionstext(), "5.19");
    // The counter text shows the index plus one, so index 9 reads 10; the number of stations does
    // not appear in it.
    Laufparameter.Anzahl_Funkstellen = 12;
    Laufparameter.Aktuelle_Funkstelle = 9;
    EXPECT_EQ(Zählertext(), "T22 10");
}

TEST_F(Kartenlayout, ScaleForSideLengths) {
    // room R = 1003 - 737 = 266 px; raw length = side / 656 * 266
    struct Fall {
        const char* seite;
        float länge;
        const char* text;
        int x_ende;
    } fälle[] = {
        {"100", 20, "T134 20 km", 737 + 131},      // raw 40.55
        {"30", 10, "T134 10 km", 737 + 218},       // raw 12.16
        {"2000", 500, "T134 500 km", 737 + 164},   // raw 810.98
        {"2400", 500, "T134 500 km", 737 + 136},   // raw 973.2: still below 1000
        {"2500", 1000, "T134 1000 km", 737 + 262}, // raw 1013.7
        {"12", 4.8658537f, "T134 5 km", 737 + 266}, // below 5: not rounded; the text rounds, the bar not
        {"200", 50, "T134 50 km", 737 + 164},      // raw 81.1
        {"20", 5, "T134 5 km", 737 + 164},         // raw 8.11
    };
    for (const Fall& f : fälle) {
        Laufparameter.Seitenlänge_Text = f.seite;
        const TMaßstab m = Maßstab_Berechnen(737);
        EXPECT_TRUE(m.Sichtbar) << f.seite;
        // Compared with float tolerance because the unrounded length for side 12 is not a round
        // number.
        EXPECT_FLOAT_EQ(m.Länge_km, f.länge) << f.seite;
        EXPECT_EQ(m.Text, f.text) << f.seite;
        EXPECT_EQ(m.Y, 641) << f.seite;  // 0.87 x 737 = 641.19
        EXPECT_EQ(m.X_Anfang, 737);
        EXPECT_EQ(m.X_Ende, f.x_ende) << f.seite;
    }
}

// Empty and unreadable texts count as zero here. The bar's pixel length divides by the side, so no
// scale can be formed and it is reported as not visible.
TEST_F(Kartenlayout, SideLengthZeroHasNoScale) {
    for (const char* s : {"0", "", "abc"}) {
        Laufparameter.Seitenlänge_Text = s;
        EXPECT_FALSE(Maßstab_Berechnen(737).Sichtbar) << s;
    }
}

// Three thresholds make four classes, so the first threshold appears in rows 0 and 1 under
// different texts. The model only selects the heading.
TEST_F(Kartenlayout, LegendForBothModelsAndTheInterferenceView) {
    TLegende g = Legende_Berechnen();
    EXPECT_EQ(g.Überschrift, "T127");
    const char* texte[] = {"T129 30", "T130 30", "T130 48.5", "T130 66"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.Zeilen[i].Text, texte[i]);
        EXPECT_EQ(g.Zeilen[i].Farbzeile, i + 1);
        EXPECT_TRUE(g.Zeilen[i].Sichtbar);
    }
    Laufparameter.Modellname = MODELL_RIFU;
    Laufparameter.Schwelle1_Text = "-110";
    g = Legende_Berechnen();
    EXPECT_EQ(g.Überschrift, "T128");
    EXPECT_EQ(g.Zeilen[0].Text, "T129 -110");
    EXPECT_EQ(g.Zeilen[1].Text, "T130 -110");

    // The interference view takes precedence over the model: it has its own heading, three rows
    // without thresholds, and colour rows 11, 12 and 1 in place of 1 to 4.
    Laufparameter.Aktuelle_Funkstelle = -2;
    g = Legende_Berechnen();
    EXPECT_EQ(g.Überschrift, "T131");
    EXPECT_EQ(g.Zeilen[0].Text, "T132");
    EXPECT_EQ(g.Zeilen[0].Farbzeile, 11);
    EXPECT_EQ(g.Zeilen[1].Text, "T133");
    EXPECT_EQ(g.Zeilen[1].Farbzeile, 12);
    EXPECT_EQ(g.Zeilen[2].Text, "T498");
    EXPECT_EQ(g.Zeilen[2].Farbzeile, 1);
    EXPECT_FALSE(g.Zeilen[3].Sichtbar);

    Laufparameter.Aktuelle_Funkstelle = -1;  // strongest value: the ordinary classes
    EXPECT_EQ(Legende_Berechnen().Überschrift, "T128");
}

// The flags ending in Setzen say whether a text is to be written, those ending in Sichtbar whether
// the row is shown. For "ND" the value is written yet hidden. "HCM" takes its value from the
// second argument and "CAT" from the third.
TEST_F(Kartenlayout, PatternRowsByKind) {
    TDiagrammzeilen z = Diagrammzeilen("ND", "000ND00", "");
    EXPECT_TRUE(z.Titel_Setzen);
    EXPECT_EQ(z.Titel, "T44");
    EXPECT_TRUE(z.Wert_Setzen);
    EXPECT_FALSE(z.Wert_Sichtbar);
    EXPECT_FALSE(z.Winkel_Sichtbar);

    z = Diagrammzeilen("HCM", "10EA03P", "Yagi");
    EXPECT_EQ(z.Titel, "T121");
    EXPECT_TRUE(z.Wert_Sichtbar);
    EXPECT_EQ(z.Wert, "10EA03P");
    EXPECT_TRUE(z.Winkel_Sichtbar);

    z = Diagrammzeilen("CAT", "10EA03P", "Yagi");
    EXPECT_EQ(z.Titel, "T122");
    EXPECT_EQ(z.Wert, "Yagi");

    z = Diagrammzeilen("", "10EA03P", "Yagi");  // unknown kind: only the angle row
    EXPECT_FALSE(z.Titel_Setzen);
    EXPECT_FALSE(z.Wert_Setzen);
    EXPECT_TRUE(z.Winkel_Sichtbar);
}

// Two halves show the rule: 294.5 goes down to 294 and 327.5 up to 328, each to the even
// neighbour. Rounding halves up would give 295 in the first case.
TEST_F(Kartenlayout, CentrePositionRoundsHalvesToEven) {
    int16_t x = 0, y = 0;
    Mittelposition(x, y);
    EXPECT_EQ(x, 328);  // 656 / 2
    EXPECT_EQ(y, 294);  // 589 / 2 = 294.5
    // Makes the height 590, whose half is exactly 295.
    Bildschirmmaße.Bild_Unten = 664;
    Bildschirmmaße.Bild_Rechts = 716;  // width 655: 327.5
    Mittelposition(x, y);
    EXPECT_EQ(x, 328);
    EXPECT_EQ(y, 295);
}

// The fraction is dropped before the frame is tested, and the frame lines at 61, 717, 74 and 663
// do not count as inside. Thus 62.9 becomes 62 and gives 62 - 61 = 1, while 61.7 becomes 61 and is
// refused.
TEST_F(Kartenlayout, ClickPositionInsideTheFrameOnly) {
    struct Fall {
        double x, y;
        bool genommen;
        int16_t sx, sy;
    } fälle[] = {
        {62, 75, true, 1, 1},        {62.9, 75.99, true, 1, 1}, {716, 662, true, 655, 588},
        {61, 300, false, 0, 0},      {717, 300, false, 0, 0},   {300, 74, false, 0, 0},
        {300, 663, false, 0, 0},     {61.7, 300, false, 0, 0},  {10, 10, false, 0, 0},
        {900, 300, false, 0, 0},
    };
    for (const Fall& f : fälle) {
        // No accepted click yields -7, so a write on refusal would be noticed.
        int16_t sx = -7, sy = -7;
        EXPECT_EQ(Klickposition(f.x, f.y, sx, sy), f.genommen) << f.x << "," << f.y;
        if (f.genommen) {
            EXPECT_EQ(sx, f.sx);
            EXPECT_EQ(sy, f.sy);
        } else {
            EXPECT_EQ(sx, -7);  // untouched
        }
    }
}

TEST_F(Kartenlayout, ValuesPictureByViewAndFormat) {
    Pfade.Ergebnispfad = "/daten/Results";
    // The file name carries the index itself with two digits, 3 as "03", without the plus one of
    // the counter text.
    Laufparameter.Aktuelle_Funkstelle = 3;
    EXPECT_EQ(Wertebild_Pfad(), "/daten/Results/Quor_03_values.BMP");
    Programmeinstellungen.Bildformat = 2;
    // The negative views have no station number and use fixed names; the extension follows
    // Bildformat in every view.
    Laufparameter.Aktuelle_Funkstelle = -1;
    EXPECT_EQ(Wertebild_Pfad(), "/daten/Results/QUOR_sum_values.JPG");
    Laufparameter.Aktuelle_Funkstelle = -2;
    EXPECT_EQ(Wertebild_Pfad(), "/daten/Results/QUOR_interfere_values.JPG");
    EXPECT_EQ(Wertebild_Fehlt_Text("/x/y.BMP"), "T324\r\n/x/y.BMP\r\nT325");
}

TEST_F(Kartenlayout, StationCoordinatesAsEntered) {
    // Degrees are padded to two digits for latitude and three for longitude, and seconds always
    // get one decimal, so "13" reads 013 and "0" reads 00.0.
    EXPECT_EQ(Funkstelle_Koordinaten_Text(), "52° 30' 15.5\" N   013° 24' 00.0\" E");
    Programmeinstellungen.Länge_Zuerst = 1;
    EXPECT_EQ(Funkstelle_Koordinaten_Text(), "013° 24' 00.0\" E   52° 30' 15.5\" N");
    Programmeinstellungen.Länge_Zuerst = 0;
    // With decimal minutes the seconds are left out, although 15.5 is still stored, and minutes
    // get three decimals: "7.5" reads 07.500 and "24.1234" reads 24.123.
    Programmeinstellungen.Minuten_Dezimal = 1;
    Funkstelle.Breite_Minuten[0] = "7.5";
    Funkstelle.Länge_Minuten[0] = "24.1234";
    EXPECT_EQ(Funkstelle_Koordinaten_Text(), "52° 07.500' N   013° 24.123' E");
    // Neither view belongs to a single station, so there are no coordinates to show.
    for (int16_t ansicht : {-1, -2}) {
        Laufparameter.Aktuelle_Funkstelle = ansicht;
        EXPECT_EQ(Funkstelle_Koordinaten_Text(), "");
    }
}

}  // namespace
