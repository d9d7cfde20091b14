// Manual pattern entry: the walk of the asked angles under the step rules, the completion by
// interpolation and mirror, and the save as a catalogue file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../Dateigrenze.h"
#include "../startup/Arbeitsordner.h"
#include "catalogue/Antennendatei.h"
#include "common/Katalogname.h"
#include "catalogue/Manuelles_Diagramm.h"
#include "platform/Meldungen.h"

namespace {

class Manuelle_Eingabe : public ::testing::Test {
protected:
    void SetUp() override {
        Sprachtexte_Nummern();
        Manuelle_Eingabe_Zurücksetzen();
    }
    // Enters `wert(angle)` at every asked angle until the entry is complete; returns the angles
    // asked, in tenths of a degree.
    template <class F>
    std::vector<int32_t> Alles_Eingeben(F wert) {
        std::vector<int32_t> gefragt;
        for (int runde = 0; runde < 5000; ++runde) {
            gefragt.push_back(Winkelposition);
            if (Manuellen_Wert_Eingeben(wert(Winkelposition))) return gefragt;
        }
        ADD_FAILURE() << "the entry never completes";
        return gefragt;
    }
};

TEST_F(Manuelle_Eingabe, ZurücksetzenFragtNullKommaEins) {
    Manuelles_Diagramm.fill(7);
    Winkelposition = 900;
    Winkelschritt = 100;
    Diagramm_Symmetrisch = -1;
    Manuelle_Eingabe_Zurücksetzen();
    EXPECT_EQ(Winkelposition, 1);
    EXPECT_EQ(Winkelschritt, 1);
    EXPECT_EQ(Diagramm_Symmetrisch, 0);
    EXPECT_EQ(Manuelles_Diagramm[0], 0.0f);
    EXPECT_EQ(Manuelles_Diagramm[3600], 0.0f);
    for (int i = 1; i < 3600; ++i) ASSERT_EQ(Manuelles_Diagramm[i], -1.0f) << i;
    EXPECT_EQ(Winkelposition_Text(), "0.1 T27");
}

TEST_F(Manuelle_Eingabe, EinGradVomAnfangFragtGanzeGradeUndInterpoliertDieRänder) {
    Winkelschritt_Wählen(10);
    EXPECT_EQ(Winkelposition, 10);
    EXPECT_EQ(Winkelposition_Text(), "1.0 T27");
    const auto gefragt = Alles_Eingeben([](int32_t w) { return static_cast<float>(w / 10 % 5 + 1); });
    ASSERT_EQ(gefragt.size(), 359u);
    EXPECT_EQ(gefragt.front(), 10);
    EXPECT_EQ(gefragt.back(), 3590);
    for (size_t i = 0; i < gefragt.size(); ++i) ASSERT_EQ(gefragt[i], static_cast<int32_t>(10 * (i + 1)));
    const auto& M = Manuelles_Diagramm;
    // 0.1° .. 0.9° between 0 dB and the 2 dB entered at 1.0°
    for (int k = 1; k < 10; ++k) EXPECT_FLOAT_EQ(M[k], 0.2f * k) << k;
    EXPECT_EQ(M[10], 2.0f);
    // 359.1° .. 359.9° between the value at 359.0° (359 % 5 + 1 = 5) and 0 dB at 360°
    EXPECT_EQ(M[3590], 5.0f);
    for (int k = 1; k < 10; ++k) EXPECT_FLOAT_EQ(M[3590 + k], 5.0f - 0.5f * k) << k;
    // between two entered degrees: 1.0° (2 dB) and 2.0° (3 dB)
    EXPECT_FLOAT_EQ(M[15], 2.5f);
}

TEST_F(Manuelle_Eingabe, ZehntelgradDurchwegFragt3599WerteOhneInterpolation) {
    const auto gefragt = Alles_Eingeben([](int32_t w) { return static_cast<float>(w % 13); });
    ASSERT_EQ(gefragt.size(), 3599u);
    EXPECT_EQ(gefragt.back(), 3599);
    for (int i = 1; i < 3600; ++i) ASSERT_EQ(Manuelles_Diagramm[i], static_cast<float>(i % 13)) << i;
}

TEST_F(Manuelle_Eingabe, SymmetrischZehnGradWirdGespiegelt) {
    Diagramm_Symmetrisch = -1;
    Winkelschritt_Wählen(100);
    const auto gefragt = Alles_Eingeben([](int32_t w) { return static_cast<float>(w) / 100; });
    ASSERT_EQ(gefragt.size(), 18u);
    EXPECT_EQ(gefragt.front(), 100);
    EXPECT_EQ(gefragt.back(), 1800);
    const auto& M = Manuelles_Diagramm;
    EXPECT_EQ(M[3500], M[100]);  // 350.0° has the value of 10.0°
    EXPECT_EQ(M[3500], 1.0f);
    EXPECT_EQ(M[1801], M[1799]);  // 180.1° has the value of 179.9°
    EXPECT_FLOAT_EQ(M[1799], 17.99f);
    for (int i = 1801; i < 3600; ++i) ASSERT_EQ(M[i], M[3600 - i]) << i;
}

TEST_F(Manuelle_Eingabe, SymmetrischSpätGewähltFragt180UndErsetztDenRest) {
    Winkelschritt_Wählen(100);
    for (int i = 0; i < 20; ++i) ASSERT_FALSE(Manuellen_Wert_Eingeben(33));  // 10° .. 200°
    EXPECT_EQ(Winkelposition, 2100);
    Diagramm_Symmetrisch = -1;
    ASSERT_FALSE(Manuellen_Wert_Eingeben(44));  // stored at 210°, then 180° is asked
    EXPECT_EQ(Winkelposition, 1800);
    ASSERT_TRUE(Manuellen_Wert_Eingeben(20));
    EXPECT_EQ(Manuelles_Diagramm[1800], 20.0f);
    EXPECT_EQ(Manuelles_Diagramm[2100], 33.0f);  // mirror of 150°, not the 44 entered
    EXPECT_EQ(Manuelles_Diagramm[2000], 33.0f);
}

struct Schrittfall {
    const char* bezeichnung;
    int32_t von, schritt_vorher, wahl, nach;
};

class Schrittwahl : public ::testing::TestWithParam<Schrittfall> {};

TEST_P(Schrittwahl, NächsterWinkel) {
    const auto& f = GetParam();
    Winkelposition = f.von;
    Winkelschritt = f.schritt_vorher;
    Winkelschritt_Wählen(f.wahl);
    EXPECT_EQ(Winkelposition, f.nach);
    EXPECT_EQ(Winkelschritt, f.wahl);
}

INSTANTIATE_TEST_SUITE_P(
    Fälle, Schrittwahl,
    ::testing::Values(Schrittfall{"HalberGradAufGanzenBei3595", 3595, 5, 10, 3590},
                      Schrittfall{"GanzerAufZehntelBei100", 100, 10, 1, 101},
                      Schrittfall{"ZweiZehntelBei100Bleibt", 100, 10, 2, 100},
                      Schrittfall{"ZehntelNichtUeber3599", 3599, 1, 1, 3599},
                      Schrittfall{"DreissigGradAmEnde", 3599, 1, 300, 3300},
                      Schrittfall{"ZwanzigGradAufgerundet", 1, 1, 200, 200},
                      Schrittfall{"DreiZehntelAufgerundet", 11, 1, 3, 12},
                      Schrittfall{"DreiZehntelAm360", 3598, 1, 3, 3597}),
    [](const ::testing::TestParamInfo<Schrittfall>& i) { return std::string(i.param.bezeichnung); });

TEST_F(Manuelle_Eingabe, WertBei359Komma0WirdÜberschrieben) {
    // half-degree steps up to 359.5°, then 1°: back to 359.0°, where the new value replaces the old
    Winkelschritt_Wählen(5);
    while (Winkelposition < 3595) ASSERT_FALSE(Manuellen_Wert_Eingeben(8));
    EXPECT_EQ(Manuelles_Diagramm[3590], 8.0f);
    Winkelschritt_Wählen(10);
    EXPECT_EQ(Winkelposition, 3590);
    EXPECT_EQ(Winkelposition_Text(), "359.0 T27");
    EXPECT_TRUE(Manuellen_Wert_Eingeben(9));
    EXPECT_EQ(Manuelles_Diagramm[3590], 9.0f);
    EXPECT_FLOAT_EQ(Manuelles_Diagramm[3595], 4.5f);  // filled again between 9 dB and 0 dB at 360°
}

class Diagramm_Speichern : public Manuelle_Eingabe {
protected:
    void SetUp() override {
        Manuelle_Eingabe::SetUp();
        std::filesystem::create_directory(ordner.Pfad("Antenna_data"));
        // the catalogue window, when an earlier test left it loaded, gets its hook back afterwards
        altes_anfügen = Antennenliste_Anfügen;
        Antennenliste_Anfügen = [this](const std::string& n) { liste.push_back(n); };
        Winkelschritt_Wählen(100);
        Alles_Eingeben([](int32_t w) { return w == 100 ? 12.5f : 3.0f; });
    }
    void TearDown() override {
        Antennenliste_Anfügen = altes_anfügen;
    }
    Arbeitsordner ordner;
    Meldungsrekorder rekorder;
    std::vector<std::string> liste;
    std::function<void(const std::string&)> altes_anfügen;
};

TEST_F(Diagramm_Speichern, DateiMit3600ZeilenErsteNull) {
    EXPECT_EQ(Manuelles_Diagramm_Speichern("Meine Antenne"), Diagrammsicherung::Gespeichert);
    EXPECT_TRUE(rekorder.Texte.empty());
    EXPECT_EQ(liste, (std::vector<std::string>{"Meine Antenne"}));
    const std::string text = ordner.Lesen("Antenna_data/Meine Antenne.dat");
    EXPECT_EQ(text, Antennenkatalogdatei_Text(Manuelles_Diagramm.data(), 3600));
    EXPECT_EQ(text.substr(0, 3), "0\r\n");
    size_t zeilen = 0;
    for (size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++zeilen;
    EXPECT_EQ(zeilen, 3600u);
    // line k + 1 holds k tenths of a degree: 12.5 dB entered at 10.0°, 6.25 dB halfway from 0 dB
    std::vector<std::string> z;
    for (size_t a = 0, e; (e = text.find("\r\n", a)) != std::string::npos; a = e + 2) z.push_back(text.substr(a, e - a));
    ASSERT_EQ(z.size(), 3600u);
    EXPECT_EQ(z[100], "12.5");
    EXPECT_EQ(z[50], "6.25");
    EXPECT_EQ(z[200], "3");
}

TEST_F(Diagramm_Speichern, VorhandenerNameBleibtUnverändert) {
    ordner.Schreiben("Antenna_data/Alt.dat", "1\r\n");
    EXPECT_EQ(Manuelles_Diagramm_Speichern("Alt"), Diagrammsicherung::Vorhanden);
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{"T209AltT210\r\nT211"}));
    EXPECT_EQ(ordner.Lesen("Antenna_data/Alt.dat"), "1\r\n");
    EXPECT_TRUE(liste.empty());
}

