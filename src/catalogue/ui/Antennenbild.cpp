/*
 * Draws one catalogue pattern as a polar diagram in a window that is built on first use and
 * afterwards hidden and shown again. An activation takes the name selected in the catalogue
 * window, reads its file, places the labels and then draws grid and curve on the persistent
 * surface. Positions are worked out in twips and turned into pixels only when a widget is placed
 * or a line is drawn. Printing and saving share one path: the back button is hidden, the window is
 * captured into Picture1, and the button returns.
 */
#include "catalogue/ui/Antennenbild.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <cmath>

#include "catalogue/Antennenbild.h"
#include "catalogue/Antennendatei.h"
#include "catalogue/ui/Antennenkatalog.h"
#include "platform/Meldungen.h"
#include "platform/ui/Bildfeld.h"
#include "platform/ui/Aufnahme.h"
#include "platform/ui/Bildschirm.h"
#include "display/ui/Karteneinstiege.h"
#include "platform/ui/Fensteraktivierung.h"
#include "common/Helfer.h"
#include "common/Records.h"

namespace {

// Set on the first call of Antennen_Bild_Fenster; later calls hand out the same window, so the
// last diagram and Skala survive hiding.
Antennen_Bild* geladen = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }
int Px(double twips) { return Twips_Zu_Pixel(twips); }

// Screen width and height in twips, read afresh at every load and activation.
void Schirm(double& W, double& H) {
    int b = 0, h = 0;
    Bildschirmgröße(b, h);
    W = Pixel_Zu_Twips(b);
    H = Pixel_Zu_Twips(h);
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, Qt::Alignment ausrichtung, bool fett) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromUtf8(name));
    // Catalogue names are file names; as plain text, one that looks like markup is shown as it is
    // written.
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(ausrichtung | Qt::AlignVCenter);
    QFont f = Programmschrift(Bildschirmmaße.Schriftgröße);
    f.setBold(fett);
    l->setFont(f);
    // labels stand on the system's highlight-text colour
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::HighlightedText));
    l->setPalette(p);
    // The Window colour set above is painted only with this switched on; otherwise the grid lines
    // would show through behind the text.
    l->setAutoFillBackground(true);
    return l;
}

void Platz(QWidget* w, double links, double oben, double breite, double höhe) {
    w->setGeometry(Px(links), Px(oben), Px(breite), Px(höhe));
}

}  // namespace

// These flags leave a title bar without a close box, so ABZur is the way out, and it hides the
// window instead of destroying it.
Antennen_Bild::Antennen_Bild() : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Antennen_Bild"));
    double W, H;
    Schirm(W, H);
    move(0, 0);  // the outer window, title included, at the corner
    resize(Px(W), Px(0.95 * H));
    setWindowTitle(Q(Sprachtexte[259]));

    BildM = menuBar()->addMenu(Q(Sprachtexte[91]));
    BildM->setObjectName(QStringLiteral("BildM"));
    BildDruck = BildM->addAction(Q(Sprachtexte[92]));
    BildDruck->setObjectName(QStringLiteral("BildDruck"));
    BildSpeichern = BildM->addAction(Q(Sprachtexte[93]));
    BildSpeichern->setObjectName(QStringLiteral("BildSpeichern"));

    Fläche = new Bildfeld(this);
    Fläche->setObjectName(QStringLiteral("Fläche"));
    Fläche->BackColor = Qt::white;
    Fläche->ForeColor = Qt::black;
    Fläche->AutoRedraw_Setzen(true);
    setCentralWidget(Fläche);

    // Button and labels are children of the drawing surface: they lie above the drawing and are
    // placed in its coordinates, the same ones the grid uses.
    ABZur = new QPushButton(Q(Sprachtexte[7]), Fläche);
    ABZur->setObjectName(QStringLiteral("ABZur"));
    ABZur->setFont(Programmschrift(Bildschirmmaße.Schriftgröße));
    Platz(ABZur, 0.01 * W, 0.8 * H, 0.065 * W, 0.035 * H);

    const auto links = Qt::AlignLeft, mitte = Qt::AlignHCenter, rechts = Qt::AlignRight;
    Label1 = Beschriftung(Fläche, "Label1", QString(), links, true);
    for (int k = 0; k < 36; ++k)
        Label2[static_cast<size_t>(k)] = Beschriftung(Fläche, ("Label2_" + std::to_string(k)).c_str(), QString(), mitte, false);
    Label3 = Beschriftung(Fläche, "Label3", QStringLiteral("0"), rechts, false);
    Label4 = Beschriftung(Fläche, "Label4", QStringLiteral("3"), rechts, false);
    for (int i = 0; i < 7; ++i)
        Ringwerte[static_cast<size_t>(i)] =
            Beschriftung(Fläche, ("Label" + std::to_string(5 + i)).c_str(), QString::number(10 * (i + 1)), rechts, false);
    Label13 = Beschriftung(Fläche, "Label13", QStringLiteral("dB"), links, false);
    // without a diagram the labels have no place yet
    for (QLabel* l : findChildren<QLabel*>()) l->hide();

    connect(ABZur, &QPushButton::clicked, this, &Antennen_Bild::ABZur_Click);
    connect(BildDruck, &QAction::triggered, this, &Antennen_Bild::BildDruck_Click);
    connect(BildSpeichern, &QAction::triggered, this, &Antennen_Bild::BildSpeichern_Click);
}

