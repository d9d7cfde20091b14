/*
 * Builds and runs the map window: the constructor creates the controls, Form_Load gives them their
 * fixed places and captions, and Form_Activate refreshes the station panel, legend and scale each
 * time the window is turned to. At most one window is loaded; geladen holds it, and the free
 * functions at the end reach its picture, timers and panel through that pointer. For a single
 * station the user first chooses its position, by button or by a click on the surface, and that
 * choice starts the run. The menu states are kept in Kartenmenüs and reach the window through its
 * Geändert callback. Leaving the display resets the shared flags, hides the dialogs, closes the
 * run's files and only then lets the window go.
 */
#include "display/ui/FunkProg.h"

#include "display/ui/Ansichtsdialoge.h"
#include "display/ui/Darstellung.h"
#include "display/ui/Einzelergebnis.h"
#include "display/ui/Kartendialoge.h"
#include "display/ui/Kartenausgabe.h"
#include "display/ui/Kartenhilfe.h"
#include "engine/Modelle.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "display/Kartenlayout.h"
#include "display/Kartenmenüs.h"
#include "platform/ui/Fensteraktivierung.h"
#include "display/ui/Anzeigeanschluss.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "platform/ui/Steuerereignisse.h"
#include "run/Mehrfachlauf.h"
#include "common/Koordinatentexte.h"
#include "common/Records.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

// Null while no window is loaded. It is set after the constructor has returned, so during
// Form_Load FunkProg_Geladen still says false and Kartenbild gives null.
FunkProg* geladen = nullptr;

// The report template in the current folder; the document menu follows its presence.
constexpr const char* BERICHTSVORLAGE = "Quor.dotx";

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Text(int n) { return Q(Sprachtexte[n]); }

// Positions and sizes are fractions of the screen; a control stands at the nearest whole pixel.
int Px(double v) { return static_cast<int>(std::lround(v)); }
// Each value is rounded on its own: at a width of 1366, 0.25 * W = 341.5 becomes 342 and 0.3 * W =
// 409.8 becomes 410.
void Platz(QWidget* w, double links, double oben, double breite, double höhe) {
    w->setGeometry(Px(links), Px(oben), Px(breite), Px(höhe));
}
// Moves sideways only. The row is fixed in Form_Load, while the panel's left edge is known only at
// activation.
void Links_Setzen(QWidget* w, double links) { w->move(Px(links), w->y()); }

// A row holds red, green and blue in this order, each from 0 to 255 as QColor expects.
QColor Farbe(int zeile) {
    const auto& f = Programmeinstellungen.Farbtabelle[zeile];
    return QColor(f[0], f[1], f[2]);
}

QFont Tafelschrift(int größe) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    f.setPointSize(std::max(größe, 1));
    return f;
}

// Changes the size alone; family and weight stay as the widget has them.
void Schriftgröße_Setzen(QWidget* w, int größe) {
    QFont f = w->font();
    f.setPointSize(std::max(größe, 1));
    w->setFont(f);
}

// WindowText is the palette role a QLabel draws its text in.
void Vordergrund(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

void Hintergrund(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    // A child widget does not paint its own background by default; without this the palette colour
    // would not show.
    w->setAutoFillBackground(true);
}

// Background of the window and its labels: the system's highlight-text colour.
QColor Fensterfarbe() { return QApplication::palette().color(QPalette::HighlightedText); }

}  // namespace

// Function objects and not plain calls, so the steps that end the program and start a run can be
// exchanged without touching the handlers that call them.
std::function<void()> FunkProg::Programmende = [] { QCoreApplication::exit(0); };
std::function<void()> FunkProg::Laufstart = [] { Berechnung_Starten(); };

// The label becomes a child of Fläche, so Fläche must exist before the first call, and all label
// positions are pixels of that surface. Qt deletes the labels together with it.
QLabel* FunkProg::Beschriftung(const char* name) {
    auto* l = new QLabel(Fläche);
    l->setObjectName(QString::fromUtf8(name));
    Hintergrund(l, Fensterfarbe());
    return l;
}

