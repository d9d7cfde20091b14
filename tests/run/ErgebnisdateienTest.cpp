#include "run/Ergebnisdateien.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "Ergebnisordner.h"
#include "../Dateigrenze.h"
#include "../Ordnerinhalt.h"

namespace {

// A worked one-station area: station at 50° N 9° E placed at pixel (328, 294) of the 656 x 589 map
// of a 1024 x 768 screen, side length 100 km. The corners were computed at development time with
// an independent evaluation of the frame steps and the spherical destination point (Python).
void Gebiet_Setzen() {
    Bildschirmmaße.Bildbreite = 656;
    Bildschirmmaße.Bildhöhe = 589;
    Kartengebiet.Ecke_NW_Breite = 50.40089836401975;
    Kartengebiet.Ecke_NW_Länge = 8.294573843968069;
    Kartengebiet.Ecke_NO_Breite = 50.40089836401975;
    Kartengebiet.Ecke_NO_Länge = 9.705426156031931;
    Kartengebiet.Ecke_SW_Breite = 49.59352521813995;
    Kartengebiet.Ecke_SW_Länge = 8.30632131135652;
    Kartengebiet.Ecke_SO_Breite = 49.59352521813995;
    Kartengebiet.Ecke_SO_Länge = 9.69367868864348;
}

}  // namespace

// Corners.txt byte for byte: Windows-1252 (the degree sign is one byte 0xB0), CRLF, the labels of
// the one-station and of the several-station run, both coordinate orders and minute forms.
TEST_F(Ergebnisordner, EckdateiBytegenau) {
    Gebiet_Setzen();
    // NW 50°24'03.23" 8°17'40.47", NE 50°24'03.23" 9°42'19.53", SW 49°35'36.69" 8°18'22.76",
    // SE 49°35'36.69" 9°41'37.24"; in decimal minutes 24.0539 / 17.6744, 42.3256, 35.6115 / 18.3793, 41.6207
    struct Fall {
        bool mehrere;
        int16_t länge_zuerst, minuten_dezimal;
        std::string inhalt;
    } fälle[] = {
        {false, 0, 0,
         "North/West corner  = 50\xB0 24' 03.2\" N  008\xB0 17' 40.5\" E\r\n"
         "North/East corner  = 50\xB0 24' 03.2\" N  009\xB0 42' 19.5\" E\r\n"
         "South/West corner  = 49\xB0 35' 36.7\" N  008\xB0 18' 22.8\" E\r\n"
         "South/East corner  = 49\xB0 35' 36.7\" N  009\xB0 41' 37.2\" E\r\n"
         "The representation is 656 times 589 pixels.\r\n"},
        {true, 1, 1,
         "North/West corner = 008\xB0 17.674' E  50\xB0 24.054' N\r\n"
         "North/East corner = 009\xB0 42.326' E  50\xB0 24.054' N\r\n"
         "South/West vorner = 008\xB0 18.379' E  49\xB0 35.612' N\r\n"
         "South/East corner = 009\xB0 41.621' E  49\xB0 35.612' N\r\n"
         "The representation is 656 times 589 pixels.\r\n"},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.mehrere);
        Programmeinstellungen.Länge_Zuerst = f.länge_zuerst;
        Programmeinstellungen.Minuten_Dezimal = f.minuten_dezimal;
        Eckdatei_Schreiben(f.mehrere);
        EXPECT_EQ(Inhalt(Datei("Corners.txt")), f.inhalt);
    }
    EXPECT_TRUE(rekorder->Texte.empty());
}

