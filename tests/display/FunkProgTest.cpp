// The map window on a 1024 x 768 screen: layout, panel, legend, scale, menus, placement, leaving.
#include "display/ui/FunkProg.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "platform/ui/Bildfeld.h"
#include "platform/ui/Fensteraktivierung.h"
#include "run/Ergebnisdateien.h"

#include "Kartenfenster_Umgebung.h"
#include "../Warten.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>

namespace {

// Decodes a literal as UTF-8 explicitly, for expected texts with characters outside ASCII such as
// the degree sign or ü.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Coordinates are relative to the parent widget. The ASSERT leaves just this helper, not the
// calling test, so a null widget is reported here and the caller runs on; the object name in the
// failure text tells which of many similar labels is off.
void Geometrie(QWidget* w, int x, int y, int breite, int höhe) {
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(x, y, breite, höhe)) << w->objectName().toStdString();
}

// The colour comes from the widget's palette, not from painted pixels, so the colour checks do not
// depend on what has been drawn so far.
QColor Hintergrund(QWidget* w) { return w->palette().color(QPalette::Window); }
QColor Vordergrund(QWidget* w) { return w->palette().color(QPalette::WindowText); }

// qRgb yields opaque black and the comparison is exact, so a transparent, grey or smoothed pixel
// counts as not set. The line checks below therefore expect hard edges without antialiasing.
bool Gesetzt(const QImage& b, int x, int y) { return b.pixel(x, y) == qRgb(0, 0, 0); }

using FunkProgFenster = Kartenfenster_Test;

// The expected rectangles are fractions of the 1024 x 737 window, rounded to pixels: LabProgN
// starts at 0.25 x 1024 = 256 and is 0.3 x 1024 = 307 wide. Captions are compared as T and a
// number, which ties a label to one text entry and not to a wording.
TEST_F(FunkProgFenster, LoadSizesTheWindowAndTheTitleLine) {
    // The window has to be on screen before the visibility checks below, because isVisible() is
    // false for a child whose window is hidden, whatever the child's own state.
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    EXPECT_EQ(f->size(), QSize(1024, 737));
    EXPECT_EQ(f->pos(), QPoint(0, 0));
    EXPECT_FALSE(f->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f->windowFlags() & Qt::WindowSystemMenuHint);

    Geometrie(f->LabProgN, 256, 5, 307, 22);
    Geometrie(f->VLab, 594, 7, 154, 18);
    Geometrie(f->VNLab, 758, 7, 102, 18);
    Geometrie(f->LabTxN, 10, 31, 205, 18);
    Geometrie(f->FPTxNam, 215, 31, 799, 18);
    EXPECT_EQ(f->LabProgN->text(), "T103");
    EXPECT_EQ(f->VLab->text(), "T21");
    EXPECT_EQ(f->VNLab->text(), "5.19");
    EXPECT_EQ(f->LabTxN->text(), "T104");
    EXPECT_EQ(f->FPTxNam->text(), "Sender Nord");
    EXPECT_EQ(Vordergrund(f->FPTxNam), QColor(180, 0, 0));

    EXPECT_EQ(f->LabProgN->font().pointSize(), 10);
    EXPECT_TRUE(f->LabProgN->font().bold());
    EXPECT_EQ(f->VLab->font().pointSize(), 9);
    EXPECT_TRUE(f->LabTxKoo->font().bold());
    EXPECT_FALSE(f->LabSePos->font().bold());  // keeps its design font, only the size
    EXPECT_EQ(f->LabSePos->font().pointSize(), 9);

    // one-station mode: the position choice, no counter, no graticule labels, no map picture
    EXPECT_TRUE(f->LabSePos->isVisible());
    EXPECT_TRUE(f->SePosM->isVisible());
    EXPECT_TRUE(f->SePosW->isVisible());
    EXPECT_FALSE(f->LabZähler->isVisible());
    EXPECT_FALSE(f->PictFst->isVisible());
    EXPECT_FALSE(f->LabSePosMan->isVisible());
    // The three choices stand at 0.40, 0.45 and 0.50 of the height: 294.8, 331.65 and 368.5 become
    // 295, 332 and 369. With 29 px of height that leaves 8 px between one and the next.
    Geometrie(f->LabSePos, 143, 295, 512, 29);
    Geometrie(f->SePosM, 143, 332, 512, 29);
    Geometrie(f->SePosW, 143, 369, 512, 29);
    EXPECT_EQ(f->LabSePos->text(), "T105");
    EXPECT_EQ(f->SePosM->text(), "T106");
    EXPECT_EQ(f->SePosW->text(), "T107");
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(f->LabNS[i]->isVisible());
        EXPECT_FALSE(f->LabEWU[i]->isVisible());
        EXPECT_FALSE(f->LabEWO[i]->isVisible());
    }
}

