// The file picker and the two Annex choice windows with the program's input form: modes,
// captions, the folder kept between openings, cancel and the close box, the take-over by mouse
// and keyboard after the form's activation, the form that is not open during a run, and a record
// taken over, committed and computed as a one-station map on the sample terrain.
#include "../input/EingabeFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "Anlagedateien.h"
#include "Importdatei.h"
#include "../display/Kartenfenster_Umgebung.h"
#include "../startup/Arbeitsordner.h"
#include "../Ordnerinhalt.h"
#include "../Wertedatei.h"
#include "catalogue/Anlage2A.h"
#include "catalogue/Anlage2B.h"
#include "catalogue/Antennendatei.h"
#include "catalogue/Dateiauswahl.h"
#include "catalogue/ui/A2List.h"
#include "catalogue/ui/Antennen_FN.h"
#include "catalogue/ui/B2Sel.h"
#include "display/ui/FunkProg.h"
#include "input/Formularfüllung.h"
#include "platform/ui/Fensteraktivierung.h"
#include "catalogue/ui/Katalogeinstiege.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "run/ui/Laufeinstiege.h"

namespace fs = std::filesystem;

namespace {

using Texte = std::vector<std::string>;

void Entladen() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A click on the line of a list, with the mouse.
void Zeile_Klicken(QListWidget* liste, int zeile) {
    QListWidgetItem* e = liste->item(zeile);
    ASSERT_NE(e, nullptr);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(e).center());
}

int Zeile_Von(QListWidget* liste, const std::string& text) {
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->text().toStdString() == text) return i;
    return -1;
}

class Anlagenfenster : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        Records_Leeren();
        Bildschirm_1024_x_768();
        Werksfarben();
        Antennendiagramme = {};
        Laufparameter.Anzahl_Funkstellen = 1;
        Anlage2A_Pfad = Anlage2B_Pfad = "vorher";
        Laufdateien_Schliessen();
        FunkProg_Entladen();
        if (Antennen_FN* f = Antennen_FN_Fenster()) f->close();
        A2List()->hide();
        B2Sel()->hide();
        Entladen();
        fs::create_directory(ordner.Pfad("Station_data"));
        fs::create_directory(ordner.Pfad("Antenna_data"));
        form = Eingabe_Form();
        form->Felder_Leeren();
        Text_Setzen(form->BerMA, "T54");
        Fenster_Zeigen(form);
        Fenster_Aktivieren(form);
    }
    void TearDown() override {
        Laufdateien_Schliessen();
        FunkProg_Entladen();
        if (Antennen_FN* f = Antennen_FN_Fenster()) f->close();
        A2List()->hide();
        B2Sel()->hide();
        // the form stays loaded for the next test: its focus goes back to the first box, as on a
        // fresh form, so that no box of this test runs its leave check in the next one
        form->Fst_Name->setFocus();
        form->Felder_Leeren();
        form->hide();
        Entladen();
        Records_Leeren();
        Antennendiagramme = {};
        Sprachtexte = {};
    }
    Antennen_FN* Picker(Dateiauswahl_Modus m) {
        Antennen_FN_Zeigen(m);
        Antennen_FN* f = Antennen_FN_Fenster();
        EXPECT_NE(f, nullptr);
        return f;
    }
    // The user picks the file in the picker's file list with one click.
    void Datei_Wählen(Antennen_FN* f, const std::string& name) {
        const int zeile = Zeile_Von(f->FileA, name);
        ASSERT_GE(zeile, 0) << name;
        Zeile_Klicken(f->FileA, zeile);
    }
    std::string Box(const char* name) { return Text_Von(form->Element(name)); }

    Arbeitsordner ordner;  // the current folder of the test
    Meldungsrekorder rek;
    Eingabe* form = nullptr;
};

// ---------------------------------------------------------------- the picker

