// Text files: read as UTF-8 when valid, else as Windows-1252; written as Windows-1252 with CRLF
// when that code page holds the whole text, else whole in UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Windows-1252 bytes to UTF-8. Bytes with no Windows-1252 character (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become U+FFFD; control characters are kept as they are.
std::string Cp1252_Zu_Utf8(std::string_view bytes);
// UTF-8 to Windows-1252; characters that Windows-1252 lacks (and broken UTF-8) become '?'.
std::string Utf8_Zu_Cp1252(std::string_view utf8);
// The same into `ziel`, which keeps its room (nothing is taken from the heap once it has enough).
void Utf8_Zu_Cp1252(std::string_view utf8, std::string& ziel);
bool Ist_Utf8(std::string_view bytes);
// Characters of a UTF-8 text, and its first n characters.
size_t Zeichenzahl(const std::string& text);
std::string Zeichen_Links(const std::string& text, size_t n);
// True when the text is valid UTF-8 and Windows-1252 has a character for each of its characters.
bool In_Cp1252_Darstellbar(std::string_view utf8);
// The bytes of a text file of the program: Windows-1252 when it holds the whole text and its
// bytes read back as that code page (they are not valid UTF-8 of other characters and do not
// begin with a UTF-8 byte order mark); else the UTF-8 text itself, behind a byte order mark when
// it begins with one, so that a name in another script comes back as it was (the reader takes
// valid UTF-8 as such and drops a leading mark).
std::string Textdatei_Bytes(std::string_view utf8);

// Whole file as UTF-8 text: taken as it is when it is valid UTF-8 (a UTF-8 byte order mark is
// dropped), else decoded as Windows-1252, so that any bytes give a text; nullopt when the file
// cannot be read or is larger than any file of the program can be (TEXTDATEI_HÖCHSTGRÖSSE, or
// the limit a reader gives for a file that grows with the user's data), so that a huge file gets
// the reader's own message instead of taking all memory.
inline constexpr std::uintmax_t TEXTDATEI_HÖCHSTGRÖSSE = 16u << 20;
std::optional<std::string> Textdatei_Lesen(const std::string& pfad,
                                           std::uintmax_t höchstgröße = TEXTDATEI_HÖCHSTGRÖSSE);
// The same for a plain file open for reading, read from its start.
std::optional<std::string> Textdatei_Lesen(int fd, std::uintmax_t höchstgröße);
// The lines of a text: CRLF, LF and a lone CR end a line; a last line without an end counts.
std::vector<std::string> Zeilen(std::string_view text);

// Writes UTF-8 text as Textdatei_Bytes gives it; line ends are written as given (the item writer
// makes CRLF, Mit_CRLF turns lone LF and CR into CRLF).
// Datei_Ersetzen is the one way the program rewrites a file: it creates a new temporary file under
// a name of its own in the target's folder (never an existing file or link), writes it, flushes it
// to the disk and renames it over the target, so the file is always either the old or the new one
// and a leftover temporary file is never read. A target reached through a link is rewritten where
// it lies and the link stays. The temporary file is locked while it exists; the temporaries of
// the same target that no one holds (left by a killed rewrite) are removed first, those of a
// rewrite another instance is doing at the moment are not. False when the file could not be
// replaced; `angelegt` then tells whether the temporary file could be created at all.
std::string Mit_CRLF(std::string_view text);
bool Datei_Ersetzen(const std::string& pfad, std::string_view utf8_inhalt, bool* angelegt = nullptr);

// Result files of a run (corner file, values files, shapefiles, pictures): never written through a
// link in the last piece of their path (a link to a folder above them is followed as usual).
// Ergebnisdatei_Ersetzen writes whole bytes as Datei_Ersetzen does (a temporary file renamed over
// the target, which replaces a link of that name), without waiting for the disk: a killed program
// leaves the old file or the new one. Ergebnisdatei_Anlegen makes the file that a pass writes as
// it goes: whatever had the name is removed first, the new file is created exclusively; returns
// the descriptor or -1. Ergebnisdatei_Öffnen opens an existing one again (-1 for a link).
bool Ergebnisdatei_Ersetzen(const std::string& pfad, std::string_view bytes, bool* angelegt = nullptr);
int Ergebnisdatei_Anlegen(const std::string& pfad, bool auch_lesen);
int Ergebnisdatei_Öffnen(const std::string& pfad, bool schreiben);
// Removes a result file or a link of its name (a link's target is left alone); no file is no fault.
void Ergebnisdatei_Entfernen(const std::string& pfad);
// Creates a new file for writing whose name is `vorsilbe` followed by random characters, never
// opening an existing file or link (another name is tried); the file gets the mode of every file
// the program makes (0666 less the umask). The file descriptor, or -1 (errno set) when no file
// could be made; `pfad` is the name taken.
int Neue_Datei_Anlegen(const std::string& vorsilbe, std::string& pfad);
