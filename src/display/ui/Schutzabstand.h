// The protection-ratio dialog: before a several-station run in which two stations share a whole
// MHz, it takes the protection ratio of the interference pass in dB and then starts the run.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Schutzabstand : public QWidget {
public:
    Schutzabstand();  // the load: centred, no caption, the texts
    ~Schutzabstand() override;

    QLineEdit* SchuAbst;
    QPushButton* SCH_W;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;

    void SchuAbst_Change();
    void SCH_W_Click();
};

// The dialog (loaded on first use).
Schutzabstand& Schutzabstand_Fenster();
