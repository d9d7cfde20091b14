/*
 * Draws the finished map: the value picture first, then the overlays above it in a fixed order.
 * Darstellung_Aufbauen is the entry for a redraw; it runs Einmal_Aufbauen and repeats it when
 * another redraw was asked for meanwhile. The functions for lines, towns, regions and places get
 * their points through reader callbacks, turn them into pixels and draw them at once, using the
 * shared map area, options and screen measures. Window events run between the overlay groups, so
 * the window must be checked after each group before its picture is used again.
 */
#include "display/ui/Darstellung.h"

#include "display/ui/FunkProg.h"
#include "engine/Profil.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "display/Kartenlayout.h"
#include "display/Kartenmenüs.h"
#include "display/Kartenzeichnung.h"
#include "display/Overlaydaten.h"
#include "common/Records.h"
#include "display/ui/Karteneinstiege.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>

#include <cmath>
#include <filesystem>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QColor Farbe(int zeile) {
    // A row outside the colour table gives black instead of an access past the table's end.
    if (zeile < 0 || zeile >= Farbzeile::Anzahl) return Qt::black;
    const auto& f = Programmeinstellungen.Farbtabelle[zeile];
    return QColor(f[0], f[1], f[2]);
}

void Linie(Bildfeld& bild, const TStrecke& s) { bild.Line(s.x1, s.y1, s.x2, s.y2); }

// Window events between the overlay groups. User input waits: a click must not leave or rebuild
// the display half drawn.
void Ereignisse_Abarbeiten() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

// The polyline rule for the outlines of towns and regions: no pre-test, the box of what was drawn
// kept for the name. A point off the map (one far beyond the 16-bit pixel range too) breaks the line
// and the outline goes on.
struct Umriss {
    Bildfeld& bild;
    QColor farbe;
    Linienzug zug;
    TUmrissbox box;

    // A line is drawn only when the Linienzug hands back a previous point in vx, vy, so the point
    // after a break starts a new line. The box grows by drawn lines only, which keeps the name
    // near the visible part of the outline.
    void Punkt(double breite, double länge) {
        int16_t x, y, vx, vy;
        if (!Punkt_Auf_Karte(breite, länge, x, y)) {
            zug.Bruch();
            return;
        }
        if (zug.Punkt(x, y, vx, vy)) {
            bild.Line(vx, vy, x, y, farbe);
            box.Strecke(vx, vy, x, y);
        }
    }

    void Name_Drucken(const std::string& name) {
        // Nothing of the outline was drawn, so there is no box to place the name by, and no name
        // appears.
        if (!box.Gezeichnet) return;
        const QString text = Q(name);
        int16_t x, y;
        Umrissname_Lage(box, bild.TextWidth(text), bild.TextHeight(text), x, y);
        bild.CurrentX = x;
        bild.CurrentY = y;
        bild.Print(text);
    }
};

void Nicht_Geöffnet_Melden(const std::string& pfad) { Meldung(Sprachtexte[267] + " " + pfad); }

// A file too large to read is named once per group of a redraw: a folder of such files would
// otherwise stop the redraw with a box for each.
bool zu_groß_gemeldet = false;
void Zu_Groß_Melden(const std::string& pfad) {
    // The flag is shared by the functions that report a file as too large, and only
    // Einmal_Aufbauen clears it: before the first group and after each one.
    if (zu_groß_gemeldet) return;
    zu_groß_gemeldet = true;
    Nicht_Geöffnet_Melden(pfad);
}

}  // namespace

