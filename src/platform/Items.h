// Sequential item files as the program's own files are written: one value per item, a comma or a
// line end ends an item, strings in double quotes (which may hold commas), CRLF line ends.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

class ItemLeser {
public:
    ItemLeser() = default;
    explicit ItemLeser(std::string text) : text_(std::move(text)) {}
    // Opens a file (UTF-8 or Windows-1252); false when it cannot be read.
    bool Öffnen(const std::string& pfad);

    // Next item as text; false, with the target left as it was, when reading past the end of the
    // file or when a quoted item is cut off by the end of the file (so for every reader below). An item ends at a comma or a line end
    // (CR LF, LF or CR); blanks and tabs before it are skipped, and after an unquoted one dropped.
    // An item that begins with a double quote runs to the next double quote (commas and line ends
    // inside are kept), the quotes are removed and anything up to the next comma or line end is
    // passed over. An empty line is one empty item.
    bool Lesen(std::string& item);
    // Next item as number (the number value of its text; an item without a number reads as 0).
    bool Lesen(double& wert);
    bool Lesen(float& wert);
    // Whole numbers: halves to even, as a numeric read into an Integer does; clamped to the type.
    bool Lesen(int16_t& wert);
    bool Lesen(int32_t& wert);
    // Next item as number where a value that is no number is a read error too: false past the
    // end, for an item that is not one number as a whole (empty, letters, a lone sign, "12abc"),
    // for one that does not fit a Double, and for whole numbers outside the type's range (the
    // target is 0 then). The item is consumed either way.
    bool Zahl_Lesen(double& wert);
    bool Zahl_Lesen(float& wert);
    bool Zahl_Lesen(int16_t& wert);
    bool Zahl_Lesen(int32_t& wert);
    // Rest of the current line, unchanged (Line Input); false at the end of the file.
    bool Zeile_Lesen(std::string& zeile);
    bool Ende() const;

private:
    std::string text_;
    size_t pos_ = 0;
};

class ItemSchreiber {
public:
    // Items of one line: strings quoted, numbers bare; Zeilenende() ends the line with CRLF.
    ItemSchreiber& Text(std::string_view s);
    ItemSchreiber& Zahl(double x);
    ItemSchreiber& Zahl(float x);  // at most 7 significant digits
    template <std::integral T>
    ItemSchreiber& Zahl(T x) { return Ganzzahl(x); }
    ItemSchreiber& Ganzzahl(int64_t x);
    ItemSchreiber& Zeilenende();
    // A whole line as it stands (Print #), followed by CRLF.
    ItemSchreiber& Zeile(std::string_view s);
    const std::string& Inhalt() const { return text_; }
    // Writes the collected text (Windows-1252, or UTF-8 when that code page cannot hold it) so that
    // an existing file is only replaced once the new one is complete (Datei_Ersetzen).
    bool Speichern(const std::string& pfad) const;

private:
    void Trenner();
    std::string text_;
    bool zeilenAnfang_ = true;
};
