// The polar diagram of one catalogue pattern: centre, 0 dB radius and scale end, the radius of an
// attenuation and the 3600 points of the pattern curve. Lengths are in twips of the window's
// client area (origin top left, y down); 0° at the top, angles growing clockwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Diagrammmaße {
    int32_t Mx = 0, My = 0;  // centre
    int32_t R = 0;           // radius of the 0 dB circle
};
struct Kurvenpunkt {
    int32_t x = 0, y = 0;
};

// For a screen of W × H twips: Mx = round(W / 2), My = round(0.45 H), R = round(0.3 W), or
// round(0.37 H) when that is smaller (halves to even).
Diagrammmaße Diagramm_Maße(double W, double H);

// The largest of 0 and all values.
float Diagramm_Maximum(const std::array<float, 3600>& A);
// The attenuation drawn at the centre: 43 below 44 dB, then 53, 63, 73 and from 74 dB 83.
int16_t Skalenende(float Amax);

// The radius of attenuation a: R (S - a) / S.
double Ringradius(const Diagrammmaße& m, int16_t S, double a);

// The pattern as drawn: each value at most S - 1. Values far below 0 dB are held at a radius of
// twenty times the 0 dB circle, so that no value becomes a coordinate beyond the integer range.
double Gezeichnete_Dämpfung(float wert, int16_t S);

// The points P(0) .. P(3599) of the curve; the window joins them and P(3599) back to P(0).
void Diagrammpunkte(const std::array<float, 3600>& A, const Diagrammmaße& m, int16_t S,
                    std::array<Kurvenpunkt, 3600>& P);

enum class Diagrammlesung {
    Gelesen,
    Nicht_Zu_Öffnen,  // missing, no access, not a file
    Nicht_Zu_Lesen,   // fewer than 3600 values, or one that is not a number
};
// Reads the 3600 values of the catalogue file at `pfad` (empty: a name that names no file). On a
// failure `grund` describes it in German (the system's description when the file cannot be
// opened) and A is left as it was.
Diagrammlesung Diagrammdatei_Lesen(const std::string& pfad, std::array<float, 3600>& A, std::string& grund);
