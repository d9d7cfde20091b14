// Fixtures of HCM Annex files, written from the position and field tables of the two formats: a
// 219-byte Annex 2A record with each field at its positions, and an Annex 2B transmitter line
// with each field at its number.
#pragma once

#include <map>
#include <set>
#include <string>

#include "input/Eingabeformular.h"

// One Annex 2A record: blanks with the given fields, each placed at its first position (1-based)
// and cut or padded to its width.
struct Satz2A {
    std::string frequenz = "150.0", einheit = "M", name = "Sender Nord";
    std::string l_grad = "081", l_ew = "W", l_min = "41", l_sek = "00";
    std::string b_grad = "41", b_ns = "N", b_min = "23", b_sek = "00";
    std::string höhe_msl = "250", leistung = "20.0", bezug = "E";
    std::string azimut = "", elevation = "", antennenhöhe = "30", hcm_h = "", hcm_v = "";

    std::string Bytes() const {
        std::string s(219, ' ');
        auto setzen = [&s](int von, int breite, const std::string& t, bool rechts = false) {
            std::string f = t.substr(0, static_cast<size_t>(breite));
            if (rechts) f = std::string(static_cast<size_t>(breite) - f.size(), ' ') + f;
            s.replace(static_cast<size_t>(von - 1), f.size(), f);
        };
        setzen(1, 11, frequenz, true);
        setzen(12, 1, einheit);
        setzen(29, 20, name);
        setzen(52, 3, l_grad);
        setzen(55, 1, l_ew);
        setzen(56, 2, l_min);
        setzen(58, 2, l_sek);
        setzen(60, 2, b_grad);
        setzen(62, 1, b_ns);
        setzen(63, 2, b_min);
        setzen(65, 2, b_sek);
        setzen(72, 4, höhe_msl, true);
        setzen(85, 6, leistung, true);
        setzen(91, 1, bezug);
        setzen(92, 5, azimut, true);
        setzen(97, 5, elevation, true);
        setzen(108, 4, antennenhöhe, true);
        setzen(112, 7, hcm_h);
        setzen(119, 7, hcm_v);
        return s;
    }
};

// One Annex 2B line: fields 0 to the last point's attenuation, the given ones set, the others empty.
struct Zeile2B {
    std::map<size_t, std::string> felder{
        {0, "TX"},      {1, "7250"},  {2, "M"},   {8, "Richtfunk Ost"}, {10, "081W410041N2300"},
        {11, "250"},    {31, "12.5"}, {33, "45"}, {34, "-1.5"},         {37, "2.25"},
        {38, "30"},     {44, "ABC"},  {45, "123"}, {48, "38.4"}};
    std::string Punkte = "0;0;90;10;180;20";  // fields 51 on; field 50 is their count
    int Punktzahl = 3;
    size_t Felder_Bis = 49;  // empty fields up to here before the count

    std::string Text() const {
        std::string s;
        for (size_t i = 0; i <= Felder_Bis; ++i) {
            if (i) s += ';';
            auto it = felder.find(i);
            if (it != felder.end()) s += it->second;
        }
        s += ";" + std::to_string(Punktzahl);
        if (!Punkte.empty()) s += ";" + Punkte;
        return s;
    }
};

// A form of plain values that also notes every box written.
class Notierendes_Formular : public Eingabefelder {
public:
    void Text_Setzen(Kasten k, const std::string& text) override {
        Gesetzt.insert(k);
        Eingabefelder::Text_Setzen(k, text);
    }
    std::set<Kasten> Gesetzt;
};
