/*
 * Draws the tick lines on the window's drawing surface and captions them, one map edge after the
 * other. For each edge Gitterrand_Berechnen delivers sixteen marks with pixel position, text and
 * state, and a mark gets its line and its label when its state is Gezeigt. Positions and sizes
 * come from Bildschirmmaße, so those values have to fit the current window before the call.
 */
#include "display/ui/Gitternetz.h"

#include "display/ui/FunkProg.h"
#include "platform/ui/Bildfeld.h"
#include "display/Gitternetz.h"
#include "common/Records.h"
#include "display/ui/Karteneinstiege.h"

#include <QLabel>

#include <cmath>

namespace {

int Px(double v) { return static_cast<int>(std::lround(v)); }

// The minimum of 1 for the font size is needed because QFont::setPointSize accepts only values
// above zero.
void Beschriften(QLabel* l, const TGittermarke& g, double oben, double links, double breite, double höhe) {
    l->show();
    l->setText(QString::fromStdString(g.Text));
    l->setGeometry(Px(links), Px(oben), Px(breite), Px(höhe));
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    f.setPointSize(std::max<int>(Bildschirmmaße.Schriftgröße, 1));
    l->setFont(f);
}

}  // namespace

void Gitternetz_Beschriften() {
    FunkProg* fenster = FunkProg_Fenster();
    Bildfeld* fläche = fenster->Fläche;
    const auto& b = Bildschirmmaße;
    const double w = b.Bildschirmbreite, h = b.Bildschirmhöhe;

    const TGitterrand links = Gitterrand_Berechnen(Gitterkante::Links);
    for (int i = 0; i < 16; ++i) {
        const TGittermarke& g = links.Marken[i];
        if (g.Stand != TGittermarke::Gezeigt) {
            // labels after the last tick: nothing of an earlier caption may remain
            fenster->LabNS[i]->hide();
            continue;
        }
        fläche->Line(b.Bild_Links - 7, g.Pixel, b.Bild_Links, g.Pixel);
        // The label box is centred on its tick: with h = 1000 it starts 10 pixels above g.Pixel
        // and is 20 high.
        Beschriften(fenster->LabNS[i], g, g.Pixel - 0.01 * h, 0, 0.05 * w, 0.02 * h);
    }

    const TGitterrand unten = Gitterrand_Berechnen(Gitterkante::Unten);
    for (int i = 0; i < 16; ++i) {
        const TGittermarke& g = unten.Marken[i];
        if (g.Stand != TGittermarke::Gezeigt) continue;
        fläche->Line(g.Pixel, b.Bild_Unten + 1, g.Pixel, b.Bild_Unten + 7);
        // Centred sideways here: with w = 1000 the box starts 30 pixels left of the tick and is 60
        // wide.
        Beschriften(fenster->LabEWU[i], g, b.Bild_Unten + 11, g.Pixel - 0.03 * w, 0.06 * w, 0.02 * h);
    }

    const TGitterrand oben = Gitterrand_Berechnen(Gitterkante::Oben);
    for (int i = 0; i < 16; ++i) {
        const TGittermarke& g = oben.Marken[i];
        if (g.Stand != TGittermarke::Gezeigt) continue;
        fläche->Line(g.Pixel, b.Bild_Oben, g.Pixel, b.Bild_Oben - 7);
        Beschriften(fenster->LabEWO[i], g, b.Bild_Oben - 0.025 * h, g.Pixel - 0.03 * w, 0.06 * w, 0.02 * h);
    }
}
