// Reading the overlay files under the data folder's Border tree: line files record by record, town,
// villages and region files, the choice of the villages file, finding files regardless of letter
// case, the region list, broken input, and the committed sample tree.

#include "../Testumgebung.h"
#include "display/Overlaydaten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double PI_TEST = 3.141592653589793;

// A fresh folder per test, removed afterwards.
class Ordner : public Testordner {
public:
    std::string Pfad() const { return pfad.string(); }
    // Writes bytes to a file below the folder (parent folders are created).
    std::string Datei(const std::string& relativ, const std::string& bytes) const { return Schreiben(relativ, bytes); }
};

// One record of a line file built from degrees: ten vertices (latitude, longitude) and the reference
// point, written as little-endian doubles in radians.
struct Satz {
    std::vector<std::pair<double, double>> ecken;  // (lat, lon), ten of them
    double bezug_breite, bezug_länge;
};

void Double_Anhängen(std::string& s, double grad) {
    double bogen = grad / 180.0 * PI_TEST;
    uint64_t u;
    std::memcpy(&u, &bogen, sizeof u);
    for (int i = 0; i < 8; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::string Satzbytes(const Satz& satz) {
    std::string s;
    for (auto [b, l] : satz.ecken) {
        Double_Anhängen(s, l);
        Double_Anhängen(s, b);
    }
    Double_Anhängen(s, satz.bezug_länge);
    Double_Anhängen(s, satz.bezug_breite);
    return s;
}

// Ten vertices along a parallel starting at (lat, lon0), 0.01° apart, reference at their middle.
Satz Reihe(double lat, double lon0) {
    Satz s;
    for (int k = 0; k < 10; ++k) s.ecken.push_back({lat, lon0 + 0.01 * k});
    s.bezug_breite = lat;
    s.bezug_länge = lon0 + 0.045;
    return s;
}

TKartengebiet Gebiet_Erie() {
    TKartengebiet g;
    g.Gebiet_West = -82;
    g.Gebiet_Ost = -81;
    g.Gebiet_Süd = 41;
    g.Gebiet_Nord = 42;
    return g;
}

struct Punkt {
    double breite, länge;
};

std::vector<Punkt> Eckpunkte(const std::string& pfad, const TKartengebiet& g, Liniendatei_Befund* befund = nullptr) {
    std::vector<Punkt> v;
    auto b = Liniendatei_Lesen(pfad, g, [&](double breite, double länge) { v.push_back({breite, länge}); });
    if (befund) *befund = b;
    return v;
}

// Great-circle distance in km on a sphere of 6371 km (haversine).
double Abstand_km(double b1, double l1, double b2, double l2) {
    const double r = PI_TEST / 180;
    double db = (b2 - b1) * r, dl = (l2 - l1) * r;
    double a = std::sin(db / 2) * std::sin(db / 2) + std::cos(b1 * r) * std::cos(b2 * r) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2 * 6371 * std::asin(std::sqrt(a));
}

}  // namespace

// ---------------------------------------------------------------- line files

TEST(Liniendatei, RecordCountIsRoundedHalvesToEvenAndAShortLastRecordIsSkipped) {
    struct Fall {
        size_t bytes;
        int32_t datensätze, gelesen;
    };
    // 264 = 1.5 records -> 2, of which the second is short; 88 = 0.5 -> 0; 440 = 2.5 -> 2
    const Fall fälle[] = {{0, 0, 0},     {88, 0, 0},    {176, 1, 1},   {177, 1, 1}, {263, 1, 1},
                          {264, 2, 1},   {265, 2, 1},   {352, 2, 2},   {440, 2, 2}, {441, 3, 2}};
    Ordner o;
    // three whole records with their reference points inside the area, then filler bytes
    std::string voll = Satzbytes(Reihe(41.5, -81.9)) + Satzbytes(Reihe(41.6, -81.9)) + Satzbytes(Reihe(41.7, -81.9));
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.bytes);
        std::string bytes = voll.substr(0, std::min(f.bytes, voll.size()));
        bytes.resize(f.bytes, '\x11');
        const std::string pfad = o.Datei("L.000", bytes);
        Liniendatei_Befund b;
        auto v = Eckpunkte(pfad, Gebiet_Erie(), &b);
        EXPECT_EQ(b.Status, Lesestatus::Vollständig);
        EXPECT_EQ(b.Datensätze, f.datensätze);
        EXPECT_EQ(b.Gelesen, f.gelesen);
        ASSERT_EQ(v.size(), static_cast<size_t>(10 * f.gelesen));
        for (int j = 0; j < f.gelesen; ++j) {
            EXPECT_NEAR(v[10 * j].breite, 41.5 + 0.1 * j, 1e-9);
            EXPECT_NEAR(v[10 * j + 9].länge, -81.81, 1e-9);
        }
    }
}

TEST(Liniendatei, MissingFileAndFolderAreNotOpened) {
    Ordner o;
    fs::create_directories(o.Pfad() + "/Ordner.000");
    EXPECT_EQ(Eckpunkte(o.Pfad() + "/fehlt.000", Gebiet_Erie()).size(), 0u);
    Liniendatei_Befund b;
    Eckpunkte(o.Pfad() + "/Ordner.000", Gebiet_Erie(), &b);
    EXPECT_EQ(b.Status, Lesestatus::Nicht_Geöffnet);
}

