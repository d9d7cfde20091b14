// Checks of the shipped German language file data/Language.dat, read as raw bytes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Texts are addressed by line, counted from 0, so the valid indexes run from 0 to 498.
constexpr int Anzahl_Texte = 499;

// A missing file is reported but does not end the test, since ASSERT cannot be used in a function
// that returns a value. Callers then get an empty text and must check the size before they index.
std::string Dateiinhalt() {
    // Binary mode keeps CR and LF as they are in the file. The path starts at the source folder,
    // so the working folder of the test run does not matter.
    std::ifstream datei(QUOR_SOURCE_DIR "/data/Language.dat", std::ios::binary);
    EXPECT_TRUE(datei.is_open()) << "data/Language.dat fehlt";
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The texts as the lines between CR LF pairs; a text after the last CR LF is kept too,
// so a missing final line end shows up as one text too many.
std::vector<std::string> Texte() {
    const std::string inhalt = Dateiinhalt();
    std::vector<std::string> texte;
    size_t anfang = 0;
    // An empty line gives an empty text, which keeps index and line number in step: "a", CR LF, CR
    // LF, "b" becomes "a", "", "b".
    for (size_t pos; (pos = inhalt.find("\r\n", anfang)) != std::string::npos; anfang = pos + 2)
        texte.push_back(inhalt.substr(anfang, pos - anfang));
    // After a final CR LF the start equals the size and nothing is added.
    if (anfang < inhalt.size()) texte.push_back(inhalt.substr(anfang));
    return texte;
}

// Strict UTF-8 check (no overlong forms, no surrogates); used to prove the file is not UTF-8.
bool Ist_UTF8(const std::string& s) {
    // Each round takes one character: its first byte sets the number of following bytes, the
    // smallest value allowed for that length and the first bits of the value. E2 82 AC, for
    // example, starts with 2 and grows to 0x82 and then 0x20AC.
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int folge;
        unsigned min;
        unsigned wert;
        // Plain ASCII passes, and so does an empty text. The result therefore says something about
        // the file only because the test also demands an umlaut.
        if (b < 0x80) { ++i; continue; }
        // C0 and C1 are left out because they could only encode values below 0x80 in two bytes; 80
        // to BF can only follow a first byte.
        if (b >= 0xC2 && b <= 0xDF) { folge = 1; min = 0x80; wert = b & 0x1F; }
        else if (b >= 0xE0 && b <= 0xEF) { folge = 2; min = 0x800; wert = b & 0x0F; }
        else if (b >= 0xF0 && b <= 0xF4) { folge = 3; min = 0x10000; wert = b & 0x07; }
        else return false;
        // The last byte of the character sits at i + folge and must lie inside the text: with size
        // 3, a two-byte character starting at index 2 is cut off.
        if (i + folge >= s.size()) return false;
        for (int k = 1; k <= folge; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            wert = (wert << 6) | (c & 0x3F);
        }
        // E0 80 80 gives 0, below the 0x800 that three bytes need; ED A0 80 gives 0xD800, a
        // surrogate; F4 90 80 80 gives 0x110000, above the highest code point.
        if (wert < min || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return false;
        i += folge + 1;
    }
    return true;
}

}  // namespace

TEST(Sprachdatei, VierhundertneunundneunzigZeilenMitCRLF) {
    const std::string inhalt = Dateiinhalt();
    // The substr below would throw on a text shorter than two bytes.
    ASSERT_GE(inhalt.size(), 2u);
    EXPECT_EQ(inhalt.substr(inhalt.size() - 2), "\r\n") << "letzte Zeile ohne CR LF";
    int crlf = 0;
    for (size_t i = 0; i < inhalt.size(); ++i) {
        if (inhalt[i] == '\r') {
            // The length is tested first, so a CR as the very last byte is reported without
            // reading past the end.
            ASSERT_TRUE(i + 1 < inhalt.size() && inhalt[i + 1] == '\n') << "einzelnes CR an Byte " << i;
            ++crlf;
        } else if (inhalt[i] == '\n') {
            ASSERT_TRUE(i > 0 && inhalt[i - 1] == '\r') << "LF ohne CR an Byte " << i;
        }
    }
    EXPECT_EQ(crlf, Anzahl_Texte);
    // Catches what the pair count cannot: 499 pairs with text after the last one would give 500
    // texts.
    EXPECT_EQ(Texte().size(), static_cast<size_t>(Anzahl_Texte));
}