TEST_F(Anlagenfenster, ErsteÖffnungImAktuellenOrdnerMitDenTextenDesModus) {
    ordner.Schreiben("b.txt", "x");
    ordner.Schreiben("a.dat", "x");
    fs::create_directory(ordner.Pfad("Unterordner"));
    Antennen_FN* f = Picker(Dateiauswahl_Modus::Anlage2A);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "T270");
    EXPECT_EQ(f->Label1->text(), "T272");
    EXPECT_EQ(f->AFNAbr->text(), "T7");
    EXPECT_EQ(f->Ordner(), ordner.pfad.string());
    ASSERT_GE(f->FileA->count(), 2);
    EXPECT_EQ(f->FileA->item(0)->text(), "a.dat");  // every file, by name
    EXPECT_EQ(f->FileA->item(1)->text(), "b.txt");
    EXPECT_EQ(f->DriveA->itemText(0), "/");
    // the drive shown is the mount that holds the folder
    std::vector<std::string> laufwerke;
    for (int i = 0; i < f->DriveA->count(); ++i) laufwerke.push_back(f->DriveA->itemText(i).toStdString());
    EXPECT_EQ(f->DriveA->currentText().toStdString(), Laufwerk_Von(ordner.pfad.string(), laufwerke));
    // the folder list holds the way down from the root and the sub-folders
    EXPECT_GE(Zeile_Von(f->DirA, "/"), 0);
    bool unterordner = false;
    for (int i = 0; i < f->DirA->count(); ++i)
        unterordner |= f->DirA->item(i)->text().trimmed() == "Unterordner";
    EXPECT_TRUE(unterordner);
    // centred on the 1024 x 768 screen, at its design size
    EXPECT_EQ(f->size(), QSize(774, 476));
    EXPECT_EQ(f->pos(), QPoint((1024 - 774) / 2, (768 - 476) / 2));
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(Anlagenfenster, NamenMitPunktVorneWerdenGelistetUndGewählt) {
    // every file of the folder, hidden ones too; the folder list likewise
    ordner.Schreiben(".yagi.txt", Importdatei(Importebene([](int) { return "3"; }), Importebene([](int) { return "4"; })));
    ordner.Schreiben("b.txt", "x");
    fs::create_directory(ordner.Pfad(".versteckt"));
    Antennen_FN* f = Picker(Dateiauswahl_Modus::Antennendatei);
    ASSERT_GE(f->FileA->count(), 2);
    EXPECT_EQ(f->FileA->item(0)->text(), ".yagi.txt");
    EXPECT_EQ(f->FileA->item(1)->text(), "b.txt");
    bool versteckt = false;
    for (int i = 0; i < f->DirA->count(); ++i) versteckt |= f->DirA->item(i)->text().trimmed() == ".versteckt";
    EXPECT_TRUE(versteckt);
    // chosen with a click, it is imported as any file
    Datei_Wählen(f, ".yagi.txt");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Antennendatei_Pfad, Dateiauswahl_Pfad(ordner.pfad.string(), ".yagi.txt"));
    EXPECT_TRUE(rek.Texte.empty()) << ::testing::PrintToString(rek.Texte);
    EXPECT_TRUE(ordner.Vorhanden("Antenna_data/Yagi 5_450MHz_Hor.dat"));
    EXPECT_TRUE(ordner.Vorhanden("Antenna_data/Yagi 5_450MHz_Ver.dat"));
    Antennendatei_Pfad.clear();
}

