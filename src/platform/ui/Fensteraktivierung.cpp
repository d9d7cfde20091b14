#include "platform/ui/Fensteraktivierung.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

namespace {

template <class T>
using X_Antwort = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    X_Antwort<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_connection_t* X_Verbindung() {
    // (other platforms may hold an X connection of their own for drawing)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the window has the keyboard focus as the window system sees it. On X11 the server is
// asked: Qt learns of a focus change only from its event queue, and right after a window was
// hidden and shown again it still counts as the focus window while the server has the focus
// elsewhere.
bool Hat_Fokus(QWindow* h) {
    if (QGuiApplication::focusWindow() != h) return false;
    xcb_connection_t* c = X_Verbindung();
    if (!c) return true;
    X_Antwort<xcb_get_input_focus_reply_t> r(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    if (!r) return false;
    const auto fenster_id = static_cast<xcb_window_t>(h->winId());
    if (r->focus == fenster_id) return true;
    if (r->focus != XCB_INPUT_FOCUS_POINTER_ROOT) return false;
    // With the focus on PointerRoot, as a manager whose focus follows the pointer leaves it when
    // the pointer is on no window, the keyboard goes where the pointer is: the window has it only
    // when the pointer is in it (Qt's word on it can be stale from an earlier showing).
    X_Antwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(c, xcb_query_tree(c, fenster_id), nullptr), &std::free);
    if (!baum) return false;
    X_Antwort<xcb_query_pointer_reply_t> zeiger(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, baum->root), nullptr), &std::free);
    if (!zeiger || zeiger->child == XCB_WINDOW_NONE) return false;
    // the window itself or the frame a manager has put it in (its outermost window below the root)
    xcb_window_t oben = fenster_id;
    for (xcb_window_t eltern = baum->parent; eltern != baum->root && eltern != XCB_WINDOW_NONE;) {
        oben = eltern;
        X_Antwort<xcb_query_tree_reply_t> b(xcb_query_tree_reply(c, xcb_query_tree(c, eltern), nullptr), &std::free);
        if (!b) return false;
        eltern = b->parent;
    }
    return zeiger->child == oben;
}

// Appends nothing to a property of the window: the server answers with an event (PropertyNotify)
// that carries its current time and comes after every event it sent before.
void Leer_Anhängen(xcb_connection_t* c, QWindow* h, xcb_atom_t eigenschaft) {
    xcb_change_property(c, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(h->winId()), eigenschaft, XCB_ATOM_CARDINAL,
                        32, 0, nullptr);
    xcb_flush(c);
}

// Brings Qt the X server's current time. Qt stamps its activation requests with the time of the
// last event it has seen, and the server ignores a focus change older than the last one: once
// anything else has moved the focus since (a window manager following the pointer, the server
// taking the focus back from a window that was hidden), every repetition of a request with Qt's old
// time is ignored again. A property change on the window makes the server send an event with its
// current time, which Qt takes as its own; the request made after that event counts.
void Zeit_Auffrischen(QWindow* h) {
    xcb_connection_t* c = X_Verbindung();
    if (!c) return;
    if (const xcb_atom_t uhr = Atom(c, "_QUOR_ZEITMARKE"); uhr != XCB_ATOM_NONE) Leer_Anhängen(c, h, uhr);
}

// Marks in the X event stream. A property change on a window makes the server send an event,
// after every event it sent before; Qt hands its events to the program in that order. Once the
// mark's event has come, the program's windows have had the focus changes that came before it.
class Marken : public QAbstractNativeEventFilter {
public:
    static Marken& Filter() {
        static Marken* m = [] {
            auto* neu = new Marken;
            qApp->installNativeEventFilter(neu);
            return neu;
        }();
        return *m;
    }
    // Sets a mark on the window (false without an X connection).
    bool Setzen(QWindow* h) {
        xcb_connection_t* c = X_Verbindung();
        if (!c) return false;
        if (atom_ == XCB_ATOM_NONE) atom_ = Atom(c, "_QUOR_MARKE");
        if (atom_ == XCB_ATOM_NONE) return false;
        gesehen_.remove(static_cast<xcb_window_t>(h->winId()));
        Leer_Anhängen(c, h, atom_);
        return true;
    }
    // Whether the event of the window's last mark has come.
    bool Gesehen(QWindow* h) const { return gesehen_.contains(static_cast<xcb_window_t>(h->winId())); }

    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override {
        if (atom_ == XCB_ATOM_NONE || art != QByteArrayLiteral("xcb_generic_event_t")) return false;
        auto* e = static_cast<xcb_generic_event_t*>(nachricht);
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
            if (p->atom == atom_) gesehen_.insert(p->window);
        }
        return false;
    }

