/*
 * Writes the run's text results and sorts values into colour classes. A values line is formatted
 * into a caller's buffer by Wertezeile_Schreiben, without shared state, and reaches the file
 * through TWertedatei, either cell by cell or as ready text. The order is Öffnen, lines,
 * Schließen; a failed write closes the file early and later lines are then dropped silently.
 * Laufergebnisse_Entfernen belongs before the passes, since it deletes the very names they write.
 */
#include "run/Ergebnisdateien.h"

#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "run/Mehrfachlauf.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "common/Koordinatentexte.h"
#include "common/Records.h"

namespace {

// x rounded to the given count of significant digits, in fixed notation without trailing zeros
// and with a leading zero before the point. Writes into buf and returns the end.
char* Stellen_Schreiben(char* buf, double x, int stellen) {
    // Zero has no leading digit to place, and an infinity or NaN has no digits at all, so they
    // become a plain 0 and the column is not left empty.
    if (!std::isfinite(x) || x == 0) { *buf = '0'; return buf + 1; }
    char s[64];
    // d.ddd...e±XX: the digits already rounded to the wanted count
    auto [ende, ec] = std::to_chars(s, s + sizeof s, x, std::chars_format::scientific, stellen - 1);
    (void)ec;
    char* p = s;
    char* o = buf;
    if (*p == '-') { *o++ = '-'; ++p; }
    char ziffern[32];
    int n = 0;
    // Collects the bare digits: with 7 places 0.00123 arrives as 1.230000e-03 and gives 1230000,
    // which the trimming below cuts to 123.
    for (; p < ende && *p != 'e'; ++p)
        if (*p != '.') ziffern[n++] = *p;
    int exponent = 0;  // p at 'e'; to_chars writes no terminating zero
    // from_chars accepts no plus sign, so it is stepped over; a minus is left for it to read.
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, ende, exponent);
    while (n > 1 && ziffern[n - 1] == '0') --n;
    if (exponent < 0) {
        *o++ = '0';
        *o++ = '.';
        // Zeros between the point and the first digit: exponent -3 needs two, so the digits 123
        // become 0.00123.
        for (int k = -1; k > exponent; --k) *o++ = '0';
        for (int k = 0; k < n; ++k) *o++ = ziffern[k];
    } else {
        // Places before the point without a digit of their own get zeros: 1200 is held as digits
        // 12 with exponent 3 and needs two.
        for (int k = 0; k <= exponent; ++k) *o++ = k < n ? ziffern[k] : '0';
        if (n > exponent + 1) {
            *o++ = '.';
            for (int k = exponent + 1; k < n; ++k) *o++ = ziffern[k];
        }
    }
    return o;
}

char* Zeile_Schreiben(char* buf, const TWertezeile& z) {
    char* o = Stellen_Schreiben(buf, z.Breite, 15);
    *o++ = ',';
    o = Stellen_Schreiben(o, z.Länge, 15);
    *o++ = ',';
    // Widening the float exposes its binary tail: 0.1f is about 0.10000000149 as a double, which 7
    // digits bring back to 0.1.
    return Stellen_Schreiben(o, static_cast<double>(z.Wert), 7);
}

}  // namespace

// Needs the corners in Kartengebiet beforehand; for a several-station run Mehrfachgebiet_Berechnen
// sets them.
void Eckdatei_Schreiben(bool mehrere_Funkstellen) {
    static const char* const einzeln[4] = {"North/West corner  = ", "North/East corner  = ",
                                           "South/West corner  = ", "South/East corner  = "};
    static const char* const mehrere[4] = {"North/West corner = ", "North/East corner = ",
                                           "South/West vorner = ", "South/East corner = "};
    const char* const* marken = mehrere_Funkstellen ? mehrere : einzeln;
    // Same order as the labels, because marken[i] and ecken[i] are joined by index.
    const double ecken[4][2] = {
        {Kartengebiet.Ecke_NW_Breite, Kartengebiet.Ecke_NW_Länge},
        {Kartengebiet.Ecke_NO_Breite, Kartengebiet.Ecke_NO_Länge},
        {Kartengebiet.Ecke_SW_Breite, Kartengebiet.Ecke_SW_Länge},
        {Kartengebiet.Ecke_SO_Breite, Kartengebiet.Ecke_SO_Länge},
    };
    std::string zeilen[5];
    for (int i = 0; i < 4; ++i) {
        std::string text;
        Koordinaten_Text(ecken[i][0], ecken[i][1], text);
        zeilen[i] = marken[i] + text;
    }
    zeilen[4] = "The representation is " + Format(Bildschirmmaße.Bildbreite, "###0") + " times " +
                Format(Bildschirmmaße.Bildhöhe, "###0") + " pixels.";

    std::string text;
    for (const std::string& z : zeilen) text += z + "\r\n";
    // written whole under a name of its own and renamed: never a part of it, never through a link
    bool angelegt = false;
    if (!Ergebnisdatei_Ersetzen(Pfade.Ergebnispfad + "/Corners.txt", Textdatei_Bytes(text), &angelegt))
        Meldung(Dateimeldung(angelegt ? 275 : 267, "Corners.txt", mehrere_Funkstellen));
}

