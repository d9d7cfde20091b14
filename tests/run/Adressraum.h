// Limits the address space of the test process to what it holds now and a given reserve, so that
// a large allocation fails whatever memory the machine has; the old limit comes back at the end.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

class Adressraum_Begrenzung {
public:
    explicit Adressraum_Begrenzung(rlim_t reserve_bytes) {
        long seiten = 0;
        {
            std::ifstream statm("/proc/self/statm");
            statm >> seiten;
        }
        if (seiten <= 0 || getrlimit(RLIMIT_AS, &alt_) != 0) return;
        rlimit eng = alt_;
        eng.rlim_cur = static_cast<rlim_t>(seiten) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + reserve_bytes;
        aktiv_ = setrlimit(RLIMIT_AS, &eng) == 0;
    }
    ~Adressraum_Begrenzung() { Aufheben(); }
    void Aufheben() {
        if (aktiv_) setrlimit(RLIMIT_AS, &alt_);
        aktiv_ = false;
    }
    bool Aktiv() const { return aktiv_; }

private:
    rlimit alt_{};
    bool aktiv_ = false;
};
