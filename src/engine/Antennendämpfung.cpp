/*
 * Finds the antenna loss towards the receiver from two off-axis angles: phi from the azimuths, psi
 * from the elevation and the height difference. Each directional plane is read from its HCM code
 * or catalogue table. If one plane is ND the other decides alone; otherwise both are read again at
 * the common angle and averaged by weight.
 */
#include "engine/Antennendämpfung.h"

#include <cmath>

#include "engine/HCM_Antennen.h"
#include "engine/Pfadprofil.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"

namespace {


double In_0_360(double w) {
    if (w >= 0 && w < 360) return w;
    // fmod keeps the sign: 725 becomes 5, while -30 stays -30 and needs the added 360 to become
    // 330.
    w = std::fmod(w, 360.0);
    if (w < 0) w += 360;
    if (w >= 360) w = 0;  // -tiny + 360 rounds up to 360
    return w;
}

enum class Art { ND, HCM, CAT, Andere };
Art Art_Von(const std::string& text) {
    if (text == "ND") return Art::ND;
    if (text == "HCM") return Art::HCM;
    if (text == "CAT") return Art::CAT;
    // An unknown text counts as 0 dB in Musterwert, but unlike ND it still takes part in the
    // weighting of both planes.
    return Art::Andere;
}

double Musterwert(Art art, const std::string& code, const Diagrammtabelle& tabelle, double winkel) {
    if (art == Art::HCM) {
        double a;
        int16_t fehler;
        HCM_Dämpfung(code, winkel, a, fehler);  // a refused code gives 0 dB
        return a;
    }
    if (art == Art::CAT) return Katalogwert(tabelle, winkel);
    return 0;
}

}  // namespace

double Katalogwert(const Diagrammtabelle& tabelle, double winkel) {
    // An azimuth or elevation far outside its entered range must not take the index out of the table.
    const double w = In_0_360(winkel);
    int k = static_cast<int>(std::floor(10 * w));
    // Taken before k wraps, so the fraction stays near 0 when 10 * w rounds up to 3600. For 359.95
    // degrees k is 3599, f is 0.05 and k1 is 0: the result lies halfway between the last and the
    // first entry.
    const double f = w - k / 10.0;
    if (k >= 3600) k = 0;
    const int k1 = k + 1 == 3600 ? 0 : k + 1;
    const double t0 = tabelle[k], t1 = tabelle[k1];
    if (t0 == t1) return t0;
    return t0 + (t1 - t0) * f / 0.1;
}

TAntennenangaben Antennenangaben_Von(int i) {
    TAntennenangaben a;
    // An index outside the station arrays gives zero angles and no entered height.
    if (i < 0 || i >= MAX_FUNKSTELLEN) return a;
    a.Azimut = Zahlwert(Funkstelle.Antennen_Azimut_Text[i]);
    a.Elevation = Zahlwert(Funkstelle.Antennen_Elevation_Text[i]);
    a.Standorthöhe_Eingegeben = !Funkstelle.Standorthöhe_Text[i].empty();
    if (a.Standorthöhe_Eingegeben) a.Standorthöhe = CInt(Zahlwert(Funkstelle.Standorthöhe_Text[i]));
    return a;
}

void Antennendämpfung_Punkt(double& dämpfung) {
    Antennendämpfung_Punkt(dämpfung, Antennenangaben_Von(Laufparameter.Aktuelle_Funkstelle));
}

void Antennendämpfung_Punkt(double& dämpfung, const TAntennenangaben& angaben) {
    // Patterns, codes and antenna height come from the current station, so `angaben` must belong
    // to the same one.
    const int i = Laufparameter.Aktuelle_Funkstelle;
    const Art artH = Art_Von(Funkstelle.Diagrammart_Horizontal[i]);
    const Art artV = Art_Von(Funkstelle.Diagrammart_Vertikal[i]);
    const std::string& codeH = Funkstelle.HCM_Code_Horizontal[i];
    const std::string& codeV = Funkstelle.HCM_Code_Vertikal[i];
    const Diagrammtabelle& tabH = Antennendiagramme.Katalogdiagramm_Horizontal;
    const Diagrammtabelle& tabV = Antennendiagramme.Katalogdiagramm_Vertikal;

    double phi = 0, AH = 0;
    if (artH != Art::ND) {
        // A path at 10 degrees and an antenna at 350 give -340, which becomes 20.
        phi = Pfadprofil.Azimut - angaben.Azimut;
        if (phi < 0) phi += 360;
        if (phi > 360) phi -= 360;
        AH = Musterwert(artH, codeH, tabH, phi);
    }

    double psi = 0, AV = 0;
    if (artV != Art::ND) {
        const double e = angaben.Elevation;
        double hT = Pfadprofil.Profil_Höhen[0];
        // An entered site height takes precedence over the first height of the profile.
        if (angaben.Standorthöhe_Eingegeben) hT = angaben.Standorthöhe;
        const double hR = Pfadprofil.Profil_Höhen[Pfadprofil.Profil_Ende];
        const double dh = (hR + Laufparameter.Empfangsantennenhöhe) - (hT + Funkstelle.Sendeantennenhöhe[i]);
        // Entfernung is in km, heights are in m. With elevation 0 and a receiver 100 m lower at 1
        // km, atan(-0.1) is -5.71 degrees and psi 5.71; 100 m higher gives 354.29. Distance 0
        // would divide by zero.
        if (Pfadprofil.Entfernung == 0)
            psi = 0;
        else
            psi = e - std::atan(dh / (1000 * Pfadprofil.Entfernung)) * 180 / PI_WERT;
        if (psi < 0) psi += 360;
        AV = Musterwert(artV, codeV, tabV, psi);
    }

    // With both planes ND, AV is still 0, and so is the result.
    if (artH == Art::ND) {
        dämpfung = AV;
        return;
    }
    if (artV == Art::ND) {
        dämpfung = AH;
        return;
    }

    // Both planes directional: both are read at the common off-axis angle and weighted by their own angles.
    const double theta = ArcCos_Grad(Cos_Grad(phi) * Cos_Grad(psi));
    double phi1 = In_0_360(phi), psi1 = In_0_360(psi);
    double thetaH = theta, thetaV = theta;
    // Past 180 the pattern is read on its other side, and the weight becomes the distance from the
    // axis: 300 weighs 60.
    if (phi1 > 180) {
        thetaH = 360 - theta;
        phi1 = 360 - phi1;
    }
    if (artH == Art::HCM || artH == Art::CAT) AH = Musterwert(artH, codeH, tabH, thetaH);
    if (psi1 > 180) {
        thetaV = 360 - theta;
        psi1 = 360 - psi1;
    }
    if (artV == Art::HCM || artV == Art::CAT) AV = Musterwert(artV, codeV, tabV, thetaV);

    // Example: phi1 30 with 6 dB and psi1 10 with 2 dB give (180 + 20) / 40 = 5 dB.
    double ergebnis;
    if (std::fabs(AH - AV) < 0.0001)
        ergebnis = AH;
    else if (phi1 + psi1 == 0)
        ergebnis = (AH + AV) / 2;  // on the main direction in both planes: no weights, plain mean
    else
        ergebnis = (phi1 * AH + psi1 * AV) / (phi1 + psi1);

    // This limit applies to the combined value; a single directional plane has already returned
    // above.
    if ((artH == Art::HCM || artV == Art::HCM) && ergebnis > 40) ergebnis = 40;
    dämpfung = ergebnis;
}
