// The control events of the original forms on top of Qt's widgets:
// - GotFocus/LostFocus: focus changes inside a window; a message box, a popup or switching
//   windows is no leaving. When the leave handler of a box takes the focus back, the mouse click
//   that moved the focus away is cancelled.
// - Enter: swallowed; the focus moves along a chain, past hidden and disabled controls.
// - Change: textChanged / editTextChanged (code assignments too, never for an unchanged text);
//   picking from a combo box list is its Click, not a Change.
// - Option buttons: selecting one by code runs its click handling, also when it was selected.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QRadioButton;
class QWidget;

// Buttons of every window: Return and keypad Enter press the focused button as Space does, and a
// focused button always shows its focus mark (the style draws it only after a Tab otherwise, and
// the Enter chain moves the focus by code). Done once for the application.
void Knopfbedienung_Einrichten();

// GotFocus and LostFocus of a control (either may be empty).
void Fokus_Verbinden(QWidget* w, std::function<void()> erhalten, std::function<void()> verloren);

// Takes every handler of a window's controls away: the filters above and the connections of its
// controls to the window or to themselves. A window calls it first in its destructor, since
// deleting its controls moves the focus and reports picks while its own members are gone.
void Ereignisse_Trennen(QWidget* fenster);

// Enter in w moves the focus to the first control after it along the chain that can take it; the
// chain gives each control's successor (nullptr at its end). No later control: the focus stays.
using Enternachfolger = std::function<QWidget*(QWidget*)>;
void Enter_Verbinden(QWidget* w, Enternachfolger nachfolger);
QWidget* Enterziel(QWidget* von, const Enternachfolger& nachfolger);

// True when w can take the focus now: shown, enabled, focusable, and its window is not behind
// another window of the program that holds the input.
bool Fokus_Möglich(const QWidget* w);
// Gives w the focus when it can take it; otherwise the focus stays where it is.
void Fokus_Setzen(QWidget* w);

// An editable drop-down combo box as the forms use it: typed text is never completed or added to
// the list. Change runs for every change of its text except a pick from the list, Click for a pick.
void Kombifeld_Einrichten(QComboBox* c, std::function<void()> change, std::function<void()> click);
// Replaces the list items; the text shown stays and no Change runs.
void Liste_Füllen(QComboBox* c, const std::vector<std::string>& einträge);

// Click handling of an option button: the user's click, and a focus given by code, which selects it.
void Option_Verbinden(QRadioButton* r, std::function<void()> click);
// Selects the option as code does; its click handling runs even when it was already selected.
void Option_Wählen(QRadioButton* r);

// Text of a text box or combo box (UTF-8), and setting it (which raises its Change).
std::string Text_Von(const QWidget* w);
void Text_Setzen(QWidget* w, const std::string& text);
void Caret_Ans_Ende(QWidget* w);
void Alles_Markieren(QWidget* w);
