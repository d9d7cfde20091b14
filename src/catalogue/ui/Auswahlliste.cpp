/*
 * A small selection window whose names, measures and captions come from a design record, so one
 * class serves several lists. Zeigen fills it with lines; a click or the Enter key hides it and
 * hands the row number to the callback given at construction. The cancel button hides it without
 * calling back.
 */
#include "catalogue/ui/Auswahlliste.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "platform/ui/Fensteraktivierung.h"
#include "common/Records.h"

namespace {

// The design measures are twips, 15 to a pixel; the integer division drops the remainder, so 1000
// becomes 66.
QRect Pixel(const QRect& twips) { return {twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15}; }

QFont Schrift(const char* name, double punkte, bool fett) {
    QFont f(QString::fromLatin1(name));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

}  // namespace

Auswahlliste::Auswahlliste(const Auswahlliste_Entwurf& e, std::function<void(size_t)> übernehmen)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), übernehmen_(std::move(übernehmen)) {
    setObjectName(QString::fromLatin1(e.name));
    setFont(Schrift("Times New Roman", 11.25, false));
    setFixedSize(e.breite / 15, e.höhe / 15);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Pixel(e.label));
    Liste = new QListWidget(this);
    Liste->setObjectName(QString::fromLatin1(e.listenname));
    Liste->setGeometry(Pixel(e.liste));
    Liste->setFont(Schrift("Courier New", 9.75, false));
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Abbrechen = new QPushButton(this);
    Abbrechen->setObjectName(QString::fromLatin1(e.knopfname));
    Abbrechen->setGeometry(Pixel(e.knopf));
    Abbrechen->setFont(Schrift("Times New Roman", 12, true));

    // the load: centred, caption and prompt
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    // Needs the fixed size set above: a width of 400 on a screen of 1920 gives x = 760.
    move((schirm.width() - width()) / 2, (schirm.height() - height()) / 2);
    setWindowTitle(QString::fromStdString(Sprachtexte[e.titel]));
    Label1->setText(QString::fromStdString(Sprachtexte[266]));
    Abbrechen->setText(e.knopftext ? QString::fromUtf8(e.knopftext) : QString::fromStdString(Sprachtexte[7]));

    connect(Liste, &QListWidget::itemClicked, this, &Auswahlliste::Zeile_Click);
    connect(Abbrechen, &QPushButton::clicked, this, [this] { hide(); });
    // The list has the focus after Zeigen and receives the keys first, so Enter has to be caught
    // there.
    Liste->installEventFilter(this);
}

bool Auswahlliste::eventFilter(QObject* obj, QEvent* ev) {
    if (obj == Liste && ev->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ev)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            Zeile_Click(Liste->currentItem());
            // Consumed, so that the list does not also act on the key. Without a current line
            // Zeile_Click gets nullptr and does nothing.
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

QString Auswahlliste::Listentext(const std::string& zeile) {
    // the list lays out every character of a line it shows: a line of megabytes would hold the
    // window for many seconds, while no more than the start of such a line can be read there
    QString t = QString::fromStdString(zeile);
    // Only the displayed text is shortened. The choice travels as a row number, so the caller
    // still reaches the full line.
    if (t.size() > LISTENTEXT_HÖCHSTLÄNGE) {
        t.truncate(LISTENTEXT_HÖCHSTLÄNGE);
        t += QStringLiteral("…");
    }
    return t;
}

void Auswahlliste::Zeigen(const std::vector<std::string>& zeilen) {
    Fenster_Zeigen(this);
    Liste->clear();
    // One item per line in the given order, empty lines included: the row number must remain the
    // index into zeilen.
    for (const std::string& z : zeilen) Liste->addItem(Listentext(z));
    Liste->setFocus();
}

void Auswahlliste::Zeile_Click(QListWidgetItem* eintrag) {
    // Once the window is hidden, a further click or key still under way must not deliver a second
    // choice.
    if (!eintrag || !isVisible()) return;
    const int zeile = Liste->row(eintrag);
    // hidden before the form is filled: the form's activation must come first
    hide();
    // Counted from 0; the window stays in memory and can be filled again by Zeigen.
    if (zeile >= 0) übernehmen_(static_cast<size_t>(zeile));
}
