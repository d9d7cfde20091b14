/*
 * Keeps the places of the controls as tables of screen fractions and turns one entry into pixels.
 * The tables for loading, time, thresholds and side length are fixed, built once and handed out by
 * reference; the coordinate block is built anew per call because its content depends on the
 * minutes setting. A caller looks up an entry by name, or walks a table, and passes it with the
 * screen size to In_Pixel. The rows of the form are spread over several tables, so moving one row
 * may need changes in others.
 */
#include "input/Eingabelayout.h"

#include <cmath>

namespace {
// Any negative height works as this mark; In_Pixel tests for below zero and returns -1.
constexpr double K = -1;  // combo boxes get no height: it follows from their font
}

Pixelrechteck In_Pixel(const Platzierung& p, int W, int H) {
    Pixelrechteck r;
    // Position and size are rounded separately. On a 1920 by 1080 screen Fst_Name gets left 384,
    // top 54, width 1498 (from 1497.6) and height 32 (from 32.4); a right edge added up from such
    // values can be a pixel off the rounded fraction.
    r.Links = static_cast<int>(std::lround(p.Links * W));
    r.Oben = static_cast<int>(std::lround(p.Oben * H));
    r.Breite = static_cast<int>(std::lround(p.Breite * W));
    r.Höhe = p.Höhe < 0 ? -1 : static_cast<int>(std::lround(p.Höhe * H));
    return r;
}

// A screen of 1920 by 1080 gives a form of 1920 by 1037, from 1036.8.
Pixelrechteck Eingabe_Formrechteck(int W, int H) { return In_Pixel({"Eingabe", 0, 0, 1.0, 0.96}, W, H); }

const std::vector<Platzierung>& Eingabe_Ladeplätze() {
    static const std::vector<Platzierung> t = {
        // header and name
        {"TitelT", 0.34, 0, 0.32, 0.03},
        {"VersiT", 0.70, 0, 0.055, 0.03},
        {"VTxt", 0.76, 0, 0.04, 0.03},
        {"ZählL", 0.01, 0.02, 0.15, 0.03},
        {"FuNaTxt", 0.01, 0.05, 0.15, 0.03},
        {"Fst_Name", 0.20, 0.05, 0.78, 0.03},
        {"GKoTxt", 0.01, 0.12, 0.32, 0.03},
        // antenna heights
        {"AntHT", 0.50, 0.15, 0.48, 0.03},
        {"SenderT", 0.60, 0.18, 0.15, 0.03},
        {"RxT", 0.80, 0.18, 0.15, 0.03},
        {"TxAh", 0.60, 0.21, 0.07, 0.03},
        {"M1T", 0.68, 0.21, 0.07, 0.03},
        {"RxAh", 0.80, 0.21, 0.07, 0.03},
        {"M2T", 0.88, 0.21, 0.07, 0.03},
        // station data, rows 0.06 apart
        {"StHT", 0.01, 0.27, 0.28, 0.03},
        {"MSL", 0.29, 0.27, 0.07, 0.03},
        {"M3T", 0.37, 0.27, 0.04, 0.03},
        {"MSLH", 0.39, 0.27, 0.03, 0.03},
        {"SFT", 0.61, 0.27, 0.17, 0.03},
        {"TxF", 0.80, 0.27, 0.07, 0.03},
        {"MHzT", 0.88, 0.27, 0.10, 0.03},
        {"TxLT", 0.01, 0.33, 0.12, 0.03},
        {"SLWT", 0.17, 0.33, 0.10, 0.03},
        {"TxLstg", 0.29, 0.33, 0.07, 0.03},
        {"DimT", 0.40, 0.33, 0.07, 0.03},
        {"TxLD", 0.485, 0.33, 0.07, K},
        {"KaDT", 0.61, 0.33, 0.17, 0.03},
        {"KaDä", 0.80, 0.33, 0.07, 0.03},
        {"dBT1", 0.88, 0.33, 0.10, 0.03},
        {"AntGT", 0.01, 0.39, 0.20, 0.03},
        {"AntGW", 0.29, 0.39, 0.07, 0.03},
        {"dBT2", 0.37, 0.39, 0.07, 0.03},
        {"ABT", 0.40, 0.39, 0.38, 0.03},
        {"BezA", 0.80, 0.39, 0.04, K},
        // pattern block: the vertical side stands 0.53 W to the right of the horizontal one
        {"AntHDT", 0.01, 0.45, 0.15, 0.05},
        {"ER1", 0.17, 0.445, 0.18, 0.11},
        {"AHR", 0, 0, 0.20, 0.03},
        {"AHHCM", 0, 0.03, 0.20, 0.03},
        {"AHKat", 0, 0.06, 0.20, 0.05},
        {"HCMH", 0.35, 0.47, 0.10, 0.03},
        {"KatH", 0.01, 0.515, 0.15, 0.03},
        {"AziT", 0.35, 0.51, 0.10, 0.03},
        {"AziE", 0.35, 0.53, 0.05, 0.03},
        {"GradT1", 0.41, 0.53, 0.02, 0.03},
        {"AntVDT", 0.54, 0.45, 0.15, 0.05},
        {"ER2", 0.70, 0.445, 0.18, 0.11},
        {"AVR", 0, 0, 0.20, 0.03},
        {"AVHCM", 0, 0.03, 0.20, 0.03},
        {"AVKat", 0, 0.06, 0.20, 0.05},
        {"HCMV", 0.88, 0.47, 0.10, 0.03},
        {"KatV", 0.54, 0.515, 0.15, 0.03},
        {"EleT", 0.88, 0.51, 0.10, 0.03},
        {"EleE", 0.88, 0.53, 0.05, 0.03},
        {"GradT2", 0.94, 0.53, 0.02, 0.03},
        {"EleH", 0.95, 0.53, 0.03, 0.03},
        // model row
        {"BerMT", 0.01, 0.59, 0.15, 0.03},
        {"BerMA", 0.17, 0.59, 0.27, K},
        {"BerMH", 0.45, 0.587, 0.15, 0.03},
        // command row: two narrow buttons at the ends, three wide ones between, 0.015 W gaps
        {"Abbruch", 0.01, 0.83, 0.08, 0.065},
        {"FuStKB", 0.105, 0.83, 0.25, 0.065},
        {"LetzteB", 0.37, 0.83, 0.25, 0.065},
        {"InFuStB", 0.635, 0.83, 0.25, 0.065},
        {"WeiterB", 0.90, 0.83, 0.08, 0.065},
    };
    return t;
}

