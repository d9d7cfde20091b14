#include "run/Shapeausgabe.h"

#include <clocale>
#include <locale.h>
#include <csignal>
#include <sys/resource.h>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#include "../Dateigrenze.h"
#include "Ergebnisordner.h"
#include "../Testzahlen.h"

namespace {

// Cells near 9° east with the centre of their square in whole UTM metres. The centres are EPSG:32632
// positions made with PROJ 9.1.1 at development time,
//   printf "50 9\n..." | cs2cs -f %.4f EPSG:4326 EPSG:32632
// and rounded to whole metres (none of them lies near a half metre).
struct Zelle {
    double lat, lon;
    const char* koordinaten;  // attribute form, degrees-minutes-seconds, latitude first
    double wert;
    int klasse;
    double e, n;
};
const Zelle ZELLEN[] = {
    {50, 9, "50N 00' 00.0''   009E 00' 00.0''", 55.25, 2, 500000, 5538631},         // 500000.0000 5538630.7029
    {50, 9.5, "50N 00' 00.0''   009E 30' 00.0''", -0.5, 1, 535833, 5538750},        // 535833.4592 5538750.4776
    {48, 8.5, "48N 00' 00.0''   008E 30' 00.0''", 999.9, 4, 462702, 5316421},       // 462702.2971 5316421.1667
    {53.5, 9.25, "53N 30' 00.0''   009E 15' 00.0''", 38.0, 3, 516583, 5927923},     // 516583.1122 5927922.8366
    {52.3, 8.2, "52N 18' 00.0''   008E 12' 00.0''", 12.34, 2, 445448, 5794707},     // 445447.8936 5794707.2630
    {-33.5, 8.9, "33S 30' 00.0''   008E 54' 00.0''", -120.75, 1, 490711, -3706724}, // 490711.4607 -3706723.6944
};
constexpr int ANZAHL = sizeof ZELLEN / sizeof ZELLEN[0];

std::string Ausgabe(const std::string& befehl) {
    std::string s;
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) s.append(buf, n);
        pclose(p);
    }
    return s;
}

bool Ogrinfo_Vorhanden() { return std::system("ogrinfo --version >/dev/null 2>&1") == 0; }

std::vector<std::string> Zeilen_Von(const std::string& s) {
    std::vector<std::string> z;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) z.push_back(l);
    return z;
}

// "POLYGON ((x y,x y,...))" -> the vertices
std::vector<std::pair<double, double>> Ecken(const std::string& zeile) {
    std::vector<std::pair<double, double>> v;
    auto a = zeile.find("((");
    if (a == std::string::npos) return v;
    std::string s = zeile.substr(a + 2);
    for (char& c : s) if (c == ',' || c == '(' || c == ')') c = ' ';
    std::istringstream in(s);
    double x, y;
    while (in >> x >> y) v.emplace_back(x, y);
    return v;
}

void Zellen_Schreiben(Shapelauf lauf, int16_t station = 0) {
    ASSERT_TRUE(Shapedatei_Anlegen(lauf, station));
    for (const Zelle& z : ZELLEN) Shapequadrat_Schreiben({z.lat, z.lon, z.wert, static_cast<int16_t>(z.klasse)});
    Shapedatei_Schließen();
}

// The dbf's bytes of one field of one record, read straight from the file.
std::string Dbf_Feld(const std::string& inhalt, int satz, int anfang, int breite) {
    auto u16 = [&](size_t i) { return static_cast<unsigned char>(inhalt[i]) | static_cast<unsigned char>(inhalt[i + 1]) << 8; };
    size_t kopf = u16(8), satzlänge = u16(10);
    return inhalt.substr(kopf + satz * satzlänge + 1 + anfang, breite);  // +1: the deletion flag
}

}  // namespace