TEST(Liniendatei, ReferencePointMustLieStrictlyInsideTheWidenedBox) {
    const TKartengebiet g = Gebiet_Erie();  // widened: -82.25 .. -80.75, 40.9 .. 42.1
    struct Fall {
        double breite, länge;
        bool drin;
    };
    const Fall fälle[] = {
        {41.5, -81.5, true},      {41.5, -82.25, false},   {41.5, -82.2499, true}, {41.5, -80.75, false},
        {41.5, -80.7501, true},   {42.1, -81.5, false},    {42.0999, -81.5, true}, {40.9, -81.5, false},
        {40.9001, -81.5, true},   {41.5, -83.0, false},    {43.0, -81.5, false},   {NAN, -81.5, false},
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.breite << " " << f.länge);
        EXPECT_EQ(Bezugspunkt_Im_Gebiet(f.breite, f.länge, g), f.drin);
    }
}

TEST(Liniendatei, RecordsAwayFromTheAreaAreSkippedWithoutTheirVertices) {
    Ordner o;
    Satz weit = Reihe(41.5, -81.9);  // vertices on the map, reference point far away
    weit.bezug_breite = 45;
    weit.bezug_länge = -70;
    Satz nah = Reihe(43.0, -81.5);  // vertices off the area, reference inside the widened box
    nah.bezug_breite = 42.05;
    const std::string pfad =
        o.Datei("L.000", Satzbytes(Reihe(41.2, -81.9)) + Satzbytes(weit) + Satzbytes(nah) + Satzbytes(Reihe(41.3, -81.9)));
    Liniendatei_Befund b;
    auto v = Eckpunkte(pfad, Gebiet_Erie(), &b);
    EXPECT_EQ(b.Gelesen, 4);
    EXPECT_EQ(b.Verwendet, 3);
    ASSERT_EQ(v.size(), 30u);
    EXPECT_NEAR(v[0].breite, 41.2, 1e-9);
    EXPECT_NEAR(v[10].breite, 43.0, 1e-9);  // handed over: its vertices fail the caller's pre-test
    EXPECT_NEAR(v[20].breite, 41.3, 1e-9);
}

namespace {

// The drawer's way through a line file, with a plain mapping of its own: 100 pixels per degree from
// the north-west corner of the loading box, and the vertex pre-test on the box.
struct Strecke {
    int x0, y0, x1, y1;
    bool operator==(const Strecke&) const = default;
};

std::vector<Strecke> Strecken_Der_Datei(const std::string& pfad, const TKartengebiet& g) {
    std::vector<Strecke> s;
    Linienzug zug;
    Liniendatei_Lesen(pfad, g, [&](double breite, double länge) {
        int16_t x, y, vx, vy;
        bool vortest = g.Gebiet_Süd <= breite && breite <= g.Gebiet_Nord && g.Gebiet_West <= länge && länge <= g.Gebiet_Ost;
        if (vortest && Kartenpixel(std::floor((länge - g.Gebiet_West) * 100 + 0.5), std::floor((g.Gebiet_Nord - breite) * 100 + 0.5),
                                   100, 100, x, y)) {
            if (zug.Punkt(x, y, vx, vy)) s.push_back({vx, vy, x, y});
        } else {
            zug.Bruch();
        }
    });
    return s;
}

}  // namespace

TEST(Liniendatei, VerticesJoinAcrossRecordsAndBreakAtAVertexThatFailsThePreTest) {
    Ordner o;
    Satz a = Reihe(41.5, -81.9);  // pixels (10..19, 50)
    Satz übersprungen = Reihe(41.4, -81.9);
    übersprungen.bezug_länge = -75;  // skipped by the reference test: no break
    Satz c = Reihe(41.3, -81.7);      // pixels (30..39, 70), vertex 5 moved south of the area
    c.ecken[4] = {40.5, -81.66};
    const std::string pfad = o.Datei("L.000", Satzbytes(a) + Satzbytes(übersprungen) + Satzbytes(c));
    auto s = Strecken_Der_Datei(pfad, Gebiet_Erie());

    std::vector<Strecke> erwartet;
    for (int k = 0; k < 9; ++k) erwartet.push_back({10 + k, 50, 11 + k, 50});
    erwartet.push_back({19, 50, 30, 70});  // last vertex of the first record to the first of the third
    for (int k = 0; k < 3; ++k) erwartet.push_back({30 + k, 70, 31 + k, 70});
    for (int k = 5; k < 9; ++k) erwartet.push_back({30 + k, 70, 31 + k, 70});  // on after the gap
    EXPECT_EQ(s, erwartet);
}

TEST(Liniendatei, GarbageValuesReadWithoutHarm) {
    Ordner o;
    // a record of NaNs and infinities, one with a NaN reference, then a sound one
    std::string müll(176, '\xFF');  // all bits set: NaN
    Satz nan_bezug = Reihe(41.5, -81.9);
    nan_bezug.bezug_breite = NAN;
    Satz unendlich = Reihe(41.6, -81.9);
    unendlich.ecken[3] = {INFINITY, -INFINITY};
    const std::string pfad = o.Datei("L.000", müll + Satzbytes(nan_bezug) + Satzbytes(unendlich) + "x");
    Liniendatei_Befund b;
    auto s = Strecken_Der_Datei(pfad, Gebiet_Erie());
    Eckpunkte(pfad, Gebiet_Erie(), &b);
    EXPECT_EQ(b.Status, Lesestatus::Vollständig);
    EXPECT_EQ(b.Gelesen, 3);
    EXPECT_EQ(b.Verwendet, 1);
    // only the sound record draws: 2 lines before the infinite vertex, 5 after it
    EXPECT_EQ(s.size(), 7u);
}

