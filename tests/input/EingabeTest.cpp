// The input form driven through its real widgets on the offscreen 1024 x 768 screen.
#include "EingabeFixture.h"
#include "../Fallnamen.h"

#include <ostream>

#include <QMenuBar>

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include <functional>
#include <set>

#include "catalogue/ui/Antennenkatalog.h"
#include "catalogue/ui/Antennen_FN.h"
#include "input/ui/Hilfefenster.h"
#include "input/ui/SP_FST.h"
#include "catalogue/ui/Katalogeinstiege.h"
#include "startup/ui/Einstellungsfenster.h"
#include "startup/ui/PfadEinstell.h"
#include "input/Eingabelayout.h"

namespace {

using Texte = std::vector<std::string>;

// ---------------------------------------------------------------- load and layout

TEST_F(EingabeFixture, NachDemLadenIstDasFormularImStatistischenModellUndLeer) {
    Laden();
    EXPECT_EQ(Text("BerMA"), "T54");
    EXPECT_EQ(Kombi("BerMA")->count(), 2);
    EXPECT_EQ(Kombi("BerMA")->itemText(1), "T55");
    // The box shows a language text, but the run record holds a fixed name that does not change
    // with the language.
    EXPECT_EQ(Laufparameter.Modellname, "Tervold Modell");
    for (const char* l : {"SWT1", "SWT2", "SWT3"})
        EXPECT_EQ(qobject_cast<QLabel*>(W(l))->text(), QString::fromUtf8("dBµV/m"));
    // power unit, reference and time lists filled, their texts empty
    EXPECT_EQ(Text("TxLD"), "");
    EXPECT_EQ(Kombi("TxLD")->count(), 8);
    EXPECT_EQ(Kombi("TxLD")->itemText(7), "dBkW");
    EXPECT_EQ(Text("BezA"), "");
    EXPECT_EQ(Kombi("BezA")->count(), 2);
    EXPECT_EQ(Text("TimeI"), "");
    EXPECT_EQ(Kombi("TimeI")->itemText(2), "50");
    // pattern block: only headings and options, nothing selected
    for (const char* n : {"HCMH", "AziT", "AziE", "GradT1", "HCMV", "EleT", "EleE", "GradT2", "EleH", "KatH", "KatV"})
        EXPECT_FALSE(W(n)->isVisible()) << n;
    for (const char* n : {"AntHDT", "AntVDT", "AHR", "AHHCM", "AHKat", "AVR", "AVHCM", "AVKat"})
        EXPECT_TRUE(W(n)->isVisible()) << n;
    // Right after loading, neither pattern group has a chosen option. This differs from the state
    // after Felder_Leeren(), which checks AHR and AVR.
    for (const char* n : {"AHR", "AHHCM", "AHKat", "AVR", "AVHCM", "AVKat"})
        EXPECT_FALSE(qobject_cast<QRadioButton*>(W(n))->isChecked()) << n;
    // The hidden boxes already hold the values that choosing AHR puts there, so a form whose
    // pattern was never touched still has a complete code and direction.
    EXPECT_EQ(Text("HCMH"), "000ND00");
    EXPECT_EQ(Text("AziE"), "0.0");
    EXPECT_FALSE(W("WeiterB")->isEnabled());
    EXPECT_FALSE(W("InFuStB")->isEnabled());
    EXPECT_TRUE(W("RxAh")->isEnabled());
    // captions from the language table, fixed captions and the version
    EXPECT_EQ(qobject_cast<QLabel*>(W("TitelT"))->text(), "T9");
    EXPECT_EQ(qobject_cast<QLabel*>(W("VTxt"))->text(), "5.19");
    EXPECT_EQ(qobject_cast<QPushButton*>(W("FuStKB"))->text(), "T86");
    EXPECT_EQ(qobject_cast<QRadioButton*>(W("AVKat"))->text(), "T46");
    EXPECT_EQ(qobject_cast<QPushButton*>(W("SLH"))->text(), "T78");
    EXPECT_EQ(form->EingabeDatei->title(), "T10");
    EXPECT_EQ(form->Hilfe_Prg->text(), "T20");
    EXPECT_EQ(form->Umrechnungen->text(), "T367");
    EXPECT_EQ(qobject_cast<QLineEdit*>(W("Fst_Name"))->maxLength(), 50);
    EXPECT_TRUE(rek.Texte.empty());
}

QRect Pixel(double l, double o, double b, double h) {
    return QRect(qRound(l * 1024), qRound(o * 768), qRound(b * 1024), qRound(h * 768));
}

TEST_F(EingabeFixture, SteuerelementeStehenAnIhremBruchteilDesGanzenBildschirms) {
    Laden();
    EXPECT_EQ(form->geometry().size(), QSize(1024, 737));  // 0.96 of 768
    // Fractions refer to the whole 1024 x 768 screen, not to the 737 pixel high form. WeiterB
    // stands at 0.83 * 768 = 637.44, so 637. geometry() is relative to the parent, which is why
    // AHKat has small coordinates inside its frame although its size is still a fraction of the
    // screen.
    struct { const char* name; QRect r; } t[] = {
        {"VersiT", QRect(717, 0, 56, 23)},       // 716.8, 56.32, 23.04
        {"Fst_Name", QRect(205, 38, 799, 23)},   // 204.8, 38.4, 798.72
        {"TxAh", QRect(614, 161, 72, 23)},       // 614.4, 161.28, 71.68
        {"MSLH", QRect(399, 207, 31, 23)},       // 399.36, 207.36, 30.72
        {"KaDä", QRect(819, 253, 72, 23)},       // 819.2, 253.44
        {"ER1", QRect(174, 342, 184, 84)},       // 174.08, 341.76, 184.32, 84.48
        {"AHKat", QRect(0, 46, 205, 38)},        // in its frame: 46.08, 204.8, 38.4
        {"KatV", QRect(553, 396, 154, 23)},      // 552.96, 395.52, 153.6
        {"EleH", QRect(973, 407, 31, 23)},       // 972.8, 407.04
        {"WeiterB", QRect(922, 637, 82, 50)},    // 921.6, 637.44, 81.92, 49.92
        {"Min1", QRect(102, 161, 41, 23)},       // activation: 102.4, 40.96
        {"Sec2", QRect(451, 161, 41, 23)},       // 450.56
        {"ZeitWT", QRect(10, 499, 696, 23)},     // 10.24, 499.2, 696.32
        {"ErsteE", QRect(297, 545, 51, 23)},     // 296.96, 545.28, 51.2
        {"SLH", QRect(410, 590, 61, 23)},        // 409.6, 589.82, 61.44
    };
    for (auto& f : t) EXPECT_EQ(W(f.name)->geometry(), f.r) << f.name;
    // combo boxes get place and width, their height follows their font
    QRect txld = W("TxLD")->geometry();
    EXPECT_EQ(txld.topLeft(), QPoint(497, 253));  // 496.64
    EXPECT_EQ(txld.width(), 72);
    // Compared with the size hint and not with the 23 pixels of the line edits, because this
    // height depends on the font in use.
    EXPECT_EQ(txld.height(), W("TxLD")->sizeHint().height());
    // the independent pixel formula agrees with a few entries
    EXPECT_EQ(W("InFuStB")->geometry(), Pixel(0.635, 0.83, 0.25, 0.065));
    EXPECT_EQ(W("BerMH")->geometry(), Pixel(0.45, 0.587, 0.15, 0.03));
}

TEST_F(EingabeFixture, SchriftenFettTimesNewRomanInDerAllgemeinenGröße) {
    // Must be set before Laden(), and must differ from the 10 of SetUp, or a fixed font size in
    // the form would pass unnoticed.
    Bildschirmmaße.Schriftgröße = 12;
    Laden();
    for (const char* n : {"Fst_Name", "TxLD", "AHR", "WeiterB", "ErsteE", "Deg1"}) {
        QFont f = W(n)->font();
        // QFont::family() returns the name that was asked for, not the font the system found, so
        // the check does not need the font to be installed. The controls ask for the name without
        // spaces, the title for the one with spaces.
        EXPECT_EQ(f.family(), "TimesNewRoman") << n;
        EXPECT_TRUE(f.bold()) << n;
        EXPECT_EQ(f.pointSize(), 12) << n;
    }
    QFont kopf = W("TitelT")->font();
    EXPECT_EQ(kopf.family(), "Times New Roman");
    EXPECT_EQ(kopf.pointSize(), 12);
}

// The captions of one row stand on one line, whatever their horizontal alignment; the menu bar
// keeps the platform's menu font (the form's own bold font is for its controls).
TEST_F(EingabeFixture, BeschriftungenEinerZeileStehenAufEinerHöheUndDasMenüInDerMenüschrift) {
    Laden();
    const QRect senderleistung = W("TxLT")->geometry();
    for (const char* n : {"SLWT", "DimT", "KaDT"}) {
        auto* l = qobject_cast<QLabel*>(W(n));
        ASSERT_EQ(l->geometry().top(), senderleistung.top()) << n;
        ASSERT_EQ(l->geometry().height(), senderleistung.height()) << n;
    }
    // findChildren() also reaches labels inside frames. The mask takes out the vertical bits, so
    // captions may differ in their horizontal alignment.
    for (QLabel* l : form->findChildren<QLabel*>())
        EXPECT_EQ(l->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter) << l->objectName().toStdString();
    const QFont menü = form->menuBar()->font(), plattform = QApplication::font(form->menuBar());
    EXPECT_EQ(menü.family(), plattform.family());
    EXPECT_EQ(menü.pointSizeF(), plattform.pointSizeF());
    EXPECT_EQ(menü.bold(), plattform.bold());
    // Gives the three comparisons above their meaning: if the form used the platform's family too,
    // a menu bar that took over the form's font could pass the family check.
    EXPECT_NE(menü.family(), form->font().family());
}

// ---------------------------------------------------------------- activation

struct Anordnung {
    // The two settings of the row, each 0 or 1. The remaining members are what the coordinate
    // block has to show after an activation with them.
    int16_t länge_zuerst, minuten_dezimal;
    // ll1_4 is expected in LL2_4 as well, since both lines carry the same seconds caption, or an
    // empty one with decimal minutes.
    const char *ll1, *ll2, *ll1_2, *ll2_2, *ll1_4;
    // Compared with the whole list in order, so a wrong sequence or a doubled entry fails too.
    Texte nsew1, nsew2;
    bool sekunden;
    // Width of both minute boxes in pixels: 41 beside a seconds box, 102 when decimal minutes have
    // the room to themselves.
    int min_breite;
};

TEST_F(EingabeFixture, KoordinatenblockNachReihenfolgeUndMinutenformat) {
    // The rows run one after the other on the same form and are not independent: the minutes and
    // seconds expected in one row come from what the row before left in the boxes. Reordering the
    // rows means changing minuten_sekunden as well.
    Anordnung t[] = {
        {0, 0, "T25", "T26", "N/S", "E/W", "T29", {"N", "S"}, {"E", "W"}, true, 41},
        {0, 1, "T25", "T26", "N/S", "E/W", "", {"N", "S"}, {"E", "W"}, false, 102},
        {1, 0, "T26", "T25", "E/W", "N/S", "T29", {"E", "W"}, {"N", "S"}, true, 41},
        {1, 1, "T26", "T25", "E/W", "N/S", "", {"E", "W"}, {"N", "S"}, false, 102},
    };
    Laden();
    Tippen("Deg1", "12");
    Tippen("Sec1", "30");
    Gehen_Nach("Deg2");  // a box hidden while it has the focus is left, and takes its default
    // what the minute and seconds boxes hold after each activation: a change of the minute format
    // converts them (decimal minutes without seconds), a change of the order leaves them
    const std::pair<const char*, const char*> minuten_sekunden[] = {{"", "30"}, {"0.500", ""}, {"00", "30.0"}, {"0.500", ""}};
    // Moves through minuten_sekunden in step with t. Row 0 keeps the typed 30 seconds and an empty
    // minute box. Row 1 joins them to 30 / 60 = 0.500 minutes, row 2 splits that into 00 and 30.0,
    // and row 3 joins them again.
    int zeile = 0;
    for (auto& a : t) {
        Programmeinstellungen.Länge_Zuerst = a.länge_zuerst;
        Programmeinstellungen.Minuten_Dezimal = a.minuten_dezimal;
        // A changed setting reaches the boxes through the activation, so it is called here by hand
        // after the records are set.
        form->Form_Activate();
        SCOPED_TRACE(std::to_string(a.länge_zuerst) + "/" + std::to_string(a.minuten_dezimal));
        auto lab = [&](const char* n) { return qobject_cast<QLabel*>(W(n))->text().toStdString(); };
        EXPECT_EQ(lab("LL1"), a.ll1);
        EXPECT_EQ(lab("LL2"), a.ll2);
        EXPECT_EQ(lab("LL1_2"), a.ll1_2);
        EXPECT_EQ(lab("LL2_2"), a.ll2_2);
        EXPECT_EQ(lab("LL1_4"), a.ll1_4);
        EXPECT_EQ(lab("LL2_4"), a.ll1_4);
        auto liste = [&](const char* n) {
            Texte l;
            for (int i = 0; i < Kombi(n)->count(); ++i) l.push_back(Kombi(n)->itemText(i).toStdString());
            return l;
        };
        EXPECT_EQ(liste("NSEW1"), a.nsew1);
        EXPECT_EQ(liste("NSEW2"), a.nsew2);
        EXPECT_EQ(W("Sec1")->isVisible(), a.sekunden);
        EXPECT_EQ(W("Sec2")->isVisible(), a.sekunden);
        EXPECT_EQ(W("Min1")->width(), a.min_breite);
        EXPECT_EQ(W("Min2")->width(), a.min_breite);
        // The number stays in its box when the order changes, although the caption and the
        // direction list beside it now belong to the other coordinate.
        EXPECT_EQ(Text("Deg1"), "12");
        EXPECT_EQ(Text("Min1"), minuten_sekunden[zeile].first);
        EXPECT_EQ(Text("Sec1"), minuten_sekunden[zeile].second);
        ++zeile;
    }
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(EingabeFixture, WechselDerReihenfolgeLässtBuchstabenStehenUndListenZweiEinträge) {
    Laden();
    Tippen("NSEW1", "s");
    EXPECT_EQ(Text("NSEW1"), "S");
    Programmeinstellungen.Länge_Zuerst = 1;
    // Each activation may fill the lists again. If it added entries without emptying them first,
    // the counts would grow beyond two over ten rounds.
    for (int i = 0; i < 10; ++i) form->Form_Activate();
    EXPECT_EQ(Text("NSEW1"), "S");
    EXPECT_EQ(Kombi("NSEW1")->count(), 2);
    EXPECT_EQ(Kombi("NSEW2")->count(), 2);
    EXPECT_EQ(Kombi("NSEW1")->itemText(0), "E");
    EXPECT_TRUE(rek.Texte.empty());
    // the check decides by the new order at the next keystroke
    Gehen_Nach("Fst_Name");
    // With the longitude first, NSEW1 takes E and W, so the n is refused. In the default order the
    // same key is accepted and becomes N.
    Tippen("NSEW1", "n");
    EXPECT_EQ(rek.Texte, Texte{"T288"});
}

TEST_F(EingabeFixture, ZweiteVonDreiStationenMitGesperrtenGemeinsamenWerten) {
    Laufparameter.Anzahl_Funkstellen = 3;
    // The index counts from 0, so 1 is the second station and the label shows 2.
    Laufparameter.Aktuelle_Funkstelle = 1;
    // Set to JA beforehand so that the NEIN seen after loading must have been written by the form.
    Eingabesteuerung.Diagramme_Geladen = JA;
    Laden();
    EXPECT_EQ(Eingabesteuerung.Diagramme_Geladen, NEIN);
    EXPECT_TRUE(W("ZählL")->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(W("ZählL"))->text(), "T22 2");
    EXPECT_EQ(qobject_cast<QLabel*>(W("SetLT"))->text(), "T77");
    // These values are entered at the first station and hold for the others, so from the second
    // station on their boxes are locked. The boxes in the next loop belong to the single station
    // and stay open.
    for (const char* n : {"BerMA", "RxAh", "TimeI", "ErsteE", "ZweiteE", "DritteE", "SetLE"})
        EXPECT_FALSE(W(n)->isEnabled()) << n;
    for (const char* n : {"TxAh", "TxF", "BezA", "Fst_Name"}) EXPECT_TRUE(W(n)->isEnabled()) << n;
    // back to station 0 of a new input of one station: all enabled again, counter hidden
    Laufparameter.Anzahl_Funkstellen = 1;
    Laufparameter.Aktuelle_Funkstelle = 0;
    // The same form is activated again, so the activation has to undo the locking and the counter
    // as well as set them.
    form->Form_Activate();
    EXPECT_FALSE(W("ZählL")->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(W("SetLT"))->text(), "T76");
    for (const char* n : {"BerMA", "RxAh", "TimeI", "ErsteE", "ZweiteE", "DritteE", "SetLE"})
        EXPECT_TRUE(W(n)->isEnabled()) << n;
}

TEST_F(EingabeFixture, ZeitzeileNurImStatistischenModell) {
    Laden();
    EXPECT_TRUE(W("TimeI")->isVisible());
    EXPECT_EQ(qobject_cast<QLabel*>(W("ZeitWT"))->text(), "T74");
    Text_Setzen(W("BerMA"), "T55");
    form->Form_Activate();
    for (const char* n : {"ZeitWT", "TimeI", "PzT"}) EXPECT_FALSE(W(n)->isVisible()) << n;
}

// ---------------------------------------------------------------- field checks through the widgets

struct Fall {
    const char* box;
    // The defaults of this and the following members describe the common case, so a table row
    // needs to state only what differs from it.
    int16_t länge_zuerst = 0, minuten_dezimal = 0;
    // Switches the model box to T55 before the text is entered, which changes the defaults and
    // limits of the threshold boxes.
    bool rifu = false;
    int16_t anzahl = 1;
    const char* text = "";
    bool einfügen = false;    // pasted at once instead of typed key by key
    bool verlassen = false;   // the focus then leaves the box
    // The exact messages in the order they appear. An empty list means that none may appear.
    Texte meldungen;
    // What the box holds at the end: the input, a corrected form of it, a shortened rest, a
    // default or nothing.
    const char* danach = "";
    bool fokus_zurück = false;  // after leaving: the box has the focus again
};

class Felder : public EingabeFixture, public ::testing::WithParamInterface<Fall> {};

TEST_P(Felder, MeldungenUndInhalt) {
    const Fall& f = GetParam();
    // The settings have to be in the records before Laden(), because its activation arranges the
    // coordinate block by them. The model switch further down needs the loaded box and so comes
    // after it.
    Programmeinstellungen.Länge_Zuerst = f.länge_zuerst;
    Programmeinstellungen.Minuten_Dezimal = f.minuten_dezimal;
    Laufparameter.Anzahl_Funkstellen = f.anzahl;
    Laden();
    if (f.rifu) Text_Setzen(W("BerMA"), "T55");
    QWidget* w = W(f.box);
    // The reason is part of the test: the form tells a move by Tab from a change of window, and
    // takes only the former as entering or leaving a box.
    w->setFocus(Qt::TabFocusReason);
    if (f.einfügen) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(f.text));
        // A combo box has no paste() of its own; its line edit has to do it.
        if (auto* c = qobject_cast<QComboBox*>(w)) c->lineEdit()->paste();
        else qobject_cast<QLineEdit*>(w)->paste();
    } else {
        QTest::keyClicks(w, QString::fromUtf8(f.text));
    }
    // The target must be another box than the one under test, since giving the focus to the box
    // that already has it is no leaving.
    if (f.verlassen) Gehen_Nach(std::string(f.box) == "Fst_Name" ? "Deg1" : "Fst_Name");
    EXPECT_EQ(rek.Texte, f.meldungen);
    EXPECT_EQ(Text(f.box), f.danach);
    if (f.verlassen) {
        // Checks both directions: a refused text must bring the focus back, and an accepted one
        // must let it go.
        EXPECT_EQ(Fokus() == w, f.fokus_zurück);
    }
}