FunkProg::FunkProg() {
    setObjectName(QStringLiteral("FunkProg"));
    // no system menu and no close box: the display is left only through the menus
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Closing this window must not end the program, since EineNeu_Click and Mehr_Click unload it
    // and go on in another window.
    setAttribute(Qt::WA_QuitOnClose, false);

    Fläche = new Bildfeld(this);
    Fläche->setObjectName(QStringLiteral("Fläche"));
    Fläche->BackColor = Fensterfarbe();
    setCentralWidget(Fläche);
    // As a child of Fläche the picture receives the pointer events over itself, while the surface
    // receives those around it. The two are connected to different handlers below.
    PictFst = new Bildfeld(Fläche);
    PictFst->setObjectName(QStringLiteral("PictFst"));
    PictFst->Schrift = Kartenschrift();

    // menu bar
    Prg = menuBar()->addMenu(QString());
    PEnd = Prg->addAction(QString());
    FPBD = menuBar()->addMenu(QString());
    BDRU = FPBD->addAction(QString());
    BSPU = FPBD->addAction(QString());
    InWW = FPBD->addAction(QString());
    // Added to the bar itself and not to a menu, so a click triggers it at once. The captions are
    // empty until Form_Load sets them.
    Darst = menuBar()->addAction(QString());
    Farben = menuBar()->addAction(QString());
    Schwellen = menuBar()->addAction(QString());
    VKrei = menuBar()->addAction(QString());
    FPHelp = menuBar()->addAction(QString());
    NeuEin = menuBar()->addMenu(QString());
    EineNeu = NeuEin->addAction(QString());
    Mehr = NeuEin->addAction(QString());
    Bilderwahl = menuBar()->addAction(QString());

    // title line, position choice, counter
    LabProgN = Beschriftung("LabProgN");
    VLab = Beschriftung("VLab");
    VNLab = Beschriftung("VNLab");
    LabTxN = Beschriftung("LabTxN");
    FPTxNam = Beschriftung("FPTxNam");
    LabZähler = Beschriftung("LabZähler");
    LabSePos = Beschriftung("LabSePos");
    SePosM = new QPushButton(Fläche);
    SePosM->setObjectName(QStringLiteral("SePosM"));
    SePosW = new QPushButton(Fläche);
    SePosW->setObjectName(QStringLiteral("SePosW"));
    LabSePosMan = Beschriftung("LabSePosMan");
    // it stands on the frame's bottom line: no background of its own, so the line shows through
    LabSePosMan->setAutoFillBackground(false);
    LabSePosMan->hide();

    // side panel
    LabTxKt = Beschriftung("LabTxKt");
    LabTxKoo = Beschriftung("LabTxKoo");
    LabAntH = Beschriftung("LabAntH");
    LabTxAhT = Beschriftung("LabTxAhT");
    LabTxAhW = Beschriftung("LabTxAhW");
    LabRxAhT = Beschriftung("LabRxAhT");
    LabRxAhW = Beschriftung("LabRxAhW");
    LabMSLTxt = Beschriftung("LabMSLTxt");
    LabMSLET = Beschriftung("LabMSLET");
    LabMSLEW = Beschriftung("LabMSLEW");
    LabMSLDT = Beschriftung("LabMSLDT");
    LabMSLDW = Beschriftung("LabMSLDW");
    LabFreT = Beschriftung("LabFreT");
    LabFreW = Beschriftung("LabFreW");
    LabLstgT = Beschriftung("LabLstgT");
    LabLstgW = Beschriftung("LabLstgW");
    LabKaDT = Beschriftung("LabKaDT");
    LabKaDW = Beschriftung("LabKaDW");
    LabAGwT = Beschriftung("LabAGwT");
    LabAGwW = Beschriftung("LabAGwW");
    LabHoAntTÜT = Beschriftung("LabHoAntTÜT");
    LabHATT = Beschriftung("LabHATT");
    LabHAntW = Beschriftung("LabHAntW");
    LabAzimT = Beschriftung("LabAzimT");
    LabAzimW = Beschriftung("LabAzimW");
    LabVAntÜT = Beschriftung("LabVAntÜT");
    LabVATT = Beschriftung("LabVATT");
    LabVAntW = Beschriftung("LabVAntW");
    LabElevT = Beschriftung("LabElevT");
    LabElevW = Beschriftung("LabElevW");
    LabOpt1T = Beschriftung("LabOpt1T");
    LabOpt1W = Beschriftung("LabOpt1W");

    // legend and scale
    LabSchwÜ = Beschriftung("LabSchwÜ");
    LabKleinste = Beschriftung("LabKleinste");
    LabMittlere = Beschriftung("LabMittlere");
    LabZweite = Beschriftung("LabZweite");
    LabGrößte = Beschriftung("LabGrößte");
    // Names and member addresses run in parallel, so entry i of both lists must mean the same box.
    const char* kastennamen[] = {"Kleinste", "Mittlere", "Zweite", "Größte"};
    QFrame** kästen[] = {&Kleinste, &Mittlere, &Zweite, &Größte};
    for (int i = 0; i < 4; ++i) {
        auto* k = new QFrame(Fläche);
        k->setObjectName(QString::fromUtf8(kastennamen[i]));
        k->setFrameStyle(QFrame::Box | QFrame::Plain);
        k->setEnabled(false);
        *kästen[i] = k;
    }
    LabMaßstab = Beschriftung("LabMaßstab");
    LabSuche = Beschriftung("LabSuche");
    LabSuche->hide();

    // graticule labels
    for (int i = 0; i < 16; ++i) {
        // The sixteen labels of a set share one object name, so a search by name cannot tell them
        // apart; use the array index.
        LabNS[i] = Beschriftung("LabNS");
        LabNS[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        LabEWU[i] = Beschriftung("LabEWU");
        LabEWU[i]->setAlignment(Qt::AlignCenter);
        LabEWO[i] = Beschriftung("LabEWO");
        LabEWO[i]->setAlignment(Qt::AlignCenter);
    }

    connect(PEnd, &QAction::triggered, this, &FunkProg::PEnd_Click);
    connect(BDRU, &QAction::triggered, this, &FunkProg::BDRU_Click);
    connect(BSPU, &QAction::triggered, this, &FunkProg::BSPU_Click);
    connect(InWW, &QAction::triggered, this, &FunkProg::InWW_Click);
    connect(Darst, &QAction::triggered, this, &FunkProg::Darst_Click);
    connect(Farben, &QAction::triggered, this, &FunkProg::Farben_Click);
    connect(Schwellen, &QAction::triggered, this, &FunkProg::Schwellen_Click);
    connect(VKrei, &QAction::triggered, this, &FunkProg::VKrei_Click);
    connect(FPHelp, &QAction::triggered, this, &FunkProg::FPHelp_Click);
    connect(EineNeu, &QAction::triggered, this, &FunkProg::EineNeu_Click);
    connect(Mehr, &QAction::triggered, this, &FunkProg::Mehr_Click);
    connect(Bilderwahl, &QAction::triggered, this, &FunkProg::Bilderwahl_Click);
    connect(SePosM, &QPushButton::clicked, this, &FunkProg::SePosM_Click);
    connect(SePosW, &QPushButton::clicked, this, &FunkProg::SePosW_Click);
    connect(Fläche, &Bildfeld::mausGedrueckt, this, &FunkProg::Form_MouseDown);
    // The first two arguments are dropped: for a move only the position matters.
    connect(Fläche, &Bildfeld::mausBewegt, this, [](int, int, double x, double y) { FunkProg_MouseMove(x, y); });
    connect(PictFst, &Bildfeld::mausBewegt, this, [](int, int, double x, double y) { PictFst_MouseMove(x, y); });
    connect(PictFst, &Bildfeld::mausGedrueckt, this,
            [](int knopf, int, double x, double y) { PictFst_MouseDown(knopf, x, y); });
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
    // The timers get their interval of 10 ms here but are not started. Kartentimer hands them out
    // to the passes.
    for (QTimer* t : {Timer1, Timer2, Timer3}) t->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &FunkProg::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &FunkProg::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &FunkProg::Timer3_Timer);
    // The callback holds this window's pointer, so it has to be cleared before the window goes;
    // FunkProg_Entladen and the destructor see to that.
    Kartenmenüs.Geändert = [this] { Menüs_Anwenden(); };

    // Comes last, because it sets fonts, places and captions of the controls created above, and
    // menu changes it causes need the callback in place.
    Form_Load();
}