void TWertedatei::Öffnen(bool mehrere_Funkstellen, int16_t funkstelle) {
    // A file still open from an earlier pass is closed first, otherwise its handle would be lost.
    if (f_) std::fclose(f_);
    f_ = nullptr;
    fehler_ = 0;
    name_ = mehrere_Funkstellen ? "Quor" + Format(funkstelle, "00") + ".dat" : "Quor.dat";
    mit_punkt_ = mehrere_Funkstellen;
    const int fd = Ergebnisdatei_Anlegen(Pfade.Ergebnispfad + "/" + name_, false);
    f_ = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    // fdopen takes over the descriptor only when it succeeds, so after a failure it has to be
    // closed here.
    if (fd >= 0 && !f_) ::close(fd);
    // Has to come before the first write; the 64 KiB buffer gathers many short lines into one
    // system call.
    if (f_) std::setvbuf(f_, nullptr, _IOFBF, 1 << 16);
    Zustand_Zeigen();
    if (!f_) Meldung(Dateimeldung(267, name_, mit_punkt_));
}

void TWertedatei::Zeile_Schreiben(const TWertezeile& z) {
    if (!f_) return;
    char buf[WERTEZEILE_HÖCHSTENS];
    const char* o = Wertezeile_Schreiben(buf, z);
    Text_Schreiben(buf, static_cast<size_t>(o - buf));
}

void TWertedatei::Text_Schreiben(const char* text, size_t n) {
    if (!f_) return;
    // errno is handed over before Fehler closes the file, because fclose can overwrite it. Through
    // the buffer, a full disk may show only at a later line or in Schließen.
    if (std::fwrite(text, 1, n, f_) != n) Fehler(errno);
}

void TWertedatei::Schließen() {
    if (!f_) return;
    const int r = std::fclose(f_);
    const int nummer = errno;
    // Cleared before Fehler is called, which would otherwise close the same stream a second time;
    // the stream is gone even when fclose fails.
    f_ = nullptr;
    Zustand_Zeigen();
    if (r != 0) Fehler(nummer);
}

// The first failure is kept and reported; the file is closed, so the pass writes no more lines.
void TWertedatei::Fehler(int nummer) {
    if (f_) std::fclose(f_);
    f_ = nullptr;
    Zustand_Zeigen();
    if (fehler_ != 0) return;
    // A failure without an errno is stored as EIO, because 0 in fehler_ means no failure and would
    // let a second message through.
    fehler_ = nummer != 0 ? nummer : EIO;
    Meldung(Dateimeldung(275, name_, mit_punkt_));
}

void TWertedatei::Zustand_Zeigen() const { Rasterlauf.Wertedatei_Offen = f_ ? JA : NEIN; }

char* Wertezeile_Schreiben(char* puffer, const TWertezeile& z) {
    char* o = Zeile_Schreiben(puffer, z);
    *o++ = '\r';
    *o++ = '\n';
    return o;
}

std::string Wertezeile(const TWertezeile& z) {
    char buf[WERTEZEILE_HÖCHSTENS];
    const char* o = Zeile_Schreiben(buf, z);
    return std::string(buf, static_cast<size_t>(o - buf));
}

// Anzahl_Funkstellen and Gleiche_Frequenz must already hold the new run's values, since they
// decide which names are removed.
void Laufergebnisse_Entfernen() {
    const std::string& ordner = Pfade.Ergebnispfad;
    auto weg = [&](const std::string& pfad) { Ergebnisdatei_Entfernen(pfad); };
    auto bild = [&](const std::string& bmp, const std::string& jpg) { weg(bmp); weg(jpg); };
    auto shape = [&](Shapelauf lauf, int16_t station) {
        // The name comes from Shape_Basisname, which Shapedatei_Anlegen uses too, so removal and
        // creation agree.
        for (const char* endung : SHAPE_ENDUNGEN) weg(ordner + "/" + Shape_Basisname(lauf, station) + endung);
    };
    weg(ordner + "/Corners.txt");
    bild(Letztes_Wertebild_Datei("BMP"), Letztes_Wertebild_Datei("JPG"));
    const int16_t n = Laufparameter.Anzahl_Funkstellen;
    if (n < 2) {
        weg(ordner + "/Quor.dat");
        shape(Shapelauf::Einzelstation, 0);
        bild(Wertebild_Datei(0, "BMP"), Wertebild_Datei(0, "JPG"));
        return;
    }
    for (int16_t p = 0; p < n && p < MAX_FUNKSTELLEN; ++p) {
        weg(ordner + "/Quor" + Format(p, "00") + ".dat");
        shape(Shapelauf::Station, p);
        bild(Wertebild_Datei(p, "BMP"), Wertebild_Datei(p, "JPG"));
    }
    if (Laufparameter.Gleiche_Frequenz == JA) {
        shape(Shapelauf::Störung, 0);
        bild(Störungsbild_Datei("BMP"), Störungsbild_Datei("JPG"));
    }
    shape(Shapelauf::Stärkster_Wert, 0);
    bild(Maximumbild_Datei("BMP"), Maximumbild_Datei("JPG"));
}

// A value equal to a threshold belongs to the class above it: with thresholds 40, 50 and 60, a
// value of 50 fails the first two tests and gets 3.
int16_t Wertklasse(float wert) {
    if (wert < Laufparameter.Schwelle1) return 1;
    if (wert < Laufparameter.Schwelle2) return 2;
    if (wert < Laufparameter.Schwelle3) return 3;
    return 4;
}
