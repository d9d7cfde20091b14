// Where the overlays of the map picture go: the point-to-pixel mapping of the map and the placement
// rules of crosses, names and texts, computed from the shared records without any window.
//
// Pixels of the map picture: columns 0..W (Bildbreite), rows 0..H (Bildhöhe), row 0 at the north
// edge. The map is Seitenlänge_Text km wide on either side of the centre meridian together, at every
// latitude; rows follow Grad_pro_Pixel from Süd_Breite.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// West and east edge of the map at latitude `breite`: the longitudes half the side length west and
// east of the centre meridian along the great circle at right angles to it.
void Kartenränder(double breite, double& west, double& ost);

// Column and row of a point as whole numbers, still held as floating point so that a point far off
// the map (or a NaN) can be told apart from a pixel; Kartenpixel (Overlaydaten.h) turns them into a
// pixel of the map. The first form computes the edges itself.
void Kartenpunkt(double breite, double länge, double& spalte, double& zeile);
void Kartenpunkt(double breite, double länge, double west, double ost, double& spalte, double& zeile);

// Both in one: true and the pixel when the point lies on the map.
bool Punkt_Auf_Karte(double breite, double länge, int16_t& x, int16_t& y);

// The pre-test of a line-file vertex: inside the loading box in latitude (edges included) and
// between the map's edges at its latitude; `west` and `ost` get those edges for the mapping.
bool Eckpunkt_Im_Gebiet(double breite, double länge, double& west, double& ost);

struct TStrecke {
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the second point is left out when drawn
    bool operator==(const TStrecke&) const = default;
};

// Cross of a station (lines from -5 to +6 around it) and of a marker (-3 to +4).
std::array<TStrecke, 2> Senderkreuz(int16_t x, int16_t y);
std::array<TStrecke, 2> Markenkreuz(int16_t x, int16_t y);
// Cross of a village at (c, r), cut off at the map edges.
std::array<TStrecke, 2> Ortskreuz(int16_t c, int16_t r);

// The box of what an outline drew, for placing its name.
struct TUmrissbox {
    int16_t xmin, xmax, ymin, ymax;
    bool Gezeichnet = false;
    TUmrissbox();  // empty: xmin = W, xmax = 0, ymin = H, ymax = 0
    void Strecke(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
};

// Top left corner of the name of an outline (text w by h pixels). A box whose ymax is exactly h + 1
// gets its name beside the outline's middle, as the rows below it do.
void Umrissname_Lage(const TUmrissbox& box, int w, int h, int16_t& x, int16_t& y);

// Column of a text centred on column c, kept inside the map (village names, marker texts).
int16_t Mittige_Spalte(int16_t c, int w);
// Name of a village at (c, r): false for a village in the bottom strip, which gets no name.
bool Ortsname_Lage(int16_t c, int16_t r, int w, int h, int16_t& x, int16_t& y);
// Text of a marker at (X, Y): below the cross, or above it in the bottom rows.
void Markentext_Lage(int16_t X, int16_t Y, int w, int h, int16_t& x, int16_t& y);

// The service circle of the current station: radius in pixels (a 16-bit whole number), its label
// ("###0.0" and " km") and where the label starts (below right of the circle).
int16_t Versorgungskreis_Radius(float radius_km);
std::string Versorgungskreis_Text(float radius_km);
void Versorgungskreis_Textlage(int16_t sender_x, int16_t sender_y, int16_t radius, int16_t& x, int16_t& y);
