// Stand-ins until the station input windows are built: windows that only show their caption.
#include "input/Eingabefenster.h"

#include <QWidget>

namespace {
QWidget* Fenster(QWidget*& w, const char* titel) {
    if (!w) {
        w = new QWidget;
        w->setWindowTitle(QString::fromUtf8(titel));
        w->resize(400, 200);
    }
    return w;
}
QWidget* anz = nullptr;
QWidget* eingabe = nullptr;
}  // namespace

QWidget* Anz_Funkst_Fenster() { return Fenster(anz, "Anz_Funkst"); }
QWidget* Eingabe_Fenster() { return Fenster(eingabe, "Eingabe"); }
void Anz_Funkst_Zeigen() { Anz_Funkst_Fenster()->show(); }
void Eingabe_Zeigen() { Eingabe_Fenster()->show(); }
void Eingabe_Felder_Leeren() {}
