// The unit converter: the worked cases, inputs without a finite result, and the window's rules.
#include "input/Umrechnung.h"
#include "input/ui/SP_FST.h"

#include "EingabeFixture.h"

#include <cmath>

namespace {

// One conversion with its expected output. x is a voltage in µV, or a power in dBm when leistung
// is true. For example, -60 dBm is 1 nW, which across 50 ohms is 223.6 µV or 47.0 dB above 1 µV,
// so the 13.7 of the first case becomes 60.7.
struct Fall {
    const char* name;
    double f, x;
    bool leistung;
    // The results are compared as text, so the rounding to one decimal is part of what is checked:
    // 13.746 - 145.8 = -132.054 gives "-132.1".
    const char *fst, *lfd, *fst_dipol, *lfd_dipol;
};

// Worked cases by hand: E = sqrt(u^2 4 pi 377 / (lambda^2 50)), lambda = 300 / f; dipole 2.1 dB
// lower, flux density 145.8 dB below the field strength.
const Fall FÄLLE[] = {
    {"f150_1uV", 150, 1, false, "13.7", "-132.1", "11.6", "-134.2"},
    {"f150_minus60dBm", 150, -60, true, "60.7", "-85.1", "58.6", "-87.2"},
    {"f100_10uV", 100, 10, false, "30.2", "-115.6", "28.1", "-117.7"},
    // a negative frequency or voltage gives the results of its absolute value
    {"negative_inputs", -150, -1, false, "13.7", "-132.1", "11.6", "-134.2"},
};

class Umrechnungsfall : public ::testing::TestWithParam<Fall> {};

TEST_P(Umrechnungsfall, ToOneDecimal) {
    const Fall& f = GetParam();
    TUmrechnung r;
    ASSERT_TRUE(Pegel_Umrechnen(f.f, f.x, f.leistung, r));
    EXPECT_EQ(r.Feldstärke, f.fst);
    EXPECT_EQ(r.Leistungsflussdichte, f.lfd);
    EXPECT_EQ(r.Feldstärke_Dipol, f.fst_dipol);
    EXPECT_EQ(r.Leistungsflussdichte_Dipol, f.lfd_dipol);
}

// The name becomes part of the test's name, so it must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Umrechnung, Umrechnungsfall, ::testing::ValuesIn(FÄLLE),
                         [](const auto& info) { return std::string(info.param.name); });

// Inputs for which the conversion must return false; f, x and leistung mean the same as in Fall.
struct Unendlich {
    const char* name;
    double f, x;
    bool leistung;
};
// By the formula above, frequency 0 makes the wavelength infinite and the field strength 0, which
// has no finite logarithm; voltage 0 ends the same way. 1e200 is still a valid double, but its
// square is not.
const Unendlich OHNE_ERGEBNIS[] = {
    {"frequency_0", 0, 1, false},
    {"voltage_0", 150, 0, false},
    {"power_overflows", 150, 1e308, true},
    {"voltage_squared_overflows", 150, 1e200, false},
};

class Ohne_Ergebnis : public ::testing::TestWithParam<Unendlich> {};

TEST_P(Ohne_Ergebnis, LeavesTheResultsEmpty) {
    const Unendlich& u = GetParam();
    // Filled beforehand, so that the empty strings below prove that the failing call cleared the
    // fields and did not merely leave them untouched.
    TUmrechnung r{"x", "x", "x", "x"};
    EXPECT_FALSE(Pegel_Umrechnen(u.f, u.x, u.leistung, r));
    EXPECT_EQ(r.Feldstärke, "");
    EXPECT_EQ(r.Leistungsflussdichte, "");
    EXPECT_EQ(r.Feldstärke_Dipol, "");
    EXPECT_EQ(r.Leistungsflussdichte_Dipol, "");
}

