// The display redraw after a finished run: the values picture put back, the overlays of each group
// where their data put them (compared at pixels worked out from the mapping by the test itself),
// the villages file chosen by the town switches, names of towns and regions, the station crosses,
// circle and markers, the menus at the end, broken overlay files, and the window events let through
// between the groups.

#include "display/ui/Darstellung.h"
#include "display/ui/Ansichtsdialoge.h"
#include "display/Overlaydaten.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "common/Helfer.h"
#include "startup/ui/Farbdialoge.h"

#include "Kartenfenster_Umgebung.h"
#include "../Testzahlen.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double PI_TEST = 3.141592653589793;
constexpr double GRAD = PI_TEST / 180;

const QRgb WERTE = qRgb(180, 180, 180);  // the values picture the pass left
const QRgb SCHWARZ = qRgb(0, 0, 0);      // the picture's foreground: crosses and texts

// Overlay colours that differ from one another, by row of the colour table.
const int LAND = 5, SEE = 6, FLUSS = 7, WASSERSTRASSE = 8, KÜSTE = 9, STADT = 10, REGION = 13;
const uint8_t OVERLAYFARBEN[][4] = {{LAND, 200, 0, 0},         {SEE, 0, 200, 0},    {FLUSS, 0, 0, 200},
                                    {WASSERSTRASSE, 200, 200, 0}, {KÜSTE, 0, 200, 200}, {STADT, 200, 0, 200},
                                    {REGION, 100, 50, 0}};
QRgb Farbe(int zeile) {
    const auto& f = Programmeinstellungen.Farbtabelle[zeile];
    return qRgb(f[0], f[1], f[2]);
}

// Longitude reached from (breite, mitte) due east (+1) or west (-1) over d km on the sphere of
// 111.2 km per degree, by the tangent form of the destination formula.
double Randlänge(double breite, double mitte, double d_km, int seite) {
    const double delta = d_km / 111.2 * GRAD, phi = breite * GRAD;
    const double phi2 = std::asin(std::sin(phi) * std::cos(delta));
    const double dl = std::atan2(std::sin(delta) * std::cos(phi), std::cos(delta) - std::sin(phi) * std::sin(phi2));
    return mitte + seite * dl / GRAD;
}

// The map's pixel of a point: the column between the edges of its latitude (unrounded), the row
// counted from the south edge in steps of Grad_pro_Pixel (row 0 at the north edge) and how far the
// latitude lies from a row's border.
struct Ort {
    double spalte;
    int zeile;
    double zeilenrest;
};
Ort Abbilden(double breite, double länge) {
    const auto& k = Kartengebiet;
    const double halbe = Zahlwert(Laufparameter.Seitenlänge_Text) / 2;
    const double west = Randlänge(breite, k.Mitte_Länge, halbe, -1), ost = Randlänge(breite, k.Mitte_Länge, halbe, +1);
    const double reihen = (breite - k.Süd_Breite) / k.Grad_pro_Pixel + 0.5;
    return {(länge - west) / (ost - west) * Bildschirmmaße.Bildbreite,
            Bildschirmmaße.Bildhöhe - static_cast<int>(std::floor(reihen)), reihen - std::floor(reihen)};
}
// Whole pixel; the fixtures keep their points away from a pixel's border, which this checks, so
// that the test's own arithmetic cannot fall on the other side of it.
struct Px {
    int x, y;
};
Px Pixel(double breite, double länge) {
    const Ort o = Abbilden(breite, länge);
    const double fx = o.spalte - std::floor(o.spalte);
    EXPECT_TRUE(fx > 0.02 && fx < 0.98) << "column " << o.spalte << " too near a pixel border";
    EXPECT_TRUE(o.zeilenrest > 0.02 && o.zeilenrest < 0.98) << "row " << o.zeile << " too near a pixel border";
    return {static_cast<int>(std::floor(o.spalte)), o.zeile};
}

// ---------------------------------------------------------------- overlay files

