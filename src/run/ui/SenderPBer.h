// The small progress window of the several-station set-up, shown while every station is placed
// on its map pixel: a title line and "station <number>" below it.
#pragma once

#include <QWidget>

class QLabel;

class SenderPBer : public QWidget {
public:
    SenderPBer();  // the load: centred on the screen, caption and texts, the number "1"
    void Zeigen();  // shows it centred on the screen, as at its first showing

    QLabel *Label1, *Label2, *Label3;
};

// The one window of its kind (loaded on first use).
SenderPBer& SenderPBer_Fenster();
