// Handing the map on: page-filling print into PDF files, the printer list, saving under a name,
// and the report document read back from its package.
#include "display/ui/Berichtsdokument.h"
#include "display/ui/Kartenausgabe.h"
#include "platform/ui/Aufnahme.h"
#include "platform/ui/Bildfeld.h"
#include "platform/ui/Steuerereignisse.h"

#include "Kartenfenster_Umgebung.h"
#include "../Ordnerinhalt.h"
#include "../Pdfseite.h"
#include "../Testzahlen.h"
#include "display/ui/Karteneinstiege.h"

#include <zip.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QListWidget>
#include <QPushButton>
#include <QXmlStreamReader>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>

namespace {

namespace fs = std::filesystem;
using Texte = std::vector<std::string>;

// A file that cannot be opened gives an empty string, so comparing with a non-empty text also
// proves that the file is there.
std::string Lesen(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The page size is set explicitly so that the measured pages do not depend on the machine's
// default paper. The caller owns the printer.
std::unique_ptr<QPrinter> Pdfdrucker(const fs::path& datei) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(QString::fromStdString(datei.string()));
    p->setPageSize(QPageSize(QPageSize::A4));
    return p;
}

// The printable rectangle of an A4 PDF page in points, for that orientation.
QSizeF Druckbereich(QPageLayout::Orientation o) {
    // Only the layout is asked for and nothing is printed, so the output name just has to be one
    // that leaves no file behind.
    auto p = Pdfdrucker("/dev/null");
    p->setPageOrientation(o);
    return p->pageRect(QPrinter::Point).size();
}

// Adds a picture folder and a folder for PDF output to the map window environment. Tests swap the
// printer access for one that makes PDF files, trigger the menu actions and then look at the
// messages, the folders and the files written.
class Kartenausgabe : public Kartenfenster_Test {
protected:
    // The base class comes first, since the folders made here lie under its ordner.pfad.
    void SetUp() override {
        Kartenfenster_Test::SetUp();
        Pfade.Bildpfad = ordner.pfad.string() + "/Pictures";
        fs::create_directory(Pfade.Bildpfad);
        pdfordner = ordner.pfad.string() + "/pdf";
        fs::create_directory(pdfordner);
    }
    void TearDown() override {
        // An empty access means the installed printers again. It has to be put back before the
        // fixture goes, because the functions set by a test capture `this`.
        Druckerzugang_Setzen({});
        Kartenfenster_Test::TearDown();
    }
    // Printers that are PDF files in pdfordner, named as given.
    void Pdfdrucker_Einrichten(std::vector<std::string> namen) {
        // The names are captured by value because the functions are called long after this one has
        // returned. With no names the default printer is an empty string. Each printer handed out
        // is noted in erzeugt, so an empty erzeugt means that no printer was even opened.
        Druckerzugang z;
        z.Namen = [namen] { return namen; };
        z.Standard = [namen] { return namen.empty() ? std::string() : namen.front(); };
        z.Drucker = [this](const std::string& name) {
            erzeugt.push_back(name);
            return Pdfdrucker(pdfordner / (name + ".pdf"));
        };
        Druckerzugang_Setzen(z);
    }
    fs::path pdfordner;
    std::vector<std::string> erzeugt;
};

// ---------------------------------------------------------------- page filling

struct Füllfall {
    const char* name;
    QSize bild, bereich, erwartet;
};
// by hand: the wider ratio fills the width, the narrower the height
const Füllfall FÜLLFÄLLE[] = {
    {"wider_than_page_fills_width", {1024, 710}, {1000, 700}, {1000, 693}},
    {"narrower_than_page_fills_height", {500, 700}, {1000, 700}, {500, 700}},
    {"same_ratio_fills_both", {200, 100}, {1000, 500}, {1000, 500}},
    {"square_on_portrait_fills_width", {300, 300}, {700, 1000}, {700, 700}},
};

class Seitenfüllung : public ::testing::TestWithParam<Füllfall> {};
// Worked through for the first case: 1024 x 710 is wider than 1000 x 700 (1.442 against 1.429), so
// the width becomes 1000 and the height 710 * 1000 / 1024 = 693.4, that is 693. Filling the height
// instead would make it 1010 wide and run off the page.
TEST_P(Seitenfüllung, KeepsTheAspectRatio) {
    const Füllfall& f = GetParam();
    EXPECT_EQ(Seitenfüllende_Größe(f.bild, f.bereich), f.erwartet);
}
// The case names become part of the test names, where GoogleTest takes only letters, digits and
// underscores and wants each name once.
INSTANTIATE_TEST_SUITE_P(Druck, Seitenfüllung, ::testing::ValuesIn(FÜLLFÄLLE),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- printing

TEST_F(Kartenausgabe, OnePrinterPrintsTheMapLandscapeFillingTheWidth) {
    if (!Poppler_Da()) GTEST_SKIP() << "pdfinfo/pdfimages (poppler-utils) not installed";
    Pdfdrucker_Einrichten({"Einzig"});
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    // Enabled by hand so that the trigger does not depend on the state the action happens to have
    // here.
    f->BDRU->setEnabled(true);
    f->BDRU->trigger();
    EXPECT_TRUE(meldungen.Texte.empty());
    // the picture is the client area below the menu bar, with the frame drawn at paint time
    EXPECT_EQ(Picture1().size(), f->Fläche->size());
    EXPECT_LT(Picture1().height(), f->height());
    // A point on the left frame line, ten pixels below its upper end. The picture must match the
    // screen there and differ five pixels further right; without the second check a picture
    // without the frame could pass.
    const int l = Bildschirmmaße.Bild_Links, y = Bildschirmmaße.Bild_Oben + 10;
    EXPECT_EQ(Picture1().pixel(l, y), f->Fläche->Bildschirm().pixel(l, y));  // the frame line
    EXPECT_NE(Picture1().pixel(l, y), Picture1().pixel(l + 5, y));

    const Pdfseite s = Pdf_Lesen(pdfordner / "Einzig.pdf");
    EXPECT_GT(s.breite, s.höhe);  // landscape
    // The picture is embedded with its own pixel count, so the scaling to the page shows in the
    // resolution alone.
    EXPECT_EQ(s.bild_b, Picture1().width());
    EXPECT_EQ(s.bild_h, Picture1().height());
    ASSERT_GT(s.ppi_x, 0);
    EXPECT_EQ(s.ppi_x, s.ppi_y);  // aspect ratio kept
    const QSizeF bereich = Druckbereich(QPageLayout::Landscape);
    // Pixels divided by pixels per inch are inches, and 72 points make an inch: 1000 pixels at 100
    // ppi would be 720 points. The one percent allows for the resolution being reported rounded.
    const double gezeichnet = s.bild_b * 72.0 / s.ppi_x;
    EXPECT_NEAR(gezeichnet, bereich.width(), bereich.width() * 0.01);
    EXPECT_LE(s.bild_h * 72.0 / s.ppi_y, bereich.height() * 1.01);
}

TEST_F(Kartenausgabe, SquarePicturePrintsPortrait) {
    if (!Poppler_Da()) GTEST_SKIP() << "poppler-utils not installed";
    QImage bild(400, 400, QImage::Format_RGB32);
    bild.fill(Qt::red);
    auto p = Pdfdrucker(pdfordner / "quadrat.pdf");
    ASSERT_TRUE(Bild_Seitenfüllend_Drucken(*p, bild));
    // The printer is destroyed before the file is read, so that nothing of the job is still open.
    p.reset();
    const Pdfseite s = Pdf_Lesen(pdfordner / "quadrat.pdf");
    // A picture as wide as it is high does not count as landscape; the page stays upright and the
    // width is filled.
    EXPECT_LT(s.breite, s.höhe);
    const QSizeF bereich = Druckbereich(QPageLayout::Portrait);
    EXPECT_NEAR(s.bild_b * 72.0 / s.ppi_x, bereich.width(), bereich.width() * 0.01);
}

// A printer that prints grey unless the job asks for colour.
std::unique_ptr<QPrinter> Graudrucker(const fs::path& datei) {
    // The grey mode is set before the job starts, so the printing code has to ask for colour
    // itself; a picture handed over without that would come out grey.
    auto p = Pdfdrucker(datei);
    p->setColorMode(QPrinter::GrayScale);
    return p;
}

TEST_F(Kartenausgabe, GreyscalePrinterGetsThePictureInColour) {
    // A missing tool fails this test instead of skipping it, so the colour check cannot drop out
    // unnoticed.
    ASSERT_TRUE(Poppler_Da()) << "poppler-utils (scripts/setup installs it)";
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.fill(QColor(255, 0, 0));
    auto p = Graudrucker(pdfordner / "rot.pdf");
    ASSERT_TRUE(Bild_Seitenfüllend_Drucken(*p, bild));
    p.reset();
    EXPECT_EQ(Pdf_Lesen(pdfordner / "rot.pdf").farbe, "rgb");
    const QImage seite = Pdf_Seitenbild(pdfordner / "rot.pdf");
    ASSERT_FALSE(seite.isNull());
    // the top left corner of the page is the picture's: red, not grey
    const QColor ecke = seite.pixelColor(seite.width() / 10, seite.height() / 10);
    EXPECT_GT(ecke.red(), 200);
    EXPECT_LT(ecke.green(), 60);
    EXPECT_LT(ecke.blue(), 60);
}

TEST_F(Kartenausgabe, GreyscaleDefaultPrinterPrintsTheMapAsShown) {
    ASSERT_TRUE(Poppler_Da()) << "poppler-utils (scripts/setup installs it)";
    Druckerzugang z;
    z.Namen = [] { return std::vector<std::string>{"Grau"}; };
    z.Standard = [] { return std::string("Grau"); };
    z.Drucker = [this](const std::string&) { return Graudrucker(pdfordner / "Grau.pdf"); };
    Druckerzugang_Setzen(z);
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    f->BDRU->setEnabled(true);
    f->BDRU->trigger();
    EXPECT_TRUE(meldungen.Texte.empty());
    // Without colour in the source picture the last check could not tell a grey print from a true
    // one.
    ASSERT_GT(Farbige_Pixel(Picture1()), 0) << "the map window shows colour";
    EXPECT_EQ(Pdf_Lesen(pdfordner / "Grau.pdf").farbe, "rgb");
    EXPECT_GT(Farbige_Pixel(Pdf_Seitenbild(pdfordner / "Grau.pdf", 40)), 0);
}

TEST_F(Kartenausgabe, TwoPrintersShowTheListAndPrintOnlyAfterAClick) {
    Pdfdrucker_Einrichten({"Erster", "Zweiter"});
    FunkProg_Zeigen();
    FunkProg_Fenster()->BDRU->trigger();
    PrinterListe* l = PrinterListe_Fenster();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisible());
    // In these tests a program text appears as T and its number, so the expected strings show
    // which text is used and in which place.
    EXPECT_EQ(l->windowTitle(), "T370");
    EXPECT_EQ(l->Label1->text(), "T371");
    EXPECT_EQ(l->Label2->text(), "T372");
    ASSERT_EQ(l->Druckerliste->count(), 2);
    EXPECT_EQ(l->Druckerliste->item(0)->text(), "Erster");
    EXPECT_EQ(l->Druckerliste->item(1)->text(), "Zweiter");
    // Showing the list must not open any printer yet, let alone write a file.
    EXPECT_TRUE(erzeugt.empty());
    EXPECT_TRUE(Ordnerinhalt(pdfordner).empty());

    // The handler is called directly with the second entry, so a list that always printed on the
    // first or default printer would fail.
    l->Druckerliste_Click(l->Druckerliste->item(1));
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(erzeugt, Texte{"Zweiter"});
    EXPECT_EQ(Ordnerinhalt(pdfordner), (std::set<std::string>{"Zweiter.pdf"}));
    EXPECT_TRUE(meldungen.Texte.empty());

    // shown again the list is filled afresh, not doubled
    FunkProg_Fenster()->BDRU->trigger();
    EXPECT_EQ(l->Druckerliste->count(), 2);
}

TEST_F(Kartenausgabe, CancelClosesTheListWithoutPrinting) {
    Pdfdrucker_Einrichten({"Erster", "Zweiter"});
    FunkProg_Zeigen();
    FunkProg_Fenster()->BDRU->trigger();
    PrinterListe* l = PrinterListe_Fenster();
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(l->Abbruch->text(), "T7");
    l->Abbruch->click();
    EXPECT_FALSE(l->isVisible());
    EXPECT_TRUE(erzeugt.empty());
    EXPECT_TRUE(Ordnerinhalt(pdfordner).empty());
}

TEST_F(Kartenausgabe, NoPrinterIsAMessageAndNothingElse) {
    Pdfdrucker_Einrichten({});
    FunkProg_Zeigen();
    FunkProg_Fenster()->BDRU->trigger();
    ASSERT_EQ(meldungen.Texte.size(), 1u);
    EXPECT_NE(meldungen.Texte[0].find("kein Drucker"), std::string::npos);
    EXPECT_TRUE(erzeugt.empty());
    // Either the list window was never made or it is hidden; both count as not shown.
    EXPECT_TRUE(PrinterListe_Fenster() == nullptr || !PrinterListe_Fenster()->isVisible());
}

TEST_F(Kartenausgabe, APrinterThatCannotStartIsAMessage) {
    Druckerzugang z;
    z.Namen = [] { return Texte{"Kaputt"}; };
    z.Standard = [] { return std::string("Kaputt"); };
    // The output file lies in a folder that does not exist, so the job fails on starting and not
    // on choosing the printer. The message has to name the printer, and the folder must not be
    // created on the way.
    z.Drucker = [this](const std::string&) { return Pdfdrucker(pdfordner / "fehlt" / "x.pdf"); };
    Druckerzugang_Setzen(z);
    FunkProg_Zeigen();
    FunkProg_Fenster()->BDRU->trigger();
    ASSERT_EQ(meldungen.Texte.size(), 1u);
    EXPECT_NE(meldungen.Texte[0].find("Kaputt"), std::string::npos);
    EXPECT_FALSE(fs::exists(pdfordner / "fehlt"));
}

// ---------------------------------------------------------------- saving under a name

TEST_F(Kartenausgabe, SavingAsJpegWritesOnlyThatFileAndRefusesASecondTime) {
    // Format 2 writes .JPG and format 1 writes .BMP.
    Programmeinstellungen.Bildformat = 2;
    FunkProg_Zeigen();
    // Set to -1 beforehand so that the change can be seen: the value is 0 while the name window is
    // open and -1 again once it closes, by saving or by cancelling.
    Anzeigezustand.Anzeige_Fertig = -1;
    FunkProg_Fenster()->BSPU->trigger();
    PictFN* p = PictFN_Fenster();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);
    EXPECT_EQ(p->Label1->text(), "T207");
    EXPECT_EQ(p->Abbruch->text(), "T7");
    EXPECT_EQ(p->Übernahme->text(), "T8");
    Text_Setzen(p->DatNa, "Map1");
    p->Übernahme->click();
    EXPECT_EQ(Ordnerinhalt(Pfade.Bildpfad), (std::set<std::string>{"Map1.JPG"}));
    // The message is put together from text 212, the file name with its ending, text 213 and the
    // folder on a new line. The remembered name, by contrast, has no ending.
    EXPECT_EQ(meldungen.Texte, Texte{"T212Map1.JPGT213\n" + Pfade.Bildpfad});
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, -1);
    EXPECT_EQ(Pfade.Bilddateiname, "Map1");
    QImage gespeichert(QString::fromStdString(Pfade.Bildpfad + "/Map1.JPG"));
    EXPECT_EQ(gespeichert.size(), Picture1().size());

    // The bytes are kept from before the second attempt, because the folder listing alone would
    // not show a file overwritten under its own name.
    const std::string vorher = Lesen(Pfade.Bildpfad + "/Map1.JPG");
    meldungen.Texte.clear();
    FunkProg_Fenster()->BSPU->trigger();
    // every showing rests the pointer handling, not only the first
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, 0);
    // Nothing is typed this time: the window still offers Map1, and the refusal names it without
    // its ending. The window stays open so that another name can be entered.
    p->Übernahme->click();
    EXPECT_EQ(meldungen.Texte, Texte{"T209Map1T210\nT211"});
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(Lesen(Pfade.Bildpfad + "/Map1.JPG"), vorher);
    EXPECT_EQ(Ordnerinhalt(Pfade.Bildpfad), (std::set<std::string>{"Map1.JPG"}));
    p->Abbruch->click();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(Anzeigezustand.Anzeige_Fertig, -1);
}