FunkProg::~FunkProg() {
    Ereignisse_Trennen(this);  // no handler of the window while its controls go
    // After FunkProg_Entladen the object is deleted only later, and a new window may be loaded by
    // then. In that case geladen points to the new one, and neither it nor its Geändert callback
    // may be cleared here.
    if (geladen == this) geladen = nullptr;
    if (!geladen) Kartenmenüs.Geändert = nullptr;
}

// Does the part of the layout that depends on the screen and the number of stations, once for each
// window. What depends on Tafel_Links or on the current station waits for Form_Activate.
void FunkProg::Form_Load() {
    const auto& b = Bildschirmmaße;
    const double W = b.Bildschirmbreite, H = b.Bildschirmhöhe;
    const int F = b.Schriftgröße;

    move(0, 0);
    resize(b.Bildschirmbreite, b.Bildschirmhöhe);
    Fläche->Bildgröße_Festlegen(b.Bildschirmbreite, b.Bildschirmhöhe);
    Fläche->AutoRedraw_Setzen(true);
    PictFst->hide();

    Anzeigeoptionen.Zeige_Marken = 0;
    // -1 means no marker is set; the first click on the map raises it to 0.
    Marken.Marken_Index = -1;
    MML_Freigeben(false);
    Kartenmenüs_Geladen();

    // Gives the same bold font to all labels, the graticule labels included. Labels with a font of
    // their own, such as LabProgN and LabSePos, have to be set after this loop.
    for (QLabel* l : findChildren<QLabel*>()) l->setFont(Tafelschrift(F));
    LabProgN->setFont(Tafelschrift(b.Schriftgröße_Groß));

    Platz(LabProgN, 0.25 * W, 0.007 * H, 0.3 * W, 0.03 * H);
    LabProgN->setText(Text(103));
    Platz(VLab, 0.58 * W, 0.01 * H, 0.15 * W, 0.025 * H);
    VLab->setText(Text(21));
    Platz(VNLab, 0.74 * W, 0.01 * H, 0.1 * W, 0.025 * H);
    VNLab->setText(Q(Versionstext()));
    Platz(LabTxN, 0.01 * W, 0.042 * H, 0.2 * W, 0.025 * H);
    LabTxN->setText(Text(104));
    Platz(FPTxNam, 0.21 * W, 0.042 * H, 0.78 * W, 0.025 * H);
    Vordergrund(FPTxNam, Farbe(Farbzeile::Stationstext));

    // the position choice keeps its design font, only in the panel's size
    QWidget* wahl[] = {LabSePos, SePosM, SePosW};
    // Only a single station is offered the choice of position. With any other number the three
    // controls are hidden and the station counter appears.
    if (Laufparameter.Anzahl_Funkstellen == 1) {
        const double oben[] = {0.4 * H, 0.45 * H, 0.5 * H};
        const int texte[] = {105, 106, 107};
        for (int i = 0; i < 3; ++i) {
            // A default QFont removes the bold panel font the loop above gave to LabSePos; the
            // size is set afterwards because this resets it too.
            wahl[i]->setFont(QFont());
            Schriftgröße_Setzen(wahl[i], F);
            Platz(wahl[i], 0.14 * W, oben[i], 0.5 * W, 0.04 * H);
            wahl[i]->show();
        }
        LabSePos->setText(Text(texte[0]));
        SePosM->setText(Text(texte[1]));
        SePosW->setText(Text(texte[2]));
        LabZähler->hide();
    } else {
        for (QWidget* w : wahl) w->hide();
        Platz(LabZähler, 0.01 * W, 0.007 * H, 0.1 * W, 0.025 * H);
        LabZähler->show();
    }

    for (int i = 0; i < 16; ++i) {
        // They stay hidden here, as their places and texts are not known at load.
        LabNS[i]->hide();
        LabEWU[i]->hide();
        LabEWO[i]->hide();
    }

    // While these are 0, Form_MouseDown ignores presses on the surface; SePosW_Click sets both to
    // -1.
    Anzeigezustand.Positionswahl = 0;
    Anzeigezustand.Positionswahl_Maus = 0;

    // The x position is left as it is, because Tafel_Links is computed only in Form_Activate,
    // which then moves the label.
    Platz(LabTxKt, LabTxKt->x(), 0.1 * H, 0.27 * W, 0.025 * H);
    LabTxKt->setText(Text(108));
    Platz(LabTxKoo, LabTxKoo->x(), 0.125 * H, 0.27 * W, 0.025 * H);
    Vordergrund(LabTxKoo, Farbe(Farbzeile::Stationstext));

    Prg->setTitle(Text(89));
    PEnd->setText(Text(90));
    FPBD->setTitle(Text(91));
    BDRU->setText(Text(92));
    BSPU->setText(Text(93));
    InWW->setText(Text(94));
    Darst->setText(Text(95));
    Farben->setText(Text(96));
    Schwellen->setText(Text(97));
    VKrei->setText(Text(98));
    FPHelp->setText(Text(18));
    NeuEin->setTitle(Text(99));
    EineNeu->setText(Text(100));
    Mehr->setText(Text(101));
    Bilderwahl->setText(Text(102));
}

