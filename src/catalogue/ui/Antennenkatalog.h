// The antenna catalogue window: the list of the catalogue files in Antenna_data, from which the
// user shows a pattern as a diagram, deletes an entry, takes one over as the horizontal or the
// vertical catalogue pattern of the station being entered, imports a pattern file, or enters a
// pattern by hand.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

class Antennenkatalog : public QWidget {
public:
    Antennenkatalog();  // the load: layout by fractions of the screen, captions
    ~Antennenkatalog() override;

    QLabel* T1;
    QListWidget* Antennenliste;
    QPushButton *AZur, *Auto, *Manu, *Ant_Darst, *AntLö, *AÜ;

    void Form_Activate();
    void Antennenliste_Click();
    void AZur_Click();
    void Auto_Click();
    void Manu_Click();
    void Ant_Darst_Click();
    void AntLö_Click();
    void AÜ_Click();

    // The catalogue name of the selected line; empty without a selection.
    std::string Auswahl() const;

    // A new entry of the import or the manual entry, put in its place in the list's order.
    void Eintrag_Einordnen(const std::string& name);

private:
    void Liste_Füllen();
    void Knöpfe_Freigeben(bool frei);
};

// The window (loaded on first use).
Antennenkatalog& Antennenkatalog_Fenster();
bool Antennenkatalog_Geladen();

// The catalogue names in the folder: every "*.dat" (the ending in any case) without its ending,
// in name order.
std::vector<std::string> Antennenkatalog_Einträge(const std::string& ordner);