TEST_F(FunkProgFenster, MenuCaptionsComeFromTheTexts) {
    // No FunkProg_Zeigen() here: FunkProg_Fenster() alone loads the window, and the captions are
    // in place from then on. Submenus answer with title(), single menu points with text().
    FunkProg* f = FunkProg_Fenster();
    EXPECT_EQ(f->Prg->title(), "T89");
    EXPECT_EQ(f->PEnd->text(), "T90");
    EXPECT_EQ(f->FPBD->title(), "T91");
    EXPECT_EQ(f->BDRU->text(), "T92");
    EXPECT_EQ(f->BSPU->text(), "T93");
    EXPECT_EQ(f->InWW->text(), "T94");
    EXPECT_EQ(f->Darst->text(), "T95");
    EXPECT_EQ(f->Farben->text(), "T96");
    EXPECT_EQ(f->Schwellen->text(), "T97");
    EXPECT_EQ(f->VKrei->text(), "T98");
    EXPECT_EQ(f->FPHelp->text(), "T18");
    EXPECT_EQ(f->NeuEin->title(), "T99");
    EXPECT_EQ(f->EineNeu->text(), "T100");
    EXPECT_EQ(f->Mehr->text(), "T101");
    EXPECT_EQ(f->Bilderwahl->text(), "T102");
}

TEST_F(FunkProgFenster, SeveralStationsShowTheCounterInstead) {
    Laufparameter.Anzahl_Funkstellen = 3;
    // The station index counts from 0 and the counter from 1, so index 1 shows as "T22 2" and
    // picks Funkstelle_Name[1]. The values are set before the window is shown, as the layout is
    // chosen from them then.
    Laufparameter.Aktuelle_Funkstelle = 1;
    Funkstelle.Funkstelle_Name[1] = "Zweiter";
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    EXPECT_FALSE(f->LabSePos->isVisible());
    EXPECT_FALSE(f->SePosM->isVisible());
    EXPECT_FALSE(f->SePosW->isVisible());
    EXPECT_TRUE(f->LabZähler->isVisible());
    Geometrie(f->LabZähler, 10, 5, 102, 18);
    EXPECT_EQ(f->LabZähler->text(), "T22 2");
    EXPECT_EQ(f->FPTxNam->text(), "Zweiter");
}

TEST_F(FunkProgFenster, PanelRowsStandAtTheirFractions) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    // The number 737 has two meanings in this file: here it is the panel's left edge, 0.72 x 1024
    // = 737.28; in the row calculations it is the height of the window. A change of one does not
    // imply a change of the other.
    EXPECT_EQ(Bildschirmmaße.Tafel_Links, 737);

    Geometrie(f->LabTxKt, 737, 74, 276, 18);
    Geometrie(f->LabTxKoo, 737, 92, 276, 18);
    EXPECT_EQ(f->LabTxKt->text(), "T108");
    EXPECT_EQ(f->LabTxKoo->text(), Q("52° 30' 15.5\" N   013° 24' 00.0\" E"));
    EXPECT_TRUE(f->LabTxKoo->isVisible());

    // headings: 0.27 W wide; rows: title 0.13 W, value at T + 0.13 W, 0.14 W wide; all 0.025 H high
    struct Zeile {
        QLabel* titel;
        int oben;  // fraction x 737, nearest pixel
        const char* titeltext;
        // Null marks a heading. Such a row has no value column, and its title takes the full 276
        // px in place of 133.
        QLabel* wert;
        const char* werttext;
    } zeilen[] = {
        {f->LabAntH, 113, "T110", nullptr, nullptr},          // 0.153
        {f->LabTxAhT, 131, "T111", f->LabTxAhW, "37"},        // 0.178
        {f->LabRxAhT, 150, "T112", f->LabRxAhW, "10"},        // 0.203
        {f->LabMSLTxt, 170, "T113", nullptr, nullptr},        // 0.231
        {f->LabMSLET, 189, "T114", f->LabMSLEW, ""},          // 0.256
        {f->LabMSLDT, 207, "T115", f->LabMSLDW, "48"},        // 0.281
        {f->LabFreT, 228, "T116", f->LabFreW, "98.5"},        // 0.309
        {f->LabLstgT, 248, "T117", f->LabLstgW, "10 kW"},     // 0.337
        {f->LabKaDT, 269, "T118", f->LabKaDW, "1.5"},         // 0.365
        {f->LabAGwT, 290, "T119", f->LabAGwW, "6"},           // 0.393
        {f->LabHoAntTÜT, 310, "T120", nullptr, nullptr},      // 0.421
        {f->LabHATT, 329, "T121", f->LabHAntW, "10EA03P"},    // 0.446
        {f->LabAzimT, 347, "T123", f->LabAzimW, "120.5"},     // 0.471
        {f->LabVAntÜT, 368, "T124", nullptr, nullptr},        // 0.499
        {f->LabVATT, 388, "T122", f->LabVAntW, "Dipolfeld4"}, // 0.527
        {f->LabElevT, 407, "T125", f->LabElevW, "-2"},        // 0.552
        {f->LabOpt1T, 427, "T126", f->LabOpt1W, "50"},        // 0.58
    };
    // Title and value share a row without a gap: 737 + 133 = 870 is where the value starts, and
    // 870 + 143 = 1013 is also where a 276 px heading ends.
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.titeltext);
        // The titles of the two pattern rows are not fixed. Here the horizontal one reads T121 and
        // the vertical one T122, but with an HCM code the vertical one reads T121 too, as
        // PatternRowsFollowEachPlanesKind shows.
        EXPECT_EQ(z.titel->text(), z.titeltext);
        EXPECT_TRUE(z.titel->isVisible());
        if (!z.wert) {
            Geometrie(z.titel, 737, z.oben, 276, 18);
            continue;
        }
        Geometrie(z.titel, 737, z.oben, 133, 18);
        Geometrie(z.wert, 870, z.oben, 143, 18);
        EXPECT_EQ(z.wert->text(), z.werttext);
        // This holds for an empty value as well: row T114 has the text "" and its value label
        // still counts as visible.
        EXPECT_TRUE(z.wert->isVisible());
        EXPECT_EQ(Vordergrund(z.wert), QColor(180, 0, 0));
        // The configured colour is meant for values; the titles keep the window's own text colour.
        EXPECT_EQ(Vordergrund(z.titel), f->palette().color(QPalette::WindowText));
    }

    // a new colour for the panel text shows at the next activation
    Programmeinstellungen.Farbtabelle[0][2] = 90;
    // Row 0 of the colour table holds the panel text colour as red, green, blue, so setting
    // element 2 to 90 turns 180,0,0 into 180,0,90. Form_Activate() is called directly, which
    // spares the test a real change of focus.
    f->Form_Activate();
    EXPECT_EQ(Vordergrund(f->LabFreW), QColor(180, 0, 90));
    EXPECT_EQ(Vordergrund(f->FPTxNam), QColor(180, 0, 90));
    EXPECT_EQ(Vordergrund(f->LabTxKoo), QColor(180, 0, 90));
}

