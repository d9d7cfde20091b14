// The antenna catalogue window, the manual entry and the diagram window on the offscreen screen,
// reached the way the user reaches them: from the input form's catalogue options.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../display/Kartenfenster_Umgebung.h"
#include "../input/EingabeFixture.h"
#include "../Pdfseite.h"
#include "../startup/Arbeitsordner.h"
#include "catalogue/Antennenbild.h"
#include "catalogue/Antennendatei.h"
#include "catalogue/Manuelles_Diagramm.h"
#include "catalogue/ui/Antennenbild.h"
#include "catalogue/ui/Antennen_FN.h"
#include "catalogue/ui/Antennenkatalog.h"
#include "catalogue/ui/Manuelles_Diagramm.h"
#include "display/ui/Kartenausgabe.h"
#include "platform/Items.h"
#include "platform/ui/Bildfeld.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "input/ui/Eingabeeinstiege.h"
#include "../Fensterecke.h"
#include "../Warten.h"

namespace fs = std::filesystem;

namespace {

using Texte = std::vector<std::string>;

std::string Katalogtext(float (*wert)(int)) {
    std::array<float, 3600> w{};
    for (int i = 0; i < 3600; ++i) w[static_cast<size_t>(i)] = wert(i);
    return Antennenkatalogdatei_Text(w.data(), w.size());
}

class Antennenfenster : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        Records_Leeren();
        Bildschirm_1024_x_768();
        Werksfarben();
        fs::create_directory(ordner.Pfad("Antenna_data"));
        Pfade.Ergebnispfad = ordner.Pfad("Results");
        fs::create_directory(Pfade.Ergebnispfad);
        ordner.Schreiben("Antenna_data/Yagi 5_450MHz_Hor.dat", Katalogtext([](int) { return 0.0f; }));
        ordner.Schreiben("Antenna_data/b.DAT", Katalogtext([](int i) { return i < 1800 ? 43.9f : 0.0f; }));
        ordner.Schreiben("Antenna_data/a.dat", Katalogtext([](int i) { return i == 5 ? 74.0f : 1.0f; }));
        ordner.Schreiben("Antenna_data/notiz.txt", "x");
        fs::create_directory(ordner.Pfad("Antenna_data/ordner.dat"));
        Eingabe_Zeigen();
        form = Eingabe_Form();
    }
    void TearDown() override {
        // the diagram first: hidden after the catalogue window it would be the active window and
        // draw again
        for (QWidget* w : std::initializer_list<QWidget*>{&Antennen_Bild_Fenster(), &AntManFN_Fenster(),
                                                          &AntManuEing_Fenster(), &Antennenkatalog_Fenster(), form})
            w->hide();
        if (Antennen_FN* f = Antennen_FN_Fenster()) f->close();
        QCoreApplication::processEvents();
        Records_Leeren();
    }
    Antennenkatalog& K() { return Antennenkatalog_Fenster(); }
    QStringList Liste() {
        QStringList l;
        for (int i = 0; i < K().Antennenliste->count(); ++i) l << K().Antennenliste->item(i)->text();
        return l;
    }
    void Zeile_Klicken(const QString& text) {
        const auto treffer = K().Antennenliste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        const QRect r = K().Antennenliste->visualItemRect(treffer.front());
        QTest::mouseClick(K().Antennenliste->viewport(), Qt::LeftButton, {}, r.center());
    }
    bool Knöpfe_Frei() { return K().Ant_Darst->isEnabled() && K().AntLö->isEnabled() && K().AÜ->isEnabled(); }
    bool Knöpfe_Gesperrt() { return !K().Ant_Darst->isEnabled() && !K().AntLö->isEnabled() && !K().AÜ->isEnabled(); }

    Arbeitsordner ordner;
    Meldungsrekorder rek;
    Eingabe* form = nullptr;
};

