/*
 * Draws points, lines, boxes, circles and text into two images, a persistent one and the one seen
 * on the screen, and paints the latter. Each primitive hands its drawing as a function to
 * Zeichnen, which brings both images to the current size, runs the function on one or both
 * depending on autoRedraw, and asks for a repaint. PSet and Line have their repaints gathered by
 * Neu_Zeigen; the others ask for the whole widget at once.
 */
#include "platform/ui/Bildfeld.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include "platform/Textdatei.h"

namespace {

// Drops points outside the picture, so callers need not clip. The cast relies on the 32-bit pixels
// of Format_RGB32, the format Größe_Anpassen creates.
void Pixel(QImage& bild, int x, int y, QRgb farbe) {
    if (x >= 0 && y >= 0 && x < bild.width() && y < bild.height())
        reinterpret_cast<QRgb*>(bild.scanLine(y))[x] = farbe;
}

QFont Ohne_Kantenglättung(QFont f) {
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

int Knopf(Qt::MouseButtons b) {
    int k = 0;
    if (b & Qt::LeftButton) k |= 1;
    if (b & Qt::RightButton) k |= 2;
    if (b & Qt::MiddleButton) k |= 4;
    return k;
}

int Umschalt(Qt::KeyboardModifiers m) {
    int u = 0;
    if (m & Qt::ShiftModifier) u |= 1;
    if (m & Qt::ControlModifier) u |= 2;
    if (m & Qt::AltModifier) u |= 4;
    return u;
}

}  // namespace

Bildfeld::Bildfeld(QWidget* parent) : QWidget(parent), ForeColor(Qt::black), BackColor(Qt::white) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // moves without a pressed button count too
}

void Bildfeld::AutoRedraw_Setzen(bool an) { autoRedraw = an; }

void Bildfeld::Bildgröße_Festlegen(int breite, int höhe) {
    feste_größe = QSize(breite, höhe);
    Größe_Anpassen();
    update();
}

// Both pictures follow the widget's (or the fixed) size; what was drawn stays at its place.
void Bildfeld::Größe_Anpassen() const {
    // At least one pixel each way, so that neither picture is null and QPainter can draw into it;
    // a widget of 0 by 30 gets pictures of 1 by 30.
    const QSize s = (feste_größe.isValid() ? feste_größe : size()).expandedTo(QSize(1, 1));
    for (QImage* b : {&bild, &anzeige}) {
        if (b->size() == s) continue;
        QImage neu(s, QImage::Format_RGB32);
        neu.fill(BackColor);
        if (!b->isNull()) {
            QPainter p(&neu);
            p.drawImage(0, 0, *b);
        }
        *b = neu;
    }
}

// With autoRedraw on, f runs twice, once for each picture, so it must not change state that its
// own second run reads.
template <class F> void Bildfeld::Zeichnen(F&& f) {
    Größe_Anpassen();
    if (autoRedraw) f(bild);
    f(anzeige);
    update();
}

template <class F> void Bildfeld::Zeichnen(F&& f, const QRect& bereich) {
    Größe_Anpassen();
    if (autoRedraw) f(bild);
    f(anzeige);
    Neu_Zeigen(bereich);
}

// A pass paints hundreds of thousands of pixels one by one between two returns to the event loop;
// asking the window system for a repaint of each cost the window thread more than the pixels
// themselves. They are gathered into one rectangle, asked for once on the next return.
void Bildfeld::Neu_Zeigen(const QRect& bereich) {
    // Points (2, 2) and (10, 5) set in one pass make one repaint of 9 by 4 pixels. What lies
    // outside the picture adds nothing.
    offen |= bereich & QRect(QPoint(0, 0), anzeige.size());
    if (neu_zeigen_angefordert) return;
    neu_zeigen_angefordert = true;
    // With this as the context, Qt drops the queued call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            neu_zeigen_angefordert = false;
            if (!offen.isEmpty()) update(offen);
            offen = QRect();
        },
        Qt::QueuedConnection);
}

// Bresenham's line; the end point is left out as the original's line drawing does.
void Bildfeld::Linie_In(QImage& b, int x1, int y1, int x2, int y2, QRgb farbe) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // fehler weighs the steps in x and y against each other, and both may happen in one turn. From
    // (0, 0) to (3, 1) it starts at 3 - 1 = 2, and the loop sets (0, 0), (1, 0) and (2, 1). Equal
    // end points set nothing.
    int fehler = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        Pixel(b, x, y, farbe);
        const int e2 = 2 * fehler;
        if (e2 >= dy) { fehler += dy; x += sx; }
        if (e2 <= dx) { fehler += dx; y += sy; }
    }
}

void Bildfeld::PSet(int x, int y, QColor farbe) {
    const QRgb f = farbe.rgb();
    Zeichnen([&](QImage& b) { Pixel(b, x, y, f); }, QRect(x, y, 1, 1));
    CurrentX = x;
    CurrentY = y;
}

void Bildfeld::Line(int x1, int y1, int x2, int y2, QColor farbe) {
    const QRgb f = farbe.rgb();
    Zeichnen([&](QImage& b) { Linie_In(b, x1, y1, x2, y2, f); }, QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized());
    CurrentX = x2;
    CurrentY = y2;
}

