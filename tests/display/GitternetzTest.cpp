// The graticule on the map window: tick lines on the surface and the 48 labels.
#include "display/ui/Gitternetz.h"
#include "platform/ui/Bildfeld.h"

#include "Kartenfenster_Umgebung.h"
#include "display/ui/Karteneinstiege.h"

#include <QLabel>

namespace {

// Sets the global map area in degrees, with south and west negative. Each horizontal edge has one
// latitude, but the longitudes are given per corner because the top edge can span more or fewer
// degrees than the bottom one. To be called before Gitternetz_Beschriften(), which draws from
// these values.
void Gebiet(double süd, double nord, double sw, double so, double nw, double no) {
    auto& k = Kartengebiet;
    k.Ecke_SW_Breite = k.Ecke_SO_Breite = süd;
    k.Ecke_NW_Breite = k.Ecke_NO_Breite = nord;
    k.Ecke_SW_Länge = sw;
    k.Ecke_SO_Länge = so;
    k.Ecke_NW_Länge = nw;
    k.Ecke_NO_Länge = no;
}

// Exact comparison with opaque black, so a smoothed or transparent pixel counts as empty.
bool Gesetzt(const QImage& b, int x, int y) { return b.pixel(x, y) == qRgb(0, 0, 0); }

using Gitternetz = Kartenfenster_Test;

TEST_F(Gitternetz, LabelsAndTicksOfASmallNorthernArea) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    Gebiet(52.4125, 52.6875, 13.2125, 13.6375, 13.205, 13.645);
    Gitternetz_Beschriften();
    // Bild() is read and not Bildschirm(): the checks below find its frame column 61 empty beside
    // the ticks, so tick pixels can be told from the frame.
    const QImage& b = f->Fläche->Bild();

    // latitude: rows 618, 547, ... 119; label centred on the row (row - 7.37), 51 x 15 px, ending left of the map
    const int zeilen[] = {618, 547, 476, 404, 333, 261, 190, 119};
    // The area is 16.5' high and the step is 2'. The first tick, 52°26', lies 0.02083° above the
    // bottom edge: 0.02083 / 0.275 x 589 = 44.6 px, and 663 - 44.6 gives row 618. Each further
    // step is 71.4 px up, until 52°40'.
    for (int i = 0; i < 8; ++i) {
        QLabel* l = f->LabNS[i];
        EXPECT_TRUE(l->isVisible()) << i;
        // The shift is half the label height before rounding, which centres the text on its tick:
        // 618 - 7.37 = 610.63 gives 611.
        EXPECT_EQ(l->geometry(), QRect(0, static_cast<int>(std::lround(zeilen[i] - 7.37)), 51, 15)) << i;
        EXPECT_TRUE(l->alignment() & Qt::AlignRight);
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->font().pointSize(), 9);
        for (int x = 54; x <= 60; ++x) EXPECT_TRUE(Gesetzt(b, x, zeilen[i])) << i << " x " << x;
        EXPECT_FALSE(Gesetzt(b, 53, zeilen[i]));
        EXPECT_FALSE(Gesetzt(b, 61, zeilen[i]));  // the tick ends at the frame
    }
    EXPECT_EQ(f->LabNS[0]->text(), QString::fromUtf8("52°26'N"));
    EXPECT_EQ(f->LabNS[7]->text(), QString::fromUtf8("52°40'N"));
    for (int i = 8; i < 16; ++i) EXPECT_FALSE(f->LabNS[i]->isVisible()) << i;

    // bottom: columns 119 ... 633, ticks from row 664 to 669, labels below at row 674
    const int unten[] = {119, 248, 376, 505, 633};
    // The bottom edge spans 25.5' with a step of 5'. For 13°15' this gives 0.0375 / 0.425 x 656 =
    // 57.9 px, and 61 + 57.9 is column 119.
    for (int i = 0; i < 5; ++i) {
        QLabel* l = f->LabEWU[i];
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->geometry(), QRect(static_cast<int>(std::lround(unten[i] - 30.72)), 674, 61, 15)) << i;
        EXPECT_TRUE(l->alignment() & Qt::AlignHCenter);
        for (int y = 664; y <= 669; ++y) EXPECT_TRUE(Gesetzt(b, unten[i], y)) << i << " y " << y;
        EXPECT_FALSE(Gesetzt(b, unten[i], 670));
        EXPECT_FALSE(Gesetzt(b, unten[i], 663));
    }
    EXPECT_EQ(f->LabEWU[0]->text(), QString::fromUtf8("013°15'E"));
    EXPECT_EQ(f->LabEWU[4]->text(), QString::fromUtf8("013°35'E"));

    // top: columns 128 ... 625, ticks from row 74 up to row 68, labels above at 74 - 18.425
    const int oben[] = {128, 252, 377, 501, 625};
    // The same meridians as at the bottom stand in other columns, since the top edge spans 0.44°
    // and not 0.425°: 13°15' falls on 61 + 0.045 / 0.44 x 656 = 128.
    for (int i = 0; i < 5; ++i) {
        QLabel* l = f->LabEWO[i];
        EXPECT_TRUE(l->isVisible());
        EXPECT_EQ(l->geometry(), QRect(static_cast<int>(std::lround(oben[i] - 30.72)), 56, 61, 15)) << i;
        // The upper ticks include the frame row 74, while the lower ones start one row below the
        // frame at 664.
        for (int y = 68; y <= 74; ++y) EXPECT_TRUE(Gesetzt(b, oben[i], y)) << i << " y " << y;
        EXPECT_FALSE(Gesetzt(b, oben[i], 67));
    }
    for (int i = 5; i < 16; ++i) {
        EXPECT_FALSE(f->LabEWU[i]->isVisible());
        EXPECT_FALSE(f->LabEWO[i]->isVisible());
    }
}

