// Ticks and label texts of the graticule, computed from the corners of the current area
// (Kartengebiet) and the map rectangle (Bildschirmmaße); the map window draws them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

enum class Gitterkante { Links, Unten, Oben };  // latitude ticks left; longitude ticks below and above

// Step in whole minutes of arc for a span of whole minutes.
int16_t Gitterschritt(Gitterkante kante, int32_t spanne_minuten);

// Label texts from the tick's total in signed minutes (60 d + m): "52°30'N", "007°15'E".
std::string Breitentext(int32_t minuten);
std::string Längentext(int32_t minuten);

struct TGittermarke {
    enum Zustand { Ungenutzt, Verdeckt, Gezeigt };
    Zustand Stand = Ungenutzt;  // Verdeckt: the first longitude tick lies on or left of the map's edge
    int16_t Pixel = 0;          // row (left edge) or column (longitude edges) in window pixels
    std::string Text;
};

// The edge's ticks by label index 0..15; the ones after the last tick stay Ungenutzt.
struct TGitterrand {
    int16_t Schritt = 0;
    std::array<TGittermarke, 16> Marken;
};
TGitterrand Gitterrand_Berechnen(Gitterkante kante);
