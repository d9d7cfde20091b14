#include "run/Shapeausgabe.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <locale.h>
#include <memory>
#include <unistd.h>

#include "platform/Meldungen.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"
#include "common/Koordinatentexte.h"
#include "common/Helfer.h"
#include "common/Records.h"

namespace {

// The library reports a failed write only now and then (and never at close), so its file access
// goes through these hooks, which remember the first file whose write, seek, flush or close
// failed (in the writer's Dbf_Fehler or Shp_Fehler). Short reads are left to the library.
using Fehlerstand = TShapeausgabe::TFehlerstand;

struct Datei {
    std::FILE* f;
    std::string name;
    Fehlerstand* stand;
    // The library seeks before every record, mostly to where the file already stands. A real seek
    // empties the stream's buffer (and on an update stream reads a block back), so seeks to the
    // current place are skipped; the switch between reading and writing that the C library
    // requires a seek for is made here instead.
    long ort = 0;
    bool ort_bekannt = true;
    enum { Keine, Lesen, Schreiben } letzte = Keine;
};

Fehlerstand* Neue_Dateien_Melden_An = nullptr;  // set around the library's create calls

void Fehler(Datei* d) {
    if (d->stand && !d->stand->Fehler) {
        d->stand->Fehler = true;
        d->stand->Datei = d->name;
    }
}

// A file the library creates replaces whatever had its name, a link too, and one it opens again is
// never reached through a link: the pass's files stay in the results folder.
SAFile H_Öffnen(const char* name, const char* art) {
    const bool plus = std::strchr(art, '+') != nullptr;
    int fd = -1;
    if (art[0] == 'w') fd = Ergebnisdatei_Anlegen(name, plus);
    else if (art[0] == 'r') fd = Ergebnisdatei_Öffnen(name, plus);
    if (fd < 0) return nullptr;
    std::FILE* f = fdopen(fd, art);
    if (!f) {
        ::close(fd);
        return nullptr;
    }
    std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
    auto* d = new Datei{f, std::filesystem::path(name).filename().string(), Neue_Dateien_Melden_An};
    d->ort_bekannt = art[0] != 'a';
    return reinterpret_cast<SAFile>(d);
}
Datei* D(SAFile f) { return reinterpret_cast<Datei*>(f); }
void Richtung_Wechseln(Datei* d) {
    if (std::fseek(d->f, 0, SEEK_CUR) != 0) Fehler(d);
}
SAOffset H_Lesen(void* p, SAOffset größe, SAOffset anzahl, SAFile f) {
    Datei* d = D(f);
    if (d->letzte == Datei::Schreiben) Richtung_Wechseln(d);
    d->letzte = Datei::Lesen;
    SAOffset n = std::fread(p, größe, anzahl, d->f);
    if (n == anzahl) d->ort += static_cast<long>(größe * anzahl);
    else d->ort_bekannt = false;
    return n;
}
SAOffset H_Schreiben(void* p, SAOffset größe, SAOffset anzahl, SAFile f) {
    Datei* d = D(f);
    if (d->letzte == Datei::Lesen) Richtung_Wechseln(d);
    d->letzte = Datei::Schreiben;
    SAOffset n = std::fwrite(p, größe, anzahl, d->f);
    if (n == anzahl) d->ort += static_cast<long>(größe * anzahl);
    else { Fehler(d); d->ort_bekannt = false; }
    return n;
}
SAOffset H_Suchen(SAFile f, SAOffset ort, int woher) {
    Datei* d = D(f);
    if (woher == SEEK_SET && d->ort_bekannt && static_cast<long>(ort) == d->ort) return 0;
    // a seek writes out the buffer first, so its failure is a failed write
    int r = std::fseek(d->f, static_cast<long>(ort), woher);
    d->letzte = Datei::Keine;
    if (r != 0) {
        Fehler(d);
        d->ort_bekannt = false;
    } else {
        d->ort = std::ftell(d->f);
        d->ort_bekannt = d->ort >= 0;
    }
    return static_cast<SAOffset>(r);
}
SAOffset H_Ort(SAFile f) {
    Datei* d = D(f);
    return static_cast<SAOffset>(d->ort_bekannt ? d->ort : std::ftell(d->f));
}
int H_Leeren(SAFile f) {
    int r = std::fflush(D(f)->f);
    if (r != 0) Fehler(D(f));
    return r;
}
int H_Schließen(SAFile f) {
    Datei* d = D(f);
    int r = std::fclose(d->f);
    if (r != 0) Fehler(d);
    delete d;
    return r;
}
int H_Löschen(const char* name) { return std::remove(name); }
void H_Meldung(const char*) {}  // the outcome is read from the handles and the hooks, not from the text

SAHooks& Hooks() {
    static SAHooks h = [] {
        SAHooks x;
        SASetupDefaultHooks(&x);
        x.FOpen = H_Öffnen;
        x.FRead = H_Lesen;
        x.FWrite = H_Schreiben;
        x.FSeek = H_Suchen;
        x.FTell = H_Ort;
        x.FFlush = H_Leeren;
        x.FClose = H_Schließen;
        x.Remove = H_Löschen;
        x.Error = H_Meldung;
        return x;
    }();
    return h;
}

// The library formats numbers with the C library, which follows the process locale; the window
// system may have set the user's locale (decimal comma). The attribute table must hold points.
class C_Zahlen {
public:
    C_Zahlen() {
        static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        alt_ = uselocale(c);
    }
    ~C_Zahlen() { uselocale(alt_); }
    C_Zahlen(const C_Zahlen&) = delete;
    C_Zahlen& operator=(const C_Zahlen&) = delete;

private:
    locale_t alt_;
};

// The library's object of one square of five vertices, made once and given the corners of every
// cell: making and freeing one per cell cost the window thread a tenth of its commit.
SHPObject* Quadrat(int typ) {
    struct Löscher {
        void operator()(SHPObject* o) const { SHPDestroyObject(o); }
    };
    static std::unique_ptr<SHPObject, Löscher> quadrat;
    if (!quadrat || quadrat->nSHPType != typ) {
        const double null[5] = {0, 0, 0, 0, 0};
        quadrat.reset(SHPCreateSimpleObject(typ, 5, null, null, nullptr));
    }
    return quadrat.get();
}

// The library brings the headers (record counts, the .shx index) up to date only at the close: a
// run that is killed would leave a shapefile of no records. So they are written here as well, for
// the records written so far, once Kopfabstand has passed since the last time (the clock is asked
// every KOPF_PRÜFEN_ALLE records). The library's own SHPWriteHeader would write the whole index
// every time and the headers before the records they count; here only the index entries that
// are new are added, and every file's data reaches it before any header that counts it. The
// table goes first, so that a kill between the steps leaves it with at least the shapes' records.
constexpr int32_t KOPF_PRÜFEN_ALLE = 64;
std::chrono::steady_clock::duration Kopfabstand = std::chrono::seconds(1);

void Groß_Setzen(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v >> 24); p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);  p[3] = static_cast<unsigned char>(v);
}
void Klein_Setzen(unsigned char* p, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// The 100-byte header of the .shp and the .shx as the library writes it, with the file's length
// in 16-bit words.
void Shapekopf(const SHPInfo& s, uint32_t wörter, unsigned char (&k)[100]) {
    std::memset(k, 0, sizeof k);
    Groß_Setzen(k, 9994);
    Groß_Setzen(k + 24, wörter);
    Klein_Setzen(k + 28, 1000, 4);
    Klein_Setzen(k + 32, static_cast<uint32_t>(s.nShapeType), 4);
    const double grenzen[8] = {s.adBoundsMin[0], s.adBoundsMin[1], s.adBoundsMax[0], s.adBoundsMax[1],
                               s.adBoundsMin[2], s.adBoundsMax[2], s.adBoundsMin[3], s.adBoundsMax[3]};
    for (int i = 0; i < 8; ++i) {
        uint64_t b;
        std::memcpy(&b, &grenzen[i], sizeof b);
        Klein_Setzen(k + 36 + 8 * i, b, 8);
    }
}

void Köpfe_Schreiben() {
    SHPInfo& s = *Shapeausgabe.Shp_Handle;
    const SAHooks& h = s.sHooks;
    // the table's pending record, its header and a flush
    DBFUpdateHeader(Shapeausgabe.Dbf_Handle);
    h.FFlush(s.fpSHP);
    // the new index entries behind those already there
    unsigned char puffer[8 * 512];
    h.FSeek(s.fpSHX, 100 + 8 * static_cast<SAOffset>(Shapeausgabe.Index_Geschrieben), SEEK_SET);
    while (Shapeausgabe.Index_Geschrieben < s.nRecords) {
        int n = 0;
        for (; n < 512 && Shapeausgabe.Index_Geschrieben < s.nRecords; ++n, ++Shapeausgabe.Index_Geschrieben) {
            Groß_Setzen(puffer + 8 * n, s.panRecOffset[Shapeausgabe.Index_Geschrieben] / 2);
            Groß_Setzen(puffer + 8 * n + 4, s.panRecSize[Shapeausgabe.Index_Geschrieben] / 2);
        }
        h.FWrite(puffer, 8, static_cast<SAOffset>(n), s.fpSHX);
    }
    h.FFlush(s.fpSHX);
    unsigned char kopf[100];
    Shapekopf(s, s.nFileSize / 2, kopf);
    h.FSeek(s.fpSHP, 0, SEEK_SET);
    h.FWrite(kopf, sizeof kopf, 1, s.fpSHP);
    h.FFlush(s.fpSHP);
    Shapekopf(s, static_cast<uint32_t>(100 + 8 * s.nRecords) / 2, kopf);
    h.FSeek(s.fpSHX, 0, SEEK_SET);
    h.FWrite(kopf, sizeof kopf, 1, s.fpSHX);
    h.FFlush(s.fpSHX);
}

void Köpfe_Wenn_Fällig() {
    Shapeausgabe.Seit_Kopfprüfung = 0;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - Shapeausgabe.Letzter_Kopf < Kopfabstand) return;
    Köpfe_Schreiben();
    Shapeausgabe.Letzter_Kopf = jetzt;
}

