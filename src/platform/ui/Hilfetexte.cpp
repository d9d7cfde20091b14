/*
 * Builds the parts of a help window on plain Qt widgets. Labels and buttons become children of the
 * window passed in and go with it, while the window itself has no parent, so its lifetime rests
 * with the caller.
 */
#include "platform/ui/Hilfetexte.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/ui/Bildschirm.h"

QFont Hilfeschrift(double punkte, bool fett) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

QLabel* Hilfezeile(QWidget* fenster, const QString& name, const QString& text, double punkte, bool fett) {
    // A label added once the window is visible stays hidden until it is shown itself.
    auto* l = new QLabel(text, fenster);
    l->setObjectName(name);
    l->setFont(Hilfeschrift(punkte, fett));
    // By default a label guesses the format, and text that looks like markup would be rendered.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* Hilfeknopf(QWidget* fenster, const char* name, const QString& text, double punkte) {
    auto* b = new QPushButton(text, fenster);
    b->setObjectName(QString::fromUtf8(name));
    b->setFont(Hilfeschrift(punkte, true));
    return b;
}

QWidget* Hilfefenster_Neu(const char* name, int breite_twips, int höhe_twips, const QString& titel) {
    // no system menu: the window's own button is the way back
    auto* w = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    w->setObjectName(QString::fromUtf8(name));
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->setFixedSize(Twips_Zu_Pixel(breite_twips), Twips_Zu_Pixel(höhe_twips));
    w->setWindowTitle(titel);
    // Centred last, because a position worked out before the size is fixed would be off.
    Fenster_Zentrieren(w);
    return w;
}
