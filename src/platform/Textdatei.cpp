#include "platform/Textdatei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>
#include <system_error>

#include "platform/Dateisperre.h"

namespace {

// Code points of 0x80..0x9F in Windows-1252 (0 = undefined).
constexpr char32_t C1[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void Utf8_Anhängen(std::string& s, char32_t c) {
    if (c < 0x80) s += static_cast<char>(c);
    else if (c < 0x800) { s += static_cast<char>(0xC0 | (c >> 6)); s += static_cast<char>(0x80 | (c & 0x3F)); }
    else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12)); s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18)); s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F)); s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; returns false for a broken one.
bool Utf8_Lesen(std::string_view s, size_t& i, char32_t& c) {
    auto b = static_cast<unsigned char>(s[i]);
    int n;
    if (b < 0x80) { c = b; ++i; return true; }
    if ((b & 0xE0) == 0xC0) { n = 1; c = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { n = 2; c = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { n = 3; c = b & 0x07; }
    else return false;
    for (int k = 1; k <= n; ++k) {
        if (i + k >= s.size()) return false;
        auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return false;
        c = (c << 6) | (f & 0x3F);
    }
    static constexpr char32_t kleinst[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kleinst[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    i += n + 1;
    return true;
}

}  // namespace

bool Ist_Utf8(std::string_view bytes) {
    size_t i = 0;
    char32_t c;
    while (i < bytes.size())
        if (!Utf8_Lesen(bytes, i, c)) return false;
    return true;
}

bool In_Cp1252_Darstellbar(std::string_view utf8) {
    size_t i = 0;
    char32_t c;
    while (i < utf8.size()) {
        if (!Utf8_Lesen(utf8, i, c)) return false;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) continue;
        bool da = false;
        for (char32_t k : C1) da = da || (k != 0 && k == c);
        if (!da) return false;
    }
    return true;
}

std::string Textdatei_Bytes(std::string_view utf8) {
    constexpr std::string_view MARKE = "\xEF\xBB\xBF";  // the UTF-8 byte order mark
    if (In_Cp1252_Darstellbar(utf8)) {
        // only bytes the reader takes for Windows-1252 again: ASCII, or no valid UTF-8 and no
        // leading mark (the reader would drop it)
        std::string bytes = Utf8_Zu_Cp1252(utf8);
        if (bytes == utf8 || (!Ist_Utf8(bytes) && !bytes.starts_with(MARKE))) return bytes;
    }
    // a text that begins with the mark keeps it behind the one the reader drops
    if (utf8.starts_with(MARKE)) return std::string(MARKE) + std::string(utf8);
    return std::string(utf8);
}

std::string Cp1252_Zu_Utf8(std::string_view bytes) {
    std::string s;
    s.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto b = static_cast<unsigned char>(ch);
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0) c = C1[b - 0x80] ? C1[b - 0x80] : 0xFFFD;
        Utf8_Anhängen(s, c);
    }
    return s;
}

std::string Utf8_Zu_Cp1252(std::string_view utf8) {
    std::string s;
    Utf8_Zu_Cp1252(utf8, s);
    return s;
}

void Utf8_Zu_Cp1252(std::string_view utf8, std::string& s) {
    s.clear();
    s.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c;
        if (!Utf8_Lesen(utf8, i, c)) { s += '?'; ++i; continue; }
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) { s += static_cast<char>(c); continue; }
        char r = '?';
        for (int k = 0; k < 32; ++k)
            if (C1[k] == c) { r = static_cast<char>(0x80 + k); break; }
        s += r;
    }
}

std::optional<std::string> Textdatei_Lesen(int fd, std::uintmax_t höchstgröße) {
    struct stat st{};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(st.st_size) > höchstgröße) return std::nullopt;
    std::string bytes;
    try {
        bytes.reserve(static_cast<size_t>(st.st_size));
        // read in blocks up to the limit, as the file may have grown since its size was taken
        char block[1 << 16];
        for (off_t pos = 0;;) {
            const ssize_t n = ::pread(fd, block, sizeof block, pos);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;
            bytes.append(block, static_cast<size_t>(n));
            pos += n;
            if (bytes.size() > höchstgröße) return std::nullopt;
        }
        if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
        if (Ist_Utf8(bytes)) return bytes;
        return Cp1252_Zu_Utf8(bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::string> Textdatei_Lesen(const std::string& pfad, std::uintmax_t höchstgröße) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec)) return std::nullopt;
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    auto text = Textdatei_Lesen(fd, höchstgröße);
    ::close(fd);
    return text;
}

std::vector<std::string> Zeilen(std::string_view text) {
    std::vector<std::string> z;
    size_t i = 0, anfang = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            z.emplace_back(text.substr(anfang, i - anfang));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            anfang = ++i;
        } else ++i;
    }
    if (anfang < text.size()) z.emplace_back(text.substr(anfang));
    return z;
}

std::string Mit_CRLF(std::string_view text) {
    std::string s;
    s.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            s += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            s += "\r\n";
        } else {
            s += text[i];
        }
    }
    return s;
}

namespace {

constexpr std::string_view NEU = ".neu-";
constexpr size_t ZUFALLSZEICHEN = 10;
constexpr std::string_view ZEICHEN = "abcdefghijklmnopqrstuvwxyz0123456789";

// A name that no one can guess beforehand.
std::string Zufallsname(const std::string& vorsilbe) {
    thread_local std::mt19937_64 zufall{std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32)};
    std::string n = vorsilbe;
    for (size_t k = 0; k < ZUFALLSZEICHEN; ++k) n += ZEICHEN[zufall() % ZEICHEN.size()];
    return n;
}