// A row that types the text and stays in the box, so the checks made at each keystroke are the
// ones that speak.
Fall F(const char* box, const char* text, Texte m, const char* danach) {
    Fall f;
    f.box = box;
    f.text = text;
    f.meldungen = std::move(m);
    f.danach = danach;
    return f;
}
// As F(), but the box is left afterwards, which adds the checks of the finished value and the
// defaults for an empty box.
Fall V(const char* box, const char* text, Texte m, const char* danach, bool fokus) {
    Fall f = F(box, text, std::move(m), danach);
    f.verlassen = true;
    f.fokus_zurück = fokus;
    return f;
}
// This and the next three functions take a row by value and return it changed, so they can be
// wrapped around F() and V(), as in RiFu(V(...)).
Fall Mit(Fall f, int16_t lz, int16_t md = 0) {
    f.länge_zuerst = lz;
    f.minuten_dezimal = md;
    return f;
}
Fall RiFu(Fall f) {
    f.rifu = true;
    return f;
}
Fall Eingefügt(Fall f) {
    f.einfügen = true;
    return f;
}
Fall Stationen(Fall f, int16_t n) {
    f.anzahl = n;
    return f;
}

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Fall. Without it a failing row would be printed as raw bytes.
void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.box << (f.verlassen ? " left with \"" : f.einfügen ? " pasted \"" : " typed \"") << f.text
        << "\" (order " << f.länge_zuerst << ", decimal minutes " << f.minuten_dezimal << (f.rifu ? ", RiFu" : "")
        << ", " << f.anzahl << " station(s))";
}

