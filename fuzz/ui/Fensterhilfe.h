// Shared by the window drivers: one application on the offscreen platform (a screen of 1024 x 768,
// as the tests have it), made before the first input with its folders for runtime, cache and
// settings inside the driver's private folder, and the screen measures and the map rectangle the
// start-up works out.
// Message boxes go to the recorder of Fuzzhilfe.h, so none ever waits for an answer.
#pragma once

#include "Fuzzhilfe.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Steuerereignisse.h"
#include "startup/Bildschirmmaße.h"
#include "startup/ui/Fensterverbindung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>

namespace fuzz {

// What the driver sets up once the application exists.
void Fenster_Einrichten();

// Lets the events that showing and hiding windows leave run, and deletes what was unloaded.
inline void Ereignisse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The pixel loops below are the driver's own work: left out of the coverage instrumentation, which
// would otherwise take most of a run's time.
#define FUZZ_OHNE_ABDECKUNG __attribute__((no_sanitize("coverage")))

// Every pixel of the picture is one of the colours.
FUZZ_OHNE_ABDECKUNG inline bool Nur_Farben(const QImage& bild, std::initializer_list<QRgb> farben) {
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            bool bekannt = false;
            for (QRgb f : farben) bekannt |= (zeile[x] & 0xFFFFFF) == (f & 0xFFFFFF);
            if (!bekannt) return false;
        }
    }
    return true;
}

// Whether any pixel has the colour.
FUZZ_OHNE_ABDECKUNG inline bool Hat_Farbe(const QImage& bild, QRgb farbe) {
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x)
            if ((zeile[x] & 0xFFFFFF) == (farbe & 0xFFFFFF)) return true;
    }
    return false;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Umgebung();
    const std::string& o = fuzz::Ordner();
    for (const char* unter : {"/laufzeit", "/cache", "/einstellungen"}) std::filesystem::create_directories(o + unter);
    std::filesystem::permissions(o + "/laufzeit", std::filesystem::perms::owner_all);
    ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUOR_SOURCE_DIR "/tests/fixtures/screen-1024x768.json", 1);
    ::setenv("XDG_RUNTIME_DIR", (o + "/laufzeit").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (o + "/cache").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (o + "/einstellungen").c_str(), 1);
    // the program's name only: libFuzzer's options are not the application's
    static int anzahl = 1;
    static char* argumente[] = {(*argc > 0 ? (*argv)[0] : const_cast<char*>("fuzz")), nullptr};
    // never destroyed: the windows live to the end of the process, and Qt's own statics go first
    new QApplication(anzahl, argumente);
    // as the program's start does
    Fenster_Verbinden();
    Schriften_Einrichten();
    Beschriftungen_Schlicht();
    Knopfbedienung_Einrichten();
    int breite = 0, höhe = 0;
    Bildschirmgröße(breite, höhe);
    Bildschirm_Messen(breite, höhe);
    Kartenrechteck_Berechnen();
    fuzz::Fenster_Einrichten();
    fuzz::Ereignisse();
    return 0;
}
