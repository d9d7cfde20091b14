// The file picker: a drive list, a folder list and a file list. A single click on a file is the
// choice: the window hides and hands the file's path to the reader of its mode. Hidden, not
// closed, after use, so drive and folder stay for the next opening; only the close box closes it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <QWidget>

#include "catalogue/ui/Katalogeinstiege.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class Antennen_FN : public QWidget {
public:
    Antennen_FN();

    // Shows the window, then sets caption and prompt of the mode.
    void Öffnen(Dateiauswahl_Modus modus);
    Dateiauswahl_Modus Modus() const { return modus_; }
    // The folder the folder list shows.
    const std::string& Ordner() const { return ordner_; }
    // The folder list moves to the folder (the file list follows); false, after text 249, when it
    // cannot be read, and the lists stay as they were.
    bool Ordner_Setzen(const std::string& ordner);

    QLabel* Label1;
    QComboBox* DriveA;
    QListWidget* DirA;
    QListWidget* FileA;
    QPushButton* AFNAbr;

    void DriveA_Change();
    void DirA_Change(QListWidgetItem* eintrag);
    void FileA_Click(QListWidgetItem* eintrag);
    void AFNAbr_Click();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Laufwerk_Anzeigen();

    Dateiauswahl_Modus modus_ = Dateiauswahl_Modus::Antennendatei;
    std::string ordner_;
    std::vector<std::string> laufwerke_;
    std::map<std::string, std::string> ordner_je_laufwerk_;  // the folder last shown on each drive
};

// The picker while it is loaded, else nullptr (before its first opening and after the close box).
Antennen_FN* Antennen_FN_Fenster();