TEST_F(Gitternetz, ZeroMeridianAndHiddenFirstTick) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    Gebiet(51.1, 51.9, -0.85, 0.55, -0.87, 0.57);
    Gitternetz_Beschriften();
    // The step is 15'. West longitudes are labelled by their amount, so the numbers fall towards
    // the meridian and rise after it; zero itself counts as east.
    const char* texte[] = {"000°45'W", "000°30'W", "000°15'W", "000°00'E", "000°15'E", "000°30'E"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f->LabEWU[i]->text(), QString::fromUtf8(texte[i]));
        EXPECT_EQ(f->LabEWO[i]->text(), QString::fromUtf8(texte[i]));
    }
    // Unloading and deleting gives the second half a new window with an empty surface. The old
    // pointer is invalid afterwards and must be fetched again.
    FunkProg_Entladen();
    Entladenes_Löschen();

    // south of the equator: the bottom edge's first tick falls on the map edge and is not shown
    FunkProg_Zeigen();
    f = FunkProg_Fenster();
    Gebiet(-34.2, -25.1, -73.0, -62.4, -72.3, -63.1);
    Gitternetz_Beschriften();
    const QImage& b = f->Fläche->Bild();
    // The first bottom tick, 73°W, falls exactly on the corner at column 61. Its label is hidden
    // but keeps index 0, so the next tick, 71°W at 61 + 2 / 10.6 x 656 = 185, uses index 1.
    EXPECT_FALSE(f->LabEWU[0]->isVisible());
    EXPECT_FALSE(Gesetzt(b, 61, 665));
    EXPECT_TRUE(f->LabEWU[1]->isVisible());
    EXPECT_EQ(f->LabEWU[1]->text(), QString::fromUtf8("071°00'W"));
    EXPECT_TRUE(Gesetzt(b, 185, 665));
    EXPECT_EQ(f->LabNS[0]->text(), QString::fromUtf8("34°00'S"));
    EXPECT_EQ(f->LabNS[8]->text(), QString::fromUtf8("26°00'S"));
    EXPECT_TRUE(Gesetzt(b, 57, 650));
    // Full degrees from 34°S to 26°S fill the indices 0 to 8; 25°S lies just beyond the northern
    // edge at 25.1°S.
    EXPECT_FALSE(f->LabNS[9]->isVisible());
    // Each edge finds its first tick from its own corner: the top begins at 72.3°W and so starts
    // with 72°W, not with the 73°W of the bottom.
    EXPECT_EQ(f->LabEWO[0]->text(), QString::fromUtf8("072°00'W"));
}

TEST_F(Gitternetz, AShorterLeftEdgeHidesTheLabelsItDoesNotUse) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    Gebiet(40.5, 57.5, 10.0, 11.0, 10.0, 11.0);  // 16 latitude ticks
    Gitternetz_Beschriften();
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(f->LabNS[i]->isVisible()) << i;
    // Counted in full degrees from 41°, index 15 is 56°N and the end of the label array. 57° would
    // still lie inside the area but gets no label.
    EXPECT_EQ(f->LabNS[15]->text(), QString::fromUtf8("56°00'N"));

    Gebiet(52.4125, 52.6875, 13.2125, 13.6375, 13.205, 13.645);  // 8 ticks
    // The second call works on the same window, so the eight labels left from the first call have
    // to be hidden explicitly.
    Gitternetz_Beschriften();
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(f->LabNS[i]->isVisible()) << i;
    for (int i = 8; i < 16; ++i) EXPECT_FALSE(f->LabNS[i]->isVisible()) << i;
}

}  // namespace
