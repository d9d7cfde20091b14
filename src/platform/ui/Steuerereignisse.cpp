/*
 * Turns Qt's focus, key and signal traffic into the forms' control events by means of event
 * filters. Filters derived from Ereignisfilter are children of their control, so they die with it,
 * and Ereignisse_Trennen finds them by that base class. Focus moved by code carries
 * Qt::OtherFocusReason, which Enter and Fokus_Setzen both use and by which an option button
 * selects itself. Two filters sit on the application instead: the button handling, installed once,
 * and a short-lived one that swallows a single click.
 */
#include "platform/ui/Steuerereignisse.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Every event filter of this file, so a window can take them all away before it goes.
class Ereignisfilter : public QObject {
public:
    using QObject::QObject;
};

// For these reasons neither focus handler runs: the control keeps its turn while another window or
// a popup is in front.
bool Fensterwechsel(Qt::FocusReason r) { return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason; }

// Swallows the one mouse press that is on its way to a control whose focus was taken back.
class Klicksperre : public QObject {
public:
    explicit Klicksperre(QWidget* ziel) : ziel_(ziel) {
        qApp->installEventFilter(this);
        // If no press comes, the object removes itself at the next turn of the event loop and does
        // not linger for a later click.
        QTimer::singleShot(0, this, [this] { deleteLater(); });
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        auto* w = qobject_cast<QWidget*>(o);
        // The press may land on a child, such as the line edit inside a combo box, so descendants
        // of the target count too.
        if (!w || !ziel_ || !(w == ziel_ || ziel_->isAncestorOf(w))) return false;
        qApp->removeEventFilter(this);
        deleteLater();
        return true;
    }

private:
    QPointer<QWidget> ziel_;
};

class Fokusfilter : public Ereignisfilter {
public:
    Fokusfilter(QWidget* w, std::function<void()> erhalten, std::function<void()> verloren)
        : Ereignisfilter(w), w_(w), erhalten_(std::move(erhalten)), verloren_(std::move(verloren)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            auto r = static_cast<QFocusEvent*>(e)->reason();
            // Set for a window change as well: a control that got the focus when its window was
            // activated still reports its leaving later, although erhalten_ did not run.
            hat_fokus_ = true;
            if (!Fensterwechsel(r) && erhalten_) erhalten_();
        } else if (e->type() == QEvent::FocusOut) {
            auto r = static_cast<QFocusEvent*>(e)->reason();
            // a control that the focus passed by inside another handler never had it
            if (Fensterwechsel(r) || !hat_fokus_) return false;
            hat_fokus_ = false;
            // Qt already names the new control here. If the user clicks from A to B and verloren_
            // puts the focus back on A, the comparison below differs and B's click is blocked. The
            // QPointer covers a target that the handler deletes.
            QPointer<QWidget> ziel = QApplication::focusWidget();
            if (verloren_) verloren_();
            if (r == Qt::MouseFocusReason && ziel && ziel != w_ && QApplication::focusWidget() != ziel)
                new Klicksperre(ziel);
        }
        return false;
    }

private:
    QWidget* w_;
    std::function<void()> erhalten_, verloren_;
    bool hat_fokus_ = false;
};

class Enterfilter : public Ereignisfilter {
public:
    Enterfilter(QWidget* w, Enternachfolger n) : Ereignisfilter(w), w_(w), nachfolger_(std::move(n)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        if (QWidget* z = Enterziel(w_, nachfolger_)) z->setFocus(Qt::OtherFocusReason);
        // Swallowed even when no target was found, so the control never acts on Enter itself.
        return true;
    }

private:
    QWidget* w_;
    Enternachfolger nachfolger_;
};

// Tells a pick from the list (the popup closes, or an arrow key steps through the items) from a
// change of the text.
class Listenwahl : public Ereignisfilter {
public:
    explicit Listenwahl(QComboBox* c) : Ereignisfilter(c) {
        // The view's window is the popup list; its Hide event marks the list closing.
        c->view()->window()->installEventFilter(this);
        c->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        bool wahl = false;
        if (e->type() == QEvent::Hide && o != parent()) wahl = true;
        if (e->type() == QEvent::KeyPress && o == parent()) {
            int k = static_cast<QKeyEvent*>(e)->key();
            wahl = k == Qt::Key_Up || k == Qt::Key_Down;
        }
        // The flag has to cover the text change that follows within the same event. The timer
        // clears it when no activated signal does, for instance after the list was closed without
        // a pick.
        if (wahl) {
            läuft = true;
            QTimer::singleShot(0, this, [this] { läuft = false; });
        }
        return false;
    }
    bool läuft = false;
};

class Knopfbedienung : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* knopf = qobject_cast<QPushButton*>(o);
        if (!knopf) return false;
        if (e->type() == QEvent::FocusIn) {
            knopf->window()->setAttribute(Qt::WA_KeyboardFocusChange);
            knopf->update();
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Enter on the keypad carries KeypadModifier, which is masked out; with Ctrl, Shift or
            // Alt the key goes on to Qt.
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                // Repeats of a held key are swallowed without another click.
                if (!k->isAutoRepeat() && knopf->isEnabled() && knopf->isVisible()) knopf->click();
                return true;
            }
        }
        return false;
    }
};

}  // namespace

