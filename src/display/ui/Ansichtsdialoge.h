// What a finished map shows: the overlay choice DarstAusw (the eleven overlay switches, deleting
// all markers, the region choice), the region choice Regionen_Auswahl, and the view choice
// Wahl_Bilder of a several-station run (one station, the interference situation, the strongest
// value). Opened from the map window's menus (display/ui/Kartendialoge.h).
#pragma once

#include <QListWidget>
#include <QWidget>

#include <array>

#include "common/Records.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DarstAusw : public QWidget {
public:
    DarstAusw();
    void Form_Activate();
    void MML_Click();
    void DarstAuswZ_Click();
    void Regionen_Click();

    // The check boxes from the top, one per overlay group at its place (Overlaygruppen, Records.h):
    // DarstSePo, DarstBord_L, DarstBord_S, DarstFluss, DarstBWS, DarstMM, DarstOrte,
    // DarstKleinStd, DarstMittStd, DarstGrStd, DarstKüste
    std::array<QCheckBox*, OVERLAYGRUPPEN> Schalter{};
    QPushButton *MML, *Regionen, *DarstAuswZ;
};

// The region list: a click or the space key on a line changes the mark of that line's region.
class Regionsliste_Feld : public QListWidget {
public:
    using QListWidget::QListWidget;
protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class Regionen_Auswahl : public QWidget {
public:
    Regionen_Auswahl();  // the load clears the region choice
    void Liste_Füllen();
    void List1_Click(int zeile);

    QLabel* Label1;
    Regionsliste_Feld* List1;
    QPushButton* Command1;
};

class Wahl_Bilder : public QWidget {
public:
    Wahl_Bilder();
    void Form_Activate();
    void Option1_Click();
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();

    QLabel* Label1;
    QRadioButton *Option1, *Option2, *Option3;
    QLineEdit* Text1;
    QPushButton *Command1, *Command2;
};

DarstAusw& DarstAusw_Fenster();
Regionen_Auswahl& Regionen_Auswahl_Fenster();
Wahl_Bilder& Wahl_Bilder_Fenster();
// For tests: unloads the dialog, so that the next use loads it afresh (option 1, station "1").
void Wahl_Bilder_Entladen();

// The button that deletes all markers: enabled when a marker is set, disabled when the map window
// loads and when the markers are deleted.
void MML_Freigeben(bool frei);
