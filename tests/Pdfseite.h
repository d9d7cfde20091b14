// The first page of a printed PDF file as poppler-utils (pdfinfo, pdfimages) describe it: the
// page size and the pixel size and resolution of its first image, for tests of page-filling
// prints.
#pragma once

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
    if (std::regex_search(liste, m, std::regex(R"(\n\s*1\s+\d+\s+image\s+(\d+)\s+(\d+)\s+\S+\s+\d+\s+\d+\s+\S+\s+\S+\s+\d+\s+\d+\s+(\d+)\s+(\d+))"))) {
        s.bild_b = Lies_Int(m[1].str());
        s.bild_h = Lies_Int(m[2].str());
        s.ppi_x = Lies_Double(m[3].str());
        s.ppi_y = Lies_Double(m[4].str());
    }
    return s;
}

// Whether both programs can be run.
inline bool Poppler_Da() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty();
}
