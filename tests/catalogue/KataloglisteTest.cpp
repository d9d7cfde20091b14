// The catalogue as its window lists it: the line texts of both minute formats and both orders,
// the sort order, the click mapped back by the name, and the take-over into the form's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Testumgebung.h"
#include "catalogue/Katalogliste.h"
#include "input/Eingabeformular.h"
#include "common/Records.h"

namespace {

using K = Kasten;

std::string Blanks(size_t n) { return std::string(n, ' '); }

TFunkstellensatz Satz(const std::string& name, int16_t länge_zuerst, int16_t dezimal, std::vector<std::string> koord) {
    TFunkstellensatz s;
    s.Texte[1] = name;
    for (int k = 2; k <= 9; ++k) s.Texte[k] = koord[k - 2];
    s.Länge_Zuerst = länge_zuerst;
    s.Minuten_Dezimal = dezimal;
    return s;
}

void Katalog_Setzen(const std::vector<TFunkstellensatz>& sätze) {
    auto& k = Funkstellenkatalog;
    k = {};
    k.Katalog_Anzahl = static_cast<int32_t>(sätze.size());
    k.Sätze.assign(1, TFunkstellensatz{});
    k.Katalog_Namen.assign(1, "");
    for (const auto& s : sätze) {
        k.Sätze.push_back(s);
        k.Katalog_Namen.push_back(s.Texte[1]);
    }
}

class Liste : public ::testing::Test {
protected:
    void TearDown() override { Funkstellenkatalog = {}; }
};

// ---------------------------------------------------------------- line texts

struct Zeilenfall {
    const char* name;
    TFunkstellensatz satz;
    std::string zeile;
};

class Zeilen : public ::testing::TestWithParam<Zeilenfall> {};

TEST_P(Zeilen, Text) { EXPECT_EQ(Katalogzeile(GetParam().satz), GetParam().zeile); }


INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeilen,
    ::testing::Values(
        // seconds, latitude first: one blank after the first letter, two after the second
        Zeilenfall{"SekundenBreiteZuerst", Satz("Nord", 0, 0, {"52", "31", "30.5", "N", "13", "24", "5", "E"}),
                   "Nord" + Blanks(48) + "52°31'30.5'N 013°24'05.0'E  "},
        // decimal minutes, longitude first: two blanks, then three; "00" and "000" degrees
        Zeilenfall{"DezimalLaengeZuerst", Satz("Süd", 1, 1, {"5", "7.25", "0", "S", "7", "31.5", "0", "W"}),
                   "Süd" + Blanks(49) + "007°31.500'W  05°07.250'S   "},
        // numbers by their value, rounded by the patterns; a comma ends a number
        Zeilenfall{"Gerundet", Satz("R", 0, 0, {"9.5", "7.6", "59.96", "N", "179.5", "0", "1,5", "W"}),
                   "R" + Blanks(51) + "10°08'60.0'N 180°00'01.0'W  "},
        // a name of exactly 50 characters gets two blanks, one of 53 none
        Zeilenfall{"Fuenfzig", Satz(std::string(50, 'x'), 0, 1, {"1", "2", "0", "N", "3", "4", "0", "E"}),
                   std::string(50, 'x') + "  01°02.000'N  003°04.000'E   "},
        Zeilenfall{"Lang", Satz(std::string(53, 'y'), 0, 1, {"1", "2", "0", "N", "3", "4", "0", "E"}),
                   std::string(53, 'y') + "01°02.000'N  003°04.000'E   "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Liste, BeideMinutenformateGleichBreit) {
    const auto a = Katalogzeile(Satz("A", 0, 0, {"52", "31", "30", "N", "13", "24", "5", "E"}));
    const auto b = Katalogzeile(Satz("A", 0, 1, {"52", "31.5", "0", "N", "13", "24.1", "0", "E"}));
    EXPECT_EQ(a.size(), b.size());
    // the longitude starts at the same column in both
    EXPECT_EQ(a.find("013"), b.find("013"));
}

// ---------------------------------------------------------------- order and click

TEST_F(Liste, SortiertNachZeileUndZurueckUeberDenNamen) {
    Katalog_Setzen({Satz("Zeta", 0, 0, {"1", "0", "0", "N", "1", "0", "0", "E"}),
                    Satz("Alpha", 0, 0, {"2", "0", "0", "N", "2", "0", "0", "E"}),
                    Satz("Alpha", 0, 0, {"1", "0", "0", "S", "1", "0", "0", "W"}),
                    Satz("alpha", 0, 0, {"1", "0", "0", "N", "1", "0", "0", "E"})});
    const auto liste = Katalogliste();
    ASSERT_EQ(liste.size(), 4u);
    // character order of the whole line: upper case before lower, then the coordinates
    EXPECT_EQ(liste[0].Satz, 3);
    EXPECT_EQ(liste[1].Satz, 2);
    EXPECT_EQ(liste[2].Satz, 1);
    EXPECT_EQ(liste[3].Satz, 4);
    // the record of a line is found by its name: both "Alpha" lines give the first "Alpha"
    EXPECT_EQ(Katalogsatz_Zur_Zeile(liste[0].Text), 2);
    EXPECT_EQ(Katalogsatz_Zur_Zeile(liste[1].Text), 2);
    EXPECT_EQ(Katalogsatz_Zur_Zeile(liste[2].Text), 1);
    EXPECT_EQ(Katalogsatz_Zur_Zeile(liste[3].Text), 4);
    EXPECT_EQ(Katalogsatz_Zur_Zeile("Beta"), 0);
}

TEST_F(Liste, NamenMitFuenfzigZeichenUndLaengere) {
    const std::string fünfzig = std::string(49, 'a') + "ü";  // 50 characters, 51 bytes
    Katalog_Setzen({Satz(std::string(51, 'b'), 0, 0, {"1", "0", "0", "N", "1", "0", "0", "E"}),
                    Satz(fünfzig, 0, 0, {"1", "0", "0", "N", "1", "0", "0", "E"})});
    const auto liste = Katalogliste();
    ASSERT_EQ(liste.size(), 2u);
    ASSERT_EQ(liste[0].Satz, 2);
    EXPECT_EQ(liste[0].Text.substr(0, fünfzig.size() + 3), fünfzig + "  0");
    EXPECT_EQ(Katalogsatz_Zur_Zeile(liste[0].Text), 2);
    // a name beyond 50 characters never equals the line's first 50
    EXPECT_EQ(Katalogsatz_Zur_Zeile(liste[1].Text), 0);
}

// ---------------------------------------------------------------- the take-over

class Uebernahme : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        Programmeinstellungen = {};
        Laufparameter = {};
        Eingabesteuerung = {};
    }
    void TearDown() override {
        Sprachtexte = {};
        Funkstellenkatalog = {};
        Programmeinstellungen = {};
        Laufparameter = {};
        Eingabesteuerung = {};
    }
    // One record with every text told apart; item k is its own text where nothing else is set.
    static TFunkstellensatz Vollsatz(int16_t dezimal, const std::string& min_b, const std::string& sek_b,
                                     const std::string& min_l, const std::string& sek_l) {
        TFunkstellensatz s;
        for (int k = 1; k <= 32; ++k) s.Texte[k] = "i" + std::to_string(k);
        s.Texte[1] = "Nord";
        s.Texte[2] = "52";
        s.Texte[3] = min_b;
        s.Texte[4] = sek_b;
        s.Texte[5] = "N";
        s.Texte[6] = "13";
        s.Texte[7] = min_l;
        s.Texte[8] = sek_l;
        s.Texte[9] = "E";
        s.Texte[23] = "Tervold Modell";
        s.Texte[29] = "CAT";
        s.Texte[30] = "HCM";
        s.Länge_Zuerst = 0;
        s.Minuten_Dezimal = dezimal;
        return s;
    }
    void Übernehmen(const TFunkstellensatz& s) {
        Katalog_Setzen({Satz("Anderer", 0, 0, {"", "", "", "", "", "", "", ""}), s});
        Funkstellenkatalog.Katalog_Auswahl = 2;
        Katalogsatz_Übernehmen(form);
    }
    Eingabefelder form;
};

