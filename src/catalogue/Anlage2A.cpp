/*
 * Reads a data file of fixed-length records and turns one record into entries of the input form.
 * Anlage2A_Datei_Lesen checks the file's length, loads the records into Anlage2A_Sätze and either
 * puts an only record into Anlage2A_Auswahl or hands back the valid ones for a choice.
 * Anlage2A_Übernehmen works from Anlage2A_Auswahl alone, so that must hold a record before the
 * call. Both cut fields out by position, and the ranges the take-over converts with Wert are among
 * those the number check covers.
 */
#include "catalogue/Anlage2A.h"

#include <filesystem>
#include <fstream>

#include "catalogue/Anlagekoordinaten.h"
#include "engine/Modelle.h"
#include "platform/Dateipfade.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "common/Records.h"

// Both ends are included: 52 to 54 becomes substr(51, 3). A field that starts past the end is
// empty, and one that runs over the end is cut short.
std::string Anlage2A_Feld(const std::string& satz, int von, int bis) {
    const size_t a = static_cast<size_t>(von - 1);
    if (a >= satz.size()) return {};
    return satz.substr(a, static_cast<size_t>(bis - von + 1));
}

// A field past the end of the record counts as blank too; a tab or a zero byte does not.
bool Anlage2A_Leer(const std::string& satz, int von, int bis) {
    return Anlage2A_Feld(satz, von, bis).find_first_not_of(' ') == std::string::npos;
}

namespace {

// frequency, coordinates, site height, power, azimuth, elevation, antenna height
constexpr int ZAHLFELDER[][2] = {{1, 11},  {52, 54}, {56, 57}, {58, 59}, {60, 61},  {63, 64},
                                 {65, 66}, {72, 75}, {85, 90}, {92, 96}, {97, 101}, {108, 111}};

double Wert(const std::string& satz, int von, int bis) { return Zahlwert(Anlage2A_Feld(satz, von, bis)); }

// A text field of the record for a box: one byte is one character of Windows-1252.
std::string Text(const std::string& satz, int von, int bis) { return Cp1252_Zu_Utf8(Anlage2A_Feld(satz, von, bis)); }


}  // namespace

// Blank fields pass, so a caller that needs a field must test for it separately, as
// Anlage2A_Gültig does for the frequency.
bool Anlage2A_Zahlfelder_Gültig(const std::string& satz) {
    for (const auto& f : ZAHLFELDER) {
        if (Anlage2A_Leer(satz, f[0], f[1])) continue;
        double w = 0;
        if (!Ist_Zahl(Anlage2A_Feld(satz, f[0], f[1]), w)) return false;
    }
    return true;
}

bool Anlage2A_Gültig(const std::string& satz) {
    return !Anlage2A_Leer(satz, 1, 11) && !Anlage2A_Leer(satz, 12, 12) && Anlage2A_Zahlfelder_Gültig(satz);
}

Anlage2A_Ergebnis Anlage2A_Datei_Lesen(std::vector<std::string>& liste) {
    liste.clear();
    std::error_code ec;
    std::ifstream datei;
    // With ec a failed query does not throw; a missing path or a directory leaves the stream
    // closed and ends in the same message as a failed open.
    if (std::filesystem::is_regular_file(Anlage2A_Pfad, ec)) datei.open(Anlage2A_Pfad, std::ios::binary);
    if (!datei.is_open()) {
        Meldung(Dateimeldung(267, Anlage2A_Pfad, true));
        return Anlage2A_Ergebnis::Nichts;
    }
    datei.seekg(0, std::ios::end);
    const std::streamoff länge = datei.tellg();
    datei.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, which has to be caught before the cast to size_t turns it into a
    // huge length.
    if (länge < 0) {
        Meldung(Dateimeldung(268, Anlage2A_Pfad, true));
        return Anlage2A_Ergebnis::Nichts;
    }
    const auto l = static_cast<size_t>(länge);
    // An empty file needs the first test, since 0 % 219 is 0. A length of 438 gives two records,
    // 440 is refused.
    if (l < ANLAGE2A_SATZLÄNGE || l % ANLAGE2A_SATZLÄNGE != 0) {
        Meldung(Sprachtexte[462]);
        return Anlage2A_Ergebnis::Nichts;
    }
    // the count is known from the length: a file the list cannot hold is not read at all
    const size_t anzahl = l / ANLAGE2A_SATZLÄNGE;
    if (anzahl > ANLAGE2A_HÖCHSTE_SATZZAHL) {
        Meldung(Dateimeldung(268, Anlage2A_Pfad, true));
        return Anlage2A_Ergebnis::Nichts;
    }
    // Reading into a local list keeps the records of the previous file in place when a read fails
    // halfway.
    std::vector<std::string> sätze(anzahl, std::string(ANLAGE2A_SATZLÄNGE, ' '));
    for (std::string& s : sätze) {
        if (!datei.read(s.data(), static_cast<std::streamsize>(ANLAGE2A_SATZLÄNGE))) {
            Meldung(Dateimeldung(268, Anlage2A_Pfad, true));
            return Anlage2A_Ergebnis::Nichts;
        }
    }
    // From here on the new records stay in Anlage2A_Sätze even when a check below returns Nichts.
    Anlage2A_Sätze = std::move(sätze);

    if (Anlage2A_Sätze.size() == 1) {
        const std::string& satz = Anlage2A_Sätze[0];
        if (Anlage2A_Leer(satz, 1, 11) && Anlage2A_Leer(satz, 12, 12)) {
            Meldung(Sprachtexte[463]);
            return Anlage2A_Ergebnis::Nichts;
        }
        if (!Anlage2A_Zahlfelder_Gültig(satz)) {
            Meldung(Sprachtexte[464]);
            return Anlage2A_Ergebnis::Nichts;
        }
        Anlage2A_Auswahl = satz;
        return Anlage2A_Ergebnis::Übernehmen;
    }
    // If just one of several records is valid, it still goes to the choice instead of straight
    // into the form.
    for (const std::string& satz : Anlage2A_Sätze)
        if (Anlage2A_Gültig(satz)) liste.push_back(satz);
    if (liste.empty()) {
        Meldung(Sprachtexte[464]);
        return Anlage2A_Ergebnis::Nichts;
    }
    return Anlage2A_Ergebnis::Auswahl;
}

