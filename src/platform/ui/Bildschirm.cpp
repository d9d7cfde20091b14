/*
 * Converts between twips and pixels, centres windows, and sets up two things for the whole
 * program: the font substitutions and an event filter on the application that makes labels show
 * plain text. Each setup takes effect once, however often it is called, and Programmschrift does
 * the first itself.
 */
#include "platform/ui/Bildschirm.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "platform/Zahlen.h"

int Twips_Zu_Pixel(double twips) { return CLng(twips / TWIPS_PRO_PIXEL); }
int Pixel_Zu_Twips(int pixel) { return pixel * TWIPS_PRO_PIXEL; }

void Bildschirmgröße(int& breite, int& höhe) {
    breite = höhe = 0;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        breite = s->geometry().width();
        höhe = s->geometry().height();
    }
}

void Schriften_Einrichten() {
    static bool fertig = false;
    if (fertig) return;
    fertig = true;
    const QStringList ersatz = {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")};
    QFont::insertSubstitutions(QStringLiteral("TimesNewRoman"), ersatz);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QFont Programmschrift(int größe) {
    Schriften_Einrichten();
    QFont f;
    f.setFamilies({QStringLiteral("TimesNewRoman"), QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    f.setPointSize(größe);
    f.setBold(true);
    return f;
}

namespace {
// A widget is polished once, before it is first shown: the one moment every label passes.
class Schlichte_Beschriftung : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Polish)
            if (auto* l = qobject_cast<QLabel*>(o)) l->setTextFormat(Qt::PlainText);
        // False lets the label go on to handle the event itself.
        return false;
    }
};
}  // namespace

void Beschriftungen_Schlicht() {
    static Schlichte_Beschriftung* filter = nullptr;
    // Before the application object exists nothing is installed, and a later call can still do it.
    if (filter || !qApp) return;
    filter = new Schlichte_Beschriftung;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

void Fenster_Zentrieren(QWidget* fenster) {
    int b, h;
    Bildschirmgröße(b, h);
    // Dividing by 2.0 keeps the half for CLng to round: 1001 - 800 pixels give 100.5, which goes
    // to the even 100.
    fenster->move(CLng((b - fenster->width()) / 2.0), CLng((h - fenster->height()) / 2.0));
}
