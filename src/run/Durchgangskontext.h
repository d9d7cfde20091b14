// The inputs of one cell's computation made explicit: what a pass reads from the run's records,
// taken once when the pass starts and read-only while it runs, and the place of a cell in the walk.
#pragma once

#include <cstdint>

#include "engine/Antennendämpfung.h"
#include "engine/Modelle.h"

enum class Durchgangsart { Station, Stärkster_Wert, Störung };

struct TDurchgangskontext {
    Durchgangsart Art = Durchgangsart::Station;
    int16_t Funkstelle = 0;        // Aktuelle_Funkstelle: the station, or -1 / -2 for the combined passes
    const TModell* Modell = nullptr;  // Modellname's model (none: no value is computed)
    double Sender_Breite = 0, Sender_Länge = 0;
    int16_t Standorthöhe = 0;      // the site height at the start of every profile
    TAntennenangaben Antenne;      // the station's azimuth, elevation and site height as numbers
    double ERP = 0;                // ERP_Funkstelle, dBW
    // the models' inputs of the station and the run (zeros for the combined passes): built here
    // once, so that the cells of every thread read the same values while the records may change
    TModelleingaben Modelleingaben;
    double Schrittweite = 0;       // the profile step of the run
    // the walk: map size, step and the frame the positions of the first pass come from
    int16_t Bildbreite = 0, Bildhöhe = 0, Pixelschritt = 1;
    double Nord_Breite = 0, Grad_pro_Pixel = 0, Mitte_Länge = 0, km_pro_Pixel = 0;
    int32_t Spalten = 0, Zeilen = 0;  // cells per row and rows of the walk
};

// The context of the pass under way; the window thread sets it when a pass starts.
inline TDurchgangskontext Durchgangskontext;

// Takes the context of a pass of the given kind from the records as they stand (station
// Laufparameter.Aktuelle_Funkstelle, the run's frame and step, Pfadprofil.Schrittweite of the
// calling thread).
TDurchgangskontext Durchgangskontext_Bilden(Durchgangsart art);

// A cell of the walk: its column and row index in the result grids and its pixel.
struct TZellort {
    int16_t Lauf_Spalte = 0, Lauf_Zeile = 0, Lauf_X = 0, Lauf_Y = 0;
};
// The cell at column index `spalte` of row index `zeile` of the walk of context k.
TZellort Zellort_Von(const TDurchgangskontext& k, int32_t spalte, int32_t zeile);

// What a cell step hands to the files and the picture.
struct TZellergebnis {
    double Breite = 0, Länge = 0;  // the cell's position
    double Feldwert = 0;           // the shapefile's third field (and the values-file value)
    int16_t Klasse = 1;            // colour class
};