// A station name is shown as it was typed or read, never as markup; so is every label's text.
TEST_F(FunkProgFenster, NamesAndTextsAreShownAsPlainText) {
    // Qt's automatic format detection would take this name for rich text, hide the tags and try to
    // load the picture. It has to be in the record before the window is shown.
    Funkstelle.Funkstelle_Name[0] = "<img src='x.png'><b>Nord</b>";
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->FPTxNam->text(), "<img src='x.png'><b>Nord</b>");
    EXPECT_EQ(f->FPTxNam->textFormat(), Qt::PlainText);
    // A QLabel starts out as Qt::AutoText, so a label added to the window later without the plain
    // format makes this loop fail and is named in the message.
    for (QLabel* l : f->findChildren<QLabel*>()) EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
    // a label of any other window as well
    QLabel anderes(QStringLiteral("<i>Kanal 5</i>"));
    // This label belongs to no window of the program and sets no format itself. The check comes
    // after show(), so the plain format has to be in force by then, not already at construction.
    anderes.show();
    EXPECT_EQ(anderes.textFormat(), Qt::PlainText);
    // As markup the label would need about the width of "Kanal 5"; with the tags shown as
    // characters it needs more. This proves that the size follows the plain format too, so the
    // text is not cut off.
    EXPECT_GT(anderes.sizeHint().width(), QFontMetrics(anderes.font()).horizontalAdvance(QStringLiteral("Kanal 5")));
}

// The two planes are judged separately: ND in the horizontal plane reduces its rows to the title
// T44 and hides the pattern value and both azimuth labels, while the vertical plane shows its HCM
// code and the elevation.
TEST_F(FunkProgFenster, PatternRowsFollowEachPlanesKind) {
    Funkstelle.Diagrammart_Horizontal[0] = "ND";
    Funkstelle.Diagrammart_Vertikal[0] = "HCM";
    Funkstelle.HCM_Code_Vertikal[0] = "05EB10S";
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    EXPECT_EQ(f->LabHATT->text(), "T44");
    EXPECT_FALSE(f->LabHAntW->isVisible());
    EXPECT_FALSE(f->LabAzimT->isVisible());
    EXPECT_FALSE(f->LabAzimW->isVisible());
    EXPECT_EQ(f->LabVATT->text(), "T121");
    EXPECT_TRUE(f->LabVAntW->isVisible());
    EXPECT_EQ(f->LabVAntW->text(), "05EB10S");
    EXPECT_TRUE(f->LabElevW->isVisible());
    EXPECT_EQ(f->LabElevW->text(), "-2");

    // a kind the panel does not know leaves title and value, but shows the angle
    Funkstelle.Diagrammart_Horizontal[0] = "?";
    // The angle differs from the one used so far, so the check below also proves that the value is
    // read again and not merely made visible.
    Funkstelle.Antennen_Azimut_Text[0] = "33";
    f->Form_Activate();
    // T44 and the hidden value are left over from the ND activation above. This check therefore
    // depends on the order of the two activations in this test.
    EXPECT_EQ(f->LabHATT->text(), "T44");
    EXPECT_FALSE(f->LabHAntW->isVisible());
    EXPECT_TRUE(f->LabAzimW->isVisible());
    EXPECT_EQ(f->LabAzimW->text(), "33");
}