TEST_F(Anlagenfenster, OrdnerBleibtÜberAbbruchUndModuswechsel) {
    fs::create_directory(ordner.Pfad("Daten"));
    ordner.Schreiben("Daten/x.txt", "TX;150;M\r\n");
    Antennen_FN* f = Picker(Dateiauswahl_Modus::Anlage2A);
    // into the sub-folder with a double click, as in a folder list
    int zeile = -1;
    for (int i = 0; i < f->DirA->count(); ++i)
        if (f->DirA->item(i)->text().trimmed() == "Daten") zeile = i;
    ASSERT_GE(zeile, 0);
    const QPoint punkt = f->DirA->visualItemRect(f->DirA->item(zeile)).center();
    QTest::mouseClick(f->DirA->viewport(), Qt::LeftButton, {}, punkt);
    EXPECT_EQ(f->Ordner(), ordner.pfad.string());  // one click only marks it
    QTest::mouseDClick(f->DirA->viewport(), Qt::LeftButton, {}, punkt);
    EXPECT_EQ(f->Ordner(), ordner.Pfad("Daten"));
    EXPECT_EQ(f->FileA->count(), 1);

    QTest::mouseClick(f->AFNAbr, Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Anlage2A_Pfad, "vorher");
    EXPECT_FALSE(A2List()->isVisible());

    // the Annex 2B item of the form's menu: same window, same folder, the other mode's texts
    form->HCM2B->trigger();
    ASSERT_EQ(Antennen_FN_Fenster(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "T271");
    EXPECT_EQ(f->Label1->text(), "T273");
    EXPECT_EQ(f->Ordner(), ordner.Pfad("Daten"));
    Picker(Dateiauswahl_Modus::Antennendatei);
    EXPECT_EQ(f->windowTitle(), "T247");
    EXPECT_EQ(f->Label1->text(), "T248");
    form->HCM2A->trigger();
    EXPECT_EQ(f->windowTitle(), "T270");
    EXPECT_EQ(f->Label1->text(), "T272");
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(Anlagenfenster, GleicheTexteDerModiStörenNicht) {
    // a language file whose three captions are equal: the mode is the window's own value
    Sprachtexte[247] = Sprachtexte[270] = Sprachtexte[271] = "Datei";
    ordner.Schreiben("b.txt", "HEAD;1\r\nTX;150;M\r\n");
    Antennen_FN* f = Picker(Dateiauswahl_Modus::Anlage2B);
    EXPECT_EQ(f->windowTitle(), "Datei");
    Datei_Wählen(f, "b.txt");
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Anlage2B_Pfad, ordner.Pfad("b.txt"));
    EXPECT_EQ(Anlage2A_Pfad, "vorher");
    EXPECT_TRUE(B2Sel()->isVisible());
}

TEST_F(Anlagenfenster, SchliessfeldLiestNichtsUndLädtNeu) {
    fs::create_directory(ordner.Pfad("Daten"));
    Antennen_FN* f = Picker(Dateiauswahl_Modus::Anlage2B);
    ASSERT_TRUE(f->Ordner_Setzen(ordner.Pfad("Daten")));
    f->close();
    Entladen();
    EXPECT_EQ(Antennen_FN_Fenster(), nullptr);
    EXPECT_EQ(Anlage2B_Pfad, "vorher");
    EXPECT_FALSE(B2Sel()->isVisible());
    EXPECT_TRUE(rek.Texte.empty());
    // loaded afresh: the current folder again
    f = Picker(Dateiauswahl_Modus::Anlage2A);
    EXPECT_EQ(f->Ordner(), ordner.pfad.string());
}

TEST_F(Anlagenfenster, UnlesbarerOrdnerBehältDieListen) {
    ordner.Schreiben("a.dat", "x");
    Antennen_FN* f = Picker(Dateiauswahl_Modus::Anlage2A);
    const int dateien = f->FileA->count();
    EXPECT_FALSE(f->Ordner_Setzen(ordner.Pfad("gibt_es_nicht")));
    EXPECT_EQ(rek.Texte, (Texte{"T249"}));
    EXPECT_EQ(f->Ordner(), ordner.pfad.string());
    EXPECT_EQ(f->FileA->count(), dateien);
    // a drive that cannot be read: the message once, the drive list back on the drive shown
    const QString vorher = f->DriveA->currentText();
    f->DriveA->addItem(QStringLiteral("/gibt/es/nicht"), QStringLiteral("/gibt/es/nicht"));
    f->DriveA->setCurrentIndex(f->DriveA->count() - 1);
    f->DriveA_Change();
    EXPECT_EQ(rek.Texte, (Texte{"T249", "T249"}));
    EXPECT_EQ(f->DriveA->currentText(), vorher);
    EXPECT_EQ(f->Ordner(), ordner.pfad.string());
    EXPECT_EQ(f->FileA->count(), dateien);
}

// ---------------------------------------------------------------- Annex 2A through the windows

TEST_F(Anlagenfenster, EinSatzGehtSofortInsFormular) {
    Satz2A s;
    s.name = "Einzeln";
    ordner.Schreiben("einer.a2a", s.Bytes());
    Datei_Wählen(Picker(Dateiauswahl_Modus::Anlage2A), "einer.a2a");
    EXPECT_EQ(Anlage2A_Pfad, ordner.Pfad("einer.a2a"));
    EXPECT_FALSE(A2List()->isVisible());
    EXPECT_EQ(Box("Fst_Name"), "Einzeln             ");
    EXPECT_EQ(Box("TxF"), "150");
    EXPECT_TRUE(form->AHR->isChecked());
    EXPECT_EQ(form->focusWidget(), form->Fst_Name);
}

TEST_F(Anlagenfenster, AuswahlListeMitMausUndTastatur) {
    Satz2A a, b, ungültig;
    a.name = "Erster";
    b.name = "Zweiter";
    b.hcm_h = "090EA10";
    b.azimut = "270";
    ungültig.einheit = "";
    ordner.Schreiben("drei.a2a", a.Bytes() + ungültig.Bytes() + b.Bytes());
    Datei_Wählen(Picker(Dateiauswahl_Modus::Anlage2A), "drei.a2a");
    Auswahlliste* l = A2List();
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->windowTitle(), "T265");
    EXPECT_EQ(l->Label1->text(), "T266");
    EXPECT_EQ(l->Abbrechen->text(), "T7");
    EXPECT_EQ(l->Liste->objectName(), "SL");
    ASSERT_EQ(l->Liste->count(), 2);
    EXPECT_EQ(l->Liste->item(1)->text().toStdString(), b.Bytes());  // the whole record
    EXPECT_TRUE(l->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(l->windowFlags() & Qt::WindowCloseButtonHint);
    Zeile_Klicken(l->Liste, 1);
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(Box("Fst_Name"), "Zweiter             ");
    EXPECT_TRUE(form->AHHCM->isChecked());
    EXPECT_EQ(Box("HCMH"), "090EA10");
    EXPECT_EQ(Box("AziE"), "270.0");
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];

    // again from the menu; this time the first record with the keyboard
    form->HCM2A->trigger();
    Datei_Wählen(Antennen_FN_Fenster(), "drei.a2a");
    ASSERT_TRUE(l->isVisible());
    Fenster_Aktivieren(l);
    l->Liste->setCurrentRow(0);
    QTest::keyClick(l->Liste, Qt::Key_Return);
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(Box("Fst_Name"), "Erster              ");
    EXPECT_TRUE(form->AHR->isChecked());
}