// ---------------------------------------------------------------- polyline rule and pixel range

TEST(Linienzug, PixelsOutsideTheMapOrThe16BitRangeAreOffTheMap) {
    struct Fall {
        double spalte, zeile;
        bool drauf;
    };
    const Fall fälle[] = {{0, 0, true},       {600, 500, true},    {-1, 0, false},     {601, 0, false},
                          {0, -1, false},     {0, 501, false},     {40000, 10, false}, {-40000, 10, false},
                          {10, 70000, false}, {1e300, 0, false},   {NAN, 0, false},    {0, NAN, false}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.spalte << " " << f.zeile);
        int16_t x = -7, y = -7;
        EXPECT_EQ(Kartenpixel(f.spalte, f.zeile, 600, 500, x, y), f.drauf);
        if (f.drauf) {
            EXPECT_EQ(x, f.spalte);
            EXPECT_EQ(y, f.zeile);
        }
    }
}

TEST(Linienzug, APointOffTheMapBreaksTheLineAndTheNextOneStartsAfresh) {
    Linienzug zug;
    int16_t vx, vy;
    EXPECT_FALSE(zug.Punkt(5, 5, vx, vy));  // first point: nothing to draw yet
    ASSERT_TRUE(zug.Punkt(8, 9, vx, vy));
    EXPECT_EQ(vx, 5);
    EXPECT_EQ(vy, 5);
    zug.Bruch();
    EXPECT_FALSE(zug.Punkt(100, 100, vx, vy));
    ASSERT_TRUE(zug.Punkt(101, 100, vx, vy));
    EXPECT_EQ(vx, 100);
}

// ---------------------------------------------------------------- town files

namespace {

struct Ortsgelesen {
    Ortsdatei_Befund befund;
    std::vector<Ortskopf> köpfe;
    std::vector<Punkt> punkte;
};

// A point item: longitude in the first 11 characters, latitude in the last 11, then the line end.
std::string P(const std::string& länge, const std::string& breite) {
    return länge + std::string(11 - länge.size(), ' ') + std::string(11 - breite.size(), ' ') + breite + "\r\n";
}

Ortsgelesen Ort_Lesen(const std::string& pfad, bool gewollt = true) {
    Ortsgelesen g;
    g.befund = Ortsdatei_Lesen(
        pfad, [&](const Ortskopf& k) { g.köpfe.push_back(k); return gewollt; },
        [&](double breite, double länge) { g.punkte.push_back({breite, länge}); });
    return g;
}

}  // namespace

TEST(Ortsdatei, NameRadiusReferenceAndOutlinePointsFromTheirColumns) {
    Ordner o;
    const std::string pfad = o.Datei("Town3/A.Ort",
                                     "\"Stadt, am See\"\r\n7.9\r\n-81.69541     41.49950\r\n"
                                     "-81.60000  41.40000\r\n"
                                     "-81.5 41.3\r\n"            // shorter than 22: the parts overlap
                                     "-100.123456-12.1234567\r\n");  // first 11 / last 11 with no blank
    auto g = Ort_Lesen(pfad);
    EXPECT_EQ(g.befund.Status, Lesestatus::Vollständig);
    ASSERT_EQ(g.köpfe.size(), 1u);
    EXPECT_EQ(g.köpfe[0].Name, "Stadt, am See");
    EXPECT_DOUBLE_EQ(g.köpfe[0].Radius, 7.9);
    EXPECT_DOUBLE_EQ(g.köpfe[0].Bezug_Länge, -81.69541);
    EXPECT_DOUBLE_EQ(g.köpfe[0].Bezug_Breite, 41.4995);
    ASSERT_EQ(g.punkte.size(), 3u);
    EXPECT_DOUBLE_EQ(g.punkte[0].länge, -81.6);
    EXPECT_DOUBLE_EQ(g.punkte[0].breite, 41.4);
    // "-81.5 41.3": both parts are the whole item; blanks are dropped before the number is read
    EXPECT_DOUBLE_EQ(g.punkte[1].länge, -81.541);
    EXPECT_DOUBLE_EQ(g.punkte[1].breite, -81.541);
    EXPECT_DOUBLE_EQ(g.punkte[2].länge, -100.123456);
    EXPECT_DOUBLE_EQ(g.punkte[2].breite, -12.1234567);
}

TEST(Ortsdatei, HeaderOnlyTownRejectedTownAndMissingFile) {
    Ordner o;
    auto nur_kopf = Ort_Lesen(o.Datei("a.Ort", "\"A\"\r\n2\r\n" + P("-81.5", "41.5")));
    EXPECT_TRUE(nur_kopf.befund.Kopf_Gelesen);
    EXPECT_EQ(nur_kopf.köpfe.size(), 1u);
    EXPECT_TRUE(nur_kopf.punkte.empty());

    // the drawer turns the town down on its distance: no outline is read
    auto abgelehnt = Ort_Lesen(o.Datei("b.Ort", "\"B\"\r\n2\r\n" + P("-81.5", "41.5") + P("-81.4", "41.4")), false);
    EXPECT_EQ(abgelehnt.köpfe.size(), 1u);
    EXPECT_TRUE(abgelehnt.punkte.empty());

    auto halb = Ort_Lesen(o.Datei("c.Ort", "\"C\"\r\n2\r\n"));  // no reference point
    EXPECT_FALSE(halb.befund.Kopf_Gelesen);
    EXPECT_TRUE(halb.köpfe.empty());

    auto fehlt = Ort_Lesen(o.Pfad() + "/fehlt.Ort");
    EXPECT_EQ(fehlt.befund.Status, Lesestatus::Nicht_Geöffnet);
    EXPECT_TRUE(fehlt.köpfe.empty());
}

