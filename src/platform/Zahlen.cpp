#include "platform/Zahlen.h"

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

// Applies a pattern to a decimal number given by its sign, integer digits and fraction digits.
std::string Muster_Anwenden(bool negativ, std::string ip, std::string fp, std::string_view pattern) {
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
    // round half away from zero on the decimal digits
    if (static_cast<int>(fp.size()) > stellen) {
        bool auf = fp[stellen] >= '5';
        fp.resize(stellen);
        if (auf) {
            std::string alles = ip + fp;
            int k = static_cast<int>(alles.size()) - 1;
            while (k >= 0) {
                if (alles[k] == '9') { alles[k] = '0'; --k; }
                else { ++alles[k]; break; }
            }
            if (k < 0) alles.insert(alles.begin(), '1');
            ip = alles.substr(0, alles.size() - stellen);
            fp = alles.substr(alles.size() - stellen);
        }
    }
    while (static_cast<int>(fp.size()) > mindestStellen && fp.back() == '0') fp.pop_back();
    while (static_cast<int>(fp.size()) < mindestStellen) fp += '0';
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "" : ip.substr(nz);
    while (static_cast<int>(ip.size()) < mindestGanz) ip.insert(ip.begin(), '0');
    bool null = ip.find_first_not_of('0') == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
    std::string r = ip;
    if (punkt != std::string_view::npos && (!fp.empty() || pattern.back() == '.')) r += "." + fp;
    if (negativ && !null) r.insert(r.begin(), '-');
    return r;
}

// x rounded to the given count of significant digits, written out as integer and fraction digits.
std::string Format_Signifikant(double x, int signifikant, std::string_view pattern) {
    if (!std::isfinite(x)) return Muster_Anwenden(false, "0", "", pattern);
    bool negativ = std::signbit(x);
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific,
                                   signifikant - 1);
    std::string t(buf, ec == std::errc() ? end : buf);
    if (t.empty()) return Muster_Anwenden(false, "0", "", pattern);
    // t = d.ddddde[+-]xx
    size_t e = t.find('e');
    std::string ziffern;
    for (size_t i = 0; i < e; ++i) if (t[i] != '.') ziffern += t[i];
    int exponent = std::atoi(t.c_str() + e + 1);
    // the decimal point stands after exponent + 1 digits
    int pos = exponent + 1;
    std::string ip, fp;
    if (pos <= 0) {
        ip = "0";
        fp = std::string(-pos, '0') + ziffern;
    } else if (pos >= static_cast<int>(ziffern.size())) {
        ip = ziffern + std::string(pos - ziffern.size(), '0');
    } else {
        ip = ziffern.substr(0, pos);
        fp = ziffern.substr(pos);
    }
    return Muster_Anwenden(negativ, ip, fp, pattern);
}

}  // namespace

std::string Format(double x, std::string_view pattern) { return Format_Signifikant(x, 15, pattern); }
std::string Format(float x, std::string_view pattern) { return Format_Signifikant(x, 7, pattern); }

std::string Format_Ganzzahl(int64_t x, std::string_view pattern) {
    bool negativ = x < 0;
    // magnitude without overflow for the smallest value
    uint64_t betrag = negativ ? 0 - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
    return Muster_Anwenden(negativ, std::to_string(betrag), "", pattern);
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