TEST_F(Kartenausgabe, JpegSavingLeavesABmpOfTheSameNameAlone) {
    Programmeinstellungen.Bildformat = 2;
    // A file with the same stem but another ending is not a taken name, and saving as JPEG must
    // not use it as a stepping stone either.
    std::ofstream(Pfade.Bildpfad + "/Karte.BMP") << "keep";
    FunkProg_Zeigen();
    FunkProg_Fenster()->BSPU->trigger();
    Text_Setzen(PictFN_Fenster()->DatNa, "Karte");
    PictFN_Fenster()->Übernahme->click();
    EXPECT_EQ(Ordnerinhalt(Pfade.Bildpfad), (std::set<std::string>{"Karte.BMP", "Karte.JPG"}));
    EXPECT_EQ(Lesen(Pfade.Bildpfad + "/Karte.BMP"), "keep");
}

// A name in the picture folder that is taken by a link, one that leads nowhere as well, is a
// name that exists: the picture is not saved through it, nothing is made where it points, and the
// user is asked for another name as for an existing file. In the JPEG format the same holds for
// the JPEG's name.
TEST_F(Kartenausgabe, SavingAsNeverGoesThroughALink) {
    const fs::path draußen = ordner.pfad / "draussen";
    fs::create_directory(draußen);
    std::ofstream(draußen / "da.BMP") << "fremd";
    // Four rounds: each format with a link to nowhere and with a link to an existing file. The
    // dangling one matters because a plain existence check follows the link and reports that
    // nothing is there.
    for (int format : {1, 2}) {
        const std::string endung = format == 1 ? ".BMP" : ".JPG";
        for (bool ins_leere : {true, false}) {
            SCOPED_TRACE(endung + (ins_leere ? " to nowhere" : " to a file"));
            Programmeinstellungen.Bildformat = static_cast<int16_t>(format);
            const fs::path ziel = draußen / (ins_leere ? "fehlt" + endung : "da.BMP");
            const std::string link = Pfade.Bildpfad + "/karte" + endung;
            fs::create_symlink(ziel, link);
            meldungen.Texte.clear();
            FunkProg_Zeigen();
            FunkProg_Fenster()->BSPU->trigger();
            PictFN* p = PictFN_Fenster();
            Text_Setzen(p->DatNa, "karte");
            p->Übernahme->click();
            EXPECT_EQ(meldungen.Texte, Texte{"T209karteT210\nT211"});
            EXPECT_TRUE(p->isVisible());
            EXPECT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(Ordnerinhalt(Pfade.Bildpfad), (std::set<std::string>{"karte" + endung}));
            // For the link to nowhere this shows that no file was made at its target, for the
            // other one that nothing was added beside the target.
            EXPECT_EQ(Ordnerinhalt(draußen), (std::set<std::string>{"da.BMP"}));
            EXPECT_EQ(Lesen((draußen / "da.BMP").string()), "fremd");
            p->Abbruch->click();
            // The link goes before the next round, since create_symlink throws when the name is
            // taken and the folder listing expects a single entry.
            fs::remove(link);
        }
    }
}