// GDAL reads the one-station file back: polygons, the four fields as specified, one feature per
// written cell in order, and squares of half a pixel (step 1) or of a 3 x 3 block (step 3).
TEST_F(Ergebnisordner, ShapedateiVonGdalGelesen) {
    if (!Ogrinfo_Vorhanden()) GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    const double km_pro_Pixel = 0.6;
    for (int schritt : {1, 3}) {
        SCOPED_TRACE(schritt);
        Programmeinstellungen.Pixelschritt = schritt;
        // the set-up's frame: H pixels cover H x km_pro_Pixel km at 111.2 km per degree
        Kartengebiet.Grad_pro_Pixel = km_pro_Pixel / 111.2;
        Polygon_Halbseite_Setzen();
        Zellen_Schreiben(Shapelauf::Einzelstation);
        const double h = (schritt == 1 ? 500 : 1500) * km_pro_Pixel;

        std::string shp = Datei("FROM_POLYGON.shp");
        auto kopf = Zeilen_Von(Ausgabe("ogrinfo -ro -al -so '" + shp + "' 2>/dev/null"));
        auto hat = [&](const std::string& zeile) {
            for (auto& z : kopf) if (z == zeile) return true;
            return false;
        };
        EXPECT_TRUE(hat("Geometry: Polygon"));
        EXPECT_TRUE(hat("Feature Count: 6"));
        EXPECT_TRUE(hat("No: String (10.0)"));
        EXPECT_TRUE(hat("co-ordinat: String (35.0)"));
        EXPECT_TRUE(hat("Field str: Real (10.2)"));
        EXPECT_TRUE(hat("Color-No: Integer (8.0)"));

        auto zeilen = Zeilen_Von(Ausgabe("ogrinfo -ro -al -q '" + shp + "' 2>/dev/null"));
        int k = -1;
        for (const std::string& z : zeilen) {
            if (z.rfind("OGRFeature(FROM_POLYGON):", 0) == 0) {
                ++k;
                ASSERT_LT(k, ANZAHL);
                EXPECT_EQ(z, "OGRFeature(FROM_POLYGON):" + std::to_string(k));
                continue;
            }
            if (k < 0) continue;
            const Zelle& c = ZELLEN[k];
            if (z.rfind("  No (String) = ", 0) == 0) {
                EXPECT_EQ(z.substr(16), std::to_string(k));  // GDAL trims the leading blank
            } else if (z.rfind("  co-ordinat (String) = ", 0) == 0) {
                EXPECT_EQ(z.substr(24), c.koordinaten);
            } else if (z.rfind("  Field str (Real) = ", 0) == 0) {
                EXPECT_NEAR(Lies_Double(z.substr(21)), c.wert, 0.005);
            } else if (z.rfind("  Color-No (Integer) = ", 0) == 0) {
                EXPECT_EQ(Lies_Int(z.substr(23)), c.klasse);
            } else if (z.rfind("  POLYGON", 0) == 0) {
                auto v = Ecken(z);
                // clockwise from the north-west corner, closed on it
                const double erwartet[5][2] = {{c.e - h, c.n + h}, {c.e + h, c.n + h}, {c.e + h, c.n - h},
                                               {c.e - h, c.n - h}, {c.e - h, c.n + h}};
                ASSERT_EQ(v.size(), 5u);
                for (int i = 0; i < 5; ++i) {
                    EXPECT_NEAR(v[i].first, erwartet[i][0], 1e-6) << k << " " << i;
                    EXPECT_NEAR(v[i].second, erwartet[i][1], 1e-6) << k << " " << i;
                }
            }
        }
        EXPECT_EQ(k, ANZAHL - 1);
    }
}

