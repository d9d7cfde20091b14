/*
 * Builds and runs three dialogs: the overlay switches, the region list and the choice of the view.
 * They write the choices straight into the shared records, and the closing buttons of the overlay
 * dialog and the confirmed view choice then have the map drawn again. Their windows are created on
 * first request and refreshed on each activation, because the records can change while a window is
 * hidden.
 */
#include "display/ui/Ansichtsdialoge.h"

#include "display/Kartendialogregeln.h"
#include "display/ui/Kartendialoge.h"
#include "display/ui/Kleindialog.h"
#include "platform/Meldungen.h"
#include "platform/ui/Fensteraktivierung.h"
#include "display/ui/Karteneinstiege.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Records.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Whether the button that deletes the markers is enabled. It is kept apart from the button because
// MML_Freigeben may be called before the dialog exists.
bool mml_frei = false;
DarstAusw* geladen = nullptr;  // the overlay dialog once it is loaded

QPushButton* Knopf(QWidget* w, const char* name, const QString& text, int links, int oben, int breite) {
    auto* b = new QPushButton(text, w);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(links, oben, breite, 36);
    Enter_Drückt(b);
    return b;
}

// Pending events are handled first, so that the hiding of the dialog can take effect before the
// redraw begins. User input stays queued meanwhile, so no click can start a second action in
// between.
void Neu_Aufbauen() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    Darstellung_Aufbauen();
}

}  // namespace

// ---------------------------------------------------------------- overlays

DarstAusw::DarstAusw() {
    // a check box every 30 pixels, the three buttons below the last one
    constexpr int BREITE = 380, KNÖPFE = 14 + 30 * OVERLAYGRUPPEN + 16, HÖHE = KNÖPFE + 160;
    Kleindialog_Einrichten(this, "DarstAusw", BREITE, HÖHE);
    setWindowTitle(Sprachtext(165));
    for (int i = 0; i < OVERLAYGRUPPEN; ++i) {
        // The index is the dialog place, not the row of the table; Form_Activate must use the same
        // lookup to match boxes and switches.
        const TOverlaygruppe& g = Overlaygruppe_Am_Platz(i);
        auto* c = new QCheckBox(Sprachtext(g.Beschriftung), this);
        c->setObjectName(QString::fromUtf8(g.Knopfname));
        c->setGeometry(24, 14 + 30 * i, BREITE - 48, 26);
        Schalter[i] = c;
        // The captured reference stays valid because it points into the global table. The signal
        // comes from the user's click and not from setChecked, so Form_Activate can fill the boxes
        // without writing back to the switches.
        connect(c, &QCheckBox::clicked, this, [c, &g] { Anzeigeoptionen.*g.Schalter = c->isChecked() ? JA : NEIN; });
    }
    // With 11 groups the buttons start at 14 + 330 + 16 = 360, and the last one ends at 460 + 36 =
    // 496 in a window 520 high.
    MML = Knopf(this, "MML", Sprachtext(177), 24, KNÖPFE, BREITE - 48);
    Regionen = Knopf(this, "Regionen", Sprachtext(178), 24, KNÖPFE + 46, BREITE - 48);
    DarstAuswZ = Knopf(this, "DarstAuswZ", Sprachtext(179), 24, KNÖPFE + 100, BREITE - 48);
    MML->setEnabled(mml_frei);
    // Set only once the button exists, since MML_Freigeben reaches through this pointer to MML.
    geladen = this;
    connect(MML, &QPushButton::clicked, this, &DarstAusw::MML_Click);
    connect(Regionen, &QPushButton::clicked, this, &DarstAusw::Regionen_Click);
    connect(DarstAuswZ, &QPushButton::clicked, this, &DarstAusw::DarstAuswZ_Click);
    Aktivierung_Anmelden(this, [this] { Form_Activate(); });
}

void DarstAusw::Form_Activate() {
    Anzeigezustand.Anzeige_Fertig = NEIN;
    // Reads the switches anew, as Overlayschalter_Vorgeben may have changed them since the last
    // showing. Only JA ticks a box.
    for (int i = 0; i < OVERLAYGRUPPEN; ++i) Schalter[i]->setChecked(Anzeigeoptionen.*Overlaygruppe_Am_Platz(i).Schalter == JA);
}

void DarstAusw::DarstAuswZ_Click() {
    hide();
    Neu_Aufbauen();
}

