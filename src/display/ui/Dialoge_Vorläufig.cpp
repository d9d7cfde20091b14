// Stand-ins of the map window's dialogs until they are built: each is a small window that shows
// only the caption of the menu item that opened it. Their object names are the dialogs' names.
#include "display/ui/Kartendialoge.h"

#include "startup/Records.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <map>
#include <string>

namespace {

std::map<std::string, QWidget*>& Fenster() {
    static std::map<std::string, QWidget*> f;
    return f;
}

void Platzhalter_Zeigen(const char* name, int text) {
    QWidget*& w = Fenster()[name];
    if (!w) {
        w = new QWidget(nullptr, Qt::Dialog);
        w->setObjectName(QString::fromUtf8(name));
        w->setAttribute(Qt::WA_QuitOnClose, false);
        auto* l = new QVBoxLayout(w);
        l->addWidget(new QLabel(w));
        w->resize(320, 120);
        Kartendialog_Anmelden(w);
    }
    const QString titel = QString::fromStdString(Sprachtexte[text]);
    w->setWindowTitle(titel);
    w->findChild<QLabel*>()->setText(titel);
    w->show();
}

}  // namespace

void FarbEF_Zeigen() { Platzhalter_Zeigen("FarbEF", 96); }
void FuProH_Zeigen() { Platzhalter_Zeigen("FuProH", 18); }
void Karte_Drucken() { Platzhalter_Zeigen("PrinterListe", 92); }
void Karte_Speichern_Unter() { Platzhalter_Zeigen("PictFN", 93); }
void Karte_In_Bericht() { Platzhalter_Zeigen("Bericht", 94); }