// "TxF_Verlassen_29", "Deg1_Eingefuegt_1x5", "ErsteE_Verlassen_Minus80_RiFu", ...
std::string Fallname(const ::testing::TestParamInfo<Fall>& info) {
    // Static, so that names given to earlier rows are still known at later calls: GoogleTest does
    // not accept two tests of the same name in a suite. The names also have to stay plain ASCII,
    // hence "Eingefuegt" and "LaengeZuerst".
    static Fallnamen namen;
    const Fall& f = info.param;
    std::string n = Namensteil(f.box) + (f.verlassen ? "_Verlassen_" : f.einfügen ? "_Eingefuegt_" : "_Getippt_") +
                    Namensteil(f.text);
    if (f.länge_zuerst) n += "_LaengeZuerst";
    if (f.minuten_dezimal) n += "_DezimalMinuten";
    if (f.rifu) n += "_RiFu";
    if (f.anzahl != 1) n += "_" + std::to_string(f.anzahl) + "Stationen";
    return namen.Eindeutig(n);
}

// Limits that a half-typed number could break wrongly are checked on leaving: "29" in TxF and
// "-25" in AntGW pass while typed and are refused afterwards. Upper limits act at once, so "181"
// in Deg1 passes as 1 and 18 and empties the box at the last key. One character too many costs
// only that character: "59.95" in Sec1 leaves "59.9". An empty box gets its default on leaving, 50
// in SetLE but 10 with three stations, while MSL may stay empty. Pasted "1x5" empties Deg1, unlike
// the count dialog, which keeps the 1.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Felder,
    ::testing::Values(
        F("Deg1", "123", {"T280"}, "12"),
        F("Deg1", "95", {"T284"}, ""),
        Mit(F("Deg1", "123", {}, "123"), 1),
        Mit(F("Deg1", "181", {"T285"}, ""), 1),
        F("Deg2", "1a", {"T276"}, ""),
        F("NSEW1", "n", {}, "N"),
        F("NSEW1", "e", {"T287"}, ""),
        F("NSEW2", "n", {"T288"}, ""),
        V("NSEW1", "", {}, "N", false),
        Mit(V("NSEW1", "", {}, "E", false), 1),
        Mit(V("NSEW2", "", {}, "N", false), 1),
        F("Min1", "60", {"T289"}, ""),
        Mit(F("Min2", "59.99", {}, "59.99"), 0, 1),
        Mit(F("Min1", "60", {"T290"}, ""), 0, 1),
        F("Sec1", "59,5", {}, "59.5"),
        F("Sec1", "59.95", {"T291"}, "59.9"),
        F("Sec2", "60", {"T292"}, ""),
        V("Sec2", "", {}, "0", false),
        F("MSL", "-501", {"T296"}, ""),
        V("MSL", "", {}, "", false),
        F("TxAh", "80001", {"T294"}, ""),
        V("RxAh", "", {}, "2", false),
        F("KaDä", "101", {"T302"}, ""),
        F("TxF", "1,5", {}, "1,5"),
        F("TxF", "1234567890", {"T297"}, "123456789"),
        V("TxF", "29", {"T298"}, "", true),
        V("TxF", "435,7", {}, "435.7", false),
        V("TxF", "", {}, "150", false),
        F("TxLD", "dbkw", {}, "dBkW"),
        F("TxLD", "PW", {}, "pW"),
        V("TxLD", "DBM", {TT({299, 300, 301})}, "", true),
        V("TxLD", "", {}, "W", false),
        F("AntGW", "-25", {}, "-25"),
        V("AntGW", "-25", {"T303"}, "", true),
        F("BezA", "i", {}, "I"),
        F("BezA", "x", {"T304"}, ""),
        V("BezA", "", {}, "E", false),
        F("TimeI", "100", {"T280"}, "10"),
        V("TimeI", "5", {"T309"}, "", true),
        V("TimeI", "-", {"T309"}, "", true),
        V("TimeI", "", {}, "10", false),
        V("ErsteE", "", {}, "10", false),
        V("ErsteE", "101", {"T310"}, "", true),
        RiFu(V("ZweiteE", "", {}, "-110", false)),
        RiFu(V("ErsteE", "-80", {"T311"}, "", true)),
        RiFu(V("DritteE", "-", {"T311"}, "", true)),
        F("SetLE", "12345", {"T295"}, ""),
        F("SetLE", "3000", {}, "3000"),
        V("SetLE", "", {}, "50", false),
        Stationen(V("SetLE", "", {}, "10", false), 3),
        F("Fst_Name", "ab\"cd", {TT({281, 282})}, "abcd"),
        // pasted texts: too long for the box, then checked as what is left
        Eingefügt(F("Deg1", "1x5", {"T280", "T276"}, "")),
        Eingefügt(F("MSL", "123456", {"T295"}, "1234")),
        Eingefügt(F("Fst_Name", "Sendestation mit einem sehr langen Namen der nicht passt", {},
                    "Sendestation mit einem sehr langen Namen der nicht")),
        Eingefügt(F("Fst_Name", "Ost\"Turm", {TT({281, 282})}, "Ost"))),
    Fallname);

// ---------------------------------------------------------------- Enter chain and forward buttons

// The table of the form's boxes against the form: every box has its row, the row names the
// control the form knows by that box, the rows follow the tab order, and the Enter successors of
// every box are those of the form's chain (written out here).
TEST_F(EingabeFixture, JederKastenHatSeineZeileUndSeinSteuerelement) {
    Laden();
    // insert() reports false for a name that is already in the set, so two rows with the same name
    // fail.
    std::set<std::string> namen;
    for (size_t i = 0; i < KASTEN_ANZAHL; ++i) {
        const Kasten k = static_cast<Kasten>(i);
        const TKastenzeile& z = Kastenzeile(k);
        // The row looked up for an enum value must carry that same value, so a table that is out
        // of step with the enum shows up here.
        EXPECT_EQ(z.Wert, k) << i;
        EXPECT_TRUE(namen.insert(z.Name).second) << z.Name;
        // Has to be fatal, because the last check of the loop dereferences the pointer.
        ASSERT_NE(form->Feldbox(k), nullptr) << z.Name;
        EXPECT_EQ(form->Feldbox(k), W(z.Name)) << z.Name;
        EXPECT_EQ(form->Feldbox(k)->objectName().toStdString(), z.Name);
    }
    // the box after each row's box in the tab order (past the other controls) is the next row's
    std::set<QWidget*> kästen;
    for (const TKastenzeile& z : Kastentabelle) kästen.insert(form->Feldbox(z.Wert));
    for (size_t i = 1; i < Kastentabelle.size(); ++i) {
        // The focus chain also runs through labels, buttons and inner widgets, which the loop
        // below skips. The chain is a ring and contains the box it started from, so the search
        // ends even if no other box is found.
        QWidget* w = form->Feldbox(Kastentabelle[i - 1].Wert)->nextInFocusChain();
        while (!kästen.count(w)) w = w->nextInFocusChain();
        EXPECT_EQ(w, form->Feldbox(Kastentabelle[i].Wert)) << "after " << Kastentabelle[i - 1].Name;
    }
    // The pattern boxes form two short side branches, HCMH to AziE and HCMV to EleE, which both
    // lead back to BerMA. A null successor marks the end of a chain.
    const std::pair<const char*, const char*> kette[] = {
        {"Fst_Name", "Deg1"}, {"Deg1", "NSEW1"},  {"NSEW1", "Min1"},     {"Min1", "Sec1"},       {"Sec1", "Deg2"},
        {"Deg2", "NSEW2"},    {"NSEW2", "Min2"},  {"Min2", "Sec2"},      {"Sec2", "TxAh"},       {"TxAh", "RxAh"},
        {"RxAh", "MSL"},      {"MSL", "TxF"},     {"TxF", "TxLstg"},     {"TxLstg", "TxLD"},     {"TxLD", "KaDä"},
        {"KaDä", "AntGW"},    {"AntGW", "BezA"},  {"BezA", "BerMA"},     {"HCMH", "AziE"},       {"AziE", "BerMA"},
        {"HCMV", "EleE"},     {"EleE", "BerMA"},  {"BerMA", "TimeI"},    {"TimeI", "ErsteE"},    {"ErsteE", "ZweiteE"},
        {"ZweiteE", "DritteE"}, {"DritteE", "SetLE"}, {"SetLE", "WeiterB"}, {"KatH", nullptr}, {"KatV", nullptr},
        {"WeiterB", nullptr}};
    // Enter_Nachfolger() names the fixed neighbour whatever its state: after loading AziE is
    // hidden and WeiterB disabled, yet both are returned. Skipping such controls happens when
    // Enter is pressed, which the next test covers.
    for (auto [von, nach] : kette) EXPECT_EQ(form->Enter_Nachfolger(W(von)), nach ? W(nach) : nullptr) << von;
}

TEST_F(EingabeFixture, EnterFolgtDerKetteUndÜberspringtVerborgenesUndGesperrtes) {
    // Decimal minutes hide both seconds boxes and so give the chain something to skip.
    Programmeinstellungen.Minuten_Dezimal = 1;
    Laden();
    W("Fst_Name")->setFocus(Qt::TabFocusReason);
    Enter();
    EXPECT_EQ(Fokus(), W("Deg1"));
    W("Min1")->setFocus(Qt::TabFocusReason);
    Enter();
    EXPECT_EQ(Fokus(), W("Deg2"));  // the seconds box is hidden
    W("BezA")->setFocus(Qt::TabFocusReason);
    Enter();
    EXPECT_EQ(Fokus(), W("BerMA"));  // the pattern block is not in the chain
    Enter();
    EXPECT_EQ(Fokus(), W("TimeI"));
    W("HCMH")->show();
    W("AziE")->show();
    // The two boxes were shown directly and not by a click on AHHCM, which would also empty HCMH
    // and move the focus.
    W("HCMH")->setFocus(Qt::TabFocusReason);
    Enter();
    EXPECT_EQ(Fokus(), W("AziE"));
    Enter();
    EXPECT_EQ(Fokus(), W("BerMA"));
    Text_Setzen(W("BerMA"), "T55");
    // TimeI is hidden in this model, so Enter goes past it to the first threshold box.
    Enter();
    EXPECT_EQ(Fokus(), W("ErsteE"));
    // the empty degree boxes keep WeiterB disabled: Enter in SetLE stays
    W("SetLE")->setFocus(Qt::TabFocusReason);
    Enter();
    EXPECT_EQ(Fokus(), W("SetLE"));
    EXPECT_EQ(Text("SetLE"), "");  // the focus did not leave, so no default
}

TEST_F(EingabeFixture, EnterBeiDerZweitenStation) {
    Laufparameter.Anzahl_Funkstellen = 2;
    Laufparameter.Aktuelle_Funkstelle = 1;
    Laden();
    W("TxAh")->setFocus(Qt::TabFocusReason);
    Enter();
    // RxAh comes next in the chain but is locked at the second station.
    EXPECT_EQ(Fokus(), W("MSL"));
    W("BezA")->setFocus(Qt::TabFocusReason);
    Enter();
    // From BerMA to SetLE all successors are locked, and WeiterB is disabled as long as the degree
    // boxes are empty.
    EXPECT_EQ(Fokus(), W("BezA"));  // no later control can take the focus
    EXPECT_EQ(Text("BezA"), "");
    Tippen("Deg1", "50");
    Tippen("Deg2", "8");
    W("BezA")->setFocus(Qt::TabFocusReason);
    Enter();
    // Both degrees are now filled, so WeiterB is enabled and Enter reaches it past the six locked
    // boxes. This time BezA is really left and therefore takes its default E.
    EXPECT_EQ(Fokus(), W("WeiterB"));
    EXPECT_EQ(Text("BezA"), "E");
}

TEST_F(EingabeFixture, EnterFügtKeinenListeneintragEin) {
    Laden();
    // An editable combo box in Qt by default adds the typed text to its list on Enter. The counts
    // must stay as loaded, for a text that is refused, for an unknown one and for one already in
    // the list.
    Tippen("TimeI", "5");
    Enter();
    EXPECT_EQ(Kombi("TimeI")->count(), 3);
    Tippen("BerMA", "X");
    Enter();
    EXPECT_EQ(Kombi("BerMA")->count(), 2);
    Tippen("NSEW1", "N");
    Enter();
    EXPECT_EQ(Kombi("NSEW1")->count(), 2);
}

TEST_F(EingabeFixture, WeiterKnöpfeFolgenBeidenGradfeldern) {
    Laden();
    Tippen("Deg1", "50");
    EXPECT_FALSE(W("WeiterB")->isEnabled());
    Tippen("Deg2", "8");
    EXPECT_TRUE(W("WeiterB")->isEnabled());
    EXPECT_TRUE(W("InFuStB")->isEnabled());
    // Emptying one degree box is enough to disable both buttons, and it takes effect with the
    // change, before the box is left.
    Box("Deg2")->clear();
    EXPECT_FALSE(W("WeiterB")->isEnabled());
    EXPECT_FALSE(W("InFuStB")->isEnabled());
    Tippen("Deg2", "7");
    EXPECT_TRUE(W("WeiterB")->isEnabled());
}

TEST_F(EingabeFixture, FokusWähltDenGanzenText) {
    Laden();
    Tippen("TxAh", "125");
    Gehen_Nach("MSL");
    Gehen_Nach("TxAh");
    // With the whole text selected, the next key replaces it. Other tests rely on this when they
    // type into a filled box, for example a new code over 000ND00.
    EXPECT_EQ(Box("TxAh")->selectedText(), "125");
    Tippen("TxLD", "kw");
    Gehen_Nach("TxAh");
    Gehen_Nach("TxLD");
    EXPECT_EQ(Kombi("TxLD")->lineEdit()->selectedText(), "kW");
}

// ---------------------------------------------------------------- mended faults

TEST_F(EingabeFixture, AbgelehntesVerlassenHebtDenKlickAuf) {
    Laden();
    Tippen("Deg1", "50");
    Tippen("Deg2", "8");
    Tippen("TxF", "29");
    // The press moves the focus from TxF to the button. Leaving TxF refuses the 29, empties the
    // box and takes the focus back, and the click that caused it must then have no effect.
    Klicken("WeiterB");
    EXPECT_EQ(rek.Texte, Texte{"T298"});
    EXPECT_EQ(Text("TxF"), "");
    EXPECT_EQ(Fokus(), W("TxF"));
    EXPECT_EQ(Funkstelle.Breite_Grad[0], "");  // no commit
    // the next click, with nothing to reject, reaches the button: the commit takes the boxes and
    // stops at the terrain height (no data folder here)
    Klicken("WeiterB");
    // The refusal left the box empty, so this time leaving it fills in the default and nothing
    // stands in the way of the click.
    EXPECT_EQ(Text("TxF"), "150");
    EXPECT_EQ(Funkstelle.Breite_Grad[0], "50");
    // The recorder is not emptied between the clicks, so the message of the first one is still in
    // front.
    EXPECT_EQ(rek.Texte, (Texte{"T298", "T149\r\nT150T14)\r\nT151"}));
}

