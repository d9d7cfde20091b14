/*
 * Finds and reads the overlay files: binary line files, and text files for places, villages and
 * regions. The readers hand points to callbacks as they go and return a Befund with status and
 * counts, so a caller may already have received points when an error is reported. Text files are
 * checked for size before they are opened, and their fields go through Zahlwert_Gültig.
 * Kartenpixel and Linienzug turn mapped points into pixels and connected lines. Regionen_Einlesen
 * differs in that it fills the shared Regionsliste.
 */
#include "display/Overlaydaten.h"

#include "platform/Dateipfade.h"

#include "platform/Items.h"
#include "platform/Textdatei.h"
#include "platform/Utf8.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only. Bytes of multi-byte UTF-8 characters pass through unchanged, and the
// result does not depend on the locale.
char Klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

bool Gleich_Ohne_Fall(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Klein(a[i]) != Klein(b[i])) return false;
    return true;
}

// Case-insensitive order; names equal but for case are ordered by their bytes so the order is total.
bool Vor_Ohne_Fall(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so bytes from 128 up sort after ASCII whether or not char is
        // signed on the platform.
        auto x = static_cast<unsigned char>(Klein(a[i])), y = static_cast<unsigned char>(Klein(b[i]));
        if (x != y) return x < y;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool Endet_Ohne_Fall(std::string_view name, std::string_view endung) {
    return name.size() >= endung.size() && Gleich_Ohne_Fall(name.substr(name.size() - endung.size()), endung);
}

bool Ist_Datei(const std::string& pfad) {
    // The overload with an error code does not throw for a file system error; a path that cannot
    // be examined simply counts as no file.
    std::error_code ec;
    return fs::is_regular_file(pfad, ec);
}

// Reads one item as a number; false at the end of the file or when the item is no valid number.
bool Zahl_Lesen(ItemLeser& leser, double& wert) {
    std::string item;
    if (!leser.Lesen(item)) return false;
    return Zahlwert_Gültig(item, wert);
}

double Le_Double(const unsigned char* b) {
    uint64_t u = 0;
    // Builds the number from its highest byte down, so the file's little-endian order is read
    // correctly on any host. The memcpy then copies the bits without breaking the aliasing rules.
    for (int i = 7; i >= 0; --i) u = (u << 8) | b[i];
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

// The line files hold angles in radians, the rest of the code works in degrees.
double Grad(double bogen) { return bogen * 180 / PI_WERT; }

std::string Reg_Name(int nummer) { return "Reg" + Format(nummer, "00") + ".dat"; }

}  // namespace

// ---------------------------------------------------------------- finding the files

std::string Overlaypfad(const std::string& datenpfad, std::string_view relativ) {
    return Datenpfad_Datei(datenpfad, relativ);
}

std::vector<std::string> Overlaydateien_Liste(const std::string& datenpfad, std::string_view ordner,
                                              std::string_view endung) {
    std::string verzeichnis = Overlaypfad(datenpfad, "Border/" + std::string(ordner));
    std::vector<std::string> namen;
    std::error_code ec;
    // A missing or unreadable folder sets ec at once and gives an empty list. An error while
    // stepping on ends the loop and keeps the names found so far.
    for (fs::directory_iterator it(verzeichnis, ec), e; !ec && it != e; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string name = it->path().filename().string();
        if (Endet_Ohne_Fall(name, endung)) namen.push_back(std::move(name));
    }
    // The directory iterator has no defined order; sorting makes the list the same on each call.
    std::sort(namen.begin(), namen.end(), Vor_Ohne_Fall);
    std::vector<std::string> pfade;
    pfade.reserve(namen.size());
    for (auto& n : namen) pfade.push_back(verzeichnis + "/" + n);
    return pfade;
}

// ---------------------------------------------------------------- Liniendatei

int32_t Liniendatei_Datensätze(uintmax_t länge) {
    // Divides as floating point and rounds: a file of 2.6 records counts as 3. Liniendatei_Lesen
    // reports this number but reads just the 2 whole ones.
    return CLng(static_cast<double>(länge) / LINIENSATZ_BYTES);
}

bool Bezugspunkt_Im_Gebiet(double bezug_breite, double bezug_länge, const TKartengebiet& g) {
    // The area is widened by 0.25 degrees in longitude and 0.1 in latitude, so a record whose
    // reference point lies slightly outside is still used. With Gebiet_West 9, 8.8 passes and 8.75
    // does not. A NaN fails every comparison and is rejected.
    return g.Gebiet_West - 0.25 < bezug_länge && bezug_länge < g.Gebiet_Ost + 0.25 &&
           g.Gebiet_Süd - 0.1 < bezug_breite && bezug_breite < g.Gebiet_Nord + 0.1;
}

Liniendatei_Befund Liniendatei_Lesen(const std::string& pfad, const TKartengebiet& gebiet,
                                     const std::function<void(double breite, double länge)>& eckpunkt) {
    Liniendatei_Befund befund;
    // A file that is missing or cannot be opened returns the Befund with its initial status,
    // distinct from the Lesefehler set for failures after opening.
    if (!Ist_Datei(pfad)) return befund;
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) return befund;
    std::error_code ec;
    uintmax_t länge = fs::file_size(pfad, ec);
    if (ec) {
        befund.Status = Lesestatus::Lesefehler;
        return befund;
    }
    befund.Datensätze = Liniendatei_Datensätze(länge);
    // The rounded count may name one record more than the file holds whole; that last, short
    // record is skipped.
    const int32_t ganze = static_cast<int32_t>(std::min<uintmax_t>(befund.Datensätze, länge / LINIENSATZ_BYTES));

    constexpr int32_t BLOCK = 256;  // records per read
    std::vector<unsigned char> puffer(static_cast<size_t>(BLOCK) * LINIENSATZ_BYTES);
    int32_t j = 0;
    while (j < ganze) {
        int32_t n = std::min(BLOCK, ganze - j);
        datei.read(reinterpret_cast<char*>(puffer.data()), static_cast<std::streamsize>(n) * LINIENSATZ_BYTES);
        // A short read still yields its whole records. They are processed below before the error
        // is returned, so the counts match what the callback has seen.
        if (datei.gcount() != static_cast<std::streamsize>(n) * LINIENSATZ_BYTES) {
            // the file got shorter or could not be read: what came before stands
            n = static_cast<int32_t>(datei.gcount() / LINIENSATZ_BYTES);
            befund.Status = Lesestatus::Lesefehler;
        }
        for (int32_t k = 0; k < n; ++k) {
            const unsigned char* satz = puffer.data() + static_cast<size_t>(k) * LINIENSATZ_BYTES;
            ++befund.Gelesen;
            // the reference point first, so that records away from the area cost no vertex work
            double bezug_länge = Grad(Le_Double(satz + 160));
            double bezug_breite = Grad(Le_Double(satz + 168));
            if (!Bezugspunkt_Im_Gebiet(bezug_breite, bezug_länge, gebiet)) continue;
            ++befund.Verwendet;
            for (int v = 0; v < LINIENSATZ_ECKPUNKTE; ++v)
                eckpunkt(Grad(Le_Double(satz + 16 * v + 8)), Grad(Le_Double(satz + 16 * v)));
        }
        // Must stand before j moves on: after a read without one whole record n is 0, and the loop
        // would never end.
        if (befund.Status == Lesestatus::Lesefehler) return befund;
        j += n;
    }
    befund.Status = Lesestatus::Vollständig;
    return befund;
}

