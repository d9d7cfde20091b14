// Quor.ini: whatever the file holds, the settings read are within their values. An input whose
// first byte is odd chooses settings that the driver writes as a file of its own: each setting
// reads back as written, with no message.
#include "Fuzzhilfe.h"
#include "startup/Voreinstellungen.h"

// Runs one input in two modes: a built file is compared with soll setting by setting, while raw
// bytes only have to leave the four number settings within their ranges.
int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const bool gebaut = size > 0 && (data[0] & 1);
    size_t i = 1;
    // Gives 0 once the input is used up, so a short input still builds a complete file. Reading
    // starts at index 1 because byte 0 has already chosen the mode.
    auto byte = [&] { return i < size ? data[i++] : uint8_t(0); };
    TProgrammeinstellungen soll{};
    if (gebaut) {
        soll.Länge_Zuerst = byte() & 1;
        soll.Minuten_Dezimal = byte() & 1;
        // Only the lowest bit counts: a byte of 6 gives step 1, a byte of 7 gives step 3.
        soll.Pixelschritt = (byte() & 1) ? 3 : 1;
        soll.Bildformat = 1 + (byte() & 1);
        std::string datei;
        // The four numbers stand one to a line in this order, ahead of the colour rows; changing
        // the order here would break the comparison below.
        for (int16_t v : {soll.Länge_Zuerst, soll.Minuten_Dezimal, soll.Pixelschritt, soll.Bildformat})
            datei += std::to_string(v) + "\r\n";
        for (auto& zeile : soll.Farbtabelle) {
            for (int k = 0; k < 3; ++k) {
                zeile[k] = byte();
                // The comma goes before the second and third value only, giving a row such as
                // 12,0,255.
                datei += (k ? "," : "") + std::to_string(zeile[k]);
            }
            datei += "\r\n";
        }
        fuzz::Schreiben(fuzz::Ordner() + "/Quor.ini", reinterpret_cast<const uint8_t*>(datei.data()), datei.size());
    } else {
        fuzz::Schreiben(fuzz::Ordner() + "/Quor.ini", data, size);
    }
    // Clears what an earlier input left behind, so that old values cannot pass for ones read from
    // this file.
    Programmeinstellungen = {};
    Voreinstellungen_Lesen();
    const auto& e = Programmeinstellungen;
    fuzz::Prüfen(e.Länge_Zuerst == 0 || e.Länge_Zuerst == 1, "latitude/longitude order 0 or 1");
    fuzz::Prüfen(e.Minuten_Dezimal == 0 || e.Minuten_Dezimal == 1, "minutes format 0 or 1");
    fuzz::Prüfen(e.Pixelschritt == 1 || e.Pixelschritt == 3, "pixel step 1 or 3");
    fuzz::Prüfen(e.Bildformat == 1 || e.Bildformat == 2, "picture format 1 or 2");
    if (gebaut) {
        fuzz::Prüfen(fuzz::Rekorder().Texte.empty(), "a valid file is read without a message");
        fuzz::Prüfen(e.Länge_Zuerst == soll.Länge_Zuerst, "the coordinate order reads back");
        fuzz::Prüfen(e.Minuten_Dezimal == soll.Minuten_Dezimal, "the minute format reads back");
        fuzz::Prüfen(e.Pixelschritt == soll.Pixelschritt, "the pixel step reads back");
        fuzz::Prüfen(e.Bildformat == soll.Bildformat, "the picture format reads back");
        fuzz::Prüfen(std::memcmp(e.Farbtabelle, soll.Farbtabelle, sizeof soll.Farbtabelle) == 0, "the colours read back");
    }
    return 0;
}