// The library's own reader: shape type, one ring of five vertices per record, the field table of
// every kind of pass with its base name, and the raw number text with its leading blank.
TEST_F(Ergebnisordner, ShapedateiVonShapelibGelesen) {
    struct Fall {
        Shapelauf lauf;
        int16_t station;
        const char* basis;
        const char* feld1;
        const char* feld2;
    } fälle[] = {
        {Shapelauf::Einzelstation, 0, "FROM_POLYGON", "co-ordinat", "Field str"},
        {Shapelauf::Station, 0, "FROM_POLYGON00", "Co-ordinat", "Field str"},
        {Shapelauf::Station, 17, "FROM_POLYGON17", "Co-ordinat", "Field str"},
        {Shapelauf::Stärkster_Wert, 0, "FROM_POLYGON_Sum", "Co-ordinat", "Max-Fst"},
        {Shapelauf::Störung, 0, "FROM_POLYGON_interferer", "Co-ordinat", "Interf-val"},
    };
    Kartengebiet.Grad_pro_Pixel = 1.0 / 111.2;  // 1 km per pixel: half side 500 m
    Polygon_Halbseite_Setzen();
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.basis);
        Zellen_Schreiben(f.lauf, f.station);
        EXPECT_EQ(Shapeausgabe.Satz_Nr, 0);
        std::string basis = Datei(f.basis);

        SHPHandle shp = SHPOpen(basis.c_str(), "rb");
        ASSERT_NE(shp, nullptr);
        int anzahl = 0, typ = 0;
        SHPGetInfo(shp, &anzahl, &typ, nullptr, nullptr);
        EXPECT_EQ(typ, SHPT_POLYGON);
        ASSERT_EQ(anzahl, ANZAHL);
        for (int k = 0; k < anzahl; ++k) {
            SHPObject* o = SHPReadObject(shp, k);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->nParts, 1);
            ASSERT_EQ(o->nVertices, 5);
            const Zelle& c = ZELLEN[k];
            const double x[5] = {c.e - 500, c.e + 500, c.e + 500, c.e - 500, c.e - 500};
            const double y[5] = {c.n + 500, c.n + 500, c.n - 500, c.n - 500, c.n + 500};
            for (int i = 0; i < 5; ++i) {
                EXPECT_NEAR(o->padfX[i], x[i], 1e-6);
                EXPECT_NEAR(o->padfY[i], y[i], 1e-6);
            }
            SHPDestroyObject(o);
        }
        SHPClose(shp);

        DBFHandle dbf = DBFOpen((basis + ".dbf").c_str(), "rb");
        ASSERT_NE(dbf, nullptr);
        ASSERT_EQ(DBFGetFieldCount(dbf), 4);
        EXPECT_EQ(DBFGetRecordCount(dbf), ANZAHL);
        struct Feld { const char* name; DBFFieldType typ; int breite, stellen; } felder[] = {
            {"No", FTString, 10, 0}, {f.feld1, FTString, 35, 0}, {f.feld2, FTDouble, 10, 2}, {"Color-No", FTInteger, 8, 0}};
        for (int i = 0; i < 4; ++i) {
            char name[12] = {};
            int breite = 0, stellen = 0;
            EXPECT_EQ(DBFGetFieldInfo(dbf, i, name, &breite, &stellen), felder[i].typ) << i;
            EXPECT_STREQ(name, felder[i].name);
            EXPECT_EQ(breite, felder[i].breite) << i;
            EXPECT_EQ(stellen, felder[i].stellen) << i;
        }
        for (int k = 0; k < ANZAHL; ++k) {
            EXPECT_STREQ(DBFReadStringAttribute(dbf, k, 1), ZELLEN[k].koordinaten);
            EXPECT_DOUBLE_EQ(DBF_Zahl(dbf, k, 2), ZELLEN[k].wert);
            EXPECT_EQ(DBFReadIntegerAttribute(dbf, k, 3), ZELLEN[k].klasse);
        }
        DBFClose(dbf);
        // the reader trims blanks, so the number texts are checked in the file itself
        std::string inhalt = Inhalt(basis + ".dbf");
        EXPECT_EQ(Dbf_Feld(inhalt, 0, 0, 10), " 0        ");
        EXPECT_EQ(Dbf_Feld(inhalt, 5, 0, 10), " 5        ");
        // the records, then one end-of-file mark
        const size_t kopf = static_cast<unsigned char>(inhalt[8]) | static_cast<unsigned char>(inhalt[9]) << 8;
        EXPECT_EQ(inhalt.size(), kopf + ANZAHL * (1 + 10 + 35 + 10 + 8) + 1);
        EXPECT_EQ(inhalt.back(), '\x1A');
    }
    EXPECT_TRUE(rekorder->Texte.empty());
}

