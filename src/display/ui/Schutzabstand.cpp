/*
 * Takes the protection ratio and starts the several-station run. Every change of the box goes
 * through Schutzabstand_Ändern, whose result says what to store, report and rewrite, so
 * Laufparameter already holds the ratio when the button is pressed. The button checks that the box
 * is not empty, hides the dialog and starts the run at station 0. One window is made on first use
 * and kept.
 */
#include "display/ui/Schutzabstand.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "display/ui/FunkProg.h"
#include "platform/Meldungen.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/ui/Steuerereignisse.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "display/Schutzabstand.h"
#include "common/Records.h"

namespace {
// designed size
constexpr int BREITE = 520;
constexpr int HÖHE = 260;

QString Text(int n) { return QString::fromStdString(Sprachtexte[n]); }
}  // namespace

Schutzabstand::~Schutzabstand() { Ereignisse_Trennen(this); }

Schutzabstand::Schutzabstand() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint) {
    // without a title hint the window has no caption line
    setObjectName(QStringLiteral("Schutzabstand"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(BREITE, HÖHE);
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    move((schirm.width() - BREITE) / 2, (schirm.height() - HÖHE) / 2);

    auto label = [this](const char* name, const QString& text, int links, int oben, int breite, Qt::Alignment lage) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromUtf8(name));
        l->setGeometry(links, oben, breite, 26);
        l->setAlignment(lage | Qt::AlignVCenter);
        return l;
    };
    Label1 = label("Label1", Text(380), 20, 16, BREITE - 40, Qt::AlignHCenter);
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    Label4 = label("Label4", Text(381), 20, 48, BREITE - 40, Qt::AlignHCenter);
    Label5 = label("Label5", Text(382), 20, 74, BREITE - 40, Qt::AlignHCenter);
    Label3 = label("Label3", Text(383), 20, 120, BREITE / 2 - 70, Qt::AlignRight);
    SchuAbst = new QLineEdit(this);
    SchuAbst->setObjectName(QStringLiteral("SchuAbst"));
    SchuAbst->setGeometry(BREITE / 2 - 40, 118, 80, 30);
    SchuAbst->setAlignment(Qt::AlignHCenter);
    Label2 = label("Label2", QStringLiteral("dB"), BREITE / 2 + 50, 120, 60, Qt::AlignLeft);
    SCH_W = new QPushButton(Text(8), this);
    SCH_W->setObjectName(QStringLiteral("SCH_W"));
    // Centred: (520 - 160) / 2 puts the left edge at 180; the top is at 190, leaving 26 pixels
    // below the button.
    SCH_W->setGeometry((BREITE - 160) / 2, HÖHE - 70, 160, 44);
    setTabOrder(SchuAbst, SCH_W);

    connect(SchuAbst, &QLineEdit::textChanged, this, &Schutzabstand::SchuAbst_Change);
    // The function names the widget that follows: the button after the box, none after anything
    // else.
    Enter_Verbinden(SchuAbst, [this](QWidget* von) -> QWidget* { return von == SchuAbst ? SCH_W : nullptr; });
    connect(SCH_W, &QPushButton::clicked, this, &Schutzabstand::SCH_W_Click);
}

void Schutzabstand::SchuAbst_Change() {
    const TSchutzabstandsänderung r = Schutzabstand_Ändern(Text_Von(SchuAbst));
    // Without Wert_Setzen the last stored ratio stays in force, whatever the box shows.
    if (r.Wert_Setzen) Laufparameter.Schutzabstand_dB = r.Wert;
    if (r.Meldung) Meldung(Sprachtexte[r.Meldung]);
    if (r.Ändern) Text_Setzen(SchuAbst, r.Neuer_Text);
    // The caret comes last, since its end position depends on the text just set.
    if (r.Caret_Ans_Ende) Caret_Ans_Ende(SchuAbst);
}

void Schutzabstand::SCH_W_Click() {
    // Emptiness is the one thing tested here; the number itself was stored by SchuAbst_Change.
    if (SchuAbst->text().isEmpty()) {
        Meldung(Sprachtexte[384]);
        Fokus_Setzen(SchuAbst);
        return;
    }
    hide();
    // Must precede the two calls below, so that the run finds the first station as the current
    // one.
    Laufparameter.Aktuelle_Funkstelle = 0;
    FunkProg_Zeigen();
    Mehrfachberechnung_Starten();
}

Schutzabstand& Schutzabstand_Fenster() {
    // Held by a pointer that is not deleted, so no widget is destroyed among the static objects at
    // program end, when the QApplication may be gone.
    static Schutzabstand* fenster = new Schutzabstand();
    return *fenster;
}

void Schutzabstand_Zeigen() { Fenster_Zeigen(&Schutzabstand_Fenster()); }
