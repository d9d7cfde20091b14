// The station catalogue window on the program's input form: stations stored with InFuStB, read
// again as after a restart, listed, picked with the mouse or the keyboard, taken over and
// committed again, and deleted; its layout on a 1024 x 768 screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "../engine/Kachelhelfer.h"
#include "../display/Kartenfenster_Umgebung.h"
#include "../startup/Arbeitsordner.h"
#include "../Fensterecke.h"
#include "../Warten.h"
#include "catalogue/Dateiauswahl.h"
#include "catalogue/Funkstellenkatalog.h"
#include "catalogue/ui/Funkstellen_K.h"
#include "input/Formularfüllung.h"
#include "input/ui/Eingabe.h"
#include "catalogue/ui/Antennenkatalog.h"
#include "display/ui/FunkProg.h"
#include "platform/Meldungen.h"
#include "platform/ui/Fensteraktivierung.h"
#include "catalogue/ui/Katalogeinstiege.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Records.h"

namespace fs = std::filesystem;

namespace {

using Texte = std::vector<std::string>;

std::string Blanks(size_t n) { return std::string(n, ' '); }

class KatalogFenster : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        Programmeinstellungen = {};
        Laufparameter = {};
        Eingabesteuerung = {};
        Funkstellenkatalog = {};
        Funkstelle = {};
        Antennendiagramme = {};
        Bildschirmmaße = {};
        Bildschirmmaße.Schriftgröße = 10;
        Pfade = {};
        Pfade.Datenpfad = ordner.Pfad("daten");
        // flat terrain at 48 N 2 E for the commits
        kachel::Schreiben(Pfade.Datenpfad, "TOPO", 2, 48, [](int, int) -> int16_t { return 35; });
        fs::create_directory(ordner.Pfad("Station_data"));
        fs::create_directory(ordner.Pfad("Antenna_data"));
        std::string yagi;
        for (int k = 0; k < 3600; ++k) yagi += std::to_string(k % 30) + "\r\n";
        ordner.Schreiben("Antenna_data/Yagi.dat", yagi);
        form = Eingabe_Form();
        katalog = Funkstellen_K_Form();
        katalog->hide();
    }
    void TearDown() override {
        Laufdateien_Schliessen();
        FunkProg_Entladen();
        katalog->hide();
        form->hide();
        Sprachtexte = {};
        Funkstellenkatalog = {};
    }
    // A new input of `anzahl` stations on the program's form: boxes emptied, statistical model.
    void Neue_Eingabe(int16_t anzahl) {
        Laufparameter.Anzahl_Funkstellen = anzahl;
        Laufparameter.Aktuelle_Funkstelle = 0;
        form->Felder_Leeren();
        Text_Setzen(form->BerMA, Sprachtexte[54]);
        Text_Setzen(form->TimeI, "");
        Fenster_Zeigen(form);
        Aktivieren(form);
    }
    static void Aktivieren(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, Wartefrist_ms));
    }
    void Tippen(QWidget* w, const std::string& text) {
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(w, QString::fromStdString(text));
    }
    void Zeile_Klicken(int zeile) {
        QListWidgetItem* z = katalog->List1->item(zeile);
        ASSERT_NE(z, nullptr);
        katalog->List1->scrollToItem(z);  // a line further down is brought into view first, as a user scrolls to it
        QTest::mouseClick(katalog->List1->viewport(), Qt::LeftButton, {}, katalog->List1->visualItemRect(z).center());
    }
    std::vector<std::string> Listenzeilen() const {
        std::vector<std::string> v;
        for (int i = 0; i < katalog->List1->count(); ++i) v.push_back(katalog->List1->item(i)->text().toStdString());
        return v;
    }

    Arbeitsordner ordner;
    Meldungsrekorder rek;
    Eingabe* form = nullptr;
    Funkstellen_K* katalog = nullptr;
};

