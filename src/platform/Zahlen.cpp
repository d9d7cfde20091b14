#include "platform/Zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace {

bool Überspringbar(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// The leading number of a text in a clean "[-]ddd.ddd[e[-]dd]" form, and where it ended.
// Empty when the text has no leading number.
struct Zahlteil {
    std::string zahl;
    size_t ende = 0;  // index of the first character not taken (blanks after the number taken)
};

Zahlteil Zahlteil_Lesen(std::string_view text) {
    Zahlteil z;
    std::string& s = z.zahl;
    size_t i = 0;
    auto überspringen = [&] { while (i < text.size() && Überspringbar(text[i])) ++i; };
    überspringen();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') s += '-';
        ++i;
    }
    bool punkt = false, ziffern = false;
    for (;; ++i) {
        überspringen();
        if (i >= text.size()) break;
        char c = text[i];
        if (Ziffer(c)) { s += c; ziffern = true; }
        else if (c == '.' && !punkt) { s += c; punkt = true; }
        else break;
    }
    if (!ziffern) return {};
    z.ende = i;
    // Exponent: E or e, optional sign, at least one digit; without a digit the letter is not taken.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        auto überspringen_j = [&] { while (j < text.size() && Überspringbar(text[j])) ++j; };
        überspringen_j();
        bool negativ = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) { negativ = text[j] == '-'; ++j; }
        std::string ziff;
        bool hatZiffer = false;
        for (;; ++j) {
            überspringen_j();
            if (j >= text.size() || !Ziffer(text[j])) break;
            hatZiffer = true;
            if (ziff.empty() && text[j] == '0') continue;  // leading zeros say nothing
            ziff += text[j];
        }
        if (hatZiffer) {
            // An exponent of more than 5 digits is beyond any Double either way; keep it short
            // so that the conversion below sees a plain overflow or underflow.
            if (ziff.size() > 5) ziff = "99999";
            if (ziff.empty()) ziff = "0";
            s += negativ ? "e-" : "e";
            s += ziff;
            z.ende = j;
        }
    }
    return z;
}

// The decimal exponent of the first significant digit of a clean number text (0 for 1..9.99).
long Größenordnung(const std::string& s) {
    size_t e = s.find('e');
    std::string mantisse = s.substr(0, e);
    long exponent = e == std::string::npos ? 0 : std::strtol(s.c_str() + e + 1, nullptr, 10);
    size_t punkt = mantisse.find('.');
    if (punkt == std::string::npos) punkt = mantisse.size();
    size_t erste = mantisse.find_first_of("123456789");
    if (erste == std::string::npos) return 0;  // zero
    long lage = erste < punkt ? static_cast<long>(punkt - erste) - 1 : -static_cast<long>(erste - punkt);
    return lage + exponent;
}

// Converts a clean number text; false on overflow. Underflow reads as 0.
bool Umwandeln(std::string s, double& wert) {
    wert = 0;
    size_t vorzeichen = s[0] == '-' ? 1 : 0;
    if (s[vorzeichen] == '.') s.insert(vorzeichen, "0");  // from_chars wants a digit first
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range) return Größenordnung(s) < 0;  // underflow reads as 0
    if (ec != std::errc() || !std::isfinite(v)) return false;
    wert = v;
    return true;
}

}  // namespace

bool Zahlwert_Gültig(std::string_view text, double& wert) {
    wert = 0;
    Zahlteil z = Zahlteil_Lesen(text);
    if (z.zahl.empty()) return true;
    return Umwandeln(z.zahl, wert);
}

double Zahlwert(std::string_view text) {
    double w;
    if (!Zahlwert_Gültig(text, w)) return 0;
    return w;
}

bool Ist_Zahl(std::string_view text, double& wert) {
    wert = 0;
    Zahlteil z = Zahlteil_Lesen(text);
    if (z.zahl.empty()) return false;
    for (size_t i = z.ende; i < text.size(); ++i)
        if (!Überspringbar(text[i])) return false;
    double w;
    if (!Umwandeln(z.zahl, w)) return false;
    wert = w;
    return true;
}