// The report's picture in the results folder replaces a link of its name; the link's target stays.
TEST_F(Kartenausgabe, ReportPictureNeverGoesThroughALink) {
    const fs::path draußen = ordner.pfad / "draussen";
    fs::create_directory(draußen);
    std::ofstream(draußen / "fremd.BMP") << "fremd";
    fs::create_symlink(draußen / "fremd.BMP", Pfade.Ergebnispfad + "/Quor.BMP");
    FunkProg_Zeigen();
    // Called without a template in place: what counts here is the picture written to the results
    // folder, not the document.
    Karte_In_Bericht();
    EXPECT_EQ(Lesen((draußen / "fremd.BMP").string()), "fremd");
    EXPECT_FALSE(fs::is_symlink(Pfade.Ergebnispfad + "/Quor.BMP"));
    EXPECT_EQ(QImage(QString::fromStdString(Pfade.Ergebnispfad + "/Quor.BMP")).size(), Picture1().size());
}

TEST_F(Kartenausgabe, TypingAPointWarnsOnce) {
    FunkProg_Zeigen();
    FunkProg_Fenster()->BSPU->trigger();
    PictFN* p = PictFN_Fenster();
    Text_Setzen(p->DatNa, "");
    // The warning belongs to a newly entered character, not to the text as a whole: \"a.\" brings
    // one, \"a.b\" none because its point was there before, and the quote added further down
    // brings the second.
    for (const char* t : {"a", "a.", "a.b"}) Text_Setzen(p->DatNa, t);
    EXPECT_EQ(meldungen.Texte, Texte{"T369"});
    EXPECT_EQ(Text_Von(p->DatNa), "a.b");  // the text itself is not changed
    Text_Setzen(p->DatNa, "a.b\"");
    EXPECT_EQ(meldungen.Texte, (Texte{"T369", "T369"}));
    p->Abbruch->click();
}

