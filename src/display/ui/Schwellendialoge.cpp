/*
 * Two dialogs that change how the map is displayed. On activation each switches the picture's
 * AutoRedraw on and sets Anzeige_Fertig to NEIN; cancelling takes both back, while accepting hands
 * over to a repaint or rebuild. The number boxes of both share one check that runs at every
 * change. Thresholds reach Laufparameter only as a complete set that Schwellen_Prüfen has
 * accepted, and the radius goes to Anzeigezustand.
 */
#include "display/ui/Schwellendialoge.h"

#include "display/Kartendialogregeln.h"
#include "display/Kartenmenüs.h"
#include "display/ui/Kartendialoge.h"
#include "display/ui/Kleindialog.h"
#include "display/ui/Wertebild.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildfeld.h"
#include "platform/ui/Fensteraktivierung.h"
#include "display/ui/Karteneinstiege.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Records.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Dauerzeichnen(bool an) {
    // Kartenbild() can give nullptr; then there is nothing to switch.
    if (Bildfeld* bild = Kartenbild()) bild->AutoRedraw_Setzen(an);
}

QLineEdit* Zahlenfeld(QWidget* w, const char* name, int links, int oben, int breite) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QString::fromUtf8(name));
    e->setGeometry(links, oben, breite, 28);
    return e;
}

QPushButton* Knopf(QWidget* w, const char* name, const QString& text, int links, int oben) {
    auto* b = new QPushButton(text, w);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(links, oben, 150, 40);
    Enter_Drückt(b);
    return b;
}

// The common rule of the number boxes; false when the box was refused and emptied.
bool Zahlenfeld_Prüfen(QLineEdit* e) {
    // Zahlenfeld_Ändern only judges the text; the box is altered here according to its result.
    const TZahlenfeldänderung r = Zahlenfeld_Ändern(Text_Von(e));
    if (!r.Gültig) {
        Meldung(Sprachtexte[276]);
        Text_Setzen(e, "");
        Fokus_Setzen(e);
        return false;
    }
    // An accepted text may still be replaced by another spelling; the caret is moved after that,
    // on the final text.
    if (r.Ändern) Text_Setzen(e, r.Neuer_Text);
    if (r.Caret_Ans_Ende) Caret_Ans_Ende(e);
    return true;
}

}  // namespace

// ---------------------------------------------------------------- thresholds

Neue_Schwellen::Neue_Schwellen() {
    constexpr int BREITE = 480, HÖHE = 300;
    Kleindialog_Einrichten(this, "Neue_Schwellen", BREITE, HÖHE);
    setWindowTitle(Sprachtext(214));
    // three columns: the old thresholds, the boxes, the units; text 215 heads the first, text 216
    // the boxes with their units, both on one line above the first row (two lines when long)
    constexpr int ALT_LINKS = 20, ALT_BREITE = 170, BOX_LINKS = 200, BOX_BREITE = 110, EINHEIT_LINKS = 320,
                  EINHEIT_BREITE = 140, ZEILE_OBEN = 84;
    // The heading is ZEILE_OBEN - 20 = 64 pixels high from 14, so it ends at 78, six pixels above
    // the first row.
    Label1 = Kleindialog_Label(this, "Label1", Sprachtext(215), ALT_LINKS, 14, ALT_BREITE, ZEILE_OBEN - 20);
    // 320 + 140 - 200 = 260 pixels wide, which spans the boxes and the units together.
    Label2 = Kleindialog_Label(this, "Label2", Sprachtext(216), BOX_LINKS, 14,
                               EINHEIT_LINKS + EINHEIT_BREITE - BOX_LINKS, ZEILE_OBEN - 20);
    for (QLabel* kopf : {Label1, Label2}) {
        kopf->setWordWrap(true);
        kopf->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    }
    // These arrays hold the addresses of the label members, so the loop below sets the members
    // themselves and not copies of them.
    QLabel** einheiten[] = {&Label3, &Label4, &Label5};
    QLabel** alte[] = {&Label6, &Label7, &Label8};
    const char* namen[] = {"NS1", "NS2", "NS3"};
    const char* einheitsnamen[] = {"Label3", "Label4", "Label5"};
    const char* altnamen[] = {"Label6", "Label7", "Label8"};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 84, 128 and 172; the last box ends at 200, clear of the buttons at 238.
        const int oben = ZEILE_OBEN + 44 * i;
        *alte[i] = Kleindialog_Label(this, altnamen[i], QString(), ALT_LINKS, oben + 2, ALT_BREITE);
        NS[i] = Zahlenfeld(this, namen[i], BOX_LINKS, oben, BOX_BREITE);
        *einheiten[i] = Kleindialog_Label(this, einheitsnamen[i], QString(), EINHEIT_LINKS, oben + 2, EINHEIT_BREITE);
    }
    NSAbb = Knopf(this, "NSAbb", Sprachtext(7), 60, HÖHE - 62);
    NSÜ = Knopf(this, "NSÜ", Sprachtext(8), BREITE - 210, HÖHE - 62);
    setTabOrder(NS[0], NS[1]);
    setTabOrder(NS[1], NS[2]);
    // From the last box the keys go to NSÜ first, although NSAbb stands to its left.
    setTabOrder(NS[2], NSÜ);
    setTabOrder(NSÜ, NSAbb);

    // i is captured by value, so each box keeps its own index after the loop has ended.
    for (int i = 0; i < 3; ++i) connect(NS[i], &QLineEdit::textChanged, this, [this, i] { NS_Change(i); });
    for (QLineEdit* e : NS)
        Enter_Verbinden(e, [this](QWidget* von) -> QWidget* {
            if (von == NS[0]) return NS[1];
            if (von == NS[1]) return NS[2];
            if (von == NS[2]) return NSÜ;
            return nullptr;
        });
    connect(NSÜ, &QPushButton::clicked, this, &Neue_Schwellen::NSÜ_Click);
    connect(NSAbb, &QPushButton::clicked, this, &Neue_Schwellen::NSAbb_Click);
    // Registered after all boxes and labels exist, because Form_Activate writes to them.
    Aktivierung_Anmelden(this, [this] { Form_Activate(); });
}