TEST_F(Anlagenfenster, AbbruchDerAuswahlÜbernimmtNichts) {
    Satz2A a, b;
    ordner.Schreiben("zwei.a2a", a.Bytes() + b.Bytes());
    Datei_Wählen(Picker(Dateiauswahl_Modus::Anlage2A), "zwei.a2a");
    ASSERT_TRUE(A2List()->isVisible());
    QTest::mouseClick(A2List()->Abbrechen, Qt::LeftButton);
    EXPECT_FALSE(A2List()->isVisible());
    EXPECT_EQ(Box("Fst_Name"), "");
}

// One file of several records, one for each unit and minute case of the format, each picked from
// the list in turn; the last one's kilohertz make less than 30 MHz, which the commit refuses.
TEST_F(Anlagenfenster, EineDateiMitEinemSatzJeEinheitUndMinutenfall) {
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Programmeinstellungen.Minuten_Dezimal = 1;  // the form shows decimal minutes from its next activation
    struct Fall {
        const char *name, *frequenz, *einheit, *b_min, *b_sek;
        const char *txf, *min1;  // what the boxes then hold
    };
    const Fall fälle[] = {
        {"Ohne Einheit", "151.0", "", "23", "00", nullptr, nullptr},  // without a unit: not offered
        {"Kilo klein", "150000.0", "k", "23", "00", "150", "23.00"},
        {"Giga gross", "2.4", "G", "23", "00", "2400", "23.00"},
        {"Giga klein", "2.4", "g", "23", "00", "2", "23.00"},  // "g" is no unit of the format: MHz
        {"Minuten", "150.0", "M", "07", "30", "150", "07.50"},
        {"Kurzwelle", "25000", "K", "23", "00", "25", "23.00"},
    };
    std::string datei;
    std::vector<std::string> angeboten;
    for (const Fall& f : fälle) {
        Satz2A s;
        s.name = f.name;
        s.frequenz = f.frequenz;
        s.einheit = f.einheit;
        s.b_min = f.b_min;
        s.b_sek = f.b_sek;
        s.höhe_msl = "";  // the terrain's height: the commit asks nothing
        datei += s.Bytes();
        if (f.txf) angeboten.push_back(s.Bytes());
    }
    ASSERT_EQ(datei.size(), 6 * ANLAGE2A_SATZLÄNGE);
    ordner.Schreiben("faelle.a2a", datei);

    Auswahlliste* l = A2List();
    int zeile = 0;
    for (const Fall& f : fälle) {
        if (!f.txf) continue;
        SCOPED_TRACE(f.name);
        form->HCM2A->trigger();
        Datei_Wählen(Antennen_FN_Fenster(), "faelle.a2a");
        ASSERT_TRUE(l->isVisible());
        ASSERT_EQ(l->Liste->count(), static_cast<int>(angeboten.size()));
        for (int i = 0; i < l->Liste->count(); ++i) EXPECT_EQ(l->Liste->item(i)->text().toStdString(), angeboten[i]);
        Zeile_Klicken(l->Liste, zeile++);
        EXPECT_FALSE(l->isVisible());
        EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
        EXPECT_EQ(Box("Fst_Name"), (std::string(f.name) + "                    ").substr(0, 20));
        EXPECT_EQ(Box("TxF"), f.txf);
        EXPECT_EQ(Box("Min1"), f.min1);
        EXPECT_EQ(Box("Min2"), "41.00");
        EXPECT_FALSE(form->Sec1->isVisible());
        EXPECT_EQ(Box("TxLstg"), "20.0");
        EXPECT_EQ(Box("TxLD"), "dBW");
    }
    // the last one taken over: 25 MHz, below the models' curves
    QTest::mouseClick(form->WeiterB, Qt::LeftButton);
    EXPECT_EQ(rek.Texte, (Texte{"T298"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->focusWidget(), form->TxF);
    EXPECT_FALSE(FunkProg_Geladen());
}

// ---------------------------------------------------------------- Annex 2B and the form's activation

TEST_F(Anlagenfenster, AktivierungVorDerÜbernahmeDieDiagrammeBleibenGeladen) {
    Zeile2B z;
    ordner.Schreiben("fest.a2b", "HEAD;x\r\n" + z.Text() + "\r\n");
    form->HCM2B->trigger();
    Datei_Wählen(Antennen_FN_Fenster(), "fest.a2b");
    Auswahlliste* l = B2Sel();
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->windowTitle(), "T271");
    EXPECT_EQ(l->Abbrechen->text(), "Abbruch");
    ASSERT_EQ(l->Liste->count(), 1);
    // the form's counter is shown here only so that its activation can be seen to run
    form->ZählL->show();
    Eingabesteuerung.Diagramme_Geladen = NEIN;
    Zeile_Klicken(l->Liste, 0);
    EXPECT_FALSE(l->isVisible());
    EXPECT_FALSE(form->ZählL->isVisible());  // the activation ran ...
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, JA);  // ... before the take-over
    EXPECT_EQ(Aktives_Programmfenster(), form);
    EXPECT_EQ(Box("KatH"), "ABC_123");
    EXPECT_TRUE(form->KatH->isVisible());
    EXPECT_FALSE(form->KatH->isEnabled());
    EXPECT_TRUE(form->AHKat->isChecked());
    EXPECT_TRUE(form->AVKat->isChecked());
    EXPECT_EQ(Box("BerMA"), "T55");
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[450], 5.0f);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal[2700], 10.0f);
    // the window system's own activation of the form, when it comes, is no second activation
    // (waited for until the form is active; what the activation posted runs before the check)
    Fenster_Aktivieren(form);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, JA);
    // no antenna catalogue opened while the options were selected by code
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    // the imported patterns count as loaded only until the form's next activation
    form->HCM2A->trigger();
    QTest::mouseClick(Antennen_FN_Fenster()->AFNAbr, Qt::LeftButton);
    Eingabe_Zeigen();
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
}

