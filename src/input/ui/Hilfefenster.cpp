/*
 * Shows the help windows of the input form, built on first showing and kept in one map by window
 * name. A show function looks up its slot, fills it when null and then shows the window; the close
 * buttons only hide it, so the next call reuses it. Captions are read from Sprachtexte while a
 * window is built, so a later change there appears only after Eingabehilfen_Entladen has deleted
 * the windows and emptied the map.
 */
#include "input/ui/Hilfefenster.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <map>
#include <string>

#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/ui/Hilfetexte.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Records.h"

namespace {

std::string T(int n) { return Sprachtexte[n]; }
QString Q(const std::string& s) { return QString::fromStdString(s); }

std::map<std::string, QWidget*>& Fenster() {
    static std::map<std::string, QWidget*> f;
    return f;
}

QLabel* Zeile(QWidget* w, const char* name, const std::string& text, double punkte = 11.25, bool fett = false) {
    return Hilfezeile(w, QString::fromUtf8(name), Q(text), punkte, fett);
}

QPushButton* Knopf(QWidget* w, const char* name, const std::string& text, double punkte = 12) {
    return Hilfeknopf(w, name, Q(text), punkte);
}

// Files the new window in the map under `name`. The show functions hold a reference to the slot of
// the same key and assign the result to it again, so both names must be equal: otherwise the
// window would sit in two slots and Eingabehilfen_Entladen would delete it twice.
QWidget* Neues_Fenster(const char* name, int breite_twips, int höhe_twips, int titel) {
    QWidget* w = Hilfefenster_Neu(name, breite_twips, höhe_twips, Q(T(titel)));
    Fenster()[name] = w;
    return w;
}

// A window of label lines from top to bottom and one button at the bottom right.
QWidget* Textfenster(const char* name, int breite, int höhe, int titel,
                     const std::vector<std::pair<const char*, std::string>>& zeilen, QPushButton*& knopf,
                     const char* knopfname, const std::string& knopftext, bool erste_fett = false,
                     double knopfpunkte = 12) {
    QWidget* w = Neues_Fenster(name, breite, höhe, titel);
    auto* l = new QVBoxLayout(w);
    bool erste = true;
    for (const auto& [n, text] : zeilen) {
        // Bold needs both the flag and the first pass, so at most the top line is a heading.
        l->addWidget(Zeile(w, n, text, 11.25, erste && erste_fett));
        erste = false;
    }
    // The stretch takes the spare height, which keeps the lines together at the top and the button
    // at the bottom edge.
    l->addStretch();
    // Handed back through the reference parameter because the callers connect different actions:
    // some only hide the window, one also moves the focus.
    knopf = Knopf(w, knopfname, knopftext, knopfpunkte);
    l->addWidget(knopf, 0, Qt::AlignRight);
    return w;
}

void Zeigen(QWidget* w) { Fenster_Zeigen(w); }

}  // namespace