int16_t CInt(double x) {
    if (std::isnan(x)) return 0;
    double r = std::nearbyint(x);  // default rounding mode: halves to even
    if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (r < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
    if (std::isnan(x)) return 0;
    double r = std::nearbyint(x);
    if (r > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

namespace {

// Digits of a number being formatted. Fixed room (a Double has at most 309 integer digits and,
// written out in full, under 350 fraction digits), so that formatting takes nothing from the heap:
// the texts of the shapefile attributes are formatted for every cell of a run.
constexpr int ZIFFERN_PLATZ = 720;

// Applies a pattern to a decimal number given by its sign, integer digits and fraction digits.
// The digits are ziffern[0 .. ganz + bruch - 1] (integer digits first); ziffern must have room for
// one digit before it (a carry) and for the pattern's places after it.
std::string Muster_Anwenden(bool negativ, char* ziffern, int ganz, int bruch, std::string_view pattern) {
    size_t punkt = pattern.find('.');
    int mindestGanz = 0;
    for (char c : pattern.substr(0, punkt)) if (c == '0') ++mindestGanz;
    int stellen = 0, mindestStellen = 0;
    if (punkt != std::string_view::npos) {
        for (char c : pattern.substr(punkt + 1)) {
            if (c == '0') { ++stellen; ++mindestStellen; }
            else if (c == '#') ++stellen;
        }
    }
    char* a = ziffern;
    // round half away from zero on the decimal digits
    if (bruch > stellen) {
        bool auf = a[ganz + stellen] >= '5';
        bruch = stellen;
        if (auf) {
            int k = ganz + bruch - 1;
            while (k >= 0) {
                if (a[k] == '9') { a[k] = '0'; --k; }
                else { ++a[k]; break; }
            }
            if (k < 0) {
                --a;
                a[0] = '1';
                ++ganz;
            }
        }
    }
    char* fp = a + ganz;
    while (bruch > mindestStellen && fp[bruch - 1] == '0') --bruch;
    while (bruch < mindestStellen) fp[bruch++] = '0';
    int nz = 0;
    while (nz < ganz && a[nz] == '0') ++nz;
    const char* ip = a + nz;
    const int ipn = ganz - nz;
    bool null = true;
    for (int i = 0; i < ipn && null; ++i) null = ip[i] == '0';
    for (int i = 0; i < bruch && null; ++i) null = fp[i] == '0';

    char r[ZIFFERN_PLATZ + 64];
    int n = 0;
    if (negativ && !null) r[n++] = '-';
    for (int i = ipn; i < mindestGanz; ++i) r[n++] = '0';
    for (int i = 0; i < ipn; ++i) r[n++] = ip[i];
    if (punkt != std::string_view::npos && (bruch > 0 || pattern.back() == '.')) {
        r[n++] = '.';
        for (int i = 0; i < bruch; ++i) r[n++] = fp[i];
    }
    return std::string(r, static_cast<size_t>(n));
}

std::string Muster_Null(std::string_view pattern) {
    char z[ZIFFERN_PLATZ];
    z[1] = '0';
    return Muster_Anwenden(false, z + 1, 1, 0, pattern);
}

// x rounded to the given count of significant digits, written out as integer and fraction digits.
std::string Format_Signifikant(double x, int signifikant, std::string_view pattern) {
    if (!std::isfinite(x)) return Muster_Null(pattern);
    bool negativ = std::signbit(x);
    char t[64];
    auto [end, ec] = std::to_chars(t, t + sizeof t, std::fabs(x), std::chars_format::scientific, signifikant - 1);
    if (ec != std::errc() || end == t) return Muster_Null(pattern);
    // t = d.ddddde[+-]xx
    const char* e = std::find(t, end, 'e');
    char ziffern[32];
    int zn = 0;
    for (const char* p = t; p < e; ++p) if (*p != '.') ziffern[zn++] = *p;
    int exponent = 0;
    std::from_chars(e + 1 < end && e[1] == '+' ? e + 2 : e + 1, end, exponent);
    // the decimal point stands after exponent + 1 digits
    const int pos = exponent + 1;
    char platz[ZIFFERN_PLATZ];
    char* z = platz + 1;  // room for a carry before the first digit
    int ganz = 0, bruch = 0;
    if (pos <= 0) {
        z[ganz++] = '0';
        for (int i = 0; i < -pos; ++i) z[ganz + bruch++] = '0';
        for (int i = 0; i < zn; ++i) z[ganz + bruch++] = ziffern[i];
    } else if (pos >= zn) {
        for (int i = 0; i < zn; ++i) z[ganz++] = ziffern[i];
        for (int i = zn; i < pos; ++i) z[ganz++] = '0';
    } else {
        for (int i = 0; i < pos; ++i) z[ganz++] = ziffern[i];
        for (int i = pos; i < zn; ++i) z[ganz + bruch++] = ziffern[i];
    }
    return Muster_Anwenden(negativ, z, ganz, bruch, pattern);
}

}  // namespace

std::string Format(double x, std::string_view pattern) { return Format_Signifikant(x, 15, pattern); }
std::string Format(float x, std::string_view pattern) { return Format_Signifikant(x, 7, pattern); }

std::string Format_Ganzzahl(int64_t x, std::string_view pattern) {
    bool negativ = x < 0;
    // magnitude without overflow for the smallest value
    uint64_t betrag = negativ ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
    char platz[ZIFFERN_PLATZ];
    char* z = platz + 1;
    auto [end, ec] = std::to_chars(z, z + 32, betrag);
    (void)ec;
    return Muster_Anwenden(negativ, z, static_cast<int>(end - z), 0, pattern);
}

std::string Zahl_Text(double x) {
    if (!std::isfinite(x) || x == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, end);
}

std::string Zahl_Text(float x) {
    if (!std::isfinite(x) || x == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 7);
    return std::string(buf, end);
}
