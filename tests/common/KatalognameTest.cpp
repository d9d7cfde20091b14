// A name from a user or a data file never leaves its folder.
#include <gtest/gtest.h>

#include <string>

#include "common/Katalogname.h"

namespace {

// The label becomes the last part of the test's name, where GoogleTest accepts only ASCII letters,
// digits and underscores, hence "Rueckstrich" without an umlaut. Labels must also differ from one
// another.
struct Namensfall {
    const char* bezeichnung;
    // A std::string rather than a char pointer, so that the case "Nul" can carry all 6 bytes, the
    // zero byte in fifth place included.
    std::string name;
    bool zulässig;
};

class Katalogname : public ::testing::TestWithParam<Namensfall> {};

TEST_P(Katalogname, ZulässigOderAbgelehnt) {
    const Namensfall& f = GetParam();
    EXPECT_EQ(Katalogname_Zulässig(f.name), f.zulässig);
    // The path is built for refused names too: "a/b" has to give an empty string, not
    // "Antenna_data/a/b.dat".
    const std::string pfad = Katalogname_Pfad("Antenna_data", f.name, ".dat");
    if (f.zulässig)
        EXPECT_EQ(pfad, "Antenna_data/" + f.name + ".dat");
    else
        EXPECT_EQ(pfad, "");
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Katalogname,
    ::testing::Values(Namensfall{"Einfach", "Yagi 5_450MHz_Hor", true},
                      Namensfall{"Umlaute", "Rundstrahler Köln", true},
                      Namensfall{"EinPunktImNamen", "Dipol 2.5", true},
                      Namensfall{"Leer", "", false},
                      Namensfall{"Schraegstrich", "a/b", false},
                      Namensfall{"Rueckstrich", "a\\b", false},
                      Namensfall{"ZweiPunkte", "..", false},
                      Namensfall{"ZweiPunkteVorne", "../Quor", false},
                      Namensfall{"ZweiPunkteMitten", "a..b", false},
                      Namensfall{"Nul", std::string("Yagi\0x", 6), false},
                      Namensfall{"Tabulator", "Yagi\t1", false},
                      Namensfall{"Zeilenende", "Yagi\n", false},
                      Namensfall{"Entf", "Yagi\x7F", false}),
    [](const ::testing::TestParamInfo<Namensfall>& i) { return std::string(i.param.bezeichnung); });

// The separator is added only where needed: "Station_data/" gets no second slash, and an empty
// folder gets none at all, since "/Sender.dat" would point to the root directory.
TEST(KatalognamePfad, OrdnerMitUndOhneSchrägstrich) {
    EXPECT_EQ(Katalogname_Pfad("Station_data/", "Sender", ".dat"), "Station_data/Sender.dat");
    EXPECT_EQ(Katalogname_Pfad("", "Sender", ".dat"), "Sender.dat");
    EXPECT_EQ(Katalogname_Pfad("/tmp/x", "Sender", ""), "/tmp/x/Sender");
}

}  // namespace
