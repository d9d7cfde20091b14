/*
 * Checks start-up in two ways. Most tests call Programmstart_Ablauf inside the test process on a
 * scratch folder and compare its return value, the files made, the global records and which
 * windows are visible: -1 where start-up leaves a window open, 1 where it gives up. The others
 * start the quor program, or this test program again, as a separate process and read the message
 * log it leaves. Windows and global records outlive a single test, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

#include "Arbeitsordner.h"
#include "input/ui/Eingabeeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/Meldungen.h"
#include "platform/ui/Meldungsfenster.h"
#include "common/Records.h"
#include "startup/ui/PfadEinstell.h"
#include "startup/ui/Programmstart.h"

#include "../Ordnerinhalt.h"

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- in-process start-up

class Programmstart : public ::testing::Test {
protected:
    void SetUp() override {
        Startzustand_Zurücksetzen();
        // These values differ from what start-up must leave behind, so the first test can see them
        // overwritten: the radius goes from 5 to 0, Anzeige_Fertig from 0 to -1, and
        // Katalogauswahl_Aus from JA to 0.
        Anzeigezustand.Versorgungsradius = 5;
        Anzeigezustand.Anzeige_Fertig = 0;
        Eingabesteuerung.Katalogauswahl_Aus = JA;
        Fenster_Zurücksetzen();
    }
    void TearDown() override { Fenster_Zurücksetzen(); }
    // Runs before and after each test, so the same windows are deleted twice in a row. This relies
    // on the accessors not handing out a window that has already been deleted. The other two
    // windows are only hidden and keep their contents from test to test.
    static void Fenster_Zurücksetzen() {
        delete Start_Fenster();
        delete PfadEinstell_Fenster();
        Anz_Funkst_Fenster()->hide();
        Eingabe_Fenster()->hide();
    }
    Arbeitsordner ordner;
    Meldungsrekorder rekorder;
};

TEST_F(Programmstart, FrischerOrdner) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    EXPECT_EQ(Programmstart_Ablauf(""), -1);
    // This message belongs to a missing Quor.ini, which is then written with the factory settings;
    // a run that finds its settings and path files shows no message.
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T473\nT474"});
    EXPECT_EQ(ordner.Lesen("Quor.ini"), WERKS_INI);
    // The comparison is exact, so it also proves that no Quor.pat is written although a default
    // results path is now in use.
    EXPECT_EQ(Ordnerinhalt(ordner.pfad),
              (std::set<std::string>{"Language.dat", "Quor.ini", "Antenna_data", "Station_data", "Results"}));
    EXPECT_TRUE(ordner.Ordner("Antenna_data"));
    EXPECT_TRUE(ordner.Ordner("Station_data"));
    EXPECT_TRUE(ordner.Ordner("Results"));
    EXPECT_EQ(Pfade.Ergebnispfad, ordner.Pfad("Results"));
    // the folder dialog and the station-count dialog, the start window gone
    EXPECT_TRUE(PfadEinstell_Fenster()->isVisible());
    EXPECT_TRUE(Anz_Funkst_Fenster()->isVisible());
    EXPECT_FALSE(Start_Fenster()->isVisible());
    EXPECT_FALSE(Eingabe_Fenster()->isVisible());
    EXPECT_EQ(Start_Fenster()->windowTitle(), "T0");
    EXPECT_EQ(Start_Fenster()->findChild<QLabel*>("Label1")->text(), "T1");
    // the test screen is 1024 x 768
    const auto& b = Bildschirmmaße;
    // Edges and sizes have to agree: 61 + 656 = 717 across and 74 + 589 = 663 down. The expected
    // height of 737 is less than the 768 of the screen.
    EXPECT_EQ(b.Bildschirmbreite, 1024);
    EXPECT_EQ(b.Bildschirmhöhe, 737);
    EXPECT_EQ(b.Schriftgröße, 9);
    EXPECT_EQ(b.Schriftgröße_Groß, 10);
    EXPECT_EQ(b.Bild_Links, 61);
    EXPECT_EQ(b.Bild_Oben, 74);
    EXPECT_EQ(b.Bild_Rechts, 717);
    EXPECT_EQ(b.Bild_Unten, 663);
    EXPECT_EQ(b.Bildbreite, 656);
    EXPECT_EQ(b.Bildhöhe, 589);
    EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, 0);
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, -1);
    EXPECT_EQ(Anzeigezustand.Versorgungsradius, 0.0f);
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, 0);
    EXPECT_EQ(Programmeinstellungen.Pixelschritt, 3);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
}

TEST_F(Programmstart, KurzeSprachdatei) {
    // Ten lines fill the indexes 0 to 9. Missing texts stay empty and do not stop start-up; of the
    // message made from two of them only the joining line break is left.
    ordner.Schreiben("Language.dat", Sprachdatei(10));
    EXPECT_EQ(Programmstart_Ablauf(""), -1);
    EXPECT_EQ(Sprachtexte[9], "T9");
    EXPECT_EQ(Sprachtexte[10], "");
    EXPECT_EQ(Sprachtexte[1000], "");
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"\n"});  // texts 473 and 474 are empty
    EXPECT_TRUE(Anz_Funkst_Fenster()->isVisible());
}

TEST_F(Programmstart, SprachdateiWirdUnveraendertGelesen) {
    // commas, quotes and blanks belong to the text; Windows-1252 becomes UTF-8
    ordner.Schreiben("Language.dat", " Text, \"null\" \r\nGr\xF6\xDF" "e\r\n");
    Programmstart_Ablauf("");
    EXPECT_EQ(Sprachtexte[0], " Text, \"null\" ");
    EXPECT_EQ(Sprachtexte[1], "Gr\xC3\xB6\xC3\x9F" "e");
}

TEST_F(Programmstart, VorhandeneDateienUndErgebnisordner) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    std::string ini = "1\r\n0\r\n1\r\n2\r\n";
    // The file has four single values and then 21 colour rows, 0 to 20. None of it may be
    // rewritten, which the comparison with ini below checks.
    for (int z = 0; z <= 20; ++z) ini += "1,2,3\r\n";
    ordner.Schreiben("Quor.ini", ini);
    const std::string res = ordner.Pfad("eigene/ergebnisse");
    ordner.Schreiben("Quor.pat", "\"/daten\"\r\n\"\"\r\n\"" + res + "\"\r\n");
    fs::create_directory(ordner.Pfad("Station_data"));
    // Builds one catalogue record of 34 items: the name, 31 empty texts for k = 2 to 32, and two
    // numbers.
    std::string satz = "\"Nord\"";
    for (int k = 2; k <= 32; ++k) satz += ",\"\"";
    ordner.Schreiben("Station_data/Stations.dat", satz + ",0,1\r\n");

    EXPECT_EQ(Programmstart_Ablauf(""), -1);
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(ordner.Lesen("Quor.ini"), ini);
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 1);
    EXPECT_EQ(Pfade.Ergebnispfad, res);
    EXPECT_TRUE(ordner.Ordner("eigene/ergebnisse"));
    EXPECT_FALSE(ordner.Vorhanden("Results"));  // a results folder is named: no default one
    EXPECT_FALSE(PfadEinstell_Fenster()->isVisible());
    EXPECT_TRUE(Anz_Funkst_Fenster()->isVisible());
    // Stops here on a wrong count, because the next line reads the entry. Catalogue entries count
    // from 1.
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[1], "Nord");
}

TEST_F(Programmstart, VerweigerterErgebnisordnerWirdZumStandard) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    ordner.Schreiben("Quor.ini", WERKS_INI);
    // The drive letter is refused while Quor.pat is read, which leaves the results path empty;
    // start-up then falls back to the default folder just as if none had been named.
    ordner.Schreiben("Quor.pat", "\"/daten\"\r\n\"\"\r\n\"D:\"\r\n");
    EXPECT_EQ(Programmstart_Ablauf(""), -1);
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T494"});
    EXPECT_EQ(Pfade.Ergebnispfad, ordner.Pfad("Results"));
    EXPECT_TRUE(ordner.Ordner("Results"));
    EXPECT_FALSE(PfadEinstell_Fenster()->isVisible());
}

TEST_F(Programmstart, ArgumentOhneDateiStartetWieOhneArgument) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    ordner.Schreiben("lauf.txt", "\"x\"\r\n");
    // None of the three names a file: the first is missing, the second carries quotes that are not
    // stripped although lauf.txt exists, and the third is a folder.
    for (std::string arg : {ordner.Pfad("fehlt.txt"), "\"" + ordner.Pfad("lauf.txt") + "\"", ordner.pfad.string()}) {
        // Without this the station-count dialog would still be open from the round before, and its
        // check would pass whatever start-up did.
        Fenster_Zurücksetzen();
        EXPECT_EQ(Programmstart_Ablauf(arg), -1) << arg;
        EXPECT_TRUE(Anz_Funkst_Fenster()->isVisible()) << arg;
        EXPECT_FALSE(Eingabe_Fenster()->isVisible()) << arg;
        EXPECT_FALSE(Start_Fenster()->isVisible()) << arg;
    }
}

TEST_F(Programmstart, ArgumentMitDateiGehtAnDenLaufdateiZweig) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    ordner.Schreiben("lauf.txt", "\"x\"\r\n");
    EXPECT_EQ(Programmstart_Ablauf(ordner.Pfad("lauf.txt")), -1);
    EXPECT_FALSE(Anz_Funkst_Fenster()->isVisible());
    EXPECT_TRUE(Eingabe_Fenster()->isVisible());  // a file of one item is refused: the input form
    EXPECT_FALSE(Start_Fenster()->isVisible());
}

TEST_F(Programmstart, OrdnerFehlerBeendetMitStatus1) {
    ordner.Schreiben("Language.dat", Sprachdatei());
    // A plain file takes the name, so the folder cannot be made. The message about the missing
    // Quor.ini comes earlier, which is why only the last text is compared.
    ordner.Schreiben("Station_data", "kein Ordner");
    EXPECT_EQ(Programmstart_Ablauf(""), 1);
    ASSERT_FALSE(rekorder.Texte.empty());
    EXPECT_EQ(rekorder.Texte.back(), "T461");
    EXPECT_FALSE(Anz_Funkst_Fenster()->isVisible());
}

TEST_F(Programmstart, OhneSprachdateiNurEineMeldung) {
    EXPECT_EQ(Programmstart_Ablauf(""), 1);
    // The text in front of the file name would come from the language file itself, so it is empty
    // and the message starts with the blank. Nothing may be created before the language file has
    // been found.
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{" 'Language.dat'"});
    EXPECT_TRUE(fs::is_empty(ordner.pfad));
    EXPECT_FALSE(Anz_Funkst_Fenster()->isVisible());
}

// ---------------------------------------------------------------- the program itself

struct Lauf {
    // Holds the exit code, or stays at -1 when the process crashed or had to be killed.
    int status = -1;
    bool beendet = false;
    std::string protokoll;
};

// Runs quor in the folder with messages logged to a file outside it; it must end by itself.
Lauf Quor_Starten(const fs::path& ordner, const fs::path& protokoll) {
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QUOR_MESSAGE_LOG", QString::fromStdString(protokoll.string()));
    // Answers set in the environment of the test run must not reach the program.
    env.remove("QUOR_MESSAGE_ANSWERS");
    p.setProcessEnvironment(env);
    // The program looks for its files in its working folder, so this decides which ones it finds.
    p.setWorkingDirectory(QString::fromStdString(ordner.string()));
    p.start(QStringLiteral(QUOR_BINARY), {});
    Lauf l;
    l.beendet = p.waitForFinished(30000);
    // The second wait is needed after the kill: the exit status is settled only then, and a
    // QProcess should not be destroyed while its process runs.
    if (!l.beendet) p.kill(), p.waitForFinished();
    l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // If no log was written, the stream does not open and the text simply stays empty.
    std::ifstream f(protokoll, std::ios::binary);
    l.protokoll.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return l;
}

TEST(Programm, OhneSprachdatei) {
    // The log gets a folder of its own, so that the working folder can be checked for being empty.
    Arbeitsordner protokollordner;
    Arbeitsordner ordner;
    Lauf l = Quor_Starten(ordner.pfad, protokollordner.Pfad("meldungen.log"));
    ASSERT_TRUE(l.beendet);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.protokoll, " 'Language.dat'\n");
    EXPECT_TRUE(fs::is_empty(ordner.pfad));  // no file or folder created
}

// Every message goes to the log, one line each with its line breaks as \n, and no box is shown
// (a box would wait for a click and the program would not end).
TEST(Programm, MeldungenImProtokoll) {
    Arbeitsordner protokollordner;
    Arbeitsordner ordner;
    ordner.Schreiben("Language.dat", Sprachdatei());
    ordner.Schreiben("Antenna_data", "kein Ordner");
    Lauf l = Quor_Starten(ordner.pfad, protokollordner.Pfad("meldungen.log"));
    ASSERT_TRUE(l.beendet);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.protokoll, "T473\\nT474\nT461\n");
    EXPECT_EQ(ordner.Lesen("Quor.ini"), WERKS_INI);
}

// The message service as start-up installs it, in a process of its own with the log switched on:
// questions are answered from QUOR_MESSAGE_ANSWERS, Yes when the answers run out.
TEST(Meldungsprotokoll, AntwortenAusDerUmgebung) {
    Arbeitsordner protokollordner;
    const std::string log = protokollordner.Pfad("meldungen.log");
    QProcess p;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QUOR_MESSAGE_LOG", QString::fromStdString(log));
    // Three answers for four questions: the small n counts as No, and the fourth question falls
    // back to Yes, which gives NJNJ.
    env.insert("QUOR_MESSAGE_ANSWERS", "N,J,n");
    p.setProcessEnvironment(env);
    // The filter limits the child to the one test meant for it. Without it the child would run
    // this test too and start further children.
    p.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=MeldungsprotokollKind.*"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const std::string aus = p.readAllStandardOutput().toStdString();
    // Exit code 0 is not enough, as a skipped test also ends with it; the marker proves that the
    // questions were asked. Its closing semicolon rules out a fifth answer.
    EXPECT_NE(aus.find("ANTWORTEN=NJNJ;"), std::string::npos) << aus;
    std::ifstream f(log, std::ios::binary);
    std::string protokoll((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(protokoll, "Frage 1\nMeldung\\nzweite Zeile\nFrage 2\nFrage 3\nFrage 4\n");
}

// Runs only as the child process of the test above.
TEST(MeldungsprotokollKind, FragenUndMeldungen) {
    if (!Meldungsprotokoll_Aktiv()) GTEST_SKIP() << "child of Meldungsprotokoll.AntwortenAusDerUmgebung";
    Meldungsfenster_Einrichten();
    std::string antworten;
    antworten += Frage("Frage 1") ? 'J' : 'N';
    // A plain message uses up no answer, so Frage 2 still gets the second one. Its CR LF appears
    // in the log as a single \n.
    Meldung("Meldung\r\nzweite Zeile");
    antworten += Frage("Frage 2") ? 'J' : 'N';
    antworten += Frage("Frage 3") ? 'J' : 'N';
    antworten += Frage("Frage 4") ? 'J' : 'N';
    std::cout << "ANTWORTEN=" << antworten << ";" << std::endl;
}

}  // namespace