void Berechnungsmodell_Hilfe_Zeigen(QWidget* modellwahl) {
    static QPointer<QWidget> wahl;
    // Set on every call, ahead of the check for an existing window: the click handler is connected
    // once but reads this static, so the focus goes to the control passed last.
    wahl = modellwahl;
    // A reference into the map, not a copy: assigning w below fills the slot. It stays valid while
    // Neues_Fenster writes to the map, since std::map does not move its elements on insertion.
    QWidget*& w = Fenster()["Berechnungsmodell_Hilfe"];
    if (!w) {
        std::vector<std::pair<const char*, std::string>> z{{"Label1", T(54) + ":"}};
        const char* namen[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10"};
        // Consecutive texts for consecutive labels: i = 0 puts text 58 into Label2, i = 8 puts
        // text 66 into Label10. The loop bound must match the length of namen.
        for (int i = 0; i < 9; ++i) z.push_back({namen[i], T(58 + i)});
        QPushButton* schl = nullptr;
        w = Textfenster("Berechnungsmodell_Hilfe", 10140, 4275, 57, z, schl, "Schl", T(67), true, 14.25);
        QObject::connect(schl, &QPushButton::clicked, w, [w] {
            w->hide();
            // The QPointer turns null when the control is destroyed, so closing the help then just
            // hides it.
            if (wahl) Fokus_Setzen(wahl);
        });
    }
    Zeigen(w);
}

void ErläuterungRiFu_Zeigen() {
    QWidget*& w = Fenster()["ErläuterungRiFu"];
    if (!w) {
        std::vector<std::pair<const char*, std::string>> z{{"Label1", T(55) + ":"}};
        const char* namen[] = {"Label2", "Label3", "Label4", "Label5", "Label6"};
        for (int i = 0; i < 5; ++i) z.push_back({namen[i], T(69 + i)});
        QPushButton* k = nullptr;
        w = Textfenster("ErläuterungRiFu", 9960, 4770, 68, z, k, "Command1", T(67), true);
        QObject::connect(k, &QPushButton::clicked, w, &QWidget::hide);
    }
    Zeigen(w);
}

void HelpE_Zeigen() {
    QWidget*& w = Fenster()["HelpE"];
    if (!w) {
        // the inserted texts are the live captions of what the help speaks of
        const std::vector<std::pair<const char*, std::string>> z{
            {"Label1", T(345) + " '" + T(8) + "' " + T(346)},
            {"Label2", "'" + T(88) + "' " + T(347)},
            {"Label3", T(348)},
            {"Label5", T(349)},
            {"Label4", T(350)},
            {"Label12", T(351)},
            {"Label11", T(352)},
            {"Label10", T(353)},
            {"Label9", T(354) + " '" + T(44) + "',"},
            {"Label8", T(355) + T(54) + "' " + T(356)},
            {"Label7", T(357) + " " + T(76) + T(358)},
            {"Label6", T(359)},
            {"Label13", T(360)},
            {"Label14", T(361)},
            {"Label15", T(362) + T(14) + T(363)},
            {"Label16", T(364) + T(14) + T(365)},
        };
        QPushButton* k = nullptr;
        // The lines stand in the order of the list, not of the label numbers: Label5 comes above
        // Label4, and Label12 down to Label6 run backwards.
        w = Textfenster("HelpE", 11595, 8040, 344, z, k, "HSB", T(67));
        QObject::connect(k, &QPushButton::clicked, w, &QWidget::hide);
    }
    Zeigen(w);
}

void Hilfe_Argument_Zeigen() {
    QWidget*& w = Fenster()["Hilfe_Argument"];
    if (!w) {
        w = Neues_Fenster("Hilfe_Argument", 10290, 3705, 401);
        auto* l = new QVBoxLayout(w);
        const char* namen[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"};
        for (int i = 0; i < 7; ++i) l->addWidget(Zeile(w, namen[i], T(402 + i)));
        l->addStretch();
        auto* knöpfe = new QHBoxLayout;
        QPushButton* zurück = Knopf(w, "Command1", T(7));
        QPushButton* beispiel = Knopf(w, "HAW", T(409));
        knöpfe->addWidget(zurück);
        knöpfe->addStretch();
        knöpfe->addWidget(beispiel);
        l->addLayout(knöpfe);
        QObject::connect(zurück, &QPushButton::clicked, w, &QWidget::hide);
        // [w] copies the pointer held in the slot, so the connection must come after w is
        // assigned. Closing the example window later does not bring this one back.
        QObject::connect(beispiel, &QPushButton::clicked, w, [w] {
            w->hide();
            Hilfe_A2_Zeigen();
        });
    }
    Zeigen(w);
}

void Hilfe_A2_Zeigen() {
    QWidget*& w = Fenster()["Hilfe_A2"];
    if (!w) {
        w = Neues_Fenster("Hilfe_A2", 11220, 9870, 410);
        const std::string q = "\"";
        // one row per item of a run file, in the file's order: the value as the file holds it
        struct Reihe {
            // Object names of the two labels in a row. They are neighbours only up to Label30;
            // from Label31 on the partner is numbered separately, starting at Label48.
            const char* wert_label;
            std::string wert;
            const char* text_label;
            std::string text;
        };
        // Puts the value in quotation marks, so 48 appears as "48" and an empty item still shows
        // as a pair of marks. It takes a C string; the row built from T(54), a std::string, adds q
        // itself.
        auto Wert = [&](const char* s) { return q + s + q; };
        const std::vector<Reihe> reihen{
            {"Label1", Wert("Paris"), "Label2", T(411)},
            {"Label3", Wert("48"), "Label4", T(412)},
            {"Label5", Wert("N"), "Label6", T(413)},
            {"Label7", Wert("50"), "Label8", T(414)},
            {"Label9", Wert("3.5"), "Label10", T(415)},
            {"Label11", Wert("2"), "Label12", T(416)},
            {"Label13", Wert("E"), "Label14", T(417)},
            {"Label15", Wert("21"), "Label16", T(418)},
            {"Label17", Wert("0"), "Label18", T(419)},
            {"Label19", Wert("18"), "Label20", T(420)},
            {"Label21", Wert("1.5"), "Label22", T(421)},
            {"Label23", Wert(""), "Label24", T(422)},
            {"Label25", Wert("156"), "Label26", T(423)},
            {"Label27", Wert("8"), "Label28", T(424)},
            {"Label29", Wert("W"), "Label30", T(425)},
            {"Label31", Wert("0"), "Label48", T(426)},
            {"Label32", Wert("0"), "Label49", T(427)},
            {"Label33", Wert("E"), "Label50", T(428)},
            {"Label34", Wert("CAT"), "Label51", T(429)},
            {"Label35", Wert("K551623_169MHz_Ver"), "Label52", T(430)},
            {"Label36", Wert("000ND00"), "Label54", T(431)},
            {"Label37", Wert("123.7"), "Label55", T(432)},
            {"Label38", Wert("ND"), "Label56", T(433)},
            {"Label39", Wert(""), "Label57", T(430)},
            {"Label40", Wert("000ND00"), "Label58", T(431)},
            {"Label41", Wert("0.0"), "Label59", T(434)},
            {"Label42", q + T(54) + q, "Label60", T(435) + T(54) + q + " " + T(436) + " " + q + T(55) + q},
            {"Label43", Wert("10"), "Label61", T(437) + T(54) + T(438)},
            {"Label44", Wert("10"), "Label62", T(439)},
            {"Label45", Wert("20"), "Label63", T(440)},
            {"Label46", Wert("30"), "Label64", T(441)},
            {"Label47", Wert("70"), "Label65", T(442)},
        };
        auto* l = new QVBoxLayout(w);
        auto* g = new QGridLayout;
        g->setVerticalSpacing(0);
        int r = 0;
        for (const Reihe& reihe : reihen) {
            QLabel* wert = Zeile(w, reihe.wert_label, reihe.wert, 9.75);
            // A QLabel does not paint its own background by default; without this the Window
            // colour set below would not show and the light-on-dark or dark-on-light pairing with
            // the text colour would be lost.
            wert->setAutoFillBackground(true);
            QPalette p = wert->palette();
            p.setColor(QPalette::Window, w->palette().color(QPalette::Highlight));
            p.setColor(QPalette::WindowText, w->palette().color(QPalette::HighlightedText));
            wert->setPalette(p);
            g->addWidget(wert, r, 0);
            g->addWidget(Zeile(w, reihe.text_label, reihe.text, 9.75), r, 1);
            ++r;
        }
        // Extra width goes to the explanations, so the value column stays as narrow as its longest
        // entry.
        g->setColumnStretch(1, 1);
        l->addLayout(g);
        l->addWidget(Zeile(w, "Label53", T(443), 11.25, true));
        l->addStretch();
        QPushButton* k = Knopf(w, "HA2Z", T(67));
        l->addWidget(k, 0, Qt::AlignRight);
        QObject::connect(k, &QPushButton::clicked, w, &QWidget::hide);
    }
    Zeigen(w);
}

QWidget* Eingabehilfe_Fenster(const char* name) {
    // Uses find instead of [] so that asking for a window leaves no empty slot behind. A hidden
    // window is still returned; nullptr means it was not built since the start or the last
    // unloading.
    auto it = Fenster().find(name);
    return it == Fenster().end() ? nullptr : it->second;
}

void Eingabehilfen_Entladen() {
    // Deleting a window also removes its child widgets and the connections bound to it. Clearing
    // the map afterwards is essential: the slots would otherwise keep dangling pointers that pass
    // the null check, while an empty map makes the next showing build afresh. Not to be called
    // from a button handler of these windows, as it would delete the button still sending its
    // signal.
    for (auto& [name, w] : Fenster()) delete w;
    Fenster().clear();
}
