/*
 * Lays out the map area around a station, allocates the result grid and computes the model value
 * of each cell in it. Einzelgebiet_Berechnen has to run before Rasterschritte_Setzen, which
 * derives the degrees per pixel from its north and south latitudes. Laufzeiger_Setzen puts the
 * cursor one step before the first cell, and Lauf_Weiter then moves it on. The pass of station 0
 * computes the cell positions and stores them; passes of other stations read them back, so station
 * 0 must come first. Zellenposition and Zellwert_Rechnen take their input from the global state,
 * Stationszelle from a context and a cell handed to it.
 */
#include "run/Stationslauf.h"

#include <cmath>
#include <exception>
#include <new>
#include <stdexcept>

#include "engine/Antennendämpfung.h"
#include "engine/Pfadprofil.h"
#include "engine/Profil.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "run/Ergebnisdateien.h"
#include "run/Shapeausgabe.h"
#include "common/Helfer.h"
#include "common/Records.h"

namespace {

// Bearings in degrees, clockwise from north, as handed to Neue_Punktkoordinaten.
constexpr double NORD = 0, OST = 90, SÜD = 180, WEST = 270;

// Half the map width in pixels: a real division, an odd width gives a half pixel.
double Halbe_Breite() { return Bildschirmmaße.Bildbreite / 2.0; }

}  // namespace

bool Modell_Bekannt(const std::string& modellname) { return Modell_Genau(modellname) != nullptr; }

bool Ergebnisraster_Anlegen(int32_t stationen) {
    TErgebnisraster& E = Ergebnisraster;
    // the old grids go first, so the new ones need not fit beside them
    E = {};
    // One more than the image size, because the cursor runs from pixel 0 up to and including
    // Bildbreite and Bildhöhe.
    const int32_t spalten = Bildschirmmaße.Bildbreite + 1, zeilen = Bildschirmmaße.Bildhöhe + 1;
    try {
        const size_t zellen = static_cast<size_t>(spalten) * static_cast<size_t>(zeilen);
        E.Feldstärkewerte.assign(static_cast<size_t>(stationen) * zellen, 0.0f);
        // Two planes of one double per cell: plane 0 holds the latitude, plane 1 the longitude.
        E.Pixelkoordinaten.assign(2 * zellen, 0.0);
    } catch (const std::bad_alloc&) {
        E = {};
        return false;
    }
    // The dimensions are set only once both allocations have succeeded, so a failure leaves an
    // empty grid and not sizes without storage.
    E.Stationen = stationen;
    E.Spalten = spalten;
    E.Zeilen = zeilen;
    return true;
}

// S is the map width in km; the station sits at pixel (x, y). With S = 100, W = 1000 and x = 300 a
// pixel is 0.1 km, the west edge lies 30 km away and the east edge 70 km. b and l take results
// that are not needed. Randabstand is reused for each edge and ends as the distance to the south
// edge.
void Einzelgebiet_Berechnen(int16_t p, double S) {
    TKartengebiet& K = Kartengebiet;
    const double W = Bildschirmmaße.Bildbreite, H = Bildschirmmaße.Bildhöhe;
    const double breite = Funkstelle.Breite_Dezimal[p], länge = Funkstelle.Länge_Dezimal[p];
    const double x = Funkstelle.Sender_X[p], y = Funkstelle.Sender_Y[p];
    double b, l;

    K.km_pro_Pixel = S / W;
    K.Randabstand = x * K.km_pro_Pixel;
    Neue_Punktkoordinaten(breite, länge, WEST, K.Randabstand, b, K.West_Länge);
    K.Randabstand = S - K.Randabstand;
    Neue_Punktkoordinaten(breite, länge, OST, K.Randabstand, b, K.Ost_Länge);
    K.Mitte_Länge = (K.Ost_Länge + K.West_Länge) / 2;

    // south edge below the station, then along its parallel onto the central meridian
    K.Randabstand = (H - y) * K.km_pro_Pixel;
    double süd_länge;
    Neue_Punktkoordinaten(breite, länge, SÜD, K.Randabstand, K.Süd_Breite, süd_länge);
    // In the example above the station lies west of the centre, so the point moves (500 - 300) *
    // 0.1 = 20 km east. Süd_Breite becomes the latitude reached there; the starting latitude is
    // kept in a copy because Süd_Breite is also the output.
    if (länge != K.Mitte_Länge) {
        const double start_breite = K.Süd_Breite;
        if (länge >= K.Mitte_Länge)
            Neue_Punktkoordinaten(start_breite, süd_länge, WEST, (x - Halbe_Breite()) * K.km_pro_Pixel, K.Süd_Breite, l);
        else
            Neue_Punktkoordinaten(start_breite, süd_länge, OST, K.km_pro_Pixel * (Halbe_Breite() - x), K.Süd_Breite, l);
    }
    // Needs the final Süd_Breite, since the north edge is measured from it along the central
    // meridian over the full map height.
    Neue_Punktkoordinaten(K.Süd_Breite, K.Mitte_Länge, NORD, H * K.km_pro_Pixel, K.Nord_Breite, l);

    const double halb = S / 2;
    Neue_Punktkoordinaten(K.Nord_Breite, K.Mitte_Länge, WEST, halb, K.Ecke_NW_Breite, K.Ecke_NW_Länge);
    Neue_Punktkoordinaten(K.Nord_Breite, K.Mitte_Länge, OST, halb, K.Ecke_NO_Breite, K.Ecke_NO_Länge);
    Neue_Punktkoordinaten(K.Süd_Breite, K.Mitte_Länge, WEST, halb, K.Ecke_SW_Breite, K.Ecke_SW_Länge);
    Neue_Punktkoordinaten(K.Süd_Breite, K.Mitte_Länge, OST, halb, K.Ecke_SO_Breite, K.Ecke_SO_Länge);
}