void Double_Anhängen(std::string& s, double grad) {
    double bogen = grad * GRAD;
    uint64_t u;
    std::memcpy(&u, &bogen, sizeof u);
    for (int i = 0; i < 8; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// One line-file record of ten vertices (lat, lon) with its reference point at their middle.
std::string Liniensatz(const std::vector<std::pair<double, double>>& ecken) {
    std::string s;
    double bs = 0, ls = 0;
    for (auto [b, l] : ecken) {
        Double_Anhängen(s, l);
        Double_Anhängen(s, b);
        bs += b;
        ls += l;
    }
    Double_Anhängen(s, ls / ecken.size());
    Double_Anhängen(s, bs / ecken.size());
    return s;
}

// Ten vertices along the parallel `breite`, from `länge0` eastwards every `schritt` degrees.
std::vector<std::pair<double, double>> Parallele(double breite, double länge0, double schritt) {
    std::vector<std::pair<double, double>> v;
    for (int k = 0; k < 10; ++k) v.push_back({breite, länge0 + schritt * k});
    return v;
}

// A point line of a town file: longitude in the first 11 characters, latitude in the last 11.
std::string Punktzeile(double länge, double breite) {
    return Fest(länge, 5, 11, true) + Fest(breite, 5, 11) + "\r\n";
}

// A rectangle outline (closed) from south-west (b0, l0) to north-east (b1, l1), as town points.
std::string Rechteck_Punkte(double b0, double l0, double b1, double l1) {
    return Punktzeile(l0, b1) + Punktzeile(l1, b1) + Punktzeile(l1, b0) + Punktzeile(l0, b0) + Punktzeile(l0, b1);
}

// A villages line: name in 50 characters, longitude in 15, latitude in 15.
std::string Dorfzeile(const std::string& name, double länge, double breite) {
    std::string n = name.substr(0, 50);
    n.resize(50, ' ');
    return n + Fest(länge, 5, 15, true) + Fest(breite, 5, 15) + "\r\n";
}

// ---------------------------------------------------------------- the picture

bool Hat_Farbe_Nahe(const QImage& bild, int x, int y, QRgb farbe, int abstand) {
    for (int dy = -abstand; dy <= abstand; ++dy)
        for (int dx = -abstand; dx <= abstand; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < bild.width() && py < bild.height() && bild.pixel(px, py) == farbe) return true;
        }
    return false;
}

// The box of every pixel of a colour inside a rectangle (empty when there is none).
QRect Farbbox(const QImage& bild, QRgb farbe, QRect in = QRect()) {
    if (in.isNull()) in = bild.rect();
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    for (int y = std::max(in.top(), 0); y <= std::min(in.bottom(), bild.height() - 1); ++y)
        for (int x = std::max(in.left(), 0); x <= std::min(in.right(), bild.width() - 1); ++x)
            if (bild.pixel(x, y) == farbe) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

int Anzahl_Farbe(const QImage& bild, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == farbe) ++n;
    return n;
}

// Width and height of a map text, measured by the test in the map's font.
QSize Textmaß(const QString& text) {
    QFont f = Kartenschrift();
    f.setStyleStrategy(QFont::NoAntialias);
    QFontMetrics m(f);
    return {m.horizontalAdvance(text), m.height()};
}

class Darstellung : public Kartenfenster_Test {
protected:
    void SetUp() override {
        Kartenfenster_Test::SetUp();
        daten = ordner.pfad.string() + "/Daten";
        fs::create_directories(daten);
        Pfade.Datenpfad = daten;
        Regionsliste = {};
        for (const auto& z : OVERLAYFARBEN)
            for (int k = 0; k < 3; ++k) Programmeinstellungen.Farbtabelle[z[0]][k] = z[k + 1];
    }

    // The state a finished one-station run leaves: station 0 placed in the centre of the map, the
    // area around it as the set-up computes it, the map picture shown, the result menus locked and
    // the leaving items enabled again.
    void Lauf_Fertig(double breite, double länge) {
        FunkProg_Zeigen();
        FunkProg* f = FunkProg_Fenster();
        f->SePosM->click();  // (328, 294)
        Funkstelle.Breite_Dezimal[0] = breite;
        Funkstelle.Länge_Dezimal[0] = länge;
        Gebiet_Um(0);
        Bild_Zeigen();
        Kartenmenüs_Lauf_Beendet();
        Anzeigezustand.Ergebnis_Fertig = JA;
    }

    // The area of a one-station run from station i at its pixel.
    void Gebiet_Um(int i) {
        const auto& b = Bildschirmmaße;
        auto& k = Kartengebiet;
        const double S = Zahlwert(Laufparameter.Seitenlänge_Text), W = b.Bildbreite, H = b.Bildhöhe;
        const double phi = Funkstelle.Breite_Dezimal[i], lam = Funkstelle.Länge_Dezimal[i];
        const int16_t x = Funkstelle.Sender_X[i], y = Funkstelle.Sender_Y[i];
        double bb, ll;
        k.km_pro_Pixel = S / W;
        Neue_Punktkoordinaten(phi, lam, 270, x * k.km_pro_Pixel, bb, k.West_Länge);
        Neue_Punktkoordinaten(phi, lam, 90, S - x * k.km_pro_Pixel, bb, k.Ost_Länge);
        k.Mitte_Länge = (k.Ost_Länge + k.West_Länge) / 2;
        Neue_Punktkoordinaten(phi, lam, 180, (H - y) * k.km_pro_Pixel, k.Süd_Breite, ll);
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

    // The map picture as the set-up shows it, one pixel inside the frame, W - 1 by H - 1.
    void Bild_Zeigen() {
        const auto& b = Bildschirmmaße;
        Bildfeld* p = FunkProg_Fenster()->PictFst;
        p->setGeometry(b.Bild_Links + 1, b.Bild_Oben + 1, b.Bildbreite - 1, b.Bildhöhe - 1);
        p->show();
        p->AutoRedraw_Setzen(false);
        Kartenmenüs_Ergebnis_Sperren();
        Anzeigezustand.Anzeige_Fertig = 0;
    }

    // The values picture of a view as the pass saves it: one colour all over.
    void Wertebild_Schreiben(const std::string& name = "Quor_00_values.BMP", QRgb farbe = WERTE) {
        QImage bild(Bildschirmmaße.Bildbreite - 1, Bildschirmmaße.Bildhöhe - 1, QImage::Format_RGB32);
        bild.fill(farbe);
        ASSERT_TRUE(bild.save(QString::fromStdString(Pfade.Ergebnispfad + "/" + name), "BMP"));
    }

    std::string Datei(const std::string& relativ, const std::string& bytes) {
        fs::path p = fs::path(daten) / relativ;
        fs::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }

    Bildfeld* Bild() { return FunkProg_Fenster()->PictFst; }
    QImage Karte() { return Bild()->Bild(); }

    std::string daten;
};

// ---------------------------------------------------------------- the overlay groups

// Every check box of the overlay dialog, top to bottom, with what the user expects of it: its
// caption, that a click changes its own switch and no other, and, for a group read from files,
// that the redraw with that switch alone draws the file of its own folder in its own colour and
// none of the other groups' files.
TEST_F(Darstellung, EachOverlayCheckBoxSwitchesItsOwnGroupAndTheRedrawDrawsItsOwnFolder) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    using O = TAnzeigeoptionen;
    struct Gruppe {
        const char* knopf;
        int beschriftung;
        Flag O::*schalter;
        const char* datei;  // nullptr: nothing read from a folder of its own
        int farbe;
        double breite;      // the parallel of its line, the north side of its town outline
    };
    const Gruppe gruppen[] = {
        {"DarstSePo", 166, &O::Zeige_Senderkreuz, nullptr, 0, 0},
        {"DarstBord_L", 167, &O::Zeige_Landgrenzen, "Border/Bord_L/a.000", LAND, 41.3013},
        {"DarstBord_S", 168, &O::Zeige_Seegrenzen, "Border/Bord_S/a.000", SEE, 41.4013},
        {"DarstFluss", 169, &O::Zeige_Flüsse, "Border/River/a.RIV", FLUSS, 41.5013},
        {"DarstBWS", 170, &O::Zeige_Wasserstraßen, "Border/BWS/a.BWS", WASSERSTRASSE, 41.6013},
        {"DarstMM", 171, &O::Zeige_Marken, nullptr, 0, 0},
        {"DarstOrte", 172, &O::Zeige_Alle_Orte, nullptr, 0, 0},
        {"DarstKleinStd", 173, &O::Zeige_Kleinstädte, "Border/Town1/a.Ort", STADT, 41.3703},
        {"DarstMittStd", 174, &O::Zeige_Mittelstädte, "Border/Town2/a.Ort", STADT, 41.4703},
        {"DarstGrStd", 175, &O::Zeige_Großstädte, "Border/Town3/a.Ort", STADT, 41.5703},
        {"DarstKüste", 176, &O::Zeige_Küste, "Border/Coast/a.COA", KÜSTE, 41.7013},
    };
    const double länge0 = -81.7037, schritt = 0.00311;  // the lines
    const double l0 = -81.5037, l1 = -81.3907;          // the towns
    auto stadt = [](const Gruppe& g) { return std::strstr(g.datei, "/Town") != nullptr; };
    // a pixel on the group's line or on the north side of its outline
    auto stelle = [&](const Gruppe& g) { return stadt(g) ? Pixel(g.breite, l0 + 0.0107) : Pixel(g.breite, länge0 + 0.4 * schritt); };
    for (const Gruppe& g : gruppen) {
        if (!g.datei) continue;
        if (stadt(g))
            Datei(g.datei, "\"Stadt\"\r\n2\r\n" + Punktzeile((l0 + l1) / 2, g.breite - 0.02) +
                               Rechteck_Punkte(g.breite - 0.04, l0, g.breite, l1));
        else
            Datei(g.datei, Liniensatz(Parallele(g.breite, länge0, schritt)));
    }

    DarstAusw& d = DarstAusw_Fenster();
    int platz = 0;
    for (const Gruppe& g : gruppen) {
        SCOPED_TRACE(g.knopf);
        Anzeigeoptionen = {};
        d.Form_Activate();
        auto* c = d.findChild<QCheckBox*>(QString::fromUtf8(g.knopf));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text().toStdString(), T(g.beschriftung));
        EXPECT_EQ(d.Schalter[platz], c);
        EXPECT_EQ(c->y(), 14 + 30 * platz);
        ++platz;
        ASSERT_FALSE(c->isChecked());
        c->click();
        for (const Gruppe& h : gruppen) EXPECT_EQ(Anzeigeoptionen.*h.schalter, &h == &g ? JA : NEIN) << h.knopf;
        if (!g.datei) continue;
        Darstellung_Aufbauen();
        const QImage bild = Karte();
        for (const Gruppe& h : gruppen) {
            if (!h.datei) continue;
            const Px p = stelle(h);
            EXPECT_EQ(bild.pixel(p.x, p.y), &h == &g ? Farbe(g.farbe) : WERTE) << h.datei;
        }
        c->click();
        EXPECT_EQ(Anzeigeoptionen.*g.schalter, NEIN);
    }
    EXPECT_EQ(platz, static_cast<int>(d.Schalter.size()));
}