TEST_F(Kartenausgabe, BmpSavingAndAnEmptyName) {
    FunkProg_Zeigen();
    FunkProg_Fenster()->BSPU->trigger();
    PictFN* p = PictFN_Fenster();
    // An empty name gives its own text, 208, and leaves the window usable: the same window then
    // saves Nord without being opened again.
    Text_Setzen(p->DatNa, "");
    p->Übernahme->click();
    EXPECT_EQ(meldungen.Texte, Texte{"T208"});
    Text_Setzen(p->DatNa, "Nord");
    p->Übernahme->click();
    EXPECT_EQ(Ordnerinhalt(Pfade.Bildpfad), (std::set<std::string>{"Nord.BMP"}));
    EXPECT_EQ(QImage(QString::fromStdString(Pfade.Bildpfad + "/Nord.BMP")).size(), Picture1().size());
}

struct Namensfall {
    const char* name;
    const char* eingabe;
    size_t tippmeldungen;  // one T369 per point or double quote while typing
};
// Slashes bring no message while typing and are caught only on confirming, so their count is 0. In
// \"../x\" the two points count and the slash does not.
const Namensfall ABGELEHNT[] = {
    {"point", "a.b", 1},          {"quote", "a\"b", 1},      {"dotdot", "..", 2},
    {"up_and_out", "../x", 2},    {"slash", "sub/x", 0},     {"backslash", "sub\\x", 0},
};