Antennen_Bild::~Antennen_Bild() {
    // The children are deleted by the base class, after this class's own part is gone. Cutting
    // their connections first keeps a late signal from calling a handler of a half-destroyed
    // window.
    for (QObject* o : findChildren<QObject*>()) o->disconnect(this);
}

// Everything that can fail comes before Cls, so after an unreadable file the old diagram, its
// labels and Skala stay together unchanged.
void Antennen_Bild::Zeichnen(const std::string& name) {
    const std::string pfad = Antennenkatalog_Pfad(name);
    std::array<float, 3600> A{};
    std::string grund;
    switch (Diagrammdatei_Lesen(pfad, A, grund)) {
    case Diagrammlesung::Gelesen: break;
    case Diagrammlesung::Nicht_Zu_Öffnen: return Meldung(Sprachtexte[267] + "\r\n" + pfad + "\r\n" + grund);
    case Diagrammlesung::Nicht_Zu_Lesen: return Meldung(Sprachtexte[268] + "\r\n" + pfad + "\r\n" + grund);
    }
    const float amax = Diagramm_Maximum(A);

    Bildfeld& b = *Fläche;
    b.Cls();
    double W, H;
    // Measured again for this drawing, so rings and labels follow a changed screen size; the
    // window itself keeps the size it got in the constructor.
    Schirm(W, H);
    const Diagrammmaße m = Diagramm_Maße(W, H);
    const int16_t S = Skalenende(amax);
    Skala = S;
    const double Mx = m.Mx, My = m.My, R = m.R;

    Label1->setText(Q(name));
    Platz(Label1, 0.01 * W, 0.02 * H, 0.2 * W, 0.02 * H);
    Label1->show();
    for (int k = 0; k < 36; ++k) {
        // 0° points up and the angles run clockwise, because x takes the sine and y, which grows
        // downwards, subtracts the cosine. At k = 9 the sine is 1, and the label 90° stands to the
        // right of the centre. The distance 1.1 R keeps the labels outside the radial lines, which
        // end at 1.05 R; half of width and height is subtracted to centre each label on its point.
        const double theta = 10.0 * k;
        const double px = Mx + std::floor(Sin_Grad(theta) * 1.1 * R);
        const double py = My - std::floor(Cos_Grad(theta) * 1.1 * R);
        QLabel* l = Label2[static_cast<size_t>(k)];
        Platz(l, px - 0.014 * W, py - 0.01 * H, 0.028 * W, 0.02 * H);
        l->setText(QString::number(10 * k) + QStringLiteral("°"));
        l->show();
    }
    // The dB labels stand in one row just below the horizontal axis, left of the centre. Each
    // number's box ends 0.002 W before its ring, so the right-aligned figure does not touch the
    // line. The 0 belongs to the outer circle, and larger values lie further in.
    const double oben = My + 0.001 * H, höhe = 0.02 * H;
    Platz(Label13, Mx - 13.0 * R / S + 0.003 * W, oben, 0.02 * W, höhe);
    Platz(Label3, (Mx - R) - 0.012 * W, oben, 0.01 * W, höhe);
    Platz(Label4, Mx - Ringradius(m, S, 3) - 0.012 * W, oben, 0.01 * W, höhe);
    for (QLabel* l : {Label13, Label3, Label4}) l->show();
    for (int i = 0; i < 7; ++i) {
        const int k = 10 * (i + 1);
        QLabel* l = Ringwerte[static_cast<size_t>(i)];
        Platz(l, Mx - Ringradius(m, S, k) - 0.022 * W, oben, 0.02 * W, höhe);
        // Numbers too near the centre would run into the "dB" label, which starts about 13/S of
        // the radius from it. With S = 40 the limit is 27: 10 and 20 are shown, 30 and above are
        // hidden. Since S changes with the pattern, visibility is set both ways at every drawing.
        l->setVisible(k <= S - 13);
    }

    // the grid; twips to pixels
    const int cx = Px(Mx), cy = Px(My);
    const QColor schwarz(0, 0, 0), grau(120, 120, 120);
    b.Circle(cx, cy, Px(R), schwarz);
    b.Line(cx, Px(My - 1.05 * R), cx, Px(My + 1.05 * R), schwarz);
    b.Line(Px(Mx - 1.05 * R), cy, Px(Mx + 1.05 * R), cy, schwarz);
    b.Circle(cx, cy, Px(Ringradius(m, S, 3)), grau);
    // Rings go closer to the centre than their numbers: with S = 40 the limit is 37, so the 30
    // ring is drawn although its number is hidden.
    for (int k = 10; k <= 80 && k <= S - 3; k += 10) b.Circle(cx, cy, Px(Ringradius(m, S, k)), schwarz);
    for (int k = 0; k < 36; ++k) {
        const double theta = 10.0 * k;
        // The lines start at R/27 instead of at the centre, where 36 of them would merge into a
        // blot.
        b.Line(Px(Mx + std::floor(Sin_Grad(theta) * R / 27)), Px(My - std::floor(R * Cos_Grad(theta) / 27)),
               Px(Mx + std::floor(Sin_Grad(theta) * 1.05 * R)), Px(My - std::floor(Cos_Grad(theta) * 1.05 * R)), schwarz);
    }

    // the pattern: 3600 segments, closed
    std::array<Kurvenpunkt, 3600> P;
    Diagrammpunkte(A, m, S, P);
    for (size_t i = 0; i < P.size(); ++i) {
        const Kurvenpunkt& a = P[i];
        // The modulo closes the curve: for i = 3599 the end point is P[0].
        const Kurvenpunkt& e = P[(i + 1) % P.size()];
        b.Line(Px(a.x), Px(a.y), Px(e.x), Px(e.y), schwarz);
    }
    // a line leaves out its end point; the closing point belongs to the curve
    b.PSet(Px(P[0].x), Px(P[0].y), schwarz);
}

void Antennen_Bild::ABZur_Click() { hide(); }

// The button lies on the captured surface and would appear in the picture. Hiding it only requests
// a repaint, so the pending events must run before the capture; user input is held back meanwhile,
// so that no second click starts another capture in between.
void Antennen_Bild::BildSpeichern_Click() {
    ABZur->hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Picture1 = Formular_Aufnehmen(this);
    const std::string pfad = Pfade.Ergebnispfad + "/Antenna.BMP";
    const bool gut = Bild_Ablegen(Picture1, pfad, "BMP");
    // Back before the message, so the window is complete again while the user reads it, whether or
    // not the file was written.
    ABZur->show();
    if (gut)
        Meldung(Sprachtexte[269]);
    else
        Meldung(Sprachtexte[275] + " " + pfad);
}

// Same order as for saving: hide, let the repaint happen, capture, and only then print from
// Picture1.
void Antennen_Bild::BildDruck_Click() {
    ABZur->hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Picture1 = Formular_Aufnehmen(this);
    Bild_Auf_Aktuellem_Drucker(Picture1);
    ABZur->show();
}

Antennen_Bild& Antennen_Bild_Fenster() {
    if (!geladen) {
        geladen = new Antennen_Bild;
        // Asking Antennenkatalog_Geladen first matters: Antennenkatalog_Fenster would otherwise
        // create the catalogue window just to read a selection. Without a catalogue the name is
        // empty.
        Aktivierung_Anmelden(geladen, [f = geladen] {
            f->Zeichnen(Antennenkatalog_Geladen() ? Antennenkatalog_Fenster().Auswahl() : std::string());
        });
    }
    return *geladen;
}

// No name is passed on; the activation callback fetches the selection and does the drawing.
void Antennen_Bild_Zeigen() { Fenster_Zeigen(&Antennen_Bild_Fenster()); }