// A corner file that cannot be opened or written: one message each, with the full stop of the
// several-station form; nothing else happens.
TEST_F(Ergebnisordner, EckdateiFehler) {
    Gebiet_Setzen();
    struct Fall { bool mehrere, volle_platte; const char* meldung; } fälle[] = {
        {false, false, "T267 'Corners.txt'"},
        {true, false, "T267 'Corners.txt'."},
        {false, true, "T275 'Corners.txt'"},
        {true, true, "T275 'Corners.txt'."},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.meldung);
        rekorder->Texte.clear();
        Pfade.Ergebnispfad = ordner;
        std::filesystem::remove(Datei("Corners.txt"));
        if (f.volle_platte) {
            Dateigrenze grenze(0);
            if (!grenze.gesetzt()) GTEST_SKIP() << "the file size limit cannot be set";
            Eckdatei_Schreiben(f.mehrere);
        } else {
            Ergebnispfad_Unbeschreibbar();
            Eckdatei_Schreiben(f.mehrere);
        }
        EXPECT_EQ(rekorder->Texte, std::vector<std::string>{f.meldung});
        // a file that could not be written whole leaves nothing behind, no part and no temporary file
        for (const auto& e : std::filesystem::directory_iterator(ordner))
            EXPECT_NE(e.path().filename().string().rfind("Corners.txt", 0), 0u) << e.path();
    }
}

// The line of a cell: 15 significant digits for the position, 7 for the single-precision value,
// no trailing zeros, no exponent, a leading zero before the point, commas without blanks.
TEST(Wertezeile, Zahlenformen) {
    struct Fall { double lat, lon; float wert; const char* zeile; } fälle[] = {
        {50.123456789012345, 9.5, 55.25f, "50.1234567890123,9.5,55.25"},
        {49.593525218139, 8.306321311356522, 12.345678f, "49.593525218139,8.30632131135652,12.34568"},
        {-0.5, -0.25, -0.5f, "-0.5,-0.25,-0.5"},
        {0.0001, 9, 999.9f, "0.0001,9,999.9"},
        {0, 180, 0.0f, "0,180,0"},
        {-33.5, -70.25, -999.9f, "-33.5,-70.25,-999.9"},
        {59.99999999999999, 100.00000000000001, 9999.9996f, "60,100,10000"},  // rounding carries a digit
        {1e-5, 0.1, 0.99999994f, "0.00001,0.1,0.9999999"},
        {52.5, 13.25, 1e-5f, "52.5,13.25,0.00001"},
        {47.25, 7.75, 1234567.0f, "47.25,7.75,1234567"},
    };
    for (const Fall& f : fälle) EXPECT_EQ(Wertezeile({f.lat, f.lon, f.wert}), f.zeile);
}

// The values file of a pass: its name by the kind of run, one CRLF line per written cell.
TEST_F(Ergebnisordner, WertedateiZeilen) {
    struct Fall { bool mehrere; int16_t station; const char* name; } fälle[] = {
        {false, 0, "Quor.dat"}, {true, 0, "Quor00.dat"}, {true, 42, "Quor42.dat"}};
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        Wertedatei.Öffnen(f.mehrere, f.station);
        EXPECT_EQ(Rasterlauf.Wertedatei_Offen, JA);
        Wertedatei.Zeile_Schreiben({50.5, 8.75, 45.5f});
        Wertedatei.Zeile_Schreiben({50.5, 8.7625, -0.125f});
        Wertedatei.Zeile_Schreiben({49.25, 9.0, 999.9f});
        Wertedatei.Schließen();
        EXPECT_EQ(Rasterlauf.Wertedatei_Offen, NEIN);
        EXPECT_EQ(Inhalt(Datei(f.name)), "50.5,8.75,45.5\r\n50.5,8.7625,-0.125\r\n49.25,9,999.9\r\n");
    }
    EXPECT_TRUE(rekorder->Texte.empty());
}

