// The entry points the catalogues offer the other windows: the antenna and station catalogues and
// the file picker.
// Each is implemented by the window's own file. A window of a subsystem above the catalogues
// includes this header, never the window's own; the input form below them reaches these only
// through input/ui/Eingabeanschluss.h.
#pragma once

#include <cstdint>

class QWidget;

// The antenna catalogue window, shown without waiting; its list is rebuilt at every activation.
void Antennenkatalog_Zeigen();
// The station catalogue window, shown without waiting; every showing rebuilds its list.
void Funkstellen_K_Zeigen();
QWidget* Funkstellen_K_Fenster();  // created on first use

// The file picker's modes; each has its caption, its prompt and its reader.
enum class Dateiauswahl_Modus : int16_t { Antennendatei, Anlage2A, Anlage2B };
// Shows the file picker without waiting (loading it when needed) in that mode.
void Antennen_FN_Zeigen(Dateiauswahl_Modus modus);
