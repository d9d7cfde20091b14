#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"

#include <cstdio>
#include <cstdlib>

#include "input/ui/Anz_Funkst.h"
#include "input/ui/Eingabe.h"
#include "input/ui/Stationsübernahme.h"
#include "platform/ui/Fensteraktivierung.h"

namespace {
Eingabe* geladene_form = nullptr;  // loaded on first use
}  // namespace

Eingabe* Eingabe_Form() {
    Eingabe*& form = geladene_form;
    if (!form) {
        form = new Eingabe;  // the load runs once per program run
        // Activate runs when code shows the form and when the user turns to it from another of
        // the program's windows, not when a message box closes over it.
        Aktivierung_Anmelden(form, [f = form] { f->Form_Activate(); });
    }
    return form;
}

Anz_Funkst* Anz_Funkst_Form() {
    static Anz_Funkst* form = nullptr;
    if (!form) {
        form = new Anz_Funkst;
        Aktivierung_Anmelden(form, [f = form] { f->Form_Activate(); });
    }
    return form;
}

QWidget* Eingabe_Fenster() { return Eingabe_Form(); }
QWidget* Anz_Funkst_Fenster() { return Anz_Funkst_Form(); }

void Eingabe_Boxen_Füllen(const std::function<void(Eingabeformular&)>& füllen) {
    Formzugriff form(*Eingabe_Form());
    füllen(form);
}

void Eingabe_Zeigen() { Fenster_Zeigen(Eingabe_Form()); }

void Anz_Funkst_Zeigen() { Fenster_Zeigen(Anz_Funkst_Form()); }

void Eingabe_Felder_Leeren() { Eingabe_Form()->Felder_Leeren(); }

bool Eingabe_Offen() { return geladene_form && geladene_form->isVisible() && !FunkProg_Geladen(); }

bool Eingabe_Füllen(const std::function<void(Eingabeformular&)>& füllen) {
    if (!Eingabe_Offen()) return false;
    Fenster_Zeigen(geladene_form);
    Formzugriff zugriff(*geladene_form);
    füllen(zugriff);
    return true;
}

void Programm_Sofort_Beenden() {
    std::fflush(nullptr);
    std::_Exit(0);
}
