// Antenna pattern files: the catalogue file's number form, creation without overwriting, and the
// import of a pattern file with 360 values per plane.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "../startup/Arbeitsordner.h"
#include "../Testzahlen.h"
#include "Importdatei.h"
#include "catalogue/Antennendatei.h"
#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "../Ordnerinhalt.h"

namespace fs = std::filesystem;

namespace {

struct Wertfall {
    const char* bezeichnung;
    float wert;
    const char* text;
};

class Katalogwert : public ::testing::TestWithParam<Wertfall> {};

TEST_P(Katalogwert, SiebenStellenOhneExponent) { EXPECT_EQ(Katalogwert_Text(GetParam().wert), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Werte, Katalogwert,
    ::testing::Values(Wertfall{"Null", 0.0f, "0"}, Wertfall{"NegativeNull", -0.0f, "0"},
                      Wertfall{"Ganz", 17.0f, "17"}, Wertfall{"Halb", -3.5f, "-3.5"},
                      Wertfall{"Zehntel", 0.1f, "0.1"}, Wertfall{"VierHundertstel", 0.04f, "0.04"},
                      Wertfall{"SiebenStellen", 123.4567f, "123.4567"},
                      Wertfall{"AchtStellenGerundet", 123.45678f, "123.4568"},
                      Wertfall{"Klein", 1e-5f, "0.00001"}, Wertfall{"SehrKlein", -2.5e-9f, "-0.0000000025"},
                      Wertfall{"Gross", 12345678.0f, "12345680"}, Wertfall{"SehrGross", 3e20f, "300000000000000000000"},
                      Wertfall{"KeineZahl", std::numeric_limits<float>::quiet_NaN(), "0"},
                      Wertfall{"Unendlich", std::numeric_limits<float>::infinity(), "0"}),
    [](const ::testing::TestParamInfo<Wertfall>& i) { return std::string(i.param.bezeichnung); });

// Every written text reads back through the item reader to the Single of its 7-digit decimal.
TEST(Katalogwert, TextLiestSichZurückAlsSeinWert) {
    const float werte[] = {0.04000000283f, 1e-7f, 359.99f, -0.6f, 5.4f, 1e12f};
    for (float w : werte) {
        const std::string t = Katalogwert_Text(w);
        EXPECT_EQ(t.find('e'), std::string::npos) << t;
        ItemLeser leser(t + "\r\n");
        float gelesen = -1;
        ASSERT_TRUE(leser.Lesen(gelesen));
        float erwartet = 0;
        std::from_chars(t.data(), t.data() + t.size(), erwartet);  // locale-free
        EXPECT_EQ(gelesen, erwartet) << t;
    }
}

class Katalogdatei : public ::testing::Test {
protected:
    Arbeitsordner ordner;
};

TEST_F(Katalogdatei, VorhandeneDateiBleibtUnverändert) {
    ordner.Schreiben("a.dat", "alt\r\n");
    EXPECT_EQ(Datei_Neu_Anlegen(ordner.Pfad("a.dat"), "neu\r\n"), Neuanlage::Vorhanden);
    EXPECT_EQ(ordner.Lesen("a.dat"), "alt\r\n");
    EXPECT_EQ(Datei_Neu_Anlegen(ordner.Pfad("b.dat"), "neu\r\n"), Neuanlage::Angelegt);
    EXPECT_EQ(ordner.Lesen("b.dat"), "neu\r\n");
    // nothing but the two files: no temporary file is left behind
    EXPECT_EQ(Ordnerinhalt(ordner.pfad), (std::set<std::string>{"a.dat", "b.dat"}));
}

// Catalogue files are shared like every other file of the program: 0666 less the umask.
class Katalogdatei_Rechte : public Katalogdatei, public ::testing::WithParamInterface<mode_t> {
protected:
    void SetUp() override { alte_maske = ::umask(GetParam()); }
    void TearDown() override { ::umask(alte_maske); }
    mode_t alte_maske = 0;
};

TEST_P(Katalogdatei_Rechte, NeueDateiHatDieRechteDerUmask) {
    ASSERT_EQ(Datei_Neu_Anlegen(ordner.Pfad("a.dat"), "1\r\n"), Neuanlage::Angelegt);
    struct stat st {};
    ASSERT_EQ(::stat(ordner.Pfad("a.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666 & ~GetParam());
}

INSTANTIATE_TEST_SUITE_P(Masken, Katalogdatei_Rechte, ::testing::Values(mode_t{022}, mode_t{002}, mode_t{027}, mode_t{0}),
                         [](const ::testing::TestParamInfo<mode_t>& i) { return "umask0" + std::to_string(i.param / 8) + std::to_string(i.param % 8); });

TEST_F(Katalogdatei, FehlenderOrdnerIstFehler) {
    EXPECT_EQ(Datei_Neu_Anlegen(ordner.Pfad("fehlt/a.dat"), "x"), Neuanlage::Fehler);
    EXPECT_FALSE(ordner.Vorhanden("fehlt"));
    EXPECT_EQ(Datei_Neu_Anlegen("", "x"), Neuanlage::Fehler);
}

// ---------------------------------------------------------------- import

std::vector<std::string> Ebene(float (*wert)(int)) {
    std::vector<std::string> z;
    for (int g = 0; g < 360; ++g) z.push_back(std::to_string(g) + " " + Katalogwert_Text(wert(g)));
    return z;
}

std::vector<std::string> Zeilen_Der_Datei(const std::string& bytes) {
    std::vector<std::string> z;
    size_t a = 0;
    for (size_t e; (e = bytes.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(bytes.substr(a, e - a));
    EXPECT_EQ(a, bytes.size()) << "every line, the last included, ends with CR LF";
    return z;
}

class Antennenimport : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        fs::create_directory(ordner.Pfad("Antenna_data"));
        // the catalogue window, when an earlier test left it loaded, gets its hook back afterwards
        altes_anfügen = Antennenliste_Anfügen;
        Antennenliste_Anfügen = [this](const std::string& n) { liste.push_back(n); };
    }
    void TearDown() override {
        Antennenliste_Anfügen = altes_anfügen;
        Antennendatei_Pfad.clear();
    }
    void Einlesen(const std::string& inhalt) {
        ordner.Schreiben("import.txt", inhalt);
        Antennendatei_Pfad = ordner.Pfad("import.txt");
        Antennendatei_Einlesen();
    }
    std::string Katalog(const std::string& name) { return ordner.Lesen("Antenna_data/" + name + ".dat"); }
    bool Im_Katalog(const std::string& name) { return ordner.Vorhanden("Antenna_data/" + name + ".dat"); }

    Arbeitsordner ordner;
    Meldungsrekorder rekorder;
    std::vector<std::string> liste;
    std::function<void(const std::string&)> altes_anfügen;
};

float Yagi_H(int g) { return g == 0 ? 0.0f : g == 1 ? 10.0f : g == 359 ? 6.0f : 20.0f; }
float Yagi_V(int g) { return static_cast<float>(g % 7) * 1.5f; }

// A line as the catalogue file holds a number: plain decimal form with a point, no exponent, at
// most 7 significant digits, no minus before a zero.
bool Katalogzahlform(const std::string& z) {
    static const std::regex form(R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
    if (!std::regex_match(z, form) || z == "-0") return false;
    std::string ziffern;
    for (char c : z)
        if (c >= '0' && c <= '9' && (c != '0' || !ziffern.empty())) ziffern += c;
    return ziffern.size() <= 7;
}

// Every line of a written plane against the rule of the import: line k is the point k / 10 of the
// way from whole degree k / 10 to the next (359° to 0°) on the straight line between their values,
// worked out here exactly; the file keeps a Single at 7 digits, so it may differ by a millionth of
// the larger of the two values.
void Ebene_Vergleichen(const std::vector<std::string>& zeilen, float (*wert)(int), const char* ebene) {
    ASSERT_EQ(zeilen.size(), 3600u) << ebene;
    int falsch = 0;
    for (int k = 0; k < 3600; ++k) {
        const double v0 = wert(k / 10), v1 = wert((k / 10 + 1) % 360);
        const double soll = v0 + (v1 - v0) * (k % 10) / 10.0;
        const std::string& z = zeilen[static_cast<size_t>(k)];
        bool gut = Katalogzahlform(z);
        if (gut) gut = std::fabs(Lies_Double(z) - soll) <= 1e-6 * std::max(std::fabs(v0), std::fabs(v1));
        if (!gut && ++falsch <= 10) ADD_FAILURE() << ebene << " line " << k << ": \"" << z << "\", expected " << soll;
    }
    EXPECT_EQ(falsch, 0) << ebene;
}

TEST_F(Antennenimport, YagiGibtZweiKatalogdateienMitJe3600Zeilen) {
    Einlesen(Importdatei(Ebene(Yagi_H), Ebene(Yagi_V)));
    EXPECT_TRUE(rekorder.Texte.empty());
    ASSERT_EQ(liste, (std::vector<std::string>{"Yagi 5_450MHz_Hor", "Yagi 5_450MHz_Ver"}));
    const auto h = Zeilen_Der_Datei(Katalog("Yagi 5_450MHz_Hor"));
    const auto v = Zeilen_Der_Datei(Katalog("Yagi 5_450MHz_Ver"));
    ASSERT_EQ(h.size(), 3600u);
    ASSERT_EQ(v.size(), 3600u);
    // 0 and 10 dB at 0° and 1°: a tenth of the way for every 0.1°
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(h[k], std::to_string(k)) << k;
    // 6 dB at 359° towards 0 dB at 0° (= 360°); the fraction of the degree is a Single, so 0.9
    // of the way leaves 0.6000001
    const double ende[] = {6, 5.4, 4.8, 4.2, 3.6, 3, 2.4, 1.8, 1.2, 0.6};
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(Zahlwert(h[3590 + k]), ende[k], 2e-6) << k;
    EXPECT_EQ(h[3599], "0.6000001");
    // whole degrees keep the read value; between them the straight line
    EXPECT_EQ(v[70], "0");
    EXPECT_EQ(v[60], "9");
    EXPECT_EQ(v[65], "4.5");
    EXPECT_EQ(v[15], "2.25");
    // and every line of both
    Ebene_Vergleichen(h, Yagi_H, "Hor");
    Ebene_Vergleichen(v, Yagi_V, "Ver");
}

TEST_F(Antennenimport, DämpfungStehtNachDemErstenBlank) {
    auto h = Ebene([](int) { return 1.0f; });
    h[0] = "0 3.5";
    h[1] = "1   4.0";
    h[2] = "17";
    h[3] = "10 3.5";  // not 103.5: only the text after the first blank counts
    Einlesen(Importdatei(h, Ebene(Yagi_V)));
    const auto z = Zeilen_Der_Datei(Katalog("Yagi 5_450MHz_Hor"));
    ASSERT_EQ(z.size(), 3600u);
    EXPECT_EQ(z[0], "3.5");
    EXPECT_EQ(z[10], "4");
    EXPECT_EQ(z[20], "17");
    EXPECT_EQ(z[30], "3.5");
}

TEST_F(Antennenimport, WinkelspalteZähltNicht) {
    // angles listed backwards: the values are still taken as 0°, 1°, 2°, ... by position
    std::vector<std::string> h;
    for (int g = 0; g < 360; ++g) h.push_back(std::to_string(359 - g) + " " + std::to_string(g % 3));
    Einlesen(Importdatei(h, Ebene(Yagi_V)));
    const auto z = Zeilen_Der_Datei(Katalog("Yagi 5_450MHz_Hor"));
    ASSERT_EQ(z.size(), 3600u);
    EXPECT_EQ(z[0], "0");
    EXPECT_EQ(z[10], "1");
    EXPECT_EQ(z[20], "2");
    EXPECT_EQ(z[30], "0");
}

struct Fehlerfall {
    const char* bezeichnung;
    std::string (*datei)();
    std::string (*meldung)(const std::string& pfad);
};

// A valid file whose horizontal value at 5° is `wert`.
std::string Mit_Wert(const char* wert) {
    auto h = Ebene(Yagi_H);
    h[5] = std::string("5 ") + wert;
    return Importdatei(h, Ebene(Yagi_V));
}

std::string Ungültig(const std::string& p) { return "T444 " + p + "T445"; }
std::string Lesefehler(const std::string& p) { return "T268 " + p; }

class Antennenimport_Fehler : public Antennenimport, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(Antennenimport_Fehler, MeldungUndKeineDatei) {
    Einlesen(GetParam().datei());
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{GetParam().meldung(ordner.Pfad("import.txt"))}));
    EXPECT_TRUE(liste.empty());
    EXPECT_TRUE(fs::is_empty(ordner.Pfad("Antenna_data")));
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Antennenimport_Fehler,
    ::testing::Values(
        Fehlerfall{"HorizontalEineZeileZuKurz",
                   [] {
                       auto h = Ebene(Yagi_H);
                       h.pop_back();  // "VERTICAL 360" becomes the 360th value (360), then the next item is no keyword
                       return Importdatei(h, Ebene(Yagi_V));
                   },
                   Ungültig},
        Fehlerfall{"Horizontal72", [] { return Importdatei(Ebene(Yagi_H), Ebene(Yagi_V), "NAME Yagi\r\nFREQUENCY 450\r\n", "HORIZONTAL 72"); }, Lesefehler},
        Fehlerfall{"Dezimalkomma",
                   [] {
                       auto h = Ebene(Yagi_H);
                       h[12] = "12 -3,5";  // two items: every later value moves by one
                       return Importdatei(h, Ebene(Yagi_V));
                   },
                   Ungültig},
        Fehlerfall{"NameKleingeschrieben", [] { return Importdatei(Ebene(Yagi_H), Ebene(Yagi_V), "name Yagi\r\nFREQUENCY 450\r\n"); }, Ungültig},
        Fehlerfall{"OhneFrequenz", [] { return Importdatei(Ebene(Yagi_H), Ebene(Yagi_V), "NAME Yagi\r\nFREQ 450\r\n"); }, Ungültig},
        Fehlerfall{"NurNAME", [] { return Importdatei(Ebene(Yagi_H), Ebene(Yagi_V), "NAME\r\nFREQUENCY 450\r\n"); }, Lesefehler},
        Fehlerfall{"NurFREQUENCY", [] { return Importdatei(Ebene(Yagi_H), Ebene(Yagi_V), "NAME Yagi\r\nFREQUENCY\r\n"); }, Lesefehler},
        Fehlerfall{"VertikalBrichtAb", [] { return std::string("NAME Yagi\r\nFREQUENCY 450\r\nHORIZONTAL 360\r\n0 1\r\n"); }, Lesefehler},
        Fehlerfall{"LeereDatei", [] { return std::string(); }, Lesefehler},
        // a value no Single holds is no attenuation of 0 dB
        Fehlerfall{"WertJenseitsDesSingleBereichs", [] { return Mit_Wert("3.5e38"); }, Lesefehler},
        Fehlerfall{"NegativJenseitsDesSingleBereichs", [] { return Mit_Wert("-3.5e38"); }, Lesefehler},
        Fehlerfall{"WertJenseitsDesDoubleBereichs", [] { return Mit_Wert("1e999"); }, Lesefehler},
        Fehlerfall{"NaN", [] { return Mit_Wert("nan"); }, Lesefehler},
        Fehlerfall{"UnendlichMitVorzeichen", [] { return Mit_Wert("-Inf"); }, Lesefehler},
        Fehlerfall{"VertikalJenseitsDesSingleBereichs",
                   [] {
                       auto v = Ebene(Yagi_V);
                       v[359] = "359 3.5e38";
                       return Importdatei(Ebene(Yagi_H), v);
                   },
                   Lesefehler},
        // a name that cannot be a file name in the catalogue folder gets the message of a name,
        // as in the manual entry: the file itself is valid
        Fehlerfall{"NameMitPunktPunkt", [] { return Importdatei(Ebene(Yagi_H), Ebene(Yagi_V), "NAME ../../Quor\r\nFREQUENCY 450\r\n"); },
                   [](const std::string&) { return std::string("T267../../Quor_450MHz_Hor.dat'."); }},
        Fehlerfall{"NameMitSchraegstrich", [] { return Importdatei(Ebene(Yagi_H), Ebene(Yagi_V), "NAME Ost/West\r\nFREQUENCY 450\r\n"); },
                   [](const std::string&) { return std::string("T267Ost/West_450MHz_Hor.dat'."); }},
        Fehlerfall{"FrequenzMitSteuerzeichen", [] { return Importdatei(Ebene(Yagi_H), Ebene(Yagi_V), std::string("NAME Yagi\r\nFREQUENCY 4\x01" "50\r\n")); },
                   [](const std::string&) { return std::string("T267Yagi_4\x01" "50MHz_Hor.dat'."); }}),
    [](const ::testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.bezeichnung); });

TEST_F(Antennenimport, GrößterSingleWertWirdGeschrieben) {
    // the edge of the range is a value like any other
    auto h = Ebene([](int) { return 1.0f; });
    h[5] = "5 3.4e38";
    h[6] = "6 -3.4e38";
    Einlesen(Importdatei(h, Ebene(Yagi_V)));
    EXPECT_TRUE(rekorder.Texte.empty());
    const auto z = Zeilen_Der_Datei(Katalog("Yagi 5_450MHz_Hor"));
    ASSERT_EQ(z.size(), 3600u);
    EXPECT_EQ(static_cast<float>(Zahlwert(z[50])), 3.4e38f);
    EXPECT_EQ(static_cast<float>(Zahlwert(z[60])), -3.4e38f);
    // halfway between them, no overflow on the way
    EXPECT_EQ(Zahlwert(z[55]), 0.0);
}

TEST_F(Antennenimport, NichtZuÖffnen) {
    Antennendatei_Pfad = ordner.Pfad("gibt-es-nicht.txt");
    Antennendatei_Einlesen();
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{"T444 " + Antennendatei_Pfad + "T447"}));
}

TEST_F(Antennenimport, HorizontaleDateiVorhandenSchreibtNichts) {
    ordner.Schreiben("Antenna_data/Yagi 5_450MHz_Hor.dat", "alt\r\n");
    Einlesen(Importdatei(Ebene(Yagi_H), Ebene(Yagi_V)));
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{"T446"}));
    EXPECT_EQ(Katalog("Yagi 5_450MHz_Hor"), "alt\r\n");
    EXPECT_FALSE(Im_Katalog("Yagi 5_450MHz_Ver"));
    EXPECT_TRUE(liste.empty());
}

TEST_F(Antennenimport, NurVertikaleVorhandenHorizontaleWirdGeschriebenUndGelistet) {
    ordner.Schreiben("Antenna_data/Yagi 5_450MHz_Ver.dat", "alt\r\n");
    Einlesen(Importdatei(Ebene(Yagi_H), Ebene(Yagi_V)));
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{"T446"}));
    EXPECT_EQ(liste, (std::vector<std::string>{"Yagi 5_450MHz_Hor"}));
    EXPECT_EQ(Zeilen_Der_Datei(Katalog("Yagi 5_450MHz_Hor")).size(), 3600u);
    EXPECT_EQ(Katalog("Yagi 5_450MHz_Ver"), "alt\r\n");
}

TEST_F(Antennenimport, KatalogordnerFehltGibtSchreibfehler) {
    fs::remove(ordner.Pfad("Antenna_data"));
    Einlesen(Importdatei(Ebene(Yagi_H), Ebene(Yagi_V)));
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{"T450\r\nT449 10"}));
    EXPECT_TRUE(liste.empty());
}

}  // namespace