TEST_F(Darstellung, EachLineGroupPaintsItsRowBetweenTheColumnsOfItsVertices) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    struct Gruppe {
        const char* datei;
        Flag TAnzeigeoptionen::*schalter;
        int farbe;
        double breite;
    };
    const Gruppe gruppen[] = {
        {"Border/Bord_L/Grenze.000", &TAnzeigeoptionen::Zeige_Landgrenzen, LAND, 41.3013},
        {"Border/Bord_S/See.000", &TAnzeigeoptionen::Zeige_Seegrenzen, SEE, 41.4013},
        {"Border/River/Fluss.RIV", &TAnzeigeoptionen::Zeige_Flüsse, FLUSS, 41.5013},
        {"Border/BWS/Kanal.BWS", &TAnzeigeoptionen::Zeige_Wasserstraßen, WASSERSTRASSE, 41.6013},
        {"Border/Coast/Ufer.COA", &TAnzeigeoptionen::Zeige_Küste, KÜSTE, 41.7013},
    };
    const double länge0 = -81.7037, schritt = 0.00311;
    for (const Gruppe& g : gruppen) {
        Datei(g.datei, Liniensatz(Parallele(g.breite, länge0, schritt)));
        Anzeigeoptionen.*g.schalter = JA;
    }
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    for (const Gruppe& g : gruppen) {
        SCOPED_TRACE(g.datei);
        // the row and the columns of the ten vertices, from the mapping
        const Px a = Pixel(g.breite, länge0), e = Pixel(g.breite, länge0 + 9 * schritt);
        ASSERT_GT(e.x - a.x, 12);  // nearly two pixels between vertices
        for (int x = a.x; x < e.x; ++x) ASSERT_EQ(bild.pixel(x, a.y), Farbe(g.farbe)) << x;
        EXPECT_EQ(bild.pixel(e.x, a.y), WERTE);  // the end point is left out
        EXPECT_EQ(bild.pixel(a.x - 1, a.y), WERTE);
        EXPECT_EQ(Farbbox(bild, Farbe(g.farbe)), QRect(QPoint(a.x, a.y), QPoint(e.x - 1, a.y)));
    }

    // a group whose switch is off is not drawn: the next redraw starts from the values picture again
    Anzeigeoptionen.Zeige_Flüsse = 0;
    Darstellung_Aufbauen();
    EXPECT_EQ(Anzahl_Farbe(Karte(), Farbe(FLUSS)), 0);
    EXPECT_GT(Anzahl_Farbe(Karte(), Farbe(KÜSTE)), 0);
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(Darstellung, LinesBreakWhereAVertexLeavesTheMapAndJoinAcrossRecords) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    const double b = 41.5013;
    // vertices two pixels apart, each in the middle of its pixel
    const double west = Randlänge(b, Kartengebiet.Mitte_Länge, 50, -1), ost = Randlänge(b, Kartengebiet.Mitte_Länge, 50, +1);
    const double px = (ost - west) / Bildschirmmaße.Bildbreite, länge0 = west + 200.5 * px;
    auto erster = Parallele(b, länge0, 2 * px);
    auto zweiter = Parallele(b, länge0 + 20 * px, 2 * px);
    zweiter[4] = {Kartengebiet.Nord_Breite + 0.01, länge0 + 28 * px};  // north of the area: the line breaks
    Datei("Border/Coast/Ufer.COA", Liniensatz(erster) + Liniensatz(zweiter));
    Anzeigeoptionen.Zeige_Küste = JA;
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    std::vector<Px> p;
    for (int k = 0; k < 20; ++k) p.push_back(Pixel(b, länge0 + 2 * px * k));
    ASSERT_EQ(p[0].x, 200);
    ASSERT_EQ(p[19].x, 238);
    for (int x = p[0].x; x < p[13].x; ++x) EXPECT_EQ(bild.pixel(x, p[0].y), Farbe(KÜSTE)) << x;
    // nothing between vertex 14 (the broken one) and its neighbours
    for (int x = p[13].x; x < p[15].x; ++x) EXPECT_EQ(bild.pixel(x, p[0].y), WERTE) << x;
    for (int x = p[15].x; x < p[19].x; ++x) EXPECT_EQ(bild.pixel(x, p[0].y), Farbe(KÜSTE)) << x;
}

TEST_F(Darstellung, TownOutlineInTheTownColourWithItsNameInTheMiddle) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    // a rectangle of 0.11° by 0.04° around 41.45°N 81.45°W
    const double b0 = 41.4303, b1 = 41.4703, l0 = -81.5037, l1 = -81.3907;
    Datei("Border/Town2/Stadt.Ort", "\"Seestadt\"\r\n2\r\n" + Punktzeile(-81.45, 41.45) + Rechteck_Punkte(b0, l0, b1, l1));
    Anzeigeoptionen.Zeige_Mittelstädte = JA;
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    const Px nw = Pixel(b1, l0), ne = Pixel(b1, l1), sw = Pixel(b0, l0), se = Pixel(b0, l1);
    // the north side, at its row, from its west corner on
    for (int x = nw.x; x < ne.x; ++x) ASSERT_EQ(bild.pixel(x, nw.y), Farbe(STADT)) << x;
    EXPECT_TRUE(Hat_Farbe_Nahe(bild, se.x, (ne.y + se.y) / 2, Farbe(STADT), 1));  // the east side
    EXPECT_TRUE(Hat_Farbe_Nahe(bild, (sw.x + se.x) / 2, sw.y, Farbe(STADT), 1));  // the south side

    // the name, centred on the box of the outline since the box is wider than the name
    const QSize t = Textmaß(QStringLiteral("Seestadt"));
    const int xmin = std::min(nw.x, sw.x), xmax = std::max(ne.x, se.x), ymin = std::min(nw.y, ne.y),
              ymax = std::max(sw.y, se.y);
    ASSERT_GE(xmax - xmin, t.width());
    const int x = CInt((xmax + xmin) / 2.0 - t.width() / 2.0), y = CInt((ymax + ymin) / 2.0 - t.height() / 2.0);
    const QRect name = Farbbox(bild, SCHWARZ);
    ASSERT_FALSE(name.isNull());
    EXPECT_TRUE(QRect(x, y, t.width(), t.height()).contains(name)) << name.x() << "," << name.y();
    EXPECT_GT(name.width(), t.width() / 2);
}

