// Crash safety of every file the program rewrites: a child process rewrites the file in a loop and
// is killed at random moments; afterwards the file is always the whole old or the whole new
// content, and what is left over from a broken write never changes what the reader reads. Then
// the same rewrites on a full disk, once by a limit on the file size and once on a real file
// system without room: the old files stay whole and the write failure is reported.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "../Dateigrenze.h"
#include "../Ordnerinhalt.h"
#include "../startup/Arbeitsordner.h"
#include "catalogue/Antennendatei.h"
#include "catalogue/Funkstellenkatalog.h"
#include "input/Eingabeformular.h"
#include "input/Letzte_Eingabe.h"
#include "input/Stationswerte.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "platform/Ordner.h"
#include "startup/Pfaddatei.h"
#include "common/Records.h"
#include "startup/Voreinstellungen.h"

namespace fs = std::filesystem;

namespace {

// One rewritten file: `schreiben(n)` writes version n (0 or 1) through the program's writer,
// `lesen()` gives what the program's reader makes of the file as one text.
struct Schreibfall {
    std::string name;
    std::string datei;  // below the working folder
    std::function<void(const Arbeitsordner&)> vorbereiten;
    std::function<void(int)> schreiben;
    std::function<std::string()> lesen;
};

std::string Ini_Lesen() {
    Voreinstellungen_Lesen();
    const auto& e = Programmeinstellungen;
    return std::to_string(e.Bildformat) + "/" + std::to_string(e.Farbtabelle[20][2]);
}

std::string Stationen(int n) {
    std::string s;
    for (int r = 1; r <= n; ++r) {
        TFunkstellensatz satz;
        for (int k = 1; k <= 32; ++k) satz.Texte[k] = "S" + std::to_string(r) + "." + std::to_string(k);
        s += Satzzeile(satz);
    }
    return s;
}

std::string Muster(float wert) {
    std::array<float, 3600> w;
    w.fill(wert);
    return Antennenkatalogdatei_Text(w.data(), w.size());
}

std::vector<Schreibfall> Fälle() {
    return {
        {"QuorIni", "Quor.ini", [](const Arbeitsordner&) {},
         [](int n) {
             Programmeinstellungen.Bildformat = static_cast<int16_t>(1 + n);
             for (auto& zeile : Programmeinstellungen.Farbtabelle) zeile[2] = static_cast<uint8_t>(100 + n);
             Voreinstellungen_Speichern();
         },
         Ini_Lesen},
        {"QuorPat", "Quor.pat",
         [](const Arbeitsordner& o) {
             fs::create_directories(o.Pfad("Bilder"));
             fs::create_directories(o.Pfad("Ergebnisse"));
         },
         [](int n) {
             Pfade.Datenpfad = n ? "/daten/neu" : "/daten/alt";
             Pfade.Bildpfad = fs::current_path().string() + "/Bilder";
             Pfade.Ergebnispfad = fs::current_path().string() + "/Ergebnisse";
             Pfaddatei_Schreiben();
         },
         [] {
             Pfade = {};
             return Pfaddatei_Lesen() ? Pfade.Datenpfad : std::string("nicht gelesen");
         }},
        {"LastInput", "Station_data/Last_Input.dat",
         [](const Arbeitsordner& o) { fs::create_directories(o.Pfad("Station_data")); },
         [](int n) {
             Laufparameter.Aktuelle_Funkstelle = 0;
             for (std::string* feld : Eingabesatz_Felder(0)) *feld = n ? "neu" : "alt";
             Letzte_Eingabe_Schreiben();
         },
         [] {
             Eingabefelder form;
             Letzte_Eingabe_Lesen(form);
             return form.Text(Kasten::Fst_Name) + "/" + form.Text(Kasten::MSL);
         }},
        {"StationsDat", "Station_data/Stations.dat",
         [](const Arbeitsordner& o) { fs::create_directories(o.Pfad("Station_data")); },
         [](int n) {
             if (const int fehler = Stationsdatei_Ersetzen(Stationen(n ? 120 : 80)); fehler != 0)
                 Meldung("Stationsdatei_Ersetzen: " + std::to_string(fehler));
         },
         [] {
             Funkstellenkatalog = {};
             Funkstellenkatalog_Lesen();
             const auto& k = Funkstellenkatalog;
             return std::to_string(k.Katalog_Anzahl) + "/" + (k.Katalog_Anzahl > 0 ? k.Katalog_Namen.back() : "");
         }},
        // a pattern file is only ever created, never overwritten: the loop removes it and creates it
        // again, so between the two it may be missing, but never half there
        {"Musterdatei", "Antenna_data/Yagi_Hor.dat",
         [](const Arbeitsordner& o) { fs::create_directories(o.Pfad("Antenna_data")); },
         [](int n) {
             const std::string pfad = Im_Arbeitsordner("Antenna_data/Yagi_Hor.dat");
             ::unlink(pfad.c_str());
             Datei_Neu_Anlegen(pfad, Muster(n ? -12.5f : -3.25f));
         },
         [] {
             Diagrammtabelle t{};
             const int16_t r = Katalogdiagramm_Lesen("Yagi_Hor", t);
             return r == 0 ? std::to_string(t.front()) + "/" + std::to_string(t.back()) : "Fehler " + std::to_string(r);
         }},
    };
}

std::string Fallname(const ::testing::TestParamInfo<Schreibfall>& info) { return info.param.name; }

class Absturzsicherheit : public ::testing::TestWithParam<Schreibfall> {
protected:
    void SetUp() override {
        Startzustand_Zurücksetzen();
        Sprachtexte_Nummern();
        Programmeinstellungen = {};
        Programmeinstellungen.Pixelschritt = 1;
        Programmeinstellungen.Bildformat = 1;
        GetParam().vorbereiten(ordner);
    }
    Arbeitsordner ordner;
    Meldungsrekorder meldungen;
};

TEST_P(Absturzsicherheit, NachJedemAbbruchGanzAltOderGanzNeu) {
    const Schreibfall& fall = GetParam();
    fall.schreiben(1);
    const std::string neu = ordner.Lesen(fall.datei), neu_gelesen = fall.lesen();
    const auto anfang = std::chrono::steady_clock::now();
    fall.schreiben(0);
    const auto dauer = std::chrono::steady_clock::now() - anfang;
    const std::string alt = ordner.Lesen(fall.datei), alt_gelesen = fall.lesen();
    ASSERT_NE(alt, neu);
    ASSERT_NE(alt_gelesen, neu_gelesen);
    const bool darf_fehlen = fall.name == "Musterdatei";

    // kill moments spread over about four rewrites, so that most land inside one
    const auto spanne = std::max<long long>(std::chrono::duration_cast<std::chrono::microseconds>(dauer).count() * 4, 200);
    std::mt19937 zufall(20240611);
    std::uniform_int_distribution<long long> moment(0, spanne);
    int abbrüche = 0, neue = 0, alte = 0;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (abbrüche < 60 && std::chrono::steady_clock::now() < ende) {
        int bereit[2];
        ASSERT_EQ(::pipe(bereit), 0);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            ::close(bereit[0]);
            const char c = 1;
            if (::write(bereit[1], &c, 1) != 1) ::_exit(1);
            for (int n = 1;; n ^= 1) fall.schreiben(n);
        }
        ::close(bereit[1]);
        char c;
        ASSERT_EQ(::read(bereit[0], &c, 1), 1);
        ::close(bereit[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(zufall)));
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";
        ++abbrüche;

        const bool vorhanden = fs::exists(ordner.Pfad(fall.datei));
        const std::string jetzt = ordner.Lesen(fall.datei);
        if (!vorhanden && darf_fehlen) continue;
        ASSERT_TRUE(vorhanden) << "after kill " << abbrüche;
        ASSERT_TRUE(jetzt == alt || jetzt == neu) << "after kill " << abbrüche << ": " << jetzt.size() << " bytes";
        (jetzt == neu ? neue : alte)++;
        // whatever a broken write left beside the file, the reader reads the file alone
        ASSERT_EQ(fall.lesen(), jetzt == neu ? neu_gelesen : alt_gelesen) << "after kill " << abbrüche;
    }
    EXPECT_GE(abbrüche, 20);
    RecordProperty("kills", abbrüche);
    RecordProperty("old", alte);
    RecordProperty("new", neue);

