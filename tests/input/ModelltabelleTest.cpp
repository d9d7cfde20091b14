// What a model name decides, asked of every function that depends on it: the model list, the
// checks of the form, the commit's and the run file's defaults and ranges, the threshold dialog,
// the legend and the run. A name that is neither model must behave as the second model wherever
// thresholds and units are concerned, yet be refused as a model and force no gain reference.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../Testumgebung.h"
#include "display/Kartendialogregeln.h"
#include "display/Kartenlayout.h"
#include "engine/Modelle.h"
#include "input/Eingabeprüfung.h"
#include "input/Stationswerte.h"
#include "platform/Zahlen.h"
#include "run/Stationslauf.h"
#include "common/Records.h"

namespace {

struct Modellname : ::testing::Test {
    void SetUp() override {
        Sprachtexte_Nummern();
        Laufparameter = {};
        Laufparameter.Aktuelle_Funkstelle = 0;
        Laufparameter.Anzahl_Funkstellen = 1;
    }
    void TearDown() override { Laufparameter = {}; }
};

struct Fall {
    const char* name;
    bool bekannt;                    // a model of this name exists
    bool isotrop;                    // the gain reference box is held at "I"
    const char* einheit;
    std::array<const char*, 3> vorgaben;
    const char *unter_bereich, *am_unteren_ende, *am_oberen_ende, *über_bereich;
    int bereichstext;
    const char* legende;
};

const Fall Fälle[] = {
    {"Tervold Modell", true, false, "dB\xC2\xB5V/m", {"10", "20", "30"}, "-20.1", "-20", "100", "100.1", 310, "T127"},
    {"RiFu Modell", true, true, "dBW/m\xC2\xB2", {"-120", "-110", "-100"}, "-170.1", "-170", "-90", "-89.9", 311, "T128"},
    // every other name: the second model's thresholds and unit, but no model and no forced reference
    {"", false, false, "dBW/m\xC2\xB2", {"-120", "-110", "-100"}, "-170.1", "-170", "-90", "-89.9", 311, "T128"},
    {"tervold modell", false, false, "dBW/m\xC2\xB2", {"-120", "-110", "-100"}, "-170.1", "-170", "-90", "-89.9", 311, "T128"},
    {"T54", false, false, "dBW/m\xC2\xB2", {"-120", "-110", "-100"}, "-170.1", "-170", "-90", "-89.9", 311, "T128"},
};

TEST_F(Modellname, EveryDependentFunctionAgreesOnTheModel) {
    const Feld schwellenfelder[] = {Feld::ErsteE, Feld::ZweiteE, Feld::DritteE};
    for (const Fall& f : Fälle) {
        SCOPED_TRACE(f.name);
        Laufparameter.Modellname = f.name;
        const Prüfkontext k = Aktueller_Prüfkontext();

        EXPECT_EQ(Modellname_Zulässig(f.name), f.bekannt);
        EXPECT_EQ(Modell_Bekannt(f.name), f.bekannt);

        // the reference box under the model
        const Prüfergebnis bezug = Änderung_Prüfen(Feld::BezA, "E", k);
        EXPECT_EQ(bezug.Ändern && bezug.Neuer_Text == "I", f.isotrop);

        // defaults: leaving an empty box, the commit and run file, the threshold dialog
        const TSchwellenprüfung leer = Schwellen_Prüfen({"", "", ""}, f.name);
        EXPECT_TRUE(leer.Gültig);
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(Vorgabe_Beim_Verlassen(schwellenfelder[n], k), f.vorgaben[n]) << n;
            EXPECT_EQ(Schwellen_Vorgabe(n + 1, f.name), f.vorgaben[n]) << n;
            EXPECT_EQ(leer.Texte[n], f.vorgaben[n]) << n;
        }

        // the allowed range, ends included, with its message, in the form and in the dialog
        for (const char* drin : {f.am_unteren_ende, f.am_oberen_ende}) {
            EXPECT_TRUE(Verlassen_Prüfen(Feld::ErsteE, drin, k).Meldung.empty()) << drin;
        }
        for (const char* draußen : {f.unter_bereich, f.über_bereich}) {
            EXPECT_EQ(Verlassen_Prüfen(Feld::ErsteE, draußen, k).Meldung, std::vector<int>{f.bereichstext}) << draußen;
            const TSchwellenprüfung r = Schwellen_Prüfen({draußen, f.vorgaben[1], f.vorgaben[2]}, f.name);
            EXPECT_FALSE(r.Gültig) << draußen;
            EXPECT_EQ(r.Meldung, f.bereichstext) << draußen;
        }
        const TSchwellenprüfung ende = Schwellen_Prüfen({f.am_unteren_ende, f.vorgaben[1], f.am_oberen_ende}, f.name);
        EXPECT_TRUE(ende.Gültig);

        EXPECT_EQ(Schwelleneinheit(f.name), f.einheit);
        EXPECT_EQ(Legende_Berechnen().Überschrift, f.legende);
    }
}

// The model list offers the models by their language texts; its text finds the model, and a
// threshold moves into the chosen model's unit and back.
TEST_F(Modellname, ListTextsFindTheModelsAndThresholdsFollowTheUnit) {
    ASSERT_NE(Modell_Von_Listentext("T54"), nullptr);
    ASSERT_NE(Modell_Von_Listentext("T55"), nullptr);
    EXPECT_EQ(Modell_Von_Listentext("T54")->Name, MODELL_TERVOLD);
    EXPECT_EQ(Modell_Von_Listentext("T55")->Name, MODELL_RIFU);
    EXPECT_EQ(Modell_Von_Listentext("Tervold Modell"), nullptr);  // the list shows the texts, not the names
    EXPECT_EQ(Modell_Von_Listentext(""), nullptr);

    const TModell& erstes = *Modell_Von_Listentext("T54");
    const TModell& zweites = *Modell_Von_Listentext("T55");
    for (int n = 0; n < 3; ++n) {
        const std::string von_erstem(erstes.Schwellen_Vorgabe[static_cast<size_t>(n)]);
        const std::string im_zweiten = Schwelle_Umrechnen(von_erstem, zweites);
        // the converted default lies in the second model's range, and converts back exactly
        Laufparameter.Modellname = MODELL_RIFU;
        EXPECT_TRUE(Verlassen_Prüfen(Feld::ErsteE, im_zweiten, Aktueller_Prüfkontext()).Meldung.empty()) << im_zweiten;
        EXPECT_EQ(Zahlwert(Schwelle_Umrechnen(im_zweiten, erstes)), Zahlwert(von_erstem)) << im_zweiten;
        // a value already in the target's unit stays as it is
        EXPECT_EQ(Schwelle_Umrechnen(im_zweiten, zweites), im_zweiten);
    }
}

}  // namespace
