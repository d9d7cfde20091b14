// Shared by the fuzz drivers: a private working folder per process (the current folder, so the
// readers that look beside the program find their files there), language texts "T<n>", a message
// recorder, and guards that stop any file or folder from being made outside that folder.
#pragma once

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/Meldungen.h"
#include "startup/Records.h"

namespace fuzz {

// The folder and its text, set once by Umgebung().
inline std::string& Ordner() {
    static std::string o;
    return o;
}

// true: a folder outside the working folder is refused as a locked folder would be (the path
// file names folders of the user's choice); false: an attempt is a fault and aborts.
inline bool Fremde_Ordner_Verweigern = false;

inline bool Im_Ordner(const char* pfad) {
    if (Ordner().empty() || pfad == nullptr) return true;
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(pfad, ec).lexically_normal();
    const std::string s = p.string();
    return s == Ordner() || s.rfind(Ordner() + "/", 0) == 0;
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

}  // namespace fuzz

// Every folder, rename target and link the readers make goes through these.
extern "C" int mkdir(const char* pfad, mode_t modus) {
    if (!fuzz::Im_Ordner(pfad)) {
        if (!fuzz::Fremde_Ordner_Verweigern) fuzz::Ausserhalb("mkdir", pfad);
        errno = EACCES;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_mkdirat, AT_FDCWD, pfad, modus));
}
extern "C" int rename(const char* alt, const char* neu) {
    if (!fuzz::Im_Ordner(alt) || !fuzz::Im_Ordner(neu)) fuzz::Ausserhalb("rename", neu);
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, alt, AT_FDCWD, neu, 0));
}
extern "C" int link(const char* alt, const char* neu) {
    if (!fuzz::Im_Ordner(alt) || !fuzz::Im_Ordner(neu)) fuzz::Ausserhalb("link", neu);
    return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, alt, AT_FDCWD, neu, 0));
}