TEST_F(FunkProgFenster, TimePercentageRowOnlyForTheTervoldModel) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    EXPECT_TRUE(f->LabOpt1T->isVisible());
    // The row has to be hidden by the next activation, not just left out when the window is built,
    // since the model can change while the same window stays loaded.
    Laufparameter.Modellname = MODELL_RIFU;
    f->Form_Activate();
    EXPECT_FALSE(f->LabOpt1T->isVisible());
    EXPECT_FALSE(f->LabOpt1W->isVisible());
    EXPECT_EQ(f->LabSchwÜ->text(), "T128");
}

TEST_F(FunkProgFenster, LegendRowsWithTheirColoursForBothModelsAndInterference) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    Geometrie(f->LabSchwÜ, 737, 468, 276, 18);
    EXPECT_EQ(f->LabSchwÜ->text(), "T127");

    QLabel* texte[] = {f->LabKleinste, f->LabMittlere, f->LabZweite, f->LabGrößte};
    QFrame* kästen[] = {f->Kleinste, f->Mittlere, f->Zweite, f->Größte};
    const int oben[] = {494, 520, 545, 571};  // 0.67, 0.705, 0.74, 0.775 of 737
    // Three thresholds make four classes, so the first one appears twice: T129 30 for what lies
    // below it and T130 30 for the class that starts there. The next two rows start at 48.5 and
    // 66.
    const char* tervold[] = {"T129 30", "T130 30", "T130 48.5", "T130 66"};
    const QColor farben[] = {QColor(180, 180, 180), QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};
    for (int i = 0; i < 4; ++i) {
        Geometrie(texte[i], 737, oben[i], 133, 18);
        // The boxes begin in the value column at 870. With 22 px they are taller than the 18 px
        // labels but still fit the row distance of 25 to 26 px.
        Geometrie(kästen[i], 870, oben[i], 22, 22);
        EXPECT_EQ(texte[i]->text(), tervold[i]);
        // The boxes are disabled, and a disabled widget's palette() answers from its Disabled
        // colour group. The class colour must be set for that group as well, or this comparison
        // reads some other colour.
        EXPECT_EQ(Hintergrund(kästen[i]), farben[i]);
        EXPECT_FALSE(kästen[i]->isEnabled());
    }

    Laufparameter.Modellname = MODELL_RIFU;
    Laufparameter.Schwelle1_Text = "-120";
    Laufparameter.Schwelle2_Text = "-100";
    Laufparameter.Schwelle3_Text = "-80";
    f->Form_Activate();
    EXPECT_EQ(f->LabSchwÜ->text(), "T128");
    EXPECT_EQ(f->LabKleinste->text(), "T129 -120");
    EXPECT_EQ(f->LabGrößte->text(), "T130 -80");

    // the interference view: three classes, row 4 hidden; the station labels stay as they were
    Laufparameter.Aktuelle_Funkstelle = -2;
    // Written by hand so that an untouched label can be told from one filled again. The index -2
    // belongs to no station record, so the activation must not read a name with it.
    f->FPTxNam->setText(QStringLiteral("T131"));
    f->Form_Activate();
    EXPECT_EQ(f->LabSchwÜ->text(), "T131");
    EXPECT_EQ(f->LabKleinste->text(), "T132");
    // The boxes keep their places but change meaning: the first turns from grey to green, the
    // second stays red and the third turns from yellow to grey. Text and colour have to be
    // switched together.
    EXPECT_EQ(Hintergrund(f->Kleinste), QColor(0, 255, 0));
    EXPECT_EQ(f->LabMittlere->text(), "T133");
    EXPECT_EQ(Hintergrund(f->Mittlere), QColor(255, 0, 0));
    EXPECT_EQ(f->LabZweite->text(), "T498");
    EXPECT_EQ(Hintergrund(f->Zweite), QColor(180, 180, 180));
    EXPECT_FALSE(f->LabGrößte->isVisible());
    EXPECT_FALSE(f->Größte->isVisible());
    EXPECT_EQ(f->FPTxNam->text(), "T131");
    // The station fields are not treated alike in this view: the coordinates are emptied, while
    // the antenna height on the next line keeps the value of the last station shown.
    EXPECT_EQ(f->LabTxKoo->text(), "");
    EXPECT_EQ(f->LabTxAhW->text(), "37");

    // back in a station view row 4 comes back
    Laufparameter.Aktuelle_Funkstelle = 0;
    // Index 0 is a station again. Row 4 was hidden explicitly, so this activation has to show it
    // explicitly; setting its text and colour would not be enough.
    f->Form_Activate();
    EXPECT_TRUE(f->LabGrößte->isVisible());
    EXPECT_TRUE(f->Größte->isVisible());
    EXPECT_EQ(f->LabSchwÜ->text(), "T128");
}