QFont Kartenschrift() {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans")});
    // Pixels, not points: the text height does not change with the screen's resolution.
    f.setPixelSize(12);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void Markenkreuz_Zeichnen(Bildfeld& bild, int16_t x, int16_t y) {
    for (const TStrecke& s : Markenkreuz(x, y)) Linie(bild, s);
}

void Markentext_Zeichnen(Bildfeld& bild, int16_t x, int16_t y, const std::string& text) {
    if (text.empty()) return;
    const QString t = Q(text);
    int16_t links, oben;
    // The position depends on the measured size of the text, so it is worked out first; Print then
    // starts at CurrentX, CurrentY.
    Markentext_Lage(x, y, bild.TextWidth(t), bild.TextHeight(t), links, oben);
    bild.CurrentX = links;
    bild.CurrentY = oben;
    bild.Print(t);
}

void Linien_Zeichnen(const std::string& pfad, int kind) {
    Bildfeld* bild = Kartenbild();
    if (!bild) return;
    const QColor farbe = Farbe(kind);
    const int16_t W = Bildschirmmaße.Bildbreite, H = Bildschirmmaße.Bildhöhe;
    Linienzug zug;  // carried from one record to the next
    const Liniendatei_Befund befund = Liniendatei_Lesen(pfad, Kartengebiet, [&](double breite, double länge) {
        double west, ost, spalte, zeile;
        int16_t x, y, vx, vy;
        if (Eckpunkt_Im_Gebiet(breite, länge, west, ost)) {
            Kartenpunkt(breite, länge, west, ost, spalte, zeile);
            if (Kartenpixel(spalte, zeile, W, H, x, y)) {
                if (zug.Punkt(x, y, vx, vy)) bild->Line(vx, vy, x, y, farbe);
                return;
            }
        }
        // Reached by a point outside the map area and by one without a valid pixel. With A and B
        // on the map, C off it and D and E on it again, A-B and D-E are drawn; without the break a
        // false line B-D would cross the gap.
        zug.Bruch();
    });
    // Whatever the callback drew before a read error stays in the picture, and the refresh below
    // shows it.
    if (befund.Status == Lesestatus::Nicht_Geöffnet) Nicht_Geöffnet_Melden(pfad);
    else if (befund.Status == Lesestatus::Lesefehler) Meldung(Sprachtexte[268] + " " + pfad);
    bild->Refresh();
}

void Ort_Zeichnen(const std::string& pfad, int kind) {
    Bildfeld* bild = Kartenbild();
    if (!bild) return;
    const auto& k = Kartengebiet;
    const double seite = Zahlwert(Laufparameter.Seitenlänge_Text);
    const double mitte_breite = (k.Nord_Breite + k.Süd_Breite) / 2;
    Umriss umriss{*bild, Farbe(kind), {}, {}};
    std::string name;
    const Ortsdatei_Befund befund = Ortsdatei_Lesen(
        pfad,
        [&](const Ortskopf& kopf) {
            double s;
            Entfernung_Berechnen(mitte_breite, k.Mitte_Länge, kopf.Bezug_Breite, kopf.Bezug_Länge, s);
            // Towns that cannot reach the map are sorted out by their head alone: with a side of
            // 100 and a town radius of 5 the town is refused when its distance from the map's
            // centre exceeds 146. `name` then stays empty.
            if (1.41 * seite + kopf.Radius < s) return false;  // too far from the map
            name = kopf.Name;
            return true;
        },
        [&](double breite, double länge) { umriss.Punkt(breite, länge); });
    if (befund.Status == Lesestatus::Nicht_Geöffnet) Nicht_Geöffnet_Melden(pfad);
    if (befund.Status == Lesestatus::Zu_Groß) Zu_Groß_Melden(pfad);
    // The name comes last, because its place needs the complete box of the outline.
    umriss.Name_Drucken(name);
    bild->Refresh();
}

void Region_Zeichnen(const std::string& pfad, int kind) {
    Bildfeld* bild = Kartenbild();
    if (!bild) return;
    // Unlike Ort_Zeichnen there is no distance test: a chosen region is read in any case, and its
    // points off the map merely break the outline.
    Umriss umriss{*bild, Farbe(kind), {}, {}};
    std::string name;
    const Regionsdatei_Befund befund = Regionsdatei_Lesen(
        pfad, [&](const std::string& n) { name = n; },
        [&](double breite, double länge) { umriss.Punkt(breite, länge); });
    if (befund.Status == Lesestatus::Nicht_Geöffnet) Nicht_Geöffnet_Melden(pfad);
    if (befund.Status == Lesestatus::Zu_Groß) Zu_Groß_Melden(pfad);
    umriss.Name_Drucken(name);
    bild->Refresh();
}

void Orte_Zeichnen() {
    Bildfeld* bild = Kartenbild();
    if (!bild) return;
    const auto& o = Anzeigeoptionen;
    const auto& k = Kartengebiet;
    const int16_t W = Bildschirmmaße.Bildbreite, H = Bildschirmmaße.Bildhöhe;
    const std::string pfad =
        Ortschaftendatei_Pfad(Pfade.Datenpfad, o.Zeige_Kleinstädte, o.Zeige_Mittelstädte, o.Zeige_Großstädte);
    const Ortschaftendatei_Befund befund = Ortschaftendatei_Lesen(pfad, [&](std::string_view name, double breite, double länge) {
        // Latitude is tested first, since the west and east edges are worked out for the place's
        // own latitude. Written as a negated range, the tests also reject a NaN.
        if (!(k.Süd_Breite <= breite && breite <= k.Nord_Breite)) return;
        double west, ost, spalte, zeile;
        Kartenränder(breite, west, ost);
        if (!(west <= länge && länge <= ost)) return;
        Kartenpunkt(breite, länge, west, ost, spalte, zeile);
        int16_t c, r;
        if (!Kartenpixel(spalte, zeile, W, H, c, r)) return;
        for (const TStrecke& s : Ortskreuz(c, r)) Linie(*bild, s);
        const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        int16_t x, y;
        // The cross is already drawn; when Ortsname_Lage finds no place for the name, the cross
        // stands alone.
        if (Ortsname_Lage(c, r, bild->TextWidth(text), bild->TextHeight(text), x, y)) {
            bild->CurrentX = x;
            bild->CurrentY = y;
            bild->Print(text);
        }
    });
    if (befund.Status == Lesestatus::Nicht_Geöffnet) Meldung(Sprachtexte[451]);
    if (befund.Status == Lesestatus::Zu_Groß) Zu_Groß_Melden(pfad);
}

namespace {

// One redraw. False when the map window went away while events ran (nothing is drawn after that).
bool Einmal_Aufbauen() {
    // The QPointer becomes null when the window is destroyed, and the comparison in `noch_geladen`
    // also notices a new window in its place. `bild` refers into this window and must not be used
    // once the check has failed.
    QPointer<FunkProg> fenster = FunkProg_Fenster();
    auto noch_geladen = [&] { return fenster && FunkProg_Geladen() && FunkProg_Fenster() == fenster.data(); };
    Bildfeld& bild = *fenster->PictFst;
    const auto& b = Bildschirmmaße;
    const auto& o = Anzeigeoptionen;
    // A copy, so the whole redraw shows the same choice: 0 or more is one station, a negative
    // value one of the views over several stations.
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    const std::string& datenpfad = Pfade.Datenpfad;

    // The display is not to be left while it is drawn; the items get back their state at the end.
    const bool eine_neu = Kartenmenü_Frei(Kartenmenü::EineNeu), mehr = Kartenmenü_Frei(Kartenmenü::Mehr);
    Kartenmenü_Setzen(Kartenmenü::EineNeu, false);
    Kartenmenü_Setzen(Kartenmenü::Mehr, false);

    bild.AutoRedraw_Setzen(true);

    if (p >= 0) fenster->FPTxNam->setText(Q(Funkstelle.Funkstelle_Name[p]));
    else if (p == -1) fenster->FPTxNam->setText(Q(Sprachtexte[387]));
    else fenster->FPTxNam->setText(Q(Sprachtexte[131]));
    const std::string wertebild = Wertebild_Pfad();
    std::error_code ec;
    // With the error code, exists does not throw. The field is cleared only when there is a value
    // picture to load in its place.
    if (std::filesystem::exists(std::filesystem::path(wertebild), ec)) {
        bild.Cls();
        bild.Bild_Laden(Q(wertebild));
    }

    auto an = [&](const TOverlaygruppe& g) { return o.*g.Schalter == JA; };
    for (const TOverlaygruppe& g : Overlaygruppen) {
        if (g.Art != Overlayart::Senderkreuze || !an(g)) continue;
        // With 5 stations, p = 3 draws the cross of station 3 only, and a negative p those of
        // stations 0 to 4.
        const bool alle = p < 0;
        const int von = alle ? 0 : p, bis = alle ? Laufparameter.Anzahl_Funkstellen - 1 : p;
        for (int i = von; i <= bis && i < MAX_FUNKSTELLEN; ++i)
            for (const TStrecke& s : Senderkreuz(Funkstelle.Sender_X[i], Funkstelle.Sender_Y[i])) Linie(bild, s);
    }

    bild.Refresh();
    QLabel* suche = fenster->LabSuche;
    suche->setGeometry(b.Tafel_Links, static_cast<int>(std::lround(0.89 * b.Bildschirmhöhe)),
                       static_cast<int>(std::lround(0.26 * b.Bildschirmbreite)),
                       static_cast<int>(std::lround(0.025 * b.Bildschirmhöhe)));
    QFont schrift = suche->font();
    // QFont accepts only point sizes above 0, hence the lower bound of 1.
    schrift.setPointSize(std::max<int>(b.Schriftgröße, 1));
    suche->setFont(schrift);
    suche->setText(Q(Sprachtexte[138]));
    suche->show();
    suche->raise();

    // Each group is followed by a refresh and the pending events, whether it drew or not.
    zu_groß_gemeldet = false;
    // Closes a group: the next one may again report a file as too large, the user sees what has
    // been drawn so far, and false means that the window has gone and the redraw must stop at
    // once.
    auto gruppe_fertig = [&] {
        zu_groß_gemeldet = false;
        bild.Refresh();
        Ereignisse_Abarbeiten();
        return noch_geladen();
    };
    for (const TOverlaygruppe& g : Overlaygruppen) {
        switch (g.Art) {
        case Overlayart::Linien:
            if (an(g))
                for (const std::string& datei : Overlaydateien_Liste(datenpfad, g.Ordner, g.Endung)) Linien_Zeichnen(datei, g.Farbe);
            break;
        case Overlayart::Dörfer:
            if (an(g)) Orte_Zeichnen();
            break;
        case Overlayart::Städte:
            if (an(g))
                for (const std::string& datei : Overlaydateien_Liste(datenpfad, g.Ordner, g.Endung)) Ort_Zeichnen(datei, g.Farbe);
            break;
        case Overlayart::Senderkreuze:
        case Overlayart::Marken:
            continue;  // before and after the groups from files
        }
        if (!gruppe_fertig()) return false;
    }
    const auto& r = Regionsliste;
    // Regions count from 1, so entry 0 of the list is skipped; the second condition keeps the
    // index inside the array. All chosen regions together form one group.
    for (int i = 1; i <= r.Regionen_Anzahl && i < static_cast<int>(r.Region_Gewählt.size()); ++i)
        if (r.Region_Gewählt[i]) Region_Zeichnen(Regionsdatei_Pfad(datenpfad, i), Farbzeile::Regionen);
    if (!gruppe_fertig()) return false;

    const float radius = Anzeigezustand.Versorgungsradius;
    // The circle needs one station as its centre, so it is left out in the views over several
    // stations and for a radius of 0.
    if (radius > 0 && p >= 0) {
        const int16_t k = Versorgungskreis_Radius(radius);
        const int16_t x = Funkstelle.Sender_X[p], y = Funkstelle.Sender_Y[p];
        bild.Circle(x, y, k);
        int16_t tx, ty;
        Versorgungskreis_Textlage(x, y, k, tx, ty);
        bild.CurrentX = tx;
        bild.CurrentY = ty;
        bild.Print(Q(Versorgungskreis_Text(radius)));
    }

    for (const TOverlaygruppe& g : Overlaygruppen) {
        if (g.Art != Overlayart::Marken || !an(g)) continue;
        const auto& m = Marken;
        // Marken_Index is the index of the last marker, not a count: 2 draws three markers, -1
        // none. Markers come last and so lie above the other overlays.
        for (int i = 0; i <= m.Marken_Index && i < 100; ++i) {
            Markenkreuz_Zeichnen(bild, m.Marke_X[i], m.Marke_Y[i]);
            Markentext_Zeichnen(bild, m.Marke_X[i], m.Marke_Y[i], m.Marke_Text[i]);
        }
    }

    bild.Refresh();
    suche->hide();
    Kartenmenüs_Darstellung_Fertig(p);
    Anzeigezustand.Anzeige_Fertig = JA;
    bild.AutoRedraw_Setzen(false);
    // These events run while the two menu items are still locked, and they can close the window;
    // the items get their saved state back only after the check.
    Ereignisse_Abarbeiten();
    if (!noch_geladen()) return false;
    Kartenmenü_Setzen(Kartenmenü::EineNeu, eine_neu);
    Kartenmenü_Setzen(Kartenmenü::Mehr, mehr);
    return true;
}

bool aufbau_läuft = false;
bool aufbau_nochmal = false;

}  // namespace

void Darstellung_Aufbauen() {
    // Redraws must not nest: an inner run would switch AutoRedraw off and set Anzeige_Fertig while
    // the outer one is still drawing. Several requests during one run lead to a single repeat, as
    // the flag keeps no count.
    if (aufbau_läuft) {
        // asked for while events run between the groups: done once the running redraw is over
        aufbau_nochmal = true;
        return;
    }
    if (!FunkProg_Geladen()) return;
    aufbau_läuft = true;
    do {
        aufbau_nochmal = false;
        // The window has gone, so a repeat asked for meanwhile is dropped; both flags are still
        // reset below, ready for the next window.
        if (!Einmal_Aufbauen()) break;
    } while (aufbau_nochmal && FunkProg_Geladen());
    aufbau_nochmal = false;
    aufbau_läuft = false;
}
