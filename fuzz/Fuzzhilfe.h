// Shared by the fuzz drivers: a private working folder per process (the current folder, so the
// readers that look beside the program find their files there), language texts "T<n>", a message
// recorder, and guards that stop any file or folder from being made, renamed, linked, removed,
// truncated or opened for writing outside that folder while the program handles an input.
//
// Each driver defines fuzz::Eingabe; the entry point libFuzzer calls is defined here around it, so
// that the guards watch the program's own work and not libFuzzer's writing of its corpus and
// findings.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Meldungen.h"
#include "common/Records.h"

namespace fuzz {

// The folder and its text, set once by Umgebung().
inline std::string& Ordner() {
    static std::string o;
    return o;
}

// true: a folder or file outside the working folder is refused as a locked folder would be (the
// path file names folders of the user's choice); false: an attempt is a fault and aborts.
inline bool Fremde_Ordner_Verweigern = false;

// Set while the driver handles an input (the guards are off otherwise).
inline bool Wache_An = false;

// Where libFuzzer writes what it finds (-artifact_prefix, -exact_artifact_path), when it is given
// as an absolute path; a finding in the middle of an input is written while the guards are on. A
// relative one lies in the working folder once that is the current folder.
struct Fundort {
    std::string Pfad;
    bool Genau;  // -exact_artifact_path: that name only; else the prefix of libFuzzer's own names
};
inline std::vector<Fundort>& Fundorte() {
    static std::vector<Fundort> f;
    return f;
}
inline void Fundorte_Lesen() {
    FILE* f = std::fopen("/proc/self/cmdline", "rb");
    if (!f) return;
    std::string arg;
    for (int c; (c = std::fgetc(f)) != EOF;) {
        if (c != 0) {
            arg += char(c);
            continue;
        }
        for (const char* schalter : {"-artifact_prefix=", "-exact_artifact_path="})
            if (arg.rfind(schalter, 0) == 0 && arg.size() > std::strlen(schalter) && arg[std::strlen(schalter)] == '/')
                Fundorte().push_back({arg.substr(std::strlen(schalter)), schalter[1] == 'e'});
        arg.clear();
    }
    std::fclose(f);
}

// The comparisons of the guards are neither instrumented nor made by the C library's functions,
// which libFuzzer watches: it would learn the names let through from them and make the program
// write there.
#define QUOR_UNBEOBACHTET __attribute__((no_sanitize("coverage"), noinline))

// How many leading characters of `a` equal `b` (up to the end of b); `a` may be shorter.
QUOR_UNBEOBACHTET inline size_t Gleich_Bis(const char* a, const char* b, size_t n) {
    size_t i = 0;
    while (i < n && a[i] != 0 && a[i] == b[i]) ++i;
    return i;
}

// Whether `pfad` is a name libFuzzer gives a finding: the prefix, the kind and the 40 hex digits
// of the input's SHA-1, or the exact path asked for.
QUOR_UNBEOBACHTET inline bool Ist_Fundname(const char* pfad) {
    for (const Fundort& fund : Fundorte()) {
        const size_t n = fund.Pfad.size();
        if (Gleich_Bis(pfad, fund.Pfad.data(), n) != n) continue;
        const char* rest = pfad + n;
        if (fund.Genau) {
            if (*rest == 0) return true;
            continue;
        }
        static const char* const ARTEN[] = {"crash-", "leak-", "timeout-", "oom-", "slow-unit-", "mismatch-", "minimized-from-"};
        for (const char* art : ARTEN) {
            size_t a = 0;
            while (art[a] != 0) ++a;
            if (Gleich_Bis(rest, art, a) != a) continue;
            const char* hex = rest + a;
            size_t h = 0;
            while ((hex[h] >= '0' && hex[h] <= '9') || (hex[h] >= 'a' && hex[h] <= 'f')) ++h;
            if (h == 40 && hex[h] == 0) return true;
        }
    }
    return false;
}

// Whether the path, relative to the folder open as `basis` (AT_FDCWD: the current folder), lies in
// the working folder.
inline bool Im_Ordner(const char* pfad, int basis = AT_FDCWD) {
    if (!Wache_An || Ordner().empty() || pfad == nullptr) return true;
    if (Ist_Fundname(pfad)) return true;
    std::error_code ec;
    std::filesystem::path p;
    if (pfad[0] != '/' && basis != AT_FDCWD) {
        char ziel[PATH_MAX];
        const std::string fd = "/proc/self/fd/" + std::to_string(basis);
        const ssize_t n = ::readlink(fd.c_str(), ziel, sizeof ziel - 1);
        if (n <= 0) return false;  // a folder that cannot be named is not known to be inside
        p = (std::filesystem::path(std::string(ziel, size_t(n))) / pfad).lexically_normal();
    } else {
        p = std::filesystem::absolute(pfad, ec).lexically_normal();
    }
    const std::string s = p.string();
    return s == Ordner() || s.rfind(Ordner() + "/", 0) == 0;
}

// Flags of open() and modes of fopen() that write to or create a file.
inline bool Schreibend(int flags) { return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)) != 0; }
inline bool Schreibend(const char* modus) {
    return modus != nullptr && std::strpbrk(modus, "wa+") != nullptr;
}

