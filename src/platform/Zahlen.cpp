#include "platform/Zahlen.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// Collects the leading number of a text into a clean "[-]ddd.ddde[-]dd" form.
std::string Zahlteil(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    size_t i = 0;
    auto überspringen = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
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
        if (c >= '0' && c <= '9') { s += c; ziffern = true; }
        else if (c == '.' && !punkt) { s += c; punkt = true; }
        else break;
    }
    if (!ziffern) return {};
    // exponent: E, e, D or d, optional sign, at least one digit
    size_t j = i;
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E' || text[j] == 'd' || text[j] == 'D')) {
        std::string exp = "e";
        ++j;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) { if (text[j] == '-') exp += '-'; ++j; }
        bool expZiffern = false;
        while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == ' ' || text[j] == '\t')) {
            if (text[j] != ' ' && text[j] != '\t') { exp += text[j]; expZiffern = true; }
            ++j;
        }
        if (expZiffern) s += exp;
    }
    return s;
}

}  // namespace

bool Zahlwert_Gültig(std::string_view text, double& wert) {
    wert = 0;
    std::string s = Zahlteil(text);
    if (s.empty()) return true;
    const char* anfang = s.data();
    if (*anfang == '.' || (*anfang == '-' && anfang[1] == '.')) {
        // from_chars needs a digit before the point
        s.insert(s[0] == '-' ? 1 : 0, "0");
        anfang = s.data();
    }
    double v = 0;
    auto [p, ec] = std::from_chars(anfang, s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // underflow reads as 0; overflow is not a number
        // decide by the exponent sign
        auto e = s.find('e');
        if (e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-') { wert = 0; return true; }
        return false;
    }
    if (ec != std::errc()) return true;
    if (!std::isfinite(v)) return false;
    wert = v;
    return true;
}

double Zahlwert(std::string_view text) {
    double w;
    if (!Zahlwert_Gültig(text, w)) return 0;
    return w;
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

std::string Format(double x, std::string_view pattern) {
    if (!std::isfinite(x)) return "0";
    size_t punkt = pattern.find('.');
    std::string_view ganz = pattern.substr(0, punkt);
    int mindestGanz = 0;
    for (char c : ganz) if (c == '0') ++mindestGanz;
    int stellen = 0, mindestStellen = 0;
    if (punkt != std::string_view::npos) {
        for (char c : pattern.substr(punkt + 1)) {
            if (c == '0') { ++stellen; ++mindestStellen; }
            else if (c == '#') ++stellen;
        }
    }
    // Exact decimal digits of x in fixed notation, then round half away from zero on them.
    bool negativ = std::signbit(x);
    double a = std::fabs(x);
    char buf[512];
    // shortest round-trip text, converted to fixed digits
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::fixed);
    std::string d(buf, ec == std::errc() ? end : buf);
    if (d.empty()) d = "0";
    size_t p = d.find('.');
    std::string ip = p == std::string::npos ? d : d.substr(0, p);
    std::string fp = p == std::string::npos ? "" : d.substr(p + 1);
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
    while (static_cast<int>(fp.size()) > mindestStellen && !fp.empty() && fp.back() == '0') fp.pop_back();
    while (static_cast<int>(fp.size()) < mindestStellen) fp += '0';
    // integer part: strip leading zeros, then pad to the minimum count
    size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "" : ip.substr(nz);
    while (static_cast<int>(ip.size()) < mindestGanz) ip.insert(ip.begin(), '0');
    bool null = ip.find_first_not_of('0') == std::string::npos && fp.find_first_not_of('0') == std::string::npos;
    std::string r = ip;
    if (punkt != std::string_view::npos && (!fp.empty() || pattern.back() == '.')) r += "." + fp;
    if (r.empty()) r = "";
    if (negativ && !null) r.insert(r.begin(), '-');
    return r;
}

std::string Zahl_Text(double x) {
    if (!std::isfinite(x)) return "0";
    if (x == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
    return std::string(buf, end);
}
