// The result files of whole runs through the map window's event loop, for comparing two builds
// byte for byte (bench/vergleich/vergleich builds this program against each and compares).
// The map is that of the sample terrain around Lake Erie on the screen the platform reports (run
// it with QT_QPA_PLATFORM="offscreen:configfile=tests/fixtures/screen-1024x768.json").
//
//   quor_vergleichslauf OUT_DIR THREADS
//
// writes OUT_DIR/<run>/ for the runs
//   tervold-1, rifu-1   one station at 41°24'N 81°30'W (30 m, 150 MHz, 100 W, omnidirectional,
//                       50 %), side 50 km, every pixel
//   tervold-3, rifu-3   three stations, two of them on one frequency (interference pass, then the
//                       strongest-value pass), side 20 km, every third pixel
// each with every file of the results folder (values files, shapefiles, pictures, corner file)
// and the messages of the run in messages.txt. THREADS is the number of computing threads
// (1: the window thread alone).
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../Probekarte.h"
#include "display/ui/FunkProg.h"
#include "engine/Ausbreitungskurven.h"
#include "platform/Meldungen.h"
#include "platform/ui/Bildschirm.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "run/Zeilenrechner.h"
#include "run/ui/Einzellauf.h"
#include "startup/Bildschirmmaße.h"
#include "common/Records.h"
#include "startup/Sprachtexte.h"
#include "startup/ui/Fensterverbindung.h"

namespace {

namespace fs = std::filesystem;

// One run into ziel; false when it did not finish.
bool Lauf(const std::string& modell, bool mehrere, const fs::path& ziel) {
    const fs::path ordner = Probeordner_Anlegen("quor_vergleich", QUOR_SOURCE_DIR);
    Funkstelle = {};
    Probestation(0, "S0", 41.4, -81.5, 150, 20);
    if (mehrere) {
        // two on 150 MHz (one with an entered site height and a directional pattern), one beside
        Probestation(1, "S1", 41.45, -81.35, 150, 27);
        Funkstelle.Standorthöhe_Text[1] = "190.6";
        Funkstelle.Diagrammart_Horizontal[1] = "HCM";
        Funkstelle.HCM_Code_Horizontal[1] = "10EA03P";
        Funkstelle.Antennen_Azimut_Text[1] = "120.5";
        Probestation(2, "S2", 41.35, -81.6, 160, 23);
    }
    Probeeinstellungen(mehrere ? 3 : 1, false);
    Probelaufwerte(modell, mehrere ? 3 : 1, mehrere ? "20" : "50");
    Laufparameter.Gleiche_Frequenz = mehrere ? JA : NEIN;

    Meldungsrekorder meldungen;
    FunkProg::Laufstart = [] { Berechnung_Starten(); };
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    QCoreApplication::processEvents();
    if (mehrere) Mehrfachberechnung_Starten();
    else f->SePosM->click();

    // the timers run the passes; the run has ended when none of them is active any more
    QEventLoop schleife;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (!f->Timer1->isActive() && !f->Timer2->isActive() && !f->Timer3->isActive()) schleife.quit();
    });
    wache.start(20);
    schleife.exec();
    const bool gut = Anzeigezustand.Ergebnis_Fertig == JA;

    fs::create_directories(ziel);
    for (const auto& e : fs::directory_iterator(Pfade.Ergebnispfad))
        fs::copy_file(e.path(), ziel / e.path().filename(), fs::copy_options::overwrite_existing);
    std::ofstream m(ziel / "messages.txt", std::ios::binary);
    for (const std::string& t : meldungen.Texte) m << t << "\n";
    Laufdateien_Schliessen();
    FunkProg_Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(ordner);
    return gut;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR THREADS\n", argv[0]);
        return 2;
    }
    const fs::path aus = fs::absolute(argv[1]);
    const int fäden = std::atoi(argv[2]);
    if (fäden < 1) {
        std::fprintf(stderr, "THREADS must be at least 1\n");
        return 2;
    }
    Fenster_Verbinden();
    if (!Programmstart_Vorbereiten(QUOR_SOURCE_DIR "/data/Language.dat")) return 1;
    Rechenfäden_Festlegen(fäden);
    bool alle = true;
    for (const char* name : {"tervold", "rifu"})
        for (bool mehrere : {false, true}) {
            const std::string modell = std::string(name) == "tervold" ? MODELL_TERVOLD : MODELL_RIFU;
            const std::string lauf = std::string(name) + (mehrere ? "-3" : "-1");
            const bool gut = Lauf(modell, mehrere, aus / lauf);
            std::printf("%s: %s\n", lauf.c_str(), gut ? "finished" : "did not finish");
            std::fflush(stdout);
            alle = alle && gut;
        }
    Rechenfäden_Festlegen(0);
    return alle ? 0 : 1;
}
