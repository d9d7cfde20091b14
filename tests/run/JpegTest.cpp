#include "run/ui/Jpeg.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <cstdlib>
#include <vector>

#include "Ergebnisordner.h"
#include "run/ui/Laufeinstiege.h"

namespace {

// A map picture of (W - 1) x (H - 1) pixels in four class colours, as broad bands.
QImage Klassenbild() {
    QImage bild(655, 588, QImage::Format_RGB32);
    const QColor farben[4] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 160, 0), QColor(0, 0, 255)};
    QPainter p(&bild);
    for (int i = 0; i < 4; ++i) p.fillRect(0, i * 147, 655, 147, farben[i]);
    return bild;
}

// Quantisation values of the first table of a JPEG file (quality 100 makes them all 1).
std::vector<int> Quantisierung(const std::string& jpeg) {
    for (size_t i = 0; i + 4 < jpeg.size(); ++i) {
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == 0xDB) {
            std::vector<int> q;
            bool sechzehn = (static_cast<unsigned char>(jpeg[i + 4]) >> 4) != 0;
            for (int k = 0; k < 64; ++k) {
                size_t o = i + 5 + (sechzehn ? 2 * k : k);
                if (o + 1 >= jpeg.size()) return {};
                q.push_back(sechzehn ? static_cast<unsigned char>(jpeg[o]) << 8 | static_cast<unsigned char>(jpeg[o + 1])
                                     : static_cast<unsigned char>(jpeg[o]));
            }
            return q;
        }
    }
    return {};
}

}  // namespace

// The BMP becomes a JPEG of the same picture at quality 100, and only then is the BMP deleted.
TEST_F(Ergebnisordner, JpegAusBmp) {
    const QImage bild = Klassenbild();
    const std::string bmp = Datei("Quor_00_values.BMP"), jpg = Datei("Quor_00_values.JPG");
    ASSERT_TRUE(bild.save(QString::fromStdString(bmp), "BMP"));
    EXPECT_TRUE(Bmp_In_Jpeg_Umwandeln(bmp, jpg));
    EXPECT_FALSE(std::filesystem::exists(bmp));
    ASSERT_TRUE(std::filesystem::exists(jpg));
    EXPECT_TRUE(rekorder->Texte.empty());

    QImageReader leser(QString::fromStdString(jpg));
    EXPECT_EQ(leser.format(), "jpeg");
    QImage gelesen = leser.read();
    ASSERT_EQ(gelesen.size(), bild.size());
    // inside each band (away from its edges) the colours stay as they were
    for (int band = 0; band < 4; ++band)
        for (int x : {3, 300, 650}) {
            QColor a = bild.pixelColor(x, band * 147 + 70), b = gelesen.pixelColor(x, band * 147 + 70);
            EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()), 6)
                << band << " " << x;
        }
    std::vector<int> q = Quantisierung(Inhalt(jpg));
    ASSERT_EQ(q.size(), 64u);
    EXPECT_EQ(q, std::vector<int>(64, 1));
}

// When no JPEG can be written the picture message is shown on three lines and the BMP stays as it
// was; a BMP that is not a picture is kept the same way.
TEST_F(Ergebnisordner, JpegFehlschlagBehältBmp) {
    const std::string bmp = Datei("QUOR_sum_values.BMP");
    struct Fall { const char* name; bool bild; std::string jpg; } fälle[] = {
        {"folder cannot be written", true, Datei("kein_Ordner/QUOR_sum_values.JPG")},
        {"a folder in the way", true, Datei("im_Weg")},
        {"not a picture", false, Datei("QUOR_sum_values.JPG")},
    };
    std::ofstream(Datei("kein_Ordner")) << "x";
    std::filesystem::create_directory(Datei("im_Weg"));
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.name);
        rekorder->Texte.clear();
        if (f.bild) ASSERT_TRUE(Klassenbild().save(QString::fromStdString(bmp), "BMP"));
        else std::ofstream(bmp, std::ios::binary) << "BM kein Bild";
        const std::string vorher = Inhalt(bmp);
        EXPECT_FALSE(Bmp_In_Jpeg_Umwandeln(bmp, f.jpg));
        EXPECT_EQ(Inhalt(bmp), vorher);
        EXPECT_FALSE(std::filesystem::is_regular_file(f.jpg));
        EXPECT_EQ(rekorder->Texte, std::vector<std::string>{"T146\nT147\nT148"});
    }
}

// The JPEG replaces a link of its name (to a file elsewhere or to nowhere); the target stays as it was.
TEST_F(Ergebnisordner, JpegNieDurchEinenLink) {
    const std::string draußen = Datei("draussen");
    std::filesystem::create_directory(draußen);
    std::ofstream(draußen + "/da.JPG") << "fremd";
    for (const char* ziel : {"/da.JPG", "/fehlt.JPG"}) {
        SCOPED_TRACE(ziel);
        const std::string bmp = Datei("Quor_00_values.BMP"), jpg = Datei("Quor_00_values.JPG");
        ASSERT_TRUE(Klassenbild().save(QString::fromStdString(bmp), "BMP"));
        std::filesystem::remove(jpg);
        std::filesystem::create_symlink(draußen + ziel, jpg);
        EXPECT_TRUE(Bmp_In_Jpeg_Umwandeln(bmp, jpg));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(jpg)));
        EXPECT_EQ(QImage(QString::fromStdString(jpg)).size(), QSize(655, 588));
        EXPECT_EQ(Inhalt(draußen + "/da.JPG"), "fremd");
        EXPECT_FALSE(std::filesystem::exists(draußen + "/fehlt.JPG"));
    }
    EXPECT_TRUE(rekorder->Texte.empty());
}
