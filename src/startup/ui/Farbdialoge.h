// The colour dialogs: FarbEF lists the fourteen colour items of the map, FarbPal is the palette
// of 44 fixed and 6 user colours (a click sets the chosen item and saves the settings at once),
// BenFarben edits the user colours with three inverted scroll bars. All three are modeless,
// loaded on first show and only hidden afterwards. FarbEF_Zeigen and Farbdialoge_Verbergen are
// entry points (startup/ui/Starteinstiege.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <QColor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class FarbEF : public QWidget {
public:
    FarbEF();
    void Form_Activate();
    void Item_Click(int zeile);
    void FarbZB_Click();
    void Command15_Click();

    std::array<QLabel*, 14> Label{};          // Label1 .. Label14
    std::array<QLineEdit*, 14> Farbfeld{};    // the swatches FarbeText .. FarbeVersorgungsgebiet
    std::array<QPushButton*, 14> Command{};   // Command1 .. Command14
    QPushButton *FarbZB, *Command15;
};

class FarbPal : public QWidget {
public:
    FarbPal();
    void Form_Activate();
    void Farbe_Click(int knopf);  // 1 .. 50

    QLabel *Label1, *Label2;
    std::array<QPushButton*, 50> Command{};  // Command1 .. Command50
    QPushButton *FaPaZ, *Command51;
};

class BenFarben : public QWidget {
public:
    BenFarben();
    void F_Click(int zeile);  // 15 .. 20
    void Scroll_Change(int komponente);
    void Command1_Click();

    QLabel *Label1, *Lrot, *Lgrün, *Lblau;
    std::array<QPushButton*, 6> F{};  // F45 .. F50
    QScrollBar *VScrollrot, *VScrollgrün, *VScrollblau;
    QPushButton *Command1, *Command2;
};

// The three windows (created on first use).
FarbEF* FarbEF_Fenster();
FarbPal* FarbPal_Fenster();
BenFarben* BenFarben_Fenster();

// The colour a palette button 1..44 stands for.
QColor Palettenfarbe(int knopf);
// The colour a coloured button shows.
QColor Knopffarbe(const QPushButton* knopf);
