// Wall time of a whole one-station map through the real event loop: from the click on the map
// window's centre placement button to the closed values file, with the window, its timers, the
// painting and the pictures as the program runs them. The map is that of the sample terrain
// around Lake Erie on the screen the platform reports (run it with
// QT_QPA_PLATFORM="offscreen:configfile=tests/fixtures/screen-1024x768.json"): station at
// 41°24'N 81°30'W, 30 m mast, 150 MHz, 100 W, omnidirectional, 50 %, side 50 km.
//
//   quor_zeitlauf [--step 1|3] [--model tervold|rifu|both] [--threads 1,0] [--repeat N]
//                 [--jpeg] [--keep DIR] [--shots DIR]
//
// --threads is a list; 0 stands for the program's own count (QUOR_THREADS, else the cores the
// process may use). --keep copies the files of
// each run into DIR/<model>-<threads>-<run>/; --shots saves what the map picture shows after the
// ticks 2, 4, 8 and 16 of each run as DIR/<model>-<threads>-<run>-<tick>.png. One line per run: the click to the closed values
// file, the click to the end of the pass (pictures saved, display built), the set-up before the
// first tick, the ticks, the time inside them and between them, µs per cell, and the CPU seconds
// of the whole process and of the window thread alone.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../Probekarte.h"
#include "display/ui/FunkProg.h"
#include "engine/Ausbreitungskurven.h"
#include "platform/Meldungen.h"
#include "platform/ui/Bildfeld.h"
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
using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::duration d) { return std::chrono::duration<double>(d).count(); }

double Cpu_Sekunden(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The moment the values file of the results folder is closed after writing, seen by the kernel.
class Schließwächter {
public:
    Schließwächter(const std::string& ordner, const std::string& datei) : datei_(datei) {
        fd_ = inotify_init1(IN_CLOEXEC);
        halt_fd_ = eventfd(0, EFD_CLOEXEC);
        if (fd_ >= 0) inotify_add_watch(fd_, ordner.c_str(), IN_CLOSE_WRITE);
        faden_ = std::thread([this] { Lauschen(); });
    }
    ~Schließwächter() {
        const uint64_t eins = 1;
        if (write(halt_fd_, &eins, sizeof eins) != sizeof eins) std::perror("eventfd");
        faden_.join();
        if (fd_ >= 0) close(fd_);
        if (halt_fd_ >= 0) close(halt_fd_);
    }
    Schließwächter(const Schließwächter&) = delete;
    Schließwächter& operator=(const Schließwächter&) = delete;
    bool Geschlossen() const { return geschlossen_; }
    Uhr::time_point Zeitpunkt() const { return Uhr::time_point(Uhr::duration(zeitpunkt_.load())); }

private:
    void Lauschen() {
        alignas(inotify_event) char puffer[4096];
        pollfd fds[2] = {{fd_, POLLIN, 0}, {halt_fd_, POLLIN, 0}};
        while (fd_ >= 0 && poll(fds, 2, -1) > 0 && !(fds[1].revents & POLLIN)) {
            const ssize_t n = read(fd_, puffer, sizeof puffer);
            if (n <= 0) return;
            const auto jetzt = Uhr::now();
            for (char* p = puffer; p < puffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && datei_ == e->name && !geschlossen_) {
                    zeitpunkt_ = jetzt.time_since_epoch().count();
                    geschlossen_ = true;
                }
                p += sizeof(inotify_event) + e->len;
            }
        }
    }
    std::string datei_;
    int fd_ = -1, halt_fd_ = -1;
    std::atomic<bool> geschlossen_{false};
    std::atomic<Uhr::rep> zeitpunkt_{0};
    std::thread faden_;
};

struct Messung {
    double bis_geschlossen = 0, bis_ende = 0, aufbau = 0, in_takten = 0, zwischen_takten = 0;
    double cpu_prozess = 0, cpu_fenster = 0;  // CPU seconds of the process and of the window thread
    int takte = 0;
    bool gut = false;
};

