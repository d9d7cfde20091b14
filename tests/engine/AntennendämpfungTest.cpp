// Attenuation of the station's antenna towards the cell. Expected values from
// tests/engine/erwartung_antennen.py (horizontal 030EA00, vertical 020DE00) or worked by hand.
#include "engine/Antennendämpfung.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Pfadprofil.h"
#include "common/Records.h"

namespace {

const double DREI_DB = 20 * std::log10(std::sqrt(2.0));

// Station 0, site terrain 100 m + 30 m mast, cell terrain 0 m + 10 m, 2 km away:
// the line to the cell descends by atan(120 / 2000) = 3.4336 deg.
class Antennendämpfung : public ::testing::Test {
protected:
    void SetUp() override {
        Funkstelle = {};
        Laufparameter = {};
        Antennendiagramme = {};
        Pfadprofil = {};
        Laufparameter.Aktuelle_Funkstelle = 0;
        Laufparameter.Empfangsantennenhöhe = 10;
        Funkstelle.Sendeantennenhöhe[0] = 30;
        Funkstelle.HCM_Code_Horizontal[0] = "030EA00";
        Funkstelle.HCM_Code_Vertikal[0] = "020DE00";
        Funkstelle.Antennen_Azimut_Text[0] = "0";
        Funkstelle.Antennen_Elevation_Text[0] = "0";
        Pfadprofil.Profil_Ende = 2;
        Pfadprofil.Profil_Höhen[0] = 100;
        Pfadprofil.Profil_Höhen[2] = 0;
        Pfadprofil.Entfernung = 2;
        Pfadprofil.Schrittweite = 1;
    }
    void Arten(const char* h, const char* v) {
        Funkstelle.Diagrammart_Horizontal[0] = h;
        Funkstelle.Diagrammart_Vertikal[0] = v;
    }
    // Both antennas at the same height above sea level: the line to the cell is level.
    void Ebene_Linie() { Pfadprofil.Profil_Höhen[2] = 120; }
    double Wert() {
        double a = -1;
        Antennendämpfung_Punkt(a);
        return a;
    }
};

}  // namespace

TEST_F(Antennendämpfung, BeideRundstrahlend) {
    Arten("ND", "ND");
    Pfadprofil.Azimut = 123;
    Funkstelle.Antennen_Elevation_Text[0] = "40";
    EXPECT_EQ(Wert(), 0);
}

TEST_F(Antennendämpfung, NurHorizontalesHCMMuster) {
    Arten("HCM", "ND");
    struct Fall { double azimut; const char* richtung; double dB; } fälle[] = {
        {40, "10", DREI_DB},   // phi = 30
        {10, "40", DREI_DB},   // phi = -30 + 360 = 330, i.e. -30
        {10, "10", 0},
        {190, "10", 40},       // backwards
    };
    for (auto& f : fälle) {
        Pfadprofil.Azimut = f.azimut;
        Funkstelle.Antennen_Azimut_Text[0] = f.richtung;
        EXPECT_NEAR(Wert(), f.dB, 1e-9) << f.azimut << " " << f.richtung;
    }
}

// Vertical plane alone: the value at psi itself. psi = 5 - atan(-120 / 2000) = 8.43363 deg.
TEST_F(Antennendämpfung, NurVertikalesHCMMusterBeiPsi) {
    Arten("ND", "HCM");
    Funkstelle.Antennen_Elevation_Text[0] = "5";
    EXPECT_NEAR(Wert(), 0.6045189206117366, 1e-9);
    // The entered site height replaces the terrain at the site, rounded halves to even.
    Pfadprofil.Profil_Höhen[0] = 500;
    Funkstelle.Standorthöhe_Text[0] = "100.5";
    EXPECT_NEAR(Wert(), 0.6045189206117366, 1e-9);
    Funkstelle.Standorthöhe_Text[0] = "99.5";
    EXPECT_NEAR(Wert(), 0.6045189206117366, 1e-9);
}

TEST_F(Antennendämpfung, ZelleAmSenderHatPsiNull) {
    Arten("ND", "HCM");
    Funkstelle.HCM_Code_Vertikal[0] = "010EA00";
    Funkstelle.Antennen_Elevation_Text[0] = "20";  // 20 deg would be 12 dB down
    Pfadprofil.Entfernung = 0;
    Pfadprofil.Profil_Ende = 0;
    EXPECT_NEAR(Wert(), 0, 1e-12);
}

// Both planes HCM: both are read at the common angle theta = acos(cos phi cos psi), mirrored where the
// plane's own angle lies beyond 180, and weighted by the planes' own angles.
TEST_F(Antennendämpfung, BeideEbenenHCM) {
    Arten("HCM", "HCM");
    struct Fall { double azimut; const char* elevation; double dB; } fälle[] = {
        // phi 40, psi 8.43363: theta 40.73281, AH 5.22445, AV 9.24710 -> (40 AH + 8.43363 AV) / 48.43363
        {40, "5", 5.924901679100009},
        // phi 300 -> 60, psi 353.43363 -> 6.56637: theta 60.21676, AH(299.78) 10.56933, AV(299.78) 15.95555
        {300, "-10", 11.100644996716749},
        // in the azimuth direction (phi' = 0): the vertical value at 360 - theta = psi
        {0, "-10", 0.37081823535040853},
    };
    for (auto& f : fälle) {
        Pfadprofil.Azimut = f.azimut;
        Funkstelle.Antennen_Elevation_Text[0] = f.elevation;
        EXPECT_NEAR(Wert(), f.dB, 1e-9) << f.azimut << " " << f.elevation;
    }
}