// Tests both sides in km: S = 100 on 1000 x 500 pixels gives 100 by 50. A width of 0 returns false
// before the division.
bool Einzelgebiet_Zu_Groß(double S) {
    const double W = Bildschirmmaße.Bildbreite, H = Bildschirmmaße.Bildhöhe;
    if (W <= 0) return false;
    const double km_pro_Pixel = S / W;
    return W * km_pro_Pixel > GRÖSSTE_GEBIETSSEITE || H * km_pro_Pixel > GRÖSSTE_GEBIETSSEITE;
}

void Rasterschritte_Setzen(double S) {
    Pfadprofil.Schrittweite = S / Bildschirmmaße.Bildbreite;
    // Negated so that a NaN also ends at 0.1; S = 50 on 1000 pixels would give 0.05 and is raised
    // to 0.1.
    if (!(Pfadprofil.Schrittweite >= 0.1)) Pfadprofil.Schrittweite = 0.1;
    Kartengebiet.Grad_pro_Pixel = (Kartengebiet.Nord_Breite - Kartengebiet.Süd_Breite) / Bildschirmmaße.Bildhöhe;
    // Has to follow Grad_pro_Pixel, from which the half side is derived.
    Polygon_Halbseite_Setzen();
}

// The first Lauf_Weiter adds the step and so lands on (0, 0) at step 1, or on (1, 1), the centre
// of the first 3 x 3 block, at step 3.
void Laufzeiger_Setzen() {
    TRasterlauf& R = Rasterlauf;
    R.Lauf_Spalte = 0;
    R.Lauf_Zeile = 0;
    if (Programmeinstellungen.Pixelschritt == 1) {
        R.Lauf_X = -1;
        R.Lauf_Y = 0;
    } else {
        R.Lauf_X = -2;
        R.Lauf_Y = 1;
    }
}

int32_t Stapelgröße() {
    return CLng(static_cast<double>(Bildschirmmaße.Bildbreite) / Programmeinstellungen.Pixelschritt);
}

// Returns false once the row has passed Bildhöhe. With a width of 10 and step 3, X takes 1, 4, 7
// and 10; 13 is beyond the edge, so X returns to 1 and Y grows by 3. Lauf_Spalte is only reset at
// a row change and is not counted on here.
bool Lauf_Weiter() {
    TRasterlauf& R = Rasterlauf;
    const int16_t s = Programmeinstellungen.Pixelschritt;
    R.Lauf_X = static_cast<int16_t>(R.Lauf_X + s);
    if (R.Lauf_X > Bildschirmmaße.Bildbreite) {
        R.Lauf_Spalte = 0;
        R.Lauf_Zeile = static_cast<int16_t>(R.Lauf_Zeile + 1);
        R.Lauf_X = s == 1 ? 0 : 1;
        R.Lauf_Y = static_cast<int16_t>(R.Lauf_Y + s);
    }
    return R.Lauf_Y <= Bildschirmmaße.Bildhöhe;
}

void Zellenposition(double& breite, double& länge) {
    // Only the fields Zellenposition_Von reads are filled; a further field used there must be set
    // here too.
    TDurchgangskontext k;
    k.Funkstelle = Laufparameter.Aktuelle_Funkstelle;
    k.Bildbreite = Bildschirmmaße.Bildbreite;
    k.Nord_Breite = Kartengebiet.Nord_Breite;
    k.Grad_pro_Pixel = Kartengebiet.Grad_pro_Pixel;
    k.Mitte_Länge = Kartengebiet.Mitte_Länge;
    k.km_pro_Pixel = Kartengebiet.km_pro_Pixel;
    const TRasterlauf& R = Rasterlauf;
    Zellenposition_Von(k, TZellort{R.Lauf_Spalte, R.Lauf_Zeile, R.Lauf_X, R.Lauf_Y}, breite, länge);
}

