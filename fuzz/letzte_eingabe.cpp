// Last_Input.dat: every text read into the station record and the form is valid UTF-8, and the
// pattern values are finite. What a read gives, written again by the program's writer and read
// back, is the same record: the same texts (less the double quotes the writer leaves out) and the
// same pattern tables, and the same form where the file was in the form's minute format.
#include "Fuzzhilfe.h"
#include "input/Letzte_Eingabe.h"
#include "platform/Items.h"
#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

#include <array>
#include <vector>

namespace {

struct Gelesen {
    std::vector<std::string> texte;
    TAntennendiagramme diagramme;
    Eingabefelder form;
    bool gelungen = false;
};

Gelesen Lesen() {
    Funkstelle = {};
    Laufparameter = {};
    Antennendiagramme = {};
    Eingabesteuerung = {};
    Programmeinstellungen = {};
    fuzz::Rekorder().Texte.clear();
    Gelesen g;
    Letzte_Eingabe_Lesen(g.form);
    // a refusal shows a box (texts 162 and 163, or 164); the form is then not filled
    g.gelungen = fuzz::Rekorder().Texte.empty();
    for (const std::string* t : Eingabesatz_Felder(0)) g.texte.push_back(*t);
    g.diagramme = Antennendiagramme;
    return g;
}

std::string Ohne_Anführungszeichen(std::string s) {
    std::erase(s, '"');
    return s;
}

}  // namespace

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    static bool angelegt = (std::filesystem::create_directories(fuzz::Ordner() + "/Station_data"), true);
    (void)angelegt;
    fuzz::Schreiben(fuzz::Ordner() + "/Station_data/Last_Input.dat", data, size);
    // a copy of the input: the program writes the file again below
    fuzz::Schreiben(fuzz::Ordner() + "/Station_data/Last_Input.dat.gelesen", data, size);
    const Gelesen erst = Lesen();
    for (const std::string& t : erst.form.Texte) fuzz::Prüfen(Ist_Utf8(t), "form text is UTF-8");
    if (!erst.gelungen) return 0;
    for (const std::string& t : erst.texte) fuzz::Prüfen(Ist_Utf8(t), "record text is UTF-8");
    const bool horizontal = Funkstelle.Diagrammart_Horizontal[0] == "CAT", vertikal = Funkstelle.Diagrammart_Vertikal[0] == "CAT";
    for (float w : erst.diagramme.Katalogdiagramm_Horizontal) fuzz::Prüfen(std::isfinite(w), "pattern value finite");
    for (float w : erst.diagramme.Katalogdiagramm_Vertikal) fuzz::Prüfen(std::isfinite(w), "pattern value finite");

    // written by the program's writer in the form's settings (latitude first, seconds) and read back
    Letzte_Eingabe_Schreiben();
    fuzz::Prüfen(fuzz::Rekorder().Texte.empty(), "the record is written without a message");
    const Gelesen wieder = Lesen();
    fuzz::Prüfen(wieder.gelungen, "a written record reads back");
    fuzz::Prüfen(wieder.texte.size() == erst.texte.size(), "as many texts");
    bool mit_anführungszeichen = false;
    for (size_t i = 0; i < erst.texte.size(); ++i) {
        fuzz::Prüfen(wieder.texte[i] == Ohne_Anführungszeichen(erst.texte[i]), "a written text reads back the same");
        mit_anführungszeichen |= erst.texte[i].find('"') != std::string::npos;
    }
    if (horizontal)
        fuzz::Prüfen(wieder.diagramme.Katalogdiagramm_Horizontal == erst.diagramme.Katalogdiagramm_Horizontal,
                     "the horizontal pattern reads back the same");
    if (vertikal)
        fuzz::Prüfen(wieder.diagramme.Katalogdiagramm_Vertikal == erst.diagramme.Katalogdiagramm_Vertikal,
                     "the vertical pattern reads back the same");
    // the minute format the file was in: the item after the 32 texts and the order, in the text as
    // the reader sees it (without a byte-order mark, Windows-1252 made UTF-8)
    std::string format;
    {
        const std::optional<std::string> text = Textdatei_Lesen(fuzz::Ordner() + "/Station_data/Last_Input.dat.gelesen");
        fuzz::Prüfen(text.has_value(), "the file reads as text");
        ItemLeser l(*text);
        std::string item;
        for (int i = 0; i < 34 && l.Lesen(item); ++i) format = item;
    }
    if (!mit_anführungszeichen && Zahlwert(format) == 0)
        for (size_t k = 0; k < KASTEN_ANZAHL; ++k)
            fuzz::Prüfen(wieder.form.Texte[k] == erst.form.Texte[k], "the form is filled the same");
    return 0;
}