TEST_F(Darstellung, TownNamesStayInsideTheMapAndFarTownsAreLeftOut) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    const auto& k = Kartengebiet;
    // an outline across the north edge: the points beyond it break the line, the name goes to row 1
    Datei("Border/Town1/Nord.Ort", "\"Nordrand\"\r\n2\r\n" + Punktzeile(-81.55, k.Nord_Breite) +
                                       Rechteck_Punkte(k.Nord_Breite - 0.0103, -81.5803, k.Nord_Breite + 0.02, -81.5203));
    // a narrow outline at the east edge: the name ends one pixel before the last column
    const double o = Randlänge(41.3, Kartengebiet.Mitte_Länge, 50, +1);
    Datei("Border/Town1/Ost.Ort", "\"Ostrandstadt\"\r\n2\r\n" + Punktzeile(o, 41.3) +
                                      Rechteck_Punkte(41.2903, o - 0.0053, 41.3103, o - 0.0023));
    // far away: 1.41 x 100 km + 2 km is less than its distance, so nothing of it is read
    Datei("Border/Town1/Fern.Ort", "\"Fernstadt\"\r\n2\r\n" + Punktzeile(-79.5, 41.45) +
                                       Rechteck_Punkte(41.43, -81.50, 41.47, -81.45));
    Anzeigeoptionen.Zeige_Kleinstädte = JA;
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    const int W = Bildschirmmaße.Bildbreite;

    const QSize nord = Textmaß(QStringLiteral("Nordrand"));
    const QRect oben = Farbbox(bild, SCHWARZ, QRect(0, 0, W, 60));
    ASSERT_FALSE(oben.isNull());
    EXPECT_GE(oben.top(), 1);
    EXPECT_LE(oben.bottom(), nord.height());
    EXPECT_GT(Anzahl_Farbe(bild, Farbe(STADT)), 0);

    const QSize ost = Textmaß(QStringLiteral("Ostrandstadt"));
    const Px r = Pixel(41.3003, o - 0.0038);
    const QRect rechts = Farbbox(bild, SCHWARZ, QRect(0, r.y - 30, W + 1, 60));
    ASSERT_FALSE(rechts.isNull());
    EXPECT_GE(rechts.left(), W - ost.width() - 1);
    EXPECT_LE(rechts.right(), W - 2);

    // the far town's outline lies on the map and was not drawn
    const Px fern = Pixel(41.47, -81.48);
    EXPECT_FALSE(Hat_Farbe_Nahe(bild, fern.x, fern.y, Farbe(STADT), 2));
}

TEST_F(Darstellung, EachSettingOfTheThreeTownSwitchesDrawsItsOwnVillagesFile) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    // village n stands at its own place, on a row of its own
    auto dorf = [](int n) { return std::pair{41.3013 + 0.05 * n, -81.7047 + 0.0301 * n}; };
    for (int n = 1; n <= 8; ++n) {
        auto [b, l] = dorf(n);
        Datei("Border/Villages/Villages" + std::to_string(n) + ".dat", Dorfzeile("Dorf" + std::to_string(n), l, b));
    }
    struct Fall {
        Flag klein, mittel, groß;
        int datei;
    };
    const Fall fälle[] = {{0, 0, 0, 1},   {0, 0, JA, 2},  {0, JA, 0, 3},   {JA, 0, 0, 4},
                          {0, JA, JA, 5}, {JA, JA, JA, 6}, {JA, JA, 0, 7}, {JA, 0, JA, 8}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.datei);
        Anzeigeoptionen.Zeige_Alle_Orte = JA;
        Anzeigeoptionen.Zeige_Kleinstädte = f.klein;
        Anzeigeoptionen.Zeige_Mittelstädte = f.mittel;
        Anzeigeoptionen.Zeige_Großstädte = f.groß;
        Darstellung_Aufbauen();
        const QImage bild = Karte();
        for (int n = 1; n <= 8; ++n) {
            auto [b, l] = dorf(n);
            const Px p = Pixel(b, l);
            if (n == f.datei) {
                // the cross: 5 to the left and up, 6 to the right and down, the ends left out
                for (int d = -5; d <= 5; ++d) {
                    EXPECT_EQ(bild.pixel(p.x + d, p.y), SCHWARZ) << d;
                    EXPECT_EQ(bild.pixel(p.x, p.y + d), SCHWARZ) << d;
                }
                EXPECT_EQ(bild.pixel(p.x + 6, p.y), WERTE);
                EXPECT_EQ(bild.pixel(p.x - 6, p.y), WERTE);
                // the name below it, centred
                const QSize t = Textmaß(QString::fromStdString("Dorf" + std::to_string(n)));
                const QRect name = Farbbox(bild, SCHWARZ, QRect(0, p.y + 7, 657, t.height()));
                ASSERT_FALSE(name.isNull());
                EXPECT_TRUE(QRect(CInt(p.x - t.width() / 2.0), p.y + 7, t.width(), t.height()).contains(name));
            } else {
                EXPECT_NE(bild.pixel(p.x, p.y), SCHWARZ) << n;
            }
        }
    }
}

TEST_F(Darstellung, VillagesAtTheEdgesAndWithoutTheirFile) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    const auto& k = Kartengebiet;
    const int H = Bildschirmmaße.Bildhöhe;
    const double w = Randlänge(41.5013, k.Mitte_Länge, 50, -1), o = Randlänge(41.5013, k.Mitte_Länge, 50, +1);
    const double px_länge = (o - w) / Bildschirmmaße.Bildbreite;
    // the latitude of row r, 0.3 row from its southern border
    auto zeile = [&](int r) { return k.Süd_Breite + (H - r - 0.2) * k.Grad_pro_Pixel; };
    const int h = Textmaß(QStringLiteral("Unterdorf")).height();
    const int letzte = H - 7 - h - 1;  // the last row that gets a name
    Datei("Border/Villages/Villages1.dat",
          Dorfzeile("Westdorf", w + 3.5 * px_länge, 41.5013) + Dorfzeile("Unterdorf", -81.4013, zeile(letzte + 1)) +
              Dorfzeile("Oberdorf", -81.6013, zeile(letzte)) + Dorfzeile("Unten", -81.5013, zeile(H - 2)) +
              Dorfzeile("Norddorf", -81.5013, k.Nord_Breite + 0.001));  // north of the map: skipped
    Anzeigeoptionen.Zeige_Alle_Orte = JA;
    Darstellung_Aufbauen();
    const QImage bild = Karte();

    // a village at column 3: its cross from column 0 to 8
    const Px west = Pixel(41.5013, w + 3.5 * px_länge);
    ASSERT_EQ(west.x, 3);
    for (int x = 0; x <= 8; ++x) EXPECT_EQ(bild.pixel(x, west.y), SCHWARZ) << x;
    EXPECT_EQ(bild.pixel(9, west.y), WERTE);

    // the bottom strip: a cross without a name; one row higher the name is printed
    const Px unter = Pixel(zeile(letzte + 1), -81.4013), ober = Pixel(zeile(letzte), -81.6013);
    ASSERT_EQ(unter.y, letzte + 1);
    ASSERT_EQ(ober.y, letzte);
    EXPECT_EQ(bild.pixel(unter.x, unter.y - 5), SCHWARZ);
    EXPECT_EQ(bild.pixel(unter.x + 5, unter.y), SCHWARZ);
    EXPECT_TRUE(Farbbox(bild, SCHWARZ, QRect(unter.x - 40, unter.y + 7, 80, h)).isNull());
    EXPECT_FALSE(Farbbox(bild, SCHWARZ, QRect(ober.x - 40, ober.y + 7, 80, h)).isNull());
    // at the bottom edge the vertical arm runs to the last row
    const Px unten = Pixel(zeile(H - 2), -81.5013);
    for (int y = unten.y - 5; y < bild.height(); ++y) EXPECT_EQ(bild.pixel(unten.x, y), SCHWARZ) << y;
    // north of the map: no cross
    const Ort nord = Abbilden(k.Nord_Breite + 0.001, -81.5013);
    EXPECT_NE(bild.pixel(static_cast<int>(nord.spalte), 0), SCHWARZ);
    EXPECT_TRUE(meldungen.Texte.empty());

    // the chosen villages file is missing: text 451 alone, and the redraw goes on
    Anzeigeoptionen.Zeige_Großstädte = JA;  // Villages2.dat
    Darstellung_Aufbauen();
    EXPECT_EQ(meldungen.Texte, (std::vector<std::string>{"T451"}));
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
}

