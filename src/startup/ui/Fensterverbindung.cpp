/*
 * Stores functions in three shared interface objects, one block for each, so that code knowing
 * only the interface can reach windows whose headers it does not include. An entry is a plain
 * function name where the signature can be used as it is, and a lambda where an argument has to be
 * fixed or a value read at the moment of the call. Nothing is called here, so no window is created
 * by connecting.
 */
#include "startup/ui/Fensterverbindung.h"

#include "catalogue/Funkstellenkatalog.h"
#include "catalogue/ui/Katalogeinstiege.h"
#include "common/Records.h"
#include "display/Kartenmenüs.h"
#include "display/ui/Anzeigeanschluss.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeanschluss.h"
#include "input/ui/Eingabeeinstiege.h"
#include "run/ui/Kartenanschluss.h"
#include "startup/ui/Starteinstiege.h"

void Fenster_Verbinden() {
    auto& k = Kartenanschluss;
    k.FunkProg_Geladen = FunkProg_Geladen;
    k.Kartenbild = Kartenbild;
    k.Kartenfläche = Kartenfläche;
    k.Kartentimer = Kartentimer;
    k.Darstellung_Aufbauen = Darstellung_Aufbauen;
    k.Gitternetz_Beschriften = Gitternetz_Beschriften;
    k.Karte_Maßstab_Zeichnen = Karte_Maßstab_Zeichnen;
    k.Karte_Programmende = Karte_Programmende;
    k.Stationstafel_Zeigen = Stationstafel_Zeigen;
    k.Gesamttafel_Zeigen = Gesamttafel_Zeigen;
    k.Störungslegende_Zeigen = Störungslegende_Zeigen;
    k.Wertelegende_Zeigen = Wertelegende_Zeigen;
    k.Kartenmenüs_Lauf_Beginnt = Kartenmenüs_Lauf_Beginnt;
    k.Kartenmenüs_Lauf_Beendet = Kartenmenüs_Lauf_Beendet;
    k.Kartenmenüs_Ergebnis_Sperren = Kartenmenüs_Ergebnis_Sperren;
    // The menu function takes an item and a state; fixing both here gives the run a call without
    // arguments. False locks the colour item, true below frees the picture choice.
    k.Farbmenü_Sperren = [] { Kartenmenü_Setzen(Kartenmenü::Farben, false); };
    k.Bilderwahl_Freigeben = [] { Kartenmenü_Setzen(Kartenmenü::Bilderwahl, true); };

    auto& a = Anzeigeanschluss;
    a.Eingabe_Zeigen = Eingabe_Zeigen;
    a.Anz_Funkst_Zeigen = Anz_Funkst_Zeigen;
    a.Eingabe_Felder_Leeren = Eingabe_Felder_Leeren;
    a.FarbEF_Zeigen = FarbEF_Zeigen;
    a.Farbdialoge_Verbergen = Farbdialoge_Verbergen;

    auto& e = Eingabeanschluss;
    e.Antennenkatalog_Zeigen = Antennenkatalog_Zeigen;
    e.Funkstellen_K_Zeigen = Funkstellen_K_Zeigen;
    // Both entries open the same file choice; only the mode passed along differs.
    e.Anlage2A_Wählen = [] { Antennen_FN_Zeigen(Dateiauswahl_Modus::Anlage2A); };
    e.Anlage2B_Wählen = [] { Antennen_FN_Zeigen(Dateiauswahl_Modus::Anlage2B); };
    // Reads the count at each call. Programm_Starten connects before the catalogue is loaded, so a
    // number copied here would stay at its value from before loading.
    e.Katalog_Anzahl = [] { return Funkstellenkatalog.Katalog_Anzahl; };
    e.Funkstelle_In_Katalog = Funkstelle_In_Katalog;
    e.Einstellungen_Zeigen = Einstellungen_Zeigen;
    e.AnzeigePixels_Zeigen = AnzeigePixels_Zeigen;
    e.PfadEinstell_Zeigen = PfadEinstell_Zeigen;
}
