#include "Testdateien.h"
#include "platform/Items.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Alle_Items(ItemLeser& r) {
    std::vector<std::string> v;
    std::string s;
    while (r.Lesen(s)) v.push_back(s);
    return v;
}

using ItemDatei = Testdateien;

}  // namespace

TEST(ItemLeser, ZerlegtZeilenInItems) {
    using V = std::vector<std::string>;
    struct Fall { const char* text; V items; } fälle[] = {
        {"\"Berlin, Mitte\",12.5,\"x\"\r\n", {"Berlin, Mitte", "12.5", "x"}},  // quoted commas
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},                                   // empty line = empty item
        {"a\nb\rc", {"a", "b", "c"}},                                         // LF, CR, no last line end
        {"a\r\nb", {"a", "b"}},                                               // CR LF is one line end
        {"  \"x\" , 5\r\n", {"x", "5"}},                                      // blanks before items
        {"\"\",\"\"\r\n", {"", ""}},
        {"\"ab\"cd,e\r\n", {"ab", "e"}},                                      // after the closing quote
        {"\"zwei\r\nZeilen\",z\r\n", {"zwei\r\nZeilen", "z"}},                // to the closing quote
        {"   \r\n", {""}},
        {"", {}},
    };
    for (const auto& f : fälle) {
        ItemLeser r(f.text);
        EXPECT_EQ(Alle_Items(r), f.items) << f.text;
    }
}

// Reading past the end of the file is a failure that leaves the target as it was, for every kind
// of item, and so is a quoted item that the end of the file cuts off.
TEST(ItemLeser, LesenÜberDasEndeIstEinFehlerUndLässtDasZiel) {
    for (const char* text : {"1,2\r\n", "1,2,\"abgeschnit"}) {
        SCOPED_TRACE(text);
        ItemLeser r(text);
        std::string s;
        ASSERT_TRUE(r.Lesen(s));
        ASSERT_TRUE(r.Lesen(s));
        s = "alt";
        EXPECT_FALSE(r.Lesen(s));
        EXPECT_EQ(s, "alt");
        EXPECT_TRUE(r.Ende());
        double d = 7;
        float f = 7;
        int16_t i = 7;
        int32_t l = 7;
        EXPECT_FALSE(r.Lesen(d));
        EXPECT_FALSE(r.Lesen(f));
        EXPECT_FALSE(r.Lesen(i));
        EXPECT_FALSE(r.Lesen(l));
        EXPECT_FALSE(r.Zahl_Lesen(d));
        EXPECT_FALSE(r.Zahl_Lesen(f));
        EXPECT_FALSE(r.Zahl_Lesen(i));
        EXPECT_FALSE(r.Zahl_Lesen(l));
        EXPECT_EQ(d, 7);
        EXPECT_EQ(f, 7);
        EXPECT_EQ(i, 7);
        EXPECT_EQ(l, 7);
        EXPECT_FALSE(r.Zeile_Lesen(s));
        EXPECT_EQ(s, "alt");
    }
    // a number item cut off in its quotes
    ItemLeser r("\"12");
    float f = 7;
    EXPECT_FALSE(r.Zahl_Lesen(f));
    EXPECT_EQ(f, 7);
}

TEST(ItemLeser, AbgeschnittenImGequotetenItem) {
    ItemLeser r("\"a\",\"Mitte, Ber");
    std::string s;
    ASSERT_TRUE(r.Lesen(s));
    EXPECT_EQ(s, "a");
    EXPECT_FALSE(r.Lesen(s));
    EXPECT_FALSE(r.Lesen(s));  // and stays at the end
    EXPECT_TRUE(r.Ende());
}

TEST(ItemLeser, ZahlenAusItems) {
    ItemLeser r("\"12,5\",12,5,2.5,3.5,abc,1e999\r\n");
    double d;
    ASSERT_TRUE(r.Lesen(d)); EXPECT_EQ(d, 12);   // one quoted item "12,5"
    ASSERT_TRUE(r.Lesen(d)); EXPECT_EQ(d, 12);
    ASSERT_TRUE(r.Lesen(d)); EXPECT_EQ(d, 5);
    int16_t i;
    ASSERT_TRUE(r.Lesen(i)); EXPECT_EQ(i, 2);    // halves to even
    ASSERT_TRUE(r.Lesen(i)); EXPECT_EQ(i, 4);
    ASSERT_TRUE(r.Lesen(d)); EXPECT_EQ(d, 0);    // no number reads as 0
    float f;
    ASSERT_TRUE(r.Lesen(f)); EXPECT_EQ(f, 0);    // beyond a Double reads as 0
}

