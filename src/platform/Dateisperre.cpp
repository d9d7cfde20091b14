#include "platform/Dateisperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

namespace {

using Uhr = std::chrono::steady_clock;

int Rest_ms(Uhr::time_point ende) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count();
    return static_cast<int>(std::clamp<long long>(rest, 0, INT_MAX));
}

}  // namespace

bool Exklusiv_Sperren(int fd, int frist_ms) {
    // Waited for in short steps rather than in one blocking call, so that an instance that holds
    // the lock for ever (stopped, or a hung network share) costs a message, not the program.
    const auto ende = Uhr::now() + std::chrono::milliseconds(frist_ms);
    auto pause = std::chrono::microseconds(100);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return false;
        if (Uhr::now() >= ende) return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
}

Dateisperre::~Dateisperre() { Lösen(); }

void Dateisperre::Lösen() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor of the file gives up its lock
    fd_ = -1;
    ziel_.clear();
}

Dateisperre::Stand Dateisperre::Sperren(const std::string& pfad, bool anlegen, int frist_ms) {
    Lösen();
    const auto ende = Uhr::now() + std::chrono::milliseconds(frist_ms);
    // O_NONBLOCK: a pipe under the name must not hang the open; it is refused below
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (anlegen ? O_CREAT : 0);
    for (;;) {
        const int fd = ::open(pfad.c_str(), flags, 0666);
        if (fd < 0) return errno == ENOENT && !anlegen ? Stand::Fehlt : Stand::Fehler;
        struct stat offen{};
        if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode) || !Exklusiv_Sperren(fd, Rest_ms(ende))) {
            ::close(fd);
            return Stand::Fehler;
        }
        // The lock is good only while the path still names this file: a rewrite by the instance
        // that held it before has renamed its new file over the path meanwhile.
        struct stat jetzt{};
        if (::stat(pfad.c_str(), &jetzt) == 0 && jetzt.st_dev == offen.st_dev && jetzt.st_ino == offen.st_ino) {
            fd_ = fd;
            char* echt = ::realpath(pfad.c_str(), nullptr);
            ziel_ = echt ? echt : pfad;
            std::free(echt);
            return Stand::Gesperrt;
        }
        ::close(fd);
        if (Uhr::now() >= ende) return Stand::Fehler;
    }
}

void Dateisperre::Übernehmen(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}
