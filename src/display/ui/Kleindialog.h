// The common frame of the map window's small dialogs: designed size, centred on the screen when
// loaded, not modal, only hidden when left, and (for most) no close box, so they end only by their
// own buttons. Every one is hidden with the map window's other dialogs when the display is left.
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Sets up `w` as such a dialog of `breite` x `höhe` pixels named `name`; `mit_titel` false gives a
// window without a caption line.
void Kleindialog_Einrichten(QWidget* w, const char* name, int breite, int höhe, bool mit_titel = true);
// A label of the dialog at its place.
QLabel* Kleindialog_Label(QWidget* w, const char* name, const QString& text, int links, int oben, int breite,
                          int höhe = 24);
// Enter on the focused button presses it, as Space does (the buttons of a plain window do not
// take Enter otherwise).
void Enter_Drückt(QPushButton* knopf);
// The language text n.
QString Sprachtext(int n);
