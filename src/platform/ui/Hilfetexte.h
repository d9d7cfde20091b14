// The pieces the help windows are made of: a window without a system menu in its designed size,
// centred; text lines in plain text; buttons; all in "Times New Roman" at a point size.
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Text windows show their lines as they stand, never as rich text.
QFont Hilfeschrift(double punkte, bool fett);
QLabel* Hilfezeile(QWidget* fenster, const QString& name, const QString& text, double punkte = 11.25, bool fett = false);
QPushButton* Hilfeknopf(QWidget* fenster, const char* name, const QString& text, double punkte = 12);
// A window of the designed size in twips with the title, centred on the screen; it does not end
// the program when it is closed.
QWidget* Hilfefenster_Neu(const char* name, int breite_twips, int höhe_twips, const QString& titel);
