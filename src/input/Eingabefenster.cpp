/*
 * Creates the two input windows on first use, keeps each for the rest of the run, and calls
 * Form_Activate after showing one.
 */
#include "input/Eingabefenster.h"

#include <cstdio>
#include <cstdlib>

#include "input/Anz_Funkst.h"
#include "input/Eingabe.h"

Eingabe* Eingabe_Form() {
    static Eingabe* form = nullptr;
    if (!form) form = new Eingabe;  // the load runs once per program run
    return form;
}

Anz_Funkst* Anz_Funkst_Form() {
    static Anz_Funkst* form = nullptr;
    if (!form) form = new Anz_Funkst;
    return form;
}

QWidget* Eingabe_Fenster() { return Eingabe_Form(); }
QWidget* Anz_Funkst_Fenster() { return Anz_Funkst_Form(); }

void Eingabe_Zeigen() {
    Eingabe* e = Eingabe_Form();
    e->show();
    e->raise();
    e->activateWindow();
    e->Form_Activate();
}

void Anz_Funkst_Zeigen() {
    Anz_Funkst* a = Anz_Funkst_Form();
    a->show();
    a->raise();
    a->activateWindow();
    a->Form_Activate();
}

void Eingabe_Felder_Leeren() { Eingabe_Form()->Felder_Leeren(); }

void Programm_Sofort_Beenden() {
    // _Exit runs neither destructors nor atexit handlers and need not flush, so buffered C output
    // has to be written first.
    std::fflush(nullptr);
    std::_Exit(0);
}