// A values file that cannot be opened: message 267 with its name, Wertedatei_Offen 0, and the
// pass's lines are dropped without further messages.
TEST_F(Ergebnisordner, WertedateiNichtOffen) {
    Ergebnispfad_Unbeschreibbar();
    struct Fall { bool mehrere; int16_t station; const char* meldung; } fälle[] = {
        {false, 0, "T267 'Quor.dat'"}, {true, 3, "T267 'Quor03.dat'."}};
    for (const Fall& f : fälle) {
        rekorder->Texte.clear();
        Wertedatei.Öffnen(f.mehrere, f.station);
        EXPECT_EQ(Rasterlauf.Wertedatei_Offen, NEIN);
        for (int i = 0; i < 100; ++i) Wertedatei.Zeile_Schreiben({50, 9, 1});
        Wertedatei.Schließen();
        EXPECT_EQ(rekorder->Texte, std::vector<std::string>{f.meldung});
    }
}

// Disk full: the first failed write gives message 275 once and the pass stops writing the file,
// whether the failure shows during the pass or only when the file is closed.
TEST_F(Ergebnisordner, WertedateiSchreibfehler) {
    struct Fall { int zeilen; bool mehrere; const char* name; const char* meldung; } fälle[] = {
        {20000, false, "Quor.dat", "T275 'Quor.dat'"},   // far more than the file's buffer
        {2, true, "Quor05.dat", "T275 'Quor05.dat'."},   // held in the buffer until the close
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        rekorder->Texte.clear();
        Dateigrenze grenze(0);
        if (!grenze.gesetzt()) GTEST_SKIP() << "the file size limit cannot be set";
        Wertedatei.Öffnen(f.mehrere, 5);
        ASSERT_EQ(Rasterlauf.Wertedatei_Offen, JA);
        for (int i = 0; i < f.zeilen; ++i) Wertedatei.Zeile_Schreiben({50.123456789, 9.87654321, 55.5f});
        if (f.zeilen > 2) {
            EXPECT_EQ(Rasterlauf.Wertedatei_Offen, NEIN);  // stopped during the pass
        }
        Wertedatei.Schließen();
        EXPECT_EQ(Rasterlauf.Wertedatei_Offen, NEIN);
        EXPECT_EQ(rekorder->Texte, std::vector<std::string>{f.meldung});
    }
}

// The values file keeps its first failure: the write that fails is reported, the close after it
// reports nothing more (the file is closed already) and nothing is written afterwards; the next
// pass's file starts without it and is written whole.
TEST_F(Ergebnisordner, WertedateiBehältIhrenErstenFehler) {
    {
        Dateigrenze grenze(100);
        if (!grenze.gesetzt()) GTEST_SKIP() << "the file size limit cannot be set";
        Wertedatei.Öffnen(false, 0);
        ASSERT_TRUE(Wertedatei.Offen());
        EXPECT_EQ(Wertedatei.Erster_Fehler(), 0);
        // 70000 lines of 38 bytes: the buffer is written out many times, the first time past the limit
        for (int i = 0; i < 70000; ++i) Wertedatei.Zeile_Schreiben({50.123456789, 9.87654321, 55.5f});
        EXPECT_FALSE(Wertedatei.Offen());
        EXPECT_EQ(Wertedatei.Erster_Fehler(), EFBIG);
        Wertedatei.Schließen();
        EXPECT_EQ(Wertedatei.Erster_Fehler(), EFBIG);
        EXPECT_EQ(Rasterlauf.Wertedatei_Offen, NEIN);
        EXPECT_EQ(rekorder->Texte, std::vector<std::string>{"T275 'Quor.dat'"});
        EXPECT_LE(std::filesystem::file_size(Datei("Quor.dat")), 100u);
    }
    rekorder->Texte.clear();
    Wertedatei.Öffnen(true, 1);
    EXPECT_EQ(Wertedatei.Erster_Fehler(), 0);
    EXPECT_EQ(Rasterlauf.Wertedatei_Offen, JA);
    Wertedatei.Zeile_Schreiben({-0.5, -0.25, -0.5f});
    Wertedatei.Schließen();
    EXPECT_EQ(Wertedatei.Erster_Fehler(), 0);
    EXPECT_EQ(Inhalt(Datei("Quor01.dat")), "-0.5,-0.25,-0.5\r\n");
    EXPECT_TRUE(rekorder->Texte.empty());
}

