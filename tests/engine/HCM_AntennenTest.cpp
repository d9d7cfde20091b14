// HCM antenna type codes. Expected values are worked out from the pattern formulas by hand or with
// tests/engine/erwartung_antennen.py (Python's own trigonometry), never with the code under test.
#include "engine/HCM_Antennen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double DREI_DB = 20 * std::log10(std::sqrt(2.0));  // half power: E = 1/sqrt 2, 3.0103 dB

double Dämpfung(const std::string& code, double winkel, int16_t* fehler = nullptr) {
    double a = -1;
    int16_t f = -1;
    HCM_Dämpfung(code, winkel, a, f);
    if (fehler) *fehler = f;
    else EXPECT_EQ(f, 0) << code;
    return a;
}

}  // namespace

TEST(HCM_Dämpfung, RundstrahlcodeWirdNichtWeiterGeprüft) {
    for (const char* code : {"000ND00", "123ND45", "12xND00", "abcNDxy"}) {
        int16_t f;
        EXPECT_EQ(Dämpfung(code, 77, &f), 0) << code;
        EXPECT_EQ(f, 0) << code;
    }
}

// Every half-power type is built so that its pattern is 3 dB down at the angle it names.
TEST(HCM_Dämpfung, HalbwertstypenSindBeiIhremWinkelDreiDezibelUnten) {
    struct Fall { const char* code; double winkel; } fälle[] = {
        {"030EA00", 30}, {"065EA00", 65}, {"040EB00", 40}, {"079EB00", 79}, {"050EC00", 50},
        {"096EC00", 96}, {"030DE00", 30}, {"065DE00", 65}, {"060LA30", 60}, {"120LA00", 120},
        // the same on the other side of the main direction: -A and 360 - A
        {"030EA00", -30}, {"030EA00", 330}, {"040EB00", 320}, {"060LA30", 300},
        // DE is symmetric front to back: 180 - A
        {"030DE00", 150},
    };
    for (auto& f : fälle) EXPECT_NEAR(Dämpfung(f.code, f.winkel), DREI_DB, 1e-9) << f.code << " @" << f.winkel;
}

TEST(HCM_Dämpfung, WerteAusDenMusterformeln) {
    struct Fall { const char* code; double winkel; double dB; } fälle[] = {
        {"030EA00", 0, 0},
        {"030EA00", 60, 10.4969262445},
        {"040EB00", 90, 9.1525211410},
        {"050EC00", 120, 7.2723219855},
        {"030DE00", 60, 10.4969262445},  // d of DE equals d of EA: |E| is the same in front
        // TA: c = cos(A/10) gives E = 10^-0.1505, 3.01 dB (the type's own constant, not 3.0103)
        {"150TA00", 15, 3.01}, {"005TA00", 0.5, 3.01}, {"890TA00", 89, 3.01}, {"890TA00", -89, 3.01},
        {"150TA00", 30, 12.4887106392},
        {"060LA30", 100, -20 * std::log10(0.30)},  // |t| > 1.5 tA: the floor X, 10.4576 dB
        // KA, d = 0.5: at 90 deg c = 0, E = sqrt(4d)/2 = sqrt 0.5; at 180 deg E = (-0.5 + sqrt(2.25))/2 = 0.5
        {"050KA00", 90, DREI_DB},
        {"050KA00", 180, 20 * std::log10(2.0)},
        {"000KA00", 60, 20 * std::log10(2.0)},  // d = 0: E = (c + |c|)/2 = c = 0.5
        // CA, CB, CC, d = 0.5: k = cos(m a) = 0 gives g = 1, E = sqrt(1/2); k = -1 gives g = 1.25, E = 0.5
        {"050CA00", 45, DREI_DB},
        {"050CA00", 90, 20 * std::log10(2.0)},
        {"050CB00", 30, DREI_DB},
        {"050CB00", 60, 20 * std::log10(2.0)},
        {"050CC00", 22.5, DREI_DB},
        {"050CC00", 45, 20 * std::log10(2.0)},
    };
    for (auto& f : fälle) EXPECT_NEAR(Dämpfung(f.code, f.winkel), f.dB, 1e-8) << f.code << " @" << f.winkel;
}

TEST(HCM_Dämpfung, RückwärtsBodenUndVierzigDezibel) {
    // EA backwards: E < 0 is raised to the floor X, and to 0.01 (40 dB) at least.
    EXPECT_DOUBLE_EQ(Dämpfung("030EA00", 180), 40);
    EXPECT_NEAR(Dämpfung("030EA20", 180), -20 * std::log10(0.2), 1e-12);
    EXPECT_NEAR(Dämpfung("030EA99", 180), -20 * std::log10(0.99), 1e-12);  // 0.087 dB
    EXPECT_LE(Dämpfung("030EA99", 180), 0.0873);
    // TA behind the antenna (c <= 0): 0.01
    EXPECT_DOUBLE_EQ(Dämpfung("150TA00", 100), 40);
}

