// The progress window of the terrain load on the 1024 x 768 test screen.
#include "run/ui/Fortschritt.h"

#include "engine/Geländeraster.h"
#include "common/Records.h"
#include "../Testumgebung.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Each test builds its window in its own body, after SetUp has filled the global texts and screen
// measures that the expected positions and captions depend on.
class FortschrittFenster : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte[135] = "Geländedaten";
        Sprachtexte[136] = "Einlesen der Geländedaten";
        Bildschirm_1024_x_768();
        Bildschirmmaße.Schriftgröße = 10;
    }
};

TEST_F(FortschrittFenster, LiegtBeiEinemZehntelDesBildschirmsUndTraegtDieTexte) {
    Fortschritt f;
    f.Zeigen();
    // top 0.1 x 768, left 0.1 x 1024, width 0.8 x 1024, height 0.5 x 768
    EXPECT_EQ(f.geometry(), QRect(102, 77, 819, 384));
    EXPECT_EQ(f.windowTitle().toStdString(), "Geländedaten");
    EXPECT_EQ(f.LabTM->text().toStdString(), "Einlesen der Geländedaten");
    EXPECT_TRUE(f.isVisible());
    f.Verbergen();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(FortschrittFenster, SkalaVonNullBisHundertProzent) {
    Fortschritt f;
    f.Zeigen();
    // x0 = round(0.035 x 737 + 61) = 87, x1 = round(0.7 x 737 + 87) = 603, y0 = round(0.25 x 737) = 184
    EXPECT_EQ(f.LabTM->geometry(), QRect(87, 111, 516, 15));
    EXPECT_TRUE(f.LabTM->font().bold());
    EXPECT_EQ(f.LabTM->font().pointSize(), 10);
    const char* texte[] = {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100%"};
    // The ticks divide the 516 pixels between x0 and x1 into ten steps of 51.6, each rounded on
    // its own: k = 3 gives 87 + 154.8 = 241.8, so 242. Adding up a rounded step of 52 would drift
    // to 607 at the end.
    const int striche[] = {87, 139, 190, 242, 293, 345, 397, 448, 500, 551, 603};
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(f.LabP[k]->text().toStdString(), texte[k]) << k;
        // left = tick - 0.02 x 1024, width 0.04 x 1024, height 0.02 x 737, top y0 + 15
        EXPECT_EQ(f.LabP[k]->geometry(), QRect(qRound(striche[k] - 20.48), 199, 41, 15)) << k;
        EXPECT_TRUE(f.LabP[k]->isVisible()) << k;
    }
}

TEST_F(FortschrittFenster, BalkenWaechstInRotVomNullpunkt) {
    Fortschritt f;
    f.Zeigen();
    // The argument is a length in pixels, not a percentage: 100 ends the bar at x = 87 + 100 =
    // 187, while the full scale would reach 603. Its height is 15 rows, 7 on either side of y0 =
    // 184, so 177 and 191 are red and 176 and 192 are not.
    f.Balken(100);
    QImage bild = f.grab().toImage();
    const QColor rot(200, 0, 0);
    EXPECT_EQ(bild.pixelColor(88, 184), rot);
    EXPECT_EQ(bild.pixelColor(187, 177), rot);
    EXPECT_EQ(bild.pixelColor(187, 191), rot);
    EXPECT_NE(bild.pixelColor(188, 184), rot);
    EXPECT_NE(bild.pixelColor(120, 176), rot);
    EXPECT_NE(bild.pixelColor(120, 192), rot);
    // a tick line of the scale
    EXPECT_EQ(bild.pixelColor(603, 174), f.palette().color(QPalette::WindowText));
}

TEST_F(FortschrittFenster, DasLadenMeldetSichBeimFensterAn) {
    Fortschritt_Einrichten();
    EXPECT_EQ(&Fortschrittsanzeige_Aktuell(), static_cast<Fortschrittsanzeige*>(&Fortschritt_Fenster()));
    // Passing null detaches the window, yet the getter still returns a reference, which must then
    // name some other display.
    Fortschrittsanzeige_Setzen(nullptr);
    EXPECT_NE(&Fortschrittsanzeige_Aktuell(), static_cast<Fortschrittsanzeige*>(&Fortschritt_Fenster()));
}

}  // namespace
