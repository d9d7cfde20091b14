/*
 * Builds the two help windows at their first showing and keeps them for later ones. While FuProH
 * is up it holds Anzeige_Fertig at 0 to rest the pointer handling, with the earlier value in
 * Anzeige_Fertig_Gemerkt. Its two buttons and Kartenhilfe_Verbergen hide it and then give the flag
 * back; WW_Hilfe leaves the flag alone.
 */
#include "display/ui/Kartenhilfe.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <string>

#include "display/ui/Kartendialoge.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/ui/Hilfetexte.h"
#include "common/Records.h"

namespace {

QString Text(int n) { return QString::fromStdString(Sprachtexte[n]); }

QLabel* Zeile(QWidget* w, int nummer, const QString& text) {
    return Hilfezeile(w, QStringLiteral("Label%1").arg(nummer), text);
}

QPushButton* Knopf(QWidget* w, const char* name, int text) { return Hilfeknopf(w, name, Text(text)); }

QWidget* Neues_Fenster(const char* name, int breite_twips, int höhe_twips, int titel) {
    return Hilfefenster_Neu(name, breite_twips, höhe_twips, Text(titel));
}

QPointer<QWidget> fuProH;
QPointer<QWidget> wwHilfe;
// Whether FuProH holds the pointer flag (from its showing to its closing).
bool gemerkt = false;

// The flag as FuProH found it when it was shown; a redraw that turned the pointer handling on
// while the help was up (a run that ended) counts as well, so closing never leaves it off.
void Flag_Zurückgeben() {
    // Without a held flag there is no valid saved value, so a second call must not write an old
    // one back.
    if (!gemerkt) return;
    gemerkt = false;
    auto& a = Anzeigezustand;
    if (a.Anzeige_Fertig != -1) a.Anzeige_Fertig = a.Anzeige_Fertig_Gemerkt;
}

void FuProH_Activate() {
    auto& a = Anzeigezustand;
    // Activation can come several times during one showing. Only the first saves the flag: a later
    // one would find the 0 set below, save that, and closing would leave the pointer handling off.
    if (!gemerkt) {
        a.Anzeige_Fertig_Gemerkt = a.Anzeige_Fertig;
        gemerkt = true;
    } else if (a.Anzeige_Fertig == -1) {
        // A -1 found here was set by someone else during the showing, so it replaces the saved
        // value.
        a.Anzeige_Fertig_Gemerkt = -1;
    }
    a.Anzeige_Fertig = 0;
}

QWidget* FuProH_Fenster() {
    if (fuProH) return fuProH;
    QWidget* w = Neues_Fenster("FuProH", 11445, 6165, 18);
    auto* l = new QVBoxLayout(w);
    for (int i = 1; i <= 14; ++i) {
        // Label6 stays empty: a blank line between the two groups of lines
        const QString text = i <= 5 ? Text(329 + i) : i == 6 ? QString() : Text(328 + i);
        l->addWidget(Zeile(w, i, text));
    }
    l->addStretch();
    auto* knöpfe = new QHBoxLayout;
    QPushButton* zurück = Knopf(w, "HFPZ", 67);
    QPushButton* vorlage = Knopf(w, "WWhelp", 343);
    knöpfe->addWidget(zurück);
    knöpfe->addStretch();
    knöpfe->addWidget(vorlage);
    l->addLayout(knöpfe);
    QObject::connect(zurück, &QPushButton::clicked, w, [w] {
        w->hide();
        Flag_Zurückgeben();
    });
    QObject::connect(vorlage, &QPushButton::clicked, w, [w] {
        // The flag goes back before the second window opens, since WW_Hilfe has no handling of its
        // own to return it.
        w->hide();
        Flag_Zurückgeben();
        WW_Hilfe_Zeigen();
    });
    Aktivierung_Anmelden(w, FuProH_Activate);
    fuProH = w;
    return w;
}

QWidget* WW_Hilfe_Fenster() {
    if (wwHilfe) return wwHilfe;
    QWidget* w = Neues_Fenster("WW_Hilfe", 11700, 5850, 391);
    auto* l = new QVBoxLayout(w);
    // Texts 392 to 400, directly after the title text 391.
    for (int i = 1; i <= 9; ++i) l->addWidget(Zeile(w, i, Text(391 + i)));
    l->addStretch();
    QPushButton* k = Knopf(w, "WWZur", 67);
    l->addWidget(k, 0, Qt::AlignRight);
    QObject::connect(k, &QPushButton::clicked, w, &QWidget::hide);
    wwHilfe = w;
    return w;
}

}  // namespace

void FuProH_Zeigen() { Fenster_Zeigen(FuProH_Fenster()); }
void WW_Hilfe_Zeigen() { Fenster_Zeigen(WW_Hilfe_Fenster()); }

void Kartenhilfe_Verbergen() {
    // The test keeps the flag untouched when the help was built but is not on screen.
    if (fuProH && fuProH->isVisible()) {
        fuProH->hide();
        Flag_Zurückgeben();
    }
    if (wwHilfe) wwHilfe->hide();
}

// Looks up without building: a known name also gives nullptr until its window has been shown once.
QWidget* Kartenhilfe_Fenster(const char* name) {
    const std::string n = name;
    if (n == "FuProH") return fuProH;
    if (n == "WW_Hilfe") return wwHilfe;
    return nullptr;
}