// Reads again what a dialog or a run may have changed while another window was in front.
// Tafel_Links is computed first, since the panel, the legend and the scale are all placed by it.
void FunkProg::Form_Activate() {
    auto& b = Bildschirmmaße;
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;

    // Checked at each activation, so a template copied into or removed from the folder in the
    // meantime is noticed when the user comes back.
    Kartenmenü_Setzen(Kartenmenü::InWW, std::filesystem::exists(std::filesystem::current_path() / BERICHTSVORLAGE));
    if (Laufparameter.Anzahl_Funkstellen > 1) LabZähler->setText(Q(Zählertext()));
    // A negative index means no station is current; the label then keeps the text it has.
    if (p >= 0) FPTxNam->setText(Q(Funkstelle.Funkstelle_Name[p]));
    Vordergrund(FPTxNam, Farbe(Farbzeile::Stationstext));  // the colour dialog may have changed it
    Vordergrund(LabTxKoo, Farbe(Farbzeile::Stationstext));

    b.Tafel_Links = Tafel_Links_Berechnen();

    Links_Setzen(LabTxKt, b.Tafel_Links);
    Links_Setzen(LabTxKoo, b.Tafel_Links);
    LabTxKoo->setText(Q(Funkstelle_Koordinaten_Text()));
    LabTxKoo->show();

    Panel_Füllen();
    Legende_Füllen();
    Maßstab_Zeichnen();
}

