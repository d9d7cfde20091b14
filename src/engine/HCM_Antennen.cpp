/*
 * Turns an antenna code and an angle into an attenuation by way of the relative field E, which is
 * 1 in the main direction. HCM_Dämpfung checks the code, takes A from its first three digits and X
 * from its last two, and lets the type letters choose the formula for E. The result is then held
 * between a lower bound and 1 and converted to dB. A refused code leaves through ungültig with the
 * attenuation still 0.
 */
#include "engine/HCM_Antennen.h"

#include <algorithm>
#include <cmath>

#include "common/Helfer.h"

namespace {

const double WURZEL2 = std::sqrt(2.0);

bool Ziffer(char z) { return z >= '0' && z <= '9'; }
int Wert(char z) { return z - '0'; }

// Square root that takes a negative argument (rounding near a null of the pattern) as 0.
double Wurzel0(double x) { return x < 0 ? 0 : std::sqrt(x); }

// Relative field of the two-lobe types V and W, lobe width from digit n, second lobe at 2 x o degrees.
// d makes F(cos B) = 1/sqrt 2, that is B the 3 dB angle of each lobe.
double Zweikeulen_Feld(int n, int o, double v, double a, double c) {
    // Digits 0..9 give half-widths of 15..60 degrees.
    const double B = 5.0 * n + 15;
    const double P = ((v + 1) / 2) * ((v + 1) / 2);
    const double cB = Cos_Grad(B);
    const double r = cB / WURZEL2 - (1 - v) / 2;
    const double d = (1 - cB * cB) * (P / 2) / (P - r * r);
    const double q1 = d - P;
    const double q2 = P * d * v;
    const double q3 = P * d * d - q2;
    const double q4 = (1 - v) * d / 2;
    // F(1) = 1 and F(-1) = v, so v is the relative field behind a lobe.
    auto F = [&](double x) { return (q4 * x + std::sqrt(x * x * q3 + q2)) / (x * x * q1 + P); };
    // The stronger lobe counts; the two fields are not added.
    return std::max(F(c), F(Cos_Grad(a - 2.0 * o)));
}

// Cosine-power patterns CA, CB, CC: k = cos(m a).
double Cosinus_Feld(double d, double k) {
    // k = 1 gives 1 and k = -1 gives d, so the field swings between full and d.
    const double e = 1 - d * d;
    const double g = Wurzel0(4 * d * d + k * k * e * e);
    return Wurzel0((e * k + g) / 2);
}

}  // namespace

