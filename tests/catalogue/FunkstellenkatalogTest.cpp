#include <gtest/gtest.h>

#include <filesystem>

#include "../startup/Arbeitsordner.h"
#include "platform/Meldungen.h"
#include "catalogue/Funkstellenkatalog.h"
#include "startup/Records.h"

namespace {

// Items of record r: item k is "r.k" (item 1, the name, "Station r"); items 33 and 34 bare.
std::vector<std::string> Items(int r, int länge_zuerst, int minuten) {
    std::vector<std::string> v;
    v.push_back("\"Station " + std::to_string(r) + "\"");
    for (int k = 2; k <= 32; ++k) v.push_back("\"" + std::to_string(r) + "." + std::to_string(k) + "\"");
    v.push_back(std::to_string(länge_zuerst));
    v.push_back(std::to_string(minuten));
    return v;
}

std::string Verbinden(const std::vector<std::string>& items, size_t von, size_t bis, const char* trenner = ",") {
    std::string s;
    for (size_t i = von; i < bis; ++i) {
        if (i > von) s += trenner;
        s += items[i];
    }
    return s;
}

std::string Zeile(int r, int lz = 0, int md = 1) {
    auto v = Items(r, lz, md);
    return Verbinden(v, 0, v.size()) + "\r\n";
}

class Katalog : public ::testing::Test {
protected:
    void SetUp() override {
        Funkstellenkatalog = {};
        std::filesystem::create_directory(ordner.Pfad("Station_data"));
    }
    void Datei(const std::string& inhalt) { ordner.Schreiben("Station_data/Stations.dat", inhalt); }
    static void Satz_Prüfen(int i, int r, int lz, int md) {
        const auto& s = Funkstellenkatalog.Sätze.at(i);
        EXPECT_EQ(Funkstellenkatalog.Katalog_Namen.at(i), "Station " + std::to_string(r));
        EXPECT_EQ(s.Texte[1], "Station " + std::to_string(r));
        EXPECT_EQ(s.Texte[2], std::to_string(r) + ".2");
        EXPECT_EQ(s.Texte[32], std::to_string(r) + ".32");
        EXPECT_EQ(s.Länge_Zuerst, lz);
        EXPECT_EQ(s.Minuten_Dezimal, md);
    }
    Arbeitsordner ordner;
    Meldungsrekorder rekorder;
};

TEST_F(Katalog, OhneDateiLeerUndOhneMeldung) {
    std::filesystem::remove(ordner.Pfad("Station_data"));
    Funkstellenkatalog.Katalog_Anzahl = 5;
    Funkstellenkatalog_Lesen();
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
    EXPECT_TRUE(rekorder.Texte.empty());
}

TEST_F(Katalog, UnvollstaendigerLetzterSatzZaehltNicht) {
    auto dritter = Items(3, 0, 0);
    Datei(Zeile(1, 0, 1) + Zeile(2, 1, 0) + Verbinden(dritter, 0, 20) + "\r\n");
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 2);
    EXPECT_EQ(Funkstellenkatalog.Sätze.size(), 3u);  // index 1..2
    Satz_Prüfen(1, 1, 0, 1);
    Satz_Prüfen(2, 2, 1, 0);
}

TEST_F(Katalog, SaetzeWerdenInItemsGezaehltNichtInZeilen) {
    auto a = Items(1, 1, 1), b = Items(2, 0, 0);
    // two records on one line, then one record spread over two lines
    auto c = Items(3, 1, 0);
    Datei(Verbinden(a, 0, 34) + "," + Verbinden(b, 0, 34) + "\r\n" + Verbinden(c, 0, 10) + "\r\n" + Verbinden(c, 10, 34) + "\r\n");
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);
    Satz_Prüfen(1, 1, 1, 1);
    Satz_Prüfen(2, 2, 0, 0);
    Satz_Prüfen(3, 3, 1, 0);
}

TEST_F(Katalog, KeineZahlInItem33BeendetDasLesen) {
    auto b = Items(2, 0, 0);
    b[32] = "\"x\"";
    Datei(Zeile(1) + Verbinden(b, 0, 34) + "\r\n" + Zeile(3));
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 3);  // counted as texts
    Satz_Prüfen(1, 1, 0, 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[2], "");
    EXPECT_EQ(Funkstellenkatalog.Sätze[3].Texte[1], "");
    EXPECT_TRUE(rekorder.Texte.empty());
}

TEST_F(Katalog, OhneSatzBleibenDieListenWieSieWaren) {
    Funkstellenkatalog.Katalog_Namen = {"", "alt"};
    Datei("");
    Funkstellenkatalog_Lesen();
    EXPECT_EQ(Funkstellenkatalog.Katalog_Anzahl, 0);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen, (std::vector<std::string>{"", "alt"}));
}

TEST_F(Katalog, NamenInWindows1252) {
    auto a = Items(1, 0, 0);
    a[0] = "\"M\xFChlheim\"";  // u umlaut in Windows-1252
    Datei(Verbinden(a, 0, 34) + "\r\n");
    Funkstellenkatalog_Lesen();
    ASSERT_EQ(Funkstellenkatalog.Katalog_Anzahl, 1);
    EXPECT_EQ(Funkstellenkatalog.Katalog_Namen[1], "M\xC3\xBChlheim");
}

}  // namespace
