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

// The program's active window as the handlers saw it (nullptr when it was hidden since).
QWidget* Aktives_Programmfenster();