TEST_F(KatalogFenster, SpeichernNeustartUebernehmenGibtDenselbenSatz) {
    Neue_Eingabe(3);
    Tippen(form->Fst_Name, "Nord");
    Tippen(form->Deg1, "48");
    Tippen(form->Min1, "30");
    Tippen(form->Sec1, "15.5");
    Tippen(form->Deg2, "2");
    Tippen(form->Min2, "20");
    Tippen(form->TxAh, "37");
    Tippen(form->TxF, "98.5");
    Tippen(form->TxLstg, "1");
    Tippen(form->TxLD, "kW");
    Tippen(form->AntGW, "6");
    Tippen(form->TimeI, "50");
    Tippen(form->SetLE, "100");
    Eingabesteuerung.Katalogauswahl_Aus = JA;  // as the antenna catalogue window fills the box
    form->AHKat->click();
    Text_Setzen(form->KatH, "Yagi");
    Eingabesteuerung.Katalogauswahl_Aus = NEIN;
    Tippen(form->AziE, "120");
    form->InFuStB->click();
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    ASSERT_EQ(Laufparameter.Aktuelle_Funkstelle, 1);
    const Stationstexte getippt = Stationstexte_Von(0);
    const double breite = Funkstelle.Breite_Dezimal[0], länge = Funkstelle.Länge_Dezimal[0];
    const double erp = Funkstelle.ERP_Funkstelle[0];
    const auto muster = Stationsdiagramme[0].Katalogdiagramm_Horizontal;

    // the second station, stored with other run values in the boxes (they are locked)
    Tippen(form->Fst_Name, "Alpha");
    Tippen(form->Deg1, "48");
    Tippen(form->Deg2, "2");
    Tippen(form->Min2, "5");
    form->InFuStB->click();
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];

    // a new program run: the catalogue from the file, an empty station record
    Funkstellenkatalog = {};
    Funkstelle = {};
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
    Neue_Eingabe(2);
    form->FuStKB->click();
    ASSERT_TRUE(katalog->isVisible());
    EXPECT_EQ(Listenzeilen(), (Texte{"Alpha" + Blanks(47) + "48°00'00.0'N 002°05'00.0'E  ",
                                     "Nord" + Blanks(48) + "48°30'15.5'N 002°20'00.0'E  "}));
    EXPECT_FALSE(katalog->FstL->isEnabled());
    EXPECT_FALSE(katalog->FstÜ->isEnabled());
    Zeile_Klicken(1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Auswahl, 1);
    EXPECT_TRUE(katalog->FstÜ->isEnabled());
    katalog->FstÜ->click();
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_FALSE(katalog->isVisible());
    EXPECT_EQ(form->Fst_Name->text(), "Nord");
    EXPECT_EQ(form->Sec1->text(), "15.5");
    EXPECT_EQ(form->SetLE->text(), "100");
    EXPECT_TRUE(form->AHKat->isChecked());
    EXPECT_EQ(form->KatH->text(), "Yagi");
    EXPECT_FALSE(form->KatH->isEnabled());
    EXPECT_EQ(Eingabesteuerung.Koordinatenformat_Gespeichert, 0);
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);  // the activation cleared it: the file is read
    EXPECT_TRUE(!Antennenkatalog_Geladen() || !Antennenkatalog_Fenster().isVisible());
    // the name box has the form's focus (the offscreen platform leaves activating the form to the test)
    EXPECT_EQ(form->focusWidget(), form->Fst_Name);

    // committed: the very record the typing gave
    form->WeiterB->click();
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    ASSERT_EQ(Laufparameter.Aktuelle_Funkstelle, 1);
    EXPECT_TRUE(Stationstexte_Von(0) == getippt);
    EXPECT_EQ(Funkstelle.Breite_Dezimal[0], breite);
    EXPECT_EQ(Funkstelle.Länge_Dezimal[0], länge);
    EXPECT_EQ(Funkstelle.ERP_Funkstelle[0], erp);
    EXPECT_EQ(Stationsdiagramme[0].Katalogdiagramm_Horizontal, muster);

    // for the second station the run values of the first stay
    Text_Setzen(form->SetLE, "100");
    form->FuStKB->click();
    Zeile_Klicken(0);
    ASSERT_EQ(Funkstellenkatalog.Katalog_Auswahl, 2);
    katalog->FstÜ->click();
    EXPECT_EQ(form->Fst_Name->text(), "Alpha");
    EXPECT_EQ(form->Min2->text(), "5");
    EXPECT_TRUE(form->AHR->isChecked());
    EXPECT_EQ(form->TimeI->currentText(), "50");
    EXPECT_FALSE(form->SetLE->isEnabled());
}

