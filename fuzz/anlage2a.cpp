// HCM Annex 2A files: the reader hands on whole records of the file and only those it promises (an
// only record with a frequency or a unit and number fields that are numbers; for a choice the
// records with frequency and unit and number fields that are numbers), or refuses with a message.
// A record handed on fills the form with texts that are UTF-8, finite numbers in the number boxes
// and no catalogue name (nothing of the record becomes a file name).
#include "Fuzzhilfe.h"
#include "catalogue/Anlage2A.h"
#include "input/Eingabeprüfung.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

#include <algorithm>

namespace {

// Positions of the number fields (counted from 1) and whether each is a number or blank.
constexpr int ZAHLFELDER[][2] = {{1, 11},  {52, 54}, {56, 57}, {58, 59}, {60, 61},  {63, 64},
                                 {65, 66}, {72, 75}, {85, 90}, {92, 96}, {97, 101}, {108, 111}};

std::string Stelle(const std::string& satz, int von, int bis) { return satz.substr(size_t(von - 1), size_t(bis - von + 1)); }
bool Leer(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

bool Zahlfelder_Gültig(const std::string& satz) {
    for (const auto& f : ZAHLFELDER) {
        const std::string t = Stelle(satz, f[0], f[1]);
        double w = 0;
        if (!Leer(t) && !(Ist_Zahl(t, w) && std::isfinite(w))) return false;
    }
    return true;
}

// A box that holds a number or nothing.
bool Zahl_Oder_Leer(const std::string& t) {
    double w = 0;
    return t.empty() || Leer(t) || (Ist_Zahl(t, w) && std::isfinite(w));
}
bool Ganze_Zahl(const std::string& t) {
    double w = 0;
    return Ist_Zahl(t, w) && std::isfinite(w) && w == std::floor(w);
}

void Übernahme_Prüfen(const std::string& satz) {
    Eingabefelder form;
    Laufparameter.Aktuelle_Funkstelle = 0;
    Eingabesteuerung = {};
    Anlage2A_Auswahl = satz;
    fuzz::Rekorder().Texte.clear();
    Anlage2A_Übernehmen(form);
    for (const std::string& t : form.Texte) fuzz::Prüfen(Ist_Utf8(t), "form text is UTF-8");
    fuzz::Prüfen(form[Kasten::KatH].empty() && form[Kasten::KatV].empty(), "no catalogue name from a 2A record");
    fuzz::Prüfen(Eingabesteuerung.Katalogauswahl_Aus == 0, "the catalogue choice is on again");
    for (Kasten k : {Kasten::Deg1, Kasten::Min1, Kasten::Sec1, Kasten::Deg2, Kasten::Min2, Kasten::Sec2})
        fuzz::Prüfen(Zahl_Oder_Leer(form[k]), "coordinate box holds a number");
    const bool koordinaten = !Leer(Stelle(satz, 52, 54)) && !Leer(Stelle(satz, 60, 61));
    if (!koordinaten) {
        fuzz::Prüfen(!fuzz::Rekorder().Texte.empty(), "blank degrees say so");
        return;
    }
    fuzz::Prüfen(Ganze_Zahl(form[Kasten::TxAh]), "antenna height a whole number");
    fuzz::Prüfen(form[Kasten::MSL].empty() || Ganze_Zahl(form[Kasten::MSL]), "site height a whole number");
    fuzz::Prüfen(Ganze_Zahl(form[Kasten::TxF]), "frequency a whole number of MHz");
    for (Kasten k : {Kasten::TxLstg, Kasten::AziE, Kasten::EleE})
        fuzz::Prüfen(Zahl_Oder_Leer(form[k]) && !form[k].empty(), "power, azimuth and elevation numbers");
    fuzz::Prüfen(form[Kasten::TxLD] == "dBW", "power in dBW");
    for (Kasten k : {Kasten::HCMH, Kasten::HCMV})
        fuzz::Prüfen(form[k].empty() || Zeichenzahl(form[k]) == 7, "an HCM code of 7 characters or none");
    fuzz::Prüfen(Zeichenzahl(form[Kasten::Fst_Name]) <= 20, "name of at most 20 characters");
}

}  // namespace

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    Anlage2A_Pfad = fuzz::Ordner() + "/anlage.2a";
    fuzz::Schreiben(Anlage2A_Pfad, data, size);
    Anlage2A_Sätze.clear();
    Anlage2A_Auswahl.clear();
    Programmeinstellungen = {};
    std::vector<std::string> liste;
    const Anlage2A_Ergebnis e = Anlage2A_Datei_Lesen(liste);
    const std::string datei(reinterpret_cast<const char*>(data), size);
    const bool ganze_sätze = size >= ANLAGE2A_SATZLÄNGE && size % ANLAGE2A_SATZLÄNGE == 0 &&
                             size / ANLAGE2A_SATZLÄNGE <= ANLAGE2A_HÖCHSTE_SATZZAHL;
    if (e == Anlage2A_Ergebnis::Nichts) {
        fuzz::Prüfen(liste.empty(), "nothing offered after a refusal");
        fuzz::Prüfen(!fuzz::Rekorder().Texte.empty(), "a refusal says why");
        return 0;
    }
    fuzz::Prüfen(fuzz::Rekorder().Texte.empty(), "no message for a file that is offered");
    fuzz::Prüfen(ganze_sätze, "only a file of whole records is offered");
    const size_t anzahl = size / ANLAGE2A_SATZLÄNGE;
    fuzz::Prüfen(Anlage2A_Sätze.size() == anzahl, "every record kept");
    for (size_t k = 0; k < anzahl; ++k)
        fuzz::Prüfen(Anlage2A_Sätze[k] == datei.substr(k * ANLAGE2A_SATZLÄNGE, ANLAGE2A_SATZLÄNGE), "record k is the file's");
    if (e == Anlage2A_Ergebnis::Übernehmen) {
        fuzz::Prüfen(anzahl == 1 && liste.empty(), "an only record goes straight into the form");
        const std::string& satz = Anlage2A_Auswahl;
        fuzz::Prüfen(satz == datei, "the only record is the file");
        fuzz::Prüfen(!(Leer(Stelle(satz, 1, 11)) && Leer(Stelle(satz, 12, 12))), "frequency or unit given");
        fuzz::Prüfen(Zahlfelder_Gültig(satz), "number fields finite numbers");
        Übernahme_Prüfen(satz);
        return 0;
    }
    fuzz::Prüfen(anzahl >= 2 && !liste.empty(), "a choice of records from two or more");
    // the choice: the valid records in file order, each one of the file's
    size_t nächster = 0;
    for (const std::string& satz : liste) {
        while (nächster < anzahl && Anlage2A_Sätze[nächster] != satz) ++nächster;
        fuzz::Prüfen(nächster < anzahl, "a record offered is one of the file's, in file order");
        ++nächster;
        fuzz::Prüfen(!Leer(Stelle(satz, 1, 11)) && !Leer(Stelle(satz, 12, 12)), "frequency and unit given");
        fuzz::Prüfen(Zahlfelder_Gültig(satz), "number fields finite numbers");
    }
    const size_t gültige = size_t(std::count_if(Anlage2A_Sätze.begin(), Anlage2A_Sätze.end(), [](const std::string& s) {
        return !Leer(Stelle(s, 1, 11)) && !Leer(Stelle(s, 12, 12)) && Zahlfelder_Gültig(s);
    }));
    fuzz::Prüfen(liste.size() == gültige, "every valid record offered");
    // the user takes one of them: the first and the last
    Übernahme_Prüfen(liste.front());
    if (liste.size() > 1) Übernahme_Prüfen(liste.back());
    return 0;
}