// Takes the folders and messages of Kartenausgabe and only adds the parameter; a second full test
// base class would clash with the one it already has.
class Bildname : public Kartenausgabe, public ::testing::WithParamInterface<Namensfall> {};

TEST_P(Bildname, IsRefusedAndNothingIsWritten) {
    const Namensfall& n = GetParam();
    // The subfolder exists so that \"sub/x\" would be a writable path. Without it a failed write
    // could pass for a refusal.
    fs::create_directory(Pfade.Bildpfad + "/sub");
    FunkProg_Zeigen();
    FunkProg_Fenster()->BSPU->trigger();
    PictFN* p = PictFN_Fenster();
    Text_Setzen(p->DatNa, "");
    Text_Setzen(p->DatNa, n.eingabe);  // pasted at once: one message per such character
    // This builds a vector of that many equal messages; for the slashes it is empty.
    EXPECT_EQ(meldungen.Texte, Texte(n.tippmeldungen, "T369"));
    meldungen.Texte.clear();
    p->Übernahme->click();
    EXPECT_EQ(meldungen.Texte, Texte{"T369"});
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(Ordnerinhalt(Pfade.Bildpfad), (std::set<std::string>{"sub"}));
    EXPECT_TRUE(Ordnerinhalt(Pfade.Bildpfad + "/sub").empty());
    // The picture folder lies directly below ordner.pfad, so this is where \"../x\" would have
    // ended up.
    EXPECT_FALSE(fs::exists(ordner.pfad.string() + "/x.BMP"));
}
INSTANTIATE_TEST_SUITE_P(Speichern, Bildname, ::testing::ValuesIn(ABGELEHNT),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- report

std::map<std::string, std::string> Paket(const fs::path& datei) {
    std::map<std::string, std::string> teile;
    int fehler = 0;
    // The stricter consistency check makes a report fail here if its headers contradict each
    // other, even where a tolerant reader would open it.
    zip_t* z = zip_open(datei.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
    if (!z) return teile;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, i, 0, &st);
        std::string daten(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, i, 0);
        if (f) {
            zip_fread(f, daten.data(), st.size);
            zip_fclose(f);
        }
        teile[st.name] = daten;
    }
    // Closes the archive without writing anything back, as it was only read.
    zip_discard(z);
    return teile;
}

// A copy of the template with its main part replaced.
void Vorlage_Mit_Dokument(const fs::path& quelle, const fs::path& ziel, const std::string& dokument) {
    fs::copy_file(quelle, ziel, fs::copy_options::overwrite_existing);
    int fehler = 0;
    zip_t* z = zip_open(ziel.string().c_str(), 0, &fehler);
    ASSERT_NE(z, nullptr);
    // The last argument leaves the buffer with the caller: libzip does not copy it and reads it
    // only in zip_close, so `dokument` has to live until then.
    zip_source_t* q = zip_source_buffer(z, dokument.data(), dokument.size(), 0);
    ASSERT_GE(zip_file_add(z, "word/document.xml", q, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(z), 0);
}

// The template from the source tree is never changed; tests copy it, or a variant of it, to
// Quor.dotx in the working directory.
const fs::path VORLAGE = fs::path(QUOR_SOURCE_DIR) / "data" / "Quor.dotx";
const char* W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// The relationship id of the drawing that directly follows the bookmark "Picture" (the first
// element after the bookmark's start, inside the same paragraph or in a paragraph of its own).
std::string Zeichnung_An_Marke(const std::string& xml) {
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    bool nach_marke = false;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == u"bookmarkStart" && r.attributes().value(QString::fromLatin1(W_NS), "name") == u"Picture") {
            nach_marke = true;
            // Reads up to the end of the bookmark element itself, so that the next start element
            // is the one that follows it.
            r.skipCurrentElement();
            continue;
        }
        if (nach_marke) {
            if (r.name() == u"p") continue;  // a paragraph made for the picture
            if (r.name() != u"r") return "";
            // the run holds the inline drawing with its picture
            while (!r.atEnd()) {
                r.readNext();
                if (r.isStartElement() && r.name() == u"blip")
                    return r.attributes().value("http://schemas.openxmlformats.org/officeDocument/2006/relationships", "embed").toString().toStdString();
                // The run is over without a picture; a picture further on does not count as being
                // at the bookmark.
                if (r.isEndElement() && r.name() == u"r") return "";
            }
        }
    }
    return "";
}