TEST_F(KatalogFenster, LoeschenMitTastaturUndMaus) {
    auto zeile = [](const std::string& name, const char* grad) {
        std::string z = "\"" + name + "\",\"" + grad + "\",\"1\",\"2\",\"N\",\"3\",\"4\",\"5\",\"E\"";
        for (int k = 10; k <= 32; ++k) z += ",\"\"";
        return z + ",0,0\r\n";
    };
    ordner.Schreiben("Station_data/Stations.dat", zeile("C", "1") + zeile("A", "2") + zeile("B", "3"));
    Funkstellenkatalog_Lesen();
    Neue_Eingabe(1);
    form->FuStKB->click();
    ASSERT_TRUE(katalog->isVisible());
    ASSERT_EQ(katalog->List1->count(), 3);
    Aktivieren(katalog);
    // the keyboard: the last line is record 1 ("C"), the first of the file
    katalog->List1->setFocus();
    QTest::keyClick(katalog->List1, Qt::Key_End);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Auswahl, 1);
    ASSERT_TRUE(katalog->FstL->isEnabled());
    QTest::mouseClick(katalog->FstL, Qt::LeftButton);
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), zeile("A", "2") + zeile("B", "3"));
    ASSERT_EQ(Listenzeilen().size(), 2u);
    EXPECT_EQ(Listenzeilen()[1].substr(0, 1), "B");
    EXPECT_FALSE(katalog->FstL->isEnabled());
    EXPECT_FALSE(katalog->FstÜ->isEnabled());

    // the last record of the file, then the only one left
    Zeile_Klicken(1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Auswahl, 2);
    QTest::mouseClick(katalog->FstL, Qt::LeftButton);
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), zeile("A", "2"));
    Zeile_Klicken(0);
    QTest::mouseClick(katalog->FstL, Qt::LeftButton);
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), "");
    EXPECT_EQ(katalog->List1->count(), 0);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
    EXPECT_TRUE(rek.Texte.empty());
    QTest::mouseClick(katalog->FustZ, Qt::LeftButton);
    EXPECT_FALSE(katalog->isVisible());
    // an empty catalogue is not offered
    form->FuStKB->click();
    EXPECT_EQ(rek.Texte, Texte{"T264"});
    EXPECT_FALSE(katalog->isVisible());
}

// The window shows its reading while another instance changes the file: the record picked is
// deleted from the file as it is then, what the other stored stays, and the list shows the file
// afterwards; a record the other deleted already gets the message, and the list is built afresh.
TEST_F(KatalogFenster, LoeschenNachAenderungDurchEineAndereInstanz) {
    auto zeile = [](const std::string& name) {
        std::string z = "\"" + name + "\",\"1\",\"1\",\"2\",\"N\",\"3\",\"4\",\"5\",\"E\"";
        for (int k = 10; k <= 32; ++k) z += ",\"\"";
        return z + ",0,0\r\n";
    };
    ordner.Schreiben("Station_data/Stations.dat", zeile("A") + zeile("B") + zeile("C"));
    Funkstellenkatalog_Lesen();
    Neue_Eingabe(1);
    form->FuStKB->click();
    ASSERT_TRUE(katalog->isVisible());
    ASSERT_EQ(katalog->List1->count(), 3);
    // meanwhile: "A" deleted, "D" stored
    ordner.Schreiben("Station_data/Stations.dat", zeile("B") + zeile("C") + zeile("D"));
    Zeile_Klicken(2);  // "C"
    ASSERT_TRUE(katalog->FstL->isEnabled());
    QTest::mouseClick(katalog->FstL, Qt::LeftButton);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), zeile("B") + zeile("D"));
    ASSERT_EQ(Listenzeilen().size(), 2u);
    EXPECT_EQ(Listenzeilen()[0].substr(0, 1), "B");
    EXPECT_EQ(Listenzeilen()[1].substr(0, 1), "D");

    // "D" deleted by the other before this one's click
    ordner.Schreiben("Station_data/Stations.dat", zeile("B"));
    Zeile_Klicken(1);
    ASSERT_TRUE(katalog->FstL->isEnabled());
    QTest::mouseClick(katalog->FstL, Qt::LeftButton);
    EXPECT_EQ(rek.Texte, Texte{"T329"});
    EXPECT_EQ(ordner.Lesen("Station_data/Stations.dat"), zeile("B"));
    ASSERT_EQ(Listenzeilen().size(), 1u);
    EXPECT_EQ(Listenzeilen()[0].substr(0, 1), "B");
    EXPECT_FALSE(katalog->FstL->isEnabled());
    EXPECT_FALSE(katalog->FstÜ->isEnabled());
}