void DarstAusw::MML_Click() {
    for (std::string& t : Marken.Marke_Text) t.clear();
    // With -1 no marker is set, so Marke_Möglich allows a new one again.
    Marken.Marken_Index = -1;
    MML_Freigeben(false);
    hide();
    Neu_Aufbauen();
}

// The overlay dialog stays open and nothing is redrawn here; the redraw comes when that dialog is
// closed by its button.
void DarstAusw::Regionen_Click() { Fenster_Zeigen(&Regionen_Auswahl_Fenster()); }

DarstAusw& DarstAusw_Fenster() {
    static DarstAusw* f = new DarstAusw;
    return *f;
}

void DarstAusw_Zeigen() { Fenster_Zeigen(&DarstAusw_Fenster()); }

// Stores the state in any case and also passes it to the button once the dialog is loaded; the
// constructor picks up the stored state otherwise.
void MML_Freigeben(bool frei) {
    // before the dialog is loaded the state waits for its load
    mml_frei = frei;
    if (geladen) geladen->MML->setEnabled(frei);
}

// ---------------------------------------------------------------- regions

void Regionsliste_Feld::keyPressEvent(QKeyEvent* e) {
    // The space key takes the same path as a mouse click on the current line. Without a current
    // line, as in an empty list, the key goes to the base class.
    if (e->key() == Qt::Key_Space && currentRow() >= 0) {
        emit itemClicked(currentItem());
        return;
    }
    QListWidget::keyPressEvent(e);
}