void Neue_Schwellen::Form_Activate() {
    // Leaves before anything has been switched, so hiding is enough here and nothing has to be
    // restored.
    if (Anzeigezustand.Ergebnis_Fertig == NEIN) {
        Meldung(Sprachtexte[366]);
        hide();
        return;
    }
    Dauerzeichnen(true);
    // These three menus stay off while the dialog is open; NSAbb_Click switches them on again.
    for (Kartenmenü m : {Kartenmenü::Schwellen, Kartenmenü::Darst, Kartenmenü::Farben}) Kartenmenü_Setzen(m, false);
    Anzeigezustand.Anzeige_Fertig = NEIN;
    const auto& l = Laufparameter;
    // The unit follows from the model name, so it is fetched at each activation and not fixed in
    // the constructor.
    const std::string einheit = Schwelleneinheit(l.Modellname);
    Label6->setText(Q(l.Schwelle1_Text + " " + einheit));
    Label7->setText(Q(l.Schwelle2_Text + " " + einheit));
    Label8->setText(Q(l.Schwelle3_Text + " " + einheit));
    // The boxes start empty; one left empty gets its default from Schwellen_Prüfen in NSÜ_Click.
    for (QLineEdit* e : NS) Text_Setzen(e, "");
    for (QLabel* u : {Label3, Label4, Label5}) u->setText(Q(einheit));
    // the window is becoming the active one: its first box takes the keys once it is
    NS[0]->setFocus(Qt::OtherFocusReason);
}

// The result is not needed: a refused box is already emptied, and the three texts are judged
// together in NSÜ_Click.
void Neue_Schwellen::NS_Change(int i) { Zahlenfeld_Prüfen(NS[i]); }

void Neue_Schwellen::NSÜ_Click() {
    // Works on the texts alone; Laufparameter stays untouched until the result is known to be
    // valid.
    const TSchwellenprüfung r = Schwellen_Prüfen({Text_Von(NS[0]), Text_Von(NS[1]), Text_Von(NS[2])}, Laufparameter.Modellname);
    // the defaults of empty boxes go into the boxes in any case
    for (int i = 0; i < 3; ++i)
        if (Text_Von(NS[i]).empty()) Text_Setzen(NS[i], r.Texte[i]);
    if (!r.Gültig) {
        // the old thresholds stay whole
        Meldung(Sprachtexte[r.Meldung]);
        // Leeren and Fokus are box indexes 0 to 2, negative for none. A box emptied here and left
        // empty receives its default at the next press.
        if (r.Leeren >= 0) Text_Setzen(NS[r.Leeren], "");
        if (r.Fokus >= 0) Fokus_Setzen(NS[r.Fokus]);
        return;
    }
    // Texts and numbers are replaced together: Form_Activate shows the texts as the old
    // thresholds, so they must match the numbers.
    auto& l = Laufparameter;
    l.Schwelle1_Text = r.Texte[0];
    l.Schwelle2_Text = r.Texte[1];
    l.Schwelle3_Text = r.Texte[2];
    l.Schwelle1 = r.Werte[0];
    l.Schwelle2 = r.Werte[1];
    l.Schwelle3 = r.Werte[2];
    hide();
    // back to the map window, whose activation lays out the legend with the new thresholds
    FunkProg_Zeigen();
    // Lets the pending activation and paint events run now, because the repaint below handles none
    // while it paints. User input is held back so that no click gets in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Wertebild_Neu_Zeichnen();
}