[[noreturn]] inline void Ausserhalb(const char* was, const char* pfad) {
    std::fprintf(stderr, "fuzz: %s outside the working folder: %s\n", was, pfad);
    std::abort();
}

inline void Prüfen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "fuzz: check failed: %s\n", was);
        std::abort();
    }
}

inline void Schreiben(const std::string& pfad, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

inline Meldungsrekorder& Rekorder() {
    static Meldungsrekorder r;
    return r;
}

// Called at the start of every input: creates the folder the first time, clears the recorder.
inline void Umgebung() {
    if (Ordner().empty()) {
        Fundorte_Lesen();
        char muster[] = "/tmp/quor_fuzz_XXXXXX";
        if (!::mkdtemp(muster)) std::abort();
        Ordner() = muster;
        if (::chdir(muster) != 0) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Ordner(), ec);
        });
        for (size_t n = 0; n < Sprachtexte.size(); ++n) Sprachtexte[n] = "T" + std::to_string(n);
    }
    Rekorder().Texte.clear();
    Rekorder().Fragen_Texte.clear();
    Rekorder().Titel.clear();
    Rekorder().Antworten.clear();
}

inline void Leeren(const std::string& unterordner) {
    std::error_code ec;
    std::filesystem::remove_all(Ordner() + "/" + unterordner, ec);
    std::filesystem::create_directories(Ordner() + "/" + unterordner, ec);
}

// The driver's handling of one input.
int Eingabe(const uint8_t* data, size_t size);

// An open() or fopen() for writing outside the folder: refused as a locked folder would refuse it,
// or a fault.
inline bool Schreiben_Verweigert(const char* was, const char* pfad, int basis = AT_FDCWD) {
    if (Im_Ordner(pfad, basis)) return false;
    if (!Fremde_Ordner_Verweigern) Ausserhalb(was, pfad);
    errno = EACCES;
    return true;
}

inline mode_t Modus_Von(int flags, va_list& rest) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(rest, int)) : 0;
}

template <class F>
F* Echt(const char* name) {
    static_assert(sizeof(F*) == sizeof(void*));
    void* f = ::dlsym(RTLD_NEXT, name);
    if (!f) std::abort();
    F* g;
    std::memcpy(&g, &f, sizeof g);
    return g;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Wache_An = true;
    const int r = fuzz::Eingabe(data, size);
    fuzz::Wache_An = false;
    return r;
}

