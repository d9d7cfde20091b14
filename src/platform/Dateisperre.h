// An exclusive advisory lock (flock) on a user's file for the whole of one read-modify-write, so
// that a second instance of the program (or anything else that locks it) waits instead of
// changing the file in between.
//
// The lock belongs to the file itself, not to a name or a lock file beside it: a link is followed
// and the file it names is locked, and a file renamed over the path while waiting is noticed (its
// inode is no longer the path's) and the new one locked instead. A rewrite under the lock locks
// its new file before renaming it over the old one and hands it over (Übernehmen), so the path
// never names an unlocked file while the change goes on.
#pragma once

#include <string>

class Dateisperre {
public:
    enum class Stand {
        Gesperrt,  // the file is open and locked
        Fehlt,     // no such file (and none was to be made)
        Fehler,    // not a plain file, not to be opened, or the lock did not come within the time
    };

    Dateisperre() = default;
    ~Dateisperre();
    Dateisperre(const Dateisperre&) = delete;
    Dateisperre& operator=(const Dateisperre&) = delete;

    // Opens the file the path names (created empty when `anlegen` is set and it is missing) and
    // waits for its exclusive lock, at most `frist_ms` milliseconds.
    Stand Sperren(const std::string& pfad, bool anlegen, int frist_ms = 30000);

    // The locked file, open for reading (after Übernehmen, the descriptor handed over); -1 when
    // none is locked.
    int Deskriptor() const { return fd_; }
    // The locked file's own path, every link resolved: a rewrite replaces that file, not the link.
    const std::string& Ziel() const { return ziel_; }

    // After a rewrite: `fd` is the new file, already locked, that now stands at Ziel(); the lock
    // of the old one is given up.
    void Übernehmen(int fd);

private:
    void Lösen();
    int fd_ = -1;
    std::string ziel_;
};

// Takes the exclusive lock of an open file, waiting at most `frist_ms` milliseconds.
bool Exklusiv_Sperren(int fd, int frist_ms);
