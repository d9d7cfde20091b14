#include "platform/ui/Fensteraktivierung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

// Sees a shown window through to being the active one. A window hidden and shown again at once
// keeps being the window system's focus window on some platforms, so the widgets never hear of
// the activation; on X11 the window is mapped only after show() returns (later still under a
// window manager), and an activation asked for before that is lost. Without this the window
// gets no focus events at all, and every leave check of its boxes stays silent.
class Nachaktivierung : public QObject {
public:
    explicit Nachaktivierung(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
        // the window shown last is the one to end up active
        if (laufend_) laufend_->Ende();
        laufend_ = this;
        if (QWindow* h = fenster->windowHandle()) h->installEventFilter(this);
        uhr_.start();
        takt_.setInterval(10);
        connect(&takt_, &QTimer::timeout, this, [this] { Prüfen(); });
        takt_.start();
        Prüfen();
    }

protected:
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::Expose || ev->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { Prüfen(); });
        return false;
    }

private:
    void Prüfen() {
        if (erledigt_) return;
        QWidget* f = fenster_;
        // a few seconds are more than any window manager takes to map a window
        if (!f || !f->isVisible() || f->isActiveWindow() || uhr_.elapsed() > 3000) return Ende();
        // a message box or a popup opened meanwhile (by the activation handler, say) keeps the input
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal && modal != f) || QApplication::activePopupWidget()) return Ende();
        QWindow* h = f->windowHandle();
        if (!h) return;
        if (QGuiApplication::focusWindow() == h) {
            QApplication::setActiveWindow(f);  // the window system has it; tell the widgets
            return Ende();
        }
        if (h->isExposed()) h->requestActivate();
    }
    void Ende() {
        erledigt_ = true;
        takt_.stop();
        deleteLater();
    }

    static inline QPointer<Nachaktivierung> laufend_;
    QPointer<QWidget> fenster_;
    QTimer takt_;
    QElapsedTimer uhr_;
    bool erledigt_ = false;
};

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
        new Nachaktivierung(fenster);
    }
    if (w.aktiv != fenster) w.Aktivieren(fenster);
}

QWidget* Aktives_Programmfenster() { return Wache().aktiv; }