// Classes by the thresholds in single precision: a value equal to T1 is class 2, equal to T2
// class 3, equal to T3 class 4.
TEST(Wertklasse, Schwellen) {
    Laufparameter = {};
    Laufparameter.Schwelle1 = 40.1f;
    Laufparameter.Schwelle2 = 54.7f;
    Laufparameter.Schwelle3 = 66.3f;
    struct Fall { float wert; int16_t klasse; } fälle[] = {
        {-999.9f, 1}, {std::nextafter(40.1f, 0.0f), 1}, {40.1f, 2}, {std::nextafter(54.7f, 0.0f), 2},
        {54.7f, 3}, {std::nextafter(66.3f, 0.0f), 3}, {66.3f, 4}, {999.9f, 4},
    };
    for (const Fall& f : fälle) EXPECT_EQ(Wertklasse(f.wert), f.klasse) << f.wert;
}

// A result file whose name in the results folder is a link (to a file outside, or to nowhere) is
// written as a file of its own in the folder: the link is replaced, what it pointed to stays as it
// was or is not created. The results folder itself may be a link to a folder elsewhere.
TEST_F(Ergebnisordner, ErgebnisdateienNieDurchEinenLink) {
    Gebiet_Setzen();
    const std::string draußen = Datei("draussen");
    std::filesystem::create_directory(draußen);
    std::filesystem::create_directory(Datei("Results"));
    Pfade.Ergebnispfad = Datei("Results");
    struct Fall { const char* name; void (*schreiben)(); const char* anfang; } fälle[] = {
        {"Corners.txt", [] { Eckdatei_Schreiben(false); }, "North/West corner  = "},
        {"Quor.dat", [] { Wertedatei.Öffnen(false, 0); Wertedatei.Zeile_Schreiben({50.5, 8.75, 45.5f}); Wertedatei.Schließen(); },
         "50.5,8.75,45.5\r\n"},
        {"Quor07.dat", [] { Wertedatei.Öffnen(true, 7); Wertedatei.Zeile_Schreiben({50.5, 8.75, 45.5f}); Wertedatei.Schließen(); },
         "50.5,8.75,45.5\r\n"},
    };
    for (const Fall& f : fälle) {
        for (bool ins_leere : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (ins_leere ? " to nowhere" : " to a file"));
            const std::string ziel = draußen + "/" + f.name;
            std::filesystem::remove(ziel);
            if (!ins_leere) std::ofstream(ziel) << "fremd";
            std::filesystem::create_symlink(ziel, Datei("Results/") + f.name);
            f.schreiben();
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Datei("Results/") + f.name)));
            EXPECT_EQ(Inhalt(Datei("Results/") + f.name).rfind(f.anfang, 0), 0u);
            if (ins_leere) EXPECT_FALSE(std::filesystem::exists(ziel));
            else EXPECT_EQ(Inhalt(ziel), "fremd");
            std::filesystem::remove(Datei("Results/") + f.name);
        }
    }
    // a link to the folder is followed as before
    std::filesystem::create_symlink(Datei("Results"), Datei("Verweis"));
    Pfade.Ergebnispfad = Datei("Verweis");
    for (const Fall& f : fälle) f.schreiben();
    for (const Fall& f : fälle)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Datei("Results/") + f.name))) << f.name;
    EXPECT_TRUE(rekorder->Texte.empty());
}

