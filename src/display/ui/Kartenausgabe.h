// Handing the map on: printing (with the printer list), saving under a name (PictFN) and the
// report document. Each first captures the map window into Picture1; Karte_Drucken,
// Karte_Speichern_Unter and Karte_In_Bericht (display/ui/Kartendialoge.h) are the menu actions.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QPushButton;

// The printers the program can print on. The default uses the installed printers
// (QPrinterInfo); tests put PDF files in their place.
struct Druckerzugang {
    std::function<std::vector<std::string>()> Namen;          // installed printers, in their order
    std::function<std::string()> Standard;                    // the default printer ("" for none)
    std::function<std::unique_ptr<QPrinter>(const std::string&)> Drucker;  // a printer by name
};
// Installs the access (an empty one restores the installed printers).
void Druckerzugang_Setzen(Druckerzugang zugang);

// The last captured picture of the map window.
const QImage& Picture1();

class PrinterListe : public QWidget {
public:
    PrinterListe();
    void Druckerliste_Click(QListWidgetItem* eintrag);
    QLabel *Label1, *Label2;
    QListWidget* Druckerliste;
    QPushButton* Abbruch;  // closes the list without printing
};

class PictFN : public QWidget {
public:
    PictFN();
    void DatNa_Change();
    void Übernahme_Click();
    void Abbruch_Click();
    QLabel* Label1;
    QLineEdit* DatNa;
    QPushButton *Abbruch, *Übernahme;

private:
    QString vorher;  // the box's text before the change
};

// The windows once loaded, else nullptr.
PrinterListe* PrinterListe_Fenster();
PictFN* PictFN_Fenster();
// Leaving the display hides both.
void Kartenausgabe_Verbergen();

// Whether a picture name may be used: not empty is checked apart; no point, double quote, path
// separator or "..", so the picture stays inside the picture folder under its own extension.
bool Bildname_Zulässig(const std::string& name);
