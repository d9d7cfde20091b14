/*
 * Reads whole numbers strictly, testing the spelling of an item before its value and writing wert
 * only after every test has passed, so that a failure leaves the caller's variable as it was.
 */
#include "common/Dateizahlen.h"

#include <string>

#include "platform/Zahlen.h"

namespace {
bool Leer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Ziffer(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool Ist_Zahlitem(std::string_view s) {
    size_t i = 0, n = s.size();
    while (i < n && Leer(s[i])) ++i;
    while (n > i && Leer(s[n - 1])) --n;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    bool ziffern = false;
    while (i < n && Ziffer(s[i])) { ++i; ziffern = true; }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && Ziffer(s[i])) { ++i; ziffern = true; }
    }
    // One digit on either side of the point is enough: "5." and ".5" go on, "+" and "." alone do
    // not.
    if (!ziffern) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        bool expZiffern = false;
        while (i < n && Ziffer(s[i])) { ++i; expZiffern = true; }
        if (!expZiffern) return false;
    }
    if (i != n) return false;
    double w;
    return Zahlwert_Gültig(s, w);
}

bool Ganzzahlitem_Lesen(ItemLeser& leser, int32_t min, int32_t max, int32_t& wert) {
    std::string item;
    return leser.Lesen(item) && Ganzzahltext(item, min, max, wert);
}

bool Ganzzahltext(std::string_view item, int32_t min, int32_t max, int32_t& wert) {
    if (!Ist_Zahlitem(item)) return false;
    double d = Zahlwert(item);
    // compare before the conversion so that a huge value cannot wrap into the range
    if (d < min - 0.5 || d > max + 0.5) return false;
    // Rounding can still leave the range: with 1..10, 10.5 becomes 10 and is taken, while 0.5
    // passes the test above, becomes 0 and is refused below.
    int32_t v = CLng(d);
    if (v < min || v > max) return false;
    wert = v;
    return true;
}
