// Filling the input form by code from stored texts of one station (the last input, a station
// catalogue record): the boxes are set one by one in the order a user would type them, so every
// box runs its own check and every option its click handling.
#pragma once

#include <cstdint>
#include <string>

#include "input/Eingabeformular.h"

// The 32 texts of one station by meaning: the station's own texts and the run values (receiving
// height, model, time percentage, thresholds, side length).
struct Stationstexte {
    std::string Funkstelle_Name;
    std::string Breite_Grad, Breite_Minuten, Breite_Sekunden, Breite_NS;
    std::string Länge_Grad, Länge_Minuten, Länge_Sekunden, Länge_EW;
    std::string Sendeantennenhöhe_Text, Empfangsantennenhöhe_Text, Standorthöhe_Text, Frequenz_Text;
    std::string Leistung_Text, Leistung_Einheit, Kabeldämpfung_Text, Antennengewinn_Text, Gewinn_Bezug;
    std::string HCM_Code_Horizontal, HCM_Code_Vertikal, Antennen_Azimut_Text, Antennen_Elevation_Text;
    std::string Modellname, Zeitprozent_Text, Schwelle1_Text, Schwelle2_Text, Schwelle3_Text, Seitenlänge_Text;
    std::string Diagrammart_Horizontal, Diagrammart_Vertikal, Katalogantenne_Horizontal, Katalogantenne_Vertikal;
    friend bool operator==(const Stationstexte&, const Stationstexte&) = default;
};

// The texts of entry i of the station record with the current run values.
Stationstexte Stationstexte_Von(int i);

// How the model box is set from a stored model name that is neither model: left alone (the last
// input) or set to the fixed-link model (a catalogue record).
enum class Fremdes_Modell { Lassen, RiFu };

// Whether decimal minutes stored in the minute format `gespeichert` can be shown in the form's
// format: false for a value beyond any whole number of minutes (a damaged file).
bool Minuten_Umstellbar(const std::string& minuten, int16_t gespeichert);

// Fills the form: name; both coordinate groups in the current order (Länge_Zuerst), each with its
// minute and second texts brought from `minutenformat` (0 seconds, 1 decimal minutes) into the
// current Minuten_Dezimal; heights, frequency, power, losses and gain (the receiving height only
// for the first station); both pattern planes by their kind; the run values only for the first
// station, the model first. Then Koordinatenformat_Gespeichert := Minuten_Dezimal,
// Katalogauswahl_Aus := 0 and the focus to the name. The caller sets Katalogauswahl_Aus to -1
// before, so that a catalogue option selected here opens no antenna catalogue.
void Stationsformular_Füllen(Eingabeformular& form, const Stationstexte& s, int16_t minutenformat,
                             Fremdes_Modell fremd);
