/*
 * Creates the Qt application before any window, then returns Programm_Starten's result as exit
 * code.
 */
#include <QApplication>

#include "startup/ui/Programmstart.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return Programm_Starten(app, argc, argv);
}