    // the next rewrite removes what the killed ones left beside the file (a pattern file is only
    // ever created, never rewritten)
    if (darf_fehlen) return;
    const fs::path ordner_der_datei = fs::path(ordner.Pfad(fall.datei)).parent_path();
    fall.schreiben(1);
    EXPECT_EQ(meldungen.Texte, std::vector<std::string>{});
    std::set<std::string> übrig = Ordnerinhalt(ordner_der_datei);
    std::erase_if(übrig, [&](const std::string& n) { return fs::is_directory(ordner_der_datei / n); });
    EXPECT_EQ(übrig, std::set<std::string>{fs::path(fall.datei).filename().string()});
}

// Two instances rewriting the same file at the same time: neither takes the other's temporary
// file for a left-over one, every rewrite succeeds, and the file is one of the two versions.
class ZweiSchreiber : public Absturzsicherheit {};

TEST_P(ZweiSchreiber, LassenEinanderIhreHilfsdateien) {
    const Schreibfall& fall = GetParam();
    fall.schreiben(1);
    const std::string neu = ordner.Lesen(fall.datei);
    fall.schreiben(0);
    const std::string alt = ordner.Lesen(fall.datei);
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t kinder[2];
    for (int p = 0; p < 2; ++p) {
        kinder[p] = ::fork();
        ASSERT_GE(kinder[p], 0);
        if (kinder[p] == 0) {
            ::close(start[1]);
            char c;
            if (::read(start[0], &c, 1) != 1) ::_exit(100);
            meldungen.Texte.clear();
            for (int k = 0; k < 200; ++k) fall.schreiben((k + p) % 2);
            ::_exit(static_cast<int>(std::min<size_t>(meldungen.Texte.size(), 99)));
        }
    }
    ::close(start[0]);
    ASSERT_EQ(::write(start[1], "xx", 2), 2);  // both begin at once
    ::close(start[1]);
    for (int p = 0; p < 2; ++p) {
        // the writes are bounded (200 each); a child that hangs fails the test by the suite's timeout
        int status = 0;
        ASSERT_EQ(::waitpid(kinder[p], &status, 0), kinder[p]);
        EXPECT_TRUE(WIFEXITED(status)) << "process " << p;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "process " << p << ": rewrites that failed";
    }
    const std::string jetzt = ordner.Lesen(fall.datei);
    EXPECT_TRUE(jetzt == alt || jetzt == neu) << jetzt.size() << " bytes";
    const fs::path ordner_der_datei = fs::path(ordner.Pfad(fall.datei)).parent_path();
    std::set<std::string> übrig = Ordnerinhalt(ordner_der_datei);
    std::erase_if(übrig, [&](const std::string& n) { return fs::is_directory(ordner_der_datei / n); });
    EXPECT_EQ(übrig, std::set<std::string>{fs::path(fall.datei).filename().string()});
}

