#include "catalogue/Antennenbild.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>

#include "platform/Items.h"
#include "platform/Systemfehler.h"
#include "platform/Zahlen.h"
#include "common/Helfer.h"

namespace {

int32_t Gerundet(double x) { return static_cast<int32_t>(std::nearbyint(x)); }  // halves to even
int32_t Abgerundet(double x) { return static_cast<int32_t>(std::floor(x)); }

}  // namespace

Diagrammmaße Diagramm_Maße(double W, double H) {
    Diagrammmaße m;
    m.Mx = Gerundet(W / 2);
    m.My = Gerundet(0.45 * H);
    m.R = Gerundet(0.3 * W);
    if (0.37 * H < m.R) m.R = Gerundet(0.37 * H);
    return m;
}

float Diagramm_Maximum(const std::array<float, 3600>& A) {
    float amax = 0;
    for (float a : A)
        if (a > amax) amax = a;
    return amax;
}

int16_t Skalenende(float Amax) {
    if (Amax < 44) return 43;
    if (Amax < 54) return 53;
    if (Amax < 64) return 63;
    if (Amax < 74) return 73;
    return 83;
}

double Ringradius(const Diagrammmaße& m, int16_t S, double a) { return m.R * (S - a) / S; }

double Gezeichnete_Dämpfung(float wert, int16_t S) {
    const double a = std::isnan(wert) ? 0.0 : static_cast<double>(wert);
    return std::clamp(a, -19.0 * S, S - 1.0);
}

void Diagrammpunkte(const std::array<float, 3600>& A, const Diagrammmaße& m, int16_t S,
                    std::array<Kurvenpunkt, 3600>& P) {
    const double R = m.R;
    P[0] = {m.Mx, Gerundet(m.My - (S - Gezeichnete_Dämpfung(A[0], S)) * (R / S))};
    for (int i = 1; i < 3600; ++i) {
        const double theta = i / 10.0;
        const double a = Gezeichnete_Dämpfung(A[i], S);
        P[i] = {m.Mx + Abgerundet(Sin_Grad(theta) * R / S * (S - a)), m.My - Abgerundet(R * Cos_Grad(theta) / S * (S - a))};
    }
}

Diagrammlesung Diagrammdatei_Lesen(const std::string& pfad, std::array<float, 3600>& A, std::string& grund) {
    ItemLeser leser;
    errno = 0;
    if (pfad.empty() || !leser.Öffnen(pfad)) {
        int fehler = pfad.empty() ? ENOENT : errno;
        if (fehler == 0) {
            // refused without a system error: a folder, or a file larger than any catalogue file
            std::error_code ec;
            fehler = std::filesystem::is_directory(pfad, ec) ? EISDIR : std::filesystem::exists(pfad, ec) ? EFBIG : ENOENT;
        }
        grund = Systemfehler_Text(fehler);
        return Diagrammlesung::Nicht_Zu_Öffnen;
    }
    std::array<float, 3600> neu{};
    for (size_t i = 0; i < neu.size(); ++i) {
        if (leser.Ende()) {
            grund = "Die Datei endet nach " + std::to_string(i) + " von 3600 Werten.";
            return Diagrammlesung::Nicht_Zu_Lesen;
        }
        if (!leser.Zahl_Lesen(neu[i])) {
            grund = "Der " + std::to_string(i + 1) + ". Wert ist keine Zahl.";
            return Diagrammlesung::Nicht_Zu_Lesen;
        }
    }
    A = neu;
    return Diagrammlesung::Gelesen;
}
