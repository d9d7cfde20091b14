/*
 * Answers the pointer over a finished map. A move stores the pointer position in Anzeigezustand
 * and refills a small value window from it; a left press stores a marker, draws its cross and
 * opens a text box that completes it. Both paths are gated by Ergebnis_Fertig and Anzeige_Fertig:
 * the press sets Anzeige_Fertig to NEIN, which holds off moves and further presses until the text
 * box sets it back to JA. The text goes to the marker at Marken_Index, so the index has to be
 * raised before the box opens.
 */
#include "display/ui/Einzelergebnis.h"

#include "display/Punktwerte.h"
#include "display/ui/Ansichtsdialoge.h"
#include "display/ui/Darstellung.h"
#include "display/ui/Kartendialoge.h"
#include "display/ui/Kleindialog.h"
#include "engine/Modelle.h"
#include "platform/Meldungen.h"
#include "platform/ui/Bildfeld.h"
#include "platform/ui/Fensteraktivierung.h"
#include "display/ui/Karteneinstiege.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Records.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
int Px(double v) { return static_cast<int>(std::lround(v)); }

bool Zeiger_Frei() { return Anzeigezustand.Ergebnis_Fertig == JA && Anzeigezustand.Anzeige_Fertig == JA; }

// Mouse positions are reduced to their whole parts.
int16_t Ganz(double v) { return static_cast<int16_t>(std::floor(v)); }

void Schriftgröße_Setzen(QWidget* w) {
    QFont f = w->font();
    // Qt accepts only point sizes above zero, so a size of 0 or less is raised to 1.
    f.setPointSize(std::max<int>(Bildschirmmaße.Schriftgröße, 1));
    w->setFont(f);
}

// Enter in the marker-text box, swallowed.
class Enter_Ende : public QObject {
public:
    // The window is also the filter's QObject parent, so the filter is deleted together with it
    // and f_ stays valid as long as the filter lives.
    explicit Enter_Ende(MMtext* f) : QObject(f), f_(f) {}
    // Return and the keypad's Enter are both caught; true keeps the key from the line edit, false
    // lets other keys and events through to it.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        f_->TextEin_Enter();
        return true;
    }
    MMtext* f_;
};

}  // namespace

// ---------------------------------------------------------------- point-value window

Einzelergebnis::Einzelergebnis() : QWidget(nullptr, Qt::Tool) {
    setObjectName(QStringLiteral("Einzelergebnis"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // it follows the pointer over the map without taking the map's place as the active window
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Registered windows are hidden by Kartendialoge_Verbergen when the display is left.
    Kartendialog_Anmelden(this);
    const double W = Bildschirmmaße.Bildschirmbreite;
    // the outer window, title included, at its place (setGeometry would place the client area
    // there and push the title above the screen)
    move(Px(0.72 * W), 0);
    // The height of 100 is provisional; Form_Activate sets the real one from the screen height.
    resize(Px(0.25 * W), 100);
    setWindowTitle(Sprachtext(137));
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromUtf8(name));
        Schriftgröße_Setzen(l);
        return l;
    };
    Label1 = label("Label1", Sprachtext(139));
    LabKoo = label("LabKoo", QString());
    Label2 = label("Label2", Sprachtext(140));
    LabHö = label("LabHö", QString());
    Label3 = label("Label3", QString());
    // The loop variable is a reference to the pointer, so the assignment fills the array itself.
    for (QLabel*& l : LabWert) l = label("LabWert", QString());
}