private:
    xcb_atom_t atom_ = XCB_ATOM_NONE;
    QSet<xcb_window_t> gesehen_;
};

// A hidden window is shown again only once the window manager has let it go. Hiding a window it
// has framed makes the manager take the window out of its frame and drop the frame; a window
// mapped again before that is done can go down with the frame (twm destroys it, and the program
// keeps a window that no longer exists). The manager marks the end by withdrawing the window's
// WM_STATE; without a window manager there is none to wait for.
void Rückzug_Abwarten(QWidget* fenster) {
    QWindow* h = fenster->windowHandle();
    xcb_connection_t* c = X_Verbindung();
    if (fenster->isVisible() || !h || !h->handle() || !c) return;
    const xcb_atom_t zustand = Atom(c, "WM_STATE");
    if (zustand == XCB_ATOM_NONE) return;
    const auto fenster_id = static_cast<xcb_window_t>(h->winId());
    QElapsedTimer uhr;
    uhr.start();
    // the manager is another program: its answer comes without this one's event loop
    while (uhr.elapsed() < 2000) {
        X_Antwort<xcb_get_property_reply_t> r(
            xcb_get_property_reply(c, xcb_get_property(c, 0, fenster_id, zustand, zustand, 0, 1), nullptr), &std::free);
        if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) < 4) return;
        if (*static_cast<const uint32_t*>(xcb_get_property_value(r.get())) == 0) return;  // withdrawn
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// The map state of the X window, -1 when it no longer exists.
int Abbildung(xcb_connection_t* c, xcb_window_t id) {
    X_Antwort<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
    return r ? r->map_state : -1;
}

// Whether the window's X window no longer exists (a window manager can take it down with its
// frame, see below).
bool X_Fenster_Fehlt(QWidget* fenster) {
    QWindow* h = fenster->windowHandle();
    xcb_connection_t* c = X_Verbindung();
    return h && h->handle() && c && Abbildung(c, static_cast<xcb_window_t>(h->winId())) < 0;
}

void Nachaktivieren(QWidget* fenster);
bool Nachaktivierung_Läuft();

class Wächter : public QObject {
public:
    QHash<QWidget*, std::function<void()>> handler;
    // Windows whose activation by the window system is only the echo of Fenster_Zeigen.
    QSet<QWidget*> angefordert;
    // Windows shown before the window whose activation is still being seen through: an
    // activation of one of them meanwhile is the window system's answer to an older request.
    QSet<QWidget*> überholt;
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
            if (überholt.contains(w) && Nachaktivierung_Läuft()) break;
            // the window shown last has it: what comes after it has been seen through is the
            // user's doing (until then the window manager may still answer an older request of
            // an earlier window, after this one's)
            if (!Nachaktivierung_Läuft()) überholt.clear();
            if (angefordert.remove(w)) break;
            // the window system's late word on a window that code has hidden since: the window
            // shown last is to have the input
            if (!w->isVisible()) {
                if (aktiv && aktiv->isVisible()) Nachaktivieren(aktiv);
                break;
            }
            // back from a message box or from another program: the same window again
            if (aktiv != w) Aktivieren(w);
            break;
        case QEvent::Hide:
            angefordert.remove(w);
            überholt.remove(w);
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
            Wache().überholt.remove(fenster);
        });
    }
}

