// The values file of a pass (Quor.dat) as the tests read it back: one cell a line,
// "latitude,longitude,value" and CR LF, in walk order.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Testzahlen.h"

struct Wertezeile {
    double breite, länge;
    float wert;  // a Single in the file, read as one
};

// Every line of the file; a line of another form is a test failure and ends the reading.
inline std::vector<Wertezeile> Wertedatei_Lesen(const std::string& pfad) {
    std::vector<Wertezeile> z;
    std::ifstream d(pfad, std::ios::binary);
    std::string s;
    while (std::getline(d, s)) {
        const std::string_view zeile = std::string_view(s).substr(0, s.empty() ? 0 : s.size() - 1);
        double teile[3];
        if (s.empty() || s.back() != '\r' || !Zahlen_Der_Zeile(zeile, ',', 3, teile)) {
            ADD_FAILURE() << "line " << z.size() << ": " << s;
            break;
        }
        z.push_back(Wertezeile{teile[0], teile[1], Lies_Float(zeile.substr(zeile.rfind(',') + 1))});
    }
    return z;
}