INSTANTIATE_TEST_SUITE_P(Dateien, Absturzsicherheit, ::testing::ValuesIn(Fälle()), Fallname);

// the rewritten files (a pattern file is only ever created, never rewritten)
std::vector<Schreibfall> Neu_Geschriebene() {
    auto f = Fälle();
    std::erase_if(f, [](const Schreibfall& s) { return s.name == "Musterdatei"; });
    return f;
}
INSTANTIATE_TEST_SUITE_P(Dateien, ZweiSchreiber, ::testing::ValuesIn(Neu_Geschriebene()), Fallname);

// ---------------------------------------------------------------- full disk

class VolleFestplatte : public ::testing::Test {
protected:
    void SetUp() override {
        Startzustand_Zurücksetzen();
        Sprachtexte_Nummern();
    }
    Arbeitsordner ordner;
    Meldungsrekorder meldungen;

    // Everything in the working folder, with its bytes.
    std::map<std::string, std::string> Bestand() const {
        std::map<std::string, std::string> b;
        for (const auto& e : fs::recursive_directory_iterator(ordner.pfad))
            if (e.is_regular_file()) b[fs::relative(e.path(), ordner.pfad).string()] = ordner.Lesen(fs::relative(e.path(), ordner.pfad).string());
        return b;
    }
};

struct Vollfall {
    std::string name;
    std::function<void(const Arbeitsordner&)> vorher;  // the old files, written without a limit
    std::function<void()> schreiben;                  // the rewrite on the full disk
    std::vector<std::string> meldungen;
};

std::vector<Vollfall> Vollfälle() {
    return {
        {"QuorIni",
         [](const Arbeitsordner& o) { o.Schreiben("Quor.ini", WERKS_INI); },
         [] {
             Programmeinstellungen.Bildformat = 2;
             Voreinstellungen_Speichern();
         },
         {"T275 'Quor.Ini'."}},
        {"QuorPat",
         [](const Arbeitsordner& o) { o.Schreiben("Quor.pat", "\"/daten\"\r\n\"/bilder\"\r\n\"/ergebnisse\"\r\n"); },
         [] {
             Pfade.Datenpfad = "/daten/neu";
             Pfade.Bildpfad = "/bilder/neu";
             Pfade.Ergebnispfad = "/ergebnisse/neu";
             Pfaddatei_Schreiben();
         },
         {"T275 'Quor.pat'."}},
        {"StationsDat",
         [](const Arbeitsordner& o) {
             fs::create_directories(o.Pfad("Station_data"));
             o.Schreiben("Station_data/Stations.dat", Stationen(3));
             Funkstellenkatalog_Lesen();
             Funkstellenkatalog.Katalog_Auswahl = 2;
         },
         [] { Katalogsatz_Löschen(); },
         {"T329"}},
        // an import writes two new pattern files; on a full disk neither appears, and the pattern
        // already in the catalogue stays as it was
        {"Musterdatei",
         [](const Arbeitsordner& o) {
             fs::create_directories(o.Pfad("Antenna_data"));
             o.Schreiben("Antenna_data/Alt_Hor.dat", Muster(-1.5f));
             std::string s = "NAME Yagi\r\nFREQUENCY 450\r\nHORIZONTAL 360\r\n";
             for (int g = 0; g < 360; ++g) s += std::to_string(g) + " 1.5\r\n";
             s += "VERTICAL 360\r\n";
             for (int g = 0; g < 360; ++g) s += std::to_string(g) + " 2.5\r\n";
             o.Schreiben("import.txt", s);
             Antennendatei_Pfad = o.Pfad("import.txt");
         },
         [] { Antennendatei_Einlesen(); },
         {"T450\r\nT449 10"}},
    };
}