// ---------------------------------------------------------------- polyline rule

bool Kartenpixel(double spalte, double zeile, int16_t W, int16_t H, int16_t& x, int16_t& y) {
    // written so that a NaN fails as well
    if (!(spalte >= 0 && spalte <= W && zeile >= 0 && zeile <= H)) return false;
    // The check above makes these casts well defined. It includes both ends, so with W 500 column
    // 500 is accepted and 501 is not. On false, x and y keep their values.
    x = static_cast<int16_t>(spalte);
    y = static_cast<int16_t>(zeile);
    return true;
}

bool Linienzug::Punkt(int16_t x, int16_t y, int16_t& von_x, int16_t& von_y) {
    // Hands out the previous point before storing the new one. Points A, B, C give false, then the
    // line A to B, then B to C; on false the von values are not a usable start.
    bool linie = vorhanden_;
    von_x = x_;
    von_y = y_;
    x_ = x;
    y_ = y;
    vorhanden_ = true;
    return linie;
}

// ---------------------------------------------------------------- Ortsdatei

namespace {
// A text file of the overlays larger than any text file is read: the reader would refuse it as if
// it could not be opened, which is not what is wrong with it.
bool Zu_Groß(const std::string& pfad) {
    std::error_code ec;
    const uintmax_t größe = fs::file_size(pfad, ec);
    // If the size cannot be found out the answer is false, and the attempt to open the file
    // decides.
    return !ec && größe > TEXTDATEI_HÖCHSTGRÖSSE;
}
}  // namespace