namespace {

// The pattern of one plane: an HCM code when its field holds one, else omnidirectional.
void Ebene_Füllen(Eingabeformular& form, const std::string& satz, int code_von, int winkel_von, Option hcm,
                  Option rund, Kasten codebox, Kasten winkelbox) {
    // The code field is seven positions wide and the angle field five. Without a code the record's
    // angle is ignored, and both boxes are reset so that nothing from an earlier entry remains.
    if (!Anlage2A_Leer(satz, code_von, code_von + 6)) {
        form.Wählen(hcm);
        form.Text_Setzen(codebox, Text(satz, code_von, code_von + 6));
        form.Text_Setzen(winkelbox, Format(Wert(satz, winkel_von, winkel_von + 4), "0.0"));
    } else {
        form.Wählen(rund);
        form.Text_Setzen(codebox, "");
        form.Text_Setzen(winkelbox, "0.0");
    }
}

}  // namespace

void Anlage2A_Übernehmen(Eingabeformular& form) {
    auto& st = Eingabesteuerung;
    const std::string satz = Anlage2A_Auswahl;
    const bool erste_station = Laufparameter.Aktuelle_Funkstelle == 0;
    // Holds back the catalogue windows while the boxes are filled; each way out of this method has
    // to set it back to NEIN.
    st.Katalogauswahl_Aus = JA;

    form.Text_Setzen(Kasten::Fst_Name, Text(satz, 29, 48));

    // the coordinates are digits and letters; a byte outside ASCII is no digit either way
    std::string koordinaten = Anlage2A_Feld(satz, 52, 66);
    // The cast matters where char is signed, as such bytes would be negative there. Replacing one
    // byte by one character keeps the positions within the field.
    for (char& c : koordinaten)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    // On failure the name set above stays in the form, and the boxes below are left as they were.
    if (!Anlagekoordinaten_Füllen(form, koordinaten)) {
        st.Katalogauswahl_Aus = NEIN;
        return;
    }

    form.Text_Setzen(Kasten::TxAh, Zahl_Text(CLng(Wert(satz, 108, 111))));
    if (erste_station) form.Text_Setzen(Kasten::RxAh, "2");
    // A blank site height leaves the box untouched instead of writing 0.
    if (!Anlage2A_Leer(satz, 72, 75)) form.Text_Setzen(Kasten::MSL, Zahl_Text(CLng(Wert(satz, 72, 75))));

    // The box takes whole MHz, with halves rounded to even: 1.5 with G gives 1500, and 162500 with
    // K gives 162.5 and so 162.
    double f = Wert(satz, 1, 11);
    const char einheit = satz.size() >= 12 ? satz[11] : ' ';
    if (einheit == 'K' || einheit == 'k') f /= 1000;
    else if (einheit == 'G') f *= 1000;  // "g" is read as MHz, as the format has it
    form.Text_Setzen(Kasten::TxF, Zahl_Text(CLng(f)));

    // A missing power does not stop the take-over: after the message, 10.0 is entered.
    double p = 10;
    if (Anlage2A_Leer(satz, 85, 90)) Meldung(Sprachtexte[467]);
    else p = Wert(satz, 85, 90);
    form.Text_Setzen(Kasten::TxLstg, Format(p, "0.0"));
    form.Text_Setzen(Kasten::TxLD, "dBW");
    form.Text_Setzen(Kasten::KaDä, "0");
    form.Text_Setzen(Kasten::AntGW, "0");

    const bool ohne_bezug = Anlage2A_Leer(satz, 91, 91);
    if (ohne_bezug) Meldung(Sprachtexte[468]);
    form.Text_Setzen(Kasten::BezA, ohne_bezug ? std::string(1, 'E') : Text(satz, 91, 91));

    Ebene_Füllen(form, satz, 112, 92, Option::AHHCM, Option::AHR, Kasten::HCMH, Kasten::AziE);
    Ebene_Füllen(form, satz, 119, 97, Option::AVHCM, Option::AVR, Kasten::HCMV, Kasten::EleE);

    // Taking over a later station leaves the model, thresholds and run values as they are.
    if (erste_station) {
        const TModell& m = MODELL_STATISTISCH;
        form.Text_Setzen(Kasten::BerMA, Listentext(m));
        form.Text_Setzen(Kasten::TimeI, "10");
        form.Text_Setzen(Kasten::ErsteE, std::string(m.Schwellen_Vorgabe[0]));
        form.Text_Setzen(Kasten::ZweiteE, std::string(m.Schwellen_Vorgabe[1]));
        form.Text_Setzen(Kasten::DritteE, std::string(m.Schwellen_Vorgabe[2]));
        form.Text_Setzen(Kasten::SetLE, "50");
    }

    st.Katalogauswahl_Aus = NEIN;
    form.Fokus_Setzen(Kasten::Fst_Name);
}
