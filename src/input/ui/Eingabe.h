// The station input form: the user types each station into it, checked box by box while typing.
// Loaded once (the constructor), then only hidden and shown; Form_Activate arranges what depends
// on the settings, the model and the station number.
#pragma once

#include <array>
#include <map>
#include <string>

#include <QMainWindow>

#include "input/Eingabeprüfung.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
struct Platzierung;

class Eingabe : public QMainWindow {
public:
    Eingabe();
    ~Eingabe() override;

    // Activation: coordinate block, time row, thresholds, side length, counter, shared controls.
    void Form_Activate();
    // Leaving the map display: every box emptied, both planes omnidirectional.
    void Felder_Leeren();

    // A control by its name (the names of the form), nullptr for an unknown name.
    QWidget* Element(const std::string& name) const;
    // The control of a box (Kastentabelle).
    QWidget* Feldbox(Kasten k) const;
    // Screen size the form was laid out for (whole screen, not the usable height).
    int W() const { return W_; }
    int H() const { return H_; }

    // Controls, by the names of the form. Other windows fill them only through Eingabeformular
    // (Eingabe_Füllen, Eingabe_Boxen_Füllen), so that every text set runs its box's check; the
    // frequency help reads TxF.
    QLabel *TitelT, *VersiT, *VTxt, *ZählL, *FuNaTxt, *GKoTxt, *AntHT, *SenderT, *RxT, *M1T, *M2T;
    QLabel *StHT, *M3T, *SFT, *MHzT, *TxLT, *SLWT, *DimT, *KaDT, *dBT1, *AntGT, *dBT2, *ABT;
    QLabel *AntHDT, *AziT, *GradT1, *AntVDT, *EleT, *GradT2, *BerMT;
    QLabel *LL1, *LL2, *LL1_1, *LL1_2, *LL1_3, *LL1_4, *LL2_1, *LL2_2, *LL2_3, *LL2_4;
    QLabel *ZeitWT, *PzT, *SchwT, *EinsT, *ZweiT, *DreiT, *SWT1, *SWT2, *SWT3, *SetLT, *kmT;
    QLineEdit *Fst_Name, *Deg1, *Min1, *Sec1, *Deg2, *Min2, *Sec2, *TxAh, *RxAh, *MSL, *TxF, *TxLstg;
    QLineEdit *KaDä, *AntGW, *HCMH, *KatH, *AziE, *HCMV, *KatV, *EleE, *ErsteE, *ZweiteE, *DritteE, *SetLE;
    QComboBox *NSEW1, *NSEW2, *TxLD, *BezA, *BerMA, *TimeI;
    QPushButton *MSLH, *EleH, *BerMH, *Abbruch, *FuStKB, *LetzteB, *InFuStB, *WeiterB, *SLH;
    QWidget *ER1, *ER2;
    QRadioButton *AHR, *AHHCM, *AHKat, *AVR, *AVHCM, *AVKat;
    QMenu *EingabeDatei, *EingabeEinstellungen, *Hilfe_A;
    QAction *HCM2A, *HCM2B, *EingabeDateiBeenden, *KooFest, *AnzPix, *PfadS, *Hilfe, *Hilfe_Prg, *Umrechnungen;

    // every box of the family selects its whole text when it gets the focus
    void Box_GotFocus(QWidget* box);

    // Model switch.
    void BerMA_Change();
    void BerMA_Click();
    void BerMA_LostFocus();
    void BerMH_Click();

    // Pattern options and info buttons.
    void AHR_Click();
    void AHHCM_Click();
    void AHKat_Click();
    void AVR_Click();
    void AVHCM_Click();
    void AVKat_Click();
    void MSLH_Click();
    void EleH_Click();
    void SLH_Click();

    // Commands and menu.
    void WeiterB_Click();
    void InFuStB_Click();
    void LetzteB_Click();
    void FuStKB_Click();
    void Abbruch_Click();
    void HCM2A_Click();
    void HCM2B_Click();
    void EingabeDateiBeenden_Click();
    void KooFest_Click();
    void AnzPix_Click();
    void PfadS_Click();
    void Hilfe_Click();
    void Hilfe_Prg_Click();
    void Umrechnungen_Click();

    // Successor of a control in the Enter chain (nullptr at its end).
    QWidget* Enter_Nachfolger(QWidget* von) const;

private:
    void Steuerelemente_Anlegen();
    void Ereignisse_Verbinden();
    void Platzieren(const Platzierung& p);
    void Zeitzeile_Zeigen();
    void Minutenformat_Angleichen();
    void Modell_Umschalten();
    void Feld_Change(Kasten f);
    void Feld_LostFocus(Kasten f);
    void Anwenden(QWidget* box, const Prüfergebnis& r);
    void Weiter_Freigeben();
    // After a committed station: the next one, or the hand-over after the last.
    void Weitergehen();
    void Übergeben();
    void Nächste_Funkstelle();

    template <class T> T* Neu(const char* name, QWidget* eltern);

    int W_ = 0, H_ = 0;
    std::map<std::string, QWidget*> elemente_;
    std::array<QWidget*, KASTEN_ANZAHL> kästen_{};
};

// The form of the program (created, that is loaded, on first use).
Eingabe* Eingabe_Form();