// The value field holds a decimal point even when the process runs with a decimal-comma locale
// (the window system takes over the user's locale).
TEST_F(Ergebnisordner, ShapedateiWertMitPunktAuchImDeutschenGebietsschema) {
    std::string orte = Datei("locales");
    std::filesystem::create_directory(orte);
    if (std::system(("localedef -i de_DE -f UTF-8 '" + orte + "/de_DE.UTF-8' >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "no German locale can be made here";
    const char* altes_locpath = std::getenv("LOCPATH");
    std::string alt_locpath = altes_locpath ? altes_locpath : "";
    setenv("LOCPATH", orte.c_str(), 1);
    std::string alt = std::setlocale(LC_NUMERIC, nullptr);
    bool deutsch = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.2f", 1.5);
    if (deutsch && std::string(probe) == "1,50") {
        ASSERT_TRUE(Shapedatei_Anlegen(Shapelauf::Einzelstation));
        Shapequadrat_Schreiben({50, 9, 55.25, 2});
        Shapequadrat_Schreiben({50, 9, -0.5, 1});
        Shapedatei_Schließen();
    }
    std::setlocale(LC_NUMERIC, alt.c_str());
    if (altes_locpath) setenv("LOCPATH", alt_locpath.c_str(), 1);
    else unsetenv("LOCPATH");
    if (!deutsch || std::string(probe) != "1,50") GTEST_SKIP() << "the German locale does not load";

    std::string inhalt = Inhalt(Datei("FROM_POLYGON.dbf"));
    // record: flag, No (10), co-ordinat (35), Field str (10)
    EXPECT_EQ(Dbf_Feld(inhalt, 0, 45, 10), "     55.25");
    EXPECT_EQ(Dbf_Feld(inhalt, 1, 45, 10), "     -0.50");
}

// The value and class fields that the commit copies into the table are those the library itself
// writes for the numbers: rounding ties, negative zero, values and classes too wide for their
// field (cut as the library cuts them), values that are not finite (left empty).
TEST_F(Ergebnisordner, ShapezahlenWieDieBibliothekSieSchreibt) {
    struct Fall { double wert; int32_t klasse; };
    const Fall fälle[] = {
        {55.25, 2},       {-0.5, 1},          {0.125, 3},      {0.375, 4},          {2.675, 11},
        {-0.001, 12},     {1e12, 123456789},  {-123456789.5, -7}, {9999999.995, 0}, {1e-320, INT32_MIN},
        {99999.995, 1},   {std::nan(""), 2},  {-INFINITY, 3},  {1234567.891, 99999999},
    };
    // the library's own number writing into a table of the same fields, with the C library's
    // numbers (a table holds decimal points whatever the user's locale)
    const locale_t c_zahlen = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    DBFHandle bib = DBFCreate(Datei("bibliothek.dbf").c_str());
    ASSERT_NE(bib, nullptr);
    DBFAddField(bib, "No", FTString, 10, 0);
    DBFAddField(bib, "co-ordinat", FTString, 35, 0);
    DBFAddField(bib, "Field str", FTDouble, 10, 2);
    DBFAddField(bib, "Color-No", FTInteger, 8, 0);
    ASSERT_TRUE(Shapedatei_Anlegen(Shapelauf::Einzelstation));
    int satz = 0;
    for (const Fall& f : fälle) {
        const locale_t vorher = uselocale(c_zahlen);
        DBFWriteStringAttribute(bib, satz, 0, "x");
        if (std::isfinite(f.wert)) DBFWriteDoubleAttribute(bib, satz, 2, f.wert);
        else DBFWriteNULLAttribute(bib, satz, 2);
        DBFWriteIntegerAttribute(bib, satz, 3, f.klasse);
        uselocale(vorher);
        TShapezahlen z;
        Shapezahlen_Vorbereiten(f.wert, f.klasse, z);
        Shapesatz_Schreiben("x", {z, 500000, 5538631});
        ++satz;
    }
    DBFClose(bib);
    freelocale(c_zahlen);
    Shapedatei_Schließen();
    const std::string soll = Inhalt(Datei("bibliothek.dbf")), ist = Inhalt(Datei("FROM_POLYGON.dbf"));
    for (int i = 0; i < satz; ++i) {
        EXPECT_EQ(Dbf_Feld(ist, i, 45, 10), Dbf_Feld(soll, i, 45, 10)) << fälle[i].wert;
        EXPECT_EQ(Dbf_Feld(ist, i, 55, 8), Dbf_Feld(soll, i, 55, 8)) << fälle[i].klasse;
    }
    // (a check that the fields are where they are read from)
    EXPECT_EQ(Dbf_Feld(ist, 0, 45, 10), "     55.25");
    EXPECT_EQ(Dbf_Feld(ist, 0, 55, 8), "       2");
    EXPECT_TRUE(rekorder->Texte.empty());
}

// A results folder where nothing can be created: one message with the table's name (a full stop
// after it in the several-station forms), no open handles, and the pass carries on.
TEST_F(Ergebnisordner, ShapedateiNichtAnlegbar) {
    Ergebnispfad_Unbeschreibbar();
    struct Fall { Shapelauf lauf; int16_t station; const char* meldung; } fälle[] = {
        {Shapelauf::Einzelstation, 0, "T267 'FROM_POLYGON.dbf'"},
        {Shapelauf::Station, 3, "T267 'FROM_POLYGON03.dbf'."},
        {Shapelauf::Stärkster_Wert, 0, "T267 'FROM_POLYGON_Sum.dbf'."},
        {Shapelauf::Störung, 0, "T267 'FROM_POLYGON_interferer.dbf'."},
    };
    for (const Fall& f : fälle) {
        rekorder->Texte.clear();
        EXPECT_FALSE(Shapedatei_Anlegen(f.lauf, f.station));
        EXPECT_EQ(Shapeausgabe.Dbf_Handle, nullptr);
        EXPECT_EQ(Shapeausgabe.Shp_Handle, nullptr);
        for (const Zelle& z : ZELLEN) Shapequadrat_Schreiben({z.lat, z.lon, z.wert, static_cast<int16_t>(z.klasse)});
        EXPECT_EQ(Shapeausgabe.Satz_Nr, ANZAHL);
        Shapedatei_Schließen();
        EXPECT_EQ(rekorder->Texte, std::vector<std::string>{f.meldung});
    }
}

// The library hands back a handle although the file's header never reached the disk: that counts
// as a file that could not be created.
TEST_F(Ergebnisordner, ShapedateiKopfNichtGeschrieben) {
    // the table's first byte fits under the limit of 50 bytes, the 100 bytes of the shapefile's header do not
    struct Fall { const char* datei; rlim_t grenze; } fälle[] = {{"FROM_POLYGON.shp", 50}, {"FROM_POLYGON.dbf", 0}};
    for (const auto& [datei, bytes] : fälle) {
        SCOPED_TRACE(datei);
        rekorder->Texte.clear();
        Dateigrenze grenze(bytes);
        if (!grenze.gesetzt()) GTEST_SKIP() << "the file size limit cannot be set";
        EXPECT_FALSE(Shapedatei_Anlegen(Shapelauf::Einzelstation));
        EXPECT_EQ(Shapeausgabe.Shp_Handle, nullptr);
        EXPECT_EQ(Shapeausgabe.Dbf_Handle, nullptr);
        Shapequadrat_Schreiben({50, 9, 1, 1});
        Shapedatei_Schließen();
        EXPECT_EQ(rekorder->Texte, std::vector<std::string>{std::string("T267 '") + datei + "'"});
    }
}


// A disk that fills up during the pass: one message with the name of the file that could not be
// written, then no more records in either file of the pair, and nothing more at the close.
TEST_F(Ergebnisordner, ShapedateiSchreibfehler) {
    Kartengebiet.Grad_pro_Pixel = 1.0 / 111.2;
    Polygon_Halbseite_Setzen();
    ASSERT_TRUE(Shapedatei_Anlegen(Shapelauf::Station, 1));
    const int zellen = 5000;
    {
        // a polygon record takes 136 bytes of the .shp: the limit is reached after about 147
        Dateigrenze grenze(20000);
        if (!grenze.gesetzt()) GTEST_SKIP() << "the file size limit cannot be set";
        for (int i = 0; i < zellen; ++i) Shapequadrat_Schreiben({50, 9 + i * 1e-4, 40, 3});
        EXPECT_EQ(Shapeausgabe.Dbf_Handle, nullptr);
        EXPECT_EQ(Shapeausgabe.Shp_Handle, nullptr);
        Shapedatei_Schließen();
    }
    EXPECT_EQ(rekorder->Texte, std::vector<std::string>{"T275 'FROM_POLYGON01.shp'."});
    EXPECT_LE(std::filesystem::file_size(Datei("FROM_POLYGON01.shp")), 20000u);
    EXPECT_LE(std::filesystem::file_size(Datei("FROM_POLYGON01.dbf")), 20000u);
}

// The conversion near the central meridian matches PROJ's EPSG:32632 to a centimetre; the stored
// values are whole metres.
TEST(UTM32_Koordinaten, NaheNeunGradOstWieProj) {
    // PROJ 9.1.1, made at development time with
    //   printf "lat lon\n" | cs2cs -f %.4f EPSG:4326 EPSG:32632
    struct Fall { double lat, lon, e, n; } fälle[] = {
        {0, 9, 500000.0, 0.0},
        {50, 9, 500000.0, 5538630.7029},
        {50, 9.5, 535833.4592, 5538750.4776},
        {48, 8.5, 462702.2971, 5316421.1667},
        {53.5, 9.25, 516583.1122, 5927922.8366},
        {52.3, 8.2, 445447.8936, 5794707.2630},
        {-33.5, 8.9, 490711.4607, -3706723.6944},  // no false northing south of the equator
        {50, 3, 70134.4976, 5555901.5542},         // 6° west of the meridian, still the same zone
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.lat << " " << f.lon);
        double e, n;
        UTM32_Reihe(f.lon, f.lat, e, n);
        EXPECT_NEAR(e, f.e, 0.01);
        EXPECT_NEAR(n, f.n, 0.01);
        UTM32_Koordinaten(f.lon, f.lat);
        EXPECT_EQ(Shapeausgabe.UTM_Rechtswert, std::nearbyint(f.e));
        EXPECT_EQ(Shapeausgabe.UTM_Hochwert, std::nearbyint(f.n));
    }
}

// Far from 9° east the program's series (it leaves out higher-order terms) drifts away from a full
// transverse Mercator; the values stay those of the series and are not corrected. The expected
// values come from tests/run/erwartung_utm32.py, a separate evaluation of the same series; the
// PROJ values beside them show the drift.
TEST(UTM32_Koordinaten, FernVomMittelmeridianWieDieReihe) {
    struct Fall { double lat, lon, e, n, proj_e, proj_n; } fälle[] = {
        {40, -3, -525592.9553, 4497349.8386, -525592.2814, 4497349.8329},
        {60, -9, -495542.5499, 6788531.9420, -495543.2698, 6788531.3555},
        {45, 21, 1445749.1489, 5053500.0851, 1445748.6631, 5053500.0264},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(testing::Message() << f.lat << " " << f.lon);
        double e, n;
        UTM32_Reihe(f.lon, f.lat, e, n);
        EXPECT_NEAR(e, f.e, 0.001);
        EXPECT_NEAR(n, f.n, 0.001);
        EXPECT_GT(std::fabs(e - f.proj_e), 0.4);  // the drift of the series, kept on purpose
        UTM32_Koordinaten(f.lon, f.lat);
        EXPECT_EQ(Shapeausgabe.UTM_Rechtswert, std::nearbyint(f.e));
        EXPECT_EQ(Shapeausgabe.UTM_Hochwert, std::nearbyint(f.n));
    }
    // rounded to whole metres, the series and PROJ differ here by a metre in the easting
    UTM32_Koordinaten(-3, 40);
    EXPECT_EQ(Shapeausgabe.UTM_Rechtswert, -525593);
}

// Beside the pair: the reference system the squares are in (WGS 84 / UTM zone 32N, which GDAL
// recognises as EPSG:32632) and the code page of the table's texts, which its header names too
// (language driver 87, Windows ANSI); a position text with a byte of Windows-1252 above 127 (the
// degree sign) reads back as that character.
TEST_F(Ergebnisordner, ShapedateiMitBezugssystemUndCodepage) {
    Kartengebiet.Grad_pro_Pixel = 1.0 / 111.2;
    Polygon_Halbseite_Setzen();
    ASSERT_TRUE(Shapedatei_Anlegen(Shapelauf::Station, 4));
    TShapezahlen zahlen;
    Shapezahlen_Vorbereiten(55.25, 2, zahlen);
    Shapesatz_Schreiben("50\xB0 00' N", {zahlen, 500000, 5538631});
    Shapedatei_Schließen();
    EXPECT_EQ(Inhalt(Datei("FROM_POLYGON04.prj")),
              "PROJCS[\"WGS_1984_UTM_Zone_32N\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\","
              "SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],PRIMEM[\"Greenwich\",0.0],"
              "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
              "PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
              "PARAMETER[\"Central_Meridian\",9.0],PARAMETER[\"Scale_Factor\",0.9996],"
              "PARAMETER[\"Latitude_Of_Origin\",0.0],UNIT[\"Meter\",1.0]]");
    EXPECT_EQ(Inhalt(Datei("FROM_POLYGON04.cpg")), "1252");
    EXPECT_EQ(static_cast<unsigned char>(Inhalt(Datei("FROM_POLYGON04.dbf")).at(29)), 87);
    EXPECT_TRUE(rekorder->Texte.empty());
    if (!Ogrinfo_Vorhanden()) GTEST_SKIP() << "ogrinfo (gdal-bin) is not installed";
    const std::string shp = Datei("FROM_POLYGON04.shp");
    const std::string kopf = Ausgabe("ogrinfo -ro -al -so '" + shp + "' 2>&1");
    EXPECT_NE(kopf.find("PROJCRS[\"WGS 84 / UTM zone 32N\""), std::string::npos) << kopf;
    EXPECT_NE(kopf.find("ID[\"EPSG\",32632]]\n"), std::string::npos) << kopf;
    // GDAL hands the text on as UTF-8: the degree sign is C2 B0
    const std::string satz = Ausgabe("ogrinfo -ro -al -q '" + shp + "' 2>&1");
    EXPECT_NE(satz.find("Co-ordinat (String) = 50\xC2\xB0 00' N"), std::string::npos) << satz;
}

// A part of the shapefile whose name is a link (to a file outside or to nowhere): the pass's
// file replaces the link in the folder, and what it pointed to is neither written nor made.
TEST_F(Ergebnisordner, ShapedateiNieDurchEinenLink) {
    const std::string draußen = Datei("draussen");
    std::filesystem::create_directory(draußen);
    std::filesystem::create_directory(Datei("Results"));
    Pfade.Ergebnispfad = Datei("Results");
    Kartengebiet.Grad_pro_Pixel = 1.0 / 111.2;
    Polygon_Halbseite_Setzen();
    for (const char* endung : SHAPE_ENDUNGEN) {
        for (bool ins_leere : {false, true}) {
            SCOPED_TRACE(std::string(endung) + (ins_leere ? " to nowhere" : " to a file"));
            const std::string ziel = draußen + "/x" + endung, name = Datei("Results/FROM_POLYGON") + endung;
            std::filesystem::remove(ziel);
            if (!ins_leere) std::ofstream(ziel) << "fremd";
            std::filesystem::remove(name);
            std::filesystem::create_symlink(ziel, name);
            Zellen_Schreiben(Shapelauf::Einzelstation);
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(name)));
            if (ins_leere) EXPECT_FALSE(std::filesystem::exists(ziel));
            else EXPECT_EQ(Inhalt(ziel), "fremd");
            SHPHandle shp = SHPOpen(Datei("Results/FROM_POLYGON").c_str(), "rb");
            ASSERT_NE(shp, nullptr);
            int anzahl = 0;
            SHPGetInfo(shp, &anzahl, nullptr, nullptr, nullptr);
            SHPClose(shp);
            EXPECT_EQ(anzahl, ANZAHL);
            DBFHandle dbf = DBFOpen(Datei("Results/FROM_POLYGON.dbf").c_str(), "rb");
            ASSERT_NE(dbf, nullptr);
            EXPECT_EQ(DBFGetRecordCount(dbf), ANZAHL);
            DBFClose(dbf);
        }
    }
    EXPECT_TRUE(rekorder->Texte.empty());
}