TEST_F(Antennenfenster, KatalogwahlÖffnetDieListeNachNamen) {
    Option_Wählen(form->AHKat);
    ASSERT_TRUE(K().isVisible());
    EXPECT_EQ(Aktives_Programmfenster(), &K());
    EXPECT_EQ(Liste(), (QStringList{"a", "b", "Yagi 5_450MHz_Hor"}));
    EXPECT_TRUE(Knöpfe_Gesperrt());
    EXPECT_TRUE(Steht_Bei(&K(), QPoint(0, 0)));  // the frame's corner, title included
    EXPECT_EQ(K().size(), QSize(1024, 737));
    Zeile_Klicken("b");
    EXPECT_TRUE(Knöpfe_Frei());
}

TEST_F(Antennenfenster, ÜbernahmeHorizontalFülltKatH) {
    Option_Wählen(form->AHKat);
    Eingabesteuerung.Diagramme_Geladen = JA;
    Zeile_Klicken("Yagi 5_450MHz_Hor");
    QTest::mouseClick(K().AÜ, Qt::LeftButton);
    EXPECT_FALSE(K().isVisible());
    EXPECT_EQ(form->KatH->text(), QStringLiteral("Yagi 5_450MHz_Hor"));
    EXPECT_FALSE(form->KatH->isEnabled());
    EXPECT_TRUE(form->KatH->isVisible());
    // (an X server moves the focus when the form is active again)
    EXPECT_TRUE(Warten_Bis([&] { return QApplication::focusWidget() == form->AziE; }));
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
    EXPECT_TRUE(form->KatV->text().isEmpty());
}

// What the user types after the take-over goes into the azimuth box: the form is the active
// window again and its focus is there.
TEST_F(Antennenfenster, NachDerÜbernahmeGehenGetippteZiffernInsAziE) {
    Option_Wählen(form->AHKat);
    Text_Setzen(form->AziE, "");
    Zeile_Klicken("Yagi 5_450MHz_Hor");
    QTest::mouseClick(K().AÜ, Qt::LeftButton);
    ASSERT_FALSE(K().isVisible());
    ASSERT_TRUE(Warten_Bis([&] { return form->isActiveWindow() && form->windowHandle()->isActive(); }));
    // typed into the window, as the keyboard does: the keys go to its focus
    for (char ziffer : {'2', '7', '5'}) QTest::keyClick(form->windowHandle(), ziffer);
    EXPECT_EQ(form->AziE->text(), QStringLiteral("275"));
    EXPECT_EQ(QApplication::focusWidget(), form->AziE);
}

TEST_F(Antennenfenster, ZurückVomVertikalenLässtKatVLeerUndRund) {
    Option_Wählen(form->AVKat);
    ASSERT_EQ(Eingabesteuerung.Katalog_Vertikal, 1);
    Zeile_Klicken("a");
    QTest::mouseClick(K().AZur, Qt::LeftButton);
    EXPECT_FALSE(K().isVisible());
    EXPECT_TRUE(form->KatV->text().isEmpty());
    EXPECT_TRUE(form->AVR->isChecked());
    EXPECT_TRUE(Warten_Bis([&] { return QApplication::focusWidget() == form->AVR; }));
    EXPECT_EQ(form->HCMV->text(), QStringLiteral("000ND00"));
}

TEST_F(Antennenfenster, LöschenEntferntDieDateiSofort) {
    Option_Wählen(form->AHKat);
    Zeile_Klicken("b");
    QTest::mouseClick(K().AntLö, Qt::LeftButton);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_FALSE(ordner.Vorhanden("Antenna_data/b.DAT"));
    EXPECT_EQ(Liste(), (QStringList{"a", "Yagi 5_450MHz_Hor"}));
    EXPECT_TRUE(Knöpfe_Gesperrt());
    EXPECT_EQ(K().Antennenliste->selectedItems().size(), 0);
}