TEST_F(Darstellung, ChosenRegionsAreOutlinedWithTheirNames) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    auto region = [](const char* name, double b0, double l0, double b1, double l1) {
        auto paar = [](double l, double b) { return Fest(l, 4) + "," + Fest(b, 4); };
        return "\"" + std::string(name) + "\"\r\n" + paar(l0, b1) + "," + paar(l1, b1) + "\r\n" + paar(l1, b0) + "," +
               paar(l0, b0) + "\r\n" + paar(l0, b1) + "\r\n";
    };
    Datei("Border/Regionen/Reg01.dat", region("Erstland", 41.3003, -81.8003, 41.4003, -81.6003));
    Datei("Border/Regionen/Reg02.dat", region("Zweitland", 41.5003, -81.8003, 41.6003, -81.6003));
    Datei("Border/Regionen/Reg03.dat", region("Drittland", 41.7003, -81.8003, 41.8003, -81.6003));
    Regionsliste.Regionen_Anzahl = 3;
    Regionsliste.Regionen_Namen = {"", "Erstland", "Zweitland", "Drittland"};
    Regionsliste.Region_Gewählt = {0, JA, 0, JA};
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    for (auto [b, gewählt] : {std::pair{41.4003, true}, {41.6003, false}, {41.8003, true}}) {
        SCOPED_TRACE(b);
        const Px a = Pixel(b, -81.8003), e = Pixel(b, -81.6003);
        const QRect nordseite = Farbbox(bild, Farbe(REGION), QRect(a.x, a.y, e.x - a.x, 1));
        if (gewählt) EXPECT_EQ(nordseite, QRect(a.x, a.y, e.x - a.x, 1));
        else EXPECT_TRUE(nordseite.isNull());
        // the name in the middle of the box
        const Px s = Pixel(b - 0.1, -81.7003);
        EXPECT_EQ(Farbbox(bild, SCHWARZ, QRect(a.x, a.y + 1, e.x - a.x, s.y - a.y - 1)).isNull(), !gewählt);
    }
}

// ---------------------------------------------------------------- picture, crosses, circle, markers, menus

TEST_F(Darstellung, AMissingValuesPictureKeepsWhatTheMapShowsAndStillGetsOverlaysTitleAndMenus) {
    Lauf_Fertig(41.55, -81.55);
    Bildfeld* p = Bild();
    p->AutoRedraw_Setzen(true);
    p->Rechteck(0, 0, 700, 700, QColor(10, 20, 30), true);  // what the pass painted
    p->AutoRedraw_Setzen(false);
    Datei("Border/Coast/Ufer.COA", Liniensatz(Parallele(41.5013, -81.7037, 0.00311)));
    Anzeigeoptionen.Zeige_Küste = JA;
    Anzeigeoptionen.Zeige_Senderkreuz = JA;
    FunkProg_Fenster()->FPTxNam->setText(QString());
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    EXPECT_EQ(bild.pixel(5, 5), qRgb(10, 20, 30));
    EXPECT_GT(Anzahl_Farbe(bild, Farbe(KÜSTE)), 12);
    EXPECT_EQ(bild.pixel(328, 294), SCHWARZ);
    EXPECT_EQ(FunkProg_Fenster()->FPTxNam->text(), QStringLiteral("Sender Nord"));
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    for (Kartenmenü m : {Kartenmenü::BDRU, Kartenmenü::BSPU, Kartenmenü::Darst, Kartenmenü::Farben,
                         Kartenmenü::Schwellen, Kartenmenü::VKrei, Kartenmenü::EineNeu, Kartenmenü::Mehr})
        EXPECT_TRUE(Kartenmenü_Frei(m)) << static_cast<int>(m);
    EXPECT_FALSE(Kartenmenü_Frei(Kartenmenü::Bilderwahl));
    EXPECT_TRUE(meldungen.Texte.empty());
    EXPECT_FALSE(p->AutoRedraw());
    EXPECT_FALSE(FunkProg_Fenster()->LabSuche->isVisible());

    // with the picture there, it replaces what was shown
    Wertebild_Schreiben();
    Darstellung_Aufbauen();
    EXPECT_EQ(Karte().pixel(5, 5), WERTE);
}

TEST_F(Darstellung, SeveralStationViewsShowEveryCrossAndNoCircle) {
    FunkProg_Zeigen();
    Laufparameter.Anzahl_Funkstellen = 3;
    Laufparameter.Aktuelle_Funkstelle = 0;
    const int16_t xs[] = {100, 328, 600}, ys[] = {80, 294, 500};
    const char* namen[] = {"Eins", "Zwei", "Drei"};
    for (int i = 0; i < 3; ++i) {
        Funkstelle.Sender_X[i] = xs[i];
        Funkstelle.Sender_Y[i] = ys[i];
        Funkstelle.Funkstelle_Name[i] = namen[i];
        Funkstelle.Breite_Dezimal[i] = 41.55;
        Funkstelle.Länge_Dezimal[i] = -81.55;
    }
    Gebiet_Um(1);
    Bild_Zeigen();
    Anzeigeoptionen.Zeige_Senderkreuz = JA;
    Anzeigezustand.Versorgungsradius = 10;  // 66 pixels
    Wertebild_Schreiben("QUOR_sum_values.BMP");
    Wertebild_Schreiben("QUOR_interfere_values.BMP");
    Wertebild_Schreiben("Quor_01_values.BMP");

    auto kreuz = [](const QImage& bild, int x, int y) {
        for (int d = -5; d <= 5; ++d)
            if (bild.pixel(x + d, y) != SCHWARZ || bild.pixel(x, y + d) != SCHWARZ) return false;
        return bild.pixel(x + 6, y) == WERTE && bild.pixel(x, y + 6) == WERTE && bild.pixel(x - 6, y) == WERTE;
    };
    struct Fall {
        int16_t ansicht;
        const char* titel;
        bool kreuze[3];
        bool kreis;
    };
    const Fall fälle[] = {{-1, "T387", {true, true, true}, false},
                          {-2, "T131", {true, true, true}, false},
                          {1, "Zwei", {false, true, false}, true}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.ansicht);
        Laufparameter.Aktuelle_Funkstelle = f.ansicht;
        Darstellung_Aufbauen();
        const QImage bild = Karte();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(kreuz(bild, xs[i], ys[i]), f.kreuze[i]) << i;
        EXPECT_EQ(FunkProg_Fenster()->FPTxNam->text(), QString::fromUtf8(f.titel));
        EXPECT_EQ(bild.pixel(328 + 66, 294) == SCHWARZ, f.kreis);
        EXPECT_EQ(bild.pixel(328, 294 - 66) == SCHWARZ, f.kreis);
        EXPECT_EQ(Kartenmenü_Frei(Kartenmenü::VKrei), f.ansicht >= 0);
        EXPECT_TRUE(Kartenmenü_Frei(Kartenmenü::Darst));
        if (f.kreis) {
            // "10.0 km" below right of the circle, from 328 + 0.71 x 66
            const QSize t = Textmaß(QStringLiteral("10.0 km"));
            const QRect text = Farbbox(bild, SCHWARZ, QRect(375, 341, 200, 60));
            ASSERT_FALSE(text.isNull());
            EXPECT_TRUE(QRect(375, 341, t.width(), t.height()).contains(text));
        }
    }
}