// Lays the window out for the number of stations. With two or more it is taller but starts higher,
// so both forms end at the same height: on a screen 1000 pixels high, 170 + 450 and 340 + 280 both
// give 620.
void Einzelergebnis::Form_Activate() {
    const double H = Bildschirmmaße.Bildschirmhöhe;
    const bool mehrere = Laufparameter.Anzahl_Funkstellen >= 2;
    const double oben = mehrere ? 0.17 : 0.34, höhe = mehrere ? 0.45 : 0.28;
    Fensterecke_Setzen(this, Px(0.72 * Bildschirmmaße.Bildschirmbreite), Px(oben * H));
    resize(width(), Px(höhe * H));
    const double w = width(), h = height();
    struct Platz {
        QLabel* l;
        double einzeln, mehrfach;  // top as a fraction of the window height; < 0: not shown
    };
    // The fractions refer to the size set just above, so the resize has to come first. At a height
    // of 450, LabKoo in the second form stands at 45 and is 27 pixels high.
    const Platz plätze[] = {
        {Label1, 0.05, 0.04}, {LabKoo, 0.15, 0.10},     {Label2, 0.30, 0.20},     {LabHö, 0.40, 0.26},
        {Label3, 0.55, 0.36}, {LabWert[0], 0.65, 0.42}, {LabWert[1], -1, 0.48},   {LabWert[2], -1, 0.58},
        {LabWert[3], -1, 0.64}, {LabWert[4], -1, 0.74}, {LabWert[5], -1, 0.80},
    };
    for (const Platz& p : plätze) {
        const double t = mehrere ? p.mehrfach : p.einzeln;
        p.l->setVisible(t >= 0);
        if (t >= 0) p.l->setGeometry(Px(0.05 * w), Px(t * h), Px(0.9 * w), Px(0.06 * h));
    }
    // The caption depends on the model of the run, so it is read at each layout and not once in
    // the constructor.
    Label3->setText(Sprachtext(Modell_Von_Name(Laufparameter.Modellname).Punktwerttext));
}

// Created at first use and then kept; the constructor reads Bildschirmmaße, which must be filled
// by then.
Einzelergebnis& Einzelergebnis_Fenster() {
    static Einzelergebnis* f = new Einzelergebnis;
    return *f;
}

// Takes the position from Anzeigezustand, so the caller stores it there first. Werte is read at
// each index of LabWert and needs at least six entries.
void Punktwerte_Anzeigen() {
    const TPunktwerte w = Punktwerte_Berechnen(Anzeigezustand.Maus_X, Anzeigezustand.Maus_Y);
    Einzelergebnis& f = Einzelergebnis_Fenster();
    f.LabKoo->setText(Q(w.Koordinaten));
    f.LabHö->setText(Q(w.Höhe));
    for (size_t i = 0; i < f.LabWert.size(); ++i) f.LabWert[i]->setText(Q(w.Werte[i]));
}

void PictFst_MouseMove(double x, double y) {
    if (!Zeiger_Frei()) return;
    Einzelergebnis& f = Einzelergebnis_Fenster();
    // The layout is done only when the window is about to appear, not at each move. It is called
    // directly because the window is shown without being activated.
    if (!f.isVisible()) f.Form_Activate();
    // shown means in front: the map window comes to the front over it whenever a dialog over the
    // map closes
    Fenster_Ohne_Aktivierung_Zeigen(&f);
    Anzeigezustand.Maus_X = Ganz(x);
    Anzeigezustand.Maus_Y = Ganz(y);
    Punktwerte_Anzeigen();
}

// Hides the value window once the pointer is off the map. The border counts as outside: with
// Bild_Links at 100, x = 100 hides it and x = 101 does not.
void FunkProg_MouseMove(double x, double y) {
    if (!Zeiger_Frei()) return;
    const auto& b = Bildschirmmaße;
    if (x <= b.Bild_Links || x >= b.Bild_Rechts || y <= b.Bild_Oben || y >= b.Bild_Unten) Einzelergebnis_Fenster().hide();
}

// ---------------------------------------------------------------- markers