TEST_F(FunkProgFenster, FrameAndScaleBarOnTheSurface) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    Geometrie(f->LabMaßstab, 737, 615, 276, 18);  // 0.835 H
    EXPECT_EQ(f->LabMaßstab->text(), "T134 20 km");

    // Bildschirm() gives the surface's picture without the labels lying on it, so the text of the
    // panel cannot disturb the pixel checks.
    QImage b = f->Fläche->Bildschirm();
    // frame on all four edges of 61/74/717/663, nothing just inside
    for (auto [x, y] : {std::pair{61, 74}, {61, 300}, {61, 663}, {400, 663}, {717, 663}, {717, 300}, {717, 74}, {400, 74}})
        EXPECT_TRUE(Gesetzt(b, x, y)) << x << "," << y;
    // One pixel further in, the picture is empty on the left and at the bottom, so the frame line
    // does not grow into the map area.
    EXPECT_FALSE(Gesetzt(b, 62, 300));
    EXPECT_FALSE(Gesetzt(b, 400, 662));
    // bar at row 641 from 737 to 868 (131 px for 20 km), ticks from row 636 to 646
    for (int x = 737; x <= 868; ++x) EXPECT_TRUE(Gesetzt(b, x, 641)) << x;
    // The bar includes both of its end columns: 737 + 131 = 868 is still black and 869 is not. The
    // length fits a side of 100 km on the 656 px wide frame, 656 x 20 / 100 = 131.2.
    EXPECT_FALSE(Gesetzt(b, 736, 641));
    EXPECT_FALSE(Gesetzt(b, 869, 641));
    for (int x : {737, 868}) {
        for (int y = 636; y <= 646; ++y) EXPECT_TRUE(Gesetzt(b, x, y)) << x << "," << y;
        EXPECT_FALSE(Gesetzt(b, x, 635));
        EXPECT_FALSE(Gesetzt(b, x, 647));
    }
    // The row above the bar is empty between the ticks, so the bar is a single pixel thick.
    EXPECT_FALSE(Gesetzt(b, 800, 640));

    // a new side length replaces the bar; nothing of the old one stays
    Laufparameter.Seitenlänge_Text = "30";
    f->Form_Activate();
    // The image is held by value and does not follow later drawing, so it has to be fetched again
    // after the activation.
    b = f->Fläche->Bildschirm();
    EXPECT_EQ(f->LabMaßstab->text(), "T134 10 km");
    // With a side of 30 km, 10 km take 656 x 10 / 30 = 218.67 px, and the right tick is expected
    // at 737 + 218 = 955.
    EXPECT_TRUE(Gesetzt(b, 955, 641));
    EXPECT_TRUE(Gesetzt(b, 955, 636));
    // Checked at the top of the old right tick and not on row 641, because the new bar from 737 to
    // 955 runs through column 868 and would hide a leftover there.
    EXPECT_FALSE(Gesetzt(b, 868, 636));

    // the frame and bar survive a repaint of the window
    f->Fläche->Refresh();
    // grab() has the widget paint itself, so lines that were drawn once but not kept for
    // repainting would be missing here. The conversion to RGB32 makes the pixels opaque, which the
    // exact comparison in Gesetzt needs.
    const QImage gemalt = f->Fläche->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(Gesetzt(gemalt, 61, 300));
    // Column 900 lies beyond the end of the old bar at 868, so a black pixel here belongs to the
    // new one.
    EXPECT_TRUE(Gesetzt(gemalt, 900, 641));
}

TEST_F(FunkProgFenster, SideLengthZeroHidesScaleTextAndBar) {
    // A side of 0 gives no scale to compute. The label and the bar then have to be missing
    // together, while the frame, which does not depend on the side length, is still drawn.
    Laufparameter.Seitenlänge_Text = "0";
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    EXPECT_FALSE(f->LabMaßstab->isVisible());
    const QImage b = f->Fläche->Bildschirm();
    for (int x = 737; x < 1003; ++x) EXPECT_FALSE(Gesetzt(b, x, 641)) << x;
    EXPECT_TRUE(Gesetzt(b, 61, 300));  // the frame stays
}

TEST_F(FunkProgFenster, DocumentMenuFollowsTheTemplateAtEveryActivation) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    EXPECT_FALSE(f->InWW->isEnabled());
    // The temporary stream is closed at the end of this statement, so the file is there before the
    // activation. A single character as content is enough to enable the menu point.
    std::ofstream(ordner.Pfad("Quor.dotx")) << "x";
    f->Form_Activate();
    EXPECT_TRUE(f->InWW->isEnabled());
    std::filesystem::remove(ordner.Pfad("Quor.dotx"));
    f->Form_Activate();
    EXPECT_FALSE(f->InWW->isEnabled());
}

TEST_F(FunkProgFenster, CentreChoicePlacesTheStationHalvesToEven) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    QTest::mouseClick(f->SePosM, Qt::LeftButton);
    // Positions count from the frame's upper left corner, not from the window's: the frame runs
    // from 61 to 717, and (717 - 61) / 2 = 328.
    EXPECT_EQ(Funkstelle.Sender_X[0], 328);
    // A half goes to the even neighbour, so 294.5 becomes 294; rounding halves up would give 295
    // and put the station one row lower.
    EXPECT_EQ(Funkstelle.Sender_Y[0], 294);  // 589 / 2 = 294.5
    EXPECT_FALSE(f->LabSePos->isVisible());
    EXPECT_FALSE(f->SePosM->isVisible());
    EXPECT_FALSE(f->SePosW->isVisible());
    EXPECT_EQ(Laufstarts, 1);
}

// The prompt stands on the frame's bottom line; what the user sees there (the surface with its
// labels on top) keeps the whole line.
TEST_F(FunkProgFenster, PromptLeavesTheBottomLineOfTheFrame) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    // Only this choice brings up the prompt; the centre choice starts the run at once.
    QTest::mouseClick(f->SePosW, Qt::LeftButton);
    ASSERT_TRUE(f->LabSePosMan->isVisible());
    ASSERT_EQ(f->LabSePosMan->y(), 663);
    // grab() on the surface includes its child labels, which Bildschirm() does not. The prompt
    // could cover the line on screen while the stored picture still looks complete.
    const QImage sicht = f->Fläche->grab().toImage();
    // ASSERT stops at the first gap; EXPECT could report the same covered line several hundred
    // times.
    for (int x = 61; x <= 717; ++x) ASSERT_TRUE(Gesetzt(sicht, x, 663)) << x;
    EXPECT_FALSE(Gesetzt(sicht, 400, 662));
}

TEST_F(FunkProgFenster, ClickedPositionInsideTheFrameOnly) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    // before the choice a click does nothing
    QTest::mouseClick(f->Fläche, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(Laufstarts, 0);

    QTest::mouseClick(f->SePosW, Qt::LeftButton);
    EXPECT_FALSE(f->SePosM->isVisible());
    EXPECT_TRUE(f->LabSePosMan->isVisible());
    EXPECT_EQ(f->LabSePosMan->text(), "T109");
    Geometrie(f->LabSePosMan, 102, 663, 819, 29);
    // These flags use -1 for set and 0 for clear. Both are set while the window waits for the
    // click, and both are cleared once a position has been taken.
    EXPECT_EQ(Anzeigezustand.Positionswahl, -1);
    EXPECT_EQ(Anzeigezustand.Positionswahl_Maus, -1);

    // The first four points lie exactly on the frame lines, the last two outside. The lines
    // themselves do not count as map, so valid columns are 62 to 716 and valid rows 75 to 662.
    for (QPoint p : {QPoint(61, 300), QPoint(717, 300), QPoint(300, 74), QPoint(300, 663), QPoint(20, 20), QPoint(900, 300)}) {
        QTest::mouseClick(f->Fläche, Qt::LeftButton, {}, p);
        EXPECT_EQ(Laufstarts, 0) << p.x() << "," << p.y();
    }
    EXPECT_TRUE(f->LabSePosMan->isVisible());

    // the right button places the station as well
    QTest::mouseClick(f->Fläche, Qt::RightButton, {}, QPoint(62, 75));
    // This is the smallest position that can be taken: 62 - 61 = 1 and 75 - 74 = 1. A result of 0
    // cannot come from a click, because it would lie on the frame line.
    EXPECT_EQ(Funkstelle.Sender_X[0], 1);
    EXPECT_EQ(Funkstelle.Sender_Y[0], 1);
    EXPECT_EQ(Anzeigezustand.Positionswahl, 0);
    EXPECT_EQ(Anzeigezustand.Positionswahl_Maus, 0);
    EXPECT_FALSE(f->LabSePosMan->isVisible());
    EXPECT_EQ(Laufstarts, 1);
    // Once the position is taken and the run has started, the menu point for a new single input is
    // locked.
    EXPECT_FALSE(f->EineNeu->isEnabled());

    // taken once: a further click starts nothing
    QTest::mouseClick(f->Fläche, Qt::LeftButton, {}, QPoint(400, 400));
    EXPECT_EQ(Laufstarts, 1);
    // A second acceptance would have stored 400 - 61 = 339 here.
    EXPECT_EQ(Funkstelle.Sender_X[0], 1);
}