// Shows a window again on a new X window, where the window manager has taken its X window down
// while the program shows it: a window hidden and shown again before the manager had dealt with
// its earlier showing can go down with the frame of that showing (seen under twm). The window
// keeps its place and what the program knows of its activation.
void Neu_Abbilden(QWidget* fenster) {
    auto& w = Wache();
    const bool angefordert = w.angefordert.contains(fenster), aktiv = w.aktiv == fenster;
    const QPoint ecke = fenster->pos();
    fenster->hide();
    Fensterecke_Setzen(fenster, ecke.x(), ecke.y());
    fenster->show();
    fenster->raise();
    if (angefordert) w.angefordert.insert(fenster);
    if (aktiv) w.aktiv = fenster;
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
        if (laufend_) {
            QWidget* vorher = laufend_->fenster_;
            laufend_->Ende();
            if (vorher && vorher != fenster) {
                Wache().angefordert.remove(vorher);
                Wache().überholt.insert(vorher);
            }
        }
        Wache().überholt.remove(fenster);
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
        if (ev->type() == QEvent::Expose || ev->type() == QEvent::FocusIn) {
            angefragt_ = false;  // mapped now, or a focus change to look at: ask at once
            QTimer::singleShot(0, this, [this] { Prüfen(); });
        }
        return false;
    }

public:
    static bool Läuft() { return laufend_ && !laufend_->erledigt_; }

private:
    void Prüfen() {
        if (erledigt_) return;
        QWidget* f = fenster_;
        // a few seconds are more than any window manager takes to map a window, even on a
        // loaded machine
        if (!f || !f->isVisible() || uhr_.elapsed() > 8000) return Ende();
        // a message box or a popup opened meanwhile (by the activation handler, say) keeps the input
        QWidget* modal = QApplication::activeModalWidget();
        if ((modal && modal != f) || QApplication::activePopupWidget()) return Ende();
        QWindow* h = f->windowHandle();
        if (!h) return;
        // the window manager may have taken the X window down meanwhile
        if (X_Fenster_Fehlt(f)) {
            Neu_Abbilden(f);
            angefragt_ = zeit_geholt_ = false;
            return;
        }
        // done when the window system has given it the focus: what the widgets think (the
        // program may have told them already) does not move the keyboard input
        if (Hat_Fokus(h)) {
            if (QApplication::activeWindow() != f) QApplication::setActiveWindow(f);
            // The focus changes before, of the windows shown earlier, may still be on their way to
            // the program, and their activations are to count as the old requests' answers: the
            // window is seen through once they have come (a mark behind them in the X events).
            if (!markiert_) {
                markiert_ = true;
                if (!Marken::Filter().Setzen(h)) return Ende();
                return;
            }
            if (Marken::Filter().Gesehen(h)) return Ende();
            return;
        }
        // once mapped; again now and then while the focus is elsewhere (a request can be refused
        // or overtaken), not at every turn, which would flood a window manager. On X11 the
        // server's time is fetched first, and the request made at the next turn, once Qt has it.
        if (h->isExposed() && (!angefragt_ || seit_anfrage_.elapsed() >= 100)) {
            if (X_Verbindung() && !zeit_geholt_) {
                Zeit_Auffrischen(h);
                zeit_geholt_ = true;
                return;
            }
            h->requestActivate();
            zeit_geholt_ = false;
            angefragt_ = true;
            seit_anfrage_.start();
        }
    }
    void Ende() {
        if (laufend_ == this) Wache().überholt.clear();
        erledigt_ = true;
        takt_.stop();
        deleteLater();
    }

    static inline QPointer<Nachaktivierung> laufend_;
    QPointer<QWidget> fenster_;
    QTimer takt_;
    QElapsedTimer uhr_, seit_anfrage_;
    bool erledigt_ = false, angefragt_ = false, zeit_geholt_ = false, markiert_ = false;
};

void Nachaktivieren(QWidget* fenster) { new Nachaktivierung(fenster); }
bool Nachaktivierung_Läuft() { return Nachaktivierung::Läuft(); }

}  // namespace

void Aktivierung_Anmelden(QWidget* fenster, std::function<void()> aktivieren) {
    Beobachten(fenster);
    Wache().handler[fenster] = std::move(aktivieren);
}