void HCM_Dämpfung(const std::string& code, const double& winkel, double& dämpfung, int16_t& fehler) {
    dämpfung = 0;
    fehler = 0;
    // A short code is refused before any character is read, so nothing past its end is touched.
    if (code.size() < 7) {
        fehler = HCM_CODE_UNGÜLTIG;
        return;
    }
    const char t1 = code[3], t2 = code[4];
    if (t1 == 'N' && t2 == 'D') return;

    // Brings 180..360 to -180..0, for example 270 to -90. The sign matters for type W, whose two
    // sides differ.
    const double a = winkel >= 180 ? winkel - 360 : winkel;
    const double c = Cos_Grad(a);

    if (!Ziffer(code[0]) || !Ziffer(code[1]) || !Ziffer(code[2]) || !Ziffer(code[5]) || !Ziffer(code[6])) {
        fehler = HCM_CODE_UNGÜLTIG;
        return;
    }
    const int A = Wert(code[0]) * 100 + Wert(code[1]) * 10 + Wert(code[2]);
    // The last two digits are the smallest relative field in hundredths: 10 means 0.10, at most 20
    // dB.
    double X = (Wert(code[5]) * 10 + Wert(code[6])) / 100.0;

    const double cA = Cos_Grad(A);
    const double s = 1 - cA * cA;

    auto typ = [&](const char* t) { return t1 == t[0] && t2 == t[1]; };
    auto ungültig = [&] { fehler = HCM_CODE_UNGÜLTIG; };
    double E;
    if (typ("EA")) {
        // A is the angle where E falls to 1/sqrt 2 (3 dB). A = 0 would make d zero and E 0/0
        // straight ahead; from 66 on d exceeds 0.5 and the peak would leave the main direction.
        if (A <= 0 || A > 65) return ungültig();
        const double r = WURZEL2 * cA - 1;
        const double d = 0.5 * s / (1 - r * r);
        E = 4 * d * c / (c * c * (4 * d - 1) + 1);
    } else if (typ("EB")) {
        if (A <= 0 || A > 79) return ungültig();
        const double r = WURZEL2 * cA - 0.8;
        const double d = 0.72 * s / (1.44 - r * r);
        const double f = c * c * d * (d - 0.2) + 0.2 * d;
        E = (1.6 * d * c + 2.4 * Wurzel0(f)) / (c * c * (4 * d - 1.44) + 1.44);
    } else if (typ("EC")) {
        if (A <= 0 || A > 96) return ungültig();
        const double r = WURZEL2 * cA - 0.6;
        const double d = 0.98 * s / (1.96 - r * r);
        const double f = c * c * d * (d - 0.4) + 0.4 * d;
        E = (1.2 * d * c + 2.8 * Wurzel0(f)) / (c * c * (4 * d - 1.96) + 1.96);
    } else if (typ("DE")) {
        if (A <= 0 || A > 65) return ungültig();
        const double r = 2 * cA - WURZEL2;
        const double d = s / (2 - r * r);
        // Same curve as EA, but the absolute value mirrors the front lobe to the back.
        E = std::fabs(4 * d * c / (c * c * (4 * d - 1) + 1));
    } else if (typ("LA")) {
        if (A <= 0 || A > 120) return ungültig();
        const double t = PI_WERT * a / 180;
        const double tA = PI_WERT * A / 180;
        // With A = 40 the field is 0.707 at 40 degrees and reaches 0 at 60; beyond that the cosine
        // would rise again, so X takes over.
        if (std::fabs(t) <= 1.5 * tA)
            E = std::cos((1 - std::cos((PI_WERT / 3) * t / tA)) * PI_WERT / 2);
        else
            E = X;
    } else if (typ("KA")) {
        if (A > 100) return ungültig();
        const double d = A / 100.0;
        // Gives 1 ahead, sqrt d at the side and d behind: A = 25 yields 0.5 at 90 degrees and 0.25
        // at 180.
        E = ((1 - d) * c + Wurzel0(c * c * (1 - d) * (1 - d) + 4 * d)) / 2;
    } else if (typ("CA")) {
        if (A > 100) return ungültig();
        // cos(2a) here, cos(3a) for CB and cos(4a) for CC: two, three or four equal lobes.
        E = Cosinus_Feld(A / 100.0, std::cos(PI_WERT * a / 90));
    } else if (typ("CB")) {
        if (A > 100) return ungültig();
        E = Cosinus_Feld(A / 100.0, std::cos(PI_WERT * a / 60));
    } else if (typ("CC")) {
        if (A > 100) return ungültig();
        E = Cosinus_Feld(A / 100.0, std::cos(PI_WERT * a / 45));
    } else if (typ("TA")) {
        // A counts tenths of a degree and marks the 3 dB angle. A = 0 would divide by log 1 = 0.
        if (A < 1 || A > 890) return ungültig();
        if (c > 0)
            E = std::pow(c, -0.1505 / Log10(Cos_Grad(A / 10.0)));
        else
            E = 0.01;
    } else if (t1 == 'V' || t1 == 'W') {
        static constexpr double V_WERTE[] = {0.00001, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4};
        // Must precede the table access, as the letter is its index.
        if (t2 < 'A' || t2 > 'I') return ungültig();
        const int n = Wert(code[0]);
        const int o = Wert(code[1]) * 10 + Wert(code[2]);
        E = Zweikeulen_Feld(n, o, V_WERTE[t2 - 'A'], a, c);
        // W fills the pattern up separately between the lobes and outside them: digits 4 and 6
        // give at least 0.65 between and 0.2 elsewhere. Both digits are used up here, so X drops
        // to 0.01.
        if (t1 == 'W') {
            const int w6 = Wert(code[5]), w7 = Wert(code[6]);
            if (a >= 0 && a <= 2.0 * o)
                E = std::max(E, w7 / 20.0 + 0.35);
            else
                E = std::max(E, w6 / 20.0);
            X = 0.01;
        }
    } else {
        return ungültig();
    }

    // Lifts nulls and the negative values some formulas give towards the back. The 0.01 floor
    // keeps the logarithm finite and caps the attenuation at 40 dB.
    E = std::max(E, X);
    if (E < 0.01) E = 0.01;
    if (E > 1) E = 1;
    dämpfung = -20 * Log10(E);
}
