// The threshold dialog, which recolours a finished map by three new thresholds, and the
// service-circle dialog, which takes the radius the display redraw draws around the station.
// Both are opened from the map window's menus (display/ui/Kartendialoge.h) and suspend the map's
// pointer handling while they are open.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class Neue_Schwellen : public QWidget {
public:
    Neue_Schwellen();  // the load
    void Form_Activate();
    void NS_Change(int i);
    void NSÜ_Click();
    void NSAbb_Click();

    QLineEdit* NS[3];  // NS1, NS2, NS3
    QPushButton *NSÜ, *NSAbb;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
};

class RadiusE : public QWidget {
public:
    RadiusE();
    void Form_Activate();
    void RE_Change();
    void RaÜ_Click();
    void RadAbb_Click();

    QLineEdit* RE;
    QPushButton *RaÜ, *RadAbb;
    QLabel *Label1, *Label2, *Label3, *Label4;
};

// The dialogs (loaded on first use).
Neue_Schwellen& Neue_Schwellen_Fenster();
RadiusE& RadiusE_Fenster();
