#include "../Testumgebung.h"
#include "../Warten.h"
#include "platform/ui/Bildfeld.h"
#include "../Ordnerinhalt.h"

#include <QLabel>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

using Punkte = std::set<std::pair<int, int>>;

const QRgb WEISS = qRgb(255, 255, 255);
const QRgb ROT = qRgb(255, 0, 0);

// Every pixel of the picture that is not white.
Punkte Gesetzt(const QImage& b) {
    Punkte p;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != WEISS) p.insert({x, y});
    return p;
}

struct BildfeldTest : ::testing::Test {
    Bildfeld feld;
    void SetUp() override {
        feld.BackColor = Qt::white;
        feld.ForeColor = Qt::black;
        feld.resize(20, 20);
        feld.Cls();
    }
};

TEST_F(BildfeldTest, PSetSetsOnePixelAndMovesTheCurrentPoint) {
    feld.PSet(3, 4, ROT);
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{3, 4}}));
    EXPECT_EQ(feld.Bild().pixel(3, 4), ROT);
    EXPECT_EQ(feld.CurrentX, 3);
    EXPECT_EQ(feld.CurrentY, 4);
    feld.PSet(25, -1, ROT);  // outside: nothing, no crash
    EXPECT_EQ(Gesetzt(feld.Bild()).size(), 1u);
}

TEST_F(BildfeldTest, LineLeavesOutItsEndPoint) {
    struct Fall {
        int x1, y1, x2, y2;
        Punkte erwartet;
    } fälle[] = {
        {0, 0, 5, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {5, 2, 0, 2, {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
        {2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
        {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
        // slope 1/3: the nearest row at every column, y = x / 3 rounded
        {0, 0, 6, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {7, 7, 7, 7, {}},  // no length: nothing
    };
    for (const Fall& f : fälle) {
        feld.Cls();
        feld.Line(f.x1, f.y1, f.x2, f.y2);
        EXPECT_EQ(Gesetzt(feld.Bild()), f.erwartet) << f.x1 << "," << f.y1 << " - " << f.x2 << "," << f.y2;
        EXPECT_EQ(feld.CurrentX, f.x2);
        EXPECT_EQ(feld.CurrentY, f.y2);
    }
}

TEST_F(BildfeldTest, TwoLinesJoinedEndToStartCloseTheGap) {
    // the second line starts where the first left out its end point
    feld.Line(2, 2, 6, 2);
    feld.Line(6, 2, 6, 5);
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {6, 3}, {6, 4}}));
}

TEST_F(BildfeldTest, LineIsClippedToThePicture) {
    feld.Line(-5, 3, 3, 3);
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{0, 3}, {1, 3}, {2, 3}}));
}

TEST_F(BildfeldTest, FilledBoxCoversBothCornersInAnyOrder) {
    feld.Rechteck(4, 3, 2, 2, ROT, true);
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{2, 2}, {3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}));
}

TEST_F(BildfeldTest, OutlinedBoxLeavesItsInsideEmpty) {
    feld.Rechteck(1, 1, 4, 3, ROT, false);
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {4, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}));
}

TEST_F(BildfeldTest, BoxesAreClippedToThePicture) {
    feld.Rechteck(-5, -5, 1, 1, ROT, true);
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    feld.Cls();
    // outline whose left and top edges lie outside: only the right and bottom edges remain
    feld.Rechteck(-1, -1, 2, 2, ROT, false);
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{2, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
    feld.Cls();
    feld.Rechteck(30, 30, 40000, 40000, ROT, true);  // wholly outside
    EXPECT_TRUE(Gesetzt(feld.Bild()).empty());
    feld.Rechteck(-40000, 19, 40000, 40000, ROT, true);  // the bottom row only
    EXPECT_EQ(Gesetzt(feld.Bild()).size(), 20u);
}

TEST_F(BildfeldTest, CircleLiesAtItsRadius) {
    feld.Circle(10, 10, 5, ROT);
    const Punkte p = Gesetzt(feld.Bild());
    for (auto [x, y] : {std::pair{15, 10}, {5, 10}, {10, 15}, {10, 5}}) EXPECT_TRUE(p.count({x, y})) << x << "," << y;
    EXPECT_FALSE(p.count({10, 10}));
    for (auto [x, y] : p) {
        const double r = std::hypot(x - 10, y - 10);
        EXPECT_GE(r, 4.5);
        EXPECT_LE(r, 5.5);
    }
    // closed and symmetric about both axes
    for (auto [x, y] : p) {
        EXPECT_TRUE(p.count({20 - x, y}));
        EXPECT_TRUE(p.count({x, 20 - y}));
    }
    EXPECT_EQ(feld.CurrentX, 10);
}

TEST_F(BildfeldTest, CircleOfRadiusZeroIsItsCentre) {
    feld.Circle(4, 6, 0, ROT);
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{4, 6}}));
}

