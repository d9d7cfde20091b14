// The run's text result files: the corner file Corners.txt and the pass's values file, and the
// colour class of a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Writes Corners.txt in Pfade.Ergebnispfad (Windows-1252, CRLF) from the corners of Kartengebiet
// and the map size of Bildschirmmaße. mehrere_Funkstellen selects the labels of the
// several-station run (whose messages end with a full stop). A file that cannot be opened gets
// text 267, a failed write text 275, each with the name; the run goes on either way.
void Eckdatei_Schreiben(bool mehrere_Funkstellen);

// One line of the values file: the columns of a cell in file order.
struct TWertezeile {
    double Breite = 0;  // latitude, 15 significant digits
    double Länge = 0;   // longitude, 15 significant digits
    float Wert = 0;     // the cell's value, 7 significant digits
};
// The line of z with its line end into `puffer` (at least WERTEZEILE_HÖCHSTENS characters):
// every column rounded to its digits, trailing zeros dropped, a leading zero before the point,
// commas between, CRLF. Returns the end. Touches nothing else, so any thread may format lines.
inline constexpr size_t WERTEZEILE_HÖCHSTENS = 160;
char* Wertezeile_Schreiben(char* puffer, const TWertezeile& z);
// The same line without its line end.
std::string Wertezeile(const TWertezeile& z);

// The values file of the pass under way: its handle, its name and its first error. It is open
// from Öffnen to Schließen or to its first failed write; Rasterlauf.Wertedatei_Offen shows that
// state to the records and is written here only.
class TWertedatei {
public:
    // Opens Quor.dat in Pfade.Ergebnispfad for a one-station run, otherwise Quor, the station index
    // in two digits and ".dat". One that cannot be opened gets message 267 with its name; the pass
    // then writes no lines.
    void Öffnen(bool mehrere_Funkstellen, int16_t funkstelle);
    bool Offen() const { return f_ != nullptr; }
    // The line of one cell, and ready lines (made by Wertezeile_Schreiben), when the file is open.
    void Zeile_Schreiben(const TWertezeile& z);
    void Text_Schreiben(const char* text, size_t n);
    // Closes the file when it is open.
    void Schließen();
    // errno of the first failed write or close since Öffnen (0 none). That failure is reported
    // once, with text 275 and the name, and closes the file.
    int Erster_Fehler() const { return fehler_; }

private:
    void Fehler(int nummer);
    void Zustand_Zeigen() const;
    std::FILE* f_ = nullptr;
    std::string name_;
    bool mit_punkt_ = false;  // the several-station run ends its messages with a full stop
    int fehler_ = 0;
};
inline TWertedatei Wertedatei;

// The result files of the run about to be set up that an earlier run left in Pfade.Ergebnispfad:
// Corners.txt, and of every pass this run has (by Anzahl_Funkstellen and Gleiche_Frequenz) its
// values file, its shapefile with the files beside it and its pictures in both formats, with
// Quor_only_values. The run writes them all anew; removed before it starts, a run that is killed
// leaves only what it wrote itself. A link of such a name is removed, not what it points to.
void Laufergebnisse_Entfernen();

// Colour class of a value by the three thresholds of Laufparameter (single precision):
// below T1 1, below T2 2, below T3 3, else 4.
int16_t Wertklasse(float wert);