TEST_F(FunkProgFenster, DarstWithoutTheValuesPictureShowsTheMessage) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    EXPECT_FALSE(f->Darst->isEnabled());
    // The menu point starts out disabled, and trigger() on a disabled QAction does nothing.
    // Without this call the test would see neither message nor dialog.
    Kartenmenüs_Darstellung_Fertig(0);
    const std::string pfad = Pfade.Ergebnispfad + "/Quor_00_values.BMP";
    f->Darst->trigger();
    ASSERT_EQ(meldungen.Texte.size(), 1u);
    EXPECT_EQ(meldungen.Texte[0], "T324\r\n" + pfad + "\r\nT325");
    EXPECT_EQ(Sichtbares_Fenster("DarstAusw"), nullptr);

    // Two bytes are enough for the dialog to open, so at this stage the presence of the file
    // decides and not its content.
    std::ofstream(pfad) << "BM";
    f->Darst->trigger();
    EXPECT_EQ(meldungen.Texte.size(), 1u);
    QWidget* d = Sichtbares_Fenster("DarstAusw");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "T165");

    // strongest-value view in JPEG: its own picture is looked for
    Kartendialoge_Verbergen();
    Laufparameter.Aktuelle_Funkstelle = -1;
    // Format 2 changes the extension to JPG, and the index -1 changes the name to the sum picture.
    // The BMP file created above still exists, so the second message proves that view and format
    // are both taken into account.
    Programmeinstellungen.Bildformat = 2;
    f->Darst->trigger();
    ASSERT_EQ(meldungen.Texte.size(), 2u);
    EXPECT_EQ(meldungen.Texte[1], "T324\r\n" + Pfade.Ergebnispfad + "/QUOR_sum_values.JPG\r\nT325");
}

TEST_F(FunkProgFenster, MenusOpenTheirDialogs) {
    Anzeigezustand.Ergebnis_Fertig = -1;  // the threshold dialog refuses to open without a result
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    struct Fall {
        QAction* punkt;
        const char* fenster;
        const char* titel;
    } fälle[] = {
        {f->Farben, "FarbEF", "T96"},       {f->Schwellen, "Neue_Schwellen", "T214"}, {f->VKrei, "RadiusE", "T98"},
        {f->FPHelp, "FuProH", "T18"},       {f->Bilderwahl, "Wahl_Bilder", "T102"},  {f->BSPU, "PictFN", ""},
    };
    for (const Fall& fall : fälle) {
        // trigger() is without effect on a disabled action. Enabling each point by force keeps
        // this test to the link between menu point and dialog and leaves out the rules for when a
        // point is available.
        fall.punkt->setEnabled(true);
        fall.punkt->trigger();
        QWidget* w = Sichtbares_Fenster(fall.fenster);
        ASSERT_NE(w, nullptr) << fall.fenster;
        EXPECT_EQ(w->windowTitle(), fall.titel);
    }
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(FunkProgFenster, NewSingleInputLeavesTheDisplay) {
    FunkProg_Zeigen();
    // QPointer turns null when the object is destroyed. The test needs this to tell the unloaded
    // but still existing window from the deleted one.
    QPointer<FunkProg> f = FunkProg_Fenster();
    f->Farben->trigger();
    ASSERT_NE(Sichtbares_Fenster("FarbEF"), nullptr);
    // These values differ from the ones expected after leaving, so the checks below cannot pass
    // just because nothing was touched.
    Anzeigezustand.Ergebnis_Fertig = -1;
    Laufparameter.Aktuelle_Funkstelle = -1;
    Laufparameter.Anzahl_Funkstellen = 4;

    f->EineNeu->trigger();
    EXPECT_FALSE(FunkProg_Geladen());
    // The window is unloaded but not yet deleted, so it can still be asked. It is the target of
    // the menu action that is closing it, and deletion waits until Entladenes_Löschen() below.
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Anzeigezustand.Ergebnis_Fertig, 0);
    EXPECT_EQ(Anzeigezustand.Positionswahl, 0);
    EXPECT_EQ(Laufparameter.Aktuelle_Funkstelle, 0);
    EXPECT_EQ(Laufparameter.Anzahl_Funkstellen, 1);
    EXPECT_EQ(Sichtbares_Fenster("FarbEF"), nullptr);  // the map window's dialogs go with it
    EXPECT_TRUE(Eingabe_Fenster()->isVisible());
    EXPECT_FALSE(Kartenmenüs.Geändert);
    Entladenes_Löschen();
    EXPECT_TRUE(f.isNull());
    // the run's data stay as they were
    EXPECT_EQ(Funkstelle.Funkstelle_Name[0], "Sender Nord");
    // Leaving opened the input window; it is hidden again so that it does not stay open for the
    // following tests.
    Eingabe_Fenster()->hide();
}

TEST_F(FunkProgFenster, SeveralStationsInputLeavesTheDisplay) {
    FunkProg_Zeigen();
    QPointer<FunkProg> f = FunkProg_Fenster();
    // Leaving while the window still waits for a clicked position must clear both flags, or the
    // next map window would begin in the middle of that choice.
    Anzeigezustand.Positionswahl = -1;
    Anzeigezustand.Positionswahl_Maus = -1;
    f->Mehr->trigger();
    EXPECT_FALSE(FunkProg_Geladen());
    EXPECT_EQ(Anzeigezustand.Positionswahl, 0);
    EXPECT_EQ(Anzeigezustand.Positionswahl_Maus, 0);
    EXPECT_TRUE(Anz_Funkst_Fenster()->isVisible());
    Entladenes_Löschen();
    EXPECT_TRUE(f.isNull());
    Anz_Funkst_Fenster()->hide();
}