INSTANTIATE_TEST_SUITE_P(Umrechnung, Ohne_Ergebnis, ::testing::ValuesIn(OHNE_ERGEBNIS),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the window

class SP_FST_Fenster_Test : public EingabeFixture {
protected:
    // The base class comes first because the window is shown for its form. If the assertion fails,
    // the test body is skipped but TearDown still runs, with s null.
    void SetUp() override {
        EingabeFixture::SetUp();
        Laden();
        SP_FST_Zeigen(form.get());
        s = SP_FST_Fenster();
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override {
        if (s) s->close();  // the close box unloads it
        // No event loop runs between tests, so a pending deferred deletion has to be delivered by
        // hand, here before the base class takes its own state down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EingabeFixture::TearDown();
    }
    // Same order as the expected columns of Fall: field strength, flux density, then both for the
    // dipole.
    std::vector<std::string> Ergebnisse() const {
        return {s->Fst->text().toStdString(), s->LFD->text().toStdString(), s->Label11->text().toStdString(),
                s->Label14->text().toStdString()};
    }
    // Collects the messages raised during a test, in order; an empty Texte means that none
    // appeared.
    Meldungsrekorder rek;
    SP_FST* s = nullptr;
};

using Texte = std::vector<std::string>;

// Captions show up as T and a number, so this checks which text number lands on which control,
// whatever the language.
TEST_F(SP_FST_Fenster_Test, LoadCaptionsAndVoltageOption) {
    EXPECT_EQ(s->windowTitle(), "T367");
    EXPECT_EQ(s->Label9->text(), "T484");
    EXPECT_EQ(s->Option1->text(), QString::fromUtf8("T485 [µV]"));
    EXPECT_EQ(s->Option2->text(), "T486 [dBm]");
    EXPECT_EQ(s->Label1->text(), "T36");
    EXPECT_EQ(s->Label6->text(), QString::fromUtf8("dBµV/m T487"));
    EXPECT_EQ(s->Label8->text(), QString::fromUtf8("dBW/m² T487"));
    EXPECT_EQ(s->Label12->text(), QString::fromUtf8("dBµV/m T488"));
    EXPECT_EQ(s->Label15->text(), QString::fromUtf8("dBW/m² T488"));
    EXPECT_EQ(s->Command1->text(), "T489");
    EXPECT_EQ(s->Command2->text(), "T7");
    EXPECT_TRUE(s->Option1->isChecked());
    EXPECT_EQ(s->Label4->text(), "T485");
    EXPECT_EQ(s->Label3->text(), QString::fromUtf8("µV"));
}

TEST_F(SP_FST_Fenster_Test, ComputesTheWorkedCasesAndEmptiesOnChange) {
    Text_Setzen(s->F, "150");
    Text_Setzen(s->U, "1");
    s->Command1->click();
    EXPECT_EQ(Ergebnisse(), (Texte{"13.7", "-132.1", "11.6", "-134.2"}));
    // a change of the frequency empties all four results
    Text_Setzen(s->F, "100");
    EXPECT_EQ(Ergebnisse(), (Texte{"", "", "", ""}));
    // the power option empties the level and the results and shows its unit
    s->Command1->click();
    // U still holds 1, so the click before this filled the results for 100 MHz; without it the
    // emptiness checked below would prove nothing.
    s->Option2->click();
    EXPECT_EQ(Text_Von(s->U), "");
    EXPECT_EQ(Ergebnisse(), (Texte{"", "", "", ""}));
    EXPECT_EQ(s->Label4->text(), "T486");
    EXPECT_EQ(s->Label3->text(), "dBm");
    // The frequency was left at 100 and the option change emptied the level, so both are entered
    // again.
    Text_Setzen(s->F, "150");
    Text_Setzen(s->U, "-60");
    s->Command1->click();
    EXPECT_EQ(Ergebnisse(), (Texte{"60.7", "-85.1", "58.6", "-87.2"}));
    EXPECT_TRUE(rek.Texte.empty());
}

TEST_F(SP_FST_Fenster_Test, NumberFilterOfBothBoxes) {
    Text_Setzen(s->F, "1,5");
    EXPECT_EQ(Text_Von(s->F), "1.5");
    // One wrong character costs the whole entry: the box ends up empty, not with the 1 kept.
    Text_Setzen(s->U, "1a");
    EXPECT_EQ(rek.Texte, Texte{"T276"});
    EXPECT_EQ(Text_Von(s->U), "");
}

TEST_F(SP_FST_Fenster_Test, EmptyFrequencyTakesTheFormsOr150) {
    Text_Setzen(form->TxF, "435");
    Text_Setzen(s->U, "10");
    s->Command1->click();
    EXPECT_EQ(Text_Von(s->F), "435");
    EXPECT_FALSE(s->Fst->text().isEmpty());
    // Both boxes must be emptied to reach the default, since the first calculation wrote 435 into
    // F. U keeps its 10.
    Text_Setzen(form->TxF, "");
    Text_Setzen(s->F, "");
    s->Command1->click();
    EXPECT_EQ(Text_Von(s->F), "150");
    EXPECT_EQ(Ergebnisse()[0], "33.7");  // 10 uV at 150 MHz: 20 dB above the 1 uV case (13.746)
}

TEST_F(SP_FST_Fenster_Test, EmptyLevelAsksForIt) {
    Text_Setzen(s->F, "150");
    s->Command1->click();
    EXPECT_EQ(rek.Texte, Texte{"T490"});
    s->Option2->click();
    s->Command1->click();
    // The recorder keeps the earlier message, so the second entry alone belongs to the power
    // option.
    EXPECT_EQ(rek.Texte, (Texte{"T490", "T491"}));
    EXPECT_EQ(Ergebnisse(), (Texte{"", "", "", ""}));
}

// Like Unendlich, but with the inputs as typed text, so they also pass through the number filter
// of the boxes.
struct Eingabefall {
    const char* name;
    const char* f;
    const char* u;
    bool leistung;
};
// A "0", "-" or "." in the frequency box does not count as empty: with the default of 150 and a
// level of 1, results would appear.
const Eingabefall OHNE_WERT[] = {
    {"frequency_0", "0", "1", false},     {"lone_sign", "-", "1", false}, {"lone_point", ".", "1", false},
    {"voltage_0", "150", "0", false},     {"dBm_overflow", "150", "9999999999", true},
};

// The fixture already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class SP_FST_Ohne_Wert : public SP_FST_Fenster_Test, public ::testing::WithParamInterface<Eingabefall> {};

TEST_P(SP_FST_Ohne_Wert, ResultsStayEmptyAndTheProgramGoesOn) {
    const Eingabefall& e = GetParam();
    // The option goes first, because switching it empties the level box and would wipe out e.u.
    if (e.leistung) s->Option2->click();
    Text_Setzen(s->F, e.f);
    Text_Setzen(s->U, e.u);
    s->Command1->click();
    EXPECT_EQ(Ergebnisse(), (Texte{"", "", "", ""}));
    EXPECT_TRUE(rek.Texte.empty());
    EXPECT_TRUE(s->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Umrechnung, SP_FST_Ohne_Wert, ::testing::ValuesIn(OHNE_WERT),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SP_FST_Fenster_Test, ShowingAgainSelectsTheVoltageOption) {
    s->Option2->click();
    Text_Setzen(s->F, "150");
    Text_Setzen(s->U, "-60");
    s->Command1->click();
    // This button only hides the window, so the same object comes back below with its frequency
    // kept, while the level and results are emptied.
    s->Command2->click();
    EXPECT_FALSE(s->isVisible());
    Fenster_Aktivieren(form.get());
    SP_FST_Zeigen(form.get());
    EXPECT_EQ(SP_FST_Fenster(), s);  // hidden, not unloaded
    EXPECT_TRUE(s->Option1->isChecked());
    EXPECT_EQ(Text_Von(s->U), "");
    EXPECT_EQ(Text_Von(s->F), "150");
    EXPECT_EQ(Ergebnisse(), (Texte{"", "", "", ""}));
    EXPECT_EQ(s->Label3->text(), QString::fromUtf8("µV"));
}

TEST_F(SP_FST_Fenster_Test, CloseBoxUnloadsAndTheNextShowingLoadsAfresh) {
    Text_Setzen(s->F, "150");
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SP_FST_Fenster(), nullptr);
    SP_FST_Zeigen(form.get());
    // The old pointer is dangling after the deletion; s must point to the new window, or TearDown
    // would close a destroyed one.
    s = SP_FST_Fenster();
    ASSERT_NE(s, nullptr);
    // The 150 typed before closing is gone, unlike after hiding.
    EXPECT_EQ(Text_Von(s->F), "");
}

}  // namespace