void Zellenposition_Von(const TDurchgangskontext& k, const TZellort& ort, double& breite, double& länge) {
    TErgebnisraster& E = Ergebnisraster;
    // Stations other than 0 depend on the same column and row having been stored before; an entry
    // not yet written still reads 0.
    if (k.Funkstelle != 0) {
        breite = E.Koordinate(0, ort.Lauf_Spalte, ort.Lauf_Zeile);
        länge = E.Koordinate(1, ort.Lauf_Spalte, ort.Lauf_Zeile);
        return;
    }
    const double zeile = k.Nord_Breite - ort.Lauf_Y * k.Grad_pro_Pixel;
    const double mitte = k.Bildbreite / 2.0;
    // Met only with an even width: a width of 11 has its middle at 5.5, and each pixel then goes
    // through one of the two branches below.
    if (ort.Lauf_X == mitte) {
        breite = zeile;
        länge = k.Mitte_Länge;
    } else if (ort.Lauf_X < mitte) {
        Neue_Punktkoordinaten(zeile, k.Mitte_Länge, WEST, (mitte - ort.Lauf_X) * k.km_pro_Pixel, breite, länge);
    } else {
        Neue_Punktkoordinaten(zeile, k.Mitte_Länge, OST, (ort.Lauf_X - mitte) * k.km_pro_Pixel, breite, länge);
    }
    E.Koordinate(0, ort.Lauf_Spalte, ort.Lauf_Zeile) = breite;
    E.Koordinate(1, ort.Lauf_Spalte, ort.Lauf_Zeile) = länge;
}

void Stationslauf_Beginnen() {
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    // An index out of range leaves the antenna diagrams as they were.
    if (p >= 0 && p < MAX_FUNKSTELLEN) Antennendiagramme = Stationsdiagramme[p];
    Durchgangskontext = Durchgangskontext_Bilden(Durchgangsart::Station);
    // Cleared for all models, so that Modellfehler_Melden counts this pass alone.
    for (const TModell& m : Modelle) m.Fehlerzahl() = 0;
}

namespace {

// The model value of cell `ort` at (breite, länge) into its place of the result grid.
void Zellwert_Von(const TDurchgangskontext& k, const TZellort& ort, double breite, double länge) {
    const int16_t p = k.Funkstelle;
    // A reference into the grid: what the model assigns lands there directly, and a cell left
    // early keeps its earlier value, 0 in a new grid.
    float& wert = Ergebnisraster.Wert(p, ort.Lauf_Spalte, ort.Lauf_Zeile);
    if (!k.Modell) return;  // any other model name has been refused by the run's set-up

    // A run-time error anywhere in the cell's computation (a logarithm of 0 at an extreme
    // frequency, say) costs that cell only: it keeps its value and is counted for the pass's message.
    try {
        Profil_Erstellen(k.Sender_Breite, k.Sender_Länge, breite, länge);
        // Set after Profil_Erstellen, so that building the profile cannot overwrite the station's
        // height at point 0.
        Pfadprofil.Profil_Höhen[0] = k.Standorthöhe;
        double a;
        Antennendämpfung_Punkt(a, k.Antenne);
        // With an ERP of 30 and an attenuation of 3 an isotropic model gets 29.15, any other 27.
        if (k.Modell->Bezug == Modellbezug::Isotrop)
            Pfadprofil.ERP_Richtung = k.ERP - a + 2.15;  // referred to the isotropic antenna
        else
            Pfadprofil.ERP_Richtung = k.ERP - a;
        if (k.Modell->Zellwert(k.Modelleingaben, Pfadprofil, breite, wert) != Zellfehler::Keiner)
            ++k.Modell->Fehlerzahl();
    } catch (const std::exception&) {
        ++k.Modell->Fehlerzahl();
    }
}

}  // namespace

// Builds a fresh context from the global state on each call and takes the cell from the cursor.
void Zellwert_Rechnen(double breite, double länge) {
    const TDurchgangskontext k = Durchgangskontext_Bilden(Durchgangsart::Station);
    const TRasterlauf& R = Rasterlauf;
    Zellwert_Von(k, TZellort{R.Lauf_Spalte, R.Lauf_Zeile, R.Lauf_X, R.Lauf_Y}, breite, länge);
}

void Stationszelle(const TDurchgangskontext& k, const TZellort& ort, TZellergebnis& z) {
    Zellenposition_Von(k, ort, z.Breite, z.Länge);
    Zellwert_Von(k, ort, z.Breite, z.Länge);
    // Read back from the grid, so a cell whose computation failed still gets a value and a class
    // from what the grid holds.
    const float v = Ergebnisraster.Wert(k.Funkstelle, ort.Lauf_Spalte, ort.Lauf_Zeile);
    z.Feldwert = v;
    z.Klasse = Wertklasse(v);
}

void Modellfehler_Melden() {
    for (const TModell& m : Modelle) {
        int32_t& fehler = m.Fehlerzahl();
        if (fehler > 0) Meldung(Sprachtexte[457] + " " + Listentext(m) + " (" + std::to_string(fehler) + ")");
        // Reset after the message, so a second call reports nothing again.
        fehler = 0;
    }
}

void Anzeigeoptionen_Vorgeben(double S) { Overlayschalter_Vorgeben(S); }

// endung comes without its dot: station 7 with "png" gives Quor_07_values.png.
std::string Wertebild_Datei(int16_t p, const char* endung) {
    return Pfade.Ergebnispfad + "/Quor_" + Format(p, "00") + "_values." + endung;
}

// Carries no station number, so the name is the same whichever station the image belongs to.
std::string Letztes_Wertebild_Datei(const char* endung) {
    return Pfade.Ergebnispfad + "/Quor_only_values." + endung;
}