// A line of millions of points is listed by its start only, so that the list does not hold the
// window; its click takes the whole line, which is refused for its point count.
TEST_F(Anlagenfenster, RiesenzeileWirdGekürztGelistetUndAbgelehnt) {
    Zeile2B z, kurz;
    std::string punkte;
    for (int p = 0; p < 400000; ++p) punkte += (p ? ";" : "") + std::to_string(p % 10) + ";1";
    z.Punkte = punkte;
    z.Punktzahl = 400000;
    ordner.Schreiben("riesig.a2b", "HEAD;x\r\n" + z.Text() + "\r\n" + kurz.Text() + "\r\n");
    form->HCM2B->trigger();
    Datei_Wählen(Antennen_FN_Fenster(), "riesig.a2b");
    Auswahlliste* l = B2Sel();
    ASSERT_TRUE(l->isVisible());
    ASSERT_EQ(l->Liste->count(), 2);
    const QString gelistet = l->Liste->item(0)->text();
    EXPECT_EQ(gelistet.size(), Auswahlliste::LISTENTEXT_HÖCHSTLÄNGE + 1);
    EXPECT_TRUE(gelistet.endsWith(QStringLiteral("…")));
    EXPECT_TRUE(QString::fromStdString(z.Text()).startsWith(gelistet.chopped(1)));
    EXPECT_EQ(l->Liste->item(1)->text().toStdString(), kurz.Text());  // a short line as it is
    Antennendiagramme.Katalogdiagramm_Horizontal.fill(4);
    Zeile_Klicken(l->Liste, 0);
    EXPECT_EQ(rek.Texte, (Texte{"T268 '" + ordner.Pfad("riesig.a2b") + "'."}));
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[900], 4.0f);
}

