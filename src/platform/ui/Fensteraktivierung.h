// Activation as the program's windows expect it: a window becomes the program's active window when
// code shows it, or when the user turns to it from another of the program's windows. Closing a
// message box or switching to another program and back does not count.
#pragma once

#include <functional>

class QWidget;

// Registers the window's activation handler (may be empty). The window is watched from then on.
void Aktivierung_Anmelden(QWidget* fenster, std::function<void()> aktivieren);

// Shows (or re-shows) the window and makes it the program's active window; its handler runs at
// once, before this returns, unless it already was the active window.
void Fenster_Zeigen(QWidget* fenster);

// Shows the window again after code has changed what its activation step lays out, and runs the
// step now in any case, whatever the window system or an earlier activation did: the window shows
// the new values even when its activation arrives late or not at all (a window manager that keeps
// the focus where it is), and the activation that follows only repeats the step.
void Fenster_Wieder_Zeigen(QWidget* fenster);

// Shows the window (or brings it to the front when it is shown) without asking for the focus, as
// a window that follows the pointer is shown; a window hidden a moment ago is mapped again only
// once the window manager has let go of it, so that it really appears.
void Fenster_Ohne_Aktivierung_Zeigen(QWidget* fenster);

// Whether a window the program has shown is still being seen through to having the focus (it
// asks the window system again now and then until it has).
bool Aktivierung_Läuft_Noch();

// Places a window's outer corner, frame and title included where a window manager draws them,
// also for a window hidden after it was shown, before it is shown again. (Qt would hand the
// manager the old client area's place for such a window and leave out the frame's border, so
// that the window came back off by the frame, and further each time it is placed by its own
// corner.)
void Fensterecke_Setzen(QWidget* fenster, int links, int oben);

// The program's active window as the handlers saw it (nullptr when it was hidden since).
QWidget* Aktives_Programmfenster();