// The coordinates are UTM zone 32 on WGS 84 (UTM32_Reihe); the texts of the table are Windows-1252
// (and its header says so: language driver 87).
constexpr const char* UTM32_WKT =
    "PROJCS[\"WGS_1984_UTM_Zone_32N\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\","
    "SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],PRIMEM[\"Greenwich\",0.0],"
    "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
    "PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
    "PARAMETER[\"Central_Meridian\",9.0],PARAMETER[\"Scale_Factor\",0.9996],"
    "PARAMETER[\"Latitude_Of_Origin\",0.0],UNIT[\"Meter\",1.0]]";
constexpr const char* CODEPAGE = "1252";

void Handles_Schließen() {
    C_Zahlen c;
    if (Shapeausgabe.Dbf_Handle) {
        // the end-of-file mark goes behind the last record, which the close writes out
        DBFSetWriteEndOfFileChar(Shapeausgabe.Dbf_Handle, 1);
        DBFClose(Shapeausgabe.Dbf_Handle);
    }
    if (Shapeausgabe.Shp_Handle) SHPClose(Shapeausgabe.Shp_Handle);
    Shapeausgabe.Dbf_Handle = nullptr;
    Shapeausgabe.Shp_Handle = nullptr;
}

// Reports the first failed write of the pass once; the pair is then closed, since record k of
// the table belongs to shape k and a pair with one of them cut short is of no use.
void Schreibfehler_Prüfen() {
    if (Shapeausgabe.Fehler_Gemeldet) return;
    const TShapeausgabe& a = Shapeausgabe;
    const Fehlerstand* s = a.Dbf_Fehler.Fehler ? &a.Dbf_Fehler : a.Shp_Fehler.Fehler ? &a.Shp_Fehler : nullptr;
    if (!s) return;
    Shapeausgabe.Fehler_Gemeldet = true;
    Handles_Schließen();
    Meldung(Dateimeldung(275, s->Datei, Shapeausgabe.Meldung_Mit_Punkt));
}

}  // namespace

void Polygon_Halbseite_Setzen() {
    double grad = Programmeinstellungen.Pixelschritt == 1 ? Kartengebiet.Grad_pro_Pixel / 2
                                                          : Kartengebiet.Grad_pro_Pixel * 1.5;
    Shapeausgabe.Polygon_Halbseite = grad * 111200;
}

std::string Shape_Basisname(Shapelauf lauf, int16_t station) {
    switch (lauf) {
    case Shapelauf::Einzelstation: break;
    case Shapelauf::Station: return "FROM_POLYGON" + Format(station, "00");
    case Shapelauf::Stärkster_Wert: return "FROM_POLYGON_Sum";
    case Shapelauf::Störung: return "FROM_POLYGON_interferer";
    }
    return "FROM_POLYGON";
}

void Shapeköpfe_Abstand_Setzen(std::chrono::steady_clock::duration abstand) { Kopfabstand = abstand; }

bool Shapedatei_Anlegen(Shapelauf lauf, int16_t station) {
    if (Shapeausgabe.Dbf_Handle || Shapeausgabe.Shp_Handle) Handles_Schließen();
    const std::string basis = Shape_Basisname(lauf, station);
    const char* koordinatenfeld = lauf == Shapelauf::Einzelstation ? "co-ordinat" : "Co-ordinat";
    const char* wertfeld = lauf == Shapelauf::Stärkster_Wert ? "Max-Fst" : lauf == Shapelauf::Störung ? "Interf-val" : "Field str";
    Shapeausgabe.Basisname = basis;
    Shapeausgabe.Meldung_Mit_Punkt = lauf != Shapelauf::Einzelstation;
    Shapeausgabe.Dbf_Fehler = {};
    Shapeausgabe.Shp_Fehler = {};
    Shapeausgabe.Fehler_Gemeldet = false;
    Shapeausgabe.Satz_Nr = 0;
    Shapeausgabe.Shp_Typ = SHPT_POLYGON;

    std::string pfad = Pfade.Ergebnispfad + "/" + basis;
    C_Zahlen c;
    Neue_Dateien_Melden_An = &Shapeausgabe.Dbf_Fehler;
    DBFHandle dbf = DBFCreateLL((pfad + ".dbf").c_str(), "LDID/87", &Hooks());
    bool felder = dbf && DBFAddField(dbf, "No", FTString, 10, 0) >= 0 &&
                  DBFAddField(dbf, koordinatenfeld, FTString, 35, 0) >= 0 &&
                  DBFAddField(dbf, wertfeld, FTDouble, WERT_BREITE, WERT_STELLEN) >= 0 &&
                  DBFAddField(dbf, "Color-No", FTInteger, KLASSE_BREITE, 0) >= 0;
    if (!dbf || !felder || Shapeausgabe.Dbf_Fehler.Fehler) {
        // no shapefile is tried beside a table that could not be made: the pair goes together
        Neue_Dateien_Melden_An = nullptr;
        if (dbf) DBFClose(dbf);
        Meldung(Dateimeldung(267, basis + ".dbf", Shapeausgabe.Meldung_Mit_Punkt));
        return false;
    }
    Neue_Dateien_Melden_An = &Shapeausgabe.Shp_Fehler;
    SHPHandle shp = SHPCreateLL(pfad.c_str(), SHPT_POLYGON, &Hooks());
    Neue_Dateien_Melden_An = nullptr;
    if (!shp || Shapeausgabe.Shp_Fehler.Fehler) {
        std::string name = Shapeausgabe.Shp_Fehler.Fehler ? Shapeausgabe.Shp_Fehler.Datei : basis + ".shp";
        if (shp) SHPClose(shp);
        DBFClose(dbf);
        Meldung(Dateimeldung(267, name, Shapeausgabe.Meldung_Mit_Punkt));
        return false;
    }
    // Without this the library writes the end-of-file mark after every record and seeks back over
    // it for the next one; it is written once at the close instead.
    DBFSetWriteEndOfFileChar(dbf, 0);
    Shapeausgabe.Dbf_Handle = dbf;
    Shapeausgabe.Shp_Handle = shp;
    Shapeausgabe.Letzter_Kopf = std::chrono::steady_clock::now();
    Shapeausgabe.Seit_Kopfprüfung = 0;
    Shapeausgabe.Index_Geschrieben = 0;
    // The reference system and the code page beside them, each written whole (after the table:
    // the library removes a code-page file of the table's name when it makes one with a language
    // driver). Without them the pair is still whole, so the pass goes on after the message.
    for (const auto& [endung, inhalt] : {std::pair{".prj", UTM32_WKT}, std::pair{".cpg", CODEPAGE}}) {
        bool angelegt = false;
        if (!Ergebnisdatei_Ersetzen(pfad + endung, inhalt, &angelegt))
            Meldung(Dateimeldung(angelegt ? 275 : 267, basis + endung, Shapeausgabe.Meldung_Mit_Punkt));
    }
    return true;
}

bool Shapedatei_Offen() { return Shapeausgabe.Dbf_Handle && Shapeausgabe.Shp_Handle; }

void Shapesatz_Vorbereiten(const TZellergebnis& z, std::string& text_1252, std::string& hilfe, TShapesatz& satz) {
    Koordinaten_Text_Dbf(z.Breite, z.Länge, hilfe);
    Utf8_Zu_Cp1252(hilfe, text_1252);
    double e, n;
    UTM32_Reihe(z.Länge, z.Breite, e, n);
    satz.Rechtswert = CLng(e);
    satz.Hochwert = CLng(n);
    Shapezahlen_Vorbereiten(z.Feldwert, z.Klasse, satz.Zahlen);
}

void Shapequadrat_Schreiben(const TZellergebnis& z) {
    if (!Shapedatei_Offen()) {
        Shapeausgabe.Satz_Nr += 1;
        return;
    }
    static std::string koordinaten, koordinaten_1252;
    TShapesatz satz;
    Shapesatz_Vorbereiten(z, koordinaten_1252, koordinaten, satz);
    Shapesatz_Schreiben(koordinaten_1252.c_str(), satz);
}

namespace {

// text right-aligned in `breite` places and cut to them, as printf's "%<breite>..." into a buffer
// of breite + 1 characters; with its terminating zero
void Rechtsbündig(const char* text, const char* ende, int breite, char* ziel) {
    const int länge = static_cast<int>(ende - text);
    int o = 0;
    for (; o < breite - länge; ++o) ziel[o] = ' ';
    for (const char* p = text; o < breite && p < ende; ++p) ziel[o++] = *p;
    ziel[o] = '\0';
}

}  // namespace

