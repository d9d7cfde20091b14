// Where the controls of the station input form stand: fractions of the whole screen's width W and
// height H (not of the usable height), turned into pixels. The window code places its controls
// from these tables only.
#pragma once

#include <string>
#include <vector>

struct Platzierung {
    const char* Name;   // control name as the form names it
    double Links, Oben, Breite, Höhe;  // fractions of W (left, width) and H (top, height); Höhe < 0: none
};

struct Pixelrechteck {
    int Links = 0, Oben = 0, Breite = 0, Höhe = -1;  // Höhe -1: the control keeps its own (combo boxes)
    bool operator==(const Pixelrechteck&) const = default;
};

// Fraction of the screen to pixels, rounded to the nearest pixel.
Pixelrechteck In_Pixel(const Platzierung& p, int W, int H);

// The form itself: top left corner, as wide as the screen and 0.96 of its height high.
Pixelrechteck Eingabe_Formrechteck(int W, int H);

// Controls placed once when the form is loaded; the six option buttons stand relative to their
// frame (ER1, ER2).
const std::vector<Platzierung>& Eingabe_Ladeplätze();
// The coordinate block, placed at every activation; with decimal minutes the seconds labels and
// boxes are not placed and the minute boxes are wider.
std::vector<Platzierung> Koordinatenblock_Plätze(int minuten_dezimal);
// Time-percentage row (activation and model switch), threshold row and side-length row.
const std::vector<Platzierung>& Zeitzeile_Plätze();
const std::vector<Platzierung>& Schwellenzeile_Plätze();
const std::vector<Platzierung>& Seitenlängenzeile_Plätze();

// A control of a table by name, nullptr when it is not in it.
const Platzierung* Platz_Von(const std::vector<Platzierung>& tabelle, const std::string& name);
