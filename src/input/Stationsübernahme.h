// The commit of one station from the input form into the station record and the run values, the
// equal-frequency check before a several-station run, and the name check of a station that goes
// into the catalogue.
#pragma once

#include <cstdint>
#include <string>

#include "input/Eingabeformular.h"

// Commits the boxes of the form into entry Aktuelle_Funkstelle of Funkstelle and into
// Laufparameter: defaults of empty boxes, decimal coordinates, terrain height of the site (with
// the question when the site height entered differs), ERP, HCM codes, thresholds in the model's
// unit, side length, the catalogue patterns (also kept as the station's own pair in
// Stationsdiagramme), and finally Last_Input.dat.
// fehlgeschlagen = 0 committed, 1 refused: a message was shown, the focus is where the failing
// step put it, and what the steps before wrote stays written.
// Code fills and boxes never left skip the leave checks, so the commit checks again what they
// guard: the time percentage (1, 10 or 50), at least 30 MHz, the power unit, the gain and the
// threshold ranges.
void Eingaben_Übernehmen(Eingabeformular& form, int16_t& fehlgeschlagen);

// Gleiche_Frequenz := -1 when two different stations of the input have the same whole MHz.
void Gleiche_Frequenz_Prüfen();

// Why a committed station cannot go into the catalogue under its name: empty (text 314), or the
// name of a catalogue entry, exactly (text 314, a line break, "'", the name, text 210).
// Empty when it can.
std::string Katalogname_Ablehnung(const std::string& name);