TEST_F(Anlagenfenster, ÜbernahmeWährendDasFormularNichtOffenIst) {
    Zeile2B z;
    ordner.Schreiben("fest.a2b", z.Text() + "\r\n");
    Datei_Wählen(Picker(Dateiauswahl_Modus::Anlage2B), "fest.a2b");
    Auswahlliste* l = B2Sel();
    ASSERT_TRUE(l->isVisible());
    // the user goes on to the map window; the list stays open
    form->hide();
    Antennendiagramme.Katalogdiagramm_Horizontal.fill(4);
    const TAntennendiagramme vorher = Antennendiagramme;
    Eingabesteuerung.Diagramme_Geladen = NEIN;
    Zeile_Klicken(l->Liste, 0);
    EXPECT_EQ(rek.Texte, (Texte{EINGABE_NICHT_OFFEN}));
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal, vorher.Katalogdiagramm_Horizontal);
    EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal, vorher.Katalogdiagramm_Vertikal);
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
    EXPECT_EQ(Box("Fst_Name"), "");
    EXPECT_FALSE(form->isVisible());
    // the picker used then reads nothing either
    rek.Texte.clear();
    Antennen_FN* f = Picker(Dateiauswahl_Modus::Anlage2A);
    Satz2A s;
    ordner.Schreiben("einer.a2a", s.Bytes());
    ASSERT_TRUE(f->Ordner_Setzen(ordner.pfad.string()));
    Datei_Wählen(f, "einer.a2a");
    EXPECT_EQ(rek.Texte, (Texte{EINGABE_NICHT_OFFEN}));
    EXPECT_EQ(Box("Fst_Name"), "");
}

// ---------------------------------------------------------------- committed and computed

TEST_F(Anlagenfenster, KilohertzUnter30MHzLehntDieÜbernahmeAb) {
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Satz2A s;
    s.frequenz = "15000";
    s.einheit = "K";
    s.höhe_msl = "";
    ordner.Schreiben("kurz.a2a", s.Bytes());
    // chosen with the keyboard this time
    Antennen_FN* f = Picker(Dateiauswahl_Modus::Anlage2A);
    // (the picker keeps the folder of its last opening, which may be an earlier test's)
    ASSERT_TRUE(f->Ordner_Setzen(ordner.pfad.string()));
    Fenster_Aktivieren(f);
    ASSERT_GE(Zeile_Von(f->FileA, "kurz.a2a"), 0);
    f->FileA->setCurrentRow(Zeile_Von(f->FileA, "kurz.a2a"));
    QTest::keyClick(f->FileA, Qt::Key_Return);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Box("TxF"), "15");
    QTest::mouseClick(form->WeiterB, Qt::LeftButton);
    EXPECT_EQ(rek.Texte, (Texte{"T298"}));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(FunkProg_Geladen());
}

TEST_F(Anlagenfenster, SatzÜbernommenÜbergebenUndAufDemProbegeländeBerechnet) {
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Pfade.Ergebnispfad = ordner.Pfad("Results");
    fs::create_directories(Pfade.Ergebnispfad);
    Satz2A s;  // 41°23'00" N 081°41'00" W, a 30 m mast, 150 MHz, 20 dBW ERP
    s.name = "Parma";
    s.höhe_msl = "";
    ordner.Schreiben("parma.a2a", s.Bytes());
    Datei_Wählen(Picker(Dateiauswahl_Modus::Anlage2A), "parma.a2a");
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    QTest::mouseClick(form->WeiterB, Qt::LeftButton);
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(FunkProg_Geladen());
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], "Parma               ");  // the 20 characters as they stand
    EXPECT_NEAR(Funkstelle.Breite_Dezimal[0], 41 + 23.0 / 60, 1e-12);
    EXPECT_NEAR(Funkstelle.Länge_Dezimal[0], -(81 + 41.0 / 60), 1e-12);
    EXPECT_EQ(Funkstelle.Frequenz_MHz[0], 150);
    EXPECT_NEAR(Funkstelle.ERP_Funkstelle[0], 20.0, 1e-12);
    EXPECT_EQ(Laufparameter.Modellname, "Tervold Modell");
    EXPECT_EQ(Laufparameter.Zeitprozent, 10);
    EXPECT_GT(Funkstelle.Geländehöhe_Standort[0], 180);
    EXPECT_LE(Funkstelle.Geländehöhe_Standort[0], 420);

    Programmeinstellungen.Pixelschritt = 3;
    Programmeinstellungen.Bildformat = 1;
    QTest::mouseClick(FunkProg_Fenster()->SePosM, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_TRUE(ordner.Vorhanden("Results/Quor_00_values.BMP"));
    const std::string werte = ordner.Lesen("Results/Quor.dat");
    EXPECT_EQ(std::count(werte.begin(), werte.end(), '\n'), 219 * 197);
}

