// A limit on the size of every file this process writes, for tests of a full disk that must
// work for root as well (a limit holds for everyone, file permissions do not).
#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process may grow beyond the given size: a write past it fails as
// on a full disk (the signal the system sends for it is ignored meanwhile).
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &alt_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = bytes;
        gesetzt_ = setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~Dateigrenze() {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, signal_);
    }
    bool gesetzt() const { return gesetzt_; }

private:
    rlimit alt_{};
    void (*signal_)(int) = nullptr;
    bool gesetzt_ = false;
};