// Places the panel's rows and fills them. The station's values are written only when a station is
// current, while the receiver height and the time percentage come from Laufparameter and do not
// need one.
void FunkProg::Panel_Füllen() {
    const auto& b = Bildschirmmaße;
    const double W = b.Bildschirmbreite, H = b.Bildschirmhöhe, T = b.Tafel_Links;
    const auto& l = Laufparameter;
    const int16_t p = l.Aktuelle_Funkstelle;

    struct Zeile {
        double oben;
        QLabel* titel;
        int text;        // caption of the title; 0: set by the pattern kind
        QLabel* wert;    // nullptr for a group heading
    };
    // One entry for each row, its height given as a fraction of the screen height. Rows without a
    // value label are group headings and take the full width of the panel.
    const Zeile zeilen[] = {
        {0.153, LabAntH, 110, nullptr},     {0.178, LabTxAhT, 111, LabTxAhW}, {0.203, LabRxAhT, 112, LabRxAhW},
        {0.231, LabMSLTxt, 113, nullptr},   {0.256, LabMSLET, 114, LabMSLEW}, {0.281, LabMSLDT, 115, LabMSLDW},
        {0.309, LabFreT, 116, LabFreW},     {0.337, LabLstgT, 117, LabLstgW}, {0.365, LabKaDT, 118, LabKaDW},
        {0.393, LabAGwT, 119, LabAGwW},     {0.421, LabHoAntTÜT, 120, nullptr}, {0.446, LabHATT, 0, LabHAntW},
        {0.471, LabAzimT, 123, LabAzimW},   {0.499, LabVAntÜT, 124, nullptr}, {0.527, LabVATT, 0, LabVAntW},
        {0.552, LabElevT, 125, LabElevW},   {0.58, LabOpt1T, 126, LabOpt1W},
    };
    for (const Zeile& z : zeilen) {
        if (!z.wert) {
            Platz(z.titel, T, z.oben * H, 0.27 * W, 0.025 * H);
        } else {
            Platz(z.titel, T, z.oben * H, 0.13 * W, 0.025 * H);
            // The value starts where the title ends, and both together are as wide as a heading:
            // 0.13 + 0.14 = 0.27. With W = 1600, H = 900 and T = 1100, LabFreT stands at 1100, 278
            // and is 208 wide, and LabFreW starts at 1308 and is 224 wide.
            Platz(z.wert, T + 0.13 * W, z.oben * H, 0.14 * W, 0.025 * H);
            Vordergrund(z.wert, Farbe(Farbzeile::Stationstext));
        }
        // A zero is skipped so that the titles of the two antenna patterns, written by
        // Stationswerte_Zeigen, are not overwritten.
        if (z.text) z.titel->setText(Text(z.text));
    }

    // run-wide values are shown in every view
    LabRxAhW->setText(Q(l.Empfangsantennenhöhe_Text));
    LabOpt1W->setText(Q(l.Zeitprozent_Text));

    // Must come with a valid station index. Here the pattern rows follow Diagrammzeilen; during a
    // run, Stationstafel_Zeigen passes Laufdiagrammzeilen instead.
    if (p >= 0) Stationswerte_Zeigen(p, Diagrammzeilen);

    // the time percentage belongs to the Tervold model only
    const bool zeitprozent = Modell_Von_Name(l.Modellname).Zeitprozent;
    LabOpt1T->setVisible(zeitprozent);
    LabOpt1W->setVisible(zeitprozent);
}

// Places the heading and the four rows, then leaves texts, colours and visibility to
// Legende_Setzen. The rows are 0.035 of the screen height apart.
void FunkProg::Legende_Füllen() {
    const auto& b = Bildschirmmaße;
    const double W = b.Bildschirmbreite, H = b.Bildschirmhöhe, T = b.Tafel_Links;
    const TLegende g = Legende_Berechnen();

    Platz(LabSchwÜ, T, 0.635 * H, 0.27 * W, 0.025 * H);
    QLabel* texte[] = {LabKleinste, LabMittlere, LabZweite, LabGrößte};
    QFrame* kästen[] = {Kleinste, Mittlere, Zweite, Größte};
    const double oben[] = {0.67, 0.705, 0.74, 0.775};
    for (int i = 0; i < 4; ++i) {
        Platz(texte[i], T, oben[i] * H, 0.13 * W, 0.025 * H);
        // Both sides are taken from the screen height, so the box is square: 27 by 27 pixels at a
        // height of 900.
        Platz(kästen[i], T + 0.13 * W, oben[i] * H, 0.03 * H, 0.03 * H);
    }
    Legende_Setzen(g);
}

// Changes the content without moving anything, so a pass can switch the legend while it runs. The
// places must have been set by Legende_Füllen before.
void FunkProg::Legende_Setzen(const TLegende& g) {
    LabSchwÜ->setText(Q(g.Überschrift));
    QLabel* texte[] = {LabKleinste, LabMittlere, LabZweite, LabGrößte};
    QFrame* kästen[] = {Kleinste, Mittlere, Zweite, Größte};
    for (int i = 0; i < 4; ++i) {
        texte[i]->setText(Q(g.Zeilen[i].Text));
        // The legend holds the row of Farbtabelle and not a colour, so a changed colour shows as
        // soon as the legend is set again.
        Hintergrund(kästen[i], Farbe(g.Zeilen[i].Farbzeile));
        texte[i]->setVisible(g.Zeilen[i].Sichtbar);
        kästen[i]->setVisible(g.Zeilen[i].Sichtbar);
    }
}

