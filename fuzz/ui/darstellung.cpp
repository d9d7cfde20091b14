// Overlay files drawn on the map: the map window's redraw (Darstellung_Aufbauen) of a 50 km map
// around Cleveland with one overlay file from the input, the first byte choosing its group (0 to 4
// the line groups, 5 towns, 6 villages, 7 regions; for villages the next three bits are the town
// switches that choose the file). The picture keeps its size and holds nothing but the background,
// the group's colour and the foreground of crosses and names; a file from which the reader hands on
// nothing on the map leaves it as it was; the only message is the line reader's read error; and
// the redraw ends with the display finished and the leaving items as they were.
#include "Kartenfenster.h"
#include "display/Kartenmenüs.h"
#include "display/Overlaydaten.h"
#include "display/ui/Darstellung.h"
#include "display/ui/FunkProg.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "display/ui/Karteneinstiege.h"
#include "common/Helfer.h"

namespace {

constexpr double BREITE = 41.55, LÄNGE = -81.55;  // the station in the middle of the map
constexpr int16_t SENDER_X = 328, SENDER_Y = 294;
const QRgb HINTERGRUND = qRgb(1, 2, 3);

// Row of the colour table for each row: all different, none the background or black.
QRgb Zeilenfarbe(int zeile) { return qRgb(20 + 10 * zeile, 250 - 9 * zeile, 60 + 7 * zeile); }

// The area of a one-station run from station 0 at its pixel, as the run set-up works it out.
void Gebiet() {
    const auto& b = Bildschirmmaße;
    auto& k = Kartengebiet;
    k = {};
    const double S = Zahlwert(Laufparameter.Seitenlänge_Text), W = b.Bildbreite, H = b.Bildhöhe;
    const double phi = BREITE, lam = LÄNGE;
    double bb, ll;
    k.km_pro_Pixel = S / W;
    Neue_Punktkoordinaten(phi, lam, 270, SENDER_X * k.km_pro_Pixel, bb, k.West_Länge);
    Neue_Punktkoordinaten(phi, lam, 90, S - SENDER_X * k.km_pro_Pixel, bb, k.Ost_Länge);
    k.Mitte_Länge = (k.Ost_Länge + k.West_Länge) / 2;
    Neue_Punktkoordinaten(phi, lam, 180, (H - SENDER_Y) * k.km_pro_Pixel, k.Süd_Breite, ll);
    Neue_Punktkoordinaten(k.Süd_Breite, k.Mitte_Länge, 0, H * k.km_pro_Pixel, k.Nord_Breite, ll);
    Neue_Punktkoordinaten(k.Nord_Breite, k.Mitte_Länge, 270, S / 2, k.Ecke_NW_Breite, k.Ecke_NW_Länge);
    Neue_Punktkoordinaten(k.Nord_Breite, k.Mitte_Länge, 90, S / 2, k.Ecke_NO_Breite, k.Ecke_NO_Länge);
    Neue_Punktkoordinaten(k.Süd_Breite, k.Mitte_Länge, 270, S / 2, k.Ecke_SW_Breite, k.Ecke_SW_Länge);
    Neue_Punktkoordinaten(k.Süd_Breite, k.Mitte_Länge, 90, S / 2, k.Ecke_SO_Breite, k.Ecke_SO_Länge);
    k.Grad_pro_Pixel = (k.Nord_Breite - k.Süd_Breite) / H;
    k.Gebiet_West = std::min(k.Ecke_NW_Länge, k.Ecke_SW_Länge);
    k.Gebiet_Ost = std::max(k.Ecke_NO_Länge, k.Ecke_SO_Länge);
    k.Gebiet_Süd = std::min(k.Süd_Breite, k.Ecke_SW_Breite);
    k.Gebiet_Nord = std::max(k.Nord_Breite, k.Ecke_NW_Breite);
}

struct Liniengruppe {
    const char* ordner;
    const char* endung;
    Flag TAnzeigeoptionen::*schalter;
    int farbe;
};
constexpr Liniengruppe LINIEN[] = {
    {"Bord_L", ".000", &TAnzeigeoptionen::Zeige_Landgrenzen, 5},
    {"Bord_S", ".000", &TAnzeigeoptionen::Zeige_Seegrenzen, 6},
    {"River", ".RIV", &TAnzeigeoptionen::Zeige_Flüsse, 7},
    {"BWS", ".BWS", &TAnzeigeoptionen::Zeige_Wasserstraßen, 8},
    {"Coast", ".COA", &TAnzeigeoptionen::Zeige_Küste, 9},
};

std::string Daten() { return fuzz::Ordner() + "/daten"; }

void Datei_Schreiben(const std::string& pfad, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    fuzz::Schreiben(pfad, data, size);
}

}  // namespace

