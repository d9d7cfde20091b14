// The terrain converter tools/terrain/srtm_zu_hcm.py on a cut of a real SRTM 3" tile north of 50 N
// (the Grosser Feldberg in the Taunus): the converted 6" x 3" tile read back with the program's
// single-point height, at the source's own sample positions.
#include "engine/Geländehöhe.h"
#include "common/Records.h"

#include "../Testumgebung.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The source tile N50E008: 1200 x 1200 samples, sample i * 1200 + j lies i steps of 3" west of
// the east edge (9 E) and j steps north of the south edge (50 N); no west column, no north row.
constexpr int N = 1200;
// The fixture holds rows i = 591 .. 711 and columns j = 218 .. 338 of it, little-endian, column j
// fastest: 121 x 121 samples around the summit (sample 651, 278: 885 m).
constexpr int I0 = 591, J0 = 218, S = 121;

std::vector<int16_t> Schnitt_Lesen() {
    std::ifstream f(QUOR_SOURCE_DIR "/tests/fixtures/gelaende/N50E008_i591_j218.schnitt", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<int16_t> v(b.size() / 2);
    for (size_t k = 0; k < v.size(); ++k)
        v[k] = static_cast<int16_t>(static_cast<uint8_t>(b[2 * k]) | (static_cast<uint8_t>(b[2 * k + 1]) << 8));
    return v;
}

// The whole source tile: the real cut at its place, around it a pattern that differs from
// neighbour to neighbour, so that a sample taken from a wrong place shows.
std::vector<int16_t> Quellkachel(const std::vector<int16_t>& schnitt) {
    std::vector<int16_t> q(N * N);
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j) q[i * N + j] = static_cast<int16_t>(100 + (i * 7 + j * 13) % 600);
    for (int a = 0; a < S; ++a)
        for (int b = 0; b < S; ++b) q[(I0 + a) * N + J0 + b] = schnitt[a * S + b];
    return q;
}

// The source height at n steps of 3" north of the south edge and e steps east of the west edge
// (0 .. 1200 each); the missing west column and north row are those of the neighbouring samples.
int16_t Quelle_Bei(const std::vector<int16_t>& q, int n, int e) {
    const int j = std::min(n, N - 1), i = std::min(N - e, N - 1);
    return q[i * N + j];
}

void Wort(std::string& s, int16_t v, bool gross) {
    const auto u = static_cast<uint16_t>(v);
    const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
    s += gross ? hi : lo;
    s += gross ? lo : hi;
}

// The three layouts the converter reads: the .bsdf layout with its trailer, SRTM 3" .hgt and SRTM
// 1" .hgt (rows from north to south, big-endian, both edges included).
std::string Als_Bsdf(const std::vector<int16_t>& q) {
    std::string s;
    s.reserve(2 * N * N + 8);
    int16_t min = q[0], max = q[0];
    for (int16_t v : q) {
        Wort(s, v, false);
        min = std::min(min, v);
        max = std::max(max, v);
    }
    for (int16_t v : {int16_t(N), min, max, int16_t(0)}) Wort(s, v, false);
    return s;
}

std::string Als_Hgt3(const std::vector<int16_t>& q) {
    std::string s;
    s.reserve(2 * 1201 * 1201);
    for (int r = 0; r <= 1200; ++r)
        for (int e = 0; e <= 1200; ++e) Wort(s, Quelle_Bei(q, 1200 - r, e), true);
    return s;
}

// 1" samples between the 3" ones hold a height the 3" tile never has: taking one of them shows.
std::string Als_Hgt1(const std::vector<int16_t>& q) {
    std::string s;
    s.reserve(2 * 3601 * 3601);
    for (int r = 0; r <= 3600; ++r)
        for (int e = 0; e <= 3600; ++e)
            Wort(s, (r % 3 == 0 && e % 3 == 0) ? Quelle_Bei(q, (3600 - r) / 3, e / 3) : int16_t(-500), true);
    return s;
}

struct Werkzeuglauf {
    bool beendet = false;
    int status = -1;
    std::string fehler;
};

Werkzeuglauf Konverter(const std::string& quelle, const std::string& ziel) {
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral(QUOR_SOURCE_DIR "/tools/terrain/srtm_zu_hcm.py"),
                                        QString::fromStdString(quelle), QStringLiteral("--out"),
                                        QString::fromStdString(ziel)});
    Werkzeuglauf l;
    l.beendet = p.waitForFinished(120000);
    if (!l.beendet) p.kill(), p.waitForFinished();
    l.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    l.fehler = p.readAllStandardError().toStdString();
    return l;
}