// Writes the values of station p, which must be a valid index, since it goes into the arrays
// untested. Most values are texts shown as they are stored; regel decides what the rows of the two
// antenna patterns show.
void FunkProg::Stationswerte_Zeigen(int16_t p, Diagrammregel regel) {
    const TFunkstelle& f = Funkstelle;
    LabTxAhW->setText(Q(f.Sendeantennenhöhe_Text[p]));
    LabTxAhW->show();
    LabMSLEW->setText(Q(f.Standorthöhe_Text[p]));
    LabMSLDW->setText(Q(Format(f.Geländehöhe_Standort[p], "####0")));
    LabFreW->setText(Q(f.Frequenz_Text[p]));
    // Number and unit are stored apart and joined by a blank, for example 100 and kW to "100 kW".
    LabLstgW->setText(Q(f.Leistung_Text[p] + " " + f.Leistung_Einheit[p]));
    LabKaDW->setText(Q(f.Kabeldämpfung_Text[p]));
    LabAGwW->setText(Q(f.Antennengewinn_Text[p]));

    struct Ebene {
        // These are references into Funkstelle, not copies. The table is used up within this call,
        // so they cannot outlive the strings.
        const std::string &art, &code, &katalog, &winkel;
        QLabel *titel, *wert, *winkeltitel, *winkelwert;
    };
    // The horizontal and the vertical pattern go through the same steps; each entry pairs a
    // plane's data with the four labels that show it.
    const Ebene ebenen[] = {
        {f.Diagrammart_Horizontal[p], f.HCM_Code_Horizontal[p], f.Katalogantenne_Horizontal[p],
         f.Antennen_Azimut_Text[p], LabHATT, LabHAntW, LabAzimT, LabAzimW},
        {f.Diagrammart_Vertikal[p], f.HCM_Code_Vertikal[p], f.Katalogantenne_Vertikal[p],
         f.Antennen_Elevation_Text[p], LabVATT, LabVAntW, LabElevT, LabElevW},
    };
    for (const Ebene& e : ebenen) {
        const TDiagrammzeilen d = regel(e.art, e.code, e.katalog);
        // The flags say what is to change. Without Titel_Setzen or Wert_Setzen the label keeps its
        // earlier text, and the value label its visibility as well.
        if (d.Titel_Setzen) e.titel->setText(Q(d.Titel));
        if (d.Wert_Setzen) {
            e.wert->setText(Q(d.Wert));
            e.wert->setVisible(d.Wert_Sichtbar);
        }
        e.winkeltitel->setVisible(d.Winkel_Sichtbar);
        e.winkelwert->setVisible(d.Winkel_Sichtbar);
        // The angle is written only when it is shown; otherwise the old text stays behind in the
        // hidden label.
        if (d.Winkel_Sichtbar) e.winkelwert->setText(Q(e.winkel));
    }
}

// The frame and the scale bar are drawn at every paint of the surface, so they survive covering
// and never leave a stale bar behind when the scale changes.
void FunkProg::Maßstab_Zeichnen() {
    const auto& b = Bildschirmmaße;
    const double W = b.Bildschirmbreite, H = b.Bildschirmhöhe, T = b.Tafel_Links;
    const int l = b.Bild_Links, o = b.Bild_Oben, r = b.Bild_Rechts, u = b.Bild_Unten;
    // The frame round the map: left, bottom, right and top edge, each stroke starting where the
    // last one ended.
    std::vector<Bildfeld::Strich> striche = {{l, o, l, u}, {l, u, r, u}, {r, u, r, o}, {r, o, l, o}};

    // Needs an up-to-date Tafel_Links, which Form_Activate computes before it calls this.
    const TMaßstab m = Maßstab_Berechnen(b.Tafel_Links);
    Platz(LabMaßstab, T, 0.835 * H, 0.27 * W, 0.025 * H);
    LabMaßstab->setVisible(m.Sichtbar);
    if (m.Sichtbar) {
        LabMaßstab->setText(Q(m.Text));
        // The bar is a horizontal line with an upright tick at each end. With Y at 700 the ticks
        // run from 695 to 706.
        striche.push_back({m.X_Anfang, m.Y - 5, m.X_Anfang, m.Y + 6});
        striche.push_back({m.X_Anfang, m.Y, m.X_Ende, m.Y});
        striche.push_back({m.X_Ende, m.Y - 5, m.X_Ende, m.Y + 6});
    }
    // The strokes are handed over as one set, so the frame is passed again each time. When the
    // scale is not visible, the set holds the frame alone.
    Fläche->Deckstriche_Setzen(std::move(striche));
}

void FunkProg::focusInEvent(QFocusEvent* e) {
    QMainWindow::focusInEvent(e);
    Fläche->Refresh();
}

void FunkProg::Menüs_Anwenden() {
    // Must stand in the order of Kartenmenü, because Frei is read with the same index. A new menu
    // item needs its place in both; a missing entry here would be a null pointer in the loop. The
    // titles of the drop-down menus are not in the list and stay enabled.
    QAction* punkte[KARTENMENÜ_ANZAHL] = {PEnd, BDRU, BSPU, InWW, Darst, Farben, Schwellen, VKrei, FPHelp, EineNeu, Mehr, Bilderwahl};
    for (int i = 0; i < KARTENMENÜ_ANZAHL; ++i) punkte[i]->setEnabled(Kartenmenüs.Frei[i]);
}

// ---------------------------------------------------------------- station placement