TEST(Ortsdatei, ReadingStopsAtABrokenPointLineAndKeepsWhatCameBefore) {
    Ordner o;
    struct Fall {
        const char* schwanz;
        size_t punkte;
    };
    const Fall fälle[] = {
        {"1e999      41.0\r\n-81.3      41.3\r\n", 1},  // a longitude too large to be a number
        {"-81.3      9e400\r\n-81.3      41.3\r\n", 1},  // a latitude too large
        {"\"-81.3      41.3\r\n-81.3      41.3\r\n", 1},  // a quote that never closes
    };
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.schwanz);
        auto g = Ort_Lesen(o.Datei("a.Ort", std::string("\"A\"\r\n2\r\n" + P("-81.5", "41.5") + P("-81.4", "41.4")) + f.schwanz));
        EXPECT_EQ(g.befund.Status, Lesestatus::Lesefehler);
        ASSERT_EQ(g.punkte.size(), f.punkte);
        EXPECT_DOUBLE_EQ(g.punkte[0].breite, 41.4);
    }
    // text where a number should be reads as 0 and reading goes on
    auto g = Ort_Lesen(o.Datei("b.Ort", "\"B\"\r\n2\r\n" + P("-81.5", "41.5") + "kein Punkt\r\n" + P("-81.3", "41.3")));
    EXPECT_EQ(g.befund.Status, Lesestatus::Vollständig);
    ASSERT_EQ(g.punkte.size(), 2u);
    EXPECT_EQ(g.punkte[0].breite, 0);
    EXPECT_EQ(g.punkte[0].länge, 0);
}

TEST(Ortsdatei, AnOutlinePointFarBeyondThePixelRangeBreaksTheLineAndReadingGoesOn) {
    Ordner o;
    // the second point lies half a world away, far outside any 16-bit pixel of this map
    auto g = Ort_Lesen(o.Datei("a.Ort",
                               "\"A\"\r\n2\r\n" + P("-81.5", "41.5") + P("-81.60", "41.40") + P("170.0", "-60.0") +
                                   P("-81.50", "41.40") + P("-81.40", "41.40")));
    ASSERT_EQ(g.punkte.size(), 4u);
    // the same plain mapping as the drawer: 100 pixels per degree from 42°N 82°W on a 100 x 100 map
    std::vector<Strecke> s;
    Linienzug zug;
    for (auto p : g.punkte) {
        int16_t x, y, vx, vy;
        if (Kartenpixel(std::floor((p.länge + 82) * 100 + 0.5), std::floor((42 - p.breite) * 100 + 0.5), 100, 100, x, y)) {
            if (zug.Punkt(x, y, vx, vy)) s.push_back({vx, vy, x, y});
        } else {
            zug.Bruch();
        }
    }
    EXPECT_EQ(s, (std::vector<Strecke>{{50, 60, 60, 60}}));
}

TEST(Ortsdatei, NamesWithBytesOutsideWindows1252AreReadAsFarAsTheyGo) {
    Ordner o;
    // 0x81 has no character in Windows-1252; 0xFC is ü
    auto g = Ort_Lesen(o.Datei("a.Ort", "\"M\x81nchen \xFC\"\r\n2\r\n" + P("-81.5", "41.5") + P("-81.4", "41.4")));
    ASSERT_EQ(g.köpfe.size(), 1u);
    EXPECT_EQ(g.köpfe[0].Name, "M\xEF\xBF\xBDnchen \xC3\xBC");
    EXPECT_EQ(g.punkte.size(), 1u);
}

// ---------------------------------------------------------------- villages

TEST(Ortschaftendatei, EachCombinationOfTheTownSwitchesHasItsOwnFile) {
    struct Fall {
        Flag klein, mittel, groß;
        int16_t nummer;
    };
    const Fall fälle[] = {{0, 0, 0, 1},    {0, 0, -1, 2},   {0, -1, 0, 3},  {-1, 0, 0, 4},
                          {0, -1, -1, 5},  {-1, -1, -1, 6}, {-1, -1, 0, 7}, {-1, 0, -1, 8},
                          {1, 1, 1, 1},    {-1, 1, 1, 4}};  // only -1 counts as on
    for (const auto& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.klein << f.mittel << f.groß);
        EXPECT_EQ(Ortschaftendatei_Nummer(f.klein, f.mittel, f.groß), f.nummer);
    }
    Ordner o;
    const std::string echt = o.Datei("border/VILLAGES/villages7.DAT", "");
    EXPECT_EQ(Ortschaftendatei_Pfad(o.Pfad(), -1, -1, 0), echt);
    // a file that does not exist keeps the name as the program writes it
    EXPECT_EQ(Ortschaftendatei_Pfad(o.Pfad(), 0, 0, 0), o.Pfad() + "/border/VILLAGES/Villages1.dat");
}