TEST(Sprachdatei, GueltigesWindows1252UndKeinUTF8) {
    const std::string inhalt = Dateiinhalt();
    bool umlaut = false;
    for (size_t i = 0; i < inhalt.size(); ++i) {
        const auto b = static_cast<unsigned char>(inhalt[i]);
        EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            << "in Windows-1252 unbelegtes Byte 0x" << std::hex << int(b) << " an " << std::dec << i;
        // The tab is refused too; CR and LF are the only control characters allowed.
        EXPECT_TRUE(b >= 0x20 || b == '\r' || b == '\n') << "Steuerzeichen an Byte " << i;
        EXPECT_NE(b, 0x7F) << "Steuerzeichen an Byte " << i;
        // One of these four bytes anywhere in the file is enough; capital umlauts do not count.
        if (b == 0xE4 || b == 0xF6 || b == 0xFC || b == 0xDF) umlaut = true;  // ä ö ü ß
    }
    EXPECT_TRUE(umlaut) << "keine Umlaute als Windows-1252-Bytes";
    // Written as UTF-8 by mistake, the file would still load (the reader detects UTF-8),
    // but it would no longer be the single-byte file that other language files replace.
    EXPECT_FALSE(Ist_UTF8(inhalt));
}

TEST(Sprachdatei, VerglicheneTexte) {
    const auto t = Texte();
    // The size check must end the test here, because the fixed indexes below would otherwise read
    // past the end of the list.
    ASSERT_EQ(t.size(), static_cast<size_t>(Anzahl_Texte));
    // Text 54 is compared word for word; the table further down names it as the text that follows
    // 355, 435, 437 and 457.
    EXPECT_EQ(t[54], "Tervold Modell");
    EXPECT_EQ(t[55], "RiFu Modell");
    // The file picker tells its mode by its caption: 247 antenna file, 270 Annex 2A, 271 Annex 2B.
    EXPECT_FALSE(t[247].empty());
    // The captions are compared in all three pairs, since two of them could be equal while both
    // differ from the third.
    EXPECT_NE(t[247], t[270]);
    EXPECT_NE(t[247], t[271]);
    EXPECT_NE(t[270], t[271]);
}

TEST(Sprachdatei, GenutzteIndizesHabenTextUngenutzteSindLeer) {
    const auto t = Texte();
    ASSERT_EQ(t.size(), static_cast<size_t>(Anzahl_Texte));
    // Unused texts keep their empty lines, because removing one would shift the index of every
    // text after it. An index that comes into use has to leave this set.
    const std::set<int> ungenutzt = {157, 158, 159, 160, 161, 312, 313};
    for (int i = 0; i < Anzahl_Texte; ++i) {
        if (ungenutzt.count(i))
            EXPECT_TRUE(t[i].empty()) << "Text " << i;
        else
            EXPECT_FALSE(t[i].empty()) << "Text " << i;
    }
}

namespace {

// What a text that code joins to other texts must look like at its two ends.
enum class Rand {
    Egal,
    KeinBlank,   // the code puts a blank or a quote there itself
    Blank,       // the code joins directly, the text brings the blank
    Hochkomma,   // the text opens or closes an apostrophe quote the code leaves out
    Anfuehrung,  // the same with a double quote
    Trenner,     // joined directly: blank, quote (or, at the start, punctuation) needed
    Wortende,    // followed directly by "!" or similar: no blank, no punctuation of its own
};

// Tests one end of a text, with z as its first or last character. The file has one byte per
// character, so a single char is enough even for umlauts. The flag amAnfang matters only for
// Trenner.
bool Passt(Rand regel, char z, bool amAnfang) {
    switch (regel) {
        case Rand::Egal: return true;
        case Rand::KeinBlank: return z != ' ';
        case Rand::Blank: return z == ' ';
        case Rand::Hochkomma: return z == '\'';
        case Rand::Anfuehrung: return z == '"';
        // Punctuation is accepted only at the start: a text that follows an inserted name may
        // begin with a full stop, but one that ends in a full stop right before the name fails.
        case Rand::Trenner:
            return z == ' ' || z == '\'' || z == '"' ||
                   (amAnfang && std::string(".,:;)!?").find(z) != std::string::npos);
        // With "!" following directly, a text ending in a full stop would show as ".!".
        case Rand::Wortende: return z != ' ' && std::string(".,:;!?").find(z) == std::string::npos;
    }
    return false;
}

}  // namespace