// Record r of a large catalogue, written out by hand in the file's item order: its name and
// every value it tells apart from the others follow from r.
std::string Grosskatalog_Name(int r) { return "Funkstelle " + std::to_string(100000 + r).substr(1); }
std::string Grosskatalog_Zeile(int r) {
    const std::string werte[32] = {
        Grosskatalog_Name(r), "48", std::to_string(r / 60 % 60), std::to_string(r % 60), "N", "2",
        std::to_string(r / 3600), std::to_string(r % 7), "E", std::to_string(10 + r % 90), "10", "",
        std::to_string(30 + r % 1000), std::to_string(1 + r % 50), "kW", "0", "0", "E", "", "", "0", "0",
        "Tervold Modell", "50", "30", "40", "50", "100", "ND", "ND", "", ""};
    std::string z;
    for (const std::string& w : werte) z += "\"" + w + "\",";
    return z + "0,0\r\n";
}

// A catalogue beyond the 32767 records a 16-bit choice could name: the record picked with the
// mouse far down the list is the one taken over and the one deleted.
TEST_F(KatalogFenster, SatzJenseits32767WirdGewähltÜbernommenUndGelöscht) {
    constexpr int ANZAHL = 32770, GEWÄHLT = 32769;
    std::string datei;
    datei.reserve(ANZAHL * 140);
    for (int r = 1; r <= ANZAHL; ++r) datei += Grosskatalog_Zeile(r);
    ordner.Schreiben("Station_data/Stations.dat", datei);
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, ANZAHL);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[GEWÄHLT], Grosskatalog_Name(GEWÄHLT));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[ANZAHL], Grosskatalog_Name(ANZAHL));

    auto zeile_von = [this](int r) {
        const auto zeilen = Listenzeilen();
        for (size_t i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].rfind(Grosskatalog_Name(r) + " ", 0) == 0) return static_cast<int>(i);
        return -1;
    };
    Neue_Eingabe(1);
    form->FuStKB->click();
    ASSERT_TRUE(katalog->isVisible());
    ASSERT_EQ(katalog->List1->count(), ANZAHL);
    const int zeile = zeile_von(GEWÄHLT);
    ASSERT_GE(zeile, 0);
    Zeile_Klicken(zeile);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Auswahl, GEWÄHLT);
    ASSERT_TRUE(katalog->FstÜ->isEnabled());
    katalog->FstÜ->click();
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_FALSE(katalog->isVisible());
    // 32769 = 9 * 3600 + 6 * 60 + 9: latitude 6' 9", longitude 9' and 32769 mod 7 = 2"
    EXPECT_EQ(form->Fst_Name->text().toStdString(), Grosskatalog_Name(GEWÄHLT));
    EXPECT_EQ(form->Min1->text(), "6");
    EXPECT_EQ(form->Sec1->text(), "9");
    EXPECT_EQ(form->Min2->text(), "9");
    EXPECT_EQ(form->Sec2->text(), "2");
    EXPECT_EQ(form->TxAh->text(), "19");
    EXPECT_EQ(form->TxF->text(), "799");
    EXPECT_EQ(form->TxLstg->text(), "20");

    // deleted: that record's line goes from the file and no other
    form->FuStKB->click();
    ASSERT_TRUE(katalog->isVisible());
    Zeile_Klicken(zeile_von(GEWÄHLT));
    ASSERT_EQ(Funkstellenkatalog.Katalog_Auswahl, GEWÄHLT);
    QTest::mouseClick(katalog->FstL, Qt::LeftButton);
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    std::string erwartet;
    for (int r = 1; r <= ANZAHL; ++r)
        if (r != GEWÄHLT) erwartet += Grosskatalog_Zeile(r);
    EXPECT_TRUE(ordner.Lesen("Station_data/Stations.dat") == erwartet);
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, ANZAHL - 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[GEWÄHLT - 1], Grosskatalog_Name(GEWÄHLT - 1));
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[GEWÄHLT], Grosskatalog_Name(ANZAHL));
    EXPECT_EQ(katalog->List1->count(), ANZAHL - 1);
    EXPECT_EQ(zeile_von(GEWÄHLT), -1);
}