TEST_F(FunkProgFenster, EndClosesTheRunFilesFirstAndAsksNothing) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    // a pass under way: its values file is open with a line still in the buffer, its timer runs
    Wertedatei.Öffnen(false, 0);
    // Without an open file the rest of the test would prove nothing about closing, hence ASSERT.
    ASSERT_EQ(Rasterlauf.Wertedatei_Offen, -1);
    Wertedatei.Zeile_Schreiben({52.5, 13.25, 47.5f});
    f->Timer1->start();
    const std::string datei = Pfade.Ergebnispfad + "/Quor.dat";
    std::string beim_ende;
    // Starts as true, and the text above starts empty, so both checks fail if the hook is never
    // called.
    bool timer_beim_ende = true;
    // Programmende is a static member shared by the whole test program. It is replaced so that the
    // menu point does not end the test run, and put back right after the trigger.
    auto altes_ende = FunkProg::Programmende;
    FunkProg::Programmende = [&] {
        // Reads the file through a second stream at the very moment the program would end, so the
        // line is found only if it has left the writer's buffer by then. Binary mode keeps the
        // carriage return visible on every platform.
        std::ifstream d(datei, std::ios::binary);
        std::getline(d, beim_ende);
        timer_beim_ende = FunkProg_Fenster()->Timer1->isActive();
    };
    f->PEnd->trigger();
    FunkProg::Programmende = altes_ende;
    // getline removes the line feed and leaves the carriage return, so a line in the file ends in
    // CR LF.
    EXPECT_EQ(beim_ende, "52.5,13.25,47.5\r");
    EXPECT_FALSE(timer_beim_ende);
    EXPECT_EQ(Rasterlauf.Wertedatei_Offen, 0);
    EXPECT_TRUE(meldungen.Texte.empty());
}

TEST_F(FunkProgFenster, LoadingResetsMarkersAndPositionChoice) {
    // The four values are set to something other than their reset state first. Loading alone does
    // the reset; the window is never shown in this test.
    Marken.Marken_Index = 7;
    Anzeigeoptionen.Zeige_Marken = -1;
    Anzeigezustand.Positionswahl = -1;
    Anzeigezustand.Positionswahl_Maus = -1;
    FunkProg_Fenster();
    EXPECT_EQ(Marken.Marken_Index, -1);
    EXPECT_EQ(Anzeigeoptionen.Zeige_Marken, 0);
    EXPECT_EQ(Anzeigezustand.Positionswahl, 0);
    EXPECT_EQ(Anzeigezustand.Positionswahl_Maus, 0);
}

}  // namespace

namespace {

// The panel follows the station record at every activation: when code shows the window and when
// the user turns back to it from another of the program's windows (a dialog over the map), but
// not when the window merely gets the input back from a window outside the program.
TEST_F(FunkProgFenster, ActivationRefreshesThePanel) {
    FunkProg_Zeigen();
    FunkProg* f = FunkProg_Fenster();
    // Activation by the window system arrives through the event loop some time after the request,
    // so each change of the active window is waited for before going on.
    ASSERT_TRUE(Warten_Bis([&] { return f->isActiveWindow(); }));
    EXPECT_EQ(f->FPTxNam->text(), "Sender Nord");

    QWidget dialog;  // a dialog of the program over the map
    // Registering is what makes this widget one of the program's windows. The widget further down
    // skips it and thereby stands in for a window of another program.
    Aktivierung_Anmelden(&dialog, {});
    dialog.resize(200, 100);
    Fenster_Zeigen(&dialog);
    ASSERT_TRUE(Warten_Bis([&] { return dialog.isActiveWindow(); }));
    // Changed while the dialog is active, so the map window can only pick up the new name through
    // its own next activation.
    Funkstelle.Funkstelle_Name[0] = "Sender Süd";
    dialog.hide();
    f->activateWindow();  // the user clicks on the map window again
    ASSERT_TRUE(Warten_Bis([&] { return f->isActiveWindow(); }));
    EXPECT_EQ(f->FPTxNam->text(), Q("Sender Süd"));

    QWidget fremd;  // not one of the program's windows
    fremd.resize(200, 100);
    fremd.show();
    fremd.activateWindow();
    ASSERT_TRUE(Warten_Bis([&] { return fremd.isActiveWindow(); }));
    Funkstelle.Funkstelle_Name[0] = "Sender West";
    f->activateWindow();
    ASSERT_TRUE(Warten_Bis([&] { return f->isActiveWindow(); }));
    // The record already holds "Sender West", but the label keeps the previous name. Getting the
    // input back from an unregistered window must not run the refresh.
    EXPECT_EQ(f->FPTxNam->text(), Q("Sender Süd"));
}

}  // namespace
