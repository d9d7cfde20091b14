/*
 * Maps error numbers to fixed German sentences in a single switch, without state and without
 * asking the system for its own wording.
 */
#include "platform/Systemfehler.h"

#include <cerrno>

// The number comes in as an argument and errno is not read here, so callers must pick errno up
// before another call can overwrite it.
std::string Systemfehler_Text(int fehler) {
    switch (fehler) {
    case ENOENT: return "Die Datei oder der Ordner ist nicht vorhanden.";
    case EACCES: return "Zugriff verweigert.";
    case EPERM: return "Der Vorgang ist nicht erlaubt.";
    case EISDIR: return "Der Name bezeichnet einen Ordner, keine Datei.";
    case ENOTDIR: return "Ein Teil des Pfades ist kein Ordner.";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang.";
    case ELOOP: return "Der Pfad enthält zu viele Verknüpfungen.";
    case EIO: return "Ein- oder Ausgabefehler des Datenträgers.";
    case ENOSPC: return "Auf dem Datenträger ist kein Platz mehr.";
    case EDQUOT: return "Der zugeteilte Speicherplatz ist aufgebraucht.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    // The limit of the process and that of the whole system share one text.
    case EMFILE:
    case ENFILE: return "Zu viele Dateien sind geöffnet.";
    case ENOMEM: return "Nicht genügend Arbeitsspeicher.";
    case EFBIG: return "Die Datei ist zu groß.";
    case EBUSY: return "Die Datei oder das Gerät wird gerade verwendet.";
    case ENXIO:
    case ENODEV: return "Das Gerät ist nicht bereit.";
    case ESTALE: return "Die Verbindung zum Netzlaufwerk ist verloren.";
    // Also reached by 0, which gives "Systemfehler 0."
    default: return "Systemfehler " + std::to_string(fehler) + ".";
    }
}