TEST_F(Darstellung, MarkersOnlyWithTheirSwitchAndTheirTextsInsideTheMap) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    auto& m = Marken;
    m.Marken_Index = 1;
    m.Marke_X[0] = 2;
    m.Marke_Y[0] = 100;
    m.Marke_Text[0] = "Eine lange Markierung";
    m.Marke_X[1] = 300;
    m.Marke_Y[1] = 580;  // the bottom rows: its text goes above the cross
    m.Marke_Text[1] = "Unten";
    Anzeigeoptionen.Zeige_Marken = 0;
    Darstellung_Aufbauen();
    EXPECT_EQ(Anzahl_Farbe(Karte(), SCHWARZ), 0);

    Anzeigeoptionen.Zeige_Marken = JA;
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    for (int d = -3; d <= 3; ++d) EXPECT_EQ(bild.pixel(300 + d, 580), SCHWARZ) << d;
    EXPECT_EQ(bild.pixel(304, 580), WERTE);
    const QSize lang = Textmaß(QString::fromStdString(m.Marke_Text[0]));
    const QRect t0 = Farbbox(bild, SCHWARZ, QRect(0, 104, 657, 40));
    ASSERT_FALSE(t0.isNull());
    EXPECT_TRUE(QRect(0, 107, lang.width(), lang.height()).contains(t0));
    const QSize unten = Textmaß(QStringLiteral("Unten"));
    const int y = 580 - unten.height() - 7;
    const QRect t1 = Farbbox(bild, SCHWARZ, QRect(250, 500, 100, 576 - 500));
    ASSERT_FALSE(t1.isNull());
    EXPECT_TRUE(QRect(CInt(300 - unten.width() / 2.0), y, unten.width(), unten.height()).contains(t1));
}

// ---------------------------------------------------------------- broken overlay files

TEST_F(Darstellung, BrokenOverlayFilesAreDrawnAsFarAsTheyAreValid) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    // line files: 1.5 records (the short second one is skipped), 2.49 records, an empty one and half a record
    const std::string satz1 = Liniensatz(Parallele(41.3013, -81.7037, 0.00311));
    const std::string satz2 = Liniensatz(Parallele(41.4013, -81.7037, 0.00311));
    Datei("Border/Coast/a.COA", satz1 + satz2.substr(0, 88));
    auto dritter = Parallele(41.5013, -81.7037, 0.00311);
    dritter[0] = {Kartengebiet.Nord_Breite + 0.01, -81.7037};  // off the area: not joined to the second
    Datei("Border/Coast/b.COA", satz2 + Liniensatz(dritter) + satz1.substr(0, 87));
    Datei("Border/Coast/c.COA", "");
    Datei("Border/Coast/d.COA", Liniensatz(Parallele(41.6013, -81.7037, 0.00311)).substr(0, 88));  // half: 0 records
    // a town with a broken point line after its first side, and one whose name has bytes that are
    // no Windows-1252 character
    Datei("Border/Town3/Bruch.Ort", "\"Bruchstadt\"\r\n2\r\n" + Punktzeile(-81.45, 41.65) + Punktzeile(-81.4837, 41.6703) +
                                        Punktzeile(-81.4217, 41.6703) + "1e999      41.6303\r\n" +
                                        Punktzeile(-81.4837, 41.6303) + Punktzeile(-81.4217, 41.6303));
    Datei("Border/Town3/Zeichen.Ort", "\"M\x81nchen \x9D\"\r\n2\r\n" + Punktzeile(-81.65, 41.75) +
                                          Rechteck_Punkte(41.7303, -81.6803, 41.7703, -81.6203));
    // a region file with its name and no points
    Datei("Border/Regionen/Reg01.dat", "\"Leerland\"\r\n");
    Regionsliste.Regionen_Anzahl = 1;
    Regionsliste.Regionen_Namen = {"", "Leerland"};
    Regionsliste.Region_Gewählt = {0, JA};
    Anzeigeoptionen.Zeige_Küste = JA;
    Anzeigeoptionen.Zeige_Großstädte = JA;

    Darstellung_Aufbauen();
    const QImage bild = Karte();
    int küste = 0;
    for (auto [b, erster] : {std::pair{41.3013, 0}, {41.4013, 0}, {41.5013, 1}}) {
        const Px a = Pixel(b, -81.7037 + erster * 0.00311), e = Pixel(b, -81.7037 + 9 * 0.00311);
        EXPECT_EQ(Farbbox(bild, Farbe(KÜSTE), QRect(0, a.y, 657, 1)), QRect(QPoint(a.x, a.y), QPoint(e.x - 1, a.y))) << b;
        küste += e.x - a.x;
    }
    EXPECT_EQ(Anzahl_Farbe(bild, Farbe(KÜSTE)), küste);  // nothing else: no line joins two rows

    // the broken town: its first side drawn and its name printed, nothing after the broken line
    const Px a = Pixel(41.6703, -81.4837), e = Pixel(41.6703, -81.4217);
    int seite = 0;
    for (int x = a.x; x < e.x; ++x) {
        const QRgb p = bild.pixel(x, a.y);
        EXPECT_TRUE(p == Farbe(STADT) || p == SCHWARZ) << x;  // the name is printed over the line
        if (p == Farbe(STADT)) ++seite;
    }
    EXPECT_GT(seite, (e.x - a.x) / 2);
    EXPECT_TRUE(Farbbox(bild, Farbe(STADT), QRect(a.x - 3, a.y + 1, e.x - a.x + 6, 40)).isNull());
    const QSize t = Textmaß(QStringLiteral("Bruchstadt"));
    EXPECT_FALSE(Farbbox(bild, SCHWARZ, QRect(a.x - 60, a.y - t.height(), e.x - a.x + 120, 2 * t.height())).isNull());
    // the town with the odd bytes: outline and name
    const Px z = Pixel(41.7703, -81.6803);
    EXPECT_EQ(bild.pixel(z.x, z.y), Farbe(STADT));
    EXPECT_FALSE(Farbbox(bild, SCHWARZ, QRect(z.x - 40, z.y, 140, 60)).isNull());
    // the empty region: no outline, no name
    EXPECT_EQ(Anzahl_Farbe(bild, Farbe(REGION)), 0);

    EXPECT_TRUE(meldungen.Texte.empty());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    EXPECT_TRUE(Kartenmenü_Frei(Kartenmenü::Darst));
}