TEST(Bildfeld, PrintWritesWithoutAntialiasingAtTheCurrentPoint) {
    Bildfeld feld;
    feld.BackColor = Qt::white;
    feld.ForeColor = Qt::black;
    feld.Schrift = QFont(QStringLiteral("Times New Roman"), 14);
    feld.resize(200, 60);
    feld.Cls();
    feld.CurrentX = 30;
    feld.CurrentY = 12;
    const QString text = QStringLiteral("Quor 52°30'N");
    const int breite = feld.TextWidth(text), höhe = feld.TextHeight(text);
    ASSERT_GT(breite, 0);
    ASSERT_GT(höhe, 0);
    feld.Print(text);

    const QImage& b = feld.Bild();
    int l = 1000, r = -1, o = 1000, u = -1;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb c = b.pixel(x, y);
            if (c == WEISS) continue;
            EXPECT_EQ(c, qRgb(0, 0, 0)) << "mixed colour at " << x << "," << y;
            l = std::min(l, x), r = std::max(r, x), o = std::min(o, y), u = std::max(u, y);
        }
    ASSERT_GE(r, 0) << "nothing printed";
    EXPECT_GE(l, 30);
    EXPECT_LT(r, 30 + breite);
    EXPECT_GE(o, 12);
    EXPECT_LT(u, 12 + höhe);
    EXPECT_GT(r - l, breite / 2);  // the whole text, not one letter
    // the next Print goes to the start of the next line
    EXPECT_EQ(feld.CurrentX, 0);
    EXPECT_EQ(feld.CurrentY, 12 + höhe);
}

TEST_F(BildfeldTest, WithoutPersistentDrawingOnlyTheScreenIsDrawnAndRefreshRestoresIt) {
    feld.Line(0, 1, 4, 1);  // persistent
    feld.AutoRedraw_Setzen(false);
    feld.Line(0, 5, 4, 5);  // screen only
    EXPECT_EQ(Gesetzt(feld.Bild()).size(), 4u);
    EXPECT_EQ(Gesetzt(feld.Anzeige()).size(), 8u);
    feld.Refresh();
    EXPECT_EQ(Gesetzt(feld.Anzeige()), Gesetzt(feld.Bild()));

    feld.Line(0, 5, 4, 5);
    feld.Cls();  // without persistent drawing: back to the persistent picture
    EXPECT_EQ(Gesetzt(feld.Anzeige()).size(), 4u);
    feld.AutoRedraw_Setzen(true);
    feld.Cls();  // with it: everything gone
    EXPECT_TRUE(Gesetzt(feld.Bild()).empty());
    EXPECT_TRUE(Gesetzt(feld.Anzeige()).empty());
}

TEST_F(BildfeldTest, ResizingKeepsWhatWasDrawn) {
    feld.PSet(3, 3, ROT);
    feld.resize(40, 30);
    EXPECT_EQ(feld.Bild().size(), QSize(40, 30));
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{3, 3}}));
    feld.PSet(35, 25, ROT);
    EXPECT_EQ(Gesetzt(feld.Bild()).size(), 2u);
}

TEST_F(BildfeldTest, FixedPictureSizeIgnoresTheWidgetSize) {
    feld.Bildgröße_Festlegen(50, 40);
    feld.resize(5, 5);
    feld.PSet(45, 35, ROT);
    EXPECT_EQ(feld.Bild().size(), QSize(50, 40));
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{45, 35}}));
}

TEST_F(BildfeldTest, SavedBmpLoadsBackPixelForPixel) {
    Testordner dir;
    feld.Rechteck(2, 2, 8, 5, ROT, true);
    feld.PSet(19, 19, qRgb(1, 2, 3));
    const QString pfad = QString::fromStdString(dir.Pfad("Karte.BMP"));
    ASSERT_TRUE(feld.Bild_Speichern(pfad));
    QImage gelesen(pfad);
    ASSERT_FALSE(gelesen.isNull());
    EXPECT_EQ(gelesen.size(), QSize(20, 20));

    Bildfeld anderes;
    anderes.BackColor = Qt::white;
    anderes.resize(20, 20);
    anderes.PSet(0, 0, ROT);  // loading empties the picture first
    ASSERT_TRUE(anderes.Bild_Laden(pfad));
    EXPECT_EQ(Gesetzt(anderes.Bild()), Gesetzt(feld.Bild()));
    EXPECT_EQ(anderes.Bild().pixel(19, 19), qRgb(1, 2, 3));
    EXPECT_EQ(anderes.Bild().pixel(5, 3), ROT);
}

