// Text decoding: any bytes decode to valid UTF-8; UTF-8 that Windows-1252 can hold survives the
// trip there and back; the file reader and the line splitter agree with the decoder.
#include "Fuzzhilfe.h"
#include "platform/Textdatei.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::Prüfen(Ist_Utf8(Cp1252_Zu_Utf8(bytes)), "decoded Windows-1252 is UTF-8");
    if (Ist_Utf8(bytes) && In_Cp1252_Darstellbar(bytes))
        fuzz::Prüfen(Cp1252_Zu_Utf8(Utf8_Zu_Cp1252(bytes)) == bytes, "UTF-8 through Windows-1252 and back");
    const std::string pfad = fuzz::Ordner() + "/text.txt";
    fuzz::Schreiben(pfad, data, size);
    const std::optional<std::string> t = Textdatei_Lesen(pfad);
    fuzz::Prüfen(t.has_value(), "a readable file reads");
    fuzz::Prüfen(Ist_Utf8(*t), "file text is UTF-8");
    for (const std::string& z : Zeilen(*t)) fuzz::Prüfen(z.find_first_of("\r\n") == std::string::npos, "line without line end");
    return 0;
}
