/*
 * Decides what the map window's small dialogs accept. The checks hand back a record or a flag that
 * tells the caller what to show, empty or focus, and touch no window themselves. Region_Umschalten
 * alone changes shared state, the marks in Regionsliste that Regionszeile then prints.
 */
#include "display/Kartendialogregeln.h"

#include "engine/Modelle.h"
#include "common/Helfer.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "platform/Utf8.h"
#include "common/Helfer.h"
#include "common/Records.h"

TZahlenfeldänderung Zahlenfeld_Ändern(const std::string& text) {
    TZahlenfeldänderung r;
    if (text.empty()) return r;
    std::string normalisiert;
    if (!Zahl_Prüfen(text, normalisiert)) {
        r.Gültig = false;
        r.Ändern = true;
        return r;
    }
    // A text already in normalised form asks for no change, so that writing the result back does
    // not go round again.
    r.Ändern = normalisiert != text;
    r.Neuer_Text = normalisiert;
    r.Caret_Ans_Ende = true;
    return r;
}

std::string Schwelleneinheit(const std::string& modellname) {
    return std::string(Modell_Von_Name(modellname).Einheit);
}

TSchwellenprüfung Schwellen_Prüfen(const std::array<std::string, 3>& texte, const std::string& modellname) {
    const TModell& m = Modell_Von_Name(modellname);
    const double von = m.Schwelle_Von, bis = m.Schwelle_Bis;

    TSchwellenprüfung r;
    r.Texte = texte;
    for (size_t i = 0; i < 3; ++i)
        if (r.Texte[i].empty()) r.Texte[i] = m.Schwellen_Vorgabe[i];
    for (int i = 0; i < 3; ++i) {
        const double v = Zahlwert(r.Texte[i]);
        // Written as a negated range so that a value that is not a number is refused too. The
        // first bad box ends the check, and later entries of Werte stay 0.
        if (!(von <= v && v <= bis)) {
            r.Meldung = m.Bereichstext;
            r.Fokus = r.Leeren = i;
            return r;
        }
        r.Werte[i] = static_cast<float>(v);
    }
    // Equal thresholds are refused as well, and so are two that differ by less than single
    // precision holds. Leeren stays -1 here, so the boxes keep their texts.
    if (!(r.Werte[1] > r.Werte[0])) {
        r.Meldung = 319;
        r.Fokus = 0;
        return r;
    }
    if (!(r.Werte[2] > r.Werte[1])) {
        r.Meldung = 320;
        r.Fokus = 1;
        return r;
    }
    r.Gültig = true;
    return r;
}

bool Radius_Zulässig(const std::string& text) {
    const float r = static_cast<float>(Zahlwert(text));
    // Both sides are narrowed alike, so a radius of exactly half the side passes: 12.5 for a side
    // of 25.
    const float grenze = static_cast<float>(Zahlwert(Laufparameter.Seitenlänge_Text) / 2);
    return 0 <= r && r <= grenze;
}

namespace {
bool Ziffer(char c) { return c >= '0' && c <= '9'; }
}  // namespace

TBildwahländerung Bildwahl_Text_Ändern(const std::string& text, int16_t anzahl) {
    TBildwahländerung r;
    const size_t n = Zeichenzahl(text);
    if (n == 0) return r;
    // Only the length is cut here; the change this raises checks the digits: "1a3" becomes "1a",
    // then "1".
    if (n >= 3) {
        r.Meldung = Sprachtexte[280];
        r.Ändern = true;
        r.Neuer_Text = Zeichen_Links(text, 2);
        r.Caret_Ans_Ende = true;
        return r;
    }
    if (!Ziffer(text[0])) {
        r.Meldung = Sprachtexte[276];
        r.Ändern = true;
        return r;
    }
    // The first character is a digit and thus one byte, so text[1] begins the second character
    // even if that one is longer in UTF-8.
    if (n == 2 && !Ziffer(text[1])) {
        r.Meldung = Sprachtexte[276];
        r.Ändern = true;
        r.Neuer_Text = text.substr(0, 1);
        r.Caret_Ans_Ende = true;
        return r;
    }
    // Neuer_Text stays empty, which clears the box. A 0 passes here and is refused by
    // Bildwahl_Station.
    if (Zahlwert(text) > anzahl) {
        r.Meldung = Sprachtexte[389] + " " + Format(anzahl, "#0") + " " + Sprachtexte[390] + "!";
        r.Ändern = true;
    }
    return r;
}

bool Bildwahl_Station(const std::string& text, int16_t anzahl, int16_t& ansicht) {
    if (text.empty()) return false;
    const int32_t nummer = CLng(Zahlwert(text));
    // The range is checked before the narrowing to 16 bits; on refusal `ansicht` keeps its old
    // value.
    if (nummer < 1 || nummer > anzahl) return false;
    ansicht = static_cast<int16_t>(nummer - 1);
    return true;
}

std::string Regionszeile(int i) {
    const auto& r = Regionsliste;
    // The two lists may be shorter than i: a missing mark counts as not chosen, a missing name as
    // empty.
    const bool gewählt = i >= 0 && i < static_cast<int>(r.Region_Gewählt.size()) && r.Region_Gewählt[i] != 0;
    const std::string name = i >= 0 && i < static_cast<int>(r.Regionen_Namen.size()) ? r.Regionen_Namen[i] : "";
    return std::string(gewählt ? "x" : " ") + "  " + Format(i, "00") + "  " + name;
}

void Region_Umschalten(int zeile) {
    auto& r = Regionsliste;
    const int i = zeile + 1;
    if (zeile < 0 || i > r.Regionen_Anzahl) return;
    // Row 0 is region 1, as element 0 is unused. The marks grow on demand, new ones unset, so that
    // the access below stays in bounds.
    if (static_cast<int>(r.Region_Gewählt.size()) <= i) r.Region_Gewählt.resize(static_cast<size_t>(i) + 1, 0);
    r.Region_Gewählt[i] = r.Region_Gewählt[i] ? 0 : -1;
}
