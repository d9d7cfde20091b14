// What a computation model is, in one row per model: everything the form, the checks, the run and
// the result windows decide by the model. A place that depends on the model asks its row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Zellfehler.h"
#include "engine/Pfadprofil.h"
#include "engine/RiFu.h"
#include "engine/Tervoldmodell.h"

// Every model's inputs for one pass: built once when the pass starts, read-only while it runs
// (each model's record says why its workers can share it).
struct TModelleingaben {
    TTervold_Eingaben Tervold;
    TRiFu_Eingaben RiFu;
};
// The inputs of station p and the current run from the shared records.
TModelleingaben Modelleingaben_Von(int16_t p);

// What the model's gains and ERP are referred to.
enum class Modellbezug { ERP, Isotrop };

struct TModell {
    std::string_view Name;      // as run files, Last_Input.dat and Stations.dat hold it
    int16_t Namenstext;         // the language text of its item in the model list
    int16_t Schwellentext;      // the language text heading its thresholds and legend
    int16_t Punktwerttext;      // the language text of its value in the single-result window
    std::string_view Einheit;   // unit of its values and thresholds
    std::array<std::string_view, 3> Schwellen_Vorgabe;  // the three thresholds of an empty box
    float Schwelle_Von, Schwelle_Bis;                   // allowed thresholds, both ends included
    int16_t Bereichstext;       // the message of a threshold outside them
    bool Zeitprozent;           // it has curves for a time percentage
    Modellbezug Bezug;
    // Added to a field strength in dBµV/m gives the value in this model's unit.
    double Versatz;
    // One cell's value for the inputs of the pass and the cell's path at receiving latitude
    // `breite`: written into `wert` with Zellfehler::Keiner, or `wert` left and the error returned
    // (the pass counts it in Fehlerzahl and shows the message).
    Zellfehler (*Zellwert)(const TModelleingaben& e, const TPfadprofil& pfad, double breite, float& wert);
    int32_t& (*Fehlerzahl)();   // the calling thread's count of failed cells of the pass
};

// Field strength (dBµV/m) and power flux density (dBW/m²) differ by this much.
inline constexpr double PEGELABSTAND_DB = 145.8;
// A threshold above this is a field strength, one below it a power flux density.
inline constexpr float EINHEITENGRENZE = -40.0f;

// The offset (as TModell::Versatz) of the unit threshold `v` is written in: above EINHEITENGRENZE a
// field strength, below it a power flux density; `auf_der_grenze` for the border itself.
inline double Versatz_Der_Schreibweise(double v, double auf_der_grenze) {
    if (v > EINHEITENGRENZE) return 0;
    if (v < EINHEITENGRENZE) return -PEGELABSTAND_DB;
    return auf_der_grenze;
}

inline constexpr size_t MODELLANZAHL = 2;
extern const std::array<TModell, MODELLANZAHL> Modelle;
inline const TModell& MODELL_STATISTISCH = Modelle[0];
inline const TModell& MODELL_RICHTFUNK = Modelle[1];

// The model of this name, or nullptr when no model has it.
const TModell* Modell_Genau(std::string_view name);
// What counts for a name or list text no model has (thresholds, unit, legend): the second model.
const TModell& Ersatzmodell();
// The model of this name; every other name counts as the Ersatzmodell.
const TModell& Modell_Von_Name(std::string_view name);
// The model whose model-list item (its language text) reads `text`, or nullptr.
const TModell* Modell_Von_Listentext(const std::string& text);
// The model's name as the model list shows it.
const std::string& Listentext(const TModell& m);
