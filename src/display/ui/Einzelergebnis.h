// The finished map answers the pointer: the point-value window Einzelergebnis shows the position,
// the terrain height and the values under the pointer, and a left click sets a user marker after a
// question, with its text asked for in the marker-text window MMtext.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class Einzelergebnis : public QWidget {
public:
    Einzelergebnis();  // the load
    void Form_Activate();

    QLabel *Label1, *LabKoo, *Label2, *LabHö, *Label3;
    std::array<QLabel*, 6> LabWert{};
};

class MMtext : public QWidget {
public:
    MMtext();
    void Form_Activate();
    // Enter in TextEin: on to TTFert with a text; an empty box closes the window, no text.
    void TextEin_Enter();
    void TTFert_Click();

    QLineEdit* TextEin;
    QPushButton* TTFert;
    QLabel* Label1;
};

Einzelergebnis& Einzelergebnis_Fenster();
MMtext& MMtext_Fenster();

// Fills the point-value window for the pointer at Maus_X, Maus_Y.
void Punktwerte_Anzeigen();

// The map window's pointer events: a move over the map picture (picture pixels), a move over the
// window's surface outside it (surface pixels), a press on the map picture.
void PictFst_MouseMove(double x, double y);
void FunkProg_MouseMove(double x, double y);
void PictFst_MouseDown(int knopf, double x, double y);
