#include "platform/ui/Fensteraktivierung.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace {

class Wächter : public QObject {
public:
    QHash<QWidget*, std::function<void()>> handler;
    // Windows whose activation by the window system is only the echo of Fenster_Zeigen.
    QSet<QWidget*> angefordert;
    QPointer<QWidget> aktiv;

    void Aktivieren(QWidget* w) {
        aktiv = w;
        auto it = handler.find(w);
        if (it != handler.end() && it.value()) {
            auto h = it.value();  // a handler may register or show other windows
            h();
        }
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        auto* w = static_cast<QWidget*>(obj);
        switch (ev->type()) {
        case QEvent::WindowActivate:
            if (angefordert.remove(w)) break;
            // the window system's late word on a window that code has hidden since
            if (!w->isVisible()) break;
            // back from a message box or from another program: the same window again
            if (aktiv != w) Aktivieren(w);
            break;
        case QEvent::Hide:
            angefordert.remove(w);
            if (aktiv == w) aktiv = nullptr;
            break;
        default:
            break;
        }
        return false;
    }
};

Wächter& Wache() {
    static Wächter* w = new Wächter;
    return *w;
}

void Beobachten(QWidget* fenster) {
    auto& w = Wache();
    if (!w.handler.contains(fenster)) {
        w.handler.insert(fenster, {});
        fenster->installEventFilter(&w);
        // a later window may get the same address
        QObject::connect(fenster, &QObject::destroyed, &w, [fenster] {
            Wache().handler.remove(fenster);
            Wache().angefordert.remove(fenster);
        });
    }
}

}  // namespace

void Aktivierung_Anmelden(QWidget* fenster, std::function<void()> aktivieren) {
    Beobachten(fenster);
    Wache().handler[fenster] = std::move(aktivieren);
}

void Fenster_Zeigen(QWidget* fenster) {
    Beobachten(fenster);
    auto& w = Wache();
    fenster->show();
    fenster->raise();
    if (!fenster->isActiveWindow()) {
        w.angefordert.insert(fenster);
        fenster->activateWindow();
    }
    if (w.aktiv != fenster) w.Aktivieren(fenster);
}

QWidget* Aktives_Programmfenster() { return Wache().aktiv; }