TEST_F(Antennenfenster, DiagrammZeichnetDieAuswahlBeiJederAktivierung) {
    Option_Wählen(form->AHKat);
    Zeile_Klicken("Yagi 5_450MHz_Hor");
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    Antennen_Bild& b = Antennen_Bild_Fenster();
    ASSERT_TRUE(b.isVisible());
    EXPECT_TRUE(Steht_Bei(&b, QPoint(0, 0)));  // 0.95 of the screen high, title included on screen
    EXPECT_EQ(b.size(), QSize(1024, 730));
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(b.Skala, 43);
    EXPECT_EQ(b.Label1->text(), QStringLiteral("Yagi 5_450MHz_Hor"));
    EXPECT_EQ(b.Label2[9]->text(), QStringLiteral("90°"));
    // all zero: the curve lies on the 0 dB circle; its top point is black
    double W = 1024 * 15.0, H = 768 * 15.0;
    const Diagrammmaße m = Diagramm_Maße(W, H);
    const QImage bild = b.Fläche->Bild();
    EXPECT_EQ(bild.pixelColor(Twips_Zu_Pixel(m.Mx), Twips_Zu_Pixel(m.My - m.R)), QColor(0, 0, 0));
    EXPECT_EQ(bild.pixelColor(Twips_Zu_Pixel(m.Mx) + 3, Twips_Zu_Pixel(m.My) - 80), QColor(255, 255, 255));
    EXPECT_TRUE(b.Ringwerte[2]->isVisible());  // 30
    EXPECT_FALSE(b.Ringwerte[3]->isVisible());  // 40 from S = 53 only

    // another entry, back to the diagram: drawn anew on the 83 dB scale
    Fenster_Zeigen(&K());
    Zeile_Klicken("a");
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    EXPECT_EQ(b.Skala, 83);
    for (auto* l : b.Ringwerte) EXPECT_TRUE(l->isVisible());
    Fenster_Zeigen(&K());
    Zeile_Klicken("b");
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    EXPECT_EQ(b.Skala, 43);  // 43.9 dB: still the 43 dB scale
    EXPECT_FALSE(b.Ringwerte[3]->isVisible());
    EXPECT_TRUE(Steht_Bei(&b, QPoint(0, 0)));  // shown a third time, still in its place
}

TEST_F(Antennenfenster, KaputteDateiLässtDasBildStehen) {
    Option_Wählen(form->AHKat);
    Zeile_Klicken("a");
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    Antennen_Bild& b = Antennen_Bild_Fenster();
    ASSERT_EQ(b.Skala, 83);
    const QImage vorher = b.Fläche->Bild();
    // 3599 values: text 268, nothing cleared
    std::string kurz = Katalogtext([](int) { return 2.0f; });
    kurz.resize(kurz.size() - 3);
    ordner.Schreiben("Antenna_data/a.dat", kurz);
    Fenster_Zeigen(&K());
    Zeile_Klicken("a");
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    ASSERT_EQ(rek.Texte.size(), 1u) << ::testing::PrintToString(rek.Texte);
    // the reason in German, not the system's English
    EXPECT_EQ(rek.Texte[0], "T268\r\n" + ordner.Pfad("Antenna_data/a.dat") + "\r\nDie Datei endet nach 3599 von 3600 Werten.");
    EXPECT_EQ(b.Skala, 83);
    EXPECT_EQ(b.Fläche->Bild(), vorher);
    // the file gone: text 267 with the path
    fs::remove(ordner.Pfad("Antenna_data/a.dat"));
    Fenster_Zeigen(&K());
    Zeile_Klicken("Yagi 5_450MHz_Hor");
    fs::remove(ordner.Pfad("Antenna_data/Yagi 5_450MHz_Hor.dat"));
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    ASSERT_EQ(rek.Texte.size(), 2u);
    EXPECT_EQ(rek.Texte[1], "T267\r\n" + ordner.Pfad("Antenna_data/Yagi 5_450MHz_Hor.dat") +
                                "\r\nDie Datei oder der Ordner ist nicht vorhanden.");
    EXPECT_EQ(b.Fläche->Bild(), vorher);
    // coming back with no line chosen: text 267 as well, the picture unchanged
    Fenster_Zeigen(&K());
    Fenster_Zeigen(&b);
    ASSERT_EQ(rek.Texte.size(), 3u);
    EXPECT_EQ(rek.Texte[2].substr(0, 6), "T267\r\n");
    EXPECT_EQ(b.Fläche->Bild(), vorher);
}