// A file of the overlays too large to be read: one message per redraw and group that names it,
// and the other files of its group still drawn.
TEST_F(Darstellung, AnOverlayFileTooLargeToReadIsNamedOncePerRedrawAndGroup) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    auto riesig = [this](const std::string& name) {
        Datei(name, "");
        const std::string pfad = (fs::path(Pfade.Datenpfad) / name).string();
        fs::resize_file(pfad, uintmax_t(2) << 30);  // sparse: no disk space is used
        return pfad;
    };
    const std::string stadt = riesig("Border/Town2/Gross.Ort");
    riesig("Border/Town2/Gross2.Ort");
    const std::string orte = riesig("BORDER/Villages/Villages3.dat");
    Datei("Border/Town2/Stadt.Ort", "\"Seestadt\"\r\n2\r\n" + Punktzeile(-81.45, 41.45) +
                                        Rechteck_Punkte(41.4303, -81.5037, 41.4703, -81.3907));
    riesig("Border/Regionen/Reg01.dat");
    const std::string region = Regionsdatei_Pfad(Pfade.Datenpfad, 1);
    Regionsliste.Regionen_Anzahl = 1;
    Regionsliste.Regionen_Namen = {"", "Gross"};
    Regionsliste.Region_Gewählt = {0, JA};
    Anzeigeoptionen.Zeige_Mittelstädte = JA;
    Anzeigeoptionen.Zeige_Alle_Orte = JA;
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        meldungen.Texte.clear();
        Darstellung_Aufbauen();
        EXPECT_EQ(meldungen.Texte, (std::vector<std::string>{"T267 " + orte, "T267 " + stadt, "T267 " + region}));
        EXPECT_GT(Anzahl_Farbe(Karte(), Farbe(STADT)), 100);  // the other town is drawn
    }
}

TEST_F(Darstellung, AnOutlinePointFarBeyondThePixelRangeBreaksTheLineAndTheOutlineGoesOn) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    // the third point lies half a world away: its row and column do not fit 16 bits
    const std::string punkte = Punktzeile(-81.4837, 41.6703) + Punktzeile(-81.4217, 41.6703) + Punktzeile(170.0, -60.0) +
                               Punktzeile(-81.4837, 41.6303) + Punktzeile(-81.4217, 41.6303);
    Datei("Border/Town3/Weit.Ort", "\"Weitstadt\"\r\n2\r\n" + Punktzeile(-81.45, 41.65) + punkte);
    Datei("Border/Regionen/Reg01.dat", "\"Weitland\"\r\n-81.7803,41.4703\r\n-81.7203,41.4703\r\n170,-60\r\n"
                                       "-81.7803,41.4303\r\n-81.7203,41.4303\r\n");
    Regionsliste.Regionen_Anzahl = 1;
    Regionsliste.Regionen_Namen = {"", "Weitland"};
    Regionsliste.Region_Gewählt = {0, JA};
    Anzeigeoptionen.Zeige_Großstädte = JA;
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    struct Fall {
        int farbe;
        double l0, l1, nord, süd;
    };
    for (const Fall& f : {Fall{STADT, -81.4837, -81.4217, 41.6703, 41.6303}, Fall{REGION, -81.7803, -81.7203, 41.4703, 41.4303}}) {
        SCOPED_TRACE(f.farbe);
        const Px a = Pixel(f.nord, f.l0), e = Pixel(f.nord, f.l1), s = Pixel(f.süd, f.l0), t = Pixel(f.süd, f.l1);
        // both sides drawn, nothing towards the far point
        EXPECT_EQ(Farbbox(bild, Farbe(f.farbe), QRect(0, a.y, 657, 1)), QRect(QPoint(a.x, a.y), QPoint(e.x - 1, a.y)));
        EXPECT_EQ(Farbbox(bild, Farbe(f.farbe), QRect(0, s.y, 657, 1)), QRect(QPoint(s.x, s.y), QPoint(t.x - 1, s.y)));
        const QRect alles = Farbbox(bild, Farbe(f.farbe));
        EXPECT_EQ(alles.top(), a.y);
        EXPECT_EQ(alles.bottom(), s.y);
        EXPECT_TRUE(Farbbox(bild, Farbe(f.farbe), QRect(0, a.y + 1, 657, s.y - a.y - 1)).isNull());
    }
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
}

// ---------------------------------------------------------------- events between the groups

TEST_F(Darstellung, EventsBetweenTheGroupsCannotLeaveTheDisplay) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    Datei("Border/Coast/Ufer.COA", Liniensatz(Parallele(41.5013, -81.7037, 0.00311)));
    Anzeigeoptionen.Zeige_Küste = JA;
    FunkProg* f = FunkProg_Fenster();
    bool gelaufen = false, eine_neu_frei = true, mehr_frei = true, suche = false;
    // a timer that fires while the redraw lets events run, and tries both ways out
    QTimer::singleShot(0, [&] {
        gelaufen = true;
        eine_neu_frei = f->EineNeu->isEnabled();
        mehr_frei = f->Mehr->isEnabled();
        suche = f->LabSuche->isVisible();
        f->EineNeu->trigger();
        f->Mehr->trigger();
    });
    Darstellung_Aufbauen();
    ASSERT_TRUE(gelaufen);
    EXPECT_TRUE(suche);  // it ran inside the redraw
    EXPECT_FALSE(eine_neu_frei);
    EXPECT_FALSE(mehr_frei);
    ASSERT_TRUE(FunkProg_Geladen());
    EXPECT_EQ(FunkProg_Fenster(), f);
    EXPECT_FALSE(Eingabe_Fenster()->isVisible());
    EXPECT_FALSE(Anz_Funkst_Fenster()->isVisible());
    EXPECT_GT(Anzahl_Farbe(Karte(), Farbe(KÜSTE)), 12);
    // afterwards the items are back and work
    EXPECT_TRUE(f->EineNeu->isEnabled());
    EXPECT_TRUE(f->Mehr->isEnabled());
    f->EineNeu->trigger();
    EXPECT_FALSE(FunkProg_Geladen());
    Eingabe_Fenster()->hide();
}

TEST_F(Darstellung, ARedrawAskedForWhileOneRunsFollowsItInsteadOfCuttingIn) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    Datei("Border/Coast/Ufer.COA", Liniensatz(Parallele(41.5013, -81.7037, 0.00311)));
    Anzeigeoptionen.Zeige_Küste = JA;
    Anzeigeoptionen.Zeige_Landgrenzen = JA;
    const Px ufer = Pixel(41.5013, -81.7037);
    bool gelaufen = false, küste_schon = true, autoredraw = false, darst = true;
    QTimer::singleShot(0, [&] {  // fires after the land borders, before the coast
        gelaufen = true;
        Darstellung_Aufbauen();
        küste_schon = Karte().pixel(ufer.x, ufer.y) == Farbe(KÜSTE);
        autoredraw = Bild()->AutoRedraw();
        darst = Kartenmenü_Frei(Kartenmenü::Darst);
    });
    Darstellung_Aufbauen();
    ASSERT_TRUE(gelaufen);
    // the inner call did not draw the map and release the menus in the middle of the outer one
    EXPECT_FALSE(küste_schon);
    EXPECT_TRUE(autoredraw);
    EXPECT_FALSE(darst);
    // and both are done now
    EXPECT_EQ(Karte().pixel(ufer.x, ufer.y), Farbe(KÜSTE));
    EXPECT_FALSE(Bild()->AutoRedraw());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, JA);
    EXPECT_TRUE(Kartenmenü_Frei(Kartenmenü::Darst));
    EXPECT_FALSE(FunkProg_Fenster()->LabSuche->isVisible());
}

