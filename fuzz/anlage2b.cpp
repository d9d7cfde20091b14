// HCM Annex 2B files: the transmitter lines handed on are exactly the file's lines that are
// transmitter lines, in file order, each one of the file's lines as the file holds it; a refusal
// says why. A line handed on and taken over gives the form UTF-8 texts, a catalogue name that can
// be a file name of the catalogue folder, and pattern tables of finite numbers made of the line's
// points as the rule walked point by point makes them; a refused take-over leaves the tables as
// they were.
#include "Fuzzhilfe.h"
#include "catalogue/Anlage2B.h"
#include "common/Katalogname.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

// the rule's own walk is the driver's work, left out of the coverage instrumentation
#define ANLAGE2B_REGEL_ATTRIBUT __attribute__((no_sanitize("coverage")))
#include "../tests/catalogue/Anlage2BRegel.h"

namespace {

// The file's lines, split here at CR LF, LF and a lone CR.
std::vector<std::string> Dateizeilen(const std::string& text) {
    std::vector<std::string> z;
    std::string zeile;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            z.push_back(zeile);
            zeile.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            zeile += text[i];
        }
    }
    if (!zeile.empty()) z.push_back(zeile);
    return z;
}

bool Sender(const std::string& z) { return z.rfind("TX;", 0) == 0 || z.rfind("Tx;", 0) == 0 || z == "TX" || z == "Tx"; }

void Übernahme_Prüfen(const std::string& zeile) {
    Eingabefelder form;
    Laufparameter.Aktuelle_Funkstelle = 0;
    Eingabesteuerung = {};
    Antennendiagramme.Katalogdiagramm_Horizontal.fill(-7.0f);
    Antennendiagramme.Katalogdiagramm_Vertikal.fill(-7.0f);
    Anlage2B_Auswahl = zeile;
    fuzz::Rekorder().Texte.clear();
    Anlage2B_Übernehmen(form);
    for (const std::string& t : form.Texte) fuzz::Prüfen(Ist_Utf8(t), "form text is UTF-8");
    fuzz::Prüfen(Eingabesteuerung.Katalogauswahl_Aus == 0, "the catalogue choice is on again");
    for (Kasten k : {Kasten::KatH, Kasten::KatV})
        fuzz::Prüfen(form[k].empty() || Katalogname_Zulässig(form[k]), "catalogue name can be a file name in its folder");
    if (Eingabesteuerung.Diagramme_Geladen != 0) {
        fuzz::Prüfen(!form[Kasten::KatH].empty() && form[Kasten::KatH] == form[Kasten::KatV], "the patterns have their name");
        for (float w : Antennendiagramme.Katalogdiagramm_Horizontal) fuzz::Prüfen(std::isfinite(w), "pattern value finite");
        fuzz::Prüfen(Antennendiagramme.Katalogdiagramm_Horizontal[0] == 0, "0 dB in the main direction");
        fuzz::Prüfen(Antennendiagramme.Katalogdiagramm_Vertikal == Antennendiagramme.Katalogdiagramm_Horizontal,
                     "both planes alike");
        // the points as the line holds them, and the table the rule makes of them
        const std::vector<std::string> felder = Anlage2B_Felder(zeile);
        const auto& punkte = Anlage2B_Diagrammpunkte;
        for (size_t p = 0; p < punkte.size(); ++p)
            fuzz::Prüfen(punkte[p].Winkel == float(Zahlwert(felder[ANLAGE2B_FELD_ERSTER_PUNKT + 2 * p])) &&
                             punkte[p].Dämpfung == float(Zahlwert(felder[ANLAGE2B_FELD_ERSTER_PUNKT + 2 * p + 1])),
                         "the points are the line's");
        if (punkte.size() <= 400)
            fuzz::Prüfen(Anlage2B_Tabelle_Nach_Regel(punkte) == Antennendiagramme.Katalogdiagramm_Horizontal, "the table is the rule's");
    } else {
        fuzz::Prüfen(!fuzz::Rekorder().Texte.empty(), "a refused take-over says why");
        for (const auto* t : {&Antennendiagramme.Katalogdiagramm_Horizontal, &Antennendiagramme.Katalogdiagramm_Vertikal})
            for (float w : *t) fuzz::Prüfen(w == -7.0f, "a refused take-over leaves the tables");
    }
}

}  // namespace

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    Anlage2B_Pfad = fuzz::Ordner() + "/anlage.2b";
    fuzz::Schreiben(Anlage2B_Pfad, data, size);
    Programmeinstellungen = {};
    std::vector<std::string> zeilen;
    const bool angeboten = Anlage2B_Datei_Lesen(zeilen);
    const std::optional<std::string> text = Textdatei_Lesen(Anlage2B_Pfad);
    fuzz::Prüfen(text.has_value(), "the file reads as text");
    const std::vector<std::string> datei = Dateizeilen(*text);
    std::vector<std::string> sender;
    for (const std::string& z : datei)
        if (Sender(z)) sender.push_back(z);
    if (!angeboten) {
        fuzz::Prüfen(zeilen.empty(), "nothing offered after a refusal");
        fuzz::Prüfen(fuzz::Rekorder().Texte.size() == 1, "a refusal says why, once");
        // the header before the first transmitter line is made of fields
        bool kopf_gültig = true;
        for (const std::string& z : datei) {
            if (z.find(';') == std::string::npos) kopf_gültig = false;
            if (Sender(z) || !kopf_gültig) break;
        }
        fuzz::Prüfen(datei.size() > ANLAGE2B_HÖCHSTE_ZEILENZAHL || !kopf_gültig || sender.empty(),
                     "a file is refused only for its length, its header or no transmitter line");
        return 0;
    }
    fuzz::Prüfen(fuzz::Rekorder().Texte.empty(), "no message for a file that is offered");
    fuzz::Prüfen(zeilen == sender, "the transmitter lines of the file, each as the file holds it, in file order");
    for (const std::string& z : zeilen) {
        fuzz::Prüfen(Anlage2B_Senderzeile(z), "handed-on line is a transmitter line");
        for (const std::string& f : Anlage2B_Felder(z)) fuzz::Prüfen(f.size() <= z.size(), "field within its line");
    }
    // the user takes one of them: the first and the last
    Übernahme_Prüfen(zeilen.front());
    if (zeilen.size() > 1) Übernahme_Prüfen(zeilen.back());
    return 0;
}
