// Fixed-link model: transmission loss between isotropic antennas after ITU-R P.452-9 for 20 % of
// the time (free space with gaseous absorption, line of sight, sub-path diffraction, transhorizon
// with three-edge Deygout diffraction and troposcatter), and the power flux density at the cell.
// Everything works on the current Pfadprofil and station Laufparameter.Aktuelle_Funkstelle.
#pragma once

#include <cstdint>
#include <string_view>

// Path types of Pfad_Analyse. Constant texts, so that classifying a cell allocates nothing.
inline constexpr std::string_view PFAD_SICHT = "line-of-sight";
inline constexpr std::string_view PFAD_TEILBEUGUNG = "sub-path diffraction";
inline constexpr std::string_view PFAD_TRANSHORIZONT = "transhorizon";

// Median effective earth radius (1.4 x 6371 km) and the one for beta0 of the time, km.
inline constexpr double ERDRADIUS_MEDIAN = 8919.4;
inline constexpr double ERDRADIUS_BETA = 19133;

// Path type, water fraction omega (0..1), longest inland and land sections dlm, dtm (km; written
// only where they are computed, else left as they are), antenna heights above sea level hts, hrs
// (m), angular distance theta (mrad), and the distances of the two horizon points from their ends
// dlt, dlr (km).
void Pfad_Analyse(std::string_view& pfadtyp, double& omega, double& dlm, double& dtm, float& hts, float& hrs,
                  double& theta, double& dlt, double& dlr);

// Transmission loss Lbd (dB) of a diffraction path, interpolated between the two earth radii.
void Beugungsdämpfung(const double& dlm, const double& dtm, const double& rxLat, const float& hts, const float& hrs,
                      double& Lbd, const double& Lbfsg, const double& dlt, const double& dlr);

// Three-edge Deygout diffraction loss L (dB) for the effective earth radius ae (km).
void Deygout_Dämpfung(double& L, const float& hts, const float& hrs, const double& ae);

// Largest diffraction parameter nu between profile points start and ende and the index of its
// point. With no point found (an empty range) nu is -999.9 and kante is left as it is.
void Hauptkante_Suchen(double& nu, const int16_t& start, const float& hts, const int16_t& ende, const float& hrs,
                       const double& ae, int16_t& kante);

// Specific attenuation of dry air and of water vapour of density rho (g/m^3), dB/km, fG in GHz.
double Dämpfungsrate_Trockenluft(double fG);
double Dämpfungsrate_Wasserdampf(double fG, double rho);

// Transmission loss Lb (dB) of the current path; rxLat is the cell's latitude in degrees.
void Grunddämpfung_RiFu(double& Lb, const double& rxLat);

// Power flux density at the cell in dBW/m^2 from Pfadprofil.ERP_Richtung (EIRP towards the cell).
void Leistungsflussdichte_RiFu(float& pfd, const double& rxLat);

// Cells of the current pass for which the fixed-link model gave no finite value or failed with a
// run-time error. One count per thread, taken over in walk order like Tervold_Fehler.
struct TRiFu_Fehler {
    int32_t Anzahl_Zellen = 0;
};
inline thread_local TRiFu_Fehler RiFu_Fehler;
