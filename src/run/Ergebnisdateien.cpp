#include "run/Ergebnisdateien.h"

#include <charconv>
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

std::string Dateimeldung(int text, const std::string& name, bool mit_punkt) {
    return Sprachtexte[text] + " '" + name + "'" + (mit_punkt ? "." : "");
}

// x rounded to the given count of significant digits, in fixed notation without trailing zeros
// and with a leading zero before the point. Writes into buf and returns the end.
char* Stellen_Schreiben(char* buf, double x, int stellen) {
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
    for (; p < ende && *p != 'e'; ++p)
        if (*p != '.') ziffern[n++] = *p;
    int exponent = 0;  // p at 'e'; to_chars writes no terminating zero
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, ende, exponent);
    while (n > 1 && ziffern[n - 1] == '0') --n;
    if (exponent < 0) {
        *o++ = '0';
        *o++ = '.';
        for (int k = -1; k > exponent; --k) *o++ = '0';
        for (int k = 0; k < n; ++k) *o++ = ziffern[k];
    } else {
        for (int k = 0; k <= exponent; ++k) *o++ = k < n ? ziffern[k] : '0';
        if (n > exponent + 1) {
            *o++ = '.';
            for (int k = exponent + 1; k < n; ++k) *o++ = ziffern[k];
        }
    }
    return o;
}

char* Zeile_Schreiben(char* buf, double lat, double lon, float wert) {
    char* o = Stellen_Schreiben(buf, lat, 15);
    *o++ = ',';
    o = Stellen_Schreiben(o, lon, 15);
    *o++ = ',';
    return Stellen_Schreiben(o, static_cast<double>(wert), 7);
}

struct TWertedatei {
    std::FILE* f = nullptr;
    std::string name;
    bool mit_punkt = false;
};
TWertedatei Wertedatei;

void Wertedatei_Fehler() {
    std::fclose(Wertedatei.f);
    Wertedatei.f = nullptr;
    Rasterlauf.Wertedatei_Offen = NEIN;
    Meldung(Dateimeldung(275, Wertedatei.name, Wertedatei.mit_punkt));
}

}  // namespace

void Eckdatei_Schreiben(bool mehrere_Funkstellen) {
    static const char* const einzeln[4] = {"North/West corner  = ", "North/East corner  = ",
                                           "South/West corner  = ", "South/East corner  = "};
    static const char* const mehrere[4] = {"North/West corner = ", "North/East corner = ",
                                           "South/West vorner = ", "South/East corner = "};
    const char* const* marken = mehrere_Funkstellen ? mehrere : einzeln;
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

void Wertedatei_Öffnen(bool mehrere_Funkstellen, int16_t funkstelle) {
    if (Wertedatei.f) std::fclose(Wertedatei.f);
    Wertedatei = {};
    Wertedatei.name = mehrere_Funkstellen ? "Quor" + Format(funkstelle, "00") + ".dat" : "Quor.dat";
    Wertedatei.mit_punkt = mehrere_Funkstellen;
    std::string pfad = Pfade.Ergebnispfad + "/" + Wertedatei.name;
    const int fd = Ergebnisdatei_Anlegen(pfad, false);
    Wertedatei.f = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (fd >= 0 && !Wertedatei.f) ::close(fd);
    if (!Wertedatei.f) {
        Rasterlauf.Wertedatei_Offen = NEIN;
        Meldung(Dateimeldung(267, Wertedatei.name, Wertedatei.mit_punkt));
        return;
    }
    std::setvbuf(Wertedatei.f, nullptr, _IOFBF, 1 << 16);
    Rasterlauf.Wertedatei_Offen = JA;
}

void Wertedatei_Zeile_Schreiben(double lat, double lon, float wert) {
    if (Rasterlauf.Wertedatei_Offen != JA || !Wertedatei.f) return;
    char buf[WERTEZEILE_HÖCHSTENS];
    char* o = Wertezeile_Schreiben(buf, lat, lon, wert);
    size_t n = static_cast<size_t>(o - buf);
    if (std::fwrite(buf, 1, n, Wertedatei.f) != n) Wertedatei_Fehler();
}

void Wertedatei_Text_Schreiben(const char* text, size_t n) {
    if (Rasterlauf.Wertedatei_Offen != JA || !Wertedatei.f) return;
    if (std::fwrite(text, 1, n, Wertedatei.f) != n) Wertedatei_Fehler();
}

char* Wertezeile_Schreiben(char* puffer, double lat, double lon, float wert) {
    char* o = Zeile_Schreiben(puffer, lat, lon, wert);
    *o++ = '\r';
    *o++ = '\n';
    return o;
}

void Wertedatei_Schließen() {
    if (!Wertedatei.f) return;
    int r = std::fclose(Wertedatei.f);
    Wertedatei.f = nullptr;
    bool offen = Rasterlauf.Wertedatei_Offen == JA;
    Rasterlauf.Wertedatei_Offen = NEIN;
    if (r != 0 && offen) Meldung(Dateimeldung(275, Wertedatei.name, Wertedatei.mit_punkt));
}

std::string Wertezeile(double lat, double lon, float wert) {
    char buf[160];
    char* o = Zeile_Schreiben(buf, lat, lon, wert);
    return std::string(buf, o);
}

void Laufergebnisse_Entfernen() {
    const std::string& ordner = Pfade.Ergebnispfad;
    auto weg = [&](const std::string& pfad) { Ergebnisdatei_Entfernen(pfad); };
    auto bild = [&](const std::string& bmp, const std::string& jpg) { weg(bmp); weg(jpg); };
    auto shape = [&](Shapelauf lauf, int16_t station) {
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

int16_t Wertklasse(float wert) {
    if (wert < Laufparameter.Schwelle1) return 1;
    if (wert < Laufparameter.Schwelle2) return 2;
    if (wert < Laufparameter.Schwelle3) return 3;
    return 4;
}
