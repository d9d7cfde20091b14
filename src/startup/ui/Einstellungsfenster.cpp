/*
 * Builds two settings dialogs whose options write straight into Programmeinstellungen. In
 * Einstellungen a choice stays in memory until a save, while AnzeigePixels saves with each choice.
 * Each dialog is created on first request, then hidden and shown again, so its options keep their
 * state between openings. AnzeigePixels brings its options up to date on activation; Einstellungen
 * sets them once, in its constructor.
 */
#include "startup/ui/Einstellungsfenster.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QPointer>
#include <QWidget>

#include "input/ui/Eingabeeinstiege.h"
#include "startup/ui/Starteinstiege.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "common/Records.h"
#include "startup/Voreinstellungen.h"

namespace {

QString Text(int n) { return QString::fromStdString(Sprachtexte[n]); }

// Asks for a title bar without system menu and close button, so the user leaves through the
// dialog's own buttons.
constexpr Qt::WindowFlags OHNE_SYSTEMMENÜ = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

template <class T>
T* Control(QWidget* eltern, const char* name) {
    // The parent owns the control and deletes it with the window; the caller must not delete it.
    auto* c = new T(eltern);
    c->setObjectName(QString::fromUtf8(name));
    return c;
}

// A borderless frame holding one group of options, so that each group has its own selection.
QFrame* Gruppe(QWidget* eltern, QRadioButton*& a, const char* name_a, QRadioButton*& b, const char* name_b) {
    // Radio buttons exclude one another among the children of one parent. Placed directly on the
    // dialog, all six options would be a single group with one selection.
    auto* f = new QFrame(eltern);
    f->setFrameShape(QFrame::NoFrame);
    // The options go back through the reference parameters, which sets the dialog's fields; before
    // the call those fields hold no valid pointer.
    a = Control<QRadioButton>(f, name_a);
    b = Control<QRadioButton>(f, name_b);
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(12, 0, 0, 0);
    l->addWidget(a);
    l->addWidget(b);
    return f;
}

// Dialog for coordinate order, minute format and picture format. Since its choices act on the
// shared settings at once, a save made from another dialog writes them to the file too.
class Einstellungen : public QWidget {
public:
    Einstellungen() : QWidget(nullptr, OHNE_SYSTEMMENÜ) {
        setObjectName(QStringLiteral("Einstellungen"));
        setFixedSize(460, 330);
        KoEinTxt = Control<QLabel>(this, "KoEinTxt");
        Label1 = Control<QLabel>(this, "Label1");
        auto* g1 = Gruppe(this, LatLon, "LatLon", LonLat, "LonLat");
        auto* g2 = Gruppe(this, GMM, "GMM", GMS, "GMS");
        auto* g3 = Gruppe(this, BMP, "BMP", JPG, "JPG");
        Einst_Z = Control<QPushButton>(this, "Einst_Z");
        Einst_Ausl = Control<QPushButton>(this, "Einst_Ausl");
        Einst_Sp = Control<QPushButton>(this, "Einst_Sp");

        auto* l = new QVBoxLayout(this);
        l->addWidget(KoEinTxt);
        l->addWidget(g1);
        l->addWidget(g2);
        l->addWidget(Label1);
        l->addWidget(g3);
        l->addStretch();
        auto* knöpfe = new QHBoxLayout;
        knöpfe->addWidget(Einst_Z);
        knöpfe->addWidget(Einst_Ausl);
        knöpfe->addWidget(Einst_Sp);
        l->addLayout(knöpfe);

        // clicked, not toggled: selecting an option by code is not the user's choice
        connect(LatLon, &QRadioButton::clicked, this, [] { Länge_Zuerst_Wählen(0); });
        connect(LonLat, &QRadioButton::clicked, this, [] { Länge_Zuerst_Wählen(1); });
        // GMM means decimal minutes and stores 1, GMS stores 0; the selection of the options
        // further down has to use the same mapping.
        connect(GMM, &QRadioButton::clicked, this, [] { Minuten_Dezimal_Wählen(1); });
        connect(GMS, &QRadioButton::clicked, this, [] { Minuten_Dezimal_Wählen(0); });
        // Set directly, without a function as for the coordinates, because the picture format has
        // no value held back for the file during a run.
        connect(BMP, &QRadioButton::clicked, this, [] { Programmeinstellungen.Bildformat = 1; });
        connect(JPG, &QRadioButton::clicked, this, [] { Programmeinstellungen.Bildformat = 2; });
        connect(Einst_Z, &QPushButton::clicked, this, &Einstellungen::Einst_Z_Click);
        // Changes memory and file at once and leaves the dialog open.
        connect(Einst_Ausl, &QPushButton::clicked, this, [] { Werkseinstellungen(); });
        connect(Einst_Sp, &QPushButton::clicked, this, &Einstellungen::Einst_Sp_Click);

        // load: the options show the settings as they are now (only here: after the factory button
        // they keep showing the former choice), then the captions
        Fenster_Zentrieren(this);
        // Each group gets one checked option whatever the value is: anything but 0 selects LonLat
        // or GMM, and a picture format other than 2 selects BMP.
        const auto& e = Programmeinstellungen;
        (e.Länge_Zuerst != 0 ? LonLat : LatLon)->setChecked(true);
        (e.Minuten_Dezimal != 0 ? GMM : GMS)->setChecked(true);
        (e.Bildformat == 2 ? JPG : BMP)->setChecked(true);
        setWindowTitle(Text(14));
        KoEinTxt->setText(Text(184));
        LatLon->setText(Text(182));
        LonLat->setText(Text(183));
        GMM->setText(Text(185));
        GMS->setText(Text(186));
        Label1->setText(Text(187));
        BMP->setText(Text(188));
        JPG->setText(Text(189));
        Einst_Z->setText(Text(7));
        Einst_Ausl->setText(Text(190));
        Einst_Sp->setText(Text(191));
    }

