// Catalogue pattern files in the antenna diagram window, which reads them on its own
// (Antennen_Bild::Zeichnen): it takes a file exactly when the catalogue reader takes it, draws it
// with the scale end of its largest value, in black and grey on white, and names it; a file it
// refuses gets the read error and leaves the window as it was.
#include "Fensterhilfe.h"
#include "catalogue/Antennenbild.h"
#include "catalogue/ui/Antennenbild.h"
#include "input/Stationswerte.h"
#include "platform/ui/Bildfeld.h"

#include <QLabel>

#include <regex>

namespace {
const char* const NAME = "F";
}  // namespace

void fuzz::Fenster_Einrichten() {
    for (size_t n = 0; n < Sprachtexte.size(); ++n) Sprachtexte[n] = "T" + std::to_string(n);
    std::filesystem::create_directories(fuzz::Ordner() + "/Antenna_data");
    // the window shown as the catalogue's display button shows it, with nothing chosen yet
    Antennen_Bild_Zeigen();
    fuzz::Rekorder().Texte.clear();
}

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string pfad = fuzz::Ordner() + "/Antenna_data/" + NAME + ".dat";
    fuzz::Schreiben(pfad, data, size);
    Diagrammtabelle tabelle{};
    const int16_t katalog = Katalogdiagramm_Lesen(NAME, tabelle);
    fuzz::Prüfen(katalog == 0 || katalog == 323, "the catalogue reader reads the file or finds it unreadable");

    Antennen_Bild& fenster = Antennen_Bild_Fenster();
    const QImage vorher = fenster.Fläche->Bild();
    const int16_t skala_vorher = fenster.Skala;
    const QString name_vorher = fenster.Label1->text();
    fenster.Zeichnen(NAME);
    fuzz::Ereignisse();
    const auto& meldungen = fuzz::Rekorder().Texte;
    const QImage bild = fenster.Fläche->Bild();
    if (katalog != 0) {
        const std::string kopf = Sprachtexte[268] + "\r\n" + pfad + "\r\n";
        static const std::regex grund(R"((Die Datei endet nach \d+ von 3600 Werten|Der \d+\. Wert ist keine Zahl)\.)");
        fuzz::Prüfen(meldungen.size() == 1 && meldungen[0].compare(0, kopf.size(), kopf) == 0 &&
                         std::regex_match(meldungen[0].substr(kopf.size()), grund),
                     "an unreadable file gets the read error with its reason");
        fuzz::Prüfen(bild == vorher && fenster.Skala == skala_vorher && fenster.Label1->text() == name_vorher,
                     "an unreadable file leaves the window as it was");
        return 0;
    }
    fuzz::Prüfen(meldungen.empty(), "a readable file is drawn without a message");
    fuzz::Prüfen(fenster.Skala == Skalenende(Diagramm_Maximum(tabelle)), "the scale end of the largest value");
    fuzz::Prüfen(fenster.Label1->text() == QString::fromUtf8(NAME) && fenster.Label1->isVisible(), "the diagram is named");
    fuzz::Prüfen(bild.size() == vorher.size(), "the picture keeps its size");
    fuzz::Prüfen(fuzz::Nur_Farben(bild, {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(120, 120, 120)}),
                 "black and grey on white");
    // the axes cross at the centre
    int b = 0, h = 0;
    Bildschirmgröße(b, h);
    const Diagrammmaße m = Diagramm_Maße(Pixel_Zu_Twips(b), Pixel_Zu_Twips(h));
    const int cx = Twips_Zu_Pixel(m.Mx), cy = Twips_Zu_Pixel(m.My);
    fuzz::Prüfen(bild.rect().contains(cx, cy) && (bild.pixel(cx, cy) & 0xFFFFFF) == 0, "the axes cross at the centre");
    return 0;
}