TEST_F(Antennenfenster, SpeichernSchreibtAntennaBmpOhneKnopf) {
    Option_Wählen(form->AHKat);
    Zeile_Klicken("Yagi 5_450MHz_Hor");
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    Antennen_Bild& b = Antennen_Bild_Fenster();
    const QRect knopf = b.ABZur->geometry();
    for (int mal = 0; mal < 2; ++mal) {
        b.BildSpeichern->trigger();
        EXPECT_EQ(rek.Texte.back(), "T269");
        QImage gespeichert(QString::fromStdString(Pfade.Ergebnispfad + "/Antenna.BMP"));
        ASSERT_FALSE(gespeichert.isNull());
        EXPECT_EQ(gespeichert.size(), b.Fläche->size());
        // where the button stands, the saved picture shows the white surface
        EXPECT_EQ(gespeichert.pixelColor(knopf.center()), QColor(255, 255, 255));
        EXPECT_TRUE(b.ABZur->isVisible());
    }
    EXPECT_EQ(rek.Texte, (std::vector<std::string>{"T269", "T269"}));
}

// An Antenna.BMP that is a link (to a file elsewhere) is replaced by the picture; the target stays.
TEST_F(Antennenfenster, SpeichernErsetztEinenLinkDesNamens) {
    Option_Wählen(form->AHKat);
    Zeile_Klicken("Yagi 5_450MHz_Hor");
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    const std::string fremd = ordner.Pfad("fremd.BMP"), name = Pfade.Ergebnispfad + "/Antenna.BMP";
    std::ofstream(fremd) << "fremd";
    std::filesystem::remove(name);
    std::filesystem::create_symlink(fremd, name);
    Antennen_Bild_Fenster().BildSpeichern->trigger();
    EXPECT_EQ(rek.Texte.back(), "T269");
    EXPECT_FALSE(std::filesystem::is_symlink(name));
    EXPECT_FALSE(QImage(QString::fromStdString(name)).isNull());
    std::ifstream f(fremd);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "fremd");
}

