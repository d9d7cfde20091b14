#include "catalogue/Antennendatei.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Katalogname.h"
#include "platform/Items.h"
#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "common/Records.h"

std::string Katalogwert_Text(float wert) {
    if (!std::isfinite(wert) || wert == 0) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, wert, std::chars_format::general, 7);
    std::string text(buf, end);
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    // The exponent form holds the 7-digit decimal value exactly; write that value out in full.
    const int exponent = std::atoi(text.c_str() + e + 1);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    const int stellen = std::max(0, 6 - exponent);
    char fest[400];
    auto [fend, fec] = std::to_chars(fest, fest + sizeof fest, d, std::chars_format::fixed, stellen);
    std::string f(fest, fend);
    if (f.find('.') != std::string::npos) {
        while (f.back() == '0') f.pop_back();
        if (f.back() == '.') f.pop_back();
    }
    return f;
}

std::string Antennenkatalogdatei_Text(const float* werte, size_t anzahl) {
    std::string text;
    text.reserve(anzahl * 10);
    for (size_t i = 0; i < anzahl; ++i) {
        text += Katalogwert_Text(werte[i]);
        text += "\r\n";
    }
    return text;
}

void Diagramm_Auf_Zehntelgrad(const std::array<float, 360>& grad, std::array<float, 3600>& zehntel) {
    for (int k = 0; k < 3600; ++k) {
        const int j = k / 10;
        const float f = static_cast<float>(k % 10) / 10.0f;
        const double v0 = grad[j];
        const double v1 = grad[j == 359 ? 0 : j + 1];
        zehntel[k] = static_cast<float>(v0 + (v1 - v0) * static_cast<double>(f));
    }
}

namespace {

const std::string& T(int n) { return Sprachtexte[n]; }

bool Beginnt_Mit(const std::string& text, std::string_view anfang) { return text.compare(0, anfang.size(), anfang) == 0; }

// Whether a text spells a value that is no number ("nan", "inf", "infinity" in any case, with a
// sign or not): such a pattern value is refused rather than read as 0 dB.
bool Nichtzahl_Geschrieben(std::string_view text) {
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.erase(0, 1);
    return s == "nan" || s == "inf" || s == "infinity";
}

// The attenuation of one pattern line: the number after the first blank; a line without a blank
// is a number as a whole. The angle before the blank is not read: the line's place gives it.
// False for a value that a Single cannot hold (beyond its range, or spelt as no number).
bool Dämpfung(const std::string& item, float& wert) {
    const size_t blank = item.find(' ');
    const std::string_view text = blank == std::string::npos ? std::string_view(item) : std::string_view(item).substr(blank + 1);
    double d = 0;
    if (!Zahlwert_Gültig(text, d) || !(std::fabs(d) <= std::numeric_limits<float>::max()) || Nichtzahl_Geschrieben(text))
        return false;
    wert = static_cast<float>(d);
    return true;
}

enum class Ebenenlesung { Gelesen, Dateiende, Wertfehler };

Ebenenlesung Ebene_Lesen(ItemLeser& leser, std::array<float, 360>& werte) {
    std::string item;
    bool fassbar = true;
    for (float& w : werte) {
        if (!leser.Lesen(item)) return Ebenenlesung::Dateiende;
        // read on: a file that ends early is a read error whatever its values
        if (!Dämpfung(item, w)) fassbar = false;
    }
    return fassbar ? Ebenenlesung::Gelesen : Ebenenlesung::Wertfehler;
}

// Writes one plane; false when the import is to end (the message is shown).
bool Ebene_Schreiben(const std::string& name, const std::array<float, 3600>& werte) {
    const std::string pfad = Antennenkatalog_Pfad(name);
    switch (Datei_Neu_Anlegen(pfad, Antennenkatalogdatei_Text(werte.data(), werte.size()))) {
    case Neuanlage::Angelegt:
        if (Antennenliste_Anfügen) Antennenliste_Anfügen(name);
        return true;
    case Neuanlage::Vorhanden:
        Meldung(T(446));
        return false;
    case Neuanlage::Fehler:
    case Neuanlage::Schreibfehler:
        Meldung(T(450) + "\r\n" + T(449) + " 10");
        return false;
    }
    return false;
}

}  // namespace

void Antennendatei_Einlesen() {
    const std::string& pfad = Antennendatei_Pfad;
    ItemLeser leser;
    if (!leser.Öffnen(pfad)) return Meldung(T(444) + " " + pfad + T(447));
    const std::string ungültig = T(444) + " " + pfad + T(445);
    const std::string lesefehler = T(268) + " " + pfad;

    std::string item;
    if (!leser.Lesen(item)) return Meldung(lesefehler);
    if (!Beginnt_Mit(item, "NAME")) return Meldung(ungültig);
    if (item.size() <= 4) return Meldung(lesefehler);
    std::string antenne = item.size() > 5 ? item.substr(5) : std::string();
    if (!antenne.empty() && antenne.back() == '.') antenne.pop_back();

    if (!leser.Lesen(item)) return Meldung(lesefehler);
    if (!Beginnt_Mit(item, "FREQUENCY")) return Meldung(ungültig);
    if (item.size() <= 9) return Meldung(lesefehler);
    const std::string frequenz = item.size() > 10 ? item.substr(10) : std::string();
    const std::string basis = antenne + "_" + frequenz + "MHz_";

    do {
        if (!leser.Lesen(item)) return Meldung(lesefehler);
    } while (item != "HORIZONTAL 360");
    std::array<float, 360> horizontal{}, vertikal{};
    const Ebenenlesung lesung_h = Ebene_Lesen(leser, horizontal);
    if (lesung_h == Ebenenlesung::Dateiende) return Meldung(lesefehler);
    if (!leser.Lesen(item)) return Meldung(lesefehler);
    if (item != "VERTICAL 360") return Meldung(ungültig);
    const Ebenenlesung lesung_v = Ebene_Lesen(leser, vertikal);
    if (lesung_v == Ebenenlesung::Dateiende) return Meldung(lesefehler);
    // a value no Single holds would be written as 0 dB: the file is not taken
    if (lesung_h == Ebenenlesung::Wertfehler || lesung_v == Ebenenlesung::Wertfehler) return Meldung(lesefehler);

    // the names come from the file: one that cannot be a file name in the catalogue folder is
    // refused as a name, as the manual entry refuses it, rather than reaching outside the folder
    if (!Katalogname_Zulässig(basis + "Hor")) return Meldung(T(267) + basis + "Hor.dat'.");

    std::array<float, 3600> h{}, v{};
    Diagramm_Auf_Zehntelgrad(horizontal, h);
    Diagramm_Auf_Zehntelgrad(vertikal, v);
    if (!Ebene_Schreiben(basis + "Hor", h)) return;
    Ebene_Schreiben(basis + "Ver", v);
}
