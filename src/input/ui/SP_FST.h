// The unit converter: a receiver level (voltage at 50 ohm or input power) at a frequency into
// field strength and power flux density at an isotropic radiator and a half-wave dipole.
#pragma once

#include <QPointer>
#include <QWidget>

#include "input/ui/Eingabe.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class SP_FST : public QWidget {
public:
    explicit SP_FST(Eingabe* form);

    void Form_Activate();
    void F_Change();
    void U_Change();
    void Option_Click();
    void Command1_Click();
    void Command2_Click() { hide(); }

    QLabel *Label9, *Label1, *Label2, *Label4, *Label3;
    QRadioButton *Option1, *Option2;
    QLineEdit *F, *U;
    QLabel *Fst, *LFD, *Label11, *Label14;
    QLabel *Label6, *Label8, *Label12, *Label15;
    QPushButton *Command1, *Command2;
    QPointer<Eingabe> form_;  // whose frequency box is the default frequency

private:
    void Zahlfilter(QLineEdit* feld);

    void Ergebnisse_Leeren();
};

// Shows the converter of the input form (loading it when it is not loaded: the close box
// unloads it).
void SP_FST_Zeigen(Eingabe* form);
// The loaded converter, nullptr when it is not loaded.
SP_FST* SP_FST_Fenster();
