/*
 * Lays out and paints a scale with eleven ticks and a bar measured in pixels. Zeigen computes the
 * positions from Bildschirmmaße, Balken stores a new width, and paintEvent draws from these stored
 * values. Both setters only request a repaint, which shows once Ereignisse_Verarbeiten lets the
 * event loop run.
 */
#include "run/ui/Fortschritt.h"

#include "platform/Zahlen.h"
#include "common/Records.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace {
int Runden(double x) { return static_cast<int>(std::nearbyint(x)); }  // halves to even
}

Fortschritt::Fortschritt(QWidget* parent) : QWidget(parent) {
    LabTM = new QLabel(this);
    LabTM->hide();
    for (auto& l : LabP) {
        l = new QLabel(this);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->hide();
    }
    Form_Load();
}

// Placed on the screen as the program's other big windows are: a tenth from the top left corner.
void Fortschritt::Form_Load() {
    QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    const double w = bildschirm.width(), h = bildschirm.height();
    move(Runden(0.1 * w), Runden(0.1 * h));
    resize(Runden(0.8 * w), Runden(0.5 * h));
    setWindowTitle(QString::fromStdString(Sprachtexte[135]));
    LabTM->setText(QString::fromStdString(Sprachtexte[136]));
}

void Fortschritt::Skala_Anlegen() {
    const double H = Bildschirmmaße.Bildschirmhöhe, W = Bildschirmmaße.Bildschirmbreite;
    QFont schrift("TimesNewRoman");
    if (Bildschirmmaße.Schriftgröße > 0) schrift.setPointSize(Bildschirmmaße.Schriftgröße);
    QFont fett = schrift;
    fett.setBold(true);

    x0_ = Runden(0.035 * H + Bildschirmmaße.Bild_Links);
    LabTM->setGeometry(x0_, Runden(0.15 * H), Runden(0.7 * H), Runden(0.02 * H));
    LabTM->setFont(fett);
    LabTM->show();
    x1_ = Runden(0.7 * H + x0_);
    y0_ = Runden(0.25 * H);
    for (int k = 0; k <= 10; ++k) {
        // Dividing by 10.0 keeps the fraction until the rounding: with H = 1000 and Bild_Links = 0
        // the scale runs from 35 to 735, and tick 3 falls on 245.
        striche_[k] = Runden(k * (x1_ - x0_) / 10.0 + x0_);
        QLabel* l = LabP[k];
        std::string text = Format(10 * k, "##0");
        if (k == 10) text += "%";
        l->setText(QString::fromStdString(text));
        l->setGeometry(Runden(striche_[k] - 0.02 * W), y0_ + 15, Runden(0.04 * W), Runden(0.02 * H));
        l->setFont(schrift);
        l->show();
    }
    skala_ = true;
}

// The scale is laid out anew at each showing, so changed screen measures take effect, and the
// zeroed bar keeps an earlier load's progress from reappearing.
void Fortschritt::Zeigen() {
    balken_ = 0;
    Skala_Anlegen();
    show();
    update();
}

void Fortschritt::Balken(int32_t länge) {
    balken_ = länge;
    update();
}

void Fortschritt::Ereignisse_Verarbeiten() {
    // User input waits: a click must not start a second load inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Fortschritt::Verbergen() { hide(); }

void Fortschritt::paintEvent(QPaintEvent*) {
    // Before the first Zeigen all coordinates are still 0.
    if (!skala_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(palette().color(QPalette::WindowText));
    // a line leaves out its end point
    p.drawLine(x0_, y0_, x1_ - 1, y0_);
    for (int x : striche_) p.drawLine(x, y0_ - 10, x, y0_ + 10);
    // A width of 350 on a scale from 35 to 735 ends at pixel 385, the 50 % tick; 0 and 1 draw
    // nothing.
    if (balken_ > 1) p.fillRect(x0_ + 1, y0_ - 7, balken_, 15, QColor(200, 0, 0));
}

Fortschritt& Fortschritt_Fenster() {
    // Never deleted, so its destructor cannot run after the application object is gone.
    static Fortschritt* fenster = new Fortschritt();
    return *fenster;
}

void Fortschritt_Einrichten() { Fortschrittsanzeige_Setzen(&Fortschritt_Fenster()); }