void Shapezahlen_Vorbereiten(double wert, int32_t klasse, TShapezahlen& z) {
    // As the library formats a number field (printf's "%<width>.<decimals>f", in the C locale)
    // and cuts it to the field's width; the class field has no decimals. The conversion gives
    // printf's digits (both round the exact binary value, ties to even) without the locale.
    if (std::isfinite(wert)) {
        char t[400];  // the longest finite double has 309 places before the point
        const auto r = std::to_chars(t, t + sizeof t, wert, std::chars_format::fixed, WERT_STELLEN);
        Rechtsbündig(t, r.ptr, WERT_BREITE, z.Wert);
    } else {
        z.Wert[0] = '\0';
    }
    char k[16];
    const auto r = std::to_chars(k, k + sizeof k, klasse);
    Rechtsbündig(k, r.ptr, KLASSE_BREITE, z.Klasse);
}

void Shapesatz_Schreiben(const char* koordinaten_1252, const TShapesatz& satz) {
    if (Shapedatei_Offen()) {
        const TShapezahlen& zahlen = satz.Zahlen;
        const double rechtswert = satz.Rechtswert, hochwert = satz.Hochwert;
        int32_t satz = Shapeausgabe.Satz_Nr;
        // the number text, without the string the general conversion would make
        char nummer[16];
        nummer[0] = ' ';
        auto [ende, ec] = std::to_chars(nummer + 1, nummer + sizeof nummer - 1, satz);
        (void)ec;
        *ende = '\0';
        // The library's FALSE also means "cut to the field width" (allowed here); real write
        // failures are caught by the hooks.
        {
            // (no number is formatted here: the texts come made, so the locale does not matter)
            DBFHandle dbf = Shapeausgabe.Dbf_Handle;
            DBFWriteStringAttribute(dbf, satz, 0, nummer);
            DBFWriteStringAttribute(dbf, satz, 1, koordinaten_1252);
            // a value that does not exist for the cell is left empty rather than written as a number
            if (zahlen.Wert[0] != '\0')
                DBFWriteAttributeDirectly(dbf, satz, 2, const_cast<char*>(zahlen.Wert));
            else
                DBFWriteNULLAttribute(dbf, satz, 2);
            Shapeausgabe.UTM_Rechtswert = rechtswert;
            Shapeausgabe.UTM_Hochwert = hochwert;
            DBFWriteAttributeDirectly(dbf, satz, 3, const_cast<char*>(zahlen.Klasse));
            const double e = rechtswert, n = hochwert;
            const double h = Shapeausgabe.Polygon_Halbseite;
            // clockwise from the north-west corner, closed on it
            const double x[5] = {e - h, e + h, e + h, e - h, e - h};
            const double y[5] = {n + h, n + h, n - h, n - h, n + h};
            SHPObject* objekt = Quadrat(Shapeausgabe.Shp_Typ);
            if (objekt) {
                std::copy(x, x + 5, objekt->padfX);
                std::copy(y, y + 5, objekt->padfY);
                SHPComputeExtents(objekt);
            }
            if (!objekt || SHPWriteObject(Shapeausgabe.Shp_Handle, -1, objekt) < 0) {
                if (!Shapeausgabe.Shp_Fehler.Fehler) { Shapeausgabe.Shp_Fehler.Fehler = true; Shapeausgabe.Shp_Fehler.Datei = Shapeausgabe.Basisname + ".shp"; }
            }
        }
        if (++Shapeausgabe.Seit_Kopfprüfung >= KOPF_PRÜFEN_ALLE) Köpfe_Wenn_Fällig();
        Schreibfehler_Prüfen();
    }
    Shapeausgabe.Satz_Nr += 1;
}