Messung Einmal(const std::string& modell, int16_t schritt, bool jpeg, const std::string& behalten,
               const std::string& bilder) {
    Messung m;
    const fs::path ordner = Probeordner_Anlegen("quor_zeitlauf", QUOR_SOURCE_DIR);
    Probeeinstellungen(schritt, jpeg);
    Funkstelle = {};
    Probestation(0, "Erie", 41.4, -81.5, 150, 20);  // 20 dBW: 100 W
    Probelaufwerte(modell, 1, "50");
    FunkProg::Laufstart = [] { Berechnung_Starten(); };

    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    QCoreApplication::processEvents();

    // the window's own tick handler framed by two of ours: the time inside the ticks
    Uhr::time_point takt_beginn{}, erster_takt{}, letztes_ende{};
    double in_takten = 0;
    QEventLoop schleife;
    QObject::disconnect(f->Timer1, &QTimer::timeout, f, &FunkProg::Timer1_Timer);
    QObject::connect(f->Timer1, &QTimer::timeout, [&] {
        takt_beginn = Uhr::now();
        if (m.takte == 0) erster_takt = takt_beginn;
    });
    QObject::connect(f->Timer1, &QTimer::timeout, f, &FunkProg::Timer1_Timer);
    QObject::connect(f->Timer1, &QTimer::timeout, [&] {
        letztes_ende = Uhr::now();
        in_takten += Sekunden(letztes_ende - takt_beginn);
        ++m.takte;
        if (!bilder.empty() && (m.takte == 2 || m.takte == 4 || m.takte == 8 || m.takte == 16))
            Kartenbild()->grab().save(QString::fromStdString(bilder + "-" + std::to_string(m.takte) + ".png"));
        if (Anzeigezustand.Ergebnis_Fertig == JA || !f->Timer1->isActive()) schleife.quit();
    });

    Schließwächter wächter(Pfade.Ergebnispfad, "Quor.dat");
    const double prozess_vorher = Cpu_Sekunden(CLOCK_PROCESS_CPUTIME_ID);
    const double fenster_vorher = Cpu_Sekunden(CLOCK_THREAD_CPUTIME_ID);
    const Uhr::time_point klick = Uhr::now();
    f->SePosM->click();
    if (f->Timer1->isActive()) schleife.exec();
    const Uhr::time_point ende = Uhr::now();
    m.cpu_prozess = Cpu_Sekunden(CLOCK_PROCESS_CPUTIME_ID) - prozess_vorher;
    m.cpu_fenster = Cpu_Sekunden(CLOCK_THREAD_CPUTIME_ID) - fenster_vorher;

    m.gut = Anzeigezustand.Ergebnis_Fertig == JA && wächter.Geschlossen();
    // the kernel's close may reach the watcher a moment later
    for (int i = 0; i < 1000 && !wächter.Geschlossen(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m.gut = m.gut || (Anzeigezustand.Ergebnis_Fertig == JA && wächter.Geschlossen());
    m.bis_geschlossen = wächter.Geschlossen() ? Sekunden(wächter.Zeitpunkt() - klick) : -1;
    m.bis_ende = Sekunden(ende - klick);
    m.aufbau = m.takte > 0 ? Sekunden(erster_takt - klick) : 0;
    m.in_takten = in_takten;
    m.zwischen_takten = m.takte > 0 ? Sekunden(letztes_ende - erster_takt) - in_takten : 0;

    if (!behalten.empty()) {
        fs::create_directories(behalten);
        for (const auto& e : fs::directory_iterator(Pfade.Ergebnispfad))
            fs::copy_file(e.path(), fs::path(behalten) / e.path().filename(), fs::copy_options::overwrite_existing);
    }
    Laufdateien_Schliessen();
    FunkProg_Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(ordner);
    return m;
}

std::vector<int> Liste(const char* text) {
    std::vector<int> l;
    for (const char* p = text; *p;) {
        char* e = nullptr;
        l.push_back(static_cast<int>(std::strtol(p, &e, 10)));
        if (e == p) break;
        p = *e == ',' ? e + 1 : e;
    }
    return l;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int16_t schritt = 1;
    std::vector<std::string> modelle = {MODELL_TERVOLD, MODELL_RIFU};
    std::vector<int> fäden = {1, 0};
    int wiederholungen = 1;
    bool jpeg = false;
    std::string behalten, bilder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* wert = i + 1 < argc ? argv[i + 1] : "";
        if (a == "--step") { schritt = static_cast<int16_t>(std::atoi(wert)); ++i; }
        else if (a == "--model") {
            const std::string w = wert;
            if (w == "tervold") modelle = {MODELL_TERVOLD};
            else if (w == "rifu") modelle = {MODELL_RIFU};
            ++i;
        } else if (a == "--threads") { fäden = Liste(wert); ++i; }
        else if (a == "--repeat") { wiederholungen = std::max(1, std::atoi(wert)); ++i; }
        else if (a == "--jpeg") jpeg = true;
        else if (a == "--keep") { behalten = wert; ++i; }
        else if (a == "--shots") { bilder = wert; ++i; }
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }

    Meldungsrekorder meldungen;
    Fenster_Verbinden();
    if (!Programmstart_Vorbereiten(QUOR_SOURCE_DIR "/data/Language.dat")) return 1;
    const auto& b = Bildschirmmaße;
    const double zellen = schritt == 1 ? (b.Bildbreite + 1.0) * (b.Bildhöhe + 1.0)
                                       : ((b.Bildbreite - 1) / schritt + 1.0) * ((b.Bildhöhe - 1) / schritt + 1.0);
    int breite, höhe;
    Bildschirmgröße(breite, höhe);
    std::printf("screen %dx%d, map %dx%d, step %d, %.0f cells, %u hardware threads\n", breite, höhe, b.Bildbreite,
                b.Bildhöhe, schritt, zellen, std::thread::hardware_concurrency());
    std::printf("%-8s %7s %3s %9s %9s %8s %6s %9s %9s %9s %8s %8s\n", "model", "threads", "run", "closed_s", "end_s",
                "setup_s", "ticks", "in_tick_s", "between_s", "us/cell", "cpu_s", "win_cpu");
    bool alle_gut = true;
    for (const std::string& modell : modelle)
        for (int n : fäden) {
            Rechenfäden_Festlegen(n >= 1 ? n : 0);
            const int wirklich = Rechenfäden();
            for (int r = 0; r < wiederholungen; ++r) {
                const std::string name = modell == MODELL_TERVOLD ? "Tervold" : "RiFu";
                const std::string ziel = behalten.empty() ? ""
                                                          : behalten + "/" + name + "-" + std::to_string(wirklich) + "-" +
                                                                std::to_string(r);
                const std::string bildname = bilder.empty() ? ""
                                                            : bilder + "/" + name + "-" + std::to_string(wirklich) + "-" +
                                                                  std::to_string(r);
                if (!bilder.empty()) fs::create_directories(bilder);
                const Messung m = Einmal(modell, schritt, jpeg, ziel, bildname);
                alle_gut = alle_gut && m.gut;
                std::printf("%-8s %7d %3d %9.3f %9.3f %8.3f %6d %9.3f %9.3f %9.2f %8.3f %8.3f%s\n", name.c_str(),
                            wirklich, r, m.bis_geschlossen, m.bis_ende, m.aufbau, m.takte, m.in_takten,
                            m.zwischen_takten, m.bis_geschlossen * 1e6 / zellen, m.cpu_prozess, m.cpu_fenster,
                            m.gut ? "" : "  (did not finish)");
                std::fflush(stdout);
            }
        }
    Rechenfäden_Festlegen(0);
    for (const std::string& t : meldungen.Texte) std::fprintf(stderr, "message: %s\n", t.c_str());
    return alle_gut ? 0 : 1;
}
