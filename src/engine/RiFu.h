// Fixed-link model: transmission loss between isotropic antennas after ITU-R P.452-9 for 20 % of
// the time (free space with gaseous absorption, line of sight, sub-path diffraction, transhorizon
// with three-edge Deygout diffraction and troposcatter), and the power flux density at the cell.
// Each procedure takes its inputs as arguments (a TRiFu_Eingaben of the pass and the cell's path);
// the forms without them work on the current Pfadprofil and station Laufparameter.Aktuelle_Funkstelle.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Zellfehler.h"
#include "engine/Pfadprofil.h"

// The model's inputs that stay the same for every cell of a pass: the station's and the run's
// values, each with its unit. A pass builds it once when it starts (TDurchgangskontext) and nothing
// writes it while the pass runs, so the worker threads read one record side by side; what changes
// from cell to cell is only the path (each thread's own TPfadprofil) and the cell's latitude.
struct TRiFu_Eingaben {
    int32_t Frequenz_MHz = 0;           // f, whole MHz, positive
    double Sendeantennenhöhe_m = 0;     // transmitting antenna above ground
    double Empfangsantennenhöhe_m = 0;  // receiving antenna above ground
    double Breite_Dezimal_Grad = 0;     // the station's latitude, degrees
};

// The inputs of station p and the current run from the shared records (zeros for a p that is no
// station index).
TRiFu_Eingaben RiFu_Eingaben_Von(int16_t p);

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
void Pfad_Analyse(const TRiFu_Eingaben& e, const TPfadprofil& pfad, std::string_view& pfadtyp, double& omega,
                  double& dlm, double& dtm, float& hts, float& hrs, double& theta, double& dlt, double& dlr);

// Transmission loss Lbd (dB) of a diffraction path, interpolated between the two earth radii.
void Beugungsdämpfung(const double& dlm, const double& dtm, const double& rxLat, const float& hts, const float& hrs,
                      double& Lbd, const double& Lbfsg, const double& dlt, const double& dlr);
void Beugungsdämpfung(const TRiFu_Eingaben& e, const TPfadprofil& pfad, double dlm, double dtm, double rxLat,
                      float hts, float hrs, double& Lbd, double Lbfsg, double dlt, double dlr);

// Three-edge Deygout diffraction loss L (dB) for the effective earth radius ae (km).
void Deygout_Dämpfung(double& L, const float& hts, const float& hrs, const double& ae);

// Largest diffraction parameter nu between profile points start and ende and the index of its
// point. With no point found (an empty range) nu is -999.9 and kante is left as it is.
void Hauptkante_Suchen(double& nu, const int16_t& start, const float& hts, const int16_t& ende, const float& hrs,
                       const double& ae, int16_t& kante);

// Specific attenuation of dry air and of water vapour of density rho (g/m^3), dB/km, fG in GHz.
double Dämpfungsrate_Trockenluft(double fG);
double Dämpfungsrate_Wasserdampf(double fG, double rho);

// Transmission loss Lb (dB) of the path; rxLat is the cell's latitude in degrees.
void Grunddämpfung_RiFu(double& Lb, const double& rxLat);
void Grunddämpfung_RiFu(const TRiFu_Eingaben& e, const TPfadprofil& pfad, double& Lb, double rxLat);

// Power flux density at the cell in dBW/m^2 from the path's ERP_Richtung (EIRP towards the cell).
void Leistungsflussdichte_RiFu(float& pfd, const double& rxLat);

// The model's core: the power flux density as above for inputs `e` and path `pfad`. Writes pfd and
// returns Zellfehler::Keiner when the value is a finite number; otherwise leaves pfd as it was
// and returns Zellfehler::Laufzeitfehler. Reads no record.
Zellfehler Leistungsflussdichte_RiFu_Kern(const TRiFu_Eingaben& e, const TPfadprofil& pfad, double rxLat,
                                           float& pfd);

// Cells of the current pass for which the fixed-link model gave no finite value or failed with a
// run-time error (the pass counts them). One count per thread, taken over in walk order like Tervold_Fehler.
struct TRiFu_Fehler {
    int32_t Anzahl_Zellen = 0;
};
inline thread_local TRiFu_Fehler RiFu_Fehler;