// The take-over while a pass runs: the catalogue window stays open beside the map, but the form
// is not open for input then, so the take-over is refused with the imports' message; neither the
// form nor the pass's station changes, and the pass runs on to its end.
TEST_F(KatalogFenster, ÜbernahmeWährendEinesLaufsWirdAbgelehnt) {
    auto zeile = [](const std::string& name, const char* minuten, const char* frequenz) {
        return "\"" + name + "\",\"41\",\"" + minuten + "\",\"0\",\"N\",\"81\",\"" + minuten +
               "\",\"0\",\"W\",\"30\",\"10\",\"\",\"" + frequenz +
               "\",\"1\",\"kW\",\"0\",\"0\",\"E\",\"\",\"\",\"0\",\"0\",\"Tervold Modell\",\"50\","
               "\"30\",\"40\",\"50\",\"10\",\"ND\",\"ND\",\"\",\"\",0,0\r\n";
    };
    ordner.Schreiben("Station_data/Stations.dat", zeile("Alpha", "30", "100") + zeile("Beta", "40", "200"));
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
    Bildschirm_1024_x_768();
    Werksfarben();
    Programmeinstellungen.Pixelschritt = 3;
    Pfade.Datenpfad = QUOR_SOURCE_DIR "/data/sample";  // terrain and towns on the south shore of Lake Erie
    Pfade.Ergebnispfad = ordner.Pfad("Results");
    fs::create_directory(Pfade.Ergebnispfad);

    Neue_Eingabe(1);
    form->FuStKB->click();
    Zeile_Klicken(0);
    katalog->FstÜ->click();
    ASSERT_EQ(form->Fst_Name->text(), "Alpha");
    // the catalogue opened again and left open; the station committed and its pass started
    form->FuStKB->click();
    form->WeiterB->click();
    ASSERT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    ASSERT_TRUE(FunkProg_Geladen());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(katalog->isVisible());
    FunkProg* karte = FunkProg_Fenster();
    QTest::mouseClick(karte->SePosM, Qt::LeftButton);
    karte->Timer1_Timer();  // one tick of the pass, as the timer gives it
    ASSERT_TRUE(karte->Timer1->isActive());
    const Stationstexte station = Stationstexte_Von(0);
    EXPECT_EQ(Funkstelle.Frequenz_MHz[0], 100);

    Zeile_Klicken(1);
    ASSERT_EQ(Funkstellenkatalog.Katalog_Auswahl, 2);
    katalog->FstÜ->click();
    EXPECT_EQ(rek.Texte, Texte{EINGABE_NICHT_OFFEN});
    rek.Texte.clear();
    EXPECT_FALSE(form->isVisible());  // the form does not come up over the running map
    EXPECT_EQ(form->Fst_Name->text().toStdString(), "Alpha");
    EXPECT_EQ(form->Min1->text().toStdString(), "30");
    EXPECT_TRUE(Stationstexte_Von(0) == station);
    EXPECT_TRUE(karte->Timer1->isActive());
    ASSERT_TRUE(QTest::qWaitFor([] { return Anzeigezustand.Ergebnis_Fertig == JA; }, 120000));
    EXPECT_TRUE(rek.Texte.empty()) << rek.Texte[0];
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], "Alpha");
    EXPECT_EQ(Funkstelle.Frequenz_MHz[0], 100);
    EXPECT_TRUE(ordner.Vorhanden("Results/Quor.dat"));
}

TEST_F(KatalogFenster, LayoutUndBeschriftungen) {
    Funkstellen_K_Zeigen();
    EXPECT_EQ(katalog->windowTitle(), "T260");
    EXPECT_TRUE(Steht_Bei(katalog, QPoint(0, 0)));  // the frame's corner, title included
    EXPECT_EQ(katalog->size(), QSize(1024, 737));
    EXPECT_EQ(katalog->Label1->geometry(), QRect(10, 15, 993, 27));
    EXPECT_EQ(katalog->Label2->geometry(), QRect(14, 48, 952, 23));
    EXPECT_EQ(katalog->List1->geometry(), QRect(10, 69, 963, 584));
    EXPECT_EQ(katalog->FustZ->geometry(), QRect(10, 660, 72, 27));
    EXPECT_EQ(katalog->FstL->geometry(), QRect(410, 660, 154, 27));
    EXPECT_EQ(katalog->FstÜ->geometry(), QRect(819, 660, 154, 27));
    EXPECT_EQ(katalog->Label1->text(), "T261");
    EXPECT_EQ(katalog->Label2->text(), "T262");
    EXPECT_EQ(katalog->FustZ->text(), "T7");
    EXPECT_EQ(katalog->FstL->text(), "T263");
    EXPECT_EQ(katalog->FstÜ->text(), "T8");
    EXPECT_TRUE(katalog->List1->font().fixedPitch());
    EXPECT_TRUE(katalog->List1->font().bold());
    EXPECT_EQ(katalog->List1->font().pointSize(), 10);
    EXPECT_EQ(katalog->FstL->font().family(), "TimesNewRoman");
    EXPECT_FALSE(katalog->windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace
