/*
 * Runs three dialogs that open one from another: FarbEF lists the map items, FarbPal offers
 * colours for the chosen item, and BenFarben mixes the user colours. They work on the shared
 * Programmeinstellungen: FarbEF puts the row to change into Farbziel, and FarbPal writes the
 * picked colour into that row of Farbtabelle. On the way back a dialog is activated again and
 * repaints its colours from the table. The map itself is redrawn when FarbEF is left through
 * FarbZB. While FarbEF is up, Anzeige_Fertig is 0, and both of its exits have to see that it is
 * switched on again.
 */
#include "startup/ui/Farbdialoge.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/Bildfeld.h"
#include "platform/ui/Bildschirm.h"
#include "display/ui/Karteneinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/ui/Fensteraktivierung.h"
#include "common/Records.h"
#include "startup/Voreinstellungen.h"

namespace {

QString Text(int n) { return QString::fromStdString(Sprachtexte[n]); }

constexpr Qt::WindowFlags OHNE_SYSTEMMENÜ = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

QFont Fensterschrift() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

template <class T>
T* Control(QWidget* eltern, const QString& name) {
    auto* c = new T(eltern);
    c->setObjectName(name);
    return c;
}

QColor Zeilenfarbe(int zeile) {
    const auto& t = Programmeinstellungen.Farbtabelle[zeile];
    return QColor(t[0], t[1], t[2]);
}

// Sets the colour twice: the style sheet paints the face, and the palette entry is what Knopffarbe
// reads back. Both have to be changed together.
void Knopf_Färben(QPushButton* k, QColor c) {
    QPalette p = k->palette();
    p.setColor(QPalette::Button, c);
    k->setPalette(p);
    // the face is the colour exactly: the style's focus mark (a tint over the face) is off, and
    // the focus shows as a thick frame that stands out from the colour
    const QString rahmen = c.lightness() > 127 ? QStringLiteral("black") : QStringLiteral("white");
    k->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid gray; outline: none; }"
                                    " QPushButton:focus { border: 3px solid %2; }")
                         .arg(c.name(), rahmen));
}

void Fenster_Einrichten(QWidget* w, const char* name, int breite_twips, int höhe_twips) {
    w->setObjectName(QString::fromUtf8(name));
    // Keeps these dialogs out of Qt's count of open windows, so closing one never ends the
    // application.
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->setFont(Fensterschrift());
    w->setFixedSize(Twips_Zu_Pixel(breite_twips), Twips_Zu_Pixel(höhe_twips));
    Fenster_Zentrieren(w);
}

QPointer<FarbEF> farbEF;
QPointer<FarbPal> farbPal;
QPointer<BenFarben> benFarben;

// A dialog that hides gives the activation back to the one it was opened from, as the window
// system does for an owned window (without a window manager nobody else would).
void Zurück_Zu(QWidget* w) {
    // The pointer is null when the window was not built yet or has been deleted. A window that is
    // hidden stays hidden and is not brought up by a returning dialog.
    if (w && w->isVisible()) Fenster_Zeigen(w);
}

// The items of FarbEF in the order of its buttons: the swatch and the row it sets.
struct TFarbeintrag {
    // Object name of the swatch field, not a text for the user.
    const char* Farbfeld;
    Farbzeile::Zeile Zeile;
};
// The position in this table ties the parts of a line together: entry i belongs to Label and
// Command i + 1 and to caption text 219 + i. Moving an entry means moving its language text too.
// The order of the colour rows is independent of it, because each entry names its row.
const TFarbeintrag FARBEINTRÄGE[Farbzeile::Mit_Werksfarbe] = {
    {"FarbeText", Farbzeile::Stationstext},       {"FarbeKleinste", Farbzeile::Unter_Schwelle1},
    {"Farbezweite", Farbzeile::Schwelle1_Bis_2},  {"FarbeDritte", Farbzeile::Schwelle2_Bis_3},
    {"FarbeGrößte", Farbzeile::Ab_Schwelle3},     {"FarbeLG", Farbzeile::Landgrenzen},
    {"FarbeSG", Farbzeile::Seegrenzen},           {"FarbeRiv", Farbzeile::Flüsse},
    {"FarbeBWS", Farbzeile::Wasserstraßen},       {"FarbeKüste", Farbzeile::Küste},
    {"FarbeStädte", Farbzeile::Städte},           {"FarbeUngestoert", Farbzeile::Ungestört},
    {"FarbeGestoert", Farbzeile::Gestört},        {"FarbeVersorgungsgebiet", Farbzeile::Regionen}};