namespace {

struct Ortschaft {
    std::string name;
    double breite, länge;
};

std::vector<Ortschaft> Orte_Lesen(const std::string& pfad, Ortschaftendatei_Befund* befund = nullptr) {
    std::vector<Ortschaft> v;
    auto b = Ortschaftendatei_Lesen(pfad, [&](std::string_view n, double breite, double länge) {
        v.push_back({std::string(n), breite, länge});
    });
    if (befund) *befund = b;
    return v;
}

std::string Zeile(const std::string& name, const std::string& länge, const std::string& breite) {
    std::string z = name;
    z.resize(50, ' ');
    std::string l(15 - länge.size(), ' '), b(15 - breite.size(), ' ');
    return z + l + länge + b + breite + "\r\n";
}

}  // namespace

TEST(Ortschaftendatei, NameLongitudeAndLatitudeFromTheirColumns) {
    Ordner o;
    // Windows-1252 with é (one byte, one character): the columns are counted in characters
    const std::string pfad = o.Datei("V.dat", Zeile("Montr\xE9" "al", "-73.58781", "45.50884") +
                                                  Zeile("Ort mit Leerzeichen", "-81.5", "41.25") +
                                                  "Kurz 41.5\r\n" +
                                                  std::string(60, 'x') + "   -70.5\r\n" +
                                                  Zeile(std::string(49, 'y') + "\xE9", "-70.25", "44.75"));
    Ortschaftendatei_Befund b;
    auto v = Orte_Lesen(pfad, &b);
    EXPECT_EQ(b.Status, Lesestatus::Vollständig);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0].name, "Montr\xC3\xA9" "al");
    EXPECT_DOUBLE_EQ(v[0].länge, -73.58781);
    EXPECT_DOUBLE_EQ(v[0].breite, 45.50884);
    EXPECT_EQ(v[1].name, "Ort mit Leerzeichen");
    EXPECT_DOUBLE_EQ(v[1].breite, 41.25);
    // shorter than 51 characters: no longitude; the latitude is read from the whole line
    EXPECT_EQ(v[2].name, "Kurz 41.5");
    EXPECT_EQ(v[2].länge, 0);
    EXPECT_EQ(v[2].breite, 0);
    // 60 x, then "   -70.5": longitude from characters 51..65 is "xxxxxxxxxx   -7" -> 0; the last 15
    // characters are "xxxxxxx   -70.5" -> 0 as well, since they start with text
    EXPECT_EQ(v[3].länge, 0);
    EXPECT_EQ(v[3].breite, 0);
    // a name that fills all 50 columns, its last character not ASCII
    EXPECT_EQ(v[4].name, std::string(49, 'y') + "\xC3\xA9");
    EXPECT_DOUBLE_EQ(v[4].länge, -70.25);
}

TEST(Ortschaftendatei, BrokenLineEndsReadingAndAMissingFileIsReported) {
    Ordner o;
    const std::string pfad = o.Datei("V.dat", Zeile("A", "-81.5", "41.5") + Zeile("B", "1e999", "41.5") + Zeile("C", "-81.5", "41.5"));
    Ortschaftendatei_Befund b;
    auto v = Orte_Lesen(pfad, &b);
    EXPECT_EQ(b.Status, Lesestatus::Lesefehler);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].name, "A");
    Orte_Lesen(o.Pfad() + "/fehlt.dat", &b);
    EXPECT_EQ(b.Status, Lesestatus::Nicht_Geöffnet);
}

// ---------------------------------------------------------------- region files

namespace {

struct Regiongelesen {
    Regionsdatei_Befund befund;
    std::vector<std::string> namen;
    std::vector<Punkt> punkte;
};

Regiongelesen Region_Lesen(const std::string& pfad) {
    Regiongelesen g;
    g.befund = Regionsdatei_Lesen(
        pfad, [&](const std::string& n) { g.namen.push_back(n); },
        [&](double breite, double länge) { g.punkte.push_back({breite, länge}); });
    return g;
}

}  // namespace

TEST(Regionsdatei, NameThenLongitudeLatitudePairsOverCommasAndLineEnds) {
    Ordner o;
    auto g = Region_Lesen(o.Datei("Reg01.dat", "\"Ohio\"\r\n-84.8,41.7\r\n-80.5, 41.9,-80.5\r\n40.6\r\n-84.8\r\n"));
    EXPECT_EQ(g.befund.Status, Lesestatus::Lesefehler);  // the unpaired last number
    ASSERT_EQ(g.namen, std::vector<std::string>{"Ohio"});
    ASSERT_EQ(g.punkte.size(), 3u);
    EXPECT_DOUBLE_EQ(g.punkte[0].länge, -84.8);
    EXPECT_DOUBLE_EQ(g.punkte[0].breite, 41.7);
    EXPECT_DOUBLE_EQ(g.punkte[1].breite, 41.9);
    EXPECT_DOUBLE_EQ(g.punkte[2].länge, -80.5);
    EXPECT_DOUBLE_EQ(g.punkte[2].breite, 40.6);
}