void FunkProg::SePosM_Click() {
    // Writes the middle position straight into station 0, the only one there is when these buttons
    // are shown.
    Mittelposition(Funkstelle.Sender_X[0], Funkstelle.Sender_Y[0]);
    LabSePos->hide();
    SePosM->hide();
    SePosW->hide();
    // The menus change to their state for a run before the run starts, so they are not left open
    // while it begins.
    Kartenmenüs_Lauf_Beginnt();
    Laufstart();
}

// Only prepares the choice by mouse: the buttons give way to a prompt near the lower edge, and the
// run starts later, in Form_MouseDown.
void FunkProg::SePosW_Click() {
    const auto& b = Bildschirmmaße;
    const double W = b.Bildschirmbreite, H = b.Bildschirmhöhe;
    LabSePos->hide();
    SePosM->hide();
    SePosW->hide();
    // Form_Load gave this label the bold panel font too; the prompt gets the default font back, in
    // the panel's size.
    LabSePosMan->setFont(QFont());
    Schriftgröße_Setzen(LabSePosMan, b.Schriftgröße);
    Platz(LabSePosMan, 0.1 * W, 0.9 * H, 0.8 * W, 0.04 * H);
    LabSePosMan->setText(Text(109));
    LabSePosMan->show();
    Anzeigezustand.Positionswahl = -1;
    Anzeigezustand.Positionswahl_Maus = -1;
}

// Takes the press that places the station, with whichever button. Outside the choice by mouse,
// when the flags are not both -1, it does nothing.
void FunkProg::Form_MouseDown(int, int, double x, double y) {
    if (Anzeigezustand.Positionswahl != -1 || Anzeigezustand.Positionswahl_Maus != -1) return;
    // When the click gives no position, the flags and the prompt stay as they are, and the user
    // can click again.
    if (!Klickposition(x, y, Funkstelle.Sender_X[0], Funkstelle.Sender_Y[0])) return;
    // Cleared before the run starts, so a further press cannot start a second one.
    Anzeigezustand.Positionswahl = 0;
    Anzeigezustand.Positionswahl_Maus = 0;
    LabSePosMan->hide();
    Kartenmenüs_Lauf_Beginnt();
    Laufstart();
}

// ---------------------------------------------------------------- menus

void FunkProg::PEnd_Click() {
    // a pass under way must not leave its values file or shapefile unfinished
    Laufdateien_Schliessen();
    Programmende();
}

// Each timer drives one kind of pass: every tick calls that pass once, and between ticks the
// window goes on handling events.
void FunkProg::Timer1_Timer() { Stationslauf_Takt(); }
void FunkProg::Timer2_Timer() { Maximum_Takt(); }
void FunkProg::Timer3_Timer() { Störung_Takt(); }

void FunkProg::BDRU_Click() { Karte_Drucken(); }
void FunkProg::BSPU_Click() { Karte_Speichern_Unter(); }
void FunkProg::InWW_Click() { Karte_In_Bericht(); }

// The display options are offered only when the file of the values picture exists at the moment of
// the click; otherwise a message made from its path appears.
void FunkProg::Darst_Click() {
    const std::string pfad = Wertebild_Pfad();
    if (std::filesystem::exists(std::filesystem::path(pfad)))
        DarstAusw_Zeigen();
    else
        Meldung(Wertebild_Fehlt_Text(pfad));
}

void FunkProg::Farben_Click() { Anzeigeanschluss.FarbEF_Zeigen(); }
void FunkProg::Schwellen_Click() { Neue_Schwellen_Zeigen(); }
void FunkProg::VKrei_Click() { RadiusE_Zeigen(); }
void FunkProg::FPHelp_Click() { FuProH_Zeigen(); }
void FunkProg::Bilderwahl_Click() { Wahl_Bilder_Zeigen(); }

void FunkProg::EineNeu_Click() {
    Anzeige_Verlassen();
    // the window is unloaded now: only shared state and other windows from here on
    Laufparameter.Aktuelle_Funkstelle = 0;
    // One station with index 0: the next window loaded with this count offers the choice of
    // position again.
    Laufparameter.Anzahl_Funkstellen = 1;
    Anzeigeanschluss.Eingabe_Zeigen();
}

// Unlike EineNeu_Click, this leaves the number of stations and the current index as they are.
void FunkProg::Mehr_Click() {
    Anzeige_Verlassen();
    Anzeigeanschluss.Anz_Funkst_Zeigen();
}

// ---------------------------------------------------------------- loading and leaving

FunkProg* FunkProg_Fenster() {
    // Loads the window at the first call and after each unloading. A caller that must not load it
    // by accident asks FunkProg_Geladen first.
    if (!geladen) {
        geladen = new FunkProg;
        // Activate runs when code shows the window and when the user turns to it from another of
        // the program's windows (a dialog over the map closing), not when a message box closes.
        Aktivierung_Anmelden(geladen, [f = geladen] { f->Form_Activate(); });
    }
    return geladen;
}

bool FunkProg_Geladen() { return geladen != nullptr; }

// Code shows the map window when it comes back from a dialog that changed what the panel, the
// legend or the scale show: they are laid out then, not only when the window system's activation
// arrives.
void FunkProg_Zeigen() { Fenster_Wieder_Zeigen(FunkProg_Fenster()); }

