#include "platform/Zahlen.h"

#include <gtest/gtest.h>

TEST(Zahlwert, LeseregelnDesTextes) {
    struct Fall { const char* text; double wert; } fälle[] = {
        {"12,5", 12}, {" 1 2.5", 12.5}, {"-3.25x", -3.25}, {".5", 0.5}, {"-.5", -0.5}, {"abc", 0},
        {"", 0}, {"1e3", 1000}, {"2.5E-1", 0.25}, {"1e999", 0}, {"1.2.3", 1.2}, {"+7", 7},
    };
    for (auto& f : fälle) EXPECT_DOUBLE_EQ(Zahlwert(f.text), f.wert) << f.text;
    double w;
    EXPECT_FALSE(Zahlwert_Gültig("1e999", w));
    EXPECT_TRUE(Zahlwert_Gültig("1e-999", w));
    EXPECT_EQ(w, 0);
}

TEST(Runden, HalbeZurGeradenNachbarzahl) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(4.4999), 4);
    EXPECT_EQ(CInt(1e9), 32767);
    EXPECT_EQ(CLng(43142.5), 43142);
}

TEST(Format, MusterRundenHalbeVonNullWeg) {
    struct Fall { double x; const char* muster; const char* text; } fälle[] = {
        {5, "00", "05"}, {123, "00", "123"}, {0, "##0", "0"}, {7.25, "#0.0", "7.3"}, {-7.25, "#0.0", "-7.3"},
        {2.675, "#0.00", "2.68"}, {0.04, "#0.0", "0.0"}, {-0.04, "#0.0", "0.0"}, {1234.56, "####0", "1235"},
        {0.5, "####0", "1"}, {59.9996, "#0.000", "60.000"}, {12.0, "###0.0", "12.0"},
    };
    for (auto& f : fälle) EXPECT_EQ(Format(f.x, f.muster), f.text) << f.x << " " << f.muster;
}
