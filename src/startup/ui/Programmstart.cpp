#include "startup/ui/Programmstart.h"

#include <QApplication>

int Programm_Starten(QApplication& app, int, char**) {
    app.setApplicationName("Quor");
    return 0;
}