Regionen_Auswahl::Regionen_Auswahl() {
    constexpr int BREITE = 420, HÖHE = 460;
    Kleindialog_Einrichten(this, "Regionen_Auswahl", BREITE, HÖHE);
    setWindowTitle(Sprachtext(378));
    Label1 = Kleindialog_Label(this, "Label1", Sprachtext(379), 20, 12, BREITE - 40, 40);
    Label1->setWordWrap(true);
    List1 = new Regionsliste_Feld(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(20, 56, BREITE - 40, HÖHE - 130);
    // the columns of the lines align
    List1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Command1 = Knopf(this, "Command1", Sprachtext(8), (BREITE - 150) / 2, HÖHE - 58, 150);
    // The row number is passed on instead of the item, because refilling the list deletes its
    // items.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { List1_Click(List1->row(it)); });
    connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
    auto& r = Regionsliste;
    // Clears the choice once, when the window is created; later activations only refill the list,
    // so chosen regions stay chosen. Element 0 is unused, hence the start at 1.
    for (int i = 1; i <= r.Regionen_Anzahl && i < static_cast<int>(r.Region_Gewählt.size()); ++i) r.Region_Gewählt[i] = 0;
    Aktivierung_Anmelden(this, [this] { Liste_Füllen(); });
}

void Regionen_Auswahl::Liste_Füllen() {
    // Must be read before clear(), which also loses the current line.
    const int zeile = List1->currentRow();
    List1->clear();
    for (int i = 1; i <= Regionsliste.Regionen_Anzahl; ++i) List1->addItem(Q(Regionszeile(i)));
    // the keyboard stays on its line
    if (zeile >= 0 && zeile < List1->count()) List1->setCurrentRow(zeile);
}

void Regionen_Auswahl::List1_Click(int zeile) {
    Region_Umschalten(zeile);
    // Builds all lines again from the records, so the list shows the state after the switch.
    Liste_Füllen();
    if (zeile >= 0 && zeile < List1->count()) List1->setCurrentRow(zeile);
}

Regionen_Auswahl& Regionen_Auswahl_Fenster() {
    static Regionen_Auswahl* f = new Regionen_Auswahl;
    return *f;
}

// ---------------------------------------------------------------- view choice

Wahl_Bilder::Wahl_Bilder() {
    constexpr int BREITE = 440, HÖHE = 270;
    Kleindialog_Einrichten(this, "Wahl_Bilder", BREITE, HÖHE);
    setWindowTitle(Sprachtext(102));
    Label1 = Kleindialog_Label(this, "Label1", Sprachtext(385), 20, 12, BREITE - 40);
    auto option = [this](const char* name, int text, int oben) {
        auto* r = new QRadioButton(Sprachtext(text), this);
        r->setObjectName(QString::fromUtf8(name));
        r->setGeometry(30, oben, 280, 28);
        return r;
    };
    Option1 = option("Option1", 386, 50);
    Option2 = option("Option2", 131, 90);
    Option3 = option("Option3", 387, 130);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(320, 50, 60, 28);
    Command1 = Knopf(this, "Command1", Sprachtext(7), 40, HÖHE - 60, 150);
    Command2 = Knopf(this, "Command2", Sprachtext(8), BREITE - 190, HÖHE - 60, 150);
    setTabOrder(Option1, Text1);

    Option_Verbinden(Option1, [this] { Option1_Click(); });
    connect(Text1, &QLineEdit::textChanged, this, &Wahl_Bilder::Text1_Change);
    connect(Command1, &QPushButton::clicked, this, &Wahl_Bilder::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Wahl_Bilder::Command2_Click);
    // The number is entered before the option is chosen, because Option1_Click reports an empty
    // box. It is also selected, so typing replaces it.
    Text_Setzen(Text1, "1");
    Text1->setSelection(0, 1);
    Option_Wählen(Option1);
    Aktivierung_Anmelden(this, [this] { Form_Activate(); });
}

// The interference option is checked again at each activation, since Gleiche_Frequenz can change
// between two showings.
void Wahl_Bilder::Form_Activate() {
    Option2->setEnabled(Laufparameter.Gleiche_Frequenz == JA);
    // a run without a shared frequency has no interference view to offer
    if (Option2->isChecked() && !Option2->isEnabled()) Option1->setChecked(true);
}

// The choice takes effect only by Command2, so cancelling leaves the view that is on the screen.
void Wahl_Bilder::Option1_Click() {
    if (Text_Von(Text1).empty()) Meldung(Sprachtexte[388]);
}

void Wahl_Bilder::Text1_Change() {
    // The decision depends only on the text and the number of stations. Its result is applied in a
    // fixed order: message, new text, then the caret, which has to be placed in the final text.
    const TBildwahländerung r = Bildwahl_Text_Ändern(Text_Von(Text1), Laufparameter.Anzahl_Funkstellen);
    if (!r.Meldung.empty()) Meldung(r.Meldung);
    if (r.Ändern) Text_Setzen(Text1, r.Neuer_Text);
    if (r.Caret_Ans_Ende) Caret_Ans_Ende(Text1);
}

void Wahl_Bilder::Command1_Click() { hide(); }

void Wahl_Bilder::Command2_Click() {
    auto& l = Laufparameter;
    if (Option1->isChecked()) {
        int16_t ansicht = 0;
        // The view goes into a local variable first, so a rejected number leaves the current view
        // untouched. The dialog then stays open with the focus in the box.
        if (!Bildwahl_Station(Text_Von(Text1), l.Anzahl_Funkstellen, ansicht)) {
            Meldung(Sprachtexte[388]);
            Fokus_Setzen(Text1);
            return;
        }
        l.Aktuelle_Funkstelle = ansicht;
        Wertelegende_Zeigen();
    } else if (Option2->isChecked() && Option2->isEnabled()) {
        // Negative numbers stand for the views over all stations, -2 for interference and -1 for
        // the strongest value, as in Ansichtsklasse. The legend is changed together with the view.
        l.Aktuelle_Funkstelle = -2;
        Störungslegende_Zeigen();
    } else if (Option3->isChecked()) {
        l.Aktuelle_Funkstelle = -1;
        Wertelegende_Zeigen();
    } else {
        // Without a usable choice the dialog stays open and nothing changes.
        return;
    }
    hide();
    // the map window lays out its panel and legend for the new view as it becomes active again
    FunkProg_Zeigen();
    // The panel of a combined view gets the same text number as its option here, 387 for the
    // strongest value and 131 for interference. Station views have numbers from 0 and skip this.
    if (l.Aktuelle_Funkstelle < 0) Gesamttafel_Zeigen(l.Aktuelle_Funkstelle == -1 ? 387 : 131);
    Darstellung_Aufbauen();
}

namespace {
// Held outside the function, unlike the other two windows, so that Wahl_Bilder_Entladen can delete
// it.
Wahl_Bilder* wahl_bilder = nullptr;
}

Wahl_Bilder& Wahl_Bilder_Fenster() {
    if (!wahl_bilder) wahl_bilder = new Wahl_Bilder;
    return *wahl_bilder;
}

// The next request builds a new dialog with station 1 preset. References obtained earlier from
// Wahl_Bilder_Fenster are invalid after this call; a call without a window does nothing.
void Wahl_Bilder_Entladen() {
    delete wahl_bilder;
    wahl_bilder = nullptr;
}

void Wahl_Bilder_Zeigen() { Fenster_Zeigen(&Wahl_Bilder_Fenster()); }