// Palette buttons 45 to 50 and BenFarben's F45 to F50 show the user colours.
constexpr int ERSTER_BENUTZERKNOPF = 45;
// Button 45 gives the first user row and button 47 the row two after it, so the six user rows have
// to follow one another in the table.
int Benutzerzeile(int knopf) { return Farbzeile::Benutzerfarbe_Erste + (knopf - ERSTER_BENUTZERKNOPF); }

}  // namespace

// Meaningful once Knopf_Färben has run for the button; before that it is the palette's default
// button colour.
QColor Knopffarbe(const QPushButton* knopf) { return knopf->palette().color(QPalette::Button); }

// Computes the fixed colours of buttons 1 to 44, six to a row: greys, then red, green, blue,
// yellow, cyan and magenta in falling brightness, then black and white. Button 9 has i = 8, so row
// 1 and column 2, and rgb_stufe = 255 - 75 = 180 gives the red (180, 0, 0).
QColor Palettenfarbe(int knopf) {
    const int i = knopf - 1;
    if (knopf == 43) return QColor(0, 0, 0);
    if (knopf == 44) return QColor(255, 255, 255);
    const int reihe = i / 6, spalte = i % 6;
    if (reihe == 0) {
        // The greys are 220, 180, 140, 100 and 60; the last column goes to 0, where the formula
        // would give 20.
        const int g = spalte == 5 ? 0 : 220 - 40 * spalte;
        return QColor(g, g, g);
    }
    const int rgb_stufe = 255 - (spalte == 0 ? 0 : 35 + 40 * (spalte - 1));  // 255, 220, 180 .. 60
    // Button 27 has i = 26, so row 4 and column 2: 200 - 40 = 160 gives the yellow (160, 160, 0).
    const int mix_stufe = spalte == 0 ? 255 : 200 - 40 * (spalte - 1);      // 255, 200, 160 .. 40
    switch (reihe) {
    case 1: return QColor(rgb_stufe, 0, 0);
    case 2: return QColor(0, rgb_stufe, 0);
    case 3: return QColor(0, 0, rgb_stufe);
    case 4: return QColor(mix_stufe, mix_stufe, 0);
    case 5: return QColor(0, mix_stufe, mix_stufe);
    // Row 6, buttons 37 to 42. Numbers above 44 would end here as well, so callers take the user
    // colours from the table and do not ask this function for them.
    default: return QColor(mix_stufe, 0, mix_stufe);
    }
}

// ---------------------------------------------------------------- FarbEF

FarbEF::FarbEF() : QWidget(nullptr, OHNE_SYSTEMMENÜ) {
    Fenster_Einrichten(this, "FarbEF", 13305, 6270);
    auto* g = new QGridLayout(this);
    for (int i = 0; i < Farbzeile::Mit_Werksfarbe; ++i) {
        Label[i] = Control<QLabel>(this, QStringLiteral("Label%1").arg(i + 1));
        Farbfeld[i] = Control<QLineEdit>(this, QString::fromUtf8(FARBEINTRÄGE[i].Farbfeld));
        Farbfeld[i]->setReadOnly(true);
        // The swatch just shows a colour; without focus the Tab key moves between the buttons.
        Farbfeld[i]->setFocusPolicy(Qt::NoFocus);
        Farbfeld[i]->setFixedWidth(60);
        Command[i] = Control<QPushButton>(this, QStringLiteral("Command%1").arg(i + 1));
        // Two blocks of seven lines, each three grid columns wide: entry i = 8 lands in row 1,
        // columns 3 to 5.
        const int reihe = i % 7, spalte = (i / 7) * 3;
        g->addWidget(Label[i], reihe, spalte);
        g->addWidget(Farbfeld[i], reihe, spalte + 1);
        g->addWidget(Command[i], reihe, spalte + 2);
        // Hands over the colour row named in the table, not the button index; the two need not be
        // equal.
        connect(Command[i], &QPushButton::clicked, this, [this, i] { Item_Click(FARBEINTRÄGE[i].Zeile); });
    }
    Command15 = Control<QPushButton>(this, QStringLiteral("Command15"));
    FarbZB = Control<QPushButton>(this, QStringLiteral("FarbZB"));
    g->addWidget(Command15, 7, 0);
    g->addWidget(FarbZB, 7, 5);
    connect(Command15, &QPushButton::clicked, this, &FarbEF::Command15_Click);
    connect(FarbZB, &QPushButton::clicked, this, &FarbEF::FarbZB_Click);
    // Activation is also what shows a newly picked colour, when FarbPal hides and brings this
    // window forward.
    Aktivierung_Anmelden(this, [this] { Form_Activate(); });

    setWindowTitle(Text(96));
    for (int i = 0; i < Farbzeile::Mit_Werksfarbe; ++i) {
        Command[i]->setText(Text(217));
        Label[i]->setText(Text(219 + i));
    }
    FarbZB->setText(Text(218));
    Command15->setText(Text(7));
}

