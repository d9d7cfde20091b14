/*
 * Maps geographic points to map pixels and works out where crosses, names and the service circle
 * go. A point passes through Kartenränder for the map edges at its latitude, then Kartenpunkt for
 * column and row, then Kartenpixel for the range check and the 16-bit result. The placement
 * functions take such pixels and keep texts inside the picture. They all read the current
 * Bildschirmmaße and Kartengebiet, so results belong to the map that was set up at the time of the
 * call.
 */
#include "display/Kartenzeichnung.h"

#include "platform/Zahlen.h"
#include "display/Overlaydaten.h"
#include "common/Helfer.h"
#include "common/Records.h"

#include <cmath>
#include <limits>

namespace {

int16_t W() { return Bildschirmmaße.Bildbreite; }
int16_t H() { return Bildschirmmaße.Bildhöhe; }

// A real pixel position as the picture takes it: nearest whole pixel, halves to even.
int16_t Pixel(double v) { return CInt(v); }

}  // namespace

void Kartenränder(double breite, double& west, double& ost) {
    if (!std::isfinite(breite)) {  // no edges: nothing lies between them
        west = ost = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    // Half the side length is walked east (bearing 90) and west (bearing 270) from the centre
    // meridian, so the edge longitudes depend on the latitude.
    const double halbe = Zahlwert(Laufparameter.Seitenlänge_Text) / 2;
    const double mitte = Kartengebiet.Mitte_Länge;
    double breite_aus;  // the latitude of the edge points is not used
    Neue_Punktkoordinaten(breite, mitte, 90, halbe, breite_aus, ost);
    Neue_Punktkoordinaten(breite, mitte, 270, halbe, breite_aus, west);
}

void Kartenpunkt(double breite, double länge, double west, double ost, double& spalte, double& zeile) {
    const auto& k = Kartengebiet;
    // Rows count downwards from the north, hence the subtraction from H. With H 400, Süd_Breite 50
    // and 0.01 degrees per pixel, latitude 51 lies 100 rows up, at row 300.
    zeile = H() - std::floor((breite - k.Süd_Breite) / k.Grad_pro_Pixel + 0.5);
    // The column is cut down, not rounded like the row. Edges 9 and 11 with W 512 put longitude 10
    // at column 256; a point on the east edge gets W, which Kartenpixel still accepts.
    spalte = std::floor((länge - west) / ((ost - west) / W()));
}

void Kartenpunkt(double breite, double länge, double& spalte, double& zeile) {
    double west, ost;
    Kartenränder(breite, west, ost);
    Kartenpunkt(breite, länge, west, ost, spalte, zeile);
}

bool Punkt_Auf_Karte(double breite, double länge, int16_t& x, int16_t& y) {
    double spalte, zeile;
    Kartenpunkt(breite, länge, spalte, zeile);
    return Kartenpixel(spalte, zeile, W(), H(), x, y);
}

bool Eckpunkt_Im_Gebiet(double breite, double länge, double& west, double& ost) {
    const auto& k = Kartengebiet;
    // written so that a NaN fails
    if (!(k.Gebiet_Süd <= breite && breite <= k.Gebiet_Nord)) return false;
    Kartenränder(breite, west, ost);
    // West and ost are set even when the longitude fails, but not when the latitude test above
    // does. NaN edges make this false.
    return west <= länge && länge <= ost;
}

std::array<TStrecke, 2> Senderkreuz(int16_t x, int16_t y) {
    // The end is one further out than the start because the last point is not drawn: x = 100
    // paints columns 95 to 105.
    return {{{static_cast<int16_t>(x - 5), y, static_cast<int16_t>(x + 6), y},
             {x, static_cast<int16_t>(y - 5), x, static_cast<int16_t>(y + 6)}}};
}

std::array<TStrecke, 2> Markenkreuz(int16_t x, int16_t y) {
    return {{{static_cast<int16_t>(x - 3), y, static_cast<int16_t>(x + 4), y},
             {x, static_cast<int16_t>(y - 3), x, static_cast<int16_t>(y + 4)}}};
}

std::array<TStrecke, 2> Ortskreuz(int16_t c, int16_t r) {
    const int w = W(), h = H();
    TStrecke waagerecht, senkrecht;
    // Near an edge the arm is cut there. With w 500 and c 497 it runs from 492 to 500, and as the
    // end is not drawn, 499 is the last column painted.
    if (c < 6) waagerecht = {0, r, static_cast<int16_t>(c + 6), r};
    else if (c < w - 6) waagerecht = {static_cast<int16_t>(c - 5), r, static_cast<int16_t>(c + 6), r};
    else waagerecht = {static_cast<int16_t>(c - 5), r, static_cast<int16_t>(w), r};
    if (r < 6) senkrecht = {c, 0, c, static_cast<int16_t>(r + 6)};
    else if (r < h - 6) senkrecht = {c, static_cast<int16_t>(r - 5), c, static_cast<int16_t>(r + 6)};
    else senkrecht = {c, static_cast<int16_t>(r - 5), c, static_cast<int16_t>(h)};
    return {waagerecht, senkrecht};
}

// The limits start swapped, so the first point on the map sets them correctly, even one on the
// edge.
TUmrissbox::TUmrissbox() : xmin(W()), xmax(0), ymin(H()), ymax(0) {}

void TUmrissbox::Strecke(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    for (int16_t x : {x1, x2}) {
        if (x < xmin) xmin = x;
        if (x > xmax) xmax = x;
    }
    for (int16_t y : {y1, y2}) {
        if (y < ymin) ymin = y;
        if (y > ymax) ymax = y;
    }
    Gezeichnet = true;
}

void Umrissname_Lage(const TUmrissbox& box, int w, int h, int16_t& x, int16_t& y) {
    const double Wk = W(), Hk = H();
    double zeile;
    // A box reaching into the bottom rows gets the lowest row that holds the text; otherwise the
    // name is centred. With H 400 and h 12, a box from 100 to 200 gives 144, and one ending at 390
    // gives 387.
    if (box.ymax >= Hk - h - 1) zeile = Hk - h - 1;
    else zeile = (box.ymax + box.ymin) / 2.0 - h / 2.0;
    // Comes last because it overrides both cases: for a box ending this close to the top, centring
    // could give a negative row.
    if (box.ymax < h + 1) zeile = 1;
    y = Pixel(zeile);

    const double m = (box.xmax + box.xmin) / 2.0;
    double spalte;
    // A box at least as wide as the text encloses it, so no edge check is needed; a narrower one
    // is held between column 1 and W - w - 1.
    if (box.xmax - box.xmin >= w) spalte = m - w / 2.0;
    else if (m - w / 2.0 > 1) spalte = m + w / 2.0 > Wk - 1 ? Wk - w - 1 : m - w / 2.0;
    else spalte = 1;
    x = Pixel(spalte);
}

int16_t Mittige_Spalte(int16_t c, int w) {
    if (w / 2.0 > c) return 0;
    // With W 500 and w 40, c = 100 gives 80, c = 10 gives 0 and c = 490 gives 460.
    if (W() - w / 2.0 >= c) return Pixel(c - w / 2.0);
    return Pixel(W() - w);
}

bool Ortsname_Lage(int16_t c, int16_t r, int w, int h, int16_t& x, int16_t& y) {
    // The text starts 7 rows below the village and has to end above row H. On false, x and y are
    // not set.
    if (!(r < H() - 7 - h)) return false;
    y = static_cast<int16_t>(r + 7);
    x = Mittige_Spalte(c, w);
    return true;
}

void Markentext_Lage(int16_t X, int16_t Y, int w, int h, int16_t& x, int16_t& y) {
    // Same limit as in Ortsname_Lage, but a marker that fails it gets its text above the cross
    // instead of none.
    y = Y < H() - h - 7 ? static_cast<int16_t>(Y + 7) : static_cast<int16_t>(Y - h - 7);
    x = Mittige_Spalte(X, w);
}

// Rounds halves up: 25 km at 0.4 km per pixel is 62.5 and gives 63. The limits are tested before
// the cast, since casting a double outside the 16-bit range is undefined.
int16_t Versorgungskreis_Radius(float radius_km) {
    const double k = std::floor(radius_km / Kartengebiet.km_pro_Pixel + 0.5);
    // a radius beyond the 16-bit range lies far outside the picture anyway
    if (std::isnan(k)) return 0;
    if (k > 32767) return 32767;
    if (k < -32768) return -32768;
    return static_cast<int16_t>(k);
}

std::string Versorgungskreis_Text(float radius_km) { return Format(radius_km, "###0.0") + " km"; }

void Versorgungskreis_Textlage(int16_t sender_x, int16_t sender_y, int16_t radius, int16_t& x, int16_t& y) {
    // 0.71 is just over the cosine of 45 degrees, so the label starts barely outside the circle:
    // radius 100 moves it 71 right and 71 down, about 100.4 away.
    x = Pixel(sender_x + 0.71 * radius);
    y = Pixel(sender_y + 0.71 * radius);
}
