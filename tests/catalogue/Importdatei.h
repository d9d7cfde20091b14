// An antenna pattern file as the import reads it: a NAME and a FREQUENCY line, any lines up to
// "HORIZONTAL 360", the 360 lines of that plane, "VERTICAL 360" and the 360 lines of the other.
#pragma once

#include <string>
#include <vector>

// `h` and `v` give the 360 lines of each plane ("<angle> <attenuation>").
inline std::string Importdatei(const std::vector<std::string>& h, const std::vector<std::string>& v,
                               const std::string& kopf = "NAME Yagi 5.\r\nFREQUENCY 450\r\n",
                               const std::string& hkopf = "HORIZONTAL 360", const std::string& vkopf = "VERTICAL 360") {
    std::string s = kopf + "MAKER irgendwer\r\nGAIN 11.5 dBd\r\n" + hkopf + "\r\n";
    for (const auto& z : h) s += z + "\r\n";
    s += vkopf + "\r\n";
    for (const auto& z : v) s += z + "\r\n";
    return s + "END\r\n";
}

// The 360 lines of a plane from whole-degree texts: "<degree> <wert(degree)>".
template <class Wert>
std::vector<std::string> Importebene(Wert wert) {
    std::vector<std::string> z;
    for (int g = 0; g < 360; ++g) z.push_back(std::to_string(g) + " " + std::string(wert(g)));
    return z;
}