namespace {
// Sees to it that a window the program hides stays off the screen. A window hidden right after it
// was shown, before the window manager had taken it up, can still be mapped by the manager when it
// comes to that showing: the program's withdrawal came before the manager knew the window and
// went unheard (under twm the hidden window then stood on the screen in its frame and took the
// pointer's events meant for the window below). For a while after each hiding, a hidden window
// found mapped is withdrawn again.
class Rückzugswache : public QObject {
public:
    static void Anbringen(QWidget* fenster) {
        static Rückzugswache* wache = new Rückzugswache;
        fenster->installEventFilter(wache);  // (once for each window)
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() == QEvent::Hide && X_Verbindung()) {
            auto* fenster = static_cast<QWidget*>(obj);
            if (fenster->isWindow()) new Nachsehen(fenster);
        }
        return false;
    }

private:
    class Nachsehen : public QObject {
    public:
        explicit Nachsehen(QWidget* fenster) : QObject(fenster), fenster_(fenster) {
            uhr_.start();
            takt_.setInterval(20);
            connect(&takt_, &QTimer::timeout, this, [this] { Prüfen(); });
            takt_.start();
        }

    private:
        void Prüfen() {
            QWidget* f = fenster_;
            QWindow* h = f ? f->windowHandle() : nullptr;
            xcb_connection_t* c = X_Verbindung();
            // a few seconds are more than a window manager takes to come to a showing
            if (!f || f->isVisible() || !h || !h->handle() || !c || uhr_.elapsed() > 3000) {
                takt_.stop();
                deleteLater();
                return;
            }
            const auto id = static_cast<xcb_window_t>(h->winId());
            if (Abbildung(c, id) <= XCB_MAP_STATE_UNMAPPED) return;
            X_Antwort<xcb_query_tree_reply_t> baum(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr), &std::free);
            if (!baum) return;
            xcb_unmap_window(c, id);
            // and the withdrawal as a window manager is to hear of it
            alignas(xcb_unmap_notify_event_t) char ereignis[32] = {};  // an event is sent as 32 bytes
            auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(ereignis);
            e->response_type = XCB_UNMAP_NOTIFY;
            e->event = baum->root;
            e->window = id;
            xcb_send_event(c, 0, baum->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, ereignis);
            xcb_flush(c);
        }

        QPointer<QWidget> fenster_;
        QTimer takt_;
        QElapsedTimer uhr_;
    };
};

// Maps the window once the window manager has let go of it, with a new X window where the
// manager took the old one down with its frame (the widget stays as it is).
void Abbilden(QWidget* fenster) {
    Rückzugswache::Anbringen(fenster);
    Rückzug_Abwarten(fenster);
    if (!fenster->isVisible() && X_Fenster_Fehlt(fenster)) fenster->windowHandle()->destroy();
    fenster->show();
}

void Zeigen_Und_Anfordern(QWidget* fenster) {
    Beobachten(fenster);
    Abbilden(fenster);
    fenster->raise();
    // (not isActiveWindow: it takes a platform window's own word, which can be stale)
    if (QApplication::activeWindow() != fenster) {
        Wache().angefordert.insert(fenster);
        // On X11 the request waits for the window to be mapped (below): Qt's own would be made
        // when the map arrives, after a window shown later perhaps, and take the focus back.
        if (!X_Verbindung()) fenster->activateWindow();
    }
    // the widgets may count it active while the window system still has the focus elsewhere
    QWindow* h = fenster->windowHandle();
    if (!h || !Hat_Fokus(h) || QApplication::activeWindow() != fenster) new Nachaktivierung(fenster);
}
}  // namespace

void Fenster_Ohne_Aktivierung_Zeigen(QWidget* fenster) {
    if (!fenster->isVisible()) Abbilden(fenster);
    fenster->raise();
}

void Fenster_Zeigen(QWidget* fenster) {
    Zeigen_Und_Anfordern(fenster);
    if (Wache().aktiv != fenster) Wache().Aktivieren(fenster);
}

void Fenster_Wieder_Zeigen(QWidget* fenster) {
    Zeigen_Und_Anfordern(fenster);
    Wache().Aktivieren(fenster);
}

void Fensterecke_Setzen(QWidget* fenster, int links, int oben) {
    // A place given to a window without a native window counts as its frame's: a hidden window
    // that was shown before gets a new one for that.
    if (!fenster->isVisible() && X_Verbindung())
        if (QWindow* h = fenster->windowHandle(); h && h->handle()) h->destroy();
    fenster->move(links, oben);
}

QWidget* Aktives_Programmfenster() { return Wache().aktiv; }

bool Aktivierung_Läuft_Noch() { return Nachaktivierung_Läuft(); }