std::vector<Platzierung> Koordinatenblock_Plätze(int minuten_dezimal) {
    std::vector<Platzierung> t = {
        {"LL1", 0.01, 0.15, 0.49, 0.03},
        {"LL2", 0.29, 0.15, 0.49, 0.03},
        {"LL1_1", 0.01, 0.18, 0.03, 0.03},
        {"LL2_1", 0.29, 0.18, 0.03, 0.03},
        {"LL1_2", 0.06, 0.18, 0.03, 0.03},
        {"LL2_2", 0.34, 0.18, 0.03, 0.03},
        {"LL1_3", 0.10, 0.18, 0.07, 0.03},
        {"LL2_3", 0.38, 0.18, 0.07, 0.03},
        {"Deg1", 0.01, 0.21, 0.04, 0.03},
        {"Deg2", 0.29, 0.21, 0.04, 0.03},
        {"NSEW1", 0.06, 0.21, 0.04, K},
        {"NSEW2", 0.34, 0.21, 0.04, K},
    };
    // Wide minutes reach from 0.10 to 0.20 and so cover the place at 0.16 where the seconds would
    // start; narrow ones end at 0.14. The second group is the same, 0.28 further right.
    double minuten = minuten_dezimal == 1 ? 0.10 : 0.04;
    t.push_back({"Min1", 0.10, 0.21, minuten, 0.03});
    t.push_back({"Min2", 0.38, 0.21, minuten, 0.03});
    // Same test as for the width, so wide minutes and seconds never appear together.
    if (minuten_dezimal != 1) {
        t.push_back({"LL1_4", 0.16, 0.18, 0.07, 0.03});
        t.push_back({"LL2_4", 0.44, 0.18, 0.07, 0.03});
        t.push_back({"Sec1", 0.16, 0.21, 0.04, 0.03});
        t.push_back({"Sec2", 0.44, 0.21, 0.04, 0.03});
    }
    return t;
}

// The row at 0.65 continues the step of 0.06 from the model row at 0.59 to the thresholds at 0.71.
const std::vector<Platzierung>& Zeitzeile_Plätze() {
    static const std::vector<Platzierung> t = {
        {"ZeitWT", 0.01, 0.65, 0.68, 0.03},
        {"TimeI", 0.69, 0.65, 0.05, K},
        {"PzT", 0.75, 0.65, 0.02, 0.03},
    };
    return t;
}

// Three equal groups 0.20 W apart, starting at 0.27, 0.47 and 0.67: the box stands 0.02 behind the
// group's start and the last label 0.08.
const std::vector<Platzierung>& Schwellenzeile_Plätze() {
    static const std::vector<Platzierung> t = {
        {"SchwT", 0.01, 0.71, 0.25, 0.03},
        {"EinsT", 0.27, 0.71, 0.02, 0.03},
        {"ErsteE", 0.29, 0.71, 0.05, 0.03},
        {"SWT1", 0.35, 0.71, 0.10, 0.03},
        {"ZweiT", 0.47, 0.71, 0.02, 0.03},
        {"ZweiteE", 0.49, 0.71, 0.05, 0.03},
        {"SWT2", 0.55, 0.71, 0.10, 0.03},
        {"DreiT", 0.67, 0.71, 0.02, 0.03},
        {"DritteE", 0.69, 0.71, 0.05, 0.03},
        {"SWT3", 0.75, 0.71, 0.10, 0.03},
    };
    return t;
}

// SLH stands slightly higher than the rest of its row: with H = 1080 its top is 829 instead of
// 832.
const std::vector<Platzierung>& Seitenlängenzeile_Plätze() {
    static const std::vector<Platzierung> t = {
        {"SetLT", 0.01, 0.77, 0.25, 0.03},
        {"SetLE", 0.29, 0.77, 0.07, 0.03},
        {"kmT", 0.37, 0.77, 0.04, 0.03},
        {"SLH", 0.40, 0.768, 0.06, 0.03},
    };
    return t;
}

// The result points into the table passed in, so a block from Koordinatenblock_Plätze must be held
// in a variable while the pointer is used. Names are compared byte for byte, case included.
const Platzierung* Platz_Von(const std::vector<Platzierung>& tabelle, const std::string& name) {
    for (const auto& p : tabelle)
        if (name == p.Name) return &p;
    return nullptr;
}