// An Annex 2B line taken over, committed and computed: the map is weaker off the antenna's
// azimuth by the line's pattern, against the same line committed with both planes omnidirectional.
TEST_F(Anlagenfenster, Anlage2BSatzÜbernommenÜbergebenUndMitSeinemDiagrammBerechnet) {
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Pfade.Ergebnispfad = ordner.Pfad("Results");
    fs::create_directories(Pfade.Ergebnispfad);
    Programmeinstellungen.Pixelschritt = 3;
    // 41°23'00" N 081°41'00" W, azimuth 45°, 0 dB at 0°, 10 dB at 90°, 20 dB at 180°
    Zeile2B z;
    ordner.Schreiben("fest.a2b", "HEAD;x\r\n" + z.Text() + "\r\n");
    auto übernehmen = [this] {
        form->HCM2B->trigger();
        Datei_Wählen(Antennen_FN_Fenster(), "fest.a2b");
        ASSERT_TRUE(B2Sel()->isVisible());
        Zeile_Klicken(B2Sel()->Liste, 0);
        ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
        Text_Setzen(form->MSL, "");  // the terrain's height at the site, so that the commit asks nothing
    };
    auto berechnen = [this] {
        QTest::mouseClick(form->WeiterB, Qt::LeftButton);
        EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(FunkProg_Geladen());
        if (!FunkProg_Geladen()) return std::vector<Wertezeile>{};
        QTest::mouseClick(FunkProg_Fenster()->SePosM, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));
        EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
        return Wertedatei_Lesen(ordner.Pfad("Results/Quor.dat"));
    };

    übernehmen();
    const auto gerichtet = berechnen();
    ASSERT_EQ(gerichtet.size(), 219u * 197u);
    // the committed station: catalogue patterns in both planes, the tables of the line's points
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[0], "CAT");
    EXPECT_EQ(Funkstelle.Diagrammart_Vertikal[0], "CAT");
    EXPECT_EQ(Funkstelle.Katalogantenne_Horizontal[0], "ABC_123");
    EXPECT_EQ(Funkstelle.Antennen_Azimut_Text[0], "45.0");
    EXPECT_EQ(Laufparameter.Modellname, MODELL_RIFU);
    const Diagrammtabelle& h = Stationsdiagramme[0].Katalogdiagramm_Horizontal;
    for (auto [index, dB] : {std::pair{0, 0.0f}, {450, 5.0f}, {900, 10.0f}, {1350, 15.0f}, {1800, 20.0f}, {2700, 10.0f}})
        EXPECT_EQ(h[static_cast<size_t>(index)], dB) << index;
    EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Vertikal, h);

    // the same line once more, both planes switched to omnidirectional by the user
    FunkProg_Fenster()->EineNeu->trigger();
    Entladen();
    ASSERT_TRUE(form->isVisible());
    übernehmen();
    // a click on the option's circle (the middle of the wide button is beyond its short caption)
    for (QRadioButton* rund : {form->AHR, form->AVR})
        QTest::mouseClick(rund, Qt::LeftButton, {}, QPoint(6, rund->height() / 2));
    ASSERT_TRUE(form->AHR->isChecked());
    ASSERT_TRUE(form->AVR->isChecked());
    const auto rund = berechnen();
    ASSERT_EQ(rund.size(), gerichtet.size());
    EXPECT_EQ(Funkstelle.Diagrammart_Horizontal[0], "ND");
    EXPECT_EQ(Funkstelle.Diagrammart_Vertikal[0], "ND");

    // away from the site the path leaves the antenna nearly level: the attenuation is that of the
    // angle off the azimuth, 20 dB over 180°
    int geprüft = 0, hinten = 0, daneben = 0;
    std::string erste;
    for (size_t i = 0; i < rund.size(); ++i) {
        ASSERT_EQ(rund[i].breite, gerichtet[i].breite);
        ASSERT_EQ(rund[i].länge, gerichtet[i].länge);
        const double dn = rund[i].breite - (41 + 23.0 / 60);
        const double de = (rund[i].länge + 81 + 41.0 / 60) * std::cos(41.383 * M_PI / 180);
        if (std::hypot(dn, de) * 111.2 < 3) continue;  // within 3 km the path is steep
        double ab = std::fabs(std::atan2(de, dn) * 180 / M_PI - 45);
        if (ab > 180) ab = 360 - ab;
        const double d = rund[i].wert - gerichtet[i].wert;
        // the elevation of -1.5° and the flat bearing make up to 0.17 dB
        if (std::fabs(d - ab / 9) > 0.25 && daneben++ == 0)
            erste = "cell " + std::to_string(i) + ": " + std::to_string(d) + " dB at " + std::to_string(ab) + "°";
        ++geprüft;
        hinten += ab > 150;
    }
    EXPECT_EQ(daneben, 0) << erste;
    EXPECT_GT(geprüft, 30000);
    EXPECT_GT(hinten, 3000);
}

