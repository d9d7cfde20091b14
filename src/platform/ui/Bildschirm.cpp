#include "platform/ui/Bildschirm.h"

#include <QGuiApplication>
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

void Fenster_Zentrieren(QWidget* fenster) {
    int b, h;
    Bildschirmgröße(b, h);
    fenster->move(CLng((b - fenster->width()) / 2.0), CLng((h - fenster->height()) / 2.0));
}
