// Screen metrics and the program's font.
#pragma once

#include <QFont>

// 15 twips make one pixel.
inline constexpr int TWIPS_PRO_PIXEL = 15;
int Twips_Zu_Pixel(double twips);  // nearest pixel, halves to even
int Pixel_Zu_Twips(int pixel);

// Size of the primary screen in pixels.
void Bildschirmgröße(int& breite, int& höhe);

// Bold "TimesNewRoman" at the size in points, as the large windows use it. Neither spelling is a
// font here: both are taken to "Times New Roman", which fontconfig gives as its metric twin
// Liberation Serif.
QFont Programmschrift(int größe);
// Registers the font names above with Qt's font substitution (done by Programmschrift as well).
void Schriften_Einrichten();

// Every label of the program shows its text as it stands: station names, file names and the other
// texts that come from files and boxes are never taken as markup. Done once for the application
// (each label is set before it is first shown).
void Beschriftungen_Schlicht();

class QWidget;
// Centres a window of designed size on the screen: left = (screen width - window width) / 2,
// top likewise.
void Fenster_Zentrieren(QWidget* fenster);