TEST(Regionsdatei, WithoutPointsEmptyOrBrokenOrMissing) {
    Ordner o;
    auto ohne = Region_Lesen(o.Datei("a.dat", "\"Nur Name\"\r\n"));
    EXPECT_EQ(ohne.befund.Status, Lesestatus::Vollständig);
    EXPECT_EQ(ohne.namen.size(), 1u);
    EXPECT_TRUE(ohne.punkte.empty());

    auto leer = Region_Lesen(o.Datei("b.dat", ""));
    EXPECT_FALSE(leer.befund.Name_Gelesen);
    EXPECT_TRUE(leer.namen.empty());

    auto kaputt = Region_Lesen(o.Datei("c.dat", "\"C\"\r\n-81,41\r\n-81,1e500\r\n-80,40\r\n"));
    EXPECT_EQ(kaputt.befund.Status, Lesestatus::Lesefehler);
    EXPECT_EQ(kaputt.punkte.size(), 1u);

    EXPECT_EQ(Region_Lesen(o.Pfad() + "/fehlt.dat").befund.Status, Lesestatus::Nicht_Geöffnet);
}

// ---------------------------------------------------------------- finding files and the region list

TEST(Overlaydateien, ListingIsInCaseInsensitiveOrderAndFindsFoldersRegardlessOfCase) {
    Ordner o;
    for (const char* n : {"b.000", "A.000", "D.000", "a2.000", "c.000", "x.txt", "e.0000"}) o.Datei(std::string("bORDER/bord_l/") + n, "");
    fs::create_directories(o.Pfad() + "/bORDER/bord_l/Ordner.000");  // a folder is not a file
    std::vector<std::string> erwartet;
    for (const char* n : {"A.000", "a2.000", "b.000", "c.000", "D.000"}) erwartet.push_back(o.Pfad() + "/bORDER/bord_l/" + n);
    EXPECT_EQ(Overlaydateien_Liste(o.Pfad(), "Bord_L", ".000"), erwartet);

    o.Datei("Border/River/f.riv", "");
    o.Datei("Border/River/E.RIV", "");
    EXPECT_EQ(Overlaydateien_Liste(o.Pfad() + "/", "River", ".RIV"),
              (std::vector<std::string>{o.Pfad() + "/Border/River/E.RIV", o.Pfad() + "/Border/River/f.riv"}));
    EXPECT_TRUE(Overlaydateien_Liste(o.Pfad(), "Coast", ".COA").empty());
}

TEST(Overlaydateien, ExactNameFirstThenTheLowestCaseInsensitiveMatch) {
    Ordner o;
    o.Datei("Border/Town1/X.Ort", "");
    o.Datei("border/Town1/Y.Ort", "");
    // both spellings exist: the one written wins
    EXPECT_EQ(Overlaypfad(o.Pfad(), "Border/Town1/X.Ort"), o.Pfad() + "/Border/Town1/X.Ort");
    EXPECT_EQ(Overlaypfad(o.Pfad(), "border/Town1/Y.Ort"), o.Pfad() + "/border/Town1/Y.Ort");
    // neither spelling: the lowest in case-insensitive order, then by bytes ("Border" before "border")
    EXPECT_EQ(Overlaypfad(o.Pfad(), "BORDER/TOWN1/x.ort"), o.Pfad() + "/Border/Town1/X.Ort");
}

TEST(Regionen_Einlesen, CountsUpToTheFirstGapAndReadsTheNames) {
    Ordner o;
    // names from "Regions"; "Regionen" is another folder and does not count
    o.Datei("border/REGIONS/reg01.DAT", "\"Erste\", mehr\r\n1,2\r\n");
    o.Datei("border/REGIONS/Reg02.dat", "\"Zw\x81\x65ite\"\r\n");   // a byte without a Windows-1252 character
    o.Datei("border/REGIONS/Reg03.dat", "");                      // no item at all
    o.Datei("border/REGIONS/Reg04.dat", "Vierte ohne Anf\xFChrung\r\n");
    o.Datei("border/REGIONS/Reg05.dat", "\"F\xFCnfte\"\r\n");
    o.Datei("border/REGIONS/Reg07.dat", "\"Siebte\"\r\n");
    for (int i = 1; i <= 9; ++i) o.Datei("border/Regionen/Reg0" + std::to_string(i) + ".dat", "\"Umriss\"\r\n");
    Pfade = {};
    Pfade.Datenpfad = o.Pfad();
    Regionsliste.Regionen_Anzahl = 3;
    Regionsliste.Region_Gewählt = {0, -1, -1, -1};
    Regionen_Einlesen();
    EXPECT_EQ(Regionsliste.Regionen_Anzahl, 5);
    EXPECT_EQ(Regionsliste.Regionen_Namen,
              (std::vector<std::string>{"", "Erste", "Zw\xEF\xBF\xBD" "eite", "", "Vierte ohne Anf\xC3\xBChrung", "F\xC3\xBCnfte"}));
    EXPECT_EQ(Regionsliste.Region_Gewählt, (std::vector<int16_t>(6, 0)));
}

TEST(Regionen_Einlesen, NoFirstFileMeansNoRegionsAndNumbersFrom100HaveThreeDigits) {
    Ordner o;
    o.Datei("Border/Regions/Reg02.dat", "\"Zweite\"\r\n");
    o.Datei("Border/Regions/Reg1.dat", "\"Eins ohne Null\"\r\n");
    Pfade = {};
    Pfade.Datenpfad = o.Pfad();
    Regionen_Einlesen();
    EXPECT_EQ(Regionsliste.Regionen_Anzahl, 0);
    EXPECT_EQ(Regionsliste.Region_Gewählt.size(), 1u);  // element 0 only

    for (int i = 1; i <= 101; ++i) {
        std::string nn = i < 10 ? "0" + std::to_string(i) : std::to_string(i);
        o.Datei("Border/Regions/Reg" + nn + ".dat", "\"R" + std::to_string(i) + "\"\r\n");
    }
    Regionen_Einlesen();
    EXPECT_EQ(Regionsliste.Regionen_Anzahl, 101);
    EXPECT_EQ(Regionsliste.Regionen_Namen[100], "R100");
    EXPECT_EQ(Regionsliste.Regionen_Namen[101], "R101");
    // "Border" is found for "BORDER"; the missing folder below it stays as written
    EXPECT_EQ(Regionsdatei_Pfad(o.Pfad(), 7), o.Pfad() + "/Border/Regionen/Reg07.dat");
}

