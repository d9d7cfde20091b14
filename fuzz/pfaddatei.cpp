// Quor.pat: the reader makes the folders the file names; any outside the private folder are
// refused here as a locked folder would be, so the run touches nothing else.
#include "Fuzzhilfe.h"
#include "platform/Textdatei.h"
#include "startup/Pfaddatei.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    fuzz::Fremde_Ordner_Verweigern = true;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(fuzz::Ordner(), ec))
        std::filesystem::remove_all(e.path(), ec);
    fuzz::Schreiben(fuzz::Ordner() + "/Quor.pat", data, size);
    Pfade = {};
    if (Pfaddatei_Lesen())
        for (const std::string* p : {&Pfade.Datenpfad, &Pfade.Bildpfad, &Pfade.Ergebnispfad}) {
            fuzz::Prüfen(Ist_Utf8(*p), "folder text is UTF-8");
            fuzz::Prüfen(p->find('\\') == std::string::npos, "folder text uses /");
        }
    Pfade = {};
    return 0;
}
