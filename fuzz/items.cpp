// The item reader: every kind of read on any text; numbers read as numbers are finite and in
// their type; items written by the item writer read back as the same texts.
#include "Fuzzhilfe.h"
#include "platform/Items.h"

int fuzz::Eingabe(const uint8_t* data, size_t size) {
    fuzz::Umgebung();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> items;
    {
        ItemLeser l(text);
        std::string item;
        while (l.Lesen(item)) items.push_back(item);
    }
    {
        ItemLeser l(text);
        for (int i = 0; !l.Ende() && i < 4096; ++i) {
            double d;
            float f;
            int16_t s;
            int32_t g;
            std::string z;
            switch (i % 9) {
            case 0: if (l.Zahl_Lesen(d)) fuzz::Prüfen(std::isfinite(d), "double read finite"); break;
            case 1: if (l.Zahl_Lesen(f)) fuzz::Prüfen(std::isfinite(f), "single read finite"); break;
            case 2: l.Zahl_Lesen(s); break;
            case 3: l.Zahl_Lesen(g); break;
            case 4: l.Lesen(d); break;
            case 5: l.Lesen(f); break;
            case 6: l.Lesen(s); break;
            case 7: l.Lesen(g); break;
            default: l.Zeile_Lesen(z); break;
            }
        }
    }
    // write and read: texts without a double quote (the format has no escape for one)
    ItemSchreiber s;
    std::vector<std::string> geschrieben;
    for (const std::string& item : items) {
        if (item.find('"') != std::string::npos) continue;
        s.Text(item).Zeilenende();
        geschrieben.push_back(item);
    }
    ItemLeser l(s.Inhalt());
    for (const std::string& erwartet : geschrieben) {
        std::string item;
        fuzz::Prüfen(l.Lesen(item), "written item reads back");
        fuzz::Prüfen(item == erwartet, "written item reads back the same");
    }
    return 0;
}
