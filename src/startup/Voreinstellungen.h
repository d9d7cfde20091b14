// The settings file Quor.ini in the current folder: coordinate order, minute format, computation
// step, picture format and the 21 colour rows.
#pragma once

#include <cstdint>

#include "common/Records.h"

// Reads Quor.ini; when it cannot be opened or read to its end: message, then Werkseinstellungen.
void Voreinstellungen_Lesen();
// Writes the settings to Quor.ini (25 lines, CRLF), replacing the file only once the new one is
// complete. A failure is reported; the settings in memory stay.
void Voreinstellungen_Speichern();
// Factory values (the colour rows from Farbzeile::Ungenutzt on keep theirs), then Voreinstellungen_Speichern.
void Werkseinstellungen();

// A run file fixes latitude first and degrees/minutes/seconds for its run only: memory gets 0 and
// 0, while a later save writes the order and format the file had, until the user chooses them
// again (Länge_Zuerst_Wählen, Minuten_Dezimal_Wählen, Werkseinstellungen).
void Koordinatenformat_Für_Lauf_Setzen();
// The user's choices in the settings dialog.
void Länge_Zuerst_Wählen(int16_t wert);
void Minuten_Dezimal_Wählen(int16_t wert);

// Factory colour of the rows 0..13 (red, green, blue).
extern const uint8_t Werksfarben[Farbzeile::Mit_Werksfarbe][3];
