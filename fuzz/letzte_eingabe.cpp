// Last_Input.dat: every text put into the form is valid UTF-8.
#include "Fuzzhilfe.h"
#include "input/Letzte_Eingabe.h"
#include "platform/Textdatei.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    static bool angelegt = (std::filesystem::create_directories(fuzz::Ordner() + "/Station_data"), true);
    (void)angelegt;
    fuzz::Schreiben(fuzz::Ordner() + "/Station_data/Last_Input.dat", data, size);
    Eingabesteuerung = {};
    Laufparameter = {};
    Eingabefelder form;
    Letzte_Eingabe_Lesen(form);
    for (const std::string& t : form.Texte) fuzz::Prüfen(Ist_Utf8(t), "form text is UTF-8");
    return 0;
}