// The height the lookup rule gives on a 6" x 3" tile whose sample (row, column) is z(row, column):
// rows every 3" from the south edge, columns every 6" from the west edge; the four samples around
// the point from its position rounded to whole seconds, the weights from the exact position, the
// two east-west interpolations in single precision.
template <class Z>
int Regelhöhe(double breite, double länge, Z z) {
    const double sb = (breite - std::floor(breite)) * 3600, sl = (länge - std::floor(länge)) * 3600;
    const int d = std::min(static_cast<int>(std::floor(sb + 0.5)), 3599);
    const int c = std::min(static_cast<int>(std::floor(sl + 0.5)), 3599);
    const int zeile = d / 3, spalte = c / 6;  // the sample south-west of the point
    const double fx = (sl - 6.0 * spalte) / 6, fy = (sb - 3.0 * zeile) / 3;
    const float süd = static_cast<float>(z(zeile, spalte) + (z(zeile, spalte + 1) - z(zeile, spalte)) * fx);
    const float nord = static_cast<float>(z(zeile + 1, spalte) + (z(zeile + 1, spalte + 1) - z(zeile + 1, spalte)) * fx);
    return static_cast<int>(std::floor(süd + (nord - süd) * fy + 0.5));
}

class Gelaendekonverter : public ::testing::Test {
protected:
    void SetUp() override {
        alte_pfade = Pfade;
        schnitt = Schnitt_Lesen();
        ASSERT_EQ(schnitt.size(), static_cast<size_t>(S * S));
        quelle = Quellkachel(schnitt);
    }
    void TearDown() override { Pfade = alte_pfade; }

    // Converts one source file written under the name and returns the data folder.
    std::string Umwandeln(const std::string& name, const std::string& bytes) {
        const std::string ziel = ordner.Pfad("daten_" + name);
        const Werkzeuglauf l = Konverter(ordner.Schreiben("quelle/" + name, bytes), ziel);
        EXPECT_TRUE(l.beendet);
        EXPECT_EQ(l.status, 0) << l.fehler;
        return ziel;
    }
    // The expected height at a point, from the source: the 6" tile's columns are every second 3"
    // column of the source.
    int Erwartet(double breite, double länge) const {
        return Regelhöhe(breite, länge, [&](int zeile, int spalte) { return static_cast<int>(Quelle_Bei(quelle, zeile, 2 * spalte)); });
    }
    std::pair<int, int> Abfrage(const std::string& daten, double breite, double länge) {
        Pfade.Datenpfad = daten;
        int16_t h = 4242, f = -1;
        Geländehöhe_Punkt(breite, länge, h, f);
        return {h, f};
    }

    Testordner ordner;
    TPfade alte_pfade;
    std::vector<int16_t> schnitt, quelle;
};

TEST_F(Gelaendekonverter, SechsSekundenKachelGibtAnDenQuellpunktenDieHoehenDerRegel) {
    const std::string daten = Umwandeln("N50E008.bsdf", Als_Bsdf(quelle));
    EXPECT_EQ(fs::file_size(daten + "/TOPO/E008/E008N50.63E"), 1483488u);
    EXPECT_EQ(fs::file_size(daten + "/MORPHO/E008/E008N50.63M"), 1483488u);
    EXPECT_FALSE(fs::exists(daten + "/TOPO/E008/E008N50.33E"));

    int gleich_quelle = 0, zwischen = 0;
    for (int a = 0; a < S; ++a)
        for (int b = 0; b < S; ++b) {
            const int n = J0 + b, e = N - (I0 + a);
            double breite = 50 + n * 3.0 / 3600, länge = 8 + e * 3.0 / 3600;
            SCOPED_TRACE(testing::Message() << "source sample " << I0 + a << " " << n);
            auto [h, fehler] = Abfrage(daten, breite, länge);
            ASSERT_EQ(fehler, 0);
            ASSERT_EQ(h, Erwartet(breite, länge));
            if (e % 2 == 0) {
                // on a 6" column the tile holds the source sample itself
                ASSERT_EQ(h, schnitt[a * S + b]);
                ++gleich_quelle;
            } else {
                // halfway between two source samples east and west: their mean
                if (a > 0 && a + 1 < S) {
                    const double mitte = (schnitt[(a - 1) * S + b] + schnitt[(a + 1) * S + b]) / 2.0;
                    ASSERT_LE(std::abs(h - mitte), 0.5 + 1e-9);
                }
                ++zwischen;
            }
        }
    EXPECT_EQ(gleich_quelle + zwischen, S * S);
    EXPECT_GT(zwischen, 0);

    // The summit sample (885 m) lies on a 3" column between two 6" ones; the samples east and
    // west of it are on the tile.
    EXPECT_EQ(schnitt[60 * S + 60], 885);
    EXPECT_EQ(Abfrage(daten, 50 + 278 * 3.0 / 3600, 8 + 548 * 3.0 / 3600).first, schnitt[61 * S + 60]);
    EXPECT_EQ(Abfrage(daten, 50 + 278 * 3.0 / 3600, 8 + 550 * 3.0 / 3600).first, schnitt[59 * S + 60]);

    // along the north and west edges, where the source has no samples of its own: half a step in
    // from the edge, so that the edge sample has weight
    for (int k = 0; k < 1200; k += 37) {
        const double nord_b = 50 + 1199.5 * 3 / 3600, nord_l = 8 + (k + 0.5) * 3 / 3600;
        EXPECT_EQ(Abfrage(daten, nord_b, nord_l), std::make_pair(Erwartet(nord_b, nord_l), 0)) << k;
        const double west_b = 50 + (k + 0.5) * 3 / 3600, west_l = 8 + 1.5 / 3600;
        EXPECT_EQ(Abfrage(daten, west_b, west_l), std::make_pair(Erwartet(west_b, west_l), 0)) << k;
    }

    // no flat lake surface on this tile: land use class 0 throughout
    std::ifstream m(daten + "/MORPHO/E008/E008N50.63M", std::ios::binary);
    std::string klassen((std::istreambuf_iterator<char>(m)), std::istreambuf_iterator<char>());
    EXPECT_EQ(klassen.find_first_not_of('\0'), std::string::npos);
}