// Takes back what Form_Activate switched; the thresholds in Laufparameter were not touched, so
// nothing has to be repainted.
void Neue_Schwellen::NSAbb_Click() {
    Anzeigezustand.Anzeige_Fertig = JA;
    Dauerzeichnen(false);
    for (Kartenmenü m : {Kartenmenü::Schwellen, Kartenmenü::Darst, Kartenmenü::Farben}) Kartenmenü_Setzen(m, true);
    // the service circle belongs to a station view only
    Kartenmenü_Setzen(Kartenmenü::VKrei, Laufparameter.Aktuelle_Funkstelle >= 0);
    hide();
}

Neue_Schwellen& Neue_Schwellen_Fenster() {
    static Neue_Schwellen* f = new Neue_Schwellen;
    return *f;
}

void Neue_Schwellen_Zeigen() { Fenster_Zeigen(&Neue_Schwellen_Fenster()); }

// ---------------------------------------------------------------- service circle

RadiusE::RadiusE() {
    constexpr int BREITE = 440, HÖHE = 240;
    Kleindialog_Einrichten(this, "RadiusE", BREITE, HÖHE);
    setWindowTitle(Sprachtext(98));
    Label1 = Kleindialog_Label(this, "Label1", Sprachtext(373), 20, 14, BREITE - 40);
    Label2 = Kleindialog_Label(this, "Label2", Sprachtext(374), 20, 42, BREITE - 40);
    Label3 = Kleindialog_Label(this, "Label3", Sprachtext(375), 20, 70, BREITE - 40);
    // 220 - 55 = 165 with a width of 110 centres the box on the window; the unit follows at 285,
    // ten pixels after its end.
    RE = Zahlenfeld(this, "RE", BREITE / 2 - 55, 108, 110);
    Label4 = Kleindialog_Label(this, "Label4", QStringLiteral("km"), BREITE / 2 + 65, 110, 60);
    RadAbb = Knopf(this, "RadAbb", Sprachtext(7), 50, HÖHE - 62);
    RaÜ = Knopf(this, "RaÜ", Sprachtext(376), BREITE - 200, HÖHE - 62);
    setTabOrder(RE, RaÜ);
    setTabOrder(RaÜ, RadAbb);
    connect(RE, &QLineEdit::textChanged, this, &RadiusE::RE_Change);
    Enter_Verbinden(RE, [this](QWidget* von) -> QWidget* { return von == RE ? RaÜ : nullptr; });
    connect(RaÜ, &QPushButton::clicked, this, &RadiusE::RaÜ_Click);
    connect(RadAbb, &QPushButton::clicked, this, &RadiusE::RadAbb_Click);
    Aktivierung_Anmelden(this, [this] { Form_Activate(); });
}

void RadiusE::Form_Activate() {
    // No finished result is required here, unlike for the thresholds: a radius can be set
    // beforehand, and RaÜ_Click treats both cases.
    Dauerzeichnen(true);
    Anzeigezustand.Anzeige_Fertig = NEIN;
    Text_Setzen(RE, Format(Anzeigezustand.Versorgungsradius, "###0.0"));
    RE->setFocus(Qt::OtherFocusReason);
    // The old radius is selected after it has been set, so the first key typed replaces it.
    Alles_Markieren(RE);
}

void RadiusE::RE_Change() {
    // An empty box is accepted silently, as it means radius 0 in RaÜ_Click; this also keeps an
    // emptied box from raising a second message.
    if (Text_Von(RE).empty() || !Zahlenfeld_Prüfen(RE)) return;
    // The text is read anew, because Zahlenfeld_Prüfen may have rewritten it.
    if (!Radius_Zulässig(Text_Von(RE))) {
        Meldung(Sprachtexte[377]);
        Text_Setzen(RE, "");
        Fokus_Setzen(RE);
    }
}

void RadiusE::RaÜ_Click() {
    const std::string text = Text_Von(RE);
    // An empty box gives 0; otherwise the number is narrowed to the single precision of the stored
    // radius.
    Anzeigezustand.Versorgungsradius = text.empty() ? 0.0f : static_cast<float>(Zahlwert(text));
    hide();
    // With a finished result the display is rebuilt with the new radius; without one there is
    // nothing to rebuild, and just the flag is given back.
    if (Anzeigezustand.Ergebnis_Fertig == JA) {
        Darstellung_Aufbauen();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        Anzeigezustand.Anzeige_Fertig = JA;
    }
}

// The stored radius stays as it was; the typed text is lost, since the next activation fills the
// box from Versorgungsradius again.
void RadiusE::RadAbb_Click() {
    hide();
    Anzeigezustand.Anzeige_Fertig = JA;
    // what the dialog's activation switched on
    Dauerzeichnen(false);
}

RadiusE& RadiusE_Fenster() {
    static RadiusE* f = new RadiusE;
    return *f;
}

void RadiusE_Zeigen() { Fenster_Zeigen(&RadiusE_Fenster()); }
