/*
 * Builds one fixed-size window with a title line and a station number, created on first use and
 * then kept for the program's life. The constructor sets texts and layout once; Zeigen only
 * centres and shows the window, so the number in Label3 stays as last set.
 */
#include "run/ui/SenderPBer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/ui/Fensteraktivierung.h"
#include "common/Records.h"

namespace {
// designed size: 9090 x 3525 twips at 15 twips per pixel
constexpr int BREITE = 606;
constexpr int HÖHE = 235;

// the place of the window's outer corner: centred on the screen
QPoint Mitte() {
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    // On a 1920 x 1080 screen this gives (657, 422), the half pixel being dropped.
    return {(schirm.width() - BREITE) / 2, (schirm.height() - HÖHE) / 2};
}
}  // namespace

SenderPBer::SenderPBer() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // a caption but no control box: the window goes when the placement is done
    setObjectName(QStringLiteral("SenderPBer"));
    // Closing this window as the last visible one must not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(BREITE, HÖHE);
    move(Mitte());
    setWindowTitle(QString::fromStdString(Sprachtexte[497]));

    QFont schrift(QStringLiteral("Times New Roman"));
    schrift.setPointSize(12);
    schrift.setBold(true);
    auto label = [&](const char* name, const QString& text, int links, int oben, int breite, Qt::Alignment lage) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromUtf8(name));
        l->setFont(schrift);
        l->setGeometry(links, oben, breite, 32);
        l->setAlignment(lage | Qt::AlignVCenter);
        return l;
    };
    Label1 = label("Label1", QString::fromStdString(Sprachtexte[496]), 16, 40, BREITE - 32, Qt::AlignHCenter);
    // Right-aligned up to x = 295, while Label3 starts left-aligned at 303, so word and number
    // read as one line with a gap of 8 pixels.
    Label2 = label("Label2", QString::fromStdString(Sprachtexte[31]), 16, 112, BREITE / 2 - 24, Qt::AlignRight);
    Label3 = label("Label3", QStringLiteral("1"), BREITE / 2, 112, BREITE / 2 - 16, Qt::AlignLeft);
}

SenderPBer& SenderPBer_Fenster() {
    static SenderPBer* fenster = new SenderPBer();
    return *fenster;
}

void SenderPBer::Zeigen() {
    const QPoint ecke = Mitte();
    Fensterecke_Setzen(this, ecke.x(), ecke.y());
    show();
}
