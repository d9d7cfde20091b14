/*
 * Reads and writes text files of comma-separated items. The reader holds the whole file in memory
 * and moves one position forward, so item and line reads can be mixed and must follow the order of
 * the file. The writer collects its text in a buffer, placing commas itself, and touches the disk
 * only in Speichern.
 */
#include "platform/Items.h"

#include "platform/Textdatei.h"
#include "platform/Zahlen.h"

#include <cmath>
#include <limits>

bool ItemLeser::Öffnen(const std::string& pfad) {
    auto t = Textdatei_Lesen(pfad);
    if (!t) return false;
    text_ = std::move(*t);
    pos_ = 0;
    return true;
}

// Blanks after the last comma or line end still count as content: the next read succeeds with an
// empty item.
bool ItemLeser::Ende() const { return pos_ >= text_.size(); }

namespace {
bool Zeilenende(char c) { return c == '\r' || c == '\n'; }
}

// Takes one item and the single comma or line end behind it. From "a,b" x, 5 the first read gives
// a,b because quotes protect the comma and the x is dropped, and the second gives 5. A comma
// directly before a line end yields one more, empty item.
bool ItemLeser::Lesen(std::string& item) {
    // past the end the target stays as it is
    if (pos_ >= text_.size()) return false;
    // leading blanks are not part of an item
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '"') {
        size_t zu = text_.find('"', pos_ + 1);
        // A quote that is never closed uses up the rest of the file, and item keeps its old value.
        if (zu == std::string::npos) { pos_ = text_.size(); return false; }
        item.assign(text_, pos_ + 1, zu - pos_ - 1);
        pos_ = zu + 1;
        // anything up to the next comma or line end is dropped
        while (pos_ < text_.size() && text_[pos_] != ',' && !Zeilenende(text_[pos_])) ++pos_;
    } else {
        size_t a = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !Zeilenende(text_[pos_])) ++pos_;
        item.assign(text_, a, pos_ - a);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    }
    if (pos_ < text_.size()) {
        if (text_[pos_] == ',') {
            ++pos_;
        } else {
            // CR LF counts as one line end; stepping over the CR alone would produce an empty item
            // from the LF.
            if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
            ++pos_;
        }
    }
    return true;
}

bool ItemLeser::Lesen(double& wert) {
    std::string s;
    if (!Lesen(s)) return false;
    wert = Zahlwert(s);
    return true;
}

bool ItemLeser::Lesen(float& wert) {
    double d;
    if (!Lesen(d)) return false;
    // beyond a Single reads as 0, as a number beyond a Double does
    wert = std::fabs(d) > std::numeric_limits<float>::max() ? 0.0f : static_cast<float>(d);
    return true;
}

bool ItemLeser::Lesen(int16_t& wert) {
    double d;
    if (!Lesen(d)) return false;
    wert = CInt(d);
    return true;
}

bool ItemLeser::Lesen(int32_t& wert) {
    double d;
    if (!Lesen(d)) return false;
    wert = CLng(d);
    return true;
}

// Unlike Lesen, the Zahl_Lesen overloads report text that is not a number. The item is consumed
// even then, so a second call reads the next one.
bool ItemLeser::Zahl_Lesen(double& wert) {
    std::string s;
    if (!Lesen(s)) return false;
    return Ist_Zahl(s, wert);
}

bool ItemLeser::Zahl_Lesen(float& wert) {
    std::string s;
    if (!Lesen(s)) return false;
    // A rejected item leaves 0 in the target, whereas a failed read above leaves it untouched.
    wert = 0;
    double d;
    if (!Ist_Zahl(s, d)) return false;
    if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
    wert = static_cast<float>(d);
    return true;
}

namespace {
template <class T>
bool Ganzzahl_Prüfen(double d, T& wert) {
    // The range is checked after rounding, which by default sends halves to the even neighbour:
    // 2.5 gives 2, and for int16_t 32767.4 is accepted as 32767 while 32767.5 becomes 32768 and is
    // refused.
    double r = std::nearbyint(d);
    if (r < std::numeric_limits<T>::min() || r > std::numeric_limits<T>::max()) return false;
    wert = static_cast<T>(r);
    return true;
}
}  // namespace

bool ItemLeser::Zahl_Lesen(int16_t& wert) {
    std::string s;
    if (!Lesen(s)) return false;
    wert = 0;
    double d;
    return Ist_Zahl(s, d) && Ganzzahl_Prüfen(d, wert);
}

bool ItemLeser::Zahl_Lesen(int32_t& wert) {
    std::string s;
    if (!Lesen(s)) return false;
    wert = 0;
    double d;
    return Ist_Zahl(s, d) && Ganzzahl_Prüfen(d, wert);
}

// Starts at the current position, so after an item read it returns what is left of that line. An
// empty line succeeds with an empty text.
bool ItemLeser::Zeile_Lesen(std::string& zeile) {
    if (pos_ >= text_.size()) return false;
    size_t a = pos_;
    while (pos_ < text_.size() && !Zeilenende(text_[pos_])) ++pos_;
    zeile.assign(text_, a, pos_ - a);
    if (pos_ < text_.size()) {
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
    }
    return true;
}

// Must run before every field: it sets the comma except at the start of a line.
void ItemSchreiber::Trenner() {
    if (!zeilenAnfang_) text_ += ',';
    zeilenAnfang_ = false;
}

// Quotes inside s are not escaped and ItemLeser stops at the first one, so s must not contain any.
ItemSchreiber& ItemSchreiber::Text(std::string_view s) {
    Trenner();
    text_ += '"';
    text_ += s;
    text_ += '"';
    return *this;
}

ItemSchreiber& ItemSchreiber::Zahl(double x) {
    Trenner();
    text_ += Zahl_Text(x);
    return *this;
}

ItemSchreiber& ItemSchreiber::Zahl(float x) {
    Trenner();
    text_ += Zahl_Text(x);
    return *this;
}

ItemSchreiber& ItemSchreiber::Ganzzahl(int64_t x) {
    Trenner();
    text_ += std::to_string(x);
    return *this;
}

ItemSchreiber& ItemSchreiber::Zeilenende() {
    text_ += "\r\n";
    zeilenAnfang_ = true;
    return *this;
}

// Writes s raw, without quotes, on a line of its own, first closing a line that already holds
// fields.
ItemSchreiber& ItemSchreiber::Zeile(std::string_view s) {
    if (!zeilenAnfang_) Zeilenende();
    text_ += s;
    return Zeilenende();
}

bool ItemSchreiber::Speichern(const std::string& pfad) const { return Datei_Ersetzen(pfad, text_); }
