// The choice window of an HCM Annex import: a prompt, one line per record offered and a cancel
// button; no close box. A click on a line (or Enter) hides the window and takes that line over.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

struct Auswahlliste_Entwurf {
    const char* name, *listenname, *knopfname;
    int breite, höhe;                  // twips
    QRect label, liste, knopf;         // twips
    int titel;                         // caption text
    const char* knopftext;             // fixed caption of the cancel button; text 7 when null
};

class Auswahlliste : public QWidget {
public:
    // `übernehmen` gets the index of the line clicked, after the window is hidden.
    Auswahlliste(const Auswahlliste_Entwurf& entwurf, std::function<void(size_t)> übernehmen);

    // Shows the window without waiting and fills the list anew. A line is shown up to
    // LISTENTEXT_HÖCHSTLÄNGE characters (a full pattern line of an Annex 2B file fits), a longer one
    // cut there and marked "…"; a click takes the whole line.
    void Zeigen(const std::vector<std::string>& zeilen);
    static constexpr qsizetype LISTENTEXT_HÖCHSTLÄNGE = 65536;
    static QString Listentext(const std::string& zeile);

    QLabel* Label1;
    QListWidget* Liste;
    QPushButton* Abbrechen;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void Zeile_Click(QListWidgetItem* eintrag);
    std::function<void(size_t)> übernehmen_;
};
