/*
 * Gives a small dialog its flags, size, place and name, then registers it through
 * Kartendialog_Anmelden; also makes its labels and fetches texts. An event filter on a button
 * turns Enter into a click.
 */
#include "display/ui/Kleindialog.h"

#include "display/ui/Kartendialoge.h"
#include "common/Records.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QScreen>
#include <QWidget>

void Kleindialog_Einrichten(QWidget* w, const char* name, int breite, int höhe, bool mit_titel) {
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | (mit_titel ? Qt::WindowTitleHint : Qt::WindowFlags()));
    w->setObjectName(QString::fromUtf8(name));
    // Qt may quit when the last window with this attribute closes; these dialogs must not count.
    w->setAttribute(Qt::WA_QuitOnClose, false);
    w->setFixedSize(breite, höhe);
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    w->move((schirm.width() - breite) / 2, (schirm.height() - höhe) / 2);
    Kartendialog_Anmelden(w);
}

QLabel* Kleindialog_Label(QWidget* w, const char* name, const QString& text, int links, int oben, int breite, int höhe) {
    auto* l = new QLabel(text, w);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(links, oben, breite, höhe);
    return l;
}

namespace {
class Enterknopf : public QObject {
public:
    // The button is the filter's parent, so both die together and k_ stays valid for the filter's
    // whole life.
    explicit Enterknopf(QPushButton* k) : QObject(k), k_(k) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int t = static_cast<QKeyEvent*>(e)->key();
        if (t != Qt::Key_Return && t != Qt::Key_Enter) return false;
        k_->click();
        // True consumes the key press, so the button does not handle it again.
        return true;
    }
    QPushButton* k_;
};
}  // namespace

void Enter_Drückt(QPushButton* knopf) { knopf->installEventFilter(new Enterknopf(knopf)); }

QString Sprachtext(int n) { return QString::fromStdString(Sprachtexte[n]); }
