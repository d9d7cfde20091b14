#include "catalogue/Anlagekoordinaten.h"

#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/Utf8.h"
#include "common/Records.h"

namespace {

struct Koordinatenfeld {
    size_t grad, gradbreite, halbkugel, minuten, sekunden;  // 0-based positions in the 15 characters
    int meldung;                                            // text when the degrees are blank
};
constexpr Koordinatenfeld LÄNGE{0, 3, 3, 4, 6, 466};
constexpr Koordinatenfeld BREITE{8, 2, 10, 11, 13, 465};

struct Gruppe {
    Kasten grad, halbkugel, minuten, sekunden;
};
constexpr Gruppe ERSTE{Kasten::Deg1, Kasten::NSEW1, Kasten::Min1, Kasten::Sec1};
constexpr Gruppe ZWEITE{Kasten::Deg2, Kasten::NSEW2, Kasten::Min2, Kasten::Sec2};

bool Gruppe_Füllen(Eingabeformular& form, const std::string& text, const Koordinatenfeld& k, const Gruppe& g) {
    const std::string grad = text.substr(k.grad, k.gradbreite);
    if (grad.find_first_not_of(' ') == std::string::npos) {
        Meldung(Sprachtexte[k.meldung]);
        return false;
    }
    form.Text_Setzen(g.grad, grad);
    form.Text_Setzen(g.halbkugel, text.substr(k.halbkugel, 1));
    const std::string minuten = text.substr(k.minuten, 2), sekunden = text.substr(k.sekunden, 2);
    if (Programmeinstellungen.Minuten_Dezimal == 0) {
        form.Text_Setzen(g.minuten, minuten);
        form.Text_Setzen(g.sekunden, sekunden);
    } else {
        form.Text_Setzen(g.minuten, Format(Zahlwert(minuten) + Zahlwert(sekunden) / 60, "00.00"));
    }
    return true;
}

}  // namespace

bool Anlagekoordinaten_Füllen(Eingabeformular& form, const std::string& text) {
    // one position per character: a character outside ASCII (however many bytes it takes) is no
    // digit or letter of the field and stands as '?'
    std::string t;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) t += c;
        else if (!Utf8_Folgebyte(c)) t += '?';
    }
    if (t.size() < 15) t.resize(15, ' ');
    const bool breite_zuerst = Programmeinstellungen.Länge_Zuerst == 0;
    const Koordinatenfeld& erste = breite_zuerst ? BREITE : LÄNGE;
    const Koordinatenfeld& zweite = breite_zuerst ? LÄNGE : BREITE;
    if (!Gruppe_Füllen(form, t, erste, ERSTE) || !Gruppe_Füllen(form, t, zweite, ZWEITE)) return false;
    Eingabesteuerung.Koordinatenformat_Gespeichert = Programmeinstellungen.Minuten_Dezimal;
    return true;
}
