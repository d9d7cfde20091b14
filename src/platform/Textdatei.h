// Text files: read as UTF-8 when valid, else as Windows-1252; written as Windows-1252 with CRLF.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Windows-1252 bytes to UTF-8. Bytes with no Windows-1252 character (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become U+FFFD.
std::string Cp1252_Zu_Utf8(std::string_view bytes);
// UTF-8 to Windows-1252; characters that Windows-1252 lacks (and broken UTF-8) become '?'.
std::string Utf8_Zu_Cp1252(std::string_view utf8);
bool Ist_Utf8(std::string_view bytes);

// Whole file as UTF-8 text (a UTF-8 byte order mark is dropped); nullopt when it cannot be read.
std::optional<std::string> Textdatei_Lesen(const std::string& pfad);
// The lines of a text: CRLF, LF and a lone CR end a line; a last line without an end counts.
std::vector<std::string> Zeilen(std::string_view text);

// Writes UTF-8 text as Windows-1252. Line ends inside text are written as given; Zeile_Schreiben
// appends CRLF. Datei_Ersetzen writes to a temporary file beside the target and renames it over
// the target, so the file is always either the old or the new one.
bool Datei_Ersetzen(const std::string& pfad, std::string_view utf8_inhalt);