TEST_F(EingabeFixture, AbgelehntesVerlassenHebtAuchDenKlickAufEineOptionAuf) {
    Laden();
    Tippen("AntGW", "99");
    Klicken("AHHCM");
    EXPECT_EQ(rek.Texte, Texte{"T303"});
    // A radio button would normally check itself on the click. It has to stay unchecked here, and
    // its boxes hidden, or the form would show a choice that was never accepted.
    EXPECT_FALSE(qobject_cast<QRadioButton*>(W("AHHCM"))->isChecked());
    EXPECT_FALSE(W("HCMH")->isVisible());
    EXPECT_EQ(Fokus(), W("AntGW"));
}

TEST_F(EingabeFixture, FensterwechselIstKeinVerlassen) {
    Laden();
    // 29 is refused with T298 on a real leaving, so any of the following focus changes taken for
    // one would empty the box and leave a message.
    Tippen("TxF", "29");
    // a message box or another window taking the input, and a popup, are no leaving
    W("TxLstg")->setFocus(Qt::ActiveWindowFocusReason);
    W("TxF")->setFocus(Qt::ActiveWindowFocusReason);
    W("TxLstg")->setFocus(Qt::PopupFocusReason);
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_EQ(Text("TxF"), "29");
}

TEST_F(EingabeFixture, RiFuHältDenBezugAufIBeiJederArtDesFüllens) {
    Laden();
    // typing a model name other than the statistical one
    Tippen("BerMA", "R");
    // The first key is enough: a text other than that of the statistical model switches to the
    // RiFu model at once, without waiting for a list choice or for the box to be left.
    EXPECT_EQ(Laufparameter.Modellname, "RiFu Modell");
    EXPECT_EQ(Text("BezA"), "I");
    EXPECT_FALSE(W("BezA")->isEnabled());
    // code filling the box (last input, catalogue) and the clearing for the next station
    Text_Setzen(W("BezA"), "E");
    EXPECT_EQ(Text("BezA"), "I");
    Text_Setzen(W("BezA"), "");
    EXPECT_EQ(Text("BezA"), "I");
    // leaving the map display
    form->Felder_Leeren();
    EXPECT_EQ(Text("BezA"), "I");
    EXPECT_FALSE(W("BezA")->isEnabled());
    EXPECT_TRUE(rek.Texte.empty());
    // the statistical model frees the box and keeps its text
    Text_Setzen(W("BerMA"), "T54");
    EXPECT_TRUE(W("BezA")->isEnabled());
    EXPECT_EQ(Text("BezA"), "I");
    Text_Setzen(W("BezA"), "E");
    EXPECT_EQ(Text("BezA"), "E");
}

// Destroying the form is no leaving of the box that has the focus: no handler of the form may run
// while its members go (they would work on freed controls).
TEST_F(EingabeFixture, ZerstörtMitDemFokusInDerModellboxLäuftKeinHandler) {
    Laden();
    Tippen("BerMA", "R");
    Text_Setzen(W("BerMA"), "T55");  // a list entry: the box's line edit reports it when it loses the focus
    ASSERT_EQ(Fokus(), W("BerMA"));
    Laufparameter.Modellname = "";  // what the model switch would set again
    // Destroyed here and not in TearDown(), so the checks can follow while the records are still
    // filled. The later reset of the empty pointer does nothing.
    form.reset();
    EXPECT_EQ(Laufparameter.Modellname, "");
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(EingabeFixture, FelderLeerenBeimVerlassenDerAnzeige) {
    Laden();
    for (const char* n : {"Fst_Name", "Deg1", "Deg2", "Min1", "TxAh", "RxAh", "TxF", "KaDä", "ErsteE", "SetLE"})
        Text_Setzen(W(n), "1");
    Text_Setzen(W("TxLD"), "W");
    Text_Setzen(W("NSEW1"), "N");
    Text_Setzen(W("TimeI"), "50");
    Klicken("AHHCM");
    Tippen("HCMH", "123EA05");
    Text_Setzen(W("KatV"), "Yagi");
    // Messages raised while the boxes were being filled do not count; from here on the clearing
    // itself must stay silent.
    rek.Texte.clear();
    form->Felder_Leeren();
    for (const char* n : {"Fst_Name", "Deg1", "Deg2", "Min1", "TxAh", "RxAh", "TxF", "KaDä", "ErsteE", "SetLE",
                          "TxLD", "NSEW1", "BezA", "KatV"})
        EXPECT_EQ(Text(n), "") << n;
    // The time percentage and the model outlast the clearing, unlike the values of the station.
    EXPECT_EQ(Text("TimeI"), "50");
    EXPECT_EQ(Text("BerMA"), "T54");
    // The pattern groups are not left without a choice but go to AHR and AVR, which restore the
    // default code and direction and hide their boxes.
    EXPECT_TRUE(qobject_cast<QRadioButton*>(W("AHR"))->isChecked());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(W("AVR"))->isChecked());
    EXPECT_EQ(Text("HCMH"), "000ND00");
    EXPECT_EQ(Text("EleE"), "0.0");
    EXPECT_FALSE(W("HCMH")->isVisible());
    EXPECT_FALSE(W("WeiterB")->isEnabled());
    EXPECT_TRUE(rek.Texte.empty());
}

// ---------------------------------------------------------------- model switch

