// The station-count dialog: how many stations are to be entered (1 to 99).
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Anz_Funkst : public QWidget {
public:
    Anz_Funkst();  // the load: centred, captions, Anzahl_Funkstellen = 1
    ~Anz_Funkst() override;

    // Every showing: the box holds "1", wholly selected.
    void Form_Activate();

    QLineEdit* Anzahl;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QPushButton *ANZFUSTABB, *ANZFUSTWEITER;

    void Anzahl_Change();
    void ANZFUSTWEITER_Click();
    void ANZFUSTABB_Click();
};

Anz_Funkst* Anz_Funkst_Form();
