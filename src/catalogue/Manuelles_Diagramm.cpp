/*
 * Steps the user through a pattern angle by angle and turns the entered values into a complete
 * catalogue file. The state lives in the header's shared variables, which each function here reads
 * or changes, so Manuelle_Eingabe_Zurücksetzen has to run before a new entry. Each entered value
 * moves the angle on by the current step; the last one calls the completion, which fills the gaps.
 * Saving writes the array as it stands and does not complete it first.
 */
#include "catalogue/Manuelles_Diagramm.h"

#include <filesystem>
#include <system_error>

#include "catalogue/Antennendatei.h"
#include "common/Katalogname.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "common/Records.h"

namespace {

// Angles are integers in tenths of a degree, so they serve directly as array indexes.
constexpr int32_t VOLLKREIS = 3600, HALBKREIS = 1800;
// Compared exactly with ==. That works because entered values are >= 0, and values interpolated
// between them are too.
constexpr float NICHT_EINGEGEBEN = -1.0f;

}  // namespace

void Manuelle_Eingabe_Zurücksetzen() {
    // Fill first: the two fixed 0 dB ends are set afterwards and would otherwise be overwritten by
    // the marker.
    Manuelles_Diagramm.fill(NICHT_EINGEGEBEN);
    Manuelles_Diagramm[0] = 0;
    Manuelles_Diagramm[VOLLKREIS] = 0;
    Winkelschritt = 1;
    Winkelposition = 1;
    Diagramm_Symmetrisch = 0;
}

// The value goes to the old position, and the position then moves on before the end is tested.
// Without symmetry and with step 100, the value at 3500 gives n = 3600 and completes the pattern.
bool Manuellen_Wert_Eingeben(float wert) {
    const int32_t gespeichert = Winkelposition;
    Manuelles_Diagramm[static_cast<size_t>(gespeichert)] = wert;
    const int32_t n = gespeichert + Winkelschritt;
    Winkelposition = n;
    if (Diagramm_Symmetrisch != 0 && n > HALBKREIS) {
        // Only a value stored at 1800 itself ends a symmetric entry. If symmetry is switched on at
        // 2000 with step 200, n is 2200 and the angle goes back to 1800 first.
        if (gespeichert == HALBKREIS) {
            Diagramm_Vervollständigen();
            return true;
        }
        // 180.0° is always asked, and asked last
        Winkelposition = HALBKREIS;
        return false;
    }
    if (Diagramm_Symmetrisch == 0 && n >= VOLLKREIS) {
        Diagramm_Vervollständigen();
        return true;
    }
    return false;
}

// Moves the position before the new step is stored. Choosing 1 moves on by one each time, while
// any other step leaves a position that is already a multiple of it unchanged: 1 with step 10
// becomes 10, and 10 stays 10.
void Winkelschritt_Wählen(int32_t schritt) {
    if (schritt == 1) {
        Winkelposition = std::min(Winkelposition + 1, VOLLKREIS - 1);
    } else {
        // every step divides 360°, so the next multiple is at most 360.0°
        int32_t p = (Winkelposition + schritt - 1) / schritt * schritt;
        // Can move the angle backwards: 3595 with step 100 rounds up to 3600 and becomes 3500.
        if (p >= VOLLKREIS) p = VOLLKREIS - schritt;
        Winkelposition = p;
    }
    Winkelschritt = schritt;
}

std::string Winkelposition_Text() { return Format(Winkelposition / 10.0, "##0.0") + " " + Sprachtexte[27]; }

void Diagramm_Vervollständigen() {
    auto& M = Manuelles_Diagramm;
    // Each pass closes the first gap, then searches again from index 0, until no marker is left in
    // the range asked.
    for (;;) {
        int32_t j = 0;
        while (j <= VOLLKREIS && M[static_cast<size_t>(j)] != NICHT_EINGEGEBEN) ++j;
        if (Diagramm_Symmetrisch != 0 && j > HALBKREIS) {
            // the value at 360° - a is the value at a, whatever was entered above 180°
            for (int32_t i = HALBKREIS + 1; i < VOLLKREIS; ++i) M[static_cast<size_t>(i)] = M[static_cast<size_t>(VOLLKREIS - i)];
            return;
        }
        if (Diagramm_Symmetrisch == 0 && j > VOLLKREIS - 1) return;
        // j >= 1: index 0 holds 0 dB; index 3600 (0 dB) closes a gap no entered angle follows
        const int32_t A = j - 1;
        int32_t B = A + 1;
        while (B < VOLLKREIS && M[static_cast<size_t>(B)] == NICHT_EINGEGEBEN) ++B;
        const double ma = M[static_cast<size_t>(A)], mb = M[static_cast<size_t>(B)];
        // Linear between the neighbours A and B: with 0 dB at 0 and 6 dB at 20, index 5 gets 0 + 6
        // * 5 / 20 = 1.5 dB.
        for (int32_t k = A + 1; k < B; ++k)
            M[static_cast<size_t>(k)] = static_cast<float>(ma + (mb - ma) * (k - A) / (B - A));
    }
}

Diagrammsicherung Manuelles_Diagramm_Speichern(const std::string& name) {
    const auto& T = Sprachtexte;
    if (name.empty()) {
        Meldung(T[274]);
        return Diagrammsicherung::Name_Fehlt;
    }
    const std::string pfad = Antennenkatalog_Pfad(name);
    if (!Katalogname_Zulässig(name)) {
        // the window stays open for another name
        Meldung(KATALOGNAME_UNZULÄSSIG + "\r\n" + T[211]);
        return Diagrammsicherung::Name_Ungültig;
    }
    const std::string vorhanden = T[209] + name + T[210] + "\r\n" + T[211];
    std::error_code ec;
    // Only an early answer for the user. If the check itself fails, exists gives false and
    // Datei_Neu_Anlegen decides.
    if (std::filesystem::exists(pfad, ec)) {
        Meldung(vorhanden);
        return Diagrammsicherung::Vorhanden;
    }
    switch (Datei_Neu_Anlegen(pfad, Antennenkatalogdatei_Text(Manuelles_Diagramm.data(), VOLLKREIS))) {
    case Neuanlage::Angelegt:
        // The hook may be unset; the file is then saved without a list being told.
        if (Antennenliste_Anfügen) Antennenliste_Anfügen(name);
        return Diagrammsicherung::Gespeichert;
    case Neuanlage::Vorhanden:  // made by someone else since the check
        Meldung(vorhanden);
        return Diagrammsicherung::Vorhanden;
    case Neuanlage::Fehler:
        Meldung(Öffnen_Meldung(name + ".dat", true));
        return Diagrammsicherung::Nicht_Anlegbar;
    case Neuanlage::Schreibfehler:
        Meldung(Schreiben_Meldung(name + ".dat", true));
        return Diagrammsicherung::Schreibfehler;
    }
    return Diagrammsicherung::Schreibfehler;
}
