// The map window: title line, the framed map rectangle with the map picture, the side panel with
// the station's values, the legend and the scale, the graticule labels and the menu bar.
//
// The window is loaded (constructed) when it is first needed and unloaded when the display is
// left, so every run starts in a fresh window. Its layout has two steps, as the original's:
// Form_Load for what does not depend on the run, Form_Activate for everything that does; the code
// that shows or re-shows the window calls Form_Activate (FunkProg_Zeigen does).
#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "display/Kartenlayout.h"

class Bildfeld;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

class FunkProg : public QMainWindow {
public:
    FunkProg();
    ~FunkProg() override;

    void Form_Load();
    void Form_Activate();
    // Press on the window surface itself; button, shift state and position as Bildfeld gives them.
    void Form_MouseDown(int knopf, int umschalt, double x, double y);

    void SePosM_Click();
    void SePosW_Click();
    void PEnd_Click();
    void BDRU_Click();
    void BSPU_Click();
    void InWW_Click();
    void Darst_Click();
    void Farben_Click();
    void Schwellen_Click();
    void VKrei_Click();
    void FPHelp_Click();
    void EineNeu_Click();
    void Mehr_Click();
    void Bilderwahl_Click();
    // Ticks of the pass timers: a station pass (run/ui/Einzellauf.h), the strongest-value and the
    // interference pass (run/ui/Durchgangskette.h).
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // Shows the enabling of Kartenmenüs on the menu items.
    void Menüs_Anwenden();

    // How PEnd ends the program (tests replace it).
    static std::function<void()> Programmende;
    // What the station placement starts: Berechnung_Starten (the window's own tests replace it).
    static std::function<void()> Laufstart;

    // The pass timers, 10 ms, disabled until a set-up enables one; at most one runs at a time:
    // Timer1 a station pass, Timer2 the strongest-value pass, Timer3 the interference pass.
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QTimer* Timer3 = nullptr;

    // The window's drawing surface (its whole client area below the menu bar) and the map picture.
    Bildfeld* Fläche = nullptr;
    Bildfeld* PictFst = nullptr;

    QMenu *Prg = nullptr, *FPBD = nullptr, *NeuEin = nullptr;
    QAction *PEnd = nullptr, *BDRU = nullptr, *BSPU = nullptr, *InWW = nullptr, *Darst = nullptr,
            *Farben = nullptr, *Schwellen = nullptr, *VKrei = nullptr, *FPHelp = nullptr, *EineNeu = nullptr,
            *Mehr = nullptr, *Bilderwahl = nullptr;

    QLabel *LabProgN, *VLab, *VNLab, *LabTxN, *FPTxNam, *LabZähler;
    QLabel* LabSePos;
    QPushButton *SePosM, *SePosW;
    QLabel* LabSePosMan;
    QLabel *LabTxKt, *LabTxKoo;
    QLabel *LabAntH, *LabMSLTxt, *LabHoAntTÜT, *LabVAntÜT;
    QLabel *LabTxAhT, *LabTxAhW, *LabRxAhT, *LabRxAhW, *LabMSLET, *LabMSLEW, *LabMSLDT, *LabMSLDW;
    QLabel *LabFreT, *LabFreW, *LabLstgT, *LabLstgW, *LabKaDT, *LabKaDW, *LabAGwT, *LabAGwW;
    QLabel *LabHATT, *LabHAntW, *LabAzimT, *LabAzimW, *LabVATT, *LabVAntW, *LabElevT, *LabElevW;
    QLabel *LabOpt1T, *LabOpt1W;
    QLabel *LabSchwÜ, *LabKleinste, *LabMittlere, *LabZweite, *LabGrößte;
    QFrame *Kleinste, *Mittlere, *Zweite, *Größte;  // legend colour boxes
    QLabel* LabMaßstab;
    QLabel* LabSuche;  // shown over the panel while the display is rebuilt
    std::array<QLabel*, 16> LabNS{}, LabEWU{}, LabEWO{};

    // Scale text and bar for the current side length (part of every activation).
    void Maßstab_Zeichnen();
    // The input values of station p in the side panel, with the pattern rows of both planes by
    // the rule of the window's own panel (Diagrammzeilen) or of a pass panel (Laufdiagrammzeilen).
    using Diagrammregel = TDiagrammzeilen (*)(const std::string&, const std::string&, const std::string&);
    void Stationswerte_Zeigen(int16_t p, Diagrammregel regel);
    // The legend's heading, texts, colour boxes and which rows show; the layout stays.
    void Legende_Setzen(const TLegende& g);

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    QLabel* Beschriftung(const char* name);
    void Panel_Füllen();
    void Legende_Füllen();
};

// The loaded map window; loads it when it is not loaded.
FunkProg* FunkProg_Fenster();
// FunkProg_Geladen, FunkProg_Zeigen, FunkProg_Entladen and Anzeige_Verlassen: see
// display/ui/Karteneinstiege.h.