void FarbEF::Form_Activate() {
    // the map's pointer handling rests while the dialog is up
    Anzeigezustand.Anzeige_Fertig = 0;
    // Read from the table on each activation, so no dialog has to tell this one what it changed.
    for (int i = 0; i < Farbzeile::Mit_Werksfarbe; ++i) {
        QPalette p = Farbfeld[i]->palette();
        p.setColor(QPalette::Base, Zeilenfarbe(FARBEINTRÄGE[i].Zeile));
        Farbfeld[i]->setPalette(p);
    }
}

void FarbEF::Item_Click(int zeile) {
    // FarbPal learns its target from Farbziel alone, so the row has to be set before the palette
    // can take a click.
    Programmeinstellungen.Farbziel = static_cast<int16_t>(zeile);
    Fenster_Zeigen(FarbPal_Fenster());
}

// Leaves the dialog and applies the colours to the map. Form_Activate has switched the pointer
// handling off, so each branch at the end has to leave it on.
void FarbEF::FarbZB_Click() {
    hide();
    // the map window is the active one again: its legend takes the new colours
    if (FunkProg_Geladen()) FunkProg_Zeigen();
    // The map parts may not exist, so each pointer is tested before use.
    if (Bildfeld* fläche = Kartenfläche()) fläche->Refresh();
    if (Bildfeld* bild = Kartenbild()) bild->AutoRedraw_Setzen(true);
    if (Anzeigezustand.Ergebnis_Fertig == -1)
        Wertebild_Neu_Zeichnen();  // ends with the display rebuilt and the pointer handling on
    else
        Anzeigezustand.Anzeige_Fertig = -1;
}

// Leaves without redrawing the map. Colours picked so far stay in the table and in the file, and
// the pointer handling is switched on again here because no redraw does it.
void FarbEF::Command15_Click() {
    hide();
    Anzeigezustand.Anzeige_Fertig = -1;
}

// ---------------------------------------------------------------- FarbPal