TEST(Sprachdatei, ZusammengesetzteTexteTragenIhreAbstaende) {
    const auto t = Texte();
    ASSERT_EQ(t.size(), static_cast<size_t>(Anzahl_Texte));
    // Each row gives a text index, the rule for its start, the rule for its end and the reason,
    // which is printed when a check fails. The rows mirror how the program joins its texts, so a
    // change to such a join needs its row changed too.
    struct Fall { int index; Rand anfang; Rand ende; const char* grund; } fälle[] = {
        {8, Rand::KeinBlank, Rand::KeinBlank, "in der Hilfe zwischen Hochkommas"},
        {14, Rand::KeinBlank, Rand::KeinBlank, "Menüname, direkt vor \")\" und zwischen Hochkommas"},
        {17, Rand::KeinBlank, Rand::KeinBlank, "zwischen Hochkommas im Menüpfad"},
        {22, Rand::Egal, Rand::KeinBlank, "es folgen ein Blank und die Nummer"},
        {27, Rand::KeinBlank, Rand::Egal, "Einheit nach Zahl und Blank"},
        {44, Rand::KeinBlank, Rand::KeinBlank, "in der Hilfe zwischen Hochkommas"},
        {76, Rand::KeinBlank, Rand::KeinBlank, "in der Hilfe nach Blank, vor Text 358"},
        {88, Rand::KeinBlank, Rand::KeinBlank, "in der Hilfe zwischen Hochkommas"},
        {129, Rand::Egal, Rand::KeinBlank, "es folgen ein Blank und die Schwelle"},
        {130, Rand::Egal, Rand::KeinBlank, "es folgen ein Blank und die Schwelle"},
        {134, Rand::Egal, Rand::KeinBlank, "es folgen ein Blank und die Entfernung"},
        {150, Rand::Egal, Rand::Blank, "direkt gefolgt von Text 14 und \")\""},
        {153, Rand::Egal, Rand::KeinBlank, "es folgen \" \" und die Höhe"},
        {154, Rand::Egal, Rand::KeinBlank, "es folgen \" \" und die Höhe"},
        {209, Rand::Egal, Rand::Hochkomma, "direkt gefolgt vom Namen, ohne Hochkomma des Codes"},
        {210, Rand::Hochkomma, Rand::Egal, "schließt das Hochkomma vor dem Namen"},
        {212, Rand::Egal, Rand::Trenner, "direkt gefolgt vom Namen"},
        {213, Rand::Trenner, Rand::Egal, "direkt nach der Endung"},
        {267, Rand::Egal, Rand::KeinBlank, "es folgt \" '\" und der Dateiname"},
        {268, Rand::Egal, Rand::KeinBlank, "es folgt \" '\" und der Pfad"},
        {275, Rand::Egal, Rand::KeinBlank, "es folgt \" '\" und der Dateiname"},
        {316, Rand::KeinBlank, Rand::Egal, "nach dem Code und einem Blank"},
        {345, Rand::Egal, Rand::KeinBlank, "es folgt \" '\""},
        {346, Rand::KeinBlank, Rand::Egal, "nach \"' \""},
        {347, Rand::KeinBlank, Rand::Egal, "nach \"' \""},
        {354, Rand::Egal, Rand::KeinBlank, "es folgt \" '\""},
        {355, Rand::Egal, Rand::Hochkomma, "direkt vor Text 54, der Code schließt nur"},
        {356, Rand::KeinBlank, Rand::Egal, "nach \"' \""},
        {357, Rand::Egal, Rand::KeinBlank, "es folgt \" \""},
        {358, Rand::Trenner, Rand::Egal, "direkt nach Text 76"},
        {362, Rand::Egal, Rand::Trenner, "direkt vor Text 14"},
        {363, Rand::Trenner, Rand::Egal, "direkt nach Text 14"},
        {364, Rand::Egal, Rand::Trenner, "direkt vor Text 14"},
        {365, Rand::Trenner, Rand::Egal, "direkt nach Text 14"},
        {389, Rand::Egal, Rand::KeinBlank, "es folgt ein Blank und die Anzahl"},
        {390, Rand::KeinBlank, Rand::Wortende, "nach einem Blank, direkt vor \"!\""},
        {435, Rand::Egal, Rand::Anfuehrung, "direkt vor Text 54, der Code öffnet nicht"},
        {436, Rand::KeinBlank, Rand::KeinBlank, "zwischen \" \" auf beiden Seiten"},
        {437, Rand::Egal, Rand::Trenner, "direkt vor Text 54"},
        {438, Rand::Trenner, Rand::Egal, "direkt nach Text 54"},
        {444, Rand::Egal, Rand::KeinBlank, "es folgen ein Blank und der Pfad"},
        {445, Rand::Blank, Rand::Egal, "direkt nach dem Pfad"},
        {447, Rand::Blank, Rand::Egal, "direkt nach dem Pfad"},
        {449, Rand::Egal, Rand::KeinBlank, "es folgen ein Blank und \"10\""},
        {457, Rand::Egal, Rand::KeinBlank, "es folgen ein Blank und Text 54"},
        {460, Rand::Egal, Rand::Blank, "direkt gefolgt vom Code"},
        {480, Rand::Egal, Rand::KeinBlank, "es folgt \" '\" und der Menüpfad"},
        {481, Rand::Egal, Rand::KeinBlank, "es folgt \" '\" und der Ordner"},
        {482, Rand::KeinBlank, Rand::Egal, "nach \"' \""},
        {485, Rand::Egal, Rand::KeinBlank, "es folgt \" [µV]\""},
        {486, Rand::Egal, Rand::KeinBlank, "es folgt \" [dBm]\""},
        {487, Rand::KeinBlank, Rand::Egal, "nach \"dBµV/m \""},
        {488, Rand::KeinBlank, Rand::Egal, "nach \"dBµV/m \""},
    };
    for (const auto& f : fälle) {
        const std::string& text = t[f.index];
        // Calling front() or back() on an empty string is undefined, so an empty text has to end
        // the test first.
        ASSERT_FALSE(text.empty()) << "Text " << f.index;
        EXPECT_TRUE(Passt(f.anfang, text.front(), true)) << "Anfang von Text " << f.index << ": " << f.grund;
        EXPECT_TRUE(Passt(f.ende, text.back(), false)) << "Ende von Text " << f.index << ": " << f.grund;
    }
}