TEST_F(Antennenfenster, ManuelleEingabeBisZumGespeichertenEintrag) {
    Option_Wählen(form->AHKat);
    QTest::mouseClick(K().Manu, Qt::LeftButton);
    AntManuEing& e = AntManuEing_Fenster();
    ASSERT_TRUE(e.isVisible());
    EXPECT_EQ(e.LabGrad->text(), QStringLiteral("0.1 T27"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, Wartefrist_ms));
    EXPECT_EQ(QApplication::focusWidget(), e.DäEing);
    QTest::keyClicks(e.DäEing, "12,5");
    EXPECT_EQ(e.DäEing->text(), QStringLiteral("12.5"));
    e.DäEing->clear();
    QTest::keyClicks(e.DäEing, "-1");
    EXPECT_EQ(rek.Texte, (Texte{"T277"}));
    EXPECT_TRUE(e.DäEing->text().isEmpty());
    QTest::keyClick(e.DäEing, Qt::Key_Return);
    EXPECT_EQ(rek.Texte, (Texte{"T277", "T278"}));

    // 30° steps: 30° .. 330°, eleven values
    QTest::mouseClick(e.Schritte[10], Qt::LeftButton, {}, QPoint(6, e.Schritte[10]->height() / 2));
    EXPECT_EQ(e.LabGrad->text(), QStringLiteral("30.0 T27"));
    for (int i = 0; i < 5; ++i) {
        QTest::keyClicks(e.DäEing, "3");
        QTest::keyClick(e.DäEing, Qt::Key_Enter);
    }
    EXPECT_EQ(e.LabGrad->text(), QStringLiteral("180.0 T27"));
    // a glance at the catalogue window keeps what was entered
    Fenster_Zeigen(&K());
    Fenster_Zeigen(&e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e, Wartefrist_ms));
    EXPECT_EQ(e.LabGrad->text(), QStringLiteral("180.0 T27"));
    EXPECT_EQ(Manuelles_Diagramm[300], 3.0f);
    for (int i = 0; i < 6; ++i) {
        QTest::keyClicks(e.DäEing, "6");
        QTest::keyClick(e.DäEing, Qt::Key_Return);
    }
    EXPECT_FALSE(e.isVisible());
    AntManFN& n = AntManFN_Fenster();
    ASSERT_TRUE(n.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&n, Wartefrist_ms));
    EXPECT_EQ(QApplication::focusWidget(), n.AntMN);
    QTest::keyClicks(n.AntMN, "Handeingabe");
    QTest::mouseClick(n.AntManSp, Qt::LeftButton);
    EXPECT_FALSE(n.isVisible());
    EXPECT_EQ(rek.Texte.size(), 2u);
    ASSERT_TRUE(ordner.Vorhanden("Antenna_data/Handeingabe.dat"));
    Fenster_Zeigen(&K());
    EXPECT_TRUE(Liste().contains(QStringLiteral("Handeingabe")));
    // 360° - 30° = 330°: six dB entered; 345° between 6 dB and 0 dB at 360°
    ItemLeser leser;
    ASSERT_TRUE(leser.Öffnen(ordner.Pfad("Antenna_data/Handeingabe.dat")));
    std::array<float, 3600> werte{};
    for (float& w : werte) ASSERT_TRUE(leser.Zahl_Lesen(w));
    EXPECT_EQ(werte[3300], 6.0f);
    EXPECT_FLOAT_EQ(werte[3450], 3.0f);
    EXPECT_FLOAT_EQ(werte[150], 1.5f);
}