void fuzz::Fenster_Einrichten() {
    fuzz::Kartenfenster_Vorbereiten();
    Funkstelle.Breite_Dezimal[0] = BREITE;
    Funkstelle.Länge_Dezimal[0] = LÄNGE;
    Funkstelle.Sender_X[0] = SENDER_X;
    Funkstelle.Sender_Y[0] = SENDER_Y;
    for (int z = 0; z < 21; ++z) {
        const QRgb f = Zeilenfarbe(z);
        Programmeinstellungen.Farbtabelle[z][0] = uint8_t(qRed(f));
        Programmeinstellungen.Farbtabelle[z][1] = uint8_t(qGreen(f));
        Programmeinstellungen.Farbtabelle[z][2] = uint8_t(qBlue(f));
    }
    fuzz::Kartenfenster_Zeigen();
}

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    if (size < 1) return 0;
    const int gruppe = data[0] % 8;
    const uint8_t* inhalt = data + 1;
    const size_t länge = size - 1;
    std::error_code ec;
    std::filesystem::remove_all(Daten(), ec);
    Pfade.Datenpfad = Daten();
    Pfade.Ergebnispfad = fuzz::Ordner();  // holds no values picture
    Gebiet();
    Anzeigeoptionen = {};
    Regionsliste = {};
    Anzeigezustand.Versorgungsradius = 0;

    std::string pfad;
    QRgb farbe = 0;
    bool mit_schrift = true;   // crosses and names in the foreground
    bool gezeichnet = true;    // false: the reader hands on nothing that could be drawn
    Liniendatei_Befund linien;  // what the line reader makes of a line file
    if (gruppe < 5) {
        const Liniengruppe& g = LINIEN[gruppe];
        pfad = Daten() + "/Border/" + g.ordner + "/Linien" + g.endung;
        Datei_Schreiben(pfad, inhalt, länge);
        Anzeigeoptionen.*g.schalter = JA;
        farbe = Zeilenfarbe(g.farbe);
        mit_schrift = false;
        linien = Liniendatei_Lesen(pfad, Kartengebiet, [](double, double) {});
        gezeichnet = linien.Verwendet > 0;
    } else if (gruppe == 5) {
        pfad = Daten() + "/Border/Town1/Stadt.Ort";
        Datei_Schreiben(pfad, inhalt, länge);
        Anzeigeoptionen.Zeige_Kleinstädte = JA;
        farbe = Zeilenfarbe(10);
        gezeichnet = Ortsdatei_Lesen(pfad, [](const Ortskopf&) { return true; }, [](double, double) {}).Punkte >= 2;
    } else if (gruppe == 6) {
        const int schalter = data[0] >> 3;
        Anzeigeoptionen.Zeige_Alle_Orte = JA;
        // the town switches choose the villages file; their own folders stay empty
        std::filesystem::create_directories(Daten() + "/Border/Villages");
        pfad = Ortschaftendatei_Pfad(Daten(), (schalter & 1) ? JA : NEIN, (schalter & 2) ? JA : NEIN,
                                     (schalter & 4) ? JA : NEIN);
        Anzeigeoptionen.Zeige_Kleinstädte = (schalter & 1) ? JA : NEIN;
        Anzeigeoptionen.Zeige_Mittelstädte = (schalter & 2) ? JA : NEIN;
        Anzeigeoptionen.Zeige_Großstädte = (schalter & 4) ? JA : NEIN;
        Datei_Schreiben(pfad, inhalt, länge);
        farbe = HINTERGRUND;  // crosses and names only
        gezeichnet = Ortschaftendatei_Lesen(pfad, [](std::string_view, double, double) {}).Orte > 0;
    } else {
        std::filesystem::create_directories(Daten() + "/Border/Regionen");
        pfad = Regionsdatei_Pfad(Daten(), 1);
        Datei_Schreiben(pfad, inhalt, länge);
        Regionsliste.Regionen_Anzahl = 1;
        Regionsliste.Regionen_Namen = {"", "Region"};
        Regionsliste.Region_Gewählt = {0, -1};
        farbe = Zeilenfarbe(13);
        gezeichnet = Regionsdatei_Lesen(pfad, [](const std::string&) {}, [](double, double) {}).Punkte >= 2;
    }

    Bildfeld& bild = fuzz::Kartenbild_Leeren(HINTERGRUND);
    const QSize größe = bild.Bild().size();
    const QRgb vorne = bild.ForeColor.rgb();
    const bool eine_neu = Kartenmenü_Frei(Kartenmenü::EineNeu), mehr = Kartenmenü_Frei(Kartenmenü::Mehr);
    Anzeigezustand.Anzeige_Fertig = NEIN;
    fuzz::Rekorder().Texte.clear();

    Darstellung_Aufbauen();
    fuzz::Ereignisse();

    fuzz::Prüfen(FunkProg_Geladen(), "the map window stays loaded");
    const QImage karte = bild.Bild();
    fuzz::Prüfen(karte.size() == größe, "the picture keeps its size");
    if (mit_schrift) fuzz::Prüfen(fuzz::Nur_Farben(karte, {HINTERGRUND, farbe, vorne}), "only the group's colours drawn");
    else fuzz::Prüfen(fuzz::Nur_Farben(karte, {HINTERGRUND, farbe}), "only the group's colour drawn");
    if (!gezeichnet) fuzz::Prüfen(fuzz::Nur_Farben(karte, {HINTERGRUND}), "nothing drawn from a file that gives nothing");
    if (linien.Status == Lesestatus::Lesefehler)
        fuzz::Prüfen(fuzz::Rekorder().Texte == std::vector<std::string>{Sprachtexte[268] + " " + pfad},
                     "a broken line file says so");
    else
        fuzz::Prüfen(fuzz::Rekorder().Texte.empty(), "no message for a file that is there");
    fuzz::Prüfen(Anzeigezustand.Anzeige_Fertig == JA, "the display is finished");
    fuzz::Prüfen(Kartenmenü_Frei(Kartenmenü::EineNeu) == eine_neu && Kartenmenü_Frei(Kartenmenü::Mehr) == mehr,
                 "the leaving items as they were");
    return 0;
}