FarbPal::FarbPal() : QWidget(nullptr, OHNE_SYSTEMMENÜ) {
    Fenster_Einrichten(this, "FarbPal", 8175, 9285);
    auto* l = new QVBoxLayout(this);
    Label1 = Control<QLabel>(this, QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    l->addWidget(Label1);
    auto* g = new QGridLayout;
    // All 50 buttons are made in one loop, so button k is always Command[k - 1]. The first 44 go
    // into the grid, with 43 and 44 alone in its eighth row; the user colours are placed below
    // their own caption.
    for (int k = 1; k <= 50; ++k) {
        QPushButton* b = Control<QPushButton>(this, QStringLiteral("Command%1").arg(k));
        b->setFixedSize(Twips_Zu_Pixel(1200), Twips_Zu_Pixel(480));
        Command[k - 1] = b;
        // k is captured by value, so each button keeps its own number after the loop has moved on.
        connect(b, &QPushButton::clicked, this, [this, k] { Farbe_Click(k); });
        if (k <= 44) g->addWidget(b, (k - 1) / 6, (k - 1) % 6);
    }
    l->addLayout(g);
    Label2 = Control<QLabel>(this, QStringLiteral("Label2"));
    l->addWidget(Label2);
    auto* benutzer = new QHBoxLayout;
    for (int k = ERSTER_BENUTZERKNOPF; k <= 50; ++k) benutzer->addWidget(Command[k - 1]);
    l->addLayout(benutzer);
    l->addStretch();
    auto* knöpfe = new QHBoxLayout;
    FaPaZ = Control<QPushButton>(this, QStringLiteral("FaPaZ"));
    Command51 = Control<QPushButton>(this, QStringLiteral("Command51"));
    knöpfe->addWidget(FaPaZ);
    knöpfe->addStretch();
    knöpfe->addWidget(Command51);
    l->addLayout(knöpfe);
    connect(FaPaZ, &QPushButton::clicked, this, [this] {
        // Hidden first, so that FarbEF is in front when it is activated; nothing is stored on this
        // way out.
        hide();
        Zurück_Zu(farbEF);
    });
    // The palette stays visible behind BenFarben, which is the condition for Zurück_Zu to bring it
    // forward again.
    connect(Command51, &QPushButton::clicked, this, [] { Fenster_Zeigen(BenFarben_Fenster()); });
    Aktivierung_Anmelden(this, [this] { Form_Activate(); });

    setWindowTitle(Text(233));
    Label1->setText(Text(234));
    Label2->setText(Text(235));
    FaPaZ->setText(Text(7));
    Command51->setText(Text(236));
}

// Repaints on each activation because the user colours may have been changed in BenFarben
// meanwhile. The first 44 are computed and come out the same each time.
void FarbPal::Form_Activate() {
    for (int k = 1; k <= 44; ++k) Knopf_Färben(Command[k - 1], Palettenfarbe(k));
    for (int k = ERSTER_BENUTZERKNOPF; k <= 50; ++k) Knopf_Färben(Command[k - 1], Zeilenfarbe(Benutzerzeile(k)));
}

void FarbPal::Farbe_Click(int knopf) {
    auto& e = Programmeinstellungen;
    // Points into the table itself, so the assignments below change the setting at once. Farbziel
    // must hold a valid row, which FarbEF::Item_Click sets before it opens this dialog.
    uint8_t* ziel = e.Farbtabelle[e.Farbziel];
    if (knopf < ERSTER_BENUTZERKNOPF) {
        const QColor c = Palettenfarbe(knopf);
        ziel[0] = static_cast<uint8_t>(c.red());
        ziel[1] = static_cast<uint8_t>(c.green());
        ziel[2] = static_cast<uint8_t>(c.blue());
    } else {
        // a copy of the user colour as it is now, not a reference to its row
        for (int k = 0; k < 3; ++k) ziel[k] = e.Farbtabelle[Benutzerzeile(knopf)][k];
    }
    // Saved after the row is complete, so a pick is in the file without a separate save button.
    Voreinstellungen_Speichern();
    hide();
    // Brings FarbEF forward, whose activation then shows the new colour in its swatch.
    Zurück_Zu(farbEF);
}

// ---------------------------------------------------------------- BenFarben

BenFarben::BenFarben() : QWidget(nullptr, OHNE_SYSTEMMENÜ) {
    Fenster_Einrichten(this, "BenFarben", 10035, 9870);
    Label1 = Control<QLabel>(this, QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Lrot = Control<QLabel>(this, QStringLiteral("Lrot"));
    Lgrün = Control<QLabel>(this, QStringLiteral("Lgrün"));
    Lblau = Control<QLabel>(this, QStringLiteral("Lblau"));
    auto Leiste = [this](const char* name) {
        auto* s = Control<QScrollBar>(this, QString::fromUtf8(name));
        s->setOrientation(Qt::Vertical);
        // One bar step is one step of a colour byte, so the conversions to uint8_t further down
        // lose nothing.
        s->setRange(0, 255);
        s->setPageStep(10);
        s->setMinimumHeight(300);
        return s;
    };
    VScrollrot = Leiste("VScrollrot");
    VScrollgrün = Leiste("VScrollgrün");
    VScrollblau = Leiste("VScrollblau");
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    auto* mitte = new QHBoxLayout;
    auto* knopfspalte = new QVBoxLayout;
    for (int i = 0; i < 6; ++i) {
        F[i] = Control<QPushButton>(this, QStringLiteral("F%1").arg(ERSTER_BENUTZERKNOPF + i));
        F[i]->setFixedSize(Twips_Zu_Pixel(1200), Twips_Zu_Pixel(480));
        knopfspalte->addWidget(F[i]);
        // Passes the table row, while the button itself is found again as row minus
        // Benutzerfarbe_Erste.
        connect(F[i], &QPushButton::clicked, this, [this, i] { F_Click(Farbzeile::Benutzerfarbe_Erste + i); });
    }
    knopfspalte->addStretch();
    mitte->addLayout(knopfspalte);
    QScrollBar* leisten[3] = {VScrollrot, VScrollgrün, VScrollblau};
    QLabel* köpfe[3] = {Lrot, Lgrün, Lblau};
    for (int k = 0; k < 3; ++k) {
        auto* spalte = new QVBoxLayout;
        spalte->addWidget(köpfe[k], 0, Qt::AlignHCenter);
        spalte->addWidget(leisten[k], 1, Qt::AlignHCenter);
        mitte->addLayout(spalte);
        connect(leisten[k], &QScrollBar::valueChanged, this, [this, k] { Scroll_Change(k); });
        // Bars and captions stay hidden until F_Click has chosen a row, because before that there
        // is no colour for them to change.
        leisten[k]->hide();
        köpfe[k]->hide();
    }
    mitte->addStretch();  // the user colours stay on the left while the bars are hidden
    l->addLayout(mitte, 1);
    auto* knöpfe = new QHBoxLayout;
    Command2 = Control<QPushButton>(this, QStringLiteral("Command2"));
    Command1 = Control<QPushButton>(this, QStringLiteral("Command1"));
    knöpfe->addWidget(Command2);
    knöpfe->addStretch();
    knöpfe->addWidget(Command1);
    l->addLayout(knöpfe);
    connect(Command1, &QPushButton::clicked, this, &BenFarben::Command1_Click);
    // Leaves without writing the file. Colours already moved stay in the table, and the palette
    // shows them when it is activated.
    connect(Command2, &QPushButton::clicked, this, [this] {
        hide();
        Zurück_Zu(farbPal);
    });

    // Gives the buttons their first colours; from then on Scroll_Change repaints the button whose
    // colour is being moved.
    for (int i = 0; i < 6; ++i) Knopf_Färben(F[i], Zeilenfarbe(Farbzeile::Benutzerfarbe_Erste + i));
    setWindowTitle(Text(235));
    Label1->setText(Text(237));
    Command1->setText(Text(218));
    Command2->setText(Text(7));
    Lrot->setText(Text(238));
    Lgrün->setText(Text(239));
    Lblau->setText(Text(240));
}

void BenFarben::F_Click(int zeile) {
    // Has to be set before the bars are moved below, because Scroll_Change takes the row it writes
    // to from here.
    Programmeinstellungen.Benutzerfarbe_Zeile = static_cast<int16_t>(zeile);
    for (QWidget* w : std::initializer_list<QWidget*>{Lrot, Lgrün, Lblau, VScrollrot, VScrollgrün, VScrollblau}) w->show();
    const auto& t = Programmeinstellungen.Farbtabelle[zeile];
    // A vertical bar has its minimum at the top, so the values are mirrored: red 200 puts the bar
    // at 55, and moving it up makes the colour brighter. A setValue that changes the bar calls
    // Scroll_Change immediately, while the bars after it still show the colour chosen before.
    VScrollrot->setValue(255 - t[0]);
    VScrollgrün->setValue(255 - t[1]);
    VScrollblau->setValue(255 - t[2]);
}

void BenFarben::Scroll_Change(int komponente) {
    const int zeile = Programmeinstellungen.Benutzerfarbe_Zeile;
    if (zeile < Farbzeile::Benutzerfarbe_Erste || zeile > Farbzeile::Benutzerfarbe_Letzte) return;  // no user colour chosen yet
    // Shows the mixture of all three bars as a preview on the button. While F_Click sets the bars
    // one after another this can be a mixed colour for a moment; the last bar that changes leaves
    // the right one.
    Knopf_Färben(F[zeile - Farbzeile::Benutzerfarbe_Erste], QColor(255 - VScrollrot->value(), 255 - VScrollgrün->value(), 255 - VScrollblau->value()));
    QScrollBar* leisten[3] = {VScrollrot, VScrollgrün, VScrollblau};
    // Writes just the component whose bar moved. Writing all three would let the first setValue in
    // F_Click overwrite green and blue of the new row with those of the former one.
    Programmeinstellungen.Farbtabelle[zeile][komponente] = static_cast<uint8_t>(255 - leisten[komponente]->value());
}

// The colours are already in the table from scrolling; this button adds the write to the file. The
// bars are hidden so that the next opening starts again with the choice of a user colour.
void BenFarben::Command1_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{VScrollrot, VScrollgrün, VScrollblau, Lrot, Lgrün, Lblau}) w->hide();
    hide();
    Voreinstellungen_Speichern();
    Zurück_Zu(farbPal);
}

// ---------------------------------------------------------------- entry points

FarbEF* FarbEF_Fenster() {
    // Built on first use and kept after hiding; when the window has been deleted the QPointer is
    // null and a new one is made.
    if (!farbEF) farbEF = new FarbEF;
    return farbEF;
}
FarbPal* FarbPal_Fenster() {
    if (!farbPal) farbPal = new FarbPal;
    return farbPal;
}
BenFarben* BenFarben_Fenster() {
    if (!benFarben) benFarben = new BenFarben;
    return benFarben;
}

void FarbEF_Zeigen() { Fenster_Zeigen(FarbEF_Fenster()); }

void Farbdialoge_Verbergen() {
    // A dialog that was never opened has a null pointer and is passed over. Hiding here leaves
    // Anzeige_Fertig as it is, unlike the two buttons of FarbEF.
    for (QWidget* w : std::initializer_list<QWidget*>{farbEF, farbPal, benFarben})
        if (w) w->hide();
}