// Every folder, rename target, link and file opened for writing goes through these.
extern "C" int mkdirat(int basis, const char* pfad, mode_t modus) {
    if (!fuzz::Im_Ordner(pfad, basis)) {
        if (!fuzz::Fremde_Ordner_Verweigern) fuzz::Ausserhalb("mkdir", pfad);
        errno = EACCES;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_mkdirat, basis, pfad, modus));
}
extern "C" int mkdir(const char* pfad, mode_t modus) { return mkdirat(AT_FDCWD, pfad, modus); }
extern "C" int renameat2(int alt_basis, const char* alt, int neu_basis, const char* neu, unsigned int flags) {
    if (!fuzz::Im_Ordner(alt, alt_basis) || !fuzz::Im_Ordner(neu, neu_basis)) fuzz::Ausserhalb("rename", neu);
    return static_cast<int>(::syscall(SYS_renameat2, alt_basis, alt, neu_basis, neu, flags));
}
extern "C" int renameat(int alt_basis, const char* alt, int neu_basis, const char* neu) {
    return renameat2(alt_basis, alt, neu_basis, neu, 0);
}
extern "C" int rename(const char* alt, const char* neu) { return renameat2(AT_FDCWD, alt, AT_FDCWD, neu, 0); }
extern "C" int linkat(int alt_basis, const char* alt, int neu_basis, const char* neu, int flags) {
    if (!fuzz::Im_Ordner(alt, alt_basis) || !fuzz::Im_Ordner(neu, neu_basis)) fuzz::Ausserhalb("link", neu);
    return static_cast<int>(::syscall(SYS_linkat, alt_basis, alt, neu_basis, neu, flags));
}
extern "C" int link(const char* alt, const char* neu) { return linkat(AT_FDCWD, alt, AT_FDCWD, neu, 0); }

// Opening for writing: open and openat (with their 64-bit names) and creat by the system call,
// fopen through the C library's own.
extern "C" int openat(int basis, const char* pfad, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t modus = fuzz::Modus_Von(flags, rest);
    va_end(rest);
    if (fuzz::Schreibend(flags) && fuzz::Schreiben_Verweigert("open", pfad, basis)) return -1;
    return static_cast<int>(::syscall(SYS_openat, basis, pfad, flags, modus));
}
extern "C" int openat64(int basis, const char* pfad, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t modus = fuzz::Modus_Von(flags, rest);
    va_end(rest);
    return openat(basis, pfad, flags, modus);
}
extern "C" int open(const char* pfad, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t modus = fuzz::Modus_Von(flags, rest);
    va_end(rest);
    return openat(AT_FDCWD, pfad, flags, modus);
}
extern "C" int open64(const char* pfad, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const mode_t modus = fuzz::Modus_Von(flags, rest);
    va_end(rest);
    return openat(AT_FDCWD, pfad, flags, modus);
}
extern "C" int creat(const char* pfad, mode_t modus) { return openat(AT_FDCWD, pfad, O_CREAT | O_WRONLY | O_TRUNC, modus); }
extern "C" int creat64(const char* pfad, mode_t modus) { return creat(pfad, modus); }
extern "C" FILE* fopen(const char* pfad, const char* modus) {
    if (fuzz::Schreibend(modus) && fuzz::Schreiben_Verweigert("fopen", pfad)) return nullptr;
    static auto* echt = fuzz::Echt<FILE*(const char*, const char*)>("fopen");
    return echt(pfad, modus);
}
extern "C" FILE* fopen64(const char* pfad, const char* modus) {
    if (fuzz::Schreibend(modus) && fuzz::Schreiben_Verweigert("fopen", pfad)) return nullptr;
    static auto* echt = fuzz::Echt<FILE*(const char*, const char*)>("fopen64");
    return echt(pfad, modus);
}

// Removing and truncating: unlink, unlinkat, rmdir, remove (the C library's own calls unlinkat or
// rmdir by the system call), truncate.
extern "C" int unlinkat(int basis, const char* pfad, int flags) {
    if (fuzz::Schreiben_Verweigert("unlink", pfad, basis)) return -1;
    return static_cast<int>(::syscall(SYS_unlinkat, basis, pfad, flags));
}
extern "C" int unlink(const char* pfad) { return unlinkat(AT_FDCWD, pfad, 0); }
extern "C" int rmdir(const char* pfad) { return unlinkat(AT_FDCWD, pfad, AT_REMOVEDIR); }
extern "C" int remove(const char* pfad) {
    if (fuzz::Schreiben_Verweigert("remove", pfad)) return -1;
    const int r = static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, pfad, 0));
    if (r == 0 || errno != EISDIR) return r;
    return static_cast<int>(::syscall(SYS_unlinkat, AT_FDCWD, pfad, AT_REMOVEDIR));
}
extern "C" int truncate(const char* pfad, off_t länge) {
    if (fuzz::Schreiben_Verweigert("truncate", pfad)) return -1;
    return static_cast<int>(::syscall(SYS_truncate, pfad, länge));
}
extern "C" int truncate64(const char* pfad, off_t länge) { return truncate(pfad, länge); }
