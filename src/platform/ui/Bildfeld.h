// Picture box with the drawing rules of the original platform.
//
// The widget owns two images of its own size: the persistent picture (what is kept, saved and
// shown again after the window is repainted) and the screen picture (what is seen). With
// persistent drawing on (AutoRedraw), every primitive draws into both; with it off, only onto the
// screen picture, and the next Refresh shows the persistent picture again. Nothing is antialiased.
//
// Rules of the primitives, in pixels with the origin at the top left:
// - PSet sets one pixel.
// - Line draws from its first point towards its second and leaves the second point out.
// - Rechteck (the line with the box option) covers both corners; filled or as an outline; clipped
//   to the picture.
// - Circle draws the pixels of a circle of whole radius r around the centre (r = 0: the centre).
// - Print writes a text with its top left corner at (CurrentX, CurrentY) in the current font and
//   foreground colour, without a background; then CurrentX is 0 and CurrentY one text line lower.
// Every primitive leaves CurrentX and CurrentY at its last point.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

// Saves a picture as a result file in the format ("BMP", "JPG"; quality -1 is the format's own):
// written whole under a name of its own and renamed over pfad, so it is never written through a
// link of that name and never left half written (Ergebnisdatei_Ersetzen).
bool Bild_Ablegen(const QImage& bild, const std::string& pfad, const char* format, int qualität = -1);

class Bildfeld : public QWidget {
    Q_OBJECT
public:
    explicit Bildfeld(QWidget* parent = nullptr);

    // The pictures follow the widget's size unless a size is fixed here (a window's surface keeps
    // its drawing even while the window is not yet laid out). Content stays at its place.
    void Bildgröße_Festlegen(int breite, int höhe);

    // Persistent drawing (AutoRedraw).
    void AutoRedraw_Setzen(bool an);
    bool AutoRedraw() const { return autoRedraw; }

    QColor ForeColor;      // colour of lines, circles and texts when no colour is given
    QColor BackColor;      // colour of an empty picture
    QFont Schrift;         // font of Print
    int CurrentX = 0;
    int CurrentY = 0;

    void PSet(int x, int y, QColor farbe);
    void Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, ForeColor); }
    void Line(int x1, int y1, int x2, int y2, QColor farbe);
    void Rechteck(int x1, int y1, int x2, int y2, QColor farbe, bool gefüllt);
    void Circle(int x, int y, int r) { Circle(x, y, r, ForeColor); }
    void Circle(int x, int y, int r, QColor farbe);
    void Print(const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Empties the picture: with persistent drawing on both pictures get BackColor; with it off the
    // screen shows the persistent picture again. CurrentX and CurrentY become 0.
    void Cls();
    // Shows the persistent picture again (drawings made with persistent drawing off are lost).
    void Refresh();

    // Loads a picture file (BMP or any format Qt reads) into the emptied picture at the top left;
    // false when it cannot be read (nothing changes then).
    bool Bild_Laden(const QString& pfad);
    // Saves the persistent picture as BMP; false when it cannot be written.
    bool Bild_Speichern(const QString& pfad) const;

    // Lines that are drawn over the screen picture at every paint, whatever the persistent picture
    // holds (the map window's frame and scale bar). Same rule as Line; colour ForeColor at paint.
    struct Strich {
        int x1, y1, x2, y2;
    };
    void Deckstriche_Setzen(std::vector<Strich> striche);
    const std::vector<Strich>& Deckstriche() const { return deckstriche; }

    const QImage& Bild() const;          // persistent picture
    const QImage& Anzeige() const;       // screen picture without the lines drawn at every paint
    QImage Bildschirm() const;           // what a paint puts on the screen

signals:
    // Mouse press or move on the picture box itself (not on a control inside it). Button and
    // shift state as the original counts them: button 1 left, 2 right, 4 middle; shift 1, ctrl 2,
    // alt 4. Position in pixels of the picture box.
    void mausGedrueckt(int knopf, int umschalt, double x, double y);
    void mausBewegt(int knopf, int umschalt, double x, double y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Größe_Anpassen() const;
    template <class F> void Zeichnen(F&& f);
    // as Zeichnen, for a primitive that stays within `bereich`
    template <class F> void Zeichnen(F&& f, const QRect& bereich);
    void Neu_Zeigen(const QRect& bereich);
    static void Linie_In(QImage& bild, int x1, int y1, int x2, int y2, QRgb farbe);

    bool autoRedraw = true;
    QSize feste_größe;
    mutable QImage bild;     // persistent
    mutable QImage anzeige;  // screen
    std::vector<Strich> deckstriche;
    QRect offen;  // drawn since the last repaint asked for
    bool neu_zeigen_angefordert = false;
};
