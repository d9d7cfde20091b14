// What the station commit and the last-input load see of the input form: its boxes by name, the
// six pattern options, and the few things they do to the controls. The window implements it on
// its widgets (every text set runs that box's Change check, every option selected its click
// handling); Eingabefelder holds plain texts for code that runs without a window.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The text boxes and drop-down lists of the form. Each has one row in Kastentabelle.
// (The boxes with a check of their own come first.)
enum class Kasten {
    Fst_Name, Deg1, NSEW1, Min1, Sec1, Deg2, NSEW2, Min2, Sec2,
    TxAh, RxAh, MSL, TxF, TxLstg, TxLD, KaDä, AntGW, BezA,
    TimeI, ErsteE, ZweiteE, DritteE, SetLE,
    HCMH, HCMV, AziE, EleE,
    KatH, KatV, BerMA,
};
inline constexpr size_t KASTEN_ANZAHL = static_cast<size_t>(Kasten::BerMA) + 1;

// What the form does with a box, one row per box in the order of the form's tab chain.
struct TKastenzeile {
    Kasten Wert;
    const char* Name;        // the control's object name
    bool Prüfen;             // checked box by box while typing and on leaving (Eingabeprüfung.h)
    bool Verlassen;          // with a default and a check when the focus leaves it
    bool Enterkette;         // Enter goes on to the next such box (the pattern boxes and the model
                             // list have their own successors)
    bool Leeren;             // emptied when the map display is left (Eingabe::Felder_Leeren)
    enum Geltung { Station, Lauf, Sonst } Gilt;  // a value of each station (emptied for the next one),
                             // of the run (fixed by the first station), or neither
};
extern const std::array<TKastenzeile, KASTEN_ANZAHL> Kastentabelle;
// The row of a box.
const TKastenzeile& Kastenzeile(Kasten k);

enum class Option { AHR, AHHCM, AHKat, AVR, AVHCM, AVKat };
inline constexpr size_t OPTION_ANZAHL = static_cast<size_t>(Option::AVKat) + 1;

// The control name as the form spells it ("KaDä", "AHKat").
const char* Kastenname(Kasten k);
const char* Optionsname(Option o);

class Eingabeformular {
public:
    virtual ~Eingabeformular() = default;
    virtual std::string Text(Kasten k) const = 0;
    // Writes the text; the box's own check may change it, so callers read it back.
    virtual void Text_Setzen(Kasten k, const std::string& text) = 0;
    virtual bool Gewählt(Option o) const = 0;
    // Selects the option (the others of its plane are no longer selected) with its click handling.
    virtual void Wählen(Option o) = 0;
    // The focus goes to the box when it can take it.
    virtual void Fokus_Setzen(Kasten k) = 0;
    virtual void Sichtbar_Setzen(Kasten k, bool sichtbar) = 0;
    virtual void Freigeben(Kasten k, bool frei) = 0;
};

// The form as plain values: texts are kept as written, options only switch within their plane.
class Eingabefelder : public Eingabeformular {
public:
    Eingabefelder();
    std::string Text(Kasten k) const override { return Texte[Nr(k)]; }
    void Text_Setzen(Kasten k, const std::string& text) override { Texte[Nr(k)] = text; }
    bool Gewählt(Option o) const override { return Optionen[static_cast<size_t>(o)]; }
    void Wählen(Option o) override;
    void Fokus_Setzen(Kasten k) override { Fokus = k; }
    void Sichtbar_Setzen(Kasten k, bool sichtbar) override { Sichtbar[Nr(k)] = sichtbar; }
    void Freigeben(Kasten k, bool frei) override { Frei[Nr(k)] = frei; }

    std::string& operator[](Kasten k) { return Texte[Nr(k)]; }

    std::array<std::string, KASTEN_ANZAHL> Texte;
    std::array<bool, OPTION_ANZAHL> Optionen{};
    std::array<bool, KASTEN_ANZAHL> Sichtbar{};
    std::array<bool, KASTEN_ANZAHL> Frei{};
    std::optional<Kasten> Fokus;

private:
    static size_t Nr(Kasten k) { return static_cast<size_t>(k); }
};