void Shapedatei_Schließen() {
    if (Shapeausgabe.Dbf_Handle || Shapeausgabe.Shp_Handle) {
        Handles_Schließen();
        Schreibfehler_Prüfen();
    }
    Shapeausgabe.Satz_Nr = 0;
}

void UTM32_Reihe(double länge, double breite, double& rechtswert, double& hochwert) {
    constexpr double a = 6378137.0, b = 6356752.314;
    constexpr double rho = PI_WERT / 180, k0 = 0.9996;
    constexpr double c = a * a / b;
    constexpr double e2 = (a * a - b * b) / (b * b);  // second eccentricity squared
    constexpr double e4 = e2 * e2, e6 = e4 * e2, e8 = e6 * e2;
    // meridian arc coefficients
    constexpr double E0 = c * (1 - 3.0 / 4 * e2 + 45.0 / 64 * e4 - 175.0 / 256 * e6 + 11025.0 / 16384 * e8);
    constexpr double E2 = c * (-3.0 / 8 * e2 + 15.0 / 32 * e4 - 525.0 / 1024 * e6 + 2205.0 / 4096 * e8);
    constexpr double E4 = c * (15.0 / 256 * e4 - 105.0 / 1024 * e6 + 2205.0 / 16384 * e8);
    constexpr double E6 = c * (-35.0 / 3072 * e6 + 315.0 / 12288 * e8);

    const double phi = breite * rho;
    const double G = E0 * phi + E2 * std::sin(2 * phi) + E4 * std::sin(4 * phi) + E6 * std::sin(6 * phi);
    const double t = std::tan(phi), t2 = t * t;
    const double cp = std::cos(phi);
    const double eta2 = e2 * cp * cp;
    const double Nr = c / std::sqrt(1 + eta2);
    const double l = (länge - 9) * rho;
    const double l2 = l * l;

    hochwert = k0 * G + (k0 * Nr * t * std::pow(cp, 2) / 2) * l2 +
               (k0 * Nr * t * std::pow(cp, 4) / 24) * (5 - t2 + 9 * eta2) * l2 * l2 +
               (k0 * Nr * t * std::pow(cp, 6) / 720) * (61 - 58 * t2 + t2 * t2) * l2 * l2 * l2;
    rechtswert = 500000 + k0 * Nr * cp * l + (k0 * Nr * std::pow(cp, 3) / 6) * (1 - t2 + eta2) * l2 * l +
                 (k0 * Nr * std::pow(cp, 5) / 120) * (5 - 18 * t2 + t2 * t2 + 14 * eta2 - 58 * t2 * eta2) * l2 * l2 * l;
}

void UTM32_Koordinaten(double länge, double breite) {
    double e, n;
    UTM32_Reihe(länge, breite, e, n);
    Shapeausgabe.UTM_Rechtswert = CLng(e);
    Shapeausgabe.UTM_Hochwert = CLng(n);
}