TEST_F(VolleFestplatte, AlteDateienBleibenGanzUndDerFehlerWirdGemeldet) {
    for (const Vollfall& fall : Vollfälle()) {
        SCOPED_TRACE(fall.name);
        for (const auto& e : fs::directory_iterator(ordner.pfad)) fs::remove_all(e.path());
        fall.vorher(ordner);
        const auto vorher = Bestand();
        meldungen.Texte.clear();
        {
            Dateigrenze grenze(16);  // every file this process writes is full after 16 bytes
            ASSERT_TRUE(grenze.gesetzt());
            fall.schreiben();
        }
        EXPECT_EQ(meldungen.Texte, fall.meldungen);
        EXPECT_EQ(Bestand(), vorher) << "a file was changed, or a new or temporary one left behind";
    }
}

// The same on a real file system with no room left: a small tmpfs mounted over the working folder,
// the old files written, the rest filled up by a filler file until the system says there is no
// space. Mounting needs the right to do so (root, and a system or container that allows it);
// without it the test is skipped.
class VollesDateisystem : public VolleFestplatte {
protected:
    static constexpr const char* FÜLLER = "Fuellung";

    void SetUp() override {
        VolleFestplatte::SetUp();
        if (::mount("tmpfs", ordner.pfad.c_str(), "tmpfs", 0, "size=256k,mode=0700") != 0) {
            const int fehler = errno;
            GTEST_SKIP() << "no tmpfs can be mounted here (" << std::strerror(fehler)
                         << "): this needs root in a system or container that allows mounting";
        }
        eingehängt = true;
        // the working folder is the new file system's root from here on, not the folder beneath it
        fs::current_path(ordner.pfad);
    }
    void TearDown() override {
        if (!eingehängt) return;
        // no process may stand in a file system that is taken away
        fs::current_path(ordner.alt);
        if (::umount(ordner.pfad.c_str()) != 0) ADD_FAILURE() << "umount: " << std::strerror(errno);
        fs::current_path(ordner.pfad);
    }

    // Fills the file system: a filler file grows until a write fails for lack of space, in ever
    // smaller pieces down to a single byte.
    void Füllen() {
        const int fd = ::open(ordner.Pfad(FÜLLER).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << std::strerror(errno);
        const std::string stück(64 * 1024, 'F');
        for (size_t n = stück.size(); n > 0;) {
            const ssize_t r = ::write(fd, stück.data(), n);
            if (r > 0) continue;
            ASSERT_EQ(r, -1);
            ASSERT_EQ(errno, ENOSPC) << std::strerror(errno);
            n /= 2;
        }
        ASSERT_EQ(::close(fd), 0);
        // a new file can be made, but not one byte written into it
        const std::string probe = ordner.Pfad("probe");
        const int p = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ASSERT_GE(p, 0) << std::strerror(errno);
        const ssize_t r = ::write(p, "x", 1);
        const int fehler = errno;
        ::close(p);
        ::unlink(probe.c_str());
        ASSERT_EQ(r, -1) << "the file system still has room";
        ASSERT_EQ(fehler, ENOSPC) << std::strerror(fehler);
    }

    bool eingehängt = false;
};

TEST_F(VollesDateisystem, AlteDateienBleibenGanzUndDerFehlerWirdGemeldet) {
    for (const Vollfall& fall : Vollfälle()) {
        SCOPED_TRACE(fall.name);
        for (const auto& e : fs::directory_iterator(ordner.pfad)) fs::remove_all(e.path());
        fall.vorher(ordner);
        ASSERT_NO_FATAL_FAILURE(Füllen());
        const auto vorher = Bestand();
        ASSERT_TRUE(vorher.count(FÜLLER));
        meldungen.Texte.clear();
        fall.schreiben();
        EXPECT_EQ(meldungen.Texte, fall.meldungen);
        EXPECT_EQ(Bestand(), vorher) << "a file was changed, or a new or temporary one left behind";
    }
}

}  // namespace
