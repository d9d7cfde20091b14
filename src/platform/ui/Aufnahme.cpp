#include "platform/ui/Aufnahme.h"

#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>

#include <cmath>

QImage Formular_Aufnehmen(QWidget* form) {
    if (!form) return {};
    QWidget* fläche = form;
    if (auto* haupt = qobject_cast<QMainWindow*>(form); haupt && haupt->centralWidget())
        fläche = haupt->centralWidget();
    // one picture pixel per screen pixel, whatever the device pixel ratio
    QImage bild = fläche->grab().toImage();
    bild.setDevicePixelRatio(1.0);
    return bild.convertToFormat(QImage::Format_RGB32);
}

QSize Seitenfüllende_Größe(QSize bild, QSize druckbereich) {
    if (bild.isEmpty() || druckbereich.isEmpty()) return {};
    const double bildverhältnis = double(bild.width()) / bild.height();
    const double druckverhältnis = double(druckbereich.width()) / druckbereich.height();
    if (bildverhältnis >= druckverhältnis)
        return {druckbereich.width(), static_cast<int>(std::lround(druckbereich.width() / bildverhältnis))};
    return {static_cast<int>(std::lround(druckbereich.height() * bildverhältnis)), druckbereich.height()};
}

bool Bild_Seitenfüllend_Drucken(QPrinter& drucker, const QImage& bild) {
    if (bild.isNull()) return false;
    // the map is printed as it is shown, also on a printer that prints grey unless asked
    drucker.setColorMode(QPrinter::Color);
    drucker.setPageOrientation(bild.height() >= bild.width() ? QPageLayout::Portrait : QPageLayout::Landscape);
    const QSize bereich = drucker.pageRect(QPrinter::DevicePixel).size().toSize();
    const QSize größe = Seitenfüllende_Größe(bild.size(), bereich);
    QPainter maler;
    if (!maler.begin(&drucker)) return false;
    maler.drawImage(QRect(QPoint(0, 0), größe), bild);
    return maler.end();
}
