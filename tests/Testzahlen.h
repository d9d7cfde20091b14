// Numbers in the tests' own files and in what the tests read back, independent of the process
// locale. QApplication takes over the user's locale for the C library, so sscanf, strtod, stod and
// printf("%f") would read and write a decimal comma under de_DE; std::from_chars and std::to_chars
// never do. The tests do not use the program's own number functions here, so a fault in those
// cannot hide itself.
#pragma once

#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include <shapefil.h>

namespace testzahlen {

inline std::string_view Ohne_Leerraum(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The leading number of s (blanks before it skipped, a '+' accepted); ende gets the number of
// characters consumed from s, 0 when there is no number.
template <class T>
T Lies_Anfang(std::string_view s, std::size_t& ende) {
    std::size_t vorn = 0;
    while (vorn < s.size() && (s[vorn] == ' ' || s[vorn] == '\t')) ++vorn;
    if (vorn < s.size() && s[vorn] == '+' && vorn + 1 < s.size() && s[vorn + 1] != '-') ++vorn;
    T wert{};
    auto [p, fehler] = std::from_chars(s.data() + vorn, s.data() + s.size(), wert);
    ende = fehler == std::errc() ? static_cast<std::size_t>(p - s.data()) : 0;
    return fehler == std::errc() ? wert : T{};
}

// The whole of s (surrounding blanks aside) as one number; throws when it is not one, so a test
// fails loudly on text it did not expect.
template <class T>
T Lies(std::string_view s) {
    std::string_view t = Ohne_Leerraum(s);
    std::size_t ende = 0;
    T wert = Lies_Anfang<T>(t, ende);
    if (ende == 0 || ende != t.size()) throw std::invalid_argument("not a number: '" + std::string(s) + "'");
    return wert;
}

}  // namespace testzahlen

inline double Lies_Double(std::string_view s) { return testzahlen::Lies<double>(s); }
inline float Lies_Float(std::string_view s) { return testzahlen::Lies<float>(s); }
inline int Lies_Int(std::string_view s) { return testzahlen::Lies<int>(s); }

// x with a point and exactly `stellen` places ("%.<stellen>f" of the C locale).
inline std::string Fest(double x, int stellen) {
    char puffer[400];
    auto [p, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, stellen);
    if (fehler != std::errc()) throw std::range_error("number too long");
    return std::string(puffer, p);
}

// As Fest, padded with blanks to `breite` characters: on the left ("%11.5f"), or on the right
// with links ("%-11.5f").
inline std::string Fest(double x, int stellen, int breite, bool links = false) {
    std::string s = Fest(x, stellen);
    if (static_cast<int>(s.size()) < breite) {
        std::string füllung(breite - s.size(), ' ');
        s = links ? s + füllung : füllung + s;
    }
    return s;
}

// A numeric attribute of a dBASE table read from its text: Shapelib's DBFReadDoubleAttribute
// converts with atof, which follows the C locale.
inline double DBF_Zahl(DBFHandle dbf, int satz, int feld) {
    const char* text = DBFReadStringAttribute(dbf, satz, feld);
    if (!text) throw std::invalid_argument("no such attribute");
    return Lies_Double(text);
}

// The numbers of a line split at `trenner` (a blank separator takes any run of blanks and tabs);
// false, with nothing in `zahlen`, when a part is no number or the count is not `anzahl`.
inline bool Zahlen_Der_Zeile(std::string_view zeile, char trenner, std::size_t anzahl, double* zahlen) {
    zeile = testzahlen::Ohne_Leerraum(zeile);
    std::size_t n = 0;
    while (!zeile.empty()) {
        std::size_t ende = trenner == ' ' ? zeile.find_first_of(" \t") : zeile.find(trenner);
        std::string_view teil = zeile.substr(0, ende);
        if (n == anzahl) return false;
        try {
            zahlen[n++] = Lies_Double(teil);
        } catch (const std::invalid_argument&) {
            return false;
        }
        if (ende == std::string_view::npos) break;
        zeile.remove_prefix(ende + 1);
        if (trenner == ' ') zeile = testzahlen::Ohne_Leerraum(zeile);
        else if (zeile.empty()) return false;  // a separator at the end
    }
    return n == anzahl;
}
