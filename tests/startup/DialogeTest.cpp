/*
 * Drives the settings, pixel step and folder dialogs as a user would and checks what they leave
 * behind. Each test starts from reset global state, usually puts a file into its own folder, shows
 * a window and operates its controls by object name. Results are then read from three places: the
 * globals in memory, the bytes of Quor.ini or Quor.pat, and the recorded messages. Keeping memory
 * and file apart matters, because several dialogs change one without the other. The input window
 * is shared by the tests and is only hidden between them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "../Warten.h"
#include <QRadioButton>
#include <QTest>

#include "Arbeitsordner.h"
#include "input/ui/Eingabeeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/Meldungen.h"
#include "common/Records.h"
#include "startup/Voreinstellungen.h"
#include "startup/ui/Einstellungsfenster.h"
#include "startup/ui/PfadEinstell.h"

namespace {

// Searches all descendants for an object of type T with this name. The name goes through UTF-8
// because some contain umlauts, such as Pfad_Übern. A missing control is reported by name, but the
// check does not stop the test and the null pointer is returned.
template <class T>
T* Control(QWidget* fenster, const char* name) {
    T* c = fenster->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// Every test loads the windows afresh in its own folder.
class Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        Startzustand_Zurücksetzen();
        // After this, text number n reads "Tn", so the tests can compare text numbers
        // independently of any language. It follows the reset, which would otherwise come after
        // the numbering.
        Sprachtexte_Nummern();
        delete Einstellungen_Fenster();
        delete AnzeigePixels_Fenster();
        delete PfadEinstell_Fenster();
        // This window is hidden and not deleted, so tests that expect it to become visible must
        // start with it hidden.
        Eingabe_Fenster()->hide();
    }
    // GoogleTest calls this before the fixture's members are destroyed, so the windows go while
    // the folder and the message recorder still exist.
    void TearDown() override {
        delete Einstellungen_Fenster();
        delete AnzeigePixels_Fenster();
        delete PfadEinstell_Fenster();
        Eingabe_Fenster()->hide();
    }
    // Settings as a file gave them: order 1, format 1, step 1, JPEG; rows r,r,r.
    void Ini_Lesen(const std::string& vier = "1\r\n1\r\n1\r\n2\r\n") {
        // Four setting lines are followed by 21 rows, so row r stands on line r + 5 of the file.
        std::string s = vier;
        for (int z = 0; z <= 20; ++z) s += "7,7,7\r\n";
        ordner.Schreiben("Quor.ini", s);
        Voreinstellungen_Lesen();
        // A message would mean that the file was not accepted as it stands. ASSERT leaves only
        // this helper; the calling test goes on.
        ASSERT_TRUE(rekorder.Texte.empty());
    }
    // Returns line n, counted from 1, without its line end. With "0\r\n0\r\n3\r\n" and n = 3, the
    // start moves from 0 to 3 to 6 and the result is "3". The file must have at least n lines,
    // each ended by CR LF.
    std::string Zeile(int n) {
        auto z = ordner.Lesen("Quor.ini");
        size_t a = 0;
        for (int i = 1; i < n; ++i) a = z.find("\r\n", a) + 2;
        return z.substr(a, z.find("\r\n", a) - a);
    }
    Arbeitsordner ordner;
    // Texts pile up during a test, so a test that expects several messages in turn has to clear
    // the list between them.
    Meldungsrekorder rekorder;
};

// ---------------------------------------------------------------- Einstellungen

TEST_F(Dialog, EinstellungenZeigenDieEinstellungenUndTexte) {
    Ini_Lesen();
    Einstellungen_Zeigen();
    QWidget* w = Einstellungen_Fenster();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "T14");
    EXPECT_TRUE(Control<QRadioButton>(w, "LonLat")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(w, "GMM")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(w, "JPG")->isChecked());
    const std::pair<const char*, const char*> texte[] = {
        {"KoEinTxt", "T184"}, {"LatLon", "T182"}, {"LonLat", "T183"}, {"GMM", "T185"},     {"GMS", "T186"},
        {"Label1", "T187"},   {"BMP", "T188"},    {"JPG", "T189"},    {"Einst_Z", "T7"},    {"Einst_Ausl", "T190"},
        {"Einst_Sp", "T191"}};
    for (auto [name, text] : texte) {
        QWidget* c = Control<QWidget>(w, name);
        // Reading the text as a Qt property lets one loop cover labels, radio buttons and push
        // buttons. A widget without such a property would give an empty string and fail.
        QString t = c->property("text").toString();
        EXPECT_EQ(t, text) << name;
    }
}

TEST_F(Dialog, WerkseinstellungenUndZurueck) {
    Ini_Lesen();
    Einstellungen_Zeigen();
    QWidget* w = Einstellungen_Fenster();
    // The reset acts on memory at once and also reaches the file: closing with Einst_Z alone
    // writes nothing, as AuswahlOhneSpeichernGiltBisZumEnde shows.
    Control<QPushButton>(w, "Einst_Ausl")->click();
    EXPECT_TRUE(w->isVisible());  // the window stays open
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 0);
    EXPECT_EQ(Programmeinstellungen.Bildformat, 1);
    Control<QPushButton>(w, "Einst_Z")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Eingabe_Fenster()->isVisible());
    EXPECT_EQ(Zeile(1), "0");
    EXPECT_EQ(Zeile(3), "3");
    EXPECT_EQ(Zeile(4), "1");
    EXPECT_EQ(Zeile(19), "7,7,7");  // row 14 keeps its value
    // shown again, the options still show the choice made before the reset
    Einstellungen_Zeigen();
    // Memory now holds order 0 and format 1, yet the buttons show the opposite. This window does
    // not refresh its options when shown again, unlike AnzeigePixels.
    EXPECT_TRUE(Control<QRadioButton>(w, "LonLat")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(w, "JPG")->isChecked());
}

TEST_F(Dialog, AuswahlOhneSpeichernGiltBisZumEnde) {
    Ini_Lesen("0\r\n0\r\n3\r\n1\r\n");
    // The whole file is kept for comparison, so any write that alters it would be noticed, not
    // just one to the setting lines.
    const std::string vorher = ordner.Lesen("Quor.ini");
    Einstellungen_Zeigen();
    QWidget* w = Einstellungen_Fenster();
    Control<QRadioButton>(w, "JPG")->click();
    Control<QRadioButton>(w, "LonLat")->click();
    Control<QRadioButton>(w, "GMM")->click();
    // Closing this way neither saves nor undoes: the clicks have already changed memory and stay
    // in force, while the file keeps its old values.
    Control<QPushButton>(w, "Einst_Z")->click();
    EXPECT_EQ(Programmeinstellungen.Bildformat, 2);
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 1);
    EXPECT_EQ(Programmeinstellungen.Minuten_Dezimal, 1);
    EXPECT_EQ(ordner.Lesen("Quor.ini"), vorher);
    // the other options set their values back
    Einstellungen_Zeigen();
    Control<QRadioButton>(w, "BMP")->click();
    Control<QRadioButton>(w, "LatLon")->click();
    Control<QRadioButton>(w, "GMS")->click();
    // Checked while the window is still open, since an option takes effect on the click itself.
    EXPECT_EQ(Programmeinstellungen.Bildformat, 1);
    EXPECT_EQ(Programmeinstellungen.Länge_Zuerst, 0);
    EXPECT_EQ(Programmeinstellungen.Minuten_Dezimal, 0);
}

TEST_F(Dialog, SpeichernSchreibtUndZeigtDieEingabe) {
    Ini_Lesen("0\r\n0\r\n3\r\n1\r\n");
    Einstellungen_Zeigen();
    QWidget* w = Einstellungen_Fenster();
    Control<QRadioButton>(w, "JPG")->click();
    Control<QRadioButton>(w, "LonLat")->click();
    Control<QPushButton>(w, "Einst_Sp")->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Eingabe_Fenster()->isVisible());
    EXPECT_EQ(Zeile(1), "1");
    // The format was never clicked, so its line must come through the save unchanged.
    EXPECT_EQ(Zeile(2), "0");
    EXPECT_EQ(Zeile(4), "2");
}

// After a run file fixed the coordinate form, saving the picture format keeps the stored order
// and format; choosing the order in the dialog stores it.
TEST_F(Dialog, LaufKoordinatenBleibenAusDerDatei) {
    Ini_Lesen("1\r\n1\r\n3\r\n1\r\n");
    // Sets the order in memory to 0 while the file still says 1, so the two sources now differ.
    Koordinatenformat_Für_Lauf_Setzen();
    Einstellungen_Zeigen();
    QWidget* w = Einstellungen_Fenster();
    EXPECT_TRUE(Control<QRadioButton>(w, "LatLon")->isChecked());  // memory holds the run's form
    Control<QRadioButton>(w, "JPG")->click();
    Control<QPushButton>(w, "Einst_Sp")->click();
    // A save that simply copied memory would write 0 here. The order in the file may change only
    // after an order option has been clicked in the dialog.
    EXPECT_EQ(Zeile(1), "1");
    EXPECT_EQ(Zeile(2), "1");
    EXPECT_EQ(Zeile(4), "2");
    Einstellungen_Zeigen();
    // LatLon is already checked, so this click changes no button state: Qt sends clicked but not
    // toggled. The choice must still count and be stored, so a handler tied to toggled alone would
    // miss it.
    Control<QRadioButton>(w, "LatLon")->click();
    Control<QPushButton>(w, "Einst_Sp")->click();
    EXPECT_EQ(Zeile(1), "0");
    EXPECT_EQ(Zeile(2), "1");
}

// ---------------------------------------------------------------- AnzeigePixels

TEST_F(Dialog, PixelschrittWirdSofortGespeichert) {
    Ini_Lesen("0\r\n0\r\n3\r\n1\r\n");
    AnzeigePixels_Zeigen();
    QWidget* w = AnzeigePixels_Fenster();
    EXPECT_EQ(w->windowTitle(), "T192");
    EXPECT_EQ(Control<QRadioButton>(w, "Pixels1")->text(), "T194");
    EXPECT_EQ(Control<QLabel>(w, "Label3")->text(), "T197");
    EXPECT_EQ(Control<QPushButton>(w, "APZu")->text(), "T8");
    EXPECT_TRUE(Control<QRadioButton>(w, "Pixels3")->isChecked());
    Control<QRadioButton>(w, "Pixels1")->click();
    EXPECT_EQ(Programmeinstellungen.Pixelschritt, 1);
    EXPECT_EQ(Zeile(3), "1");
    Control<QRadioButton>(w, "Pixels3")->click();
    EXPECT_EQ(Zeile(3), "3");
    Control<QPushButton>(w, "APZu")->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(Dialog, PixelschrittBeiJederAktivierung) {
    Ini_Lesen("0\r\n0\r\n3\r\n1\r\n");
    AnzeigePixels_Zeigen();
    QWidget* w = AnzeigePixels_Fenster();
    w->hide();
    // Changing the global directly leaves the hidden button on Pixels3, so the check below passes
    // only if showing the window reads the value again.
    Programmeinstellungen.Pixelschritt = 1;  // changed elsewhere while hidden
    AnzeigePixels_Zeigen();
    EXPECT_TRUE(Control<QRadioButton>(w, "Pixels1")->isChecked());
    EXPECT_FALSE(Control<QRadioButton>(w, "Pixels3")->isChecked());
}

// ---------------------------------------------------------------- PfadEinstell

TEST_F(Dialog, PfadEinstellZeigtDieOrdner) {
    Pfade.Datenpfad = "/daten";
    Pfade.Bildpfad = "/bilder";
    Pfade.Ergebnispfad = "/" + std::string(300, 'e');  // longer than the typing limit
    PfadEinstell_Zeigen();
    QWidget* w = PfadEinstell_Fenster();
    EXPECT_EQ(w->windowTitle(), "T198");
    const std::pair<const char*, const char*> texte[] = {{"Label1", "T199"}, {"Label4", "T200"}, {"Label2", "T492"},
                                                         {"Label3", "T493"}, {"PfEingHi", "T18"}, {"Pfad_Übern", "T201"}};
    for (auto [name, text] : texte) EXPECT_EQ(Control<QWidget>(w, name)->property("text").toString(), text) << name;
    EXPECT_EQ(Control<QLineEdit>(w, "Pfad_Eing")->text(), "/daten");
    EXPECT_EQ(Control<QLineEdit>(w, "BildPfad")->text(), "/bilder");
    // QLineEdit cuts text that exceeds maxLength, even when set by code. The path has 301
    // characters, so it comes through whole only if this box's limit does not stay at 255 while it
    // is filled.
    EXPECT_EQ(Control<QLineEdit>(w, "Res_Dir")->text().toStdString(), Pfade.Ergebnispfad);
    EXPECT_EQ(Control<QLineEdit>(w, "BildPfad")->maxLength(), 255);
}

// A quote and everything after it are dropped: "/a/b\"c/d" becomes "/a/b" with the cursor at its
// end, position 4. Quor.pat encloses each path in quotes, so the character cannot be part of one.
TEST_F(Dialog, AnfuehrungszeichenWerdenEntfernt) {
    PfadEinstell_Zeigen();
    QWidget* w = PfadEinstell_Fenster();
    for (const char* name : {"Pfad_Eing", "BildPfad", "Res_Dir"}) {
        rekorder.Texte.clear();
        auto* box = Control<QLineEdit>(w, name);
        box->setText("/a/b\"c/d");  // pasted
        // Exactly one message is expected, although removing the quote changes the text a second
        // time.
        EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T281\nT282"}) << name;
        EXPECT_EQ(box->text(), "/a/b") << name;
        EXPECT_EQ(box->cursorPosition(), 4);
        rekorder.Texte.clear();
        // Emptying the box first covers the case where nothing is left after the cut; it must not
        // raise a message of its own, as the count below includes it.
        box->clear();
        QTest::keyClicks(box, "\"");  // typed as the only character
        EXPECT_EQ(rekorder.Texte.size(), 1u);
        EXPECT_EQ(box->text(), "");
    }
}

TEST_F(Dialog, UebernahmeOhneDatenordnerWirdAbgelehnt) {
    PfadEinstell_Zeigen();
    QWidget* w = PfadEinstell_Fenster();
    // A lone "/" counts as no data folder. It is refused before anything is written, whereas a
    // result folder that is too short is quietly replaced by the default.
    Control<QLineEdit>(w, "Pfad_Eing")->setText("/");
    Control<QPushButton>(w, "Pfad_Übern")->click();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T368"});
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(ordner.Vorhanden("Quor.pat"));
}

TEST_F(Dialog, UebernahmeSchreibtDieDateiUndBautDieOrdner) {
    PfadEinstell_Zeigen();
    QWidget* w = PfadEinstell_Fenster();
    const std::string B = ordner.pfad.string();
    Control<QLineEdit>(w, "Pfad_Eing")->setText(QString::fromStdString(B + "/daten"));
    Control<QLineEdit>(w, "BildPfad")->setText(QString::fromStdString(B + "/bilder/karten"));
    Control<QLineEdit>(w, "Res_Dir")->setText("x");  // fewer than 2 characters: the default
    Control<QPushButton>(w, "Pfad_Übern")->click();
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_FALSE(w->isVisible());
    // The file receives the default folder that replaced "x", with each path in quotes and on its
    // own line.
    EXPECT_EQ(ordner.Lesen("Quor.pat"), "\"" + B + "/daten\"\r\n\"" + B + "/bilder/karten\"\r\n\"" + B + "/Results\"\r\n");
    EXPECT_EQ(Pfade.Ergebnispfad, B + "/Results");
    // built at once, not only at the next start
    EXPECT_TRUE(ordner.Ordner("bilder/karten"));
    EXPECT_TRUE(ordner.Ordner("Results"));
    // The data folder is neither created nor reported as missing; only the picture and result
    // folders are built.
    EXPECT_FALSE(ordner.Vorhanden("daten"));
}

TEST_F(Dialog, UebernahmeMitVerweigertemErgebnisordner) {
    PfadEinstell_Zeigen();
    QWidget* w = PfadEinstell_Fenster();
    const std::string B = ordner.pfad.string();
    Control<QLineEdit>(w, "Pfad_Eing")->setText("/daten");
    Control<QLineEdit>(w, "BildPfad")->setText("");
    // This name is long enough to avoid the silent default, but it has no leading slash and is
    // refused with a message. An empty picture folder, in contrast, is accepted without one.
    Control<QLineEdit>(w, "Res_Dir")->setText("Ergebnisse");
    Control<QPushButton>(w, "Pfad_Übern")->click();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T494"});
    // the file keeps what was typed; this session uses the default folder
    EXPECT_EQ(ordner.Lesen("Quor.pat"), "\"/daten\"\r\n\"\"\r\n\"Ergebnisse\"\r\n");
    // File and memory part here: the file holds "Ergebnisse" while the session works with Results,
    // and the window's text is not created as a folder.
    EXPECT_EQ(Pfade.Ergebnispfad, B + "/Results");
    EXPECT_TRUE(ordner.Ordner("Results"));
    EXPECT_FALSE(ordner.Vorhanden("Ergebnisse"));
}

TEST_F(Dialog, UebernahmeScheitertBeimSchreiben) {
    // A directory with the file's name makes opening it for writing fail reliably, without relying
    // on access rights.
    std::filesystem::create_directory(ordner.Pfad("Quor.pat"));
    PfadEinstell_Zeigen();
    QWidget* w = PfadEinstell_Fenster();
    Control<QLineEdit>(w, "Pfad_Eing")->setText("/daten");
    // A usable result folder keeps the folder message away, so the write error is the only text
    // recorded.
    Control<QLineEdit>(w, "Res_Dir")->setText(QString::fromStdString(ordner.Pfad("res")));
    Control<QPushButton>(w, "Pfad_Übern")->click();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T275 'Quor.pat'."});
    EXPECT_TRUE(w->isVisible());
    // The paths are taken over before the file is written, and a failed write does not roll them
    // back.
    EXPECT_EQ(Pfade.Datenpfad, "/daten");  // memory is already changed
}

TEST_F(Dialog, HilfeUndEingabetaste) {
    PfadEinstell_Zeigen();
    QWidget* w = PfadEinstell_Fenster();
    // Focus checks mean nothing in an inactive window, so the test stops here if activation does
    // not come in time.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, Wartefrist_ms));
    auto* eing = Control<QLineEdit>(w, "Pfad_Eing");
    auto* übern = Control<QPushButton>(w, "Pfad_Übern");
    EXPECT_TRUE(eing->hasFocus());
    Control<QPushButton>(w, "PfEingHi")->click();
    EXPECT_EQ(rekorder.Texte, std::vector<std::string>{"T202\nT203\nT204\nT205\nT206"});
    eing->setText("/daten");
    QTest::keyClick(eing, Qt::Key_Return);
    // Return moves the focus to the button without pressing it. A press would have written
    // Quor.pat, which is checked below.
    EXPECT_TRUE(übern->hasFocus());
    EXPECT_EQ(eing->text(), "/daten");
    EXPECT_FALSE(ordner.Vorhanden("Quor.pat"));  // Enter only moves on
    // back into the box: its whole text is selected
    eing->setFocus(Qt::TabFocusReason);
    // The selection may arrive only with later events, so the test waits for it and does not look
    // at once.
    ASSERT_TRUE(Warten_Bis([&] { return eing->hasSelectedText(); }));
    EXPECT_EQ(eing->selectedText(), "/daten");
}

TEST_F(Dialog, PfadeLesenOeffnetDenDialogNurWennNoetig) {
    // The test's folder has no Quor.pat yet, so reading the paths has to open the dialog.
    Pfade_Lesen();
    EXPECT_TRUE(PfadEinstell_Fenster()->isVisible());
    // Hidden by hand, so that visibility after the second read can come only from that read.
    PfadEinstell_Fenster()->hide();
    // Only the data path is filled in; empty picture and result folders are no reason to ask the
    // user.
    ordner.Schreiben("Quor.pat", "\"/daten\"\r\n\"\"\r\n\"\"\r\n");
    Pfade_Lesen();
    EXPECT_FALSE(PfadEinstell_Fenster()->isVisible());
    EXPECT_EQ(Pfade.Datenpfad, "/daten");
}

}  // namespace
