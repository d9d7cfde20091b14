#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "../Warten.h"
#include "platform/Meldungen.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/ui/Meldungsfenster.h"
#include "platform/ui/Qt_Texte.h"

namespace {

struct Gesehen {
    QString titel, text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon symbol = QMessageBox::Information;
    QMessageBox::StandardButtons knöpfe;
};

Gesehen Ansehen(QMessageBox* box) {
    return {box->windowTitle(), box->text(), box->textFormat(), box->icon(), box->standardButtons()};
}

TEST(Meldungsfenster, KlartextOhneSymbolMitProgrammnamen) {
    Meldungsfenster fenster;
    Gesehen g;
    Fenster_Bedienen<QMessageBox> bedienung([&](QMessageBox* box) {
        g = Ansehen(box);
        box->button(QMessageBox::Ok)->click();
    });
    fenster.Zeigen("<b>T473</b>\r\nT474");
    EXPECT_EQ(g.titel, "Quor");
    EXPECT_EQ(g.format, Qt::PlainText);  // markup is shown as it stands
    EXPECT_EQ(g.text, "<b>T473</b>\nT474");
    EXPECT_EQ(g.symbol, QMessageBox::NoIcon);
    EXPECT_EQ(g.knöpfe, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(Meldungsfenster, InfoboxMitEigenemTitel) {
    Meldungsfenster fenster;
    Gesehen g;
    Fenster_Bedienen<QMessageBox> bedienung([&](QMessageBox* box) {
        g = Ansehen(box);
        box->button(QMessageBox::Ok)->click();
    });
    fenster.Zeigen_Mit_Titel("T120", "T121");
    EXPECT_EQ(g.titel, "T120");
    EXPECT_EQ(g.text, "T121");
    EXPECT_EQ(g.format, Qt::PlainText);
    EXPECT_EQ(g.knöpfe, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(Meldungsfenster, FrageMitJaUndNein) {
    Meldungsfenster fenster;
    for (bool ja : {true, false}) {
        Gesehen g;
        Fenster_Bedienen<QMessageBox> bedienung([&](QMessageBox* box) {
            g = Ansehen(box);
            box->button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        EXPECT_EQ(fenster.Fragen("Weiter?"), ja);
        EXPECT_EQ(g.knöpfe, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(g.symbol, QMessageBox::NoIcon);
        EXPECT_EQ(g.titel, "Quor");
    }
}

// The buttons read German under the German questions: Qt's own translation is loaded at the
// start (scripts/setup installs it with qt6-translations-l10n; without it this fails).
QString Ohne_Kürzel(QString text) { return text.remove(QLatin1Char('&')); }

TEST(Meldungsfenster, KnöpfeAufDeutsch) {
    ASSERT_TRUE(Qt_Texte_Laden()) << "Qt's German translation (qtbase_de.qm) not found";
    Meldungsfenster fenster;
    QString ja, nein, ok;
    Fenster_Bedienen<QMessageBox> frage([&](QMessageBox* box) {
        ja = Ohne_Kürzel(box->button(QMessageBox::Yes)->text());
        nein = Ohne_Kürzel(box->button(QMessageBox::No)->text());
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(fenster.Fragen("T143"));
    EXPECT_EQ(ja, "Ja");
    EXPECT_EQ(nein, "Nein");
    Fenster_Bedienen<QMessageBox> meldung([&](QMessageBox* box) {
        ok = Ohne_Kürzel(box->button(QMessageBox::Ok)->text());
        box->button(QMessageBox::Ok)->click();
    });
    fenster.Zeigen("T276");
    EXPECT_EQ(ok, "OK");
    // the text boxes' own menu too
    QLineEdit feld;
    std::unique_ptr<QMenu> menü(feld.createStandardContextMenu());
    QStringList texte;
    for (QAction* a : menü->actions())
        if (!a->isSeparator()) texte << Ohne_Kürzel(a->text()).section(QLatin1Char('\t'), 0, 0);
    EXPECT_TRUE(texte.contains(QStringLiteral("Einfügen"))) << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texte.contains(QStringLiteral("Paste"))) << texte.join(QLatin1Char('|')).toStdString();
}

TEST(Meldungsfenster, EinrichtenSetztDasFensterAlsDienst) {
    ASSERT_FALSE(Meldungsprotokoll_Aktiv());
    Meldungsfenster_Einrichten();
    EXPECT_NE(dynamic_cast<Meldungsfenster*>(Meldungsdienst_Aktuell()), nullptr);
    bool gesehen = false;
    Fenster_Bedienen<QMessageBox> bedienung([&](QMessageBox* box) {
        gesehen = true;
        box->button(QMessageBox::Ok)->click();
    });
    Meldung("T1");
    EXPECT_TRUE(gesehen);
    Meldungsdienst_Setzen(nullptr);
}

// A box that never opens fails the test with a message at the deadline, and whatever modal
// window opened instead is closed, so the code under test returns instead of hanging the suite.
TEST(Meldungsfenster, WartenAufEineBoxDieNieKommtHatEineFrist) {
    QDialog anderes;
    int ergebnis = -1;
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_NONFATAL_FAILURE(
        {
            Fenster_Bedienen<QMessageBox> bedienung([](QMessageBox* box) { box->accept(); }, 100);
            ergebnis = anderes.exec();
        },
        "no window of the expected kind opened within 100 ms");
    EXPECT_EQ(ergebnis, QDialog::Rejected);
    EXPECT_LT(uhr.elapsed(), Wartefrist_ms);
    // and when the code under test opens nothing at all, the end of the wait says so
    EXPECT_NONFATAL_FAILURE({ Fenster_Bedienen<QMessageBox> bedienung([](QMessageBox* box) { box->accept(); }); },
                            "the expected window never opened");
}

// ---------------------------------------------------------------- screen and font

TEST(Bildschirm, GroesseDesHauptschirms) {
    int b = 0, h = 0;
    Bildschirmgröße(b, h);
    EXPECT_EQ(b, 1024);  // the test screen
    EXPECT_EQ(h, 768);
}

TEST(Bildschirm, Twips) {
    EXPECT_EQ(Twips_Zu_Pixel(1500), 100);
    EXPECT_EQ(Twips_Zu_Pixel(22.5), 2);  // 1.5 pixels: halves to even
    EXPECT_EQ(Twips_Zu_Pixel(37.5), 2);  // 2.5
    EXPECT_EQ(Twips_Zu_Pixel(50), 3);    // 3.33
    EXPECT_EQ(Pixel_Zu_Twips(3), 45);
}

TEST(Bildschirm, SchriftWirdLiberationSerif) {
    for (int größe : {8, 12, 16}) {
        QFont f = Programmschrift(größe);
        QFontInfo info(f);
        EXPECT_EQ(info.family(), "Liberation Serif");
        EXPECT_TRUE(info.bold());
        EXPECT_EQ(info.pointSize(), größe);
    }
    // other code naming either spelling gets the same font
    for (const char* name : {"TimesNewRoman", "Times New Roman"}) {
        Schriften_Einrichten();
        QFont f(QString::fromLatin1(name), 10);
        EXPECT_EQ(QFontInfo(f).family(), "Liberation Serif") << name;
    }
}

TEST(Bildschirm, ZentriertAufDemSchirm) {
    QWidget w;
    w.resize(401, 200);
    Fenster_Zentrieren(&w);
    EXPECT_EQ(w.x(), 312);  // (1024 - 401) / 2 = 311.5, to the even neighbour
    EXPECT_EQ(w.y(), 284);
}

// ---------------------------------------------------------------- activation

class Aktivierung : public ::testing::Test {
protected:
    void SetUp() override {
        Aktivierung_Anmelden(&a, [this] { ++zähler_a; });
        Aktivierung_Anmelden(&b, [this] { ++zähler_b; });
        a.resize(200, 100);
        b.resize(200, 100);
    }
    QWidget a, b;
    // the window system's activations, counted apart from the program's handlers
    Aktivierungszähler system_a{&a}, system_b{&b};
    int zähler_a = 0, zähler_b = 0;
};

TEST_F(Aktivierung, ZeigenAktiviertSofortUndNurEinmal) {
    Fenster_Zeigen(&a);
    EXPECT_EQ(zähler_a, 1);  // before any event ran
    EXPECT_EQ(Aktives_Programmfenster(), &a);
    ASSERT_TRUE(system_a.Abwarten(0));  // the window system's own activation of a does not count again
    Fenster_Zeigen(&a);
    EXPECT_EQ(zähler_a, 1);
    a.hide();
    EXPECT_EQ(Aktives_Programmfenster(), nullptr);
    Fenster_Zeigen(&a);  // shown again after hiding
    EXPECT_EQ(zähler_a, 2);
}

TEST_F(Aktivierung, ZweiFensterNacheinander) {
    Fenster_Zeigen(&a);
    Fenster_Zeigen(&b);
    ASSERT_TRUE(system_b.Abwarten(0));  // the echoes of both requests arrive late and in order
    EXPECT_EQ(zähler_a, 1);
    EXPECT_EQ(zähler_b, 1);
    EXPECT_EQ(Aktives_Programmfenster(), &b);
}

TEST_F(Aktivierung, MeldungUndAnderesProgrammZaehlenNicht) {
    Fenster_Zeigen(&a);
    ASSERT_TRUE(system_a.Abwarten(0));
    Meldungsfenster fenster;
    {
        Fenster_Bedienen<QMessageBox> bedienung([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        fenster.Zeigen("T1");
    }
    // back from the box: a gets the activation again (a desktop's window manager gives it back by
    // itself, perhaps before this asks for it; the offscreen platform does not)
    a.activateWindow();
    ASSERT_TRUE(Warten_Bis([&] { return a.isActiveWindow() && a.windowHandle()->isActive(); }));
    EXPECT_EQ(zähler_a, 1);
    // a window that is none of the program's takes the activation, then a gets it back
    QWidget fremd;
    fremd.show();
    fremd.activateWindow();
    ASSERT_TRUE(Warten_Bis([&] { return fremd.isActiveWindow(); }));
    const int vorher = system_a.Anzahl();
    a.activateWindow();
    ASSERT_TRUE(system_a.Abwarten(vorher));
    EXPECT_EQ(zähler_a, 1);
}

TEST_F(Aktivierung, BenutzerWechseltZuEinemAnderenProgrammfenster) {
    Fenster_Zeigen(&a);
    Fenster_Zeigen(&b);
    ASSERT_TRUE(system_b.Abwarten(0));
    // the user's click comes once the program has seen b through to having the focus (until then
    // the program asks for b again, and a request of its own made just before the click wins)
    ASSERT_TRUE(Warten_Bis([] { return !Aktivierung_Läuft_Noch(); }));
    const int vorher = system_a.Anzahl();
    a.activateWindow();  // as a click on a would do
    ASSERT_TRUE(system_a.Abwarten(vorher));
    EXPECT_EQ(zähler_a, 2);
    EXPECT_EQ(Aktives_Programmfenster(), &a);
}

// The X server's word on the program's windows, for the tests of what a window manager does to
// them (nullptr: no X connection, as on the offscreen platform).
xcb_connection_t* X_Verbindung() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
// The X window's map state, -1 when it no longer exists.
int Abbildung(xcb_connection_t* c, xcb_window_t id) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> r(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
    return r ? r->map_state : -1;
}

// A window manager can take a window's X window down while the program shows it (twm does, with
// the frame of an earlier showing, when a window is hidden and shown again quickly): the window
// comes back on a new X window and gets the focus, and its activation step does not run again.
TEST_F(Aktivierung, FensterDessenXFensterAbgebautWirdKommtWiederUndBekommtDenFokus) {
    xcb_connection_t* c = X_Verbindung();
    if (!c) GTEST_SKIP() << "X11 windows only";
    auto X_Fenster_Da = [c](xcb_window_t id) { return Abbildung(c, id) >= 0; };
    Fenster_Zeigen(&a);
    const auto alt = static_cast<xcb_window_t>(a.winId());
    xcb_destroy_window(c, alt);  // as the manager would, before the window system answered
    xcb_flush(c);
    ASSERT_FALSE(X_Fenster_Da(alt));
    ASSERT_TRUE(Warten_Bis([&] { return a.winId() != alt && X_Fenster_Da(static_cast<xcb_window_t>(a.winId())); }));
    ASSERT_TRUE(Warten_Bis([&] { return a.windowHandle()->isActive() && !Aktivierung_Läuft_Noch(); }));
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> fokus(
        xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr), &std::free);
    ASSERT_TRUE(fokus);
    EXPECT_TRUE(fokus->focus == a.winId() || fokus->focus == XCB_INPUT_FOCUS_POINTER_ROOT) << fokus->focus;
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(zähler_a, 1);
    EXPECT_EQ(Aktives_Programmfenster(), &a);
}

// A window hidden right after it was shown can still be mapped by the window manager when it
// comes to the showing (twm does): it is withdrawn again, and the window below gets the pointer.
TEST_F(Aktivierung, VerstecktesFensterDasDochAbgebildetWirdVerschwindetWieder) {
    xcb_connection_t* c = X_Verbindung();
    if (!c) GTEST_SKIP() << "X11 windows only";
    auto Abgebildet = [c](xcb_window_t id) { return Abbildung(c, id) > XCB_MAP_STATE_UNMAPPED; };
    Fenster_Zeigen(&a);
    ASSERT_TRUE(system_a.Abwarten(0));
    a.hide();
    const auto id = static_cast<xcb_window_t>(a.winId());
    ASSERT_TRUE(Warten_Bis([&] { return !Abgebildet(id); }));
    xcb_map_window(c, id);  // the manager's late map of the earlier showing
    xcb_flush(c);
    EXPECT_TRUE(Warten_Bis([&] { return !Abgebildet(id); }));
    EXPECT_FALSE(a.isVisible());
    // shown again by the program, it is mapped and gets the focus
    Fenster_Zeigen(&a);
    EXPECT_TRUE(Warten_Bis([&] {
        return Abgebildet(static_cast<xcb_window_t>(a.winId())) && a.windowHandle()->isActive() &&
               !Aktivierung_Läuft_Noch();
    }));
    EXPECT_TRUE(a.isVisible());
}

}  // namespace
