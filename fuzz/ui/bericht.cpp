// The report template Quor.dotx (Bericht_Erstellen): any bytes as the template either make a
// report, a package that holds the picture's own bytes and the document's content type, or leave
// the former report as it was, with no temporary file left beside it.
#include "Fensterhilfe.h"
#include "display/ui/Berichtsdokument.h"

#include <zip.h>

namespace {

std::string Lesen(const std::string& pfad) {
    std::string s;
    if (FILE* f = std::fopen(pfad.c_str(), "rb")) {
        char b[4096];
        for (size_t n; (n = std::fread(b, 1, sizeof b, f)) > 0;) s.append(b, n);
        std::fclose(f);
    }
    return s;
}

// The part of the package, read with its size checked here; nullopt when it is not there.
std::optional<std::string> Teil(zip_t* z, const char* name) {
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > (64u << 20)) return std::nullopt;
    zip_file_t* f = zip_fopen(z, name, 0);
    if (!f) return std::nullopt;
    std::string s(st.size, '\0');
    const bool ganz = st.size == 0 || zip_fread(f, s.data(), st.size) == zip_int64_t(st.size);
    zip_fclose(f);
    return ganz ? std::optional<std::string>(s) : std::nullopt;
}

}  // namespace

void fuzz::Fenster_Einrichten() {
    QImage bild(7, 5, QImage::Format_RGB32);
    bild.fill(qRgb(10, 200, 30));
    if (!bild.save(QString::fromStdString(fuzz::Ordner() + "/Quor.BMP"), "BMP")) std::abort();
}

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string vorlage = fuzz::Ordner() + "/Quor.dotx", ziel = fuzz::Ordner() + "/Quor.docx",
                      bild = fuzz::Ordner() + "/Quor.BMP";
    fuzz::Schreiben(vorlage, data, size);
    const std::string alt = "alter Bericht";
    fuzz::Schreiben(ziel, reinterpret_cast<const uint8_t*>(alt.data()), alt.size());
    const bool gemacht = Bericht_Erstellen(vorlage, ziel, bild);
    fuzz::Prüfen(!std::filesystem::exists(ziel + ".tmp"), "no temporary file is left");
    if (!gemacht) {
        fuzz::Prüfen(Lesen(ziel) == alt, "a failed report leaves the former one");
        return 0;
    }
    int fehler = 0;
    zip_t* z = zip_open(ziel.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
    fuzz::Prüfen(z != nullptr, "the report is a package");
    const auto typen = Teil(z, "[Content_Types].xml");
    fuzz::Prüfen(typen && typen->find(DOKUMENT_HAUPTTEIL) != std::string::npos, "the main part is a document");
    bool mit_bild = false;
    const std::string bmp = Lesen(bild);
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        const char* name = zip_get_name(z, zip_uint64_t(i), 0);
        if (name && std::strstr(name, "media/Quor_Karte") && Teil(z, name) == bmp) mit_bild = true;
    }
    zip_discard(z);
    fuzz::Prüfen(mit_bild, "the report holds the picture's bytes");
    return 0;
}
