// The help windows of the input form: the explanations of the two models, the help on the form,
// the help on starting with a run file and its example file. Each is loaded on first show, then
// only hidden; their texts are language texts set once at load.
#pragma once

class QWidget;

// The Tervold model; its close button gives the focus to the form's model choice.
void Berechnungsmodell_Hilfe_Zeigen(QWidget* modellwahl);
void ErläuterungRiFu_Zeigen();          // the RiFu model
void HelpE_Zeigen();                    // the input form
void Hilfe_Argument_Zeigen();           // starting with a run file
void Hilfe_A2_Zeigen();                 // the example run file

// The window of that name once loaded (for tests), else nullptr.
QWidget* Eingabehilfe_Fenster(const char* name);
// For tests: unloads the help windows, so that the next show loads them with the texts of then.
void Eingabehilfen_Entladen();