// The files are closed while the window and its timers still exist. Then geladen and the callback
// are cleared, so from here on Kartenbild and its neighbours answer null and menu changes no
// longer reach this window. A second call returns at once.
void FunkProg_Entladen() {
    if (!geladen) return;
    // leaving the display in the middle of a pass stops its workers and leaves whole files
    Laufdateien_Schliessen();
    FunkProg* f = geladen;
    geladen = nullptr;
    Kartenmenüs.Geändert = nullptr;
    f->hide();
    // the window may be unloaded from one of its own menu items: delete it once that has returned
    f->deleteLater();
}

// The flags go first, so pointer moves and presses are ignored while the windows close. The
// dialogs are hidden before the map window they belong to is unloaded, and the input fields are
// cleared at the end.
void Anzeige_Verlassen() {
    Anzeigezustand.Ergebnis_Fertig = 0;
    Anzeigezustand.Positionswahl = 0;
    Anzeigezustand.Positionswahl_Maus = 0;
    Kartendialoge_Verbergen();
    Kartenausgabe_Verbergen();
    Kartenhilfe_Verbergen();
    Anzeigeanschluss.Farbdialoge_Verbergen();
    FunkProg_Entladen();
    Anzeigeanschluss.Eingabe_Felder_Leeren();
}

namespace {
// A QPointer turns null when its widget is deleted, so the list cannot hold a dangling pointer.
// The list is created at first use, whichever window registers first.
std::vector<QPointer<QWidget>>& Kartendialoge() {
    static std::vector<QPointer<QWidget>> d;
    return d;
}
}  // namespace

// Meant to be called once for each window, as the constructor of Einzelergebnis does. The list
// does not own the windows, it only hides them.
void Kartendialog_Anmelden(QWidget* w) { Kartendialoge().emplace_back(w); }

void Kartendialoge_Verbergen() {
    for (const QPointer<QWidget>& w : Kartendialoge())
        if (w) w->hide();
}

// ---------------------------------------------------------------- what the passes reach

Bildfeld* Kartenbild() { return geladen ? geladen->PictFst : nullptr; }
// The pointer is good only while this window stays loaded, so fetch it anew after events have run
// and test it for null.
Bildfeld* Kartenfläche() { return geladen ? geladen->Fläche : nullptr; }

// Number 1 gives Timer1 and 2 gives Timer2; any other number gives Timer3.
QTimer* Kartentimer(int n) {
    if (!geladen) return nullptr;
    return n == 1 ? geladen->Timer1 : n == 2 ? geladen->Timer2 : geladen->Timer3;
}

// Goes through FunkProg_Fenster without a test, so unlike the functions around it this one loads
// the window when it is not there.
void Karte_Maßstab_Zeichnen() { FunkProg_Fenster()->Maßstab_Zeichnen(); }
void Karte_Programmende() { FunkProg::Programmende(); }

// Shows station p during a run. The counter and the coordinates are made without p, from shared
// state, so that state has to stand on the same station when this is called.
void Stationstafel_Zeigen(int16_t p) {
    if (!FunkProg_Geladen()) return;
    FunkProg& f = *FunkProg_Fenster();
    const TFunkstelle& F = Funkstelle;
    f.LabZähler->setText(Q(Zählertext()));
    f.FPTxNam->setText(Q(F.Funkstelle_Name[p]));
    f.LabTxKoo->setText(Q(Funkstelle_Koordinaten_Text()));
    f.LabTxKoo->show();
    f.Stationswerte_Zeigen(p, Laufdiagrammzeilen);
}

// The panel of a pass over all stations: its title, no station values.
void Gesamttafel_Zeigen(int titel) {
    if (!FunkProg_Geladen()) return;
    FunkProg& f = *FunkProg_Fenster();
    f.LabZähler->hide();
    f.FPTxNam->setText(Text(titel));
    // These are emptied and not hidden, so the next Stationswerte_Zeigen brings most of them back
    // just by writing their texts.
    for (QLabel* l : {f.LabTxKoo, f.LabTxAhW, f.LabMSLEW, f.LabMSLDW, f.LabFreW, f.LabLstgW, f.LabKaDW, f.LabAGwW})
        l->setText(QString());
    // Pattern values and angles are hidden instead; Stationswerte_Zeigen decides on their
    // visibility again for the next station.
    for (QLabel* l : {f.LabHAntW, f.LabAzimT, f.LabAzimW, f.LabVAntW, f.LabElevT, f.LabElevW}) l->hide();
}

// The legend of the interference pass, and back to the value classes after it.
void Störungslegende_Zeigen() {
    // The rows have been placed by Legende_Füllen, so only content and colours change.
    // Wertelegende_Zeigen undoes it in the same way.
    if (FunkProg_Geladen()) FunkProg_Fenster()->Legende_Setzen(Legende_Berechnen(Legendenart::Störung));
}

void Wertelegende_Zeigen() {
    if (FunkProg_Geladen()) FunkProg_Fenster()->Legende_Setzen(Legende_Berechnen(Legendenart::Werte));
}