bool Ortspunkt_Lesen(std::string_view item, double& breite, double& länge) {
    // The first 11 characters are the longitude, the last 11 the latitude. An invalid longitude
    // ends the test before the latitude is looked at, so the outputs count only when the result is
    // true.
    return Zahlwert_Gültig(Zeichen_Links(item, 11), länge) && Zahlwert_Gültig(Zeichen_Rechts(item, 11), breite);
}

Ortsdatei_Befund Ortsdatei_Lesen(const std::string& pfad, const std::function<bool(const Ortskopf&)>& kopf,
                                 const std::function<void(double breite, double länge)>& punkt) {
    Ortsdatei_Befund befund;
    ItemLeser leser;
    if (Ist_Datei(pfad) && Zu_Groß(pfad)) {
        befund.Status = Lesestatus::Zu_Groß;
        return befund;
    }
    if (!Ist_Datei(pfad) || !leser.Öffnen(pfad)) return befund;
    // Set in advance so that each early return below reports a read error; the two complete
    // endings overwrite it.
    befund.Status = Lesestatus::Lesefehler;
    Ortskopf k;
    std::string item;
    if (!leser.Lesen(k.Name)) return befund;
    if (!Zahl_Lesen(leser, k.Radius)) return befund;
    if (!leser.Lesen(item) || !Ortspunkt_Lesen(item, k.Bezug_Breite, k.Bezug_Länge)) return befund;
    befund.Kopf_Gelesen = true;
    // The caller can decline a file by its name, radius and reference point. That counts as a
    // complete read with no points, not as an error.
    if (!kopf(k)) {
        befund.Status = Lesestatus::Vollständig;
        return befund;
    }
    while (!leser.Ende()) {
        double breite, länge;
        // If the third point is bad, punkt has been called twice, Punkte is 2 and the status stays
        // Lesefehler.
        if (!leser.Lesen(item) || !Ortspunkt_Lesen(item, breite, länge)) return befund;
        ++befund.Punkte;
        punkt(breite, länge);
    }
    befund.Status = Lesestatus::Vollständig;
    return befund;
}

// ---------------------------------------------------------------- Ortschaftendatei

int16_t Ortschaftendatei_Nummer(Flag kleinstädte, Flag mittelstädte, Flag großstädte) {
    // The eight combinations of the three flags each map to one file: none gives 1, medium and
    // large towns give 5, all three give 6. The numbers do not follow a bit pattern, so they
    // cannot be calculated from the flags.
    const bool k = kleinstädte == JA, m = mittelstädte == JA, g = großstädte == JA;
    if (!k && !m && !g) return 1;
    if (!k && !m && g) return 2;
    if (!k && m && !g) return 3;
    if (k && !m && !g) return 4;
    if (!k && m && g) return 5;
    if (k && m && g) return 6;
    if (k && m && !g) return 7;
    return 8;  // small and large towns
}

std::string Ortschaftendatei_Pfad(const std::string& datenpfad, Flag kleinstädte, Flag mittelstädte,
                                  Flag großstädte) {
    return Overlaypfad(datenpfad, "BORDER/Villages/Villages" +
                                      std::to_string(Ortschaftendatei_Nummer(kleinstädte, mittelstädte, großstädte)) +
                                      ".dat");
}