struct Minutenfall {
    const char* name;
    int16_t gespeichert, jetzt;
    const char *min_b, *sek_b, *min_l, *sek_l;
    const char *box_min1, *box_sec1, *box_min2, *box_sec2;
};

class Minuten : public Uebernahme, public ::testing::WithParamInterface<Minutenfall> {};

TEST_P(Minuten, InDasFormatDesFormulars) {
    const Minutenfall& f = GetParam();
    Programmeinstellungen.Minuten_Dezimal = f.jetzt;
    Eingabesteuerung.Koordinatenformat_Gespeichert = static_cast<int16_t>(1 - f.jetzt);
    Übernehmen(Vollsatz(f.gespeichert, f.min_b, f.sek_b, f.min_l, f.sek_l));
    EXPECT_EQ(form[K::Min1], f.box_min1);
    EXPECT_EQ(form[K::Sec1], f.box_sec1);
    EXPECT_EQ(form[K::Min2], f.box_min2);
    EXPECT_EQ(form[K::Sec2], f.box_sec2);
    EXPECT_EQ(Eingabesteuerung.Koordinatenformat_Gespeichert, f.jetzt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Minuten,
    ::testing::Values(
        Minutenfall{"DezimalInSekunden", 1, 0, "31.5", "0", "24.25", "0", "31", "30.0", "24", "15.0"},
        Minutenfall{"SekundenInDezimal", 0, 1, "31", "30", "24", "15", "31.500", "0", "24.250", "0"},
        Minutenfall{"GleichesFormatUnveraendert", 0, 0, "31", "30.25", "7", "x", "31", "30.25", "7", "x"},
        Minutenfall{"GleichesDezimal", 1, 1, "31.5", "0", "2.125", "0", "31.5", "0", "2.125", "0"},
        // the seconds round up to 60.0: the box's own check refuses that in the form
        Minutenfall{"SechzigSekunden", 1, 0, "31.9999", "0", "0", "0", "31", "60.0", "0", "0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Uebernahme, ErsteStationAllesInDerOrdnungDesFormulars) {
    Programmeinstellungen.Länge_Zuerst = 1;  // the record's own order (latitude first) is not consulted
    Eingabesteuerung.Katalogauswahl_Aus = JA;
    Übernehmen(Vollsatz(0, "31", "30", "24", "5"));
    EXPECT_EQ(form[K::Fst_Name], "Nord");
    EXPECT_EQ(form[K::Deg1], "13");
    EXPECT_EQ(form[K::NSEW1], "E");
    EXPECT_EQ(form[K::Min1], "24");
    EXPECT_EQ(form[K::Sec1], "5");
    EXPECT_EQ(form[K::Deg2], "52");
    EXPECT_EQ(form[K::NSEW2], "N");
    EXPECT_EQ(form[K::Min2], "31");
    const std::pair<K, const char*> boxen[] = {
        {K::TxAh, "i10"},  {K::RxAh, "i11"},  {K::MSL, "i12"},    {K::TxF, "i13"},     {K::TxLstg, "i14"},
        {K::TxLD, "i15"},  {K::KaDä, "i16"},  {K::AntGW, "i17"},  {K::BezA, "i18"},    {K::HCMH, "i19"},
        {K::HCMV, "i20"},  {K::AziE, "i21"},  {K::EleE, "i22"},   {K::BerMA, "T54"},   {K::TimeI, "i24"},
        {K::ErsteE, "i25"}, {K::ZweiteE, "i26"}, {K::DritteE, "i27"}, {K::SetLE, "i28"}, {K::KatH, "i31"},
        {K::KatV, "i32"}};
    for (const auto& [box, text] : boxen) EXPECT_EQ(form[box], text) << Kastenname(box);
    // horizontal "CAT": the catalogue option, its name shown read-only; vertical "HCM"
    EXPECT_TRUE(form.Gewählt(Option::AHKat));
    EXPECT_TRUE(form.Sichtbar[static_cast<size_t>(K::KatH)]);
    EXPECT_FALSE(form.Frei[static_cast<size_t>(K::KatH)]);
    EXPECT_FALSE(form.Sichtbar[static_cast<size_t>(K::HCMH)]);
    EXPECT_TRUE(form.Gewählt(Option::AVHCM));
    EXPECT_TRUE(form.Sichtbar[static_cast<size_t>(K::HCMV)]);
    EXPECT_FALSE(form.Sichtbar[static_cast<size_t>(K::KatV)]);
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, NEIN);
    EXPECT_EQ(form.Fokus, K::Fst_Name);
}

TEST_F(Uebernahme, SpaetereStationLaesstDieLaufwerte) {
    Laufparameter.Aktuelle_Funkstelle = 1;
    for (K k : {K::RxAh, K::BerMA, K::TimeI, K::ErsteE, K::ZweiteE, K::DritteE, K::SetLE}) form[k] = "bleibt";
    Übernehmen(Vollsatz(0, "31", "30", "24", "5"));
    EXPECT_EQ(form[K::Fst_Name], "Nord");
    EXPECT_EQ(form[K::TxAh], "i10");
    for (K k : {K::RxAh, K::BerMA, K::TimeI, K::ErsteE, K::ZweiteE, K::DritteE, K::SetLE})
        EXPECT_EQ(form[k], "bleibt") << Kastenname(k);
}

TEST_F(Uebernahme, ModellUndMusterarten) {
    TFunkstellensatz s = Vollsatz(0, "31", "30", "24", "5");
    s.Texte[23] = "Irgendein Modell";  // anything but the statistical model is the fixed-link one
    s.Texte[29] = "ND";
    s.Texte[30] = "XYZ";  // an unknown kind selects nothing
    form.Wählen(Option::AVKat);
    Übernehmen(s);
    EXPECT_EQ(form[K::BerMA], "T55");
    EXPECT_TRUE(form.Gewählt(Option::AHR));
    EXPECT_FALSE(form.Sichtbar[static_cast<size_t>(K::HCMH)]);
    EXPECT_FALSE(form.Sichtbar[static_cast<size_t>(K::AziE)]);
    EXPECT_TRUE(form.Gewählt(Option::AVKat));
    EXPECT_EQ(form[K::HCMV], "i20");  // the texts are set in every case
}

TEST_F(Uebernahme, OhneGueltigeAuswahlNichts) {
    Katalog_Setzen({Vollsatz(0, "31", "30", "24", "5")});
    Funkstellenkatalog.Katalog_Auswahl = 2;
    Eingabesteuerung.Katalogauswahl_Aus = NEIN;
    Katalogsatz_Übernehmen(form);
    EXPECT_EQ(form[K::Fst_Name], "");
    EXPECT_EQ(Eingabesteuerung.Katalogauswahl_Aus, NEIN);
}

}  // namespace
