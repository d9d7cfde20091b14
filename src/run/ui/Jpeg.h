// JPEG pictures: a map picture is always saved as BMP first and then converted.
#pragma once

#include <cstdint>
#include <string>

// Converts the BMP file into a JPEG file of the same picture; true when the JPEG was written.
bool BmpToJpeg(const std::string& bmp_pfad, const std::string& jpg_pfad, int32_t qualität);

// The callers' step for the JPEG picture format: converts at quality 100 and deletes the BMP only
// once the JPEG is written. Otherwise the picture message (texts 146, 147, 148 on three lines) is
// shown and the BMP stays. Returns true when the JPEG was written.
bool Bmp_In_Jpeg_Umwandeln(const std::string& bmp_pfad, const std::string& jpg_pfad);
