// Stations.dat: the catalogue in memory is consistent (count, records, names) and UTF-8.
#include "Fuzzhilfe.h"
#include "catalogue/Funkstellenkatalog.h"
#include "platform/Textdatei.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    fuzz::Leeren("Station_data");
    fuzz::Schreiben(fuzz::Ordner() + "/Station_data/Stations.dat", data, size);
    Funkstellenkatalog = {};
    Funkstellenkatalog_Lesen();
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
    Funkstellenkatalog = {};
    return 0;
}
