// A catalogue line taken into the form: Stations.dat from the input, its lines as the catalogue
// window lists them, and the record each line stands for taken into the input form. There is a
// line per record, in ascending order; a line leads back to a record of its name; the take-over
// fills the form with that record's name and UTF-8 texts and lets the catalogue choice on again.
#include "Fuzzhilfe.h"
#include "catalogue/Funkstellenkatalog.h"
#include "catalogue/Katalogliste.h"
#include "platform/Textdatei.h"

namespace {

size_t Zeichen(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The name's first 50 characters (UTF-8 code points), padded with blanks to 50.
std::string Auf_50(const std::string& name) {
    std::string s;
    size_t zeichen = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80 && zeichen++ == 50) break;
        s += name[i];
    }
    for (; zeichen < 50; ++zeichen) s += ' ';
    return s;
}

}  // namespace

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    fuzz::Leeren("Station_data");
    fuzz::Schreiben(fuzz::Ordner() + "/Station_data/Stations.dat", data, size);
    Funkstellenkatalog = {};
    Programmeinstellungen = {};
    Laufparameter = {};
    Funkstellenkatalog_Lesen();
    auto& k = Funkstellenkatalog;
    const std::vector<Listenzeile> zeilen = Katalogliste();
    fuzz::Prüfen(zeilen.size() == size_t(std::max(k.Katalog_Anzahl, 0)), "a line per record");
    std::vector<bool> gesehen(zeilen.size() + 1);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Listenzeile& z = zeilen[i];
        fuzz::Prüfen(z.Satz >= 1 && z.Satz <= k.Katalog_Anzahl && !gesehen[size_t(z.Satz)], "each record has one line");
        gesehen[size_t(z.Satz)] = true;
        fuzz::Prüfen(Ist_Utf8(z.Text), "the line is UTF-8");
        if (i > 0) fuzz::Prüfen(zeilen[i - 1].Text <= z.Text, "the lines in ascending order");
    }
    // the first and the last line clicked
    for (size_t i : {size_t(0), zeilen.size() - 1}) {
        if (i >= zeilen.size()) break;
        const int32_t satz = Katalogsatz_Zur_Zeile(zeilen[i].Text);
        const std::string& eigener = k.Sätze[size_t(zeilen[i].Satz)].Texte[1];
        // a name beyond 50 characters is never the line's first 50: only another record's can be
        const bool lang = Zeichen(eigener) > 50;
        if (satz == 0) {
            fuzz::Prüfen(lang, "a line of a name of up to 50 characters leads to a record");
            continue;
        }
        fuzz::Prüfen(satz >= 1 && satz <= k.Katalog_Anzahl, "a line leads to a record");
        const std::string name = k.Sätze[size_t(satz)].Texte[1];
        fuzz::Prüfen(Zeichen(name) <= 50 && Auf_50(name) == Auf_50(eigener) && (lang || satz <= zeilen[i].Satz),
                     "a line leads to the first record of its name");
        k.Katalog_Auswahl = satz;
        Eingabesteuerung = {};
        Eingabefelder form;
        Katalogsatz_Übernehmen(form);
        for (const std::string& t : form.Texte) fuzz::Prüfen(Ist_Utf8(t), "form text is UTF-8");
        fuzz::Prüfen(form[Kasten::Fst_Name] == name, "the form holds the record's name");
        fuzz::Prüfen(Eingabesteuerung.Katalogauswahl_Aus == 0, "the catalogue choice is on again");
    }
    Funkstellenkatalog = {};
    return 0;
}