// The two-lobe factor d is fixed so that F(cos B) = 1/sqrt 2: each lobe is 3 dB down at B = 5n + 15.
TEST(HCM_Dämpfung, ZweikeulentypenDreiDezibelBeiB) {
    struct Fall { const char* code; double winkel; } fälle[] = {
        {"230VA05", 25}, {"230VA05", 35},  // B = 25, second lobe at 60: 60 - 25
        {"000VA00", 15}, {"600VE00", 45}, {"990VI00", 60}, {"990VI00", 120},
        {"340VC00", 30}, {"555VH00", 40}, {"700VD00", 50}, {"800VF00", 305},
    };
    for (auto& f : fälle) EXPECT_NEAR(Dämpfung(f.code, f.winkel), DREI_DB, 1e-9) << f.code << " @" << f.winkel;

    EXPECT_NEAR(Dämpfung("230VA05", 0), 0, 1e-12);   // F(1) = 1
    EXPECT_NEAR(Dämpfung("230VA05", 60), 0, 1e-12);  // second lobe at 2 x 30
    EXPECT_NEAR(Dämpfung("230VA05", 90), 4.1366313573, 1e-8);
    // not 0 dB everywhere: 990VI00 between its lobes (main at 0, second at 180)
    EXPECT_NEAR(Dämpfung("990VI00", 90), 5.1155543115, 1e-8);
    EXPECT_NEAR(Dämpfung("990VI00", 180), 0, 1e-12);
}

// With the letters E (v = 0.2) and I (v = 0.4) and o = 0 the two-lobe pattern is the EB and EC pattern.
TEST(HCM_Dämpfung, ZweikeulenbuchstabenEundIsindEBundEC) {
    for (int n = 0; n <= 9; ++n) {
        const int B = 5 * n + 15;
        char zweiE[8], zweiI[8], eb[8], ec[8];
        std::snprintf(zweiE, sizeof zweiE, "%d00VE00", n);
        std::snprintf(zweiI, sizeof zweiI, "%d00VI00", n);
        std::snprintf(eb, sizeof eb, "%03dEB00", B);
        std::snprintf(ec, sizeof ec, "%03dEC00", B);
        for (double a : {0.0, 7.5, 20.0, 45.0, 90.0, 135.0, 180.0, 290.0}) {
            EXPECT_NEAR(Dämpfung(zweiE, a), Dämpfung(eb, a), 1e-9) << zweiE << " @" << a;
            EXPECT_NEAR(Dämpfung(zweiI, a), Dämpfung(ec, a), 1e-9) << zweiI << " @" << a;
        }
    }
}

TEST(HCM_Dämpfung, WTypMitZweiBödenUndEigenemBoden) {
    // 230WA53: inside 0..60 deg at least 3/20 + 0.35 = 0.5, outside at least 5/20 = 0.25
    EXPECT_LE(Dämpfung("230WA53", 40), 20 * std::log10(2.0) + 1e-12);
    EXPECT_LE(Dämpfung("230WA53", 200), 20 * std::log10(4.0) + 1e-12);
    // 045WA09, B = 15, lobes at 0 and 90 deg: at 45 deg both lobes are weak and w7 gives 0.8
    EXPECT_NEAR(Dämpfung("045WA09", 45), -20 * std::log10(0.8), 1e-12);
    // at 315 deg (a = -45) the w6 floor 0 applies, and the W floor is 0.01, not the digits 09:
    // E = the lobe value 0.1894785352
    EXPECT_NEAR(Dämpfung("045WA09", 315), 14.4487996264, 1e-8);
    // w6 = 9 outside: 9/20 = 0.45
    EXPECT_NEAR(Dämpfung("045WA90", 315), -20 * std::log10(0.45), 1e-12);
}

TEST(HCM_Dämpfung, WinkelAb180ZählenNegativ) {
    // 045WA09: a = angle - 360 from 180 on, so 180 lies outside 0..90 and 359 is -1 deg (inside is 0..90 only)
    EXPECT_NEAR(Dämpfung("045WA09", 180), Dämpfung("045WA09", -180), 1e-12);
    EXPECT_NEAR(Dämpfung("045WA09", 315), Dämpfung("045WA09", -45), 1e-12);
    EXPECT_GT(Dämpfung("045WA09", 315), Dämpfung("045WA09", 45) + 10);
    // LA uses the angle itself in radians: 300 is -60 (3 dB), not 300 (far outside, the floor X)
    EXPECT_NEAR(Dämpfung("060LA30", 300), DREI_DB, 1e-9);
}

TEST(HCM_Dämpfung, UngültigeCodesGeben1038UndNullDezibel) {
    const char* codes[] = {
        "066EA00", "000EA00", "080EB00", "000EB00", "097EC00", "066DE00", "000DE00", "121LA00", "000LA00",
        "101KA00", "101CA00", "101CB00", "101CC00", "000TA00", "891TA00",
        "123VJ00", "123V@00", "123XA00", "123ea00", "123  00",
        "12aEA00", "a30VA00", "030EA0x", "030EAx0", "-30EA00",
        // shorter than seven characters: refused without reading past the end
        "030EA0", "030ND", "ND", "",
    };
    for (const char* code : codes) {
        int16_t f = 0;
        EXPECT_EQ(Dämpfung(code, 30, &f), 0) << code;
        EXPECT_EQ(f, HCM_CODE_UNGÜLTIG) << code;
    }
    // and a valid code resets the error of an earlier call
    int16_t f = 0;
    double a = 5;
    HCM_Dämpfung("030EA00", 30, a, f);
    EXPECT_EQ(f, 0);
}
