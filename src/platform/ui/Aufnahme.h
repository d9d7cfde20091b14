// Capture of a window and page-filling printing, shared by the windows that print a picture of
// themselves (the map window, the antenna diagram).
#pragma once

#include <QImage>

class QPrinter;
class QWidget;

// A picture of the window's client area as it is on the screen, with everything drawn at paint
// time: of a main window its central widget (below the menu bar), else the whole widget.
QImage Formular_Aufnehmen(QWidget* form);

// Prints the picture on one page of the printer, as large as the printable rectangle allows with
// its aspect ratio kept, its top left corner at the printable area's top left. The orientation
// follows the picture (portrait when it is at least as high as wide), set before anything is
// measured. The job asks for colour, whatever the printer's default. Sizes are compared in device
// pixels of the printable rectangle. The document is ended
// (sent) here. False when the printer could not start the job (nothing is printed then).
bool Bild_Seitenfüllend_Drucken(QPrinter& drucker, const QImage& bild);

// The size the picture gets on a printable rectangle of that size (the rule above).
QSize Seitenfüllende_Größe(QSize bild, QSize druckbereich);