TEST_F(Kartenausgabe, ReportIsADocumentWithThePictureAtTheBookmark) {
    fs::copy_file(VORLAGE, "Quor.dotx");
    FunkProg_Zeigen();
    FunkProg_Fenster()->InWW->trigger();
    EXPECT_EQ(meldungen.Texte, Texte{"T326"});
    const auto teile = Paket(Pfade.Ergebnispfad + "/Quor.docx");
    ASSERT_FALSE(teile.empty());
    const std::string& typen = teile.at("[Content_Types].xml");
    // A template and a document differ in the content type of their main part, so the type has to
    // be exchanged and the old one must be gone. The picture's ending needs an entry of its own as
    // well.
    EXPECT_NE(typen.find(DOKUMENT_HAUPTTEIL), std::string::npos);
    EXPECT_EQ(typen.find(VORLAGE_HAUPTTEIL), std::string::npos);
    EXPECT_NE(typen.find("Extension=\"bmp\" ContentType=\"image/bmp\""), std::string::npos);

    const std::string& rels = teile.at("word/_rels/document.xml.rels");
    std::smatch m;
    // The pattern expects Id, Type and Target in just this order, so it also fixes the way the
    // relationship is written.
    ASSERT_TRUE(std::regex_search(rels, m, std::regex(R"rx(<Relationship Id="([^"]+)" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="([^"]+)"/>)rx")));
    const std::string id = m[1], ziel = m[2];
    EXPECT_NE(rels.find("styles.xml"), std::string::npos);  // the template's own relationships stay
    // Targets are relative to the folder of the main part, hence the \"word/\" in front.
    ASSERT_TRUE(teile.count("word/" + ziel)) << ziel;
    QImage bild;
    const std::string& medien = teile.at("word/" + ziel);
    ASSERT_TRUE(bild.loadFromData(reinterpret_cast<const uchar*>(medien.data()), static_cast<int>(medien.size())));
    EXPECT_EQ(bild.size(), Picture1().size());
    // Closes the chain: the drawing at the bookmark names the relationship, the relationship names
    // the media part, and that part holds a picture of the map's size. A break at one of these
    // joints would leave a document without its picture.
    EXPECT_EQ(Zeichnung_An_Marke(teile.at("word/document.xml")), id);
    // the template's text is still there
    EXPECT_NE(teile.at("word/document.xml").find(QString::fromUtf8("Feldstärkekarte").toStdString()), std::string::npos);
    // The temporary file beside the report must be gone once the report is finished.
    EXPECT_FALSE(fs::exists(Pfade.Ergebnispfad + "/Quor.docx.tmp"));
}

TEST_F(Kartenausgabe, ReportInJpegEmbedsTheJpeg) {
    Programmeinstellungen.Bildformat = 2;
    fs::copy_file(VORLAGE, "Quor.dotx");
    FunkProg_Zeigen();
    FunkProg_Fenster()->InWW->trigger();
    EXPECT_EQ(meldungen.Texte, Texte{"T326"});
    // The format setting decides the file in the results folder, the content type and the ending
    // of the embedded part alike; no BMP may be left over from an intermediate step.
    EXPECT_TRUE(fs::exists(Pfade.Ergebnispfad + "/Quor.JPG"));
    EXPECT_FALSE(fs::exists(Pfade.Ergebnispfad + "/Quor.BMP"));
    const auto teile = Paket(Pfade.Ergebnispfad + "/Quor.docx");
    EXPECT_NE(teile.at("[Content_Types].xml").find("Extension=\"jpg\" ContentType=\"image/jpeg\""), std::string::npos);
    EXPECT_TRUE(teile.count("word/media/Quor_Karte1.jpg"));
}

TEST_F(Kartenausgabe, BookmarkBetweenParagraphsGetsAParagraphOfItsOwn) {
    // The bookmark stands directly in the body here, between paragraphs. A run is not allowed
    // there, so the drawing needs a paragraph around it.
    Vorlage_Mit_Dokument(VORLAGE, "Quor.dotx",
                         std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document xmlns:w=\"") + W_NS +
                             "\"><w:body><w:p/><w:bookmarkStart w:id=\"3\" w:name=\"Picture\"/><w:bookmarkEnd w:id=\"3\"/>"
                             "<w:sectPr/></w:body></w:document>");
    FunkProg_Zeigen();
    FunkProg_Fenster()->InWW->trigger();
    EXPECT_EQ(meldungen.Texte, Texte{"T326"});
    const auto teile = Paket(Pfade.Ergebnispfad + "/Quor.docx");
    EXPECT_NE(Zeichnung_An_Marke(teile.at("word/document.xml")), "");
    EXPECT_NE(teile.at("word/document.xml").find("<w:p><w:r><w:drawing>"), std::string::npos);
}

