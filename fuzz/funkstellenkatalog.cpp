// Stations.dat: the catalogue in memory is consistent (count, records, names) and UTF-8. An input
// whose first byte is odd describes records instead, which the driver writes with its own
// encoder: they read back field for field, none more and none less; then the store and the delete
// of the catalogue window on them: after a store the new record reads back last and the others are as
// they were; after a delete the record is gone and the others are as they were, in order.
#include "Fuzzhilfe.h"
#include "catalogue/Funkstellenkatalog.h"
#include "platform/Textdatei.h"

namespace {

struct Satz {
    std::array<std::string, 33> texte;  // 1..32
    int16_t länge_zuerst = 0, minuten_dezimal = 0;
    friend bool operator==(const Satz&, const Satz&) = default;
};

class Quelle {
public:
    Quelle(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    uint8_t Byte() { return i_ < n_ ? d_[i_++] : 0; }
    // a text the file can hold between its quotes: printable characters, commas and "ä"
    std::string Text() {
        std::string t;
        for (int l = Byte() % 9; l > 0; --l) {
            const uint8_t b = Byte();
            if (b >= 0x80) t += "\xC3\xA4";
            else if (b < 0x20 || b == 0x7F || b == '"') t += 'x';
            else t += char(b);
        }
        return t;
    }

private:
    const uint8_t* d_;
    size_t n_, i_ = 0;
};

// The file's form of the records, written here without the program's writer.
std::string Kodieren(const std::vector<Satz>& sätze) {
    std::string s;
    for (const Satz& z : sätze) {
        for (int k = 1; k <= 32; ++k) s += "\"" + z.texte[size_t(k)] + "\",";
        s += std::to_string(z.länge_zuerst) + "," + std::to_string(z.minuten_dezimal) + "\r\n";
    }
    return s;
}

std::vector<Satz> Im_Speicher() {
    std::vector<Satz> v;
    const auto& k = Funkstellenkatalog;
    for (int32_t i = 1; i <= k.Katalog_Anzahl; ++i)
        v.push_back({k.Sätze[size_t(i)].Texte, k.Sätze[size_t(i)].Länge_Zuerst, k.Sätze[size_t(i)].Minuten_Dezimal});
    return v;
}

// The records as a rewrite of the file gives them back: the writer leaves out double quotes
// inside a text (a damaged file's bare item can hold one), as the reader could not give them back.
std::vector<Satz> Wie_Geschrieben(std::vector<Satz> v) {
    for (Satz& z : v)
        for (std::string& t : z.texte) std::erase(t, '"');
    return v;
}

void Stimmig_Prüfen() {
    const auto& k = Funkstellenkatalog;
    fuzz::Prüfen(k.Katalog_Anzahl >= 0, "count not negative");
    if (k.Katalog_Anzahl > 0) {
        fuzz::Prüfen(k.Sätze.size() == size_t(k.Katalog_Anzahl) + 1, "one record per count");
        fuzz::Prüfen(k.Katalog_Namen.size() == size_t(k.Katalog_Anzahl) + 1, "one name per count");
        for (int32_t i = 1; i <= k.Katalog_Anzahl; ++i) {
            fuzz::Prüfen(k.Katalog_Namen[i] == k.Sätze[i].Texte[1], "name is item 1");
            for (size_t f = 1; f < k.Sätze[i].Texte.size(); ++f)
                fuzz::Prüfen(Ist_Utf8(k.Sätze[i].Texte[f]), "record text is UTF-8");
        }
    }
}

}  // namespace

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    fuzz::Leeren("Station_data");
    fuzz::Leeren("Antenna_data");
    const std::string datei = fuzz::Ordner() + "/Station_data/Stations.dat";
    Quelle q(data, size);
    const bool kodiert = size > 0 && (data[0] & 1);
    std::vector<Satz> geschrieben;
    if (kodiert) {
        q.Byte();
        for (int n = q.Byte() % 6; n > 0; --n) {
            Satz z;
            for (int k = 1; k <= 32; ++k) z.texte[size_t(k)] = q.Text();
            z.länge_zuerst = int8_t(q.Byte());
            z.minuten_dezimal = int8_t(q.Byte());
            geschrieben.push_back(z);
        }
        const std::string text = Kodieren(geschrieben);
        fuzz::Schreiben(datei, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    } else {
        fuzz::Schreiben(datei, data, size);
    }
    Funkstellenkatalog = {};
    Funkstellenkatalog_Lesen();
    Stimmig_Prüfen();
    const std::vector<Satz> gelesen = Im_Speicher();
    if (!kodiert) {
        Funkstellenkatalog = {};
        return 0;
    }
    fuzz::Prüfen(gelesen == geschrieben, "the records written read back field for field, all of them");

    // the store of a station whose texts come from the input (no catalogue patterns)
    Funkstelle = {};
    Laufparameter = {};
    Programmeinstellungen = {};
    Laufparameter.Aktuelle_Funkstelle = 0;
    Funkstelle.Funkstelle_Name[0] = q.Text();
    Funkstelle.Frequenz_Text[0] = q.Text();
    Laufparameter.Modellname = q.Text();
    Programmeinstellungen.Länge_Zuerst = q.Byte() & 1;
    Programmeinstellungen.Minuten_Dezimal = q.Byte() & 1;
    const Stationstexte neu = Stationstexte_Von(0);
    fuzz::Rekorder().Texte.clear();
    Funkstelle_In_Katalog();
    Stimmig_Prüfen();
    std::vector<Satz> danach = Im_Speicher();
    fuzz::Prüfen(danach.size() == gelesen.size() + 1, "a store adds one record");
    {
        const std::vector<Satz> vorher = Wie_Geschrieben(gelesen), jetzt = Wie_Geschrieben(danach);
        fuzz::Prüfen(std::equal(vorher.begin(), vorher.end(), jetzt.begin()), "a store leaves the other records");
    }
    {
        const auto& k = Funkstellenkatalog;
        const TFunkstellensatz& letzter = k.Sätze[size_t(k.Katalog_Anzahl)];
        fuzz::Prüfen(Satz_Texte(letzter) == neu, "the stored record reads back");
        fuzz::Prüfen(letzter.Länge_Zuerst == Programmeinstellungen.Länge_Zuerst &&
                         letzter.Minuten_Dezimal == Programmeinstellungen.Minuten_Dezimal,
                     "the stored settings read back");
    }

    // the delete of one record the input chooses
    const int32_t wahl = 1 + int32_t(q.Byte() % uint8_t(danach.size()));
    Funkstellenkatalog.Katalog_Auswahl = wahl;
    fuzz::Prüfen(Katalogsatz_Löschen(), "a record is deleted");
    Stimmig_Prüfen();
    danach.erase(danach.begin() + (wahl - 1));
    danach = Wie_Geschrieben(danach);
    fuzz::Prüfen(Im_Speicher() == danach, "the deleted record is gone, the others stay in order");
    // and the file says the same when read afresh
    Funkstellenkatalog = {};
    Funkstellenkatalog_Lesen();
    fuzz::Prüfen(Im_Speicher() == danach, "the file holds the records left");
    Funkstellenkatalog = {};
    return 0;
}