TEST(Sprachdatei, EinGeoeffnetesHochkommaWirdImFolgetextGeschlossen) {
    const auto t = Texte();
    ASSERT_EQ(t.size(), static_cast<size_t>(Anzahl_Texte));
    // Text a stands before an inserted name or text, text b right after it.
    const std::pair<int, int> paare[] = {{209, 210}, {212, 213}, {362, 363}, {364, 365}, {437, 438}};
    // The table above judges each end alone. Its Trenner rule would accept text 212 ending in a
    // blank and text 213 starting with a quote, so the two ends are compared with each other here.
    for (auto [a, b] : paare) {
        ASSERT_FALSE(t[a].empty() || t[b].empty()) << a << "/" << b;
        const char q = t[a].back();
        // The closing mark must be the same character as the opening one. If the first text ends
        // in anything else, the second must not start with a quote of either kind.
        if (q == '\'' || q == '"')
            EXPECT_EQ(t[b].front(), q) << "Text " << a << " öffnet, Text " << b << " schließt nicht";
        else
            EXPECT_TRUE(t[b].front() != '\'' && t[b].front() != '"')
                << "Text " << b << " schließt, Text " << a << " öffnet nicht";
    }
}

TEST(Sprachdatei, KatalogueberschriftKoordinatenAbZeichen53) {
    const auto t = Texte();
    ASSERT_EQ(t.size(), static_cast<size_t>(Anzahl_Texte));
    const std::string& kopf = t[262];
    // Index 52 is the 53rd character, so at least 53 are needed before the checks below may read
    // it.
    ASSERT_GT(kopf.size(), 52u);
    EXPECT_NE(kopf[0], ' ');
    // A blank at index 51 followed by a non-blank at index 52 pins the start of the heading to
    // exactly character 53. Bytes can be counted as columns because the file uses one byte per
    // character.
    EXPECT_EQ(kopf[51], ' ') << "Namensspalte muss mit Blanks bis Zeichen 52 reichen";
    EXPECT_NE(kopf[52], ' ') << "Koordinatenüberschrift muss an Zeichen 53 beginnen";
}