void Bildfeld::Rechteck(int x1, int y1, int x2, int y2, QColor farbe, bool gefüllt) {
    const QRgb f = farbe.rgb();
    const int l = std::min(x1, x2), r = std::max(x1, x2), o = std::min(y1, y2), u = std::max(y1, y2);
    Zeichnen([&](QImage& b) {
        // clip once to the picture, so huge boxes cost only the visible pixels
        const int cl = std::max(l, 0), cr = std::min(r, b.width() - 1);
        const int co = std::max(o, 0), cu = std::min(u, b.height() - 1);
        for (int y = co; y <= cu; ++y) {
            auto* zeile = reinterpret_cast<QRgb*>(b.scanLine(y));
            // Rows are compared with the unclipped o and u, so an edge off the picture is left
            // out, not moved to the border. The outline from (-5, 2) to (3, 6) has no left side,
            // and its top row runs from x = 0 to 3.
            if (gefüllt || y == o || y == u) {
                for (int x = cl; x <= cr; ++x) zeile[x] = f;
            } else {
                if (l >= 0 && l < b.width()) zeile[l] = f;
                if (r >= 0 && r < b.width()) zeile[r] = f;
            }
        }
    });
    CurrentX = x2;
    CurrentY = y2;
}

// Midpoint circle: the pixels nearest to the circle of radius r, eight-fold symmetric.
void Bildfeld::Circle(int cx, int cy, int r, QColor farbe) {
    if (r < 0) return;
    const QRgb f = farbe.rgb();
    Zeichnen([&](QImage& b) {
        // The sign of d decides the next step: negative keeps x, otherwise x shrinks by one. Only
        // one eighth is walked, until y passes x; for r = 3 that is (3, 0), (3, 1) and (2, 2), and
        // the mirrored points give the rest.
        int x = r, y = 0, d = 1 - r;
        while (x >= y) {
            const int px[8] = {cx + x, cx - x, cx + x, cx - x, cx + y, cx - y, cx + y, cx - y};
            const int py[8] = {cy + y, cy + y, cy - y, cy - y, cy + x, cy + x, cy - x, cy - x};
            for (int k = 0; k < 8; ++k) Pixel(b, px[k], py[k], f);
            ++y;
            if (d < 0) d += 2 * y + 1;
            else { --x; d += 2 * (y - x) + 1; }
        }
    });
    CurrentX = cx;
    CurrentY = cy;
}

int Bildfeld::TextWidth(const QString& text) const {
    return QFontMetrics(Ohne_Kantenglättung(Schrift)).horizontalAdvance(text);
}

int Bildfeld::TextHeight(const QString&) const {
    return QFontMetrics(Ohne_Kantenglättung(Schrift)).height();
}

void Bildfeld::Print(const QString& text) {
    const QFont f = Ohne_Kantenglättung(Schrift);
    const int oberlänge = QFontMetrics(f).ascent();
    Zeichnen([&](QImage& b) {
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(f);
        p.setPen(ForeColor);
        p.drawText(CurrentX, CurrentY + oberlänge, text);
    });
    // Moved only after Zeichnen: done inside the function, it would put the text at another place
    // in the second picture.
    CurrentX = 0;
    CurrentY += TextHeight(text);
}

void Bildfeld::Cls() {
    Größe_Anpassen();
    if (autoRedraw) {
        bild.fill(BackColor);
        anzeige.fill(BackColor);
    } else {
        anzeige = bild.copy();
    }
    CurrentX = 0;
    CurrentY = 0;
    update();
}

void Bildfeld::Refresh() {
    Größe_Anpassen();
    anzeige = bild.copy();
    update();
}

bool Bildfeld::Bild_Laden(const QString& pfad) {
    QImage geladen;
    if (!geladen.load(pfad)) return false;
    // Emptied only now that the file has been read. With autoRedraw off the loaded picture reaches
    // just the screen picture, and Bild_Speichern does not write it.
    Cls();
    Zeichnen([&](QImage& b) {
        QPainter p(&b);
        p.drawImage(0, 0, geladen);
    });
    return true;
}

bool Bild_Ablegen(const QImage& bild, const std::string& pfad, const char* format, int qualität) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    // Encoded in memory first: when that fails, the file at pfad has not been touched.
    if (!bild.save(&puffer, format, qualität)) return false;
    return Ergebnisdatei_Ersetzen(pfad, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool Bildfeld::Bild_Speichern(const QString& pfad) const {
    Größe_Anpassen();
    return Bild_Ablegen(bild, pfad.toStdString(), "BMP");
}

void Bildfeld::Deckstriche_Setzen(std::vector<Strich> striche) {
    deckstriche = std::move(striche);
    update();
}

const QImage& Bildfeld::Bild() const {
    Größe_Anpassen();
    return bild;
}

const QImage& Bildfeld::Anzeige() const {
    Größe_Anpassen();
    return anzeige;
}

QImage Bildfeld::Bildschirm() const {
    Größe_Anpassen();
    // The lines go into a copy, so they never get into anzeige, and replacing them needs no
    // redrawing of what lies below.
    QImage b = anzeige.copy();
    for (const Strich& s : deckstriche) Linie_In(b, s.x1, s.y1, s.x2, s.y2, ForeColor.rgb());
    return b;
}

void Bildfeld::paintEvent(QPaintEvent* e) {
    // only the part asked for: the rest of the window keeps what it shows
    QPainter p(this);
    const QRect r = e->rect();
    if (deckstriche.empty()) p.drawImage(r.topLeft(), Anzeige(), r);
    else p.drawImage(r.topLeft(), Bildschirm(), r);
}

void Bildfeld::mousePressEvent(QMouseEvent* e) {
    // a press that a control inside the box did not take is not a press on the box
    if (childAt(e->position().toPoint())) return;
    // button() is the one just pressed; moves use buttons(), all that are held, so they can report
    // 0 or a sum such as 3 for left and right.
    emit mausGedrueckt(Knopf(e->button()), Umschalt(e->modifiers()), e->position().x(), e->position().y());
}

void Bildfeld::mouseMoveEvent(QMouseEvent* e) {
    if (childAt(e->position().toPoint())) return;
    emit mausBewegt(Knopf(e->buttons()), Umschalt(e->modifiers()), e->position().x(), e->position().y());
}