void PictFst_MouseDown(int knopf, double x, double y) {
    if (knopf != 1 || !Zeiger_Frei()) return;
    // the last free place is known before anything is asked
    if (!Marke_Möglich()) {
        Meldung(Sprachtexte[144]);
        return;
    }
    // A refusal leaves no trace, since the index, the flags and the picture are changed only
    // further down.
    if (!Frage(Sprachtexte[143])) return;
    Bildfeld* bild = Kartenbild();
    // Tested before the index is raised, so an unloaded map window does not use up a marker place.
    if (!bild) return;
    auto& m = Marken;
    // Marken_Index is the last place in use and starts at -1, so the first marker gets place 0.
    m.Marken_Index = static_cast<int16_t>(m.Marken_Index + 1);
    MML_Freigeben(true);
    Anzeigezustand.Anzeige_Fertig = NEIN;
    const int16_t X = Ganz(x), Y = Ganz(y);
    Anzeigezustand.Maus_X = X;
    Anzeigezustand.Maus_Y = Y;
    // the cross the display redraw draws, so the marker looks the same after every redraw
    bild->AutoRedraw_Setzen(true);
    Markenkreuz_Zeichnen(*bild, X, Y);
    Anzeigeoptionen.Zeige_Marken = JA;
    m.Marke_X[m.Marken_Index] = X;
    m.Marke_Y[m.Marken_Index] = Y;
    // The place may still hold the text of an earlier marker, as Form_Load resets just the index.
    m.Marke_Text[m.Marken_Index] = "";
    bild->Refresh();
    // Lets the cross be painted before the text box opens; user input stays queued, so no second
    // press can come in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bild->AutoRedraw_Setzen(false);
    Fenster_Zeigen(&MMtext_Fenster());
}

MMtext::MMtext() {
    constexpr int BREITE = 420, HÖHE = 180;
    Kleindialog_Einrichten(this, "MMtext", BREITE, HÖHE);
    setWindowTitle(Sprachtext(180));
    Label1 = Kleindialog_Label(this, "Label1", Sprachtext(181), 20, 14, BREITE - 40);
    TextEin = new QLineEdit(this);
    TextEin->setObjectName(QStringLiteral("TextEin"));
    TextEin->setGeometry(20, 50, BREITE - 40, 30);
    TTFert = new QPushButton(Sprachtext(8), this);
    TTFert->setObjectName(QStringLiteral("TTFert"));
    TTFert->setGeometry((BREITE - 150) / 2, HÖHE - 62, 150, 40);
    setTabOrder(TextEin, TTFert);
    TextEin->installEventFilter(new Enter_Ende(this));
    Enter_Drückt(TTFert);
    connect(TTFert, &QPushButton::clicked, this, &MMtext::TTFert_Click);
    Aktivierung_Anmelden(this, [this] { Form_Activate(); });
}

// One window serves all markers, so the text of the previous one is cleared at each activation.
void MMtext::Form_Activate() {
    Text_Setzen(TextEin, "");
    // the window is becoming the active one: its box takes the keys once it is
    TextEin->setFocus(Qt::OtherFocusReason);
}

// With a text, the first Enter only moves to the button and leaves the marker open. With an empty
// box the marker is finished without a text and the pointer is released again.
void MMtext::TextEin_Enter() {
    if (!Text_Von(TextEin).empty()) {
        // the key came to this window, so it is the active one
        TTFert->setFocus(Qt::OtherFocusReason);
        return;
    }
    hide();
    if (Marken.Marken_Index >= 0) Marken.Marke_Text[Marken.Marken_Index] = "";
    Anzeigezustand.Anzeige_Fertig = JA;
}

void MMtext::TTFert_Click() {
    hide();
    const std::string text = Text_Von(TextEin);
    auto& m = Marken;
    // An index of -1 means there is no marker to hold the text; the test keeps the write inside
    // the arrays.
    if (m.Marken_Index >= 0) {
        m.Marke_Text[m.Marken_Index] = text;
        Bildfeld* bild = Kartenbild();
        // The text is already stored here, so it is kept even when there is no picture to draw it
        // on.
        if (!text.empty() && bild) {
            bild->AutoRedraw_Setzen(true);
            Markentext_Zeichnen(*bild, m.Marke_X[m.Marken_Index], m.Marke_Y[m.Marken_Index], text);
            bild->Refresh();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            bild->AutoRedraw_Setzen(false);
        }
    }
    // Set last, so the pointer handlers stay blocked while the text is being painted.
    Anzeigezustand.Anzeige_Fertig = JA;
}

MMtext& MMtext_Fenster() {
    static MMtext* f = new MMtext;
    return *f;
}