// Before a run starts, the results of an earlier run that it writes anew are removed: those of
// every pass it has, with the pictures in both formats, and links of those names (not what they
// point to). Files of passes this run does not have stay.
TEST_F(Ergebnisordner, LaufergebnisseVorDemLaufEntfernt) {
    const std::string draußen = Datei("draussen");
    std::filesystem::create_directory(draußen);
    std::filesystem::create_directory(Datei("Results"));
    Pfade.Ergebnispfad = Datei("Results");
    const std::set<std::string> alle = {
        "Corners.txt", "Quor.dat", "Quor00.dat", "Quor01.dat", "Quor02.dat",
        "FROM_POLYGON.shp", "FROM_POLYGON.shx", "FROM_POLYGON.dbf", "FROM_POLYGON.prj", "FROM_POLYGON.cpg",
        "FROM_POLYGON00.shp", "FROM_POLYGON00.dbf", "FROM_POLYGON01.shx", "FROM_POLYGON01.prj", "FROM_POLYGON02.cpg",
        "FROM_POLYGON_Sum.shp", "FROM_POLYGON_Sum.dbf", "FROM_POLYGON_interferer.shp", "FROM_POLYGON_interferer.dbf",
        "Quor_00_values.BMP", "Quor_00_values.JPG", "Quor_01_values.JPG", "Quor_02_values.BMP",
        "Quor_only_values.BMP", "Quor_only_values.JPG", "QUOR_sum_values.BMP", "QUOR_sum_values.JPG",
        "QUOR_interfere_values.BMP", "Quor.BMP", "Antenna.BMP", "Eigene.txt"};
    struct Fall { int16_t stationen, gleiche_frequenz; std::set<std::string> bleiben; } fälle[] = {
        {1, NEIN, {"Quor00.dat", "Quor01.dat", "Quor02.dat", "FROM_POLYGON00.shp", "FROM_POLYGON00.dbf",
                   "FROM_POLYGON01.shx", "FROM_POLYGON01.prj", "FROM_POLYGON02.cpg", "FROM_POLYGON_Sum.shp",
                   "FROM_POLYGON_Sum.dbf", "FROM_POLYGON_interferer.shp", "FROM_POLYGON_interferer.dbf",
                   "Quor_01_values.JPG", "Quor_02_values.BMP", "QUOR_sum_values.BMP", "QUOR_sum_values.JPG",
                   "QUOR_interfere_values.BMP", "Quor.BMP", "Antenna.BMP", "Eigene.txt"}},
        // two stations without a common frequency: no interference pass, station 02 is not in the run
        {2, NEIN, {"Quor.dat", "Quor02.dat", "FROM_POLYGON.shp", "FROM_POLYGON.shx", "FROM_POLYGON.dbf",
                   "FROM_POLYGON.prj", "FROM_POLYGON.cpg", "FROM_POLYGON02.cpg", "FROM_POLYGON_interferer.shp",
                   "FROM_POLYGON_interferer.dbf", "Quor_02_values.BMP", "QUOR_interfere_values.BMP", "Quor.BMP",
                   "Antenna.BMP", "Eigene.txt"}},
        {3, JA, {"Quor.dat", "FROM_POLYGON.shp", "FROM_POLYGON.shx", "FROM_POLYGON.dbf", "FROM_POLYGON.prj",
                 "FROM_POLYGON.cpg", "Quor.BMP", "Antenna.BMP", "Eigene.txt"}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.stationen);
        for (const std::string& n : alle) {
            // every other one a link to a file outside, which must stay
            if (n.size() % 2) std::ofstream(Datei("Results/") + n) << "alt";
            else {
                std::ofstream(draußen + "/" + n) << "fremd";
                std::filesystem::create_symlink(draußen + "/" + n, Datei("Results/") + n);
            }
        }
        Laufparameter.Anzahl_Funkstellen = f.stationen;
        Laufparameter.Gleiche_Frequenz = f.gleiche_frequenz;
        Laufergebnisse_Entfernen();
        EXPECT_EQ(Ordnerinhalt(Datei("Results")), f.bleiben);
        for (const std::string& n : alle)
            if (n.size() % 2 == 0) EXPECT_EQ(Inhalt(draußen + "/" + n), "fremd") << n;
        for (const auto& e : std::filesystem::directory_iterator(Datei("Results"))) std::filesystem::remove(e.path());
    }
}