// A line clicked in the Annex 2B list while a pass is under way: the form is not open, so the
// take-over is refused with its message and not kept for later; the pass goes on with the
// station and the pattern tables it started with, and leaves the same files as without the click.
TEST_F(Anlagenfenster, Anlage2BÜbernahmeWährendEinesLaufsWirdAbgelehnt) {
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";
    Pfade.Ergebnispfad = ordner.Pfad("Results");
    Programmeinstellungen.Pixelschritt = 3;
    Zeile2B ost, west;
    ost.felder[8] = "Richtfunk Ost";
    west.felder[8] = "Richtfunk West";
    west.felder[1] = "13000";
    west.felder[33] = "270";
    west.Punkte = "0;0;180;30";
    west.Punktzahl = 2;
    ordner.Schreiben("fest.a2b", "HEAD;x\r\n" + ost.Text() + "\r\n" + west.Text() + "\r\n");
    Auswahlliste* l = B2Sel();
    auto liste_öffnen = [this, l] {
        form->HCM2B->trigger();
        Datei_Wählen(Antennen_FN_Fenster(), "fest.a2b");
        ASSERT_TRUE(l->isVisible());
        ASSERT_EQ(l->Liste->count(), 2);
    };

    // The eastern line committed and its pass started with the list opened again beside it; with
    // `klicken` the western line is clicked in the list after the pass's first tick. The files of
    // the pass by name.
    auto durchgang = [&](bool klicken) {
        std::map<std::string, std::string> dateien;
        fs::remove_all(Pfade.Ergebnispfad);
        fs::create_directories(Pfade.Ergebnispfad);
        liste_öffnen();
        Zeile_Klicken(l->Liste, 0);
        Text_Setzen(form->MSL, "");  // the terrain's height at the site, so that the commit asks nothing
        liste_öffnen();
        QTest::mouseClick(form->WeiterB, Qt::LeftButton);
        EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
        if (!FunkProg_Geladen()) {
            ADD_FAILURE() << "no map window";
            return dateien;
        }
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(l->isVisible());  // the list is not closed by the commit
        FunkProg* karte = FunkProg_Fenster();
        QTest::mouseClick(karte->SePosM, Qt::LeftButton);
        karte->Timer1_Timer();  // one tick of the pass, as the timer gives it
        EXPECT_TRUE(karte->Timer1->isActive());
        EXPECT_NE(Anzeigezustand.Ergebnis_Fertig, JA);

        if (klicken) {
            const Stationstexte station = Stationstexte_Von(0);
            const double erp = Funkstelle.ERP_Funkstelle[0], frequenz = Funkstelle.Frequenz_MHz[0];
            const TAntennendiagramme tabellen = Antennendiagramme;
            const TAntennendiagramme eigene = Stationsdiagramme[0];
            Zeile_Klicken(l->Liste, 1);
            EXPECT_EQ(rek.Texte, (Texte{EINGABE_NICHT_OFFEN}));
            rek.Texte.clear();
            EXPECT_FALSE(l->isVisible());
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(Box("Fst_Name"), "Richtfunk Ost");  // the form keeps the committed line
            EXPECT_TRUE(Stationstexte_Von(0) == station);
            EXPECT_EQ(Funkstelle.ERP_Funkstelle[0], erp);
            EXPECT_EQ(Funkstelle.Frequenz_MHz[0], frequenz);
            EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal, tabellen.Katalogdiagramm_Horizontal);
            EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Vertikal, tabellen.Katalogdiagramm_Vertikal);
            EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Horizontal, eigene.Katalogdiagramm_Horizontal);
            EXPECT_TRUE(karte->Timer1->isActive());  // the pass goes on
        }
        EXPECT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));
        EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
        // nothing of the refused line comes afterwards
        EXPECT_EQ(Box("Fst_Name"), "Richtfunk Ost");
        EXPECT_EQ(Antennendiagramme.Katalogdiagramm_Horizontal[1800], 20.0f);
        for (const std::string& name : Ordnerinhalt(Pfade.Ergebnispfad))
            dateien[name] = ordner.Lesen("Results/" + name);
        // back to a new input for the next pass
        karte->EineNeu->trigger();
        Entladen();
        l->hide();
        return dateien;
    };

    const auto mit_klick = durchgang(true);
    const auto ohne_klick = durchgang(false);
    ASSERT_TRUE(mit_klick.count("Quor.dat"));
    EXPECT_EQ(Wertedatei_Lesen(ordner.Pfad("Results/Quor.dat")).size(), 219u * 197u);
    ASSERT_EQ(mit_klick.size(), ohne_klick.size());
    for (const auto& [name, inhalt] : ohne_klick) {
        ASSERT_TRUE(mit_klick.count(name)) << name;
        EXPECT_TRUE(mit_klick.at(name) == inhalt) << name;
    }
}

}  // namespace