TEST_F(Antennendämpfung, KatalogmusterInterpoliertUndÜberNullGrad) {
    Arten("CAT", "ND");
    auto& T = Antennendiagramme.Katalogdiagramm_Horizontal;
    T[100] = 1;
    T[101] = 3;
    T[3599] = 10;
    T[0] = 2;
    Funkstelle.Antennen_Azimut_Text[0] = "10";
    Pfadprofil.Azimut = 20.04;  // phi 10.04: 1 + (3 - 1) x 0.04 / 0.1
    EXPECT_NEAR(Wert(), 1.8, 1e-9);
    Pfadprofil.Azimut = 9.95;  // phi -0.05 -> 359.95: halfway from index 3599 to index 0
    EXPECT_NEAR(Wert(), 6.0, 1e-9);
    Pfadprofil.Azimut = 10;  // phi 0
    EXPECT_NEAR(Wert(), 2.0, 1e-12);
    Pfadprofil.Azimut = 9.9;  // phi 359.9: index 3599
    EXPECT_NEAR(Wert(), 10.0, 1e-9);
}

TEST_F(Antennendämpfung, VertikalesKatalogmuster) {
    Arten("ND", "CAT");
    Ebene_Linie();
    auto& T = Antennendiagramme.Katalogdiagramm_Vertikal;
    T[3550] = 4;  // 355.0 deg
    T[50] = 7;    // 5.0 deg
    Funkstelle.Antennen_Elevation_Text[0] = "-5";  // psi = -5 -> 355
    EXPECT_NEAR(Wert(), 4, 1e-9);
    Funkstelle.Antennen_Elevation_Text[0] = "5";
    EXPECT_NEAR(Wert(), 7, 1e-9);
}

// A run file does not check azimuth and elevation: far outside their ranges the angle is wrapped
// into 0..360 before the table is read (in range nothing changes).
TEST_F(Antennendämpfung, KatalogwinkelAußerhalbDesBereichsWerdenGefaltet) {
    Arten("CAT", "ND");
    Antennendiagramme.Katalogdiagramm_Horizontal[1600] = 7;
    Pfadprofil.Azimut = 80;
    Funkstelle.Antennen_Azimut_Text[0] = "1000";  // phi = -920 + 360 = -560 -> 160
    EXPECT_NEAR(Wert(), 7, 1e-9);
    Funkstelle.Antennen_Azimut_Text[0] = "-1000";  // phi = 1080 - 360 = 720 -> 0
    Antennendiagramme.Katalogdiagramm_Horizontal[0] = 3;
    EXPECT_NEAR(Wert(), 3, 1e-9);

    Arten("ND", "CAT");
    Ebene_Linie();
    Antennendiagramme.Katalogdiagramm_Vertikal[2200] = 9;
    Antennendiagramme.Katalogdiagramm_Vertikal[1400] = 5;
    Funkstelle.Antennen_Elevation_Text[0] = "-500";  // psi = -500 + 360 = -140 -> 220
    EXPECT_NEAR(Wert(), 9, 1e-9);
    Funkstelle.Antennen_Elevation_Text[0] = "500";  // -> 140
    EXPECT_NEAR(Wert(), 5, 1e-9);
    EXPECT_NEAR(Katalogwert(Antennendiagramme.Katalogdiagramm_Vertikal, 1e12 + 140), 0, 1e-9);  // no trap
}

TEST_F(Antennendämpfung, GewichtetesMittelUndGrenzeVierzig) {
    Ebene_Linie();
    Arten("CAT", "CAT");
    auto& TH = Antennendiagramme.Katalogdiagramm_Horizontal;
    auto& TV = Antennendiagramme.Katalogdiagramm_Vertikal;
    // phi' 90, psi' 30, AH 20, AV 4: (90 x 20 + 30 x 4) / 120 = 16
    TH.fill(20);
    TV.fill(4);
    Pfadprofil.Azimut = 90;
    Funkstelle.Antennen_Elevation_Text[0] = "30";
    EXPECT_NEAR(Wert(), 16, 1e-9);

    // phi 180, psi 30: theta 150; AH 40, AV 60 -> (180 x 40 + 30 x 60) / 210 = 42.857 dB; no limit without HCM
    TH.fill(40);
    TV.fill(60);
    Pfadprofil.Azimut = 180;
    EXPECT_NEAR(Wert(), 42.857142857142854, 1e-9);
    // horizontal 030EA00 backwards (40 dB) with the same vertical table: limited to 40
    Arten("HCM", "CAT");
    EXPECT_DOUBLE_EQ(Wert(), 40);
    // with one plane omnidirectional there is no limit
    Arten("ND", "CAT");
    EXPECT_NEAR(Wert(), 60, 1e-9);
}

// On the main direction in both planes (phi' = psi' = 0) with different values at 0 deg: plain mean.
TEST_F(Antennendämpfung, AufDerHauptrichtungMittelDerBeidenEbenen) {
    Ebene_Linie();
    Arten("CAT", "CAT");
    Antennendiagramme.Katalogdiagramm_Horizontal[0] = 3;
    Antennendiagramme.Katalogdiagramm_Vertikal[0] = 1;
    Pfadprofil.Azimut = 0;
    EXPECT_NEAR(Wert(), 2, 1e-12);
}