TEST(ItemLeser, ZahlLesenLehntNichtzahlenAb) {
    ItemLeser r("12, 7.5 ,abc,\r\n\r\n1e999,1e39,1e39,40000,-32768,3e9\r\n");
    double d;
    float f;
    int16_t i;
    int32_t l;
    ASSERT_TRUE(r.Zahl_Lesen(d)); EXPECT_EQ(d, 12);
    ASSERT_TRUE(r.Zahl_Lesen(f)); EXPECT_EQ(f, 7.5f);
    EXPECT_FALSE(r.Zahl_Lesen(d));   // abc
    EXPECT_FALSE(r.Zahl_Lesen(d));   // the empty item after the comma
    EXPECT_FALSE(r.Zahl_Lesen(d));   // the empty line
    EXPECT_FALSE(r.Zahl_Lesen(d));   // 1e999
    EXPECT_FALSE(r.Zahl_Lesen(f));   // 1e39 is beyond a Single
    ASSERT_TRUE(r.Zahl_Lesen(d)); EXPECT_EQ(d, 1e39);
    EXPECT_FALSE(r.Zahl_Lesen(i));   // 40000 is beyond an Integer
    ASSERT_TRUE(r.Zahl_Lesen(i)); EXPECT_EQ(i, -32768);
    EXPECT_FALSE(r.Zahl_Lesen(l));   // 3e9 is beyond a Long
    EXPECT_FALSE(r.Zahl_Lesen(d));   // end
}

TEST(ItemLeser, ZeileLesen) {
    ItemLeser r("a, \"b\"\r\nx,\"y\"\nletzte");
    std::string s;
    ASSERT_TRUE(r.Zeile_Lesen(s)); EXPECT_EQ(s, "a, \"b\"");
    ASSERT_TRUE(r.Lesen(s)); EXPECT_EQ(s, "x");
    ASSERT_TRUE(r.Zeile_Lesen(s)); EXPECT_EQ(s, "\"y\"");  // the rest of the line
    ASSERT_TRUE(r.Zeile_Lesen(s)); EXPECT_EQ(s, "letzte");
    EXPECT_FALSE(r.Zeile_Lesen(s));
}

TEST_F(ItemDatei, DateiMitBomUndWindows1252) {
    std::string p1 = Datei("bom.dat", "\xEF\xBB\xBF\"Name\",1\r\n");
    ItemLeser r1;
    ASSERT_TRUE(r1.Öffnen(p1));
    std::string s;
    ASSERT_TRUE(r1.Lesen(s));
    EXPECT_EQ(s, "Name");
    std::string p2 = Datei("ansi.dat", "\"M\xFCller\",\"H\xF6he\"\r\n");
    ItemLeser r2;
    ASSERT_TRUE(r2.Öffnen(p2));
    EXPECT_EQ(Alle_Items(r2), (std::vector<std::string>{"M\xC3\xBCller", "H\xC3\xB6he"}));
    ItemLeser r3;
    EXPECT_FALSE(r3.Öffnen((ordner / "fehlt.dat").string()));
}

TEST(ItemSchreiber, TexteGequotetZahlenBlankCrlf) {
    ItemSchreiber w;
    w.Text("Berlin, Mitte").Zahl(12.5).Ganzzahl(-3).Zeilenende();
    w.Text("x").Zeilenende();
    w.Zahl(0.1f).Zahl(int16_t{7}).Text("").Zeile("frei, wie sie steht");
    EXPECT_EQ(w.Inhalt(), "\"Berlin, Mitte\",12.5,-3\r\n\"x\"\r\n0.1,7,\"\"\r\nfrei, wie sie steht\r\n");
}

TEST_F(ItemDatei, GeschriebenWirdWindows1252UndWiederGelesen) {
    ItemSchreiber w;
    w.Text("Müller, Höhe").Zahl(-0.25).Zeilenende();
    std::string p = (ordner / "neu.dat").string();
    ASSERT_TRUE(w.Speichern(p));
    EXPECT_EQ(Bytes(p), "\"M\xFCller, H\xF6he\",-0.25\r\n");
    ItemLeser r;
    ASSERT_TRUE(r.Öffnen(p));
    std::string s;
    double d;
    ASSERT_TRUE(r.Lesen(s));
    ASSERT_TRUE(r.Lesen(d));
    EXPECT_EQ(s, "Müller, Höhe");
    EXPECT_EQ(d, -0.25);
    EXPECT_FALSE(w.Speichern((ordner / "kein_ordner" / "x.dat").string()));
}