bool Alles_Schreiben(int fd, std::string_view b) {
    while (!b.empty()) {
        const ssize_t n = ::write(fd, b.data(), b.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        b.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// True while the name still stands for the open file (a cleaner may have removed it).
bool Noch_Unter_Dem_Namen(int fd, const std::string& name) {
    struct stat offen{}, jetzt{};
    return ::fstat(fd, &offen) == 0 && ::lstat(name.c_str(), &jetzt) == 0 && offen.st_dev == jetzt.st_dev &&
           offen.st_ino == jetzt.st_ino;
}

// The file a path stands for, links resolved, so that a rewrite replaces it and leaves the link;
// the path itself when nothing exists there yet.
std::string Echter_Pfad(const std::string& pfad) {
    char* echt = ::realpath(pfad.c_str(), nullptr);
    std::string p = echt ? echt : pfad;
    std::free(echt);
    return p;
}

// Removes the temporaries of the target that a killed rewrite left: each is locked by its writer
// while it exists, so one whose lock can be had belongs to no one any more.
void Alte_Hilfsdateien_Entfernen(const std::string& ziel) {
    const std::filesystem::path p(ziel);
    const std::string anfang = p.filename().string() + std::string(NEU);
    const std::filesystem::path ordner = p.parent_path().empty() ? std::filesystem::path(".") : p.parent_path();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != anfang.size() + ZUFALLSZEICHEN || name.compare(0, anfang.size(), anfang) != 0 ||
            name.find_first_not_of(ZEICHEN, anfang.size()) != std::string::npos)
            continue;
        const std::string datei = it->path().string();
        const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st{};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            Noch_Unter_Dem_Namen(fd, datei))
            ::unlink(datei.c_str());
        ::close(fd);
    }
}

}  // namespace

int Neue_Datei_Anlegen(const std::string& vorsilbe, std::string& pfad) {
    int fd = -1;
    // created exclusively: an existing file or link of that name is never opened, another name is tried
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        pfad = Zufallsname(vorsilbe);
        fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR) break;
    }
    return fd;
}

namespace {

// The rewrite of the file named `ziel`.
bool Ersetzen(const std::string& ziel, std::string_view bytes, bool* angelegt, bool auf_die_platte) {
    if (angelegt) *angelegt = false;
    Alte_Hilfsdateien_Entfernen(ziel);
    std::string tmp;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        fd = Neue_Datei_Anlegen(ziel + std::string(NEU), tmp);
        if (fd < 0) break;
        // locked for as long as it exists; a cleaner that took it in the moment before is noticed
        if (!Exklusiv_Sperren(fd, 10000) || !Noch_Unter_Dem_Namen(fd, tmp)) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) return false;
    if (angelegt) *angelegt = true;
    // a second descriptor keeps the temporary file locked from its close to its rename
    const int halter = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    bool gut = halter >= 0 && Alles_Schreiben(fd, bytes);
    if (auf_die_platte) gut = ::fsync(fd) == 0 && gut;
    gut = ::close(fd) == 0 && gut;
    // the rename replaces a link of the name it is given; it never writes where the link points
    if (!gut || std::rename(tmp.c_str(), ziel.c_str()) != 0) {
        ::unlink(tmp.c_str());
        if (halter >= 0) ::close(halter);
        return false;
    }
    ::close(halter);
    if (!auf_die_platte) return true;
    // the rename itself reaches the disk with the folder
    std::filesystem::path ordner = std::filesystem::path(ziel).parent_path();
    const int dir = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

bool Datei_Ersetzen(const std::string& pfad, std::string_view utf8_inhalt, bool* angelegt) {
    // a link stays a link: the file it leads to is rewritten, beside itself
    return Ersetzen(Echter_Pfad(pfad), Textdatei_Bytes(utf8_inhalt), angelegt, true);
}

bool Ergebnisdatei_Ersetzen(const std::string& pfad, std::string_view bytes, bool* angelegt) {
    return Ersetzen(pfad, bytes, angelegt, false);
}

int Ergebnisdatei_Anlegen(const std::string& pfad, bool auch_lesen) {
    // Whatever has the name goes first: an earlier file, or a link, which would otherwise lead the
    // writes out of the folder. The new file is then made exclusively, so that a link put there in
    // the meantime is not followed either (the open fails instead). What cannot be removed (a
    // folder of that name) makes the open fail.
    ::unlink(pfad.c_str());
    for (;;) {
        const int fd = ::open(pfad.c_str(), (auch_lesen ? O_RDWR : O_WRONLY) | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              0666);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

int Ergebnisdatei_Öffnen(const std::string& pfad, bool schreiben) {
    for (;;) {
        const int fd = ::open(pfad.c_str(), (schreiben ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 || errno != EINTR) return fd;
    }
}

void Ergebnisdatei_Entfernen(const std::string& pfad) { ::unlink(pfad.c_str()); }

size_t Zeichenzahl(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Zeichen_Links(const std::string& text, size_t n) {
    size_t gezählt = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (gezählt == n) return text.substr(0, i);
            ++gezählt;
        }
    }
    return text;
}