// SRTM 3" and 1" .hgt of the same heights give the same tile, byte for byte: the 1" tile is only
// thinned to every third sample.
TEST_F(Gelaendekonverter, HgtDreiUndEinSekundeGebenDieselbeKachel) {
    auto lesen = [](const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    const std::string bsdf = lesen(Umwandeln("N50E008.bsdf", Als_Bsdf(quelle)) + "/TOPO/E008/E008N50.63E");
    ASSERT_EQ(bsdf.size(), 1483488u);
    const std::string hgt3 = Umwandeln("N50E008.hgt", Als_Hgt3(quelle));
    EXPECT_TRUE(lesen(hgt3 + "/TOPO/E008/E008N50.63E") == bsdf);
    const std::string hgt1 = Umwandeln("N50E008.SRTMGL1.hgt", Als_Hgt1(quelle));
    EXPECT_TRUE(lesen(hgt1 + "/TOPO/E008/E008N50.63E") == bsdf);
    const double b = 50 + 278 * 3.0 / 3600, l = 8 + 550 * 3.0 / 3600;
    EXPECT_EQ(Abfrage(hgt1, b, l), std::make_pair(static_cast<int>(schnitt[59 * S + 60]), 0));
}

// A tile south of 50 N becomes the 3" kind, with every sample of the source.
TEST_F(Gelaendekonverter, SuedlichVon50GradEntstehtDieDreiSekundenKachel) {
    const std::string daten = Umwandeln("N49E008.bsdf", Als_Bsdf(quelle));
    EXPECT_EQ(fs::file_size(daten + "/TOPO/E008/E008N49.33E"), 2937888u);
    EXPECT_EQ(fs::file_size(daten + "/MORPHO/E008/E008N49.33M"), 2937888u);
    for (int a = 0; a < S; a += 7)
        for (int b = 0; b < S; b += 5) {
            const double breite = 49 + (J0 + b) * 3.0 / 3600, länge = 8 + (N - I0 - a) * 3.0 / 3600;
            EXPECT_EQ(Abfrage(daten, breite, länge), std::make_pair(static_cast<int>(schnitt[a * S + b]), 0)) << a << " " << b;
        }
}

// Wrong sizes and names are refused with a message that says what is wrong, and nothing is written.
TEST_F(Gelaendekonverter, FalscheGroesseUndFalscherNameWerdenAbgelehnt) {
    const std::string ganz = Als_Hgt3(quelle);
    struct Fall {
        const char* name;
        std::string bytes;
        const char* meldung;
    } fälle[] = {
        {"N50E008.hgt", ganz.substr(0, ganz.size() - 2), "2884800 bytes is no whole SRTM tile"},
        {"N50E008.hgt", "", "0 bytes is no whole SRTM tile"},
        {"Feldberg.hgt", ganz, "the file name must start with the tile's south-west corner"},
        {"S10E008.hgt", ganz, "south of the equator"},
        {"N95E008.hgt", ganz, "no such tile"},
    };
    int k = 0;
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        const std::string ziel = ordner.Pfad("abgelehnt" + std::to_string(k));
        const Werkzeuglauf l = Konverter(ordner.Schreiben("falsch" + std::to_string(k++) + "/" + f.name, f.bytes), ziel);
        EXPECT_TRUE(l.beendet);
        EXPECT_NE(l.status, 0);
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        EXPECT_FALSE(fs::exists(ziel));
    }
}

}  // namespace
