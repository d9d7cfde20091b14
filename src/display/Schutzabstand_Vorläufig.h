// Stand-in of the protection-ratio dialog until it is built: a small window named Schutzabstand
// with its first line of text, and a count of its calls.
#pragma once

class QWidget;

inline int Schutzabstand_Aufrufe = 0;
// The stand-in window, nullptr before the first call.
QWidget* Schutzabstand_Fenster();