// A template package written byte by byte, every part stored: the parts of `quelle`, and the
// central directory declaring `riesig` bytes for the part `groß` (zip64 size field), as a
// damaged or hostile file can.
void Vorlage_Mit_Riesenteil(const fs::path& quelle, const fs::path& ziel, const std::string& groß, uint64_t riesig) {
    // The CRC-32 that ZIP uses, computed bit by bit. The sums have to be right, so that the
    // declared size is the only thing a reader can object to.
    auto crc = [](const std::string& d) {
        uint32_t c = 0xFFFFFFFFu;
        for (unsigned char b : d) {
            c ^= b;
            // The term in brackets is all ones when the lowest bit is set and zero otherwise, so
            // the polynomial is applied without a branch.
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    std::string aus, verzeichnis;
    // ZIP stores numbers with the low byte first: 0x0102 becomes 02 01. The wider helpers build on
    // this one and also put their low half first.
    auto u16 = [](std::string& s, uint32_t v) { s += char(v & 0xFF), s += char((v >> 8) & 0xFF); };
    auto u32 = [&](std::string& s, uint32_t v) { u16(s, v & 0xFFFF), u16(s, v >> 16); };
    auto u64 = [&](std::string& s, uint64_t v) { u32(s, uint32_t(v)), u32(s, uint32_t(v >> 32)); };
    const auto teile = Paket(quelle);
    ASSERT_TRUE(teile.count(groß));
    for (const auto& [name, daten] : teile) {
        // The offset is taken before the part's header is appended, since the directory entry has
        // to point to the start of that header.
        const uint32_t versatz = uint32_t(aus.size()), prüfsumme = crc(daten);
        // The local header: method 0 means stored, so the packed and the unpacked size are both
        // the real length. It stays truthful for the oversized part too; only the directory entry
        // differs.
        u32(aus, 0x04034b50), u16(aus, 20), u16(aus, 0), u16(aus, 0), u16(aus, 0), u16(aus, 0);
        u32(aus, prüfsumme), u32(aus, uint32_t(daten.size())), u32(aus, uint32_t(daten.size()));
        u16(aus, uint32_t(name.size())), u16(aus, 0);
        aus += name + daten;
        const bool riesenteil = name == groß;
        u32(verzeichnis, 0x02014b50), u16(verzeichnis, 45), u16(verzeichnis, 45), u16(verzeichnis, 0), u16(verzeichnis, 0);
        u16(verzeichnis, 0), u16(verzeichnis, 0), u32(verzeichnis, prüfsumme), u32(verzeichnis, uint32_t(daten.size()));
        // All ones in the 32-bit field tell the reader to take the unpacked size from the zip64
        // extra field. The packed size written before it remains the real one.
        u32(verzeichnis, riesenteil ? 0xFFFFFFFFu : uint32_t(daten.size()));
        // The extra field takes 12 bytes: two for its id, two for its length and eight for the
        // size. This length must agree with what is appended after the name, or the next entry
        // would be read from the wrong place.
        u16(verzeichnis, uint32_t(name.size())), u16(verzeichnis, riesenteil ? 12 : 0), u16(verzeichnis, 0);
        u16(verzeichnis, 0), u16(verzeichnis, 0), u32(verzeichnis, 0), u32(verzeichnis, versatz);
        verzeichnis += name;
        if (riesenteil) u16(verzeichnis, 1), u16(verzeichnis, 8), u64(verzeichnis, riesig);
    }
    // Noted before the directory is appended, because the end record has to give the position
    // where the directory starts.
    const uint32_t anfang = uint32_t(aus.size());
    aus += verzeichnis;
    u32(aus, 0x06054b50), u16(aus, 0), u16(aus, 0), u16(aus, uint32_t(teile.size())), u16(aus, uint32_t(teile.size()));
    u32(aus, uint32_t(verzeichnis.size())), u32(aus, anfang), u16(aus, 0);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be opened at once.
    std::ofstream(ziel, std::ios::binary | std::ios::trunc) << aus;
}

TEST_F(Kartenausgabe, TemplateWithAHugeDeclaredPartIsText327AndKeepsTheOldReport) {
    // the same package with its true sizes makes a report: only the declared size is at fault
    Vorlage_Mit_Riesenteil(VORLAGE, "Quor.dotx", "word/styles.xml", Paket(VORLAGE).at("word/styles.xml").size());
    FunkProg_Zeigen();
    FunkProg_Fenster()->InWW->trigger();
    ASSERT_EQ(meldungen.Texte, Texte{"T326"});
    const std::string bericht = Pfade.Ergebnispfad + "/Quor.docx";
    // 2^34 bytes are 16 GiB. Both sizes are multiples of 2^32, so code that cut them to 32 bits
    // would see 0 and not notice anything odd.
    for (uint64_t riesig : {uint64_t(1) << 60, uint64_t(1) << 34}) {
        SCOPED_TRACE(riesig);
        meldungen.Texte.clear();
        // Overwrites the report of the round before with a known text, so that a report left alone
        // can be told from one written anew.
        std::ofstream(bericht, std::ios::trunc) << "alter Bericht";
        Vorlage_Mit_Riesenteil(VORLAGE, "Quor.dotx", "word/styles.xml", riesig);
        FunkProg_Fenster()->InWW->trigger();
        EXPECT_EQ(meldungen.Texte, Texte{"T327"});
        EXPECT_EQ(Lesen(bericht), "alter Bericht");
        EXPECT_FALSE(fs::exists(bericht + ".tmp"));
    }
}

struct Berichtsfehler {
    const char* name;
    int art;  // 0 no template, 1 no bookmark, 2 report folder missing, 3 not a package
};
const Berichtsfehler BERICHTSFEHLER[] = {{"no_template", 0}, {"no_bookmark", 1}, {"unwritable_report", 2}, {"broken_template", 3}};

class Berichtfehler : public Kartenausgabe, public ::testing::WithParamInterface<Berichtsfehler> {};

TEST_P(Berichtfehler, IsText327AndLeavesNoHalfReport) {
    // Case 0 prepares nothing, so the template is simply absent. The other cases put one in place
    // and spoil a single thing each.
    const int art = GetParam().art;
    if (art == 1)
        Vorlage_Mit_Dokument(VORLAGE, "Quor.dotx",
                             std::string("<?xml version=\"1.0\"?><w:document xmlns:w=\"") + W_NS +
                                 "\"><w:body><w:p><w:bookmarkStart w:id=\"0\" w:name=\"Anderes\"/></w:p></w:body></w:document>");
    if (art == 2 || art == 3) fs::copy_file(VORLAGE, "Quor.dotx");
    // Empties the copied template and leaves a few bytes that are no package, so opening succeeds
    // as a file and fails as an archive.
    if (art == 3) std::ofstream("Quor.dotx", std::ios::trunc) << "kein Paket";
    // Worked out before case 2 moves the results folder, so it names the report in the folder that
    // exists.
    const std::string bericht = Pfade.Ergebnispfad + "/Quor.docx";
    if (art == 2) Pfade.Ergebnispfad += "/fehlt";
    else std::ofstream(bericht) << "alter Bericht";
    FunkProg_Zeigen();
    FunkProg_Fenster()->InWW->setEnabled(true);
    FunkProg_Fenster()->InWW->trigger();
    EXPECT_EQ(meldungen.Texte, Texte{"T327"});
    if (art == 2) {
        // Writing the report must fail rather than create the missing folder.
        EXPECT_FALSE(fs::exists(Pfade.Ergebnispfad));
    } else {
        // The earlier report must survive a failure untouched, and the temporary file must not
        // stay behind.
        EXPECT_EQ(Lesen(bericht), "alter Bericht");
        EXPECT_FALSE(fs::exists(bericht + ".tmp"));
    }
}
INSTANTIATE_TEST_SUITE_P(Bericht, Berichtfehler, ::testing::ValuesIn(BERICHTSFEHLER),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Kartenausgabe, ReportOpensInAWordProcessor) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) not installed";
    if (!Poppler_Da()) GTEST_SKIP() << "poppler-utils not installed";
    fs::copy_file(VORLAGE, "Quor.dotx");
    FunkProg_Zeigen();
    FunkProg_Fenster()->InWW->trigger();
    ASSERT_EQ(meldungen.Texte, Texte{"T326"});
    // A profile of its own keeps the conversion away from the user's settings and from an office
    // program that is already running.
    const std::string profil = "-env:UserInstallation=file://" + ordner.pfad.string() + "/lo-profil";
    QProcess p;
    p.start(soffice, {QString::fromStdString(profil), QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                      QStringLiteral("--outdir"), QString::fromStdString(pdfordner.string()),
                      QString::fromStdString(Pfade.Ergebnispfad + "/Quor.docx")});
    // Up to two minutes, as a first start with an empty profile can be slow.
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_TRUE(fs::exists(pdfordner / "Quor.pdf"));
    const Pdfseite s = Pdf_Lesen(pdfordner / "Quor.pdf");
    // The converted page has to contain an image, which shows that another program can follow the
    // links from the bookmark to the embedded part.
    EXPECT_GT(s.bild_b, 0);  // the picture is in it
}

}  // namespace

namespace {
// The installed printers of this machine: none is the message, two or more the list; a machine
// with exactly one would really print, so it is left out.
TEST_F(Kartenausgabe, InstalledPrintersAreTheDefault) {
    const QStringList installiert = QPrinterInfo::availablePrinterNames();
    if (installiert.size() == 1) GTEST_SKIP() << "one printer installed: it would really print";
    // With an empty access the names come from the system, so the expected result depends on the
    // machine and is compared with what Qt reports.
    Druckerzugang_Setzen({});
    FunkProg_Zeigen();
    FunkProg_Fenster()->BDRU->trigger();
    if (installiert.isEmpty()) {
        ASSERT_EQ(meldungen.Texte.size(), 1u);
        EXPECT_NE(meldungen.Texte[0].find("kein Drucker"), std::string::npos);
    } else {
        ASSERT_NE(PrinterListe_Fenster(), nullptr);
        EXPECT_EQ(PrinterListe_Fenster()->Druckerliste->count(), installiert.size());
        // Cancelled rather than clicked on an entry, since the printers in this list are real.
        PrinterListe_Fenster()->Abbruch->click();
    }
}
}  // namespace
