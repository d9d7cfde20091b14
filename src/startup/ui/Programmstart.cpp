#include "startup/ui/Programmstart.h"

#include <QApplication>

#include <filesystem>
#include <system_error>

#include "display/Overlaydaten.h"
#include "engine/Ausbreitungskurven.h"
#include "input/ui/Eingabeeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/Meldungen.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Meldungsfenster.h"
#include "platform/ui/Qt_Texte.h"
#include "platform/ui/Steuerereignisse.h"
#include "startup/Bildschirmmaße.h"
#include "catalogue/Funkstellenkatalog.h"
#include "platform/Ordner.h"
#include "startup/Pfaddatei.h"
#include "common/Records.h"
#include "startup/Sprachtexte.h"
#include "startup/ui/Fensterverbindung.h"
#include "startup/Voreinstellungen.h"
#include "startup/ui/Argumentdatei.h"
#include "startup/ui/PfadEinstell.h"

namespace {

// The program's own folders in the current folder, and the default results folder.
bool Programmordner_Anlegen() {
    if (!Ordner_Sicherstellen(Im_Arbeitsordner("Antenna_data"))) return false;
    if (!Ordner_Sicherstellen(Im_Arbeitsordner("Station_data"))) return false;
    if (Pfade.Ergebnispfad.empty()) {
        Pfade.Ergebnispfad = Standard_Ergebnispfad();
        if (!Ordner_Sicherstellen(Pfade.Ergebnispfad)) return false;
    }
    return true;
}

bool Datei_Vorhanden(const std::string& pfad) {
    std::error_code ec;
    return std::filesystem::is_regular_file(pfad, ec);
}

}  // namespace

std::string Argumenttext(int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

int Programmstart_Ablauf(const std::string& argument) {
    // 1. language table; without it there is nothing to show but the file name
    if (!Sprachtexte_Lesen(Im_Arbeitsordner("Language.dat"))) {
        Meldung(Sprachtexte[267] + " 'Language.dat'");
        return 1;
    }
    // 2. start window while loading
    Start_Zeigen();
    // 4. curve tables, 5. station catalogue
    Ausbreitungskurven_Laden_1();
    Ausbreitungskurven_Laden_2();
    Ausbreitungskurven_Laden_3();
    Funkstellenkatalog_Lesen();
    // 6.
    Anzeigezustand.Ergebnis_Fertig = NEIN;
    Anzeigezustand.Anzeige_Fertig = JA;
    // 7. screen measures and fonts
    int breite, höhe;
    Bildschirmgröße(breite, höhe);
    Bildschirm_Messen(breite, höhe);
    // 8. settings and folders (the folder dialog may open beside the start-up)
    Voreinstellungen_Lesen();
    Pfade_Lesen();
    // 9.
    Regionen_Einlesen();
    // 10.
    Anzeigezustand.Versorgungsradius = 0;
    Eingabesteuerung.Katalogauswahl_Aus = NEIN;
    if (!Programmordner_Anlegen()) {
        Meldung(Sprachtexte[461]);
        return 1;
    }
    // 11.
    Kartenrechteck_Berechnen();
    // 12., 13. command line
    if (argument.empty() || !Datei_Vorhanden(argument)) {
        Start_Verbergen();
        Anz_Funkst_Zeigen();
        return -1;
    }
    Argumentdatei_Auswerten(argument);
    return -1;
}

int Programm_Starten(QApplication& app, int argc, char** argv) {
    app.setApplicationName(QStringLiteral("Quor"));
    Fenster_Verbinden();
    Meldungsfenster_Einrichten();
    Qt_Texte_Laden();  // without it the standard buttons keep Qt's English texts
    Schriften_Einrichten();
    Beschriftungen_Schlicht();
    Knopfbedienung_Einrichten();
    int status = Programmstart_Ablauf(Argumenttext(argc, argv));
    if (status >= 0) return status;
    return app.exec();
}
