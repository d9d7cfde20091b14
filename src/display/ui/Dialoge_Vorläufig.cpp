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
    }
    const QString titel = QString::fromStdString(Sprachtexte[text]);
    w->setWindowTitle(titel);
    w->findChild<QLabel*>()->setText(titel);
    w->show();
}

}  // namespace

void DarstAusw_Zeigen() { Platzhalter_Zeigen("DarstAusw", 95); }
void Neue_Schwellen_Zeigen() { Platzhalter_Zeigen("Neue_Schwellen", 97); }
void RadiusE_Zeigen() { Platzhalter_Zeigen("RadiusE", 98); }
void Wahl_Bilder_Zeigen() { Platzhalter_Zeigen("Wahl_Bilder", 102); }

void Kartendialoge_Verbergen() {
    for (auto& [name, w] : Fenster())
        if (w) w->hide();
}
