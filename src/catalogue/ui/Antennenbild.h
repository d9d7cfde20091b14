// The antenna diagram window: one catalogue pattern as a polar diagram over the full circle, on
// dB rings, radial lines and angle labels, with printing and saving as Antenna.BMP.
#pragma once

#include <QImage>
#include <QMainWindow>

#include <array>
#include <string>

class Bildfeld;
class QAction;
class QLabel;
class QMenu;
class QPushButton;

class Antennen_Bild : public QMainWindow {
public:
    Antennen_Bild();  // the load: place, captions, the labels
    ~Antennen_Bild() override;

    Bildfeld* Fläche;  // the persistent drawing surface (the client area below the menu bar)
    QPushButton* ABZur;
    QMenu* BildM;
    QAction *BildDruck, *BildSpeichern;
    QLabel* Label1;
    std::array<QLabel*, 36> Label2{};
    QLabel *Label3, *Label4, *Label13;
    std::array<QLabel*, 7> Ringwerte{};  // Label5 .. Label11: 10 .. 70 dB
    QImage Picture1;                     // the captured picture for print and save

    // Reads the catalogue file of the name and draws it; on a failure the message is shown and
    // the window keeps what it showed.
    void Zeichnen(const std::string& name);
    void ABZur_Click();
    void BildDruck_Click();
    void BildSpeichern_Click();

    // The scale end of the diagram in view (0 before the first drawing).
    int16_t Skala = 0;
};

Antennen_Bild& Antennen_Bild_Fenster();
// Shown by the catalogue window's display button: draws the entry selected in the catalogue list
// at every activation.
void Antennen_Bild_Zeigen();