TEST_F(Antennenfenster, NeuerEintragStehtSofortAnSeinemPlatz) {
    Option_Wählen(form->AHKat);
    ASSERT_EQ(Liste(), (QStringList{"a", "b", "Yagi 5_450MHz_Hor"}));
    Zeile_Klicken("b");
    // saved by the manual entry and the import while the window stays as it is (no activation
    // in between): each name in the list's order at once
    Manuelle_Eingabe_Zurücksetzen();
    Diagramm_Vervollständigen();
    ASSERT_EQ(Manuelles_Diagramm_Speichern("B2"), Diagrammsicherung::Gespeichert);
    ASSERT_EQ(Manuelles_Diagramm_Speichern("A"), Diagrammsicherung::Gespeichert);
    ASSERT_EQ(Manuelles_Diagramm_Speichern("zz"), Diagrammsicherung::Gespeichert);
    EXPECT_EQ(Liste(), (QStringList{"A", "a", "b", "B2", "Yagi 5_450MHz_Hor", "zz"}));
    // the line chosen before stays chosen
    EXPECT_EQ(K().Auswahl(), "b");
    // the list is the one the next filling from the folder gives
    std::vector<std::string> ordnung;
    for (const QString& z : Liste()) ordnung.push_back(z.toStdString());
    EXPECT_EQ(ordnung, Antennenkatalog_Einträge(ordner.Pfad("Antenna_data")));
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(Antennenfenster, ImportÜberDieDateiauswahlErgänztDieListe) {
    std::string datei = "NAME Dipol.\r\nFREQUENCY 145\r\nHORIZONTAL 360\r\n";
    for (int g = 0; g < 360; ++g) datei += std::to_string(g) + " " + std::to_string(g % 4) + "\r\n";
    datei += "VERTICAL 360\r\n";
    for (int g = 0; g < 360; ++g) datei += std::to_string(g) + " 1.5\r\n";
    fs::create_directory(ordner.Pfad("Import"));
    ordner.Schreiben("Import/dipol.txt", datei);

    Option_Wählen(form->AHKat);
    QTest::mouseClick(K().Auto, Qt::LeftButton);
    Antennen_FN* f = Antennen_FN_Fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    ASSERT_TRUE(f->Ordner_Setzen(ordner.Pfad("Import")));
    const auto treffer = f->FileA->findItems(QStringLiteral("dipol.txt"), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    QTest::mouseClick(f->FileA->viewport(), Qt::LeftButton, {}, f->FileA->visualItemRect(treffer.front()).center());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_TRUE(ordner.Vorhanden("Antenna_data/Dipol_145MHz_Hor.dat"));
    EXPECT_TRUE(ordner.Vorhanden("Antenna_data/Dipol_145MHz_Ver.dat"));
    // in order, before the window is active again
    EXPECT_EQ(Liste(), (QStringList{"a", "b", "Dipol_145MHz_Hor", "Dipol_145MHz_Ver", "Yagi 5_450MHz_Hor"}));
}

TEST_F(Antennenfenster, DruckenFülltDieSeiteDesAktuellenDruckers) {
    const std::string pdf = ordner.Pfad("Diagramm.pdf");
    auto pdfdrucker = [](const std::string& datei) {
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QString::fromStdString(datei));
        return p;
    };
    Druckerzugang z;
    z.Namen = [] { return std::vector<std::string>{"PDF"}; };
    z.Standard = [] { return std::string("PDF"); };
    z.Drucker = [&](const std::string&) { return pdfdrucker(pdf); };
    Druckerzugang_Setzen(z);
    Option_Wählen(form->AHKat);
    Zeile_Klicken("Yagi 5_450MHz_Hor");
    QTest::mouseClick(K().Ant_Darst, Qt::LeftButton);
    Antennen_Bild& b = Antennen_Bild_Fenster();
    b.BildDruck->trigger();
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_TRUE(b.ABZur->isVisible());
    // the picture is the client area below the menu bar, without the back button
    EXPECT_EQ(b.Picture1.size(), b.Fläche->size());
    EXPECT_EQ(b.Picture1.pixelColor(b.ABZur->geometry().center()), QColor(255, 255, 255));
    ASSERT_TRUE(ordner.Vorhanden("Diagramm.pdf"));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    const std::string gedruckt = ordner.Pfad("Gedruckt.pdf");
    fs::rename(pdf, gedruckt);

    // no printer installed: a message, nothing printed
    z.Namen = [] { return std::vector<std::string>{}; };
    Druckerzugang_Setzen(z);
    b.BildDruck->trigger();
    EXPECT_EQ(rek.Texte.size(), 1u);
    EXPECT_FALSE(ordner.Vorhanden("Diagramm.pdf"));
    Druckerzugang_Setzen({});

    // the window is wider than high: a landscape page, the picture as large as the printable
    // area of that page holds it with its own proportions
    if (!Poppler_Da()) GTEST_SKIP() << "pdfinfo/pdfimages (poppler-utils) not installed";
    const Pdfseite s = Pdf_Lesen(gedruckt);
    EXPECT_GT(s.breite, s.höhe);
    EXPECT_EQ(s.bild_b, b.Picture1.width());
    EXPECT_EQ(s.bild_h, b.Picture1.height());
    ASSERT_GT(s.ppi_x, 0);
    ASSERT_GT(s.ppi_y, 0);
    auto leer = pdfdrucker("/dev/null");
    leer->setPageOrientation(QPageLayout::Landscape);
    const QSizeF bereich = leer->pageRect(QPrinter::Point).size();
    const double maßstab = std::min(bereich.width() / s.bild_b, bereich.height() / s.bild_h);  // points a pixel
    // pdfimages gives whole ppi: a drawn size within a percent of the page
    EXPECT_NEAR(s.bild_b * 72.0 / s.ppi_x, s.bild_b * maßstab, bereich.width() * 0.01);
    EXPECT_NEAR(s.bild_h * 72.0 / s.ppi_y, s.bild_h * maßstab, bereich.height() * 0.01);
}

}  // namespace