TEST_F(EingabeFixture, ModellwechselRechnetSchwellenUmUndZurück) {
    Laden();
    Tippen("ErsteE", "10");
    Tippen("ZweiteE", "20");
    Tippen("DritteE", "30");
    // The switch subtracts 145.8 from each threshold: 10 becomes 10 - 145.8 = -135.8 and 30
    // becomes -115.8.
    Text_Setzen(W("BerMA"), "T55");
    EXPECT_EQ(Text("ErsteE"), "-135.8");
    EXPECT_EQ(Text("ZweiteE"), "-125.8");
    EXPECT_EQ(Text("DritteE"), "-115.8");
    for (const char* l : {"SWT1", "SWT2", "SWT3"})
        EXPECT_EQ(qobject_cast<QLabel*>(W(l))->text(), QString::fromUtf8("dBW/m²"));
    EXPECT_EQ(Text("BezA"), "I");
    EXPECT_FALSE(W("BezA")->isEnabled());
    for (const char* n : {"ZeitWT", "TimeI", "PzT"}) EXPECT_FALSE(W(n)->isVisible());
    EXPECT_EQ(Laufparameter.Modellname, "RiFu Modell");

    Text_Setzen(W("BerMA"), "T54");
    // The way back adds 145.8 again. The result is written with one decimal place, so the typed 10
    // returns as 10.0.
    EXPECT_EQ(Text("ErsteE"), "10.0");
    EXPECT_EQ(Text("ZweiteE"), "20.0");
    EXPECT_EQ(Text("DritteE"), "30.0");
    EXPECT_EQ(qobject_cast<QLabel*>(W("SWT2"))->text(), QString::fromUtf8("dBµV/m"));
    EXPECT_TRUE(W("BezA")->isEnabled());
    EXPECT_EQ(Text("BezA"), "I");
    for (const char* n : {"ZeitWT", "TimeI", "PzT"}) EXPECT_TRUE(W(n)->isVisible());
    EXPECT_EQ(Laufparameter.Modellname, "Tervold Modell");
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(EingabeFixture, ModellwechselLässtGrenzwertUndLeereBoxen) {
    Laden();
    Text_Setzen(W("BerMA"), "T55");
    Tippen("ErsteE", "-120");
    // The focus stays in this box, so the value is not checked by a leaving, which would refuse
    // it.
    Tippen("ZweiteE", "-40");
    Text_Setzen(W("BerMA"), "T54");
    EXPECT_EQ(Text("ErsteE"), "25.8");
    // -40 + 145.8 = 105.8 lies above the range of the box, so the text is left as it is, while
    // -120 becomes 25.8. The empty third box stays empty and does not turn into a converted zero.
    EXPECT_EQ(Text("ZweiteE"), "-40");
    EXPECT_EQ(Text("DritteE"), "");
    Text_Setzen(W("BerMA"), "T55");
    EXPECT_EQ(Text("ErsteE"), "-120.0");
    // Switching back leaves this value alone as well, since -40 - 145.8 = -185.8 would be no
    // threshold of this model, while 25.8 returns to -120.0.
    EXPECT_EQ(Text("ZweiteE"), "-40");
}

TEST_F(EingabeFixture, ListenwahlBereinigtKommasVorDerUmrechnung) {
    Laden();
    auto* ber = Kombi("BerMA");
    // Chooses the row through the opened list, as a user would, so the signals of a list choice
    // are raised. Text_Setzen() would not cover that path.
    auto wählen = [&](int zeile) {
        ber->showPopup();
        ber->view()->setCurrentIndex(ber->model()->index(zeile, 0));
        QTest::keyClick(ber->view(), Qt::Key_Return);
    };
    wählen(1);
    EXPECT_EQ(Laufparameter.Modellname, "RiFu Modell");
    Tippen("ErsteE", "-135,8");
    EXPECT_EQ(Text("ErsteE"), "-135,8");  // not written back while typing
    wählen(0);
    EXPECT_EQ(Text("BerMA"), "T54");
    // The comma is turned into a point before the conversion: -135,8 is read as -135.8, and adding
    // 145.8 gives 10.0.
    EXPECT_EQ(Text("ErsteE"), "10.0");
    EXPECT_EQ(Laufparameter.Modellname, "Tervold Modell");
}

TEST_F(EingabeFixture, ModellboxGetipptUndVerlassen) {
    Laden();
    Tippen("BerMA", "Tervold Model");  // misspelt
    // What counts is whether the text matches the entry of the statistical model. Any other text
    // selects the RiFu model, and no message appears for it.
    EXPECT_EQ(Laufparameter.Modellname, "RiFu Modell");
    Kombi("BerMA")->lineEdit()->clear();
    Gehen_Nach("Fst_Name");
    // A model box left empty takes the statistical model as its default, and filling it in sets
    // the model name in the record again.
    EXPECT_EQ(Text("BerMA"), "T54");
    EXPECT_EQ(Laufparameter.Modellname, "Tervold Modell");
    // a model name that came in without the switch: text 145, box emptied, focus back
    W("BerMA")->setFocus(Qt::TabFocusReason);
    Laufparameter.Modellname = "Okumura";
    Gehen_Nach("Fst_Name");
    EXPECT_EQ(rek.Texte, Texte{"T145"});
    EXPECT_EQ(Text("BerMA"), "");
    // Emptying the box is itself a change of its text, and an empty text is not the statistical
    // model, so the switch runs once more and replaces the unknown name.
    EXPECT_EQ(Laufparameter.Modellname, "RiFu Modell");
    EXPECT_EQ(Fokus(), W("BerMA"));
}

TEST_F(EingabeFixture, ErklärungsknopfNachModell) {
    Laden();
    Klicken("BerMH");
    // Fatal, because the next line dereferences the window.
    ASSERT_NE(Eingabehilfe_Fenster("Berechnungsmodell_Hilfe"), nullptr);
    EXPECT_TRUE(Eingabehilfe_Fenster("Berechnungsmodell_Hilfe")->isVisible());
    Eingabehilfe_Fenster("Berechnungsmodell_Hilfe")->hide();
    Text_Setzen(W("BerMA"), "T55");
    Klicken("BerMH");
    ASSERT_NE(Eingabehilfe_Fenster("ErläuterungRiFu"), nullptr);
    EXPECT_TRUE(Eingabehilfe_Fenster("ErläuterungRiFu")->isVisible());
    Eingabehilfe_Fenster("ErläuterungRiFu")->hide();
    // The box still shows T55. The button goes by the name in the run record, so it finds no model
    // to explain and sends the user back to the box.
    Laufparameter.Modellname = "";
    Klicken("BerMH");
    EXPECT_EQ(rek.Texte, Texte{"T308"});
    EXPECT_EQ(Fokus(), W("BerMA"));
    // The help windows took the activation, so the form is made the active window again before the
    // test ends.
    Fenster_Aktivieren(form.get());
}

// ---------------------------------------------------------------- pattern choice

TEST_F(EingabeFixture, HcmOptionUndRundstrahlerSetzenCodeUndRichtung) {
    Laden();
    Klicken("AHHCM");
    EXPECT_TRUE(W("HCMH")->isVisible());
    EXPECT_TRUE(W("AziE")->isVisible());
    EXPECT_TRUE(W("AziT")->isVisible());
    EXPECT_FALSE(W("KatH")->isVisible());
    // Choosing the option empties the box for a new code and puts the focus there. Left empty, it
    // gets 000ND00 back.
    EXPECT_EQ(Text("HCMH"), "");
    EXPECT_EQ(Fokus(), W("HCMH"));
    Gehen_Nach("AziE");
    EXPECT_EQ(Text("HCMH"), "000ND00");
    Tippen("HCMH", "090ea10");
    Gehen_Nach("AziE");
    // Capitals are made when the box is left. The next code is still in small letters because the
    // focus has not moved yet.
    EXPECT_EQ(Text("HCMH"), "090EA10");
    Tippen("HCMH", "123ea056");
    // The code has seven characters, so the eighth key is refused and the rest stays as typed.
    EXPECT_EQ(rek.Texte, Texte{"T305"});
    EXPECT_EQ(Text("HCMH"), "123ea05");
    Tippen("AziE", "45");
    Klicken("AHR");
    EXPECT_EQ(Text("HCMH"), "000ND00");
    EXPECT_EQ(Text("AziE"), "0.0");
    for (const char* n : {"HCMH", "AziE", "AziT", "GradT1", "KatH"}) EXPECT_FALSE(W(n)->isVisible()) << n;
}

TEST_F(EingabeFixture, KatalogoptionÖffnetDenKatalogNurWennNichtCodeFüllt) {
    Laden();
    // Some text is needed to show that choosing the catalogue option empties the box.
    Text_Setzen(W("KatV"), "Alt");
    Klicken("AVKat");
    // Tells the catalogue which of the two patterns the choice is for: 1 for the vertical one, 0
    // for the horizontal one as checked below.
    EXPECT_EQ(Eingabesteuerung.Katalog_Vertikal, 1);
    EXPECT_EQ(Text("HCMV"), "");
    EXPECT_EQ(Text("KatV"), "");
    for (const char* n : {"EleE", "EleT", "GradT2", "EleH"}) EXPECT_TRUE(W(n)->isVisible()) << n;
    EXPECT_FALSE(W("HCMV")->isVisible());
    EXPECT_FALSE(W("KatV")->isVisible());
    ASSERT_TRUE(Antennenkatalog_Geladen());
    EXPECT_TRUE(Antennenkatalog_Fenster().isVisible());
    EXPECT_EQ(Antennenkatalog_Fenster().windowTitle(), "T241");
    // Hidden first, otherwise the last check of the test could not show that the window stays
    // closed.
    Antennenkatalog_Fenster().hide();
    Fenster_Aktivieren(form.get());

    // With this flag the option can be set by code without opening the window. The record still
    // changes to 0, so the rest of the handler runs.
    Eingabesteuerung.Katalogauswahl_Aus = JA;
    Option_Wählen(qobject_cast<QRadioButton*>(W("AHKat")));
    EXPECT_EQ(Eingabesteuerung.Katalog_Vertikal, 0);
    EXPECT_FALSE(Antennenkatalog_Fenster().isVisible());
}

TEST_F(EingabeFixture, OptionDurchCodeLäuftAuchWennSchonGewählt) {
    Laden();
    auto* ahr = qobject_cast<QRadioButton*>(W("AHR"));
    Option_Wählen(ahr);
    Text_Setzen(W("HCMH"), "ABC");
    // Checking a radio button that is already checked raises no toggled signal in Qt, so
    // Option_Wählen() has to reach the handler in another way. The restored code shows that it
    // did.
    Option_Wählen(ahr);
    EXPECT_EQ(Text("HCMH"), "000ND00");
    // the focus given by code (the catalogue window going back) selects the option
    Klicken("AHKat");
    Antennenkatalog_Fenster().hide();
    Fenster_Aktivieren(form.get());
    Tippen("AziE", "90");
    W("AHR")->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(ahr->isChecked());
    EXPECT_EQ(Text("AziE"), "0.0");
    EXPECT_FALSE(W("AziE")->isVisible());
}

TEST_F(EingabeFixture, RichtungsfelderPrüfenBereichUndLänge) {
    Laden();
    Klicken("AHHCM");
    // Both options are needed, since AziE and EleE are hidden until a pattern other than AHR or
    // AVR is chosen.
    Klicken("AVHCM");
    Tippen("AziE", "359.9");
    EXPECT_TRUE(rek.Texte.empty());
    Box("AziE")->clear();
    Tippen("AziE", "360");
    // 3 and 36 pass, and the last key makes 360, which is refused although 359.9 was accepted. The
    // box is then emptied.
    EXPECT_EQ(rek.Texte, Texte{"T306"});
    EXPECT_EQ(Text("AziE"), "");
    rek.Texte.clear();
    QGuiApplication::clipboard()->setText("123456");
    Box("AziE")->paste();
    // Two checks answer one paste: the text is too long and is cut, and what is left is still far
    // above 359.9, so the range check empties the box.
    EXPECT_EQ(rek.Texte, (Texte{"T293", "T306"}));
    EXPECT_EQ(Text("AziE"), "");
    rek.Texte.clear();
    Tippen("EleE", "-91");
    EXPECT_EQ(rek.Texte, Texte{"T307"});
    // -90 is the limit and is still allowed. It can be typed straight away because the refusal of
    // -91 emptied the box.
    Tippen("EleE", "-90");
    Gehen_Nach("AziE");
    EXPECT_EQ(Text("EleE"), "-90");
    // The default for an empty box is 0, while the option AHR writes 0.0.
    EXPECT_EQ(Text("AziE"), "0");  // left empty: its default
}

TEST_F(EingabeFixture, InfoknöpfeZeigenIhreZeilenUndFokussierenIhreBox) {
    Laden();
    Klicken("MSLH");
    EXPECT_EQ(rek.Texte.back(), TT({34, 35}));
    // This message has no title and adds nothing to Titel, which is why the list holds a single
    // entry after the second button.
    EXPECT_TRUE(rek.Titel.empty());
    EXPECT_EQ(Fokus(), W("MSL"));
    // EleH is hidden until a vertical pattern option is chosen.
    Klicken("AVHCM");
    Klicken("EleH");
    EXPECT_EQ(rek.Texte.back(), TT({50, 51}));
    EXPECT_EQ(rek.Titel, Texte{"T52"});
    EXPECT_EQ(Fokus(), W("EleE"));
    Klicken("SLH");
    // Written out because TT() cannot produce the blank line between the two blocks.
    EXPECT_EQ(rek.Texte.back(), "T80\r\nT81\r\nT82\r\n\r\nT83\r\nT84\r\nT85");
    EXPECT_EQ(rek.Titel.back(), "T79");
    EXPECT_EQ(Fokus(), W("SetLE"));
}

TEST_F(EingabeFixture, SeitenlängenInfoBeiDerZweitenStationBehältDenFokus) {
    Laufparameter.Anzahl_Funkstellen = 2;
    Laufparameter.Aktuelle_Funkstelle = 1;
    Laden();
    Klicken("SLH");
    EXPECT_EQ(rek.Titel, Texte{"T79"});
    // SetLE is locked at the second station and cannot take the focus, so it stays on the button
    // that was clicked.
    EXPECT_EQ(Fokus(), W("SLH"));
}

// ---------------------------------------------------------------- commands and menu

TEST_F(EingabeFixture, MenüUndKnöpfeÖffnenIhreFenster) {
    Laden();
    form->HCM2A->trigger();
    QWidget* picker = Antennen_FN_Fenster();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowTitle(), "T270");
    EXPECT_EQ(picker->findChild<QLabel*>("Label1")->text(), "T272");
    form->HCM2B->trigger();
    // Both menu entries share one window and only change its title and caption, so the pointer
    // fetched after the first entry is still used here.
    EXPECT_EQ(picker->windowTitle(), "T271");
    EXPECT_EQ(picker->findChild<QLabel*>("Label1")->text(), "T273");
    // the settings windows themselves
    struct { QAction* a; QWidget* fenster; } echt[] = {
        {form->KooFest, Einstellungen_Fenster()}, {form->AnzPix, AnzeigePixels_Fenster()},
        {form->PfadS, PfadEinstell_Fenster()}};
    for (auto& f : echt) {
        // Hidden first, so that a visible window afterwards is the work of the menu entry.
        f.fenster->hide();
        f.a->trigger();
        EXPECT_TRUE(f.fenster->isVisible()) << f.fenster->objectName().toStdString();
        f.fenster->hide();
    }
    // the help windows and the unit converter
    struct { QAction* a; std::function<QWidget*()> fenster; const char* titel; } t[] = {
        {form->Hilfe, [] { return Eingabehilfe_Fenster("HelpE"); }, "T344"},
        {form->Hilfe_Prg, [] { return Eingabehilfe_Fenster("Hilfe_Argument"); }, "T401"},
        {form->Umrechnungen, [] { return static_cast<QWidget*>(SP_FST_Fenster()); }, "T367"}};
    for (auto& f : t) {
        f.a->trigger();
        // Asked for after the trigger, since the window need not exist before. That is why the
        // table holds functions here and not pointers as in echt.
        QWidget* w = f.fenster();
        ASSERT_NE(w, nullptr) << f.titel;
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), f.titel);
        w->hide();
    }
    picker->hide();
    Fenster_Aktivieren(form.get());
    // an empty station catalogue
    Klicken("FuStKB");
    // The emptied records hold a catalogue count of 0, which leads to a message. A count of 2
    // alone is then enough to open the window.
    EXPECT_EQ(rek.Texte, Texte{"T264"});
    Funkstellenkatalog.Katalog_Anzahl = 2;
    Klicken("FuStKB");
    EXPECT_TRUE(Funkstellen_K_Fenster()->isVisible());
    EXPECT_EQ(Funkstellen_K_Fenster()->windowTitle(), "T260");
    Funkstellen_K_Fenster()->hide();
}

TEST_F(EingabeFixture, AbbruchBeendetDasProgrammSofort) {
    Laden();
    // Each statement runs in a child process of its own, so the form is still there for the menu
    // entry after the button has ended its process.
    EXPECT_EXIT(Klicken("Abbruch"), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(form->EingabeDateiBeenden->trigger(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