TEST_F(Diagramm_Speichern, LeererName) {
    EXPECT_EQ(Manuelles_Diagramm_Speichern(""), Diagrammsicherung::Name_Fehlt);
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{"T274"}));
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad("Antenna_data")));
}

// A name that cannot be a file name in the catalogue folder is told so (not that a file cannot be
// opened), and the name window stays for another name.
class Diagramm_Speichern_Name : public Diagramm_Speichern, public ::testing::WithParamInterface<const char*> {};

TEST_P(Diagramm_Speichern_Name, UngültigerNameBekommtDieNamensmeldung) {
    EXPECT_EQ(Manuelles_Diagramm_Speichern(GetParam()), Diagrammsicherung::Name_Ungültig);
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{KATALOGNAME_UNZULÄSSIG + "\r\nT211"}));
    EXPECT_FALSE(ordner.Vorhanden("Quor.dat"));
    EXPECT_TRUE(std::filesystem::is_empty(ordner.Pfad("Antenna_data")));
    EXPECT_TRUE(liste.empty());
}

INSTANTIATE_TEST_SUITE_P(Namen, Diagramm_Speichern_Name, ::testing::Values("../Quor", "a/b", "a\\b", "..", "a\tb"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return "Fall" + std::to_string(i.index); });

TEST_F(Diagramm_Speichern, OrdnerFehltNichtAnlegbar) {
    std::filesystem::remove(ordner.Pfad("Antenna_data"));
    EXPECT_EQ(Manuelles_Diagramm_Speichern("Neu"), Diagrammsicherung::Nicht_Anlegbar);
    // as every "cannot be opened" message of the program: a blank, the file name in quotes
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{"T267 'Neu.dat'."}));
    EXPECT_TRUE(liste.empty());
}

TEST_F(Diagramm_Speichern, VolleDiskGibtSchreibfehlerMitDemDateinamen) {
    {
        Dateigrenze grenze(16);  // the pattern's 3600 lines do not fit
        ASSERT_TRUE(grenze.gesetzt());
        EXPECT_EQ(Manuelles_Diagramm_Speichern("Neu"), Diagrammsicherung::Schreibfehler);
    }
    EXPECT_EQ(rekorder.Texte, (std::vector<std::string>{"T275 'Neu.dat'."}));
    EXPECT_FALSE(ordner.Vorhanden("Antenna_data/Neu.dat"));
    EXPECT_TRUE(liste.empty());
}

}  // namespace
