// The station catalogue window: every record as one line (name, then coordinates) in a sorted
// list; a line picked can be deleted from the catalogue or taken over into the input form.
// Loaded once, then only shown and hidden; every activation builds the list afresh.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class Funkstellen_K : public QWidget {
public:
    Funkstellen_K();

    // Activate: the list from the catalogue in memory, both record buttons disabled.
    void Katalogliste_Füllen();
    // A click on a line: the record by its name; enables the buttons when one is found.
    void Katalogsatz_Auswählen(const QListWidgetItem* zeile);
    void FstL_Click();
    // Takes the record over into the input form and turns back to it; refused with a message
    // while the form is not open for input (a run or a result on the map).
    void FstÜ_Click();
    void FustZ_Click();

    QLabel *Label1, *Label2;
    QListWidget* List1;
    QPushButton *FustZ, *FstL, *FstÜ;

private:
    bool füllt_ = false;
};

Funkstellen_K* Funkstellen_K_Form();
