// The first page of a printed PDF file as poppler-utils (pdfinfo, pdfimages, pdftoppm) describe
// it: the page size, the pixel size, resolution and colour space of its first image, and the page
// as a picture, for tests of page-filling prints.
#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <regex>
#include <string>

#include "Testzahlen.h"

// Output of a program, empty when it cannot be run.
inline std::string Programmausgabe(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000)) return {};
    return p.readAllStandardOutput().toStdString();
}

struct Pdfseite {
    double breite = 0, höhe = 0;  // page, points
    int bild_b = 0, bild_h = 0;   // image, pixels
    double ppi_x = 0, ppi_y = 0;  // its resolution on the page
    std::string farbe;            // its colour space as pdfimages names it ("rgb", "gray", ...)
};

inline Pdfseite Pdf_Lesen(const std::filesystem::path& pdf) {
    Pdfseite s;
    const QString datei = QString::fromStdString(pdf.string());
    const std::string info = Programmausgabe(QStringLiteral("pdfinfo"), {datei});
    std::smatch m;
    if (std::regex_search(info, m, std::regex(R"(Page size:\s+([0-9.]+) x ([0-9.]+) pts)"))) {
        s.breite = Lies_Double(m[1].str());
        s.höhe = Lies_Double(m[2].str());
    }
    const std::string liste = Programmausgabe(QStringLiteral("pdfimages"), {QStringLiteral("-list"), datei});
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    if (std::regex_search(liste, m, std::regex(R"(\n\s*1\s+\d+\s+image\s+(\d+)\s+(\d+)\s+(\S+)\s+\d+\s+\d+\s+\S+\s+\S+\s+\d+\s+\d+\s+(\d+)\s+(\d+))"))) {
        s.bild_b = Lies_Int(m[1].str());
        s.bild_h = Lies_Int(m[2].str());
        s.farbe = m[3].str();
        s.ppi_x = Lies_Double(m[4].str());
        s.ppi_y = Lies_Double(m[5].str());
    }
    return s;
}

// The first page rendered at `dpi` by pdftoppm; a null image when it cannot be rendered.
inline QImage Pdf_Seitenbild(const std::filesystem::path& pdf, int dpi = 20) {
    const std::filesystem::path ziel = pdf.parent_path() / (pdf.stem().string() + "-seite");
    Programmausgabe(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                     QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"),
                     QString::fromStdString(pdf.string()), QString::fromStdString(ziel.string())});
    return QImage(QString::fromStdString(ziel.string() + ".png"));
}

// How many pixels of the picture are not grey (red, green and blue not all equal).
inline int Farbige_Pixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p)) ++n;
        }
    return n;
}

// Whether both programs can be run.
inline bool Poppler_Da() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}