// A picture saved under a name that is a link (to a file elsewhere, or to nowhere) replaces the
// link with a picture of its own; the link's target is neither written nor made. The same bytes
// as a plain save of the picture.
TEST_F(BildfeldTest, SavedPictureReplacesALinkOfItsName) {
    Testordner dir;
    feld.Rechteck(2, 2, 8, 5, ROT, true);
    std::filesystem::create_directory(dir.Pfad("draussen"));
    std::ofstream(dir.Pfad("draussen/da.BMP")) << "fremd";
    const QString vergleich = QString::fromStdString(dir.Pfad("Vergleich.BMP"));
    ASSERT_TRUE(feld.Bild().save(vergleich, "BMP"));
    for (const char* ziel : {"draussen/da.BMP", "draussen/fehlt.BMP"}) {
        SCOPED_TRACE(ziel);
        const std::string name = dir.Pfad("Karte.BMP");
        std::filesystem::remove(name);
        std::filesystem::create_symlink(dir.Pfad(ziel), name);
        ASSERT_TRUE(feld.Bild_Speichern(QString::fromStdString(name)));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(name)));
        EXPECT_EQ(Ordnerinhalt(dir.Pfad("draussen")), (std::set<std::string>{"da.BMP"}));
        std::ifstream a(dir.Pfad("draussen/da.BMP")), b(name, std::ios::binary), c(vergleich.toStdString(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), "fremd");
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(b), {}) == std::string(std::istreambuf_iterator<char>(c), {}));
    }
    EXPECT_EQ(Ordnerinhalt(dir.pfad), (std::set<std::string>{"Karte.BMP", "Vergleich.BMP", "draussen"}));
}

TEST_F(BildfeldTest, MissingOrUnwritablePictureFilesReportFailure) {
    Testordner dir;
    feld.PSet(1, 1, ROT);
    EXPECT_FALSE(feld.Bild_Laden(QString::fromStdString(dir.Pfad("fehlt.BMP"))));
    EXPECT_EQ(Gesetzt(feld.Bild()), (Punkte{{1, 1}}));  // unchanged
    EXPECT_FALSE(feld.Bild_Speichern(QString::fromStdString(dir.Pfad("kein/Ordner/x.BMP"))));
}

TEST_F(BildfeldTest, LinesDrawnAtEveryPaintStayOnTheScreenOnly) {
    feld.Deckstriche_Setzen({{1, 1, 1, 4}});
    feld.AutoRedraw_Setzen(false);
    feld.Refresh();
    EXPECT_TRUE(Gesetzt(feld.Bild()).empty());
    EXPECT_EQ(Gesetzt(feld.Bildschirm()), (Punkte{{1, 1}, {1, 2}, {1, 3}}));
    feld.show();
    const QImage gemalt = feld.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(gemalt.pixel(1, 2), qRgb(0, 0, 0));
    EXPECT_EQ(gemalt.pixel(2, 2), WEISS);
}

// The pixels and lines drawn between two returns to the event loop are repainted together once:
// one paint of the rectangle around them, not of the whole box nor one per pixel, and what it puts
// on the screen is the picture there.
TEST(Bildfeld, PixelsDrawnTogetherAreRepaintedOnceAroundThem) {
    struct Zähler : QObject {
        std::vector<QRect> bereiche;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) bereiche.push_back(static_cast<QPaintEvent*>(e)->rect());
            return false;
        }
    } zähler;
    Bildfeld feld;
    feld.resize(100, 80);
    feld.Cls();
    feld.installEventFilter(&zähler);
    feld.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld, Wartefrist_ms));
    // the first paint of the shown window, and whatever was already asked for with it
    ASSERT_TRUE(Warten_Bis([&] { return !zähler.bereiche.empty(); }));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    zähler.bereiche.clear();
    for (int x = 10; x < 40; ++x) feld.PSet(x, 20, ROT);
    feld.PSet(12, 25, ROT);
    feld.Line(30, 30, 35, 30, ROT);
    EXPECT_TRUE(zähler.bereiche.empty());  // nothing is painted before the return
    ASSERT_TRUE(Warten_Bis([&] { return !zähler.bereiche.empty(); }));
    // a second repaint the drawing had asked for would be queued by now
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(zähler.bereiche.size(), 1u);
    EXPECT_EQ(zähler.bereiche[0], QRect(QPoint(10, 20), QPoint(39, 30)));
    const QImage schirm = feld.grab().toImage();
    EXPECT_EQ(schirm.pixel(10, 20), ROT);
    EXPECT_EQ(schirm.pixel(12, 25), ROT);
    EXPECT_EQ(schirm.pixel(34, 30), ROT);
    EXPECT_EQ(schirm.pixel(35, 30), WEISS);  // the line's end point is left out
}

TEST(Bildfeld, PressOnTheBoxIsReportedButNotOnAControlInside) {
    Bildfeld feld;
    feld.resize(100, 100);
    auto* label = new QLabel(QStringLiteral("x"), &feld);
    label->setGeometry(50, 50, 20, 20);
    feld.show();
    QSignalSpy spy(&feld, &Bildfeld::mausGedrueckt);
    QTest::mouseClick(&feld, Qt::RightButton, Qt::ShiftModifier, QPoint(12, 34));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 2);
    EXPECT_EQ(spy[0][1].toInt(), 1);
    EXPECT_DOUBLE_EQ(spy[0][2].toDouble(), 12);
    EXPECT_DOUBLE_EQ(spy[0][3].toDouble(), 34);
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace
