/*
 * Judges the text of an entry box and returns messages, a replacement text and focus wishes,
 * without touching a window. Änderung_Prüfen does one pass for a changed text, Verlassen_Prüfen
 * one for a box being left; the Durchlaufen functions follow the replacement texts through further
 * change checks and collect the messages. Empty text passes nearly every change check, because a
 * rejection often empties the box and must not report twice. Some limits, which a half-typed value
 * would break, are tested only on leaving.
 */
#include "input/Eingabeprüfung.h"

#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "platform/Utf8.h"
#include "common/Helfer.h"
#include "common/Records.h"

namespace {

// Number value of a box as the checks compare it: single precision.
float Wert(const std::string& text) { return static_cast<float>(Zahlwert(text)); }

// The model whose thresholds the boxes take.
const TModell& Schwellenmodell(const Prüfkontext& k) { return k.Modell ? *k.Modell : Ersatzmodell(); }

Prüfergebnis Abgelehnt(std::vector<int> meldung, std::string neu, bool fokus) {
    Prüfergebnis r;
    r.Meldung = std::move(meldung);
    r.Ändern = true;
    r.Neuer_Text = std::move(neu);
    r.Caret_Ans_Ende = true;
    r.Fokus_Zurück = fokus;
    return r;
}

// A silent correction. Callers return it only for a text that differs, so that the next pass finds
// nothing left to correct.
Prüfergebnis Geschrieben(std::string neu) {
    Prüfergebnis r;
    r.Ändern = true;
    r.Neuer_Text = std::move(neu);
    r.Caret_Ans_Ende = true;
    return r;
}

// Range of a number box; kein_Bereich leaves it out.
struct Bereich {
    bool prüfen = false;
    float min = 0, max = 0;
    // Only decimal minutes use this: 59.99 passes and 60 is rejected.
    bool max_ausgeschlossen = false;
    int text = 0;
    // Value and limits are both float, so a typed 359.9 equals 359.9f and passes; as a double it
    // would lie just above that limit.
    bool Außerhalb(float v) const { return v < min || (max_ausgeschlossen ? v >= max : v > max); }
};
constexpr Bereich kein_Bereich{};
constexpr Bereich B(float min, float max, int text) { return {true, min, max, false, text}; }

// The change check of the number boxes: length, empty text, number filter, range.
Prüfergebnis Zahlfeld(const std::string& text, size_t länge, int länge_text, bool länge_leert,
                      bool zurückschreiben, Bereich bereich) {
    // A länge of 0 means no limit. "123" in a latitude degree box gives text 280 and "12"; with
    // länge_leert the box is emptied instead.
    if (länge > 0 && Zeichenzahl(text) > länge)
        return Abgelehnt({länge_text}, länge_leert ? std::string() : std::string(Zeichen_Links(text, länge)), true);
    if (text.empty()) return {};
    std::string n;
    if (!Zahl_Prüfen(text, n)) return Abgelehnt({276}, "", true);
    Prüfergebnis r;
    if (zurückschreiben) {
        if (n != text) return Geschrieben(n);  // the check of the written text does the rest
        r.Caret_Ans_Ende = true;
    }
    if (bereich.prüfen && bereich.Außerhalb(Wert(n))) return Abgelehnt({bereich.text}, "", true);
    return r;
}

std::string Groß_Ascii(const std::string& text) {
    std::string s = text;
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Hemisphere letters and the gain reference: one letter out of two.
Prüfergebnis Buchstabenfeld(const std::string& text, char a, char b, int text_falsch, bool fokus_bei_falsch) {
    // The order of the tests matters: "sx" in a latitude box gives text 286 and "s", the next pass
    // writes "S", and the one after accepts it.
    if (Zeichenzahl(text) > 1) return Abgelehnt({286}, std::string(Zeichen_Links(text, 1)), true);
    if (text.empty()) return {};
    std::string groß = Groß_Ascii(text);
    if (groß != text) return Geschrieben(groß);
    if (text.size() == 1 && (text[0] == a || text[0] == b)) return {};
    return Abgelehnt({text_falsch}, "", fokus_bei_falsch);
}

bool Breite_Im_Ersten(const Prüfkontext& k) { return k.Länge_Zuerst == 0; }
// True when the box holds the latitude.
bool Ist_Breite(Feld f, const Prüfkontext& k) {
    bool erste = f == Feld::Deg1 || f == Feld::NSEW1 || f == Feld::Min1 || f == Feld::Sec1;
    // Two equal answers mean latitude: first group with latitude first, or second group with
    // longitude first. Any box outside the first group counts as the second, so only coordinate
    // boxes may be passed.
    return erste == Breite_Im_Ersten(k);
}

const char* const Einheiten[] = {"mW", "pW", "W", "kW", "MW", "dBm", "dBW", "dBkW"};

}  // namespace

// A snapshot: after a change of settings, model name or station count the caller needs a new one.
Prüfkontext Aktueller_Prüfkontext() {
    Prüfkontext k;
    k.Länge_Zuerst = Programmeinstellungen.Länge_Zuerst;
    k.Minuten_Dezimal = Programmeinstellungen.Minuten_Dezimal;
    k.Modell = Modell_Genau(Laufparameter.Modellname);
    k.Anzahl_Funkstellen = Laufparameter.Anzahl_Funkstellen;
    return k;
}

std::string Einheit_Schreibweise(const std::string& text) {
    std::string s = text;
    // 'm' and 'M' stay untouched, since mW and MW are both units. No pair produces a letter that
    // another one replaces, so a second run changes nothing: "dbkw" becomes "dBkW" and stays.
    const char paare[][2] = {{'w', 'W'}, {'K', 'k'}, {'D', 'd'}, {'b', 'B'}, {'P', 'p'}};
    for (const auto& p : paare)
        for (char& c : s)
            if (c == p[0]) c = p[1];
    return s;
}

Prüfergebnis Änderung_Prüfen(Feld feld, const std::string& text, const Prüfkontext& k) {
    switch (feld) {
    case Feld::Fst_Name: {
        // Everything from the first quotation mark on is dropped, and both texts go into one
        // message box.
        size_t q = text.find('"');
        if (q == std::string::npos) return {};
        return Abgelehnt({281, 282}, text.substr(0, q), true);
    }
    case Feld::Deg1:
    case Feld::Deg2:
        // Two characters are enough for 90 and three for 180; the setting decides which group gets
        // which limit.
        if (Ist_Breite(feld, k)) return Zahlfeld(text, 2, 280, false, true, B(0, 90, 284));
        return Zahlfeld(text, 3, 283, false, true, B(0, 180, 285));
    case Feld::NSEW1:
    case Feld::NSEW2: {
        bool breite = Ist_Breite(feld, k);
        return Buchstabenfeld(text, breite ? 'N' : 'E', breite ? 'S' : 'W', breite ? 287 : 288,
                              feld == Feld::NSEW1);
    }
    case Feld::Min1:
    case Feld::Min2:
        if (k.Minuten_Dezimal == 0) return Zahlfeld(text, 2, 280, false, true, B(0, 59, 289));
        return Zahlfeld(text, 0, 0, false, true, {true, 0, 60, true, 290});
    case Feld::Sec1:
    case Feld::Sec2: return Zahlfeld(text, 4, 291, false, true, B(0, 59.9f, 292));
    case Feld::TxAh:
    case Feld::RxAh: return Zahlfeld(text, 5, 293, false, true, B(0, 80000, 294));
    case Feld::MSL: return Zahlfeld(text, 4, 295, false, true, B(-500, 8850, 296));
    case Feld::TxF: {
        // the frequency never takes the focus back while typing and keeps a typed comma
        if (Zeichenzahl(text) >= 10) return Abgelehnt({297}, std::string(Zeichen_Links(text, 9)), false);
        if (text.empty()) return {};
        std::string n;
        if (!Zahl_Prüfen(text, n)) return Abgelehnt({276}, "", false);
        // The number form n is dropped: the lower limit of 30 has to wait for leaving, because 150
        // is typed by way of 1 and 15.
        return {};
    }
    case Feld::TxLstg: return Zahlfeld(text, 0, 0, false, true, kein_Bereich);
    // Only the spelling is corrected here; whether it is a unit is decided on leaving, as "d" may
    // still become "dBm".
    case Feld::TxLD: {
        if (text.empty()) return {};
        std::string s = Einheit_Schreibweise(text);
        if (s != text) return Geschrieben(s);
        Prüfergebnis r;
        r.Caret_Ans_Ende = true;
        return r;
    }
    case Feld::KaDä: return Zahlfeld(text, 5, 293, false, true, B(0, 100, 302));
    case Feld::AntGW:
        // number and range are judged on leaving only
        if (Zeichenzahl(text) > 5) return Abgelehnt({293}, std::string(Zeichen_Links(text, 5)), true);
        return {};
    // The comparison with "I" ends the rewriting. Under an isotropic model even an emptied box is
    // filled at once, and the default "E" turns into "I".
    case Feld::BezA:
        // the fixed-link model works with gains referred to the isotropic radiator: whatever
        // fills the box, it holds "I" under that model
        if (k.Modell && k.Modell->Bezug == Modellbezug::Isotrop && text != "I") return Geschrieben("I");
        return Buchstabenfeld(text, 'I', 'E', 304, true);
    case Feld::TimeI: return Zahlfeld(text, 2, 280, false, true, kein_Bereich);
    case Feld::ErsteE:
    case Feld::ZweiteE:
    // No write-back while typing; the leave check writes the number form and tests the model's
    // limits.
    case Feld::DritteE: return Zahlfeld(text, 0, 0, false, false, kein_Bereich);
    case Feld::SetLE: return Zahlfeld(text, 4, 295, true, true, kein_Bereich);
    case Feld::HCMH:
    case Feld::HCMV:
        if (Zeichenzahl(text) > 7) return Abgelehnt({305}, std::string(Zeichen_Links(text, 7)), true);
        return {};
    case Feld::AziE: return Zahlfeld(text, 5, 293, false, true, B(0, 359.9f, 306));
    case Feld::EleE: return Zahlfeld(text, 5, 293, false, true, B(-90, 90, 307));
    case Feld::KatH:
    case Feld::KatV:
    case Feld::BerMA: return {};  // no check of their own
    }
    return {};
}

// Boxes not named here, such as the degrees and MSL, stay empty. Verlassen_Durchlaufen puts the
// default through the change check, so a new default has to pass there.
std::string Vorgabe_Beim_Verlassen(Feld feld, const Prüfkontext& k) {
    switch (feld) {
    case Feld::NSEW1:
    case Feld::NSEW2: return Ist_Breite(feld, k) ? "N" : "E";
    case Feld::Min1:
    case Feld::Min2:
    case Feld::Sec1:
    case Feld::Sec2:
    case Feld::KaDä:
    case Feld::AntGW:
    case Feld::AziE:
    case Feld::EleE: return "0";
    case Feld::TxAh: return "10";
    case Feld::RxAh: return "2";
    case Feld::TxF: return "150";
    case Feld::TxLstg: return "10";
    case Feld::TxLD: return "W";
    case Feld::BezA: return "E";
    case Feld::TimeI: return "10";
    case Feld::ErsteE: return std::string(Schwellenmodell(k).Schwellen_Vorgabe[0]);
    case Feld::ZweiteE: return std::string(Schwellenmodell(k).Schwellen_Vorgabe[1]);
    case Feld::DritteE: return std::string(Schwellenmodell(k).Schwellen_Vorgabe[2]);
    case Feld::SetLE: return k.Anzahl_Funkstellen == 1 ? "50" : "10";
    case Feld::HCMH:
    case Feld::HCMV: return "000ND00";
    default: return "";
    }
}

Prüfergebnis Verlassen_Prüfen(Feld feld, const std::string& text, const Prüfkontext& k) {
    switch (feld) {
    case Feld::TxF: {
        std::string n;
        if (text.empty() || !Zahl_Prüfen(text, n)) return {};
        if (Wert(n) < 30.0f) return Abgelehnt({298}, "", true);
        // a comma typed as decimal separator would end the number value at the commit
        if (n != text) return Geschrieben(n);
        return {};
    }
    case Feld::TxLD:
        for (const char* e : Einheiten)
            if (text == e) return {};
        return Abgelehnt({299, 300, 301}, "", true);
    case Feld::AntGW: {
        if (text.empty()) return {};
        std::string n;
        if (!Zahl_Prüfen(text, n)) return Abgelehnt({276}, "", true);
        float v = Wert(n);
        if (v < -20.0f || v > 70.0f) return Abgelehnt({303}, "", true);
        if (n != text) return Geschrieben(n);
        Prüfergebnis r;
        r.Caret_Ans_Ende = true;
        return r;
    }
    case Feld::TimeI: {
        double v = 0;
        if (Ist_Zahl(text, v)) {
            float f = static_cast<float>(v);
            if (f == 1.0f || f == 10.0f || f == 50.0f) return {};
        }
        return Abgelehnt({309}, "", true);
    }
    case Feld::ErsteE:
    case Feld::ZweiteE:
    case Feld::DritteE: {
        std::string n;
        if (text.empty() || !Zahl_Prüfen(text, n)) return {};
        float v = Wert(n);
        // Defaults and limits come from the same model; for a null Modell that is Ersatzmodell.
        const TModell& m = Schwellenmodell(k);
        if (v < m.Schwelle_Von || v > m.Schwelle_Bis) return Abgelehnt({m.Bereichstext}, "", true);
        if (n != text) return Geschrieben(n);
        Prüfergebnis r;
        r.Caret_Ans_Ende = true;
        return r;
    }
    case Feld::HCMH:
    case Feld::HCMV: {
        std::string groß = Groß_Ascii(text);
        if (groß != text) return Geschrieben(groß);
        return {};
    }
    default: return {};
    }
}

namespace {
// Follows the writing of a check the way the box does it: every written text is checked again.
template <class Prüfung>
void Durchlaufen(Prüfverlauf& v, std::string t, Prüfung prüfung) {
    // Latitude degrees "951" give text 280 and "95", then text 284 and "", then silence: two
    // messages and an empty box. The cap of 16 passes bounds the loop should two corrections ever
    // undo each other.
    for (int i = 0; i < 16; ++i) {
        Prüfergebnis r = prüfung(t);
        if (!r.Meldung.empty()) v.Meldungen.push_back(r.Meldung);
        if (r.Fokus_Zurück) v.Fokus_Zurück = true;
        if (!r.Ändern || r.Neuer_Text == t) break;
        t = r.Neuer_Text;
    }
    v.Text = t;
}
}  // namespace

Prüfverlauf Änderung_Durchlaufen(Feld feld, const std::string& text, const Prüfkontext& k) {
    Prüfverlauf v;
    Durchlaufen(v, text, [&](const std::string& t) { return Änderung_Prüfen(feld, t, k); });
    return v;
}

Prüfverlauf Verlassen_Durchlaufen(Feld feld, const std::string& text, const Prüfkontext& k) {
    Prüfverlauf v;
    v.Text = text;
    auto ändern = [&](const std::string& neu) {
        if (neu == v.Text) return;
        Prüfverlauf innen = Änderung_Durchlaufen(feld, neu, k);
        for (auto& m : innen.Meldungen) v.Meldungen.push_back(m);
        v.Fokus_Zurück = v.Fokus_Zurück || innen.Fokus_Zurück;
        v.Text = innen.Text;
    };
    // A default only fills a box that was empty before. TxF "25" is rejected with text 298 and
    // ends empty, without getting "150", because this step is already over.
    if (v.Text.empty()) ändern(Vorgabe_Beim_Verlassen(feld, k));
    Prüfergebnis r = Verlassen_Prüfen(feld, v.Text, k);
    // The leave check's own message comes before those its rewriting raises; the rewritten text
    // gets the change check but no second leave check.
    if (!r.Meldung.empty()) v.Meldungen.push_back(r.Meldung);
    if (r.Fokus_Zurück) v.Fokus_Zurück = true;
    if (r.Ändern) ändern(r.Neuer_Text);
    return v;
}

Prüfergebnis Anzahl_Prüfen(const std::string& text) {
    size_t n = Zeichenzahl(text);
    if (n == 0) return {};
    if (n >= 3) return Abgelehnt({280}, std::string(Zeichen_Links(text, 2)), false);
    auto ziffer = [](const std::string& z) { return z.size() == 1 && z[0] >= '0' && z[0] <= '9'; };
    std::string erstes(Zeichen_Links(text, 1));
    // A wrong first character empties the box, a wrong second one keeps the first: "1x" becomes
    // "1". "0" and "00" pass.
    if (!ziffer(erstes)) return Abgelehnt({276}, "", false);
    if (n == 2 && !ziffer(text.substr(erstes.size()))) return Abgelehnt({276}, erstes, false);
    return {};
}

Prüfverlauf Anzahl_Durchlaufen(const std::string& text) {
    Prüfverlauf v;
    Durchlaufen(v, text, [](const std::string& t) { return Anzahl_Prüfen(t); });
    return v;
}

std::string Schwelle_Umrechnen(const std::string& text, const TModell& nach) {
    if (text.empty()) return text;
    const float v = Wert(text);
    const double von = Versatz_Der_Schreibweise(v, nach.Versatz);
    // Returned as typed, without being rewritten to one decimal.
    if (von == nach.Versatz) return text;
    // If the offsets differ by 145.8, a value of -100 becomes 45.8 on the way to field strength,
    // and 45.8 becomes -100.0 on the way back.
    return Format(static_cast<float>(v + static_cast<float>(nach.Versatz - von)), "###0.0");
}

std::string Meldungstext(const std::vector<int>& texte) {
    std::string s;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (i > 0) s += "\r\n";
        // Any index outside Sprachtexte, not just -1, gives an empty line; the line break before
        // it is still added.
        if (texte[i] >= 0 && texte[i] < static_cast<int>(Sprachtexte.size())) s += Sprachtexte[texte[i]];
    }
    return s;
}
