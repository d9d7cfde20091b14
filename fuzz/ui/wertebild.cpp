// The values picture read back at the map's redraw (Darstellung_Aufbauen): any bytes as
// Quor_00_values.BMP leave the map window loaded, the picture at its size and the display
// finished, without a message. An input whose first byte is odd describes a small picture the
// driver writes as a 24-bit BMP of its own: the map then shows its pixels at its place, and the
// background elsewhere.
#include "Kartenfenster.h"
#include "display/Kartenlayout.h"
#include "display/ui/Darstellung.h"
#include "display/ui/Karteneinstiege.h"

namespace {

const QRgb HINTERGRUND = qRgb(1, 2, 3);

void u16(std::string& s, uint32_t v) { s += char(v & 0xFF), s += char((v >> 8) & 0xFF); }
void u32(std::string& s, uint32_t v) { u16(s, v & 0xFFFF), u16(s, v >> 16); }

// A bottom-up 24-bit BMP, rows padded to four bytes.
std::string Bmp(int w, int h, const std::vector<QRgb>& pixel) {
    const uint32_t zeile = uint32_t(w * 3 + 3) / 4 * 4, daten = zeile * uint32_t(h);
    std::string s = "BM";
    u32(s, 54 + daten), u32(s, 0), u32(s, 54);
    u32(s, 40), u32(s, uint32_t(w)), u32(s, uint32_t(h)), u16(s, 1), u16(s, 24), u32(s, 0), u32(s, daten);
    u32(s, 2835), u32(s, 2835), u32(s, 0), u32(s, 0);
    for (int y = h - 1; y >= 0; --y) {
        const size_t anfang = s.size();
        for (int x = 0; x < w; ++x) {
            const QRgb p = pixel[size_t(y * w + x)];
            s += char(qBlue(p)), s += char(qGreen(p)), s += char(qRed(p));
        }
        while (s.size() - anfang < zeile) s += '\0';
    }
    return s;
}

// The map shows the picture's pixels at its place and the background elsewhere.
FUZZ_OHNE_ABDECKUNG bool Zeigt(const QImage& karte, int w, int h, const std::vector<QRgb>& pixel) {
    for (int y = 0; y < karte.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(karte.constScanLine(y));
        for (int x = 0; x < karte.width(); ++x) {
            const QRgb soll = x < w && y < h ? pixel[size_t(y * w + x)] : HINTERGRUND;
            if ((zeile[x] & 0xFFFFFF) != (soll & 0xFFFFFF)) return false;
        }
    }
    return true;
}

}  // namespace

void fuzz::Fenster_Einrichten() {
    fuzz::Kartenfenster_Vorbereiten();
    fuzz::Kartenfenster_Zeigen();
}

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    Pfade.Ergebnispfad = fuzz::Ordner();
    Pfade.Datenpfad = fuzz::Ordner() + "/keine_daten";
    Anzeigeoptionen = {};
    Regionsliste = {};
    Anzeigezustand.Versorgungsradius = 0;
    Programmeinstellungen.Bildformat = 1;
    const std::string pfad = Wertebild_Pfad();
    const bool gebaut = size > 0 && (data[0] & 1);
    int w = 0, h = 0;
    std::vector<QRgb> pixel;
    if (gebaut) {
        w = 1 + (size > 1 ? data[1] % 40 : 0);
        h = 1 + (size > 2 ? data[2] % 40 : 0);
        for (int i = 0; i < w * h; ++i) {
            const size_t k = 3 + size_t(i) * 3;
            pixel.push_back(k + 2 < size ? qRgb(data[k], data[k + 1], data[k + 2]) : qRgb(i % 256, 7, 9));
        }
        const std::string bmp = Bmp(w, h, pixel);
        fuzz::Schreiben(pfad, reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size());
    } else {
        fuzz::Schreiben(pfad, data, size);
    }

    Bildfeld& bild = fuzz::Kartenbild_Leeren(HINTERGRUND);
    const QSize größe = bild.Bild().size();
    Anzeigezustand.Anzeige_Fertig = NEIN;
    fuzz::Rekorder().Texte.clear();

    Darstellung_Aufbauen();
    fuzz::Ereignisse();

    fuzz::Prüfen(FunkProg_Geladen(), "the map window stays loaded");
    const QImage karte = bild.Bild().convertToFormat(QImage::Format_RGB32);
    fuzz::Prüfen(karte.size() == größe, "the picture keeps its size");
    fuzz::Prüfen(fuzz::Rekorder().Texte.empty(), "no message for a picture that is there");
    fuzz::Prüfen(Anzeigezustand.Anzeige_Fertig == JA, "the display is finished");
    if (gebaut)
        fuzz::Prüfen(Zeigt(karte, w, h, pixel), "the map shows the picture's pixels at its place and the background elsewhere");
    return 0;
}