TEST_F(Darstellung, SearchLabelStandsOverThePanelWhileTheOverlaysAreDrawn) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    FunkProg* f = FunkProg_Fenster();
    QRect platz;
    QString text;
    bool sichtbar = false;
    QTimer::singleShot(0, [&] {
        sichtbar = f->LabSuche->isVisible();
        platz = f->LabSuche->geometry();
        text = f->LabSuche->text();
    });
    Darstellung_Aufbauen();
    EXPECT_TRUE(sichtbar);
    // top 0.89 x 737, left at the panel (737), 0.26 x 1024 wide, 0.025 x 737 high
    EXPECT_EQ(platz, QRect(737, 656, 266, 18));
    EXPECT_EQ(text, QStringLiteral("T138"));
    EXPECT_FALSE(f->LabSuche->isVisible());
}

// ---------------------------------------------------------------- the sample data

const std::string Beispiel = QUOR_SOURCE_DIR "/data/sample";

// Every vertex of a line file, decoded by the test itself (lat, lon).
std::vector<std::pair<double, double>> Eckpunkte_Der_Datei(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::pair<double, double>> v;
    for (size_t s = 0; s + 176 <= b.size(); s += 176)
        for (int k = 0; k < 10; ++k) {
            double l, p;
            std::memcpy(&l, b.data() + s + 16 * k, 8);
            std::memcpy(&p, b.data() + s + 16 * k + 8, 8);
            v.push_back({p / GRAD, l / GRAD});
        }
    return v;
}

TEST_F(Darstellung, LakeErieRedrawShowsShoreBorderAndClevelandWhereTheDataPutThem) {
    Pfade.Datenpfad = Beispiel;
    Lauf_Fertig(41.6, -81.7);
    Wertebild_Schreiben();
    // the overlays a run of 100 km leaves switched on
    auto& o = Anzeigeoptionen;
    // (without the medium towns, whose names would stand next to Cleveland's)
    o.Zeige_Senderkreuz = o.Zeige_Landgrenzen = o.Zeige_Flüsse = o.Zeige_Küste = o.Zeige_Großstädte = JA;
    Darstellung_Aufbauen();
    const QImage bild = Karte();
    const auto& k = Kartengebiet;

    // every shore and border vertex on the map has its colour at or next to its pixel
    struct Linien {
        std::string datei;
        int farbe;
        size_t mindestens;
    };
    for (const Linien& l : {Linien{Beispiel + "/Border/Coast/Seen.COA", KÜSTE, 40},
                            Linien{Beispiel + "/Border/Bord_L/Staatsgrenzen.000", LAND, 5}}) {
        SCOPED_TRACE(l.datei);
        size_t auf_karte = 0, getroffen = 0;
        for (auto [b, lg] : Eckpunkte_Der_Datei(l.datei)) {
            if (b < k.Gebiet_Süd || b > k.Gebiet_Nord) continue;
            const Ort p = Abbilden(b, lg);
            if (p.spalte < 2 || p.zeile < 2 || p.spalte > bild.width() - 3 || p.zeile > bild.height() - 3) continue;
            ++auf_karte;
            if (Hat_Farbe_Nahe(bild, static_cast<int>(p.spalte), p.zeile, Farbe(l.farbe), 1))
                ++getroffen;
        }
        EXPECT_GE(auf_karte, l.mindestens);
        EXPECT_GE(getroffen, auf_karte * 95 / 100);
    }
    // the shore at Cleveland's harbour, a point far out in the lake and one inland
    const Ort hafen = Abbilden(41.5011, -81.7128);
    EXPECT_TRUE(Hat_Farbe_Nahe(bild, static_cast<int>(hafen.spalte), static_cast<int>(hafen.zeile), Farbe(KÜSTE), 2));
    for (auto [b, lg] : {std::pair{41.75, -81.6}, {41.35, -81.9}}) {
        const Ort p = Abbilden(b, lg);
        EXPECT_FALSE(Hat_Farbe_Nahe(bild, static_cast<int>(p.spalte), static_cast<int>(p.zeile), Farbe(KÜSTE), 6));
    }
    // Cleveland: its outline on the pixels of its points, and its name in the middle of the outline
    std::ifstream datei(Beispiel + "/Border/Town3/Cleveland.Ort");
    std::string zeile;
    for (int i = 0; i < 3; ++i) std::getline(datei, zeile);  // name, radius, reference point
    int xmin = 9999, xmax = -1, ymin = 9999, ymax = -1, punkte = 0, getroffen = 0;
    while (std::getline(datei, zeile)) {
        double punkt[2];
        if (!Zahlen_Der_Zeile(zeile, ' ', 2, punkt)) break;
        const double lg = punkt[0], b = punkt[1];
        const Ort p = Abbilden(b, lg);
        const int x = static_cast<int>(std::floor(p.spalte));
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, p.zeile);
        ymax = std::max(ymax, p.zeile);
        ++punkte;
        if (Hat_Farbe_Nahe(bild, x, p.zeile, Farbe(STADT), 1)) ++getroffen;
    }
    EXPECT_GE(punkte, 30);
    EXPECT_EQ(getroffen, punkte);
    const QSize t = Textmaß(QStringLiteral("Cleveland"));
    ASSERT_GE(xmax - xmin, t.width());
    const QRect name(CInt((xmax + xmin) / 2.0 - t.width() / 2.0), CInt((ymax + ymin) / 2.0 - t.height() / 2.0), t.width(),
                     t.height());
    const QRect schwarz = Farbbox(bild, SCHWARZ, name.adjusted(-20, -20, 20, 20));
    ASSERT_FALSE(schwarz.isNull());
    EXPECT_TRUE(name.adjusted(-1, -1, 1, 1).contains(schwarz));  // a pixel either way for the test's own mapping
    EXPECT_GT(schwarz.width(), t.width() / 2);
    // the station's cross in the centre
    EXPECT_EQ(bild.pixel(328 + 5, 294), SCHWARZ);
    EXPECT_TRUE(meldungen.Texte.empty());
}

// A colour picked in the colour dialog for the land borders is what the next redraw draws them in.
TEST_F(Darstellung, ALandBorderColourPickedInTheDialogShowsOnTheNextRedraw) {
    Lauf_Fertig(41.55, -81.55);
    Wertebild_Schreiben();
    const double länge0 = -81.7037, schritt = 0.00311, breite = 41.3013;
    Datei("Border/Bord_L/Grenze.000", Liniensatz(Parallele(breite, länge0, schritt)));
    Anzeigeoptionen.Zeige_Landgrenzen = JA;
    FarbEF_Zeigen();
    FarbEF_Fenster()->Command[5]->click();
    FarbPal_Fenster()->Command[36]->click();  // magenta
    ASSERT_EQ(Farbe(LAND), qRgb(255, 0, 255));
    FarbEF_Fenster()->Command15->click();
    Darstellung_Aufbauen();
    const Px a = Pixel(breite, länge0);
    EXPECT_EQ(Karte().pixel(a.x, a.y), qRgb(255, 0, 255));
}

}  // namespace