    // Leaves without writing the file. The choices made so far are not undone; they stay in the
    // settings in memory.
    void Einst_Z_Click() {
        hide();
        Eingabe_Zeigen();
    }
    void Einst_Sp_Click() {
        // A failed save shows its own message, and the dialog still closes with the settings kept
        // in memory.
        Voreinstellungen_Speichern();
        hide();
        Eingabe_Zeigen();
    }

    QLabel *KoEinTxt, *Label1;
    QRadioButton *LatLon, *LonLat, *GMM, *GMS, *BMP, *JPG;
    QPushButton *Einst_Z, *Einst_Ausl, *Einst_Sp;
};

// Dialog for the computation step, 1 or 3. A choice is stored and saved with the click, so its one
// button has nothing to do but hide the window.
class AnzeigePixels : public QWidget {
public:
    AnzeigePixels() : QWidget(nullptr, OHNE_SYSTEMMENÜ) {
        setObjectName(QStringLiteral("AnzeigePixels"));
        setFixedSize(460, 260);
        Label1 = Control<QLabel>(this, "Label1");
        Pixels1 = Control<QRadioButton>(this, "Pixels1");
        Pixels3 = Control<QRadioButton>(this, "Pixels3");
        Label2 = Control<QLabel>(this, "Label2");
        Label3 = Control<QLabel>(this, "Label3");
        APZu = Control<QPushButton>(this, "APZu");
        // The texts come from the language table and can be longer than the fixed window width, so
        // they wrap.
        for (QLabel* t : {Label1, Label2, Label3}) t->setWordWrap(true);

        auto* l = new QVBoxLayout(this);
        l->addWidget(Label1);
        l->addWidget(Pixels1);
        l->addWidget(Pixels3);
        l->addWidget(Label2);
        l->addWidget(Label3);
        l->addStretch();
        l->addWidget(APZu, 0, Qt::AlignRight);

        connect(Pixels1, &QRadioButton::clicked, this, [] { Schritt_Wählen(1); });
        connect(Pixels3, &QRadioButton::clicked, this, [] { Schritt_Wählen(3); });
        // Unlike the settings dialog, this one opens no other window when it is left.
        connect(APZu, &QPushButton::clicked, this, &QWidget::hide);
        // The window is reused after hiding, and the step can change in between, for instance
        // through the factory values. Selecting the option on activation keeps the display in line
        // with the setting.
        Aktivierung_Anmelden(this, [this] { Form_Activate(); });

        Fenster_Zentrieren(this);
        setWindowTitle(Text(192));
        Label1->setText(Text(193));
        Pixels1->setText(Text(194));
        Pixels3->setText(Text(195));
        Label2->setText(Text(196));
        Label3->setText(Text(197));
        APZu->setText(Text(8));
    }

    static void Schritt_Wählen(int16_t schritt) {
        Programmeinstellungen.Pixelschritt = schritt;
        // Writes the complete settings, so a picture format chosen in the other dialog and not yet
        // saved goes into the file as well.
        Voreinstellungen_Speichern();
    }

    // shows the present step; any other value changes neither option
    void Form_Activate() {
        // setChecked does not emit clicked, so showing the step neither stores nor saves anything.
        if (Programmeinstellungen.Pixelschritt == 1) Pixels1->setChecked(true);
        else if (Programmeinstellungen.Pixelschritt == 3) Pixels3->setChecked(true);
    }

    QLabel *Label1, *Label2, *Label3;
    QRadioButton *Pixels1, *Pixels3;
    QPushButton* APZu;
};

// A QPointer becomes null when its window is deleted, so the next request builds a new window and
// never meets a dangling pointer.
QPointer<Einstellungen> einstellungen;
QPointer<AnzeigePixels> anzeigePixels;

}  // namespace

QWidget* Einstellungen_Fenster() {
    if (!einstellungen) einstellungen = new Einstellungen;
    return einstellungen;
}

QWidget* AnzeigePixels_Fenster() {
    if (!anzeigePixels) anzeigePixels = new AnzeigePixels;
    return anzeigePixels;
}

void Einstellungen_Zeigen() { Fenster_Zeigen(Einstellungen_Fenster()); }
void AnzeigePixels_Zeigen() { Fenster_Zeigen(AnzeigePixels_Fenster()); }
