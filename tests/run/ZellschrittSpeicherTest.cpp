// A cell step takes no memory from the heap: the pass runs hundreds of thousands of them per map.
// The global allocation functions of the test program count their calls while a test asks them to.
// Not under ThreadSanitizer: its own allocation functions must take the calls of the libraries it
// does not instrument (see tests/tsan.supp), so the counting ones are left out and the test skips.
#include "run/Stationslauf.h"

#include "engine/Ausbreitungskurven.h"
#include "engine/Geländeraster.h"
#include "run/Ergebnisdateien.h"
#include "run/Shapeausgabe.h"

#include "Ergebnisordner.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_THREAD__)
#define MIT_ZÄHLENDEN_ALLOKATOREN 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MIT_ZÄHLENDEN_ALLOKATOREN 0
#endif
#endif
#ifndef MIT_ZÄHLENDEN_ALLOKATOREN
#define MIT_ZÄHLENDEN_ALLOKATOREN 1
#endif

namespace {
std::atomic<bool> zählen{false};
std::atomic<long> anforderungen{0};
}  // namespace

#if MIT_ZÄHLENDEN_ALLOKATOREN
void* operator new(std::size_t n) {
    if (zählen.load(std::memory_order_relaxed)) anforderungen.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace {

class Zellschrittspeicher : public Ergebnisordner {};

TEST_F(Zellschrittspeicher, CellStepsAllocateNothing) {
    if (!MIT_ZÄHLENDEN_ALLOKATOREN) GTEST_SKIP() << "built without the counting allocation functions";
    Bildschirmmaße.Bildbreite = 656;
    Bildschirmmaße.Bildhöhe = 589;
    Funkstelle = {};
    auto& f = Funkstelle;
    f.Breite_Dezimal[0] = 41.5;
    f.Länge_Dezimal[0] = -81.6;
    f.Sender_X[0] = 328;
    f.Sender_Y[0] = 294;
    // a directional pattern from a code and an entered site height: the texts are read per cell
    f.Diagrammart_Horizontal[0] = "HCM";
    f.HCM_Code_Horizontal[0] = "10EA03P";
    f.Antennen_Azimut_Text[0] = "45";
    f.Diagrammart_Vertikal[0] = "ND";
    f.Standorthöhe_Text[0] = "185.5";
    f.Sendeantennenhöhe[0] = 50;
    f.Frequenz_MHz[0] = 100;
    f.ERP_Funkstelle[0] = 30;
    Laufparameter.Anzahl_Funkstellen = 1;
    Laufparameter.Zeitprozent = 50;
    Laufparameter.Empfangsantennenhöhe = 10;
    Laufparameter.Schwelle1 = 40;
    Laufparameter.Schwelle2 = 60;
    Laufparameter.Schwelle3 = 80;
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Ausbreitungskurven_Laden_1();
    Ausbreitungskurven_Laden_2();
    Ausbreitungskurven_Laden_3();
    Programmeinstellungen.Pixelschritt = 3;
    ASSERT_TRUE(Ergebnisraster_Anlegen(1));
    Einzelgebiet_Berechnen(0, 20);
    int16_t fehlgeschlagen = 1;
    Geländedaten_Einlesen(fehlgeschlagen);
    ASSERT_EQ(fehlgeschlagen, 0);
    Rasterschritte_Setzen(20);

    for (const std::string& modell : {MODELL_TERVOLD, MODELL_RIFU}) {
        SCOPED_TRACE(modell);
        Laufparameter.Modellname = modell;
        ASSERT_TRUE(Shapedatei_Anlegen(Shapelauf::Einzelstation));
        Wertedatei.Öffnen(false, 0);
        Laufzeiger_Setzen();
        Stationslauf_Beginnen();
        // the first row sets up what is kept between cells (buffers, the library's record)
        for (int i = 0; i < 219; ++i) ASSERT_NE(Zellschritt(), 0);
        anforderungen = 0;
        zählen = true;
        int zellen = 0;
        while (zellen < 3000 && Zellschritt() != 0) ++zellen;
        zählen = false;
        EXPECT_EQ(zellen, 3000);
        EXPECT_EQ(anforderungen.load(), 0);
        Wertedatei.Schließen();
        Shapedatei_Schließen();
    }
}

}  // namespace
