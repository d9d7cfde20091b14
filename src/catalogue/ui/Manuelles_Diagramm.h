// The manual pattern entry: the entry window, which asks one attenuation value at a time for the
// angle it shows, and the name window, which saves the completed pattern as a catalogue file.
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class AntManuEing : public QWidget {
public:
    AntManuEing();
    ~AntManuEing() override;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *LabGrad;
    QCheckBox* AntSym;
    QLineEdit* DäEing;
    QPushButton* AMEAbb;
    // the eleven step options 0.1° .. 30° and their unit labels
    std::array<QRadioButton*, 11> Schritte{};
    std::array<QLabel*, 11> Einheiten{};

    // A new entry: nothing entered, 0.1° asked, step 0.1°, not symmetric.
    void Eingabe_Zurücksetzen();
    void AntSym_Click();
    void DäEing_Change();
    void DäEing_Enter();
    void Schritt_Click(int index);
    void AMEAbb_Click();

private:
    void Winkel_Zeigen();
};

class AntManFN : public QWidget {
public:
    AntManFN();
    ~AntManFN() override;

    QLabel* Label1;
    QLineEdit* AntMN;
    QPushButton *AntMA, *AntManSp;

    void AntMA_Click();
    void AntManSp_Click();
};

// The windows (loaded on first use).
AntManuEing& AntManuEing_Fenster();
AntManFN& AntManFN_Fenster();

// Opened from the catalogue window: a new entry at 0.1°. Turning to another window and back keeps
// what was entered.
void Manuelle_Diagrammeingabe_Zeigen();
