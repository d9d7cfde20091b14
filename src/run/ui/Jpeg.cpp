/*
 * Reads a saved BMP back as an image and writes it out as a JPEG, removing the BMP only after
 * success.
 */
#include "run/ui/Jpeg.h"

#include <filesystem>

#include <QImage>
#include <QString>

#include "platform/Meldungen.h"
#include "platform/ui/Bildfeld.h"
#include "common/Records.h"
#include "run/ui/Laufeinstiege.h"

bool BmpToJpeg(const std::string& bmp_pfad, const std::string& jpg_pfad, int32_t qualität) {
    QImage bild;
    if (!bild.load(QString::fromStdString(bmp_pfad), "BMP")) return false;
    return Bild_Ablegen(bild, jpg_pfad, "JPG", qualität);
}

bool Bmp_In_Jpeg_Umwandeln(const std::string& bmp_pfad, const std::string& jpg_pfad) {
    if (!BmpToJpeg(bmp_pfad, jpg_pfad, 100)) {
        Meldung(Bild_Meldung());
        return false;
    }
    std::error_code ec;
    // The error_code overload does not throw: a BMP that cannot be deleted stays, and the result
    // is still true.
    std::filesystem::remove(std::filesystem::path(bmp_pfad), ec);
    return true;
}