void Knopfbedienung_Einrichten() {
    static Knopfbedienung* filter = nullptr;
    // Without an application object nothing is recorded, so a later call can still install the
    // filter.
    if (filter || !qApp) return;
    filter = new Knopfbedienung;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

void Fokus_Verbinden(QWidget* w, std::function<void()> erhalten, std::function<void()> verloren) {
    w->installEventFilter(new Fokusfilter(w, std::move(erhalten), std::move(verloren)));
}

void Ereignisse_Trennen(QWidget* fenster) {
    // (no Q_OBJECT here, so findChildren cannot tell them from other objects)
    for (QObject* o : fenster->findChildren<QObject*>())
        if (dynamic_cast<Ereignisfilter*>(o)) delete o;  // leaves: none is the parent of another object
    // Searched afresh, since the first list now holds deleted filters. The connections must go
    // too: those made by Kombifeld_Einrichten keep a bare pointer to their deleted Listenwahl.
    for (QObject* o : fenster->findChildren<QObject*>()) {
        QObject::disconnect(o, nullptr, fenster, nullptr);
        QObject::disconnect(o, nullptr, o, nullptr);  // the handlers connected with the control as context
    }
}

void Enter_Verbinden(QWidget* w, Enternachfolger nachfolger) {
    w->installEventFilter(new Enterfilter(w, std::move(nachfolger)));
}

QWidget* Enterziel(QWidget* von, const Enternachfolger& nachfolger) {
    QWidget* z = nachfolger(von);
    // The limit ends a chain that runs in a circle with no control able to take the focus. With A,
    // hidden B and then C, Enter in A gives C.
    for (int n = 0; z && !Fokus_Möglich(z) && n < 1000; ++n) z = nachfolger(z);
    return z && Fokus_Möglich(z) ? z : nullptr;
}

bool Fokus_Möglich(const QWidget* w) {
    if (!w || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) return false;
    QWidget* aktiv = QApplication::activeWindow();
    // No active window, a hidden one or a message box does not stand in the way; any other window
    // in front does.
    return !aktiv || aktiv == w->window() || !aktiv->isVisible() || qobject_cast<QMessageBox*>(aktiv);
}

void Fokus_Setzen(QWidget* w) {
    if (Fokus_Möglich(w)) w->setFocus(Qt::OtherFocusReason);
}

void Kombifeld_Einrichten(QComboBox* c, std::function<void()> change, std::function<void()> click) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    auto* wahl = new Listenwahl(c);
    QObject::connect(c, &QComboBox::editTextChanged, c, [wahl, change] {
        if (!wahl->läuft && change) change();
    });
    QObject::connect(c, &QComboBox::activated, c, [wahl, click] {
        // Cleared before the handler runs, so text that click itself sets counts as a Change
        // again.
        wahl->läuft = false;
        if (click) click();
    });
}

void Liste_Füllen(QComboBox* c, const std::vector<std::string>& einträge) {
    QSignalBlocker sperre(c);
    // Saved first because clear() empties the edit line as well.
    QString text = c->currentText();
    c->clear();
    for (const auto& e : einträge) c->addItem(QString::fromStdString(e));
    // Adding to an empty combo box makes the first item current and shows it. With "5" typed and
    // items "1" and "2", the box would show "1"; dropping the index and restoring the text brings
    // back "5".
    c->setCurrentIndex(-1);
    c->setEditText(text);
}

void Option_Verbinden(QRadioButton* r, std::function<void()> click) {
    QObject::connect(r, &QAbstractButton::clicked, r, [click] { if (click) click(); });
    // a focus given by code selects the option (Tab and clicks are Qt's own)
    class Optionsfokus : public Ereignisfilter {
    public:
        explicit Optionsfokus(QRadioButton* r) : Ereignisfilter(r), r_(r) {}
        bool eventFilter(QObject*, QEvent* e) override {
            // An option already selected is left alone, so focus merely returning to it does not
            // run its click handling again.
            if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::OtherFocusReason &&
                !r_->isChecked())
                Option_Wählen(r_);
            return false;
        }
        QRadioButton* r_;
    };
    r->installEventFilter(new Optionsfokus(r));
}

void Option_Wählen(QRadioButton* r) {
    // setChecked emits no clicked signal, and that signal is what Option_Verbinden listens to.
    r->setChecked(true);
    emit r->clicked(true);  // also for the option that was selected already
}

std::string Text_Von(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().toStdString();
    return {};
}

// Widgets of other kinds are ignored, just as Text_Von gives an empty string for them.
void Text_Setzen(QWidget* w, const std::string& text) {
    QString t = QString::fromStdString(text);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(t);
}

void Caret_Ans_Ende(QWidget* w) {
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    // lineEdit() is null for a combo box that is not editable, hence the check that follows.
    if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
    if (e) e->setCursorPosition(static_cast<int>(e->text().size()));
}

void Alles_Markieren(QWidget* w) {
    QLineEdit* e = qobject_cast<QLineEdit*>(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
    if (e && !e->text().isEmpty()) e->selectAll();
}