Ortschaftendatei_Befund Ortschaftendatei_Lesen(
    const std::string& pfad, const std::function<void(std::string_view name, double breite, double länge)>& ort) {
    Ortschaftendatei_Befund befund;
    ItemLeser leser;
    if (Ist_Datei(pfad) && Zu_Groß(pfad)) {
        befund.Status = Lesestatus::Zu_Groß;
        return befund;
    }
    if (!Ist_Datei(pfad) || !leser.Öffnen(pfad)) return befund;
    std::string zeile;
    // A failed read ends the loop as the normal end, so a file without any item is complete with 0
    // places.
    while (leser.Lesen(zeile)) {
        double länge, breite;
        // Fixed columns: 50 characters of name, 15 of longitude from position 51, and the latitude
        // in the last 15. One invalid number stops the whole file, though places already passed on
        // remain.
        if (!Zahlwert_Gültig(Zeichen_Mitte(zeile, 51, 15), länge) || !Zahlwert_Gültig(Zeichen_Rechts(zeile, 15), breite)) {
            befund.Status = Lesestatus::Lesefehler;
            return befund;
        }
        // The name is a view into zeile, which the next read overwrites; a callback that wants to
        // keep it has to copy it.
        std::string_view name = Zeichen_Links(zeile, 50);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        ++befund.Orte;
        ort(name, breite, länge);
    }
    befund.Status = Lesestatus::Vollständig;
    return befund;
}

// ---------------------------------------------------------------- Regionsdatei

std::string Regionsname_Pfad(const std::string& datenpfad, int nummer) {
    return Overlaypfad(datenpfad, "Border/Regions/" + Reg_Name(nummer));
}

std::string Regionsdatei_Pfad(const std::string& datenpfad, int nummer) {
    // The outline has the same file name as in Regionsname_Pfad but lies in the folder Regionen,
    // not Regions.
    return Overlaypfad(datenpfad, "BORDER/Regionen/" + Reg_Name(nummer));
}

Regionsdatei_Befund Regionsdatei_Lesen(const std::string& pfad, const std::function<void(const std::string& name)>& name,
                                       const std::function<void(double breite, double länge)>& punkt) {
    Regionsdatei_Befund befund;
    ItemLeser leser;
    if (Ist_Datei(pfad) && Zu_Groß(pfad)) {
        befund.Status = Lesestatus::Zu_Groß;
        return befund;
    }
    if (!Ist_Datei(pfad) || !leser.Öffnen(pfad)) return befund;
    befund.Status = Lesestatus::Lesefehler;
    std::string n;
    if (!leser.Lesen(n)) return befund;
    befund.Name_Gelesen = true;
    // The name is delivered before the first point, so the caller can prepare for the outline that
    // follows.
    name(n);
    while (!leser.Ende()) {
        double länge, breite;
        // Longitude and latitude are separate items here, not one combined item as in
        // Ortsdatei_Lesen. A longitude left without its latitude ends in Lesefehler.
        if (!Zahl_Lesen(leser, länge) || !Zahl_Lesen(leser, breite)) return befund;
        ++befund.Punkte;
        punkt(breite, länge);
    }
    befund.Status = Lesestatus::Vollständig;
    return befund;
}

// ---------------------------------------------------------------- region list

void Regionen_Einlesen() {
    const std::string& datenpfad = Pfade.Datenpfad;
    int anzahl = 0;
    for (int i = 1; i <= 1000; ++i) {
        const std::string pfad = Regionsname_Pfad(datenpfad, i);
        // Counting stops at the first number that is missing or cannot be opened: with files 1, 2
        // and 4 the list has 2 regions. At most 1000 are counted.
        if (!Ist_Datei(pfad) || !std::ifstream(pfad, std::ios::binary)) break;
        ++anzahl;
    }
    // Clears the old list including its selection, so afterwards no region is chosen.
    Regionsliste = {};
    Regionsliste.Regionen_Anzahl = static_cast<int16_t>(anzahl);
    // One entry more than there are regions, so that the index equals the file number; entry 0
    // stays empty.
    Regionsliste.Regionen_Namen.assign(static_cast<size_t>(anzahl) + 1, std::string());
    Regionsliste.Region_Gewählt.assign(static_cast<size_t>(anzahl) + 1, NEIN);
    for (int i = 1; i <= anzahl; ++i) {
        ItemLeser leser;
        std::string name;
        // a file that holds no item (or vanished since counting) keeps the empty name
        if (leser.Öffnen(Regionsname_Pfad(datenpfad, i)) && leser.Lesen(name))
            Regionsliste.Regionen_Namen[i] = std::move(name);
    }
}