TEST(Regionen_Einlesen, CountingEndsAfterFile1000) {
    Ordner o;
    for (int i = 1; i <= 1001; ++i) {
        std::string nn = i < 10 ? "0" + std::to_string(i) : std::to_string(i);
        o.Datei("Border/Regions/Reg" + nn + ".dat", "");
    }
    Pfade = {};
    Pfade.Datenpfad = o.Pfad();
    Regionen_Einlesen();
    EXPECT_EQ(Regionsliste.Regionen_Anzahl, 1000);
}

// ---------------------------------------------------------------- the committed sample tree

namespace {

const std::string Beispiel = QUOR_SOURCE_DIR "/data/sample";

// Every vertex of a line file decoded by the test itself: (record, lat, lon), separators included.
struct Roh {
    int satz;
    double breite, länge, bezug_breite, bezug_länge;
};

std::vector<Roh> Roh_Lesen(const std::string& pfad, size_t& länge) {
    std::ifstream f(pfad, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    länge = b.size();
    auto d = [&](size_t at) {
        double x;
        std::memcpy(&x, b.data() + at, 8);  // the test machine is little-endian, as the files are
        return x * 180 / PI_TEST;
    };
    std::vector<Roh> v;
    for (size_t s = 0; s + 176 <= b.size(); s += 176)
        for (int k = 0; k < 10; ++k)
            v.push_back({static_cast<int>(s / 176), d(s + 16 * k + 8), d(s + 16 * k), d(s + 168), d(s + 160)});
    return v;
}

}  // namespace

TEST(Beispieldaten, LineFilesHoldWholeRecordsWithReferencePointsNearTheirVertices) {
    size_t dateien = 0;
    for (const std::string& wurzel : {Beispiel, Beispiel + "/Taunus"})
    for (auto [ordner, endung] : {std::pair{"Bord_L", ".000"}, {"River", ".RIV"}, {"BWS", ".BWS"}, {"Coast", ".COA"}}) {
        for (const auto& pfad : Overlaydateien_Liste(wurzel, ordner, endung)) {
            SCOPED_TRACE(pfad);
            ++dateien;
            size_t länge;
            auto roh = Roh_Lesen(pfad, länge);
            EXPECT_GT(länge, 0u);
            EXPECT_EQ(länge % 176, 0u);
            for (const auto& r : roh) {
                if (r.breite < -89) continue;  // line separator at the south pole
                // so close that any area holding the vertex passes the reference test
                ASSERT_LT(std::abs(r.breite - r.bezug_breite), 0.1) << r.satz;
                ASSERT_LT(std::abs(r.länge - r.bezug_länge), 0.25) << r.satz;
            }
        }
    }
    EXPECT_GE(dateien, 9u);
}

TEST(Beispieldaten, LakeErieShoreAndTheNationalBorderLieWhereTheMapsShowThem) {
    // the lake shore at Cleveland, read with the loading box of the Lake Erie tile
    double nächst = 1e9;
    for (const auto& pfad : Overlaydateien_Liste(Beispiel, "Coast", ".COA"))
        Liniendatei_Lesen(pfad, Gebiet_Erie(), [&](double b, double l) { nächst = std::min(nächst, Abstand_km(b, l, 41.5, -81.7)); });
    EXPECT_LT(nächst, 1.5);

    // the 45th parallel border of Vermont and Quebec, on the White Mountains area
    TKartengebiet g;
    g.Gebiet_West = -72.6;
    g.Gebiet_Ost = -71.4;
    g.Gebiet_Süd = 44.5;
    g.Gebiet_Nord = 45.2;
    nächst = 1e9;
    Liniendatei_Befund b;
    for (const auto& pfad : Overlaydateien_Liste(Beispiel, "Bord_L", ".000"))
        if (pfad.find("Staatsgrenzen") != std::string::npos)
            b = Liniendatei_Lesen(pfad, g, [&](double br, double l) { nächst = std::min(nächst, Abstand_km(br, l, 45.01, -72.0)); });
    EXPECT_EQ(b.Status, Lesestatus::Vollständig);
    EXPECT_LT(b.Verwendet, b.Gelesen);  // records of the other area are passed over
    EXPECT_LT(nächst, 1.5);
}

TEST(Beispieldaten, ClevelandIsALargeTownWithItsOutlineAroundIt) {
    auto städte = Overlaydateien_Liste(Beispiel, "Town3", ".Ort");
    bool gefunden = false;
    for (const auto& pfad : städte) {
        auto g = Ort_Lesen(pfad);
        ASSERT_EQ(g.köpfe.size(), 1u) << pfad;
        const Ortskopf& k = g.köpfe[0];
        EXPECT_GE(g.punkte.size(), 3u) << pfad;
        for (auto p : g.punkte) EXPECT_LT(Abstand_km(p.breite, p.länge, k.Bezug_Breite, k.Bezug_Länge), k.Radius + 0.5) << pfad;
        if (k.Name == "Cleveland") {
            gefunden = true;
            EXPECT_NEAR(k.Bezug_Breite, 41.50, 0.01);
            EXPECT_NEAR(k.Bezug_Länge, -81.69, 0.01);
            EXPECT_GT(k.Radius, 3);
            EXPECT_LT(k.Radius, 20);
        }
    }
    EXPECT_TRUE(gefunden);
    EXPECT_FALSE(Overlaydateien_Liste(Beispiel, "Town1", ".Ort").empty());
    EXPECT_FALSE(Overlaydateien_Liste(Beispiel, "Town2", ".Ort").empty());
}

TEST(Beispieldaten, VillagesFilesLeaveOutTheTownsTheSwitchesShow) {
    auto hat_cleveland = [](Flag k, Flag m, Flag g) {
        bool da = false;
        auto v = Orte_Lesen(Ortschaftendatei_Pfad(Beispiel, k, m, g));
        EXPECT_FALSE(v.empty());
        for (const auto& o : v)
            if (o.name == "Cleveland") {
                da = true;
                EXPECT_NEAR(o.breite, 41.50, 0.01);
                EXPECT_NEAR(o.länge, -81.69, 0.01);
            }
        return da;
    };
    EXPECT_TRUE(hat_cleveland(0, 0, 0));
    EXPECT_TRUE(hat_cleveland(-1, -1, 0));
    EXPECT_FALSE(hat_cleveland(0, 0, -1));
    EXPECT_FALSE(hat_cleveland(-1, -1, -1));
}

TEST(Beispieldaten, RegionsAreUsStatesWithTheirOutlines) {
    Pfade = {};
    Pfade.Datenpfad = Beispiel;
    Regionen_Einlesen();
    ASSERT_GE(Regionsliste.Regionen_Anzahl, 2);
    int ohio = 0;
    for (int i = 1; i <= Regionsliste.Regionen_Anzahl; ++i)
        if (Regionsliste.Regionen_Namen[i] == "Ohio") ohio = i;
    ASSERT_GT(ohio, 0);
    double w = 1e9, s = 1e9;
    std::string name;
    auto b = Regionsdatei_Lesen(Regionsdatei_Pfad(Beispiel, ohio), [&](const std::string& n) { name = n; },
                                [&](double br, double l) { w = std::min(w, l); s = std::min(s, br); });
    EXPECT_EQ(b.Status, Lesestatus::Vollständig);
    EXPECT_EQ(name, "Ohio");
    EXPECT_GT(b.Punkte, 100);
    // Ohio's western border and its southern tip on the Ohio River
    EXPECT_NEAR(w, -84.82, 0.05);
    EXPECT_NEAR(s, 38.40, 0.05);
}

// The German sample area: the Main through Frankfurt, the large towns of the tile with GeoNames'
// positions, and Germany as the one region (DCW has no outlines of the Länder).
TEST(Beispieldaten, TaunusHasTheMainAtFrankfurtItsTownsAndGermanyAsItsRegion) {
    const std::string taunus = Beispiel + "/Taunus";
    TKartengebiet g;
    g.Gebiet_West = 8.0;
    g.Gebiet_Ost = 9.0;
    g.Gebiet_Süd = 50.0;
    g.Gebiet_Nord = 51.0;
    double nächst = 1e9;
    for (const auto& pfad : Overlaydateien_Liste(taunus, "River", ".RIV"))
        Liniendatei_Lesen(pfad, g, [&](double b, double l) { nächst = std::min(nächst, Abstand_km(b, l, 50.1065, 8.6800)); });
    EXPECT_LT(nächst, 0.5);  // the Main at Frankfurt's old bridge

    std::map<std::string, std::pair<double, double>> städte;
    for (const auto& pfad : Overlaydateien_Liste(taunus, "Town3", ".Ort")) {
        auto o = Ort_Lesen(pfad);
        ASSERT_EQ(o.köpfe.size(), 1u) << pfad;
        städte[o.köpfe[0].Name] = {o.köpfe[0].Bezug_Breite, o.köpfe[0].Bezug_Länge};
    }
    ASSERT_EQ(städte.count("Frankfurt am Main"), 1u);
    EXPECT_NEAR(städte["Frankfurt am Main"].first, 50.11552, 1e-5);
    EXPECT_NEAR(städte["Frankfurt am Main"].second, 8.68417, 1e-5);
    EXPECT_EQ(städte.count("Wiesbaden"), 1u);
    for (const auto& [name, p] : städte) {  // only the places on the tile
        EXPECT_GE(p.first, 50.0) << name;
        EXPECT_LT(p.second, 9.0) << name;
    }

    Pfade = {};
    Pfade.Datenpfad = taunus;
    Regionen_Einlesen();
    ASSERT_EQ(Regionsliste.Regionen_Anzahl, 1);
    EXPECT_EQ(Regionsliste.Regionen_Namen[1], "Deutschland");
    double w = 1e9, n = -1e9;
    auto b = Regionsdatei_Lesen(Regionsdatei_Pfad(taunus, 1), [](const std::string&) {},
                                [&](double br, double l) { w = std::min(w, l); n = std::max(n, br); });
    EXPECT_EQ(b.Status, Lesestatus::Vollständig);
    EXPECT_NEAR(w, 5.87, 0.05);   // west of Aachen
    EXPECT_NEAR(n, 55.06, 0.05);  // its northern end
    Pfade = {};
}