namespace {

// The record count that the .shx header on disk gives (its file length in 16-bit words).
int Shx_Anzahl(const std::string& shx) {
    std::ifstream f(shx, std::ios::binary);
    unsigned char kopf[28] = {};
    if (!f.read(reinterpret_cast<char*>(kopf), sizeof kopf)) return -1;
    const long wörter = static_cast<long>(kopf[24]) << 24 | kopf[25] << 16 | kopf[26] << 8 | kopf[27];
    return static_cast<int>((wörter * 2 - 100) / 8);
}

}  // namespace

// A pass that is killed while it writes leaves a shapefile that readers take as it stands: the
// headers of the shapes, of their index and of the table name the same number of records, all of
// them whole, as written (the headers are brought up to date at least once a second).
TEST_F(Ergebnisordner, ShapedateiNachAbbruchLesbar) {
    Kartengebiet.Grad_pro_Pixel = 1.0 / 111.2;
    Polygon_Halbseite_Setzen();
    const std::string basis = Datei("FROM_POLYGON03");
    std::fflush(nullptr);
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // the child writes records until it is killed (or gives up after a minute on its own)
        if (!Shapedatei_Anlegen(Shapelauf::Station, 3)) _exit(2);
        const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (int i = 0; std::chrono::steady_clock::now() < ende; ++i) {
            const Zelle& z = ZELLEN[i % ANZAHL];
            Shapequadrat_Schreiben({z.lat, z.lon, z.wert, static_cast<int16_t>(z.klasse)});
            // at about the pace of a pass, so that the files stay small
            if (i % 64 == 63) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        _exit(3);
    }
    // until the headers on disk show some records, then a kill in the middle of the writing
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool geschrieben = false;
    while (!(geschrieben = Shx_Anzahl(basis + ".shx") > 1000) && std::chrono::steady_clock::now() < frist)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    kill(kind, SIGKILL);
    int status = 0;
    waitpid(kind, &status, 0);
    ASSERT_TRUE(geschrieben) << "the headers never showed a record";
    ASSERT_TRUE(WIFSIGNALED(status));

    SHPHandle shp = SHPOpen(basis.c_str(), "rb");
    ASSERT_NE(shp, nullptr);
    int anzahl = 0, typ = 0;
    SHPGetInfo(shp, &anzahl, &typ, nullptr, nullptr);
    EXPECT_EQ(typ, SHPT_POLYGON);
    EXPECT_GT(anzahl, 1000);
    int falsch = 0;
    for (int k = 0; k < anzahl; ++k) {
        SHPObject* o = SHPReadObject(shp, k);
        const Zelle& c = ZELLEN[k % ANZAHL];
        if (!o || o->nVertices != 5 || o->padfX[0] != c.e - 500 || o->padfY[0] != c.n + 500) ++falsch;
        if (o) SHPDestroyObject(o);
    }
    SHPClose(shp);
    EXPECT_EQ(falsch, 0);
    DBFHandle dbf = DBFOpen((basis + ".dbf").c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    EXPECT_EQ(DBFGetRecordCount(dbf), anzahl);
    falsch = 0;
    for (int k = 0; k < anzahl; ++k)
        if (DBFReadIntegerAttribute(dbf, k, 0) != k || DBFReadIntegerAttribute(dbf, k, 3) != ZELLEN[k % ANZAHL].klasse)
            ++falsch;
    DBFClose(dbf);
    EXPECT_EQ(falsch, 0);
    if (Ogrinfo_Vorhanden()) {
        const std::string kopf = Ausgabe("ogrinfo -ro -al -so '" + basis + ".shp' 2>&1");
        EXPECT_NE(kopf.find("Feature Count: " + std::to_string(anzahl) + "\n"), std::string::npos) << kopf;
    }
}

// The headers written during the pass are those the library itself writes at the close for the
// same records: the .shx (header and index) and the .shp's header byte for byte, and the table's
// record count.
TEST_F(Ergebnisordner, ShapedateiKopfWährendDesLaufsWieVonDerBibliothek) {
    Kartengebiet.Grad_pro_Pixel = 1.0 / 111.2;
    Polygon_Halbseite_Setzen();
    struct Abstand {
        Abstand() { Shapeköpfe_Abstand_Setzen(std::chrono::seconds(0)); }
        ~Abstand() { Shapeköpfe_Abstand_Setzen(std::chrono::seconds(1)); }
    } jedesmal;
    ASSERT_TRUE(Shapedatei_Anlegen(Shapelauf::Einzelstation));
    // 1024 records: the headers were last brought up to date at the 1024th
    for (int i = 0; i < 1024; ++i) {
        const Zelle& z = ZELLEN[i % ANZAHL];
        Shapequadrat_Schreiben({z.lat + i * 1e-3, z.lon, z.wert, static_cast<int16_t>(z.klasse)});
    }
    const std::string shx = Inhalt(Datei("FROM_POLYGON.shx")), shp = Inhalt(Datei("FROM_POLYGON.shp"));
    DBFHandle dbf = DBFOpen(Datei("FROM_POLYGON.dbf").c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    EXPECT_EQ(DBFGetRecordCount(dbf), 1024);
    DBFClose(dbf);
    SHPWriteHeader(Shapeausgabe.Shp_Handle);
    EXPECT_EQ(shx.size(), 100u + 8 * 1024);
    EXPECT_TRUE(shx == Inhalt(Datei("FROM_POLYGON.shx")));
    EXPECT_EQ(shp.substr(0, 100), Inhalt(Datei("FROM_POLYGON.shp")).substr(0, 100));
    Shapedatei_Schließen();
    EXPECT_TRUE(rekorder->Texte.empty());
}

// The value and class texts beside printf's own (in the C locale) over many values: field
// strengths as the passes give them (Singles), exact ties of the second decimal and their
// neighbours, magnitudes from the smallest to beyond the field, negative values near zero.
TEST(Shapezahlen, GleichPrintfUeberVieleWerte) {
    const locale_t c_zahlen = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::mt19937_64 zufall(20270104);
    int64_t verschieden = 0;
    auto prüfen = [&](double wert, int32_t klasse) {
        TShapezahlen z;
        Shapezahlen_Vorbereiten(wert, klasse, z);
        char w[WERT_BREITE + 1], k[KLASSE_BREITE + 1];
        const locale_t vorher = uselocale(c_zahlen);
        std::snprintf(w, sizeof w, "%*.*f", WERT_BREITE, WERT_STELLEN, wert);
        std::snprintf(k, sizeof k, "%*d", KLASSE_BREITE, klasse);
        uselocale(vorher);
        if (std::string(z.Wert) != w || std::string(z.Klasse) != k)
            if (++verschieden <= 5) ADD_FAILURE() << std::hexfloat << wert << " " << klasse << ": '" << z.Wert << "' '" << z.Klasse << "'";
    };
    std::uniform_real_distribution<float> feld(-200.0f, 200.0f);
    std::uniform_int_distribution<int32_t> klassen(INT32_MIN, INT32_MAX);
    std::uniform_int_distribution<int> stellen(-12, 14);
    for (int i = 0; i < 300000; ++i) prüfen(static_cast<double>(feld(zufall)), 1 + i % 12);
    for (int i = -400000; i <= 400000; ++i) {
        const double t = i / 8.0 + 0.005 * (i % 3);  // ties k/8 and k/8 + 0.005, + 0.01
        prüfen(t, klassen(zufall));
        prüfen(std::nextafter(t, INFINITY), 3);
        prüfen(std::nextafter(t, -INFINITY), 4);
    }
    for (int i = 0; i < 200000; ++i) {
        const double betrag = std::ldexp(static_cast<double>(zufall() >> 11), -53) * std::pow(10.0, stellen(zufall));
        prüfen(i % 2 ? betrag : -betrag, klassen(zufall));
    }
    for (double w : {0.0, -0.0, -0.004, -0.005, 1e-320, -1e-320, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN})
        prüfen(w, 0);
    freelocale(c_zahlen);
    EXPECT_EQ(verschieden, 0);
}
