// Waiting in tests: for a condition, never for a count of event-loop turns, and always with a
// deadline, so that a window that never opens fails its test with a message instead of hanging
// the suite.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

// Long enough for a loaded machine; a wait that passes does not take it.
inline constexpr int Wartefrist_ms = 10000;

// Runs the event loop until bedingung() holds; false when it still does not at the deadline.
template <class F>
[[nodiscard]] bool Warten_Bis(F&& bedingung, int frist_ms = Wartefrist_ms) {
    return QTest::qWaitFor(std::forward<F>(bedingung), frist_ms);
}

// Moves the pointer onto `punkt` of `w` and waits until `w` has had the pointer's move there: the
// offscreen platform delivers it at once, an X server later (the pointer is really moved). A
// window manager may tell the window where its frame put it only after the pointer was moved to
// the place reckoned from the old position; the pointer is then moved again, until the deadline.
// Qt drops a move onto the place where the pointer already stands (an earlier test may have left
// it there, or an earlier try of this one whose events went to a window that stood there then),
// so the pointer first steps one pixel aside then, and at every further try.
[[nodiscard]] inline bool Zeiger_Bewegen(QWidget* w, QPoint punkt) {
    static QPoint letztes_ziel(-1, -1);
    const QPoint daneben = punkt + QPoint(punkt.x() > 0 ? -1 : 1, 0);
    bool beiseite = QCursor::pos() == w->mapToGlobal(punkt) || letztes_ziel == w->mapToGlobal(punkt);
    letztes_ziel = w->mapToGlobal(punkt);
    struct Bewegung : QObject {
        QWidget* fläche = nullptr;
        QPoint punkt;
        bool angekommen = false;
        bool eventFilter(QObject* obj, QEvent* ev) override {
            if (ev->type() == QEvent::MouseMove && obj == fläche &&
                static_cast<QMouseEvent*>(ev)->position().toPoint() == punkt)
                angekommen = true;
            return false;
        }
    } bewegung;
    bewegung.fläche = w;
    bewegung.punkt = punkt;
    qApp->installEventFilter(&bewegung);
    QElapsedTimer frist;
    frist.start();
    bool da = false;
    while (!da && frist.elapsed() < Wartefrist_ms) {
        if (beiseite) QTest::mouseMove(w, daneben);
        beiseite = true;
        QTest::mouseMove(w, punkt);
        da = Warten_Bis([&] { return bewegung.angekommen; }, 1000);
    }
    qApp->removeEventFilter(&bewegung);
    return da;
}

// Counts the activations a window gets from the window system (its WindowActivate events), so
// a test can wait until the window system's answer to a request has arrived.
class Aktivierungszähler : public QObject {
public:
    explicit Aktivierungszähler(QWidget* fenster) : fenster_(fenster) { fenster->installEventFilter(this); }
    ~Aktivierungszähler() override {
        if (fenster_) fenster_->removeEventFilter(this);
    }
    int Anzahl() const { return anzahl_; }
    // Waits until the window is active and has been activated more than `vorher` times.
    [[nodiscard]] bool Abwarten(int vorher) {
        return Warten_Bis([&] { return anzahl_ > vorher && fenster_ && fenster_->isActiveWindow(); });
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == fenster_ && ev->type() == QEvent::WindowActivate) ++anzahl_;
        return false;
    }

private:
    QPointer<QWidget> fenster_;
    int anzahl_ = 0;
};

// Serves a modal window the code under test is about to open: polls for a visible top-level
// widget of type W and hands it to `bedienen` (which must close it). When none opens before the
// deadline the test fails with a message, and a modal window of another kind that is open then is
// closed, so that the code under test returns instead of waiting for a user. The poll stops when
// the object goes, so it can never act on a later test's windows.
template <class W>
class Fenster_Bedienen {
public:
    Fenster_Bedienen(std::function<void(W*)> bedienen, int frist_ms = Wartefrist_ms) : bedienen_(std::move(bedienen)) {
        frist_.start();
        frist_ms_ = frist_ms;
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Sehen(); });
        timer_.start();
    }
    ~Fenster_Bedienen() {
        timer_.stop();
        if (!bedient_ && !aufgegeben_) ADD_FAILURE() << "the expected window never opened";
    }
    Fenster_Bedienen(const Fenster_Bedienen&) = delete;
    Fenster_Bedienen& operator=(const Fenster_Bedienen&) = delete;
    bool Bedient() const { return bedient_; }

private:
    void Sehen() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<W*>(w); f && f->isVisible()) {
                timer_.stop();
                bedient_ = true;
                bedienen_(f);
                return;
            }
        if (frist_.elapsed() > frist_ms_) {
            timer_.stop();
            aufgegeben_ = true;
            ADD_FAILURE() << "no window of the expected kind opened within " << frist_ms_ << " ms";
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
            else if (QWidget* m = QApplication::activeModalWidget()) m->close();
        }
    }

    std::function<void(W*)> bedienen_;
    QTimer timer_;
    QElapsedTimer frist_;
    qint64 frist_ms_ = 0;
    bool bedient_ = false, aufgegeben_ = false;
};
