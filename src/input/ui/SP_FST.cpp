/*
 * Runs the level converter window: a frequency and a receiver level go in, and Command1_Click
 * hands them to Pegel_Umrechnen and shows the four strings that come back. Every change of either
 * box first clears the results and then passes through the number filter, so results on show
 * belong to the inputs beside them. The two options decide how the level is read, and switching
 * between them empties the level box. One window exists at a time, held in a guarded pointer that
 * SP_FST_Zeigen fills again after the close box has destroyed it.
 */
#include "input/ui/SP_FST.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "input/Umrechnung.h"
#include "input/ui/Eingabe.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Helfer.h"
#include "common/Records.h"

namespace {

// Texts are fetched while the window is being built, so Sprachtexte must be filled before that. A
// window that is merely hidden keeps most of its old texts; Label4 alone is fetched again on
// activation and on an option click.
QString Text(int n) { return QString::fromStdString(Sprachtexte[n]); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// The parent owns the control and deletes it with the window. The object name allows it to be
// looked up by name from outside.
template <class T>
T* Control(QWidget* eltern, const char* name) {
    auto* c = new T(eltern);
    c->setObjectName(QString::fromUtf8(name));
    return c;
}

// WA_DeleteOnClose destroys the object without telling this file; QPointer then turns null by
// itself, which is what makes SP_FST_Zeigen build a new window instead of using a dead one.
QPointer<SP_FST> fenster;

}  // namespace

SP_FST::SP_FST(Eingabe* form) : QWidget(nullptr, Qt::Window), form_(form) {
    setObjectName(QStringLiteral("SP_FST"));
    // the close box unloads the window; the cancel button only hides it
    setAttribute(Qt::WA_DeleteOnClose);
    // An open converter does not keep the application running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    Label9 = Control<QLabel>(this, "Label9");
    Option1 = Control<QRadioButton>(this, "Option1");
    Option2 = Control<QRadioButton>(this, "Option2");
    Label1 = Control<QLabel>(this, "Label1");
    F = Control<QLineEdit>(this, "F");
    Label2 = Control<QLabel>(this, "Label2");
    Label4 = Control<QLabel>(this, "Label4");
    U = Control<QLineEdit>(this, "U");
    Label3 = Control<QLabel>(this, "Label3");
    Fst = Control<QLabel>(this, "Fst");
    LFD = Control<QLabel>(this, "LFD");
    Label11 = Control<QLabel>(this, "Label11");
    Label14 = Control<QLabel>(this, "Label14");
    Label6 = Control<QLabel>(this, "Label6");
    Label8 = Control<QLabel>(this, "Label8");
    Label12 = Control<QLabel>(this, "Label12");
    Label15 = Control<QLabel>(this, "Label15");
    Command1 = Control<QPushButton>(this, "Command1");
    Command2 = Control<QPushButton>(this, "Command2");
    F->setMaxLength(10);
    U->setMaxLength(10);
    Label2->setText(QStringLiteral("MHz"));
    for (QLabel* w : {Fst, LFD, Label11, Label14}) {
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w->setMinimumWidth(80);
        w->setFrameShape(QFrame::Panel);
        w->setFrameShadow(QFrame::Sunken);
    }

    auto* l = new QVBoxLayout(this);
    l->addWidget(Label9);
    l->addWidget(Option1);
    l->addWidget(Option2);
    auto* g = new QGridLayout;
    g->addWidget(Label1, 0, 0);
    g->addWidget(F, 0, 1);
    g->addWidget(Label2, 0, 2);
    g->addWidget(Label4, 1, 0);
    g->addWidget(U, 1, 1);
    g->addWidget(Label3, 1, 2);
    // Rows 2 and 3 hold field strength and power flux density for the isotropic radiator, rows 4
    // and 5 the same pair for the half-wave dipole. The unit labels beside them must stay in step
    // with the assignments in Command1_Click.
    g->addWidget(Fst, 2, 1);
    g->addWidget(Label6, 2, 2);
    g->addWidget(LFD, 3, 1);
    g->addWidget(Label8, 3, 2);
    g->addWidget(Label11, 4, 1);
    g->addWidget(Label12, 4, 2);
    g->addWidget(Label14, 5, 1);
    g->addWidget(Label15, 5, 2);
    l->addLayout(g);
    auto* knöpfe = new QHBoxLayout;
    knöpfe->addWidget(Command2);
    knöpfe->addStretch();
    knöpfe->addWidget(Command1);
    l->addLayout(knöpfe);

    connect(F, &QLineEdit::textChanged, this, &SP_FST::F_Change);
    connect(U, &QLineEdit::textChanged, this, &SP_FST::U_Change);
    Option_Verbinden(Option1, [this] { Option_Click(); });
    Option_Verbinden(Option2, [this] { Option_Click(); });
    connect(Command1, &QPushButton::clicked, this, &SP_FST::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SP_FST::Command2_Click);
    Aktivierung_Anmelden(this, [this] { Form_Activate(); });

    // load
    setWindowTitle(Text(367));
    Label9->setText(Text(484));
    Option1->setText(Text(485) + Q(" [µV]"));
    Option2->setText(Text(486) + Q(" [dBm]"));
    Label1->setText(Text(36));
    Label6->setText(Q("dBµV/m ") + Text(487));
    Label8->setText(Q("dBW/m² ") + Text(487));
    Label12->setText(Q("dBµV/m ") + Text(488));
    Label15->setText(Q("dBW/m² ") + Text(488));
    Command2->setText(Text(7));
    Command1->setText(Text(489));
    // Both radio buttons share this window as parent, so Qt keeps them exclusive and checking one
    // unchecks the other. Label4 and Label3 below must match the voltage option chosen here.
    Option1->setChecked(true);
    Label4->setText(Text(485));
    Label3->setText(Q("µV"));
    adjustSize();
    Fenster_Zentrieren(this);
}

void SP_FST::Ergebnisse_Leeren() {
    for (QLabel* w : {Fst, LFD, Label11, Label14}) w->clear();
}

// Each activation puts the window back to voltage entry with empty results. The frequency stays.
// The level stays only if Option1 was already selected, because selecting it runs Option_Click,
// which empties U.
void SP_FST::Form_Activate() {
    if (!Option1->isChecked()) Option_Wählen(Option1);
    Label4->setText(Text(485));
    Label3->setText(Q("µV"));
    Ergebnisse_Leeren();
}

// Accepts or rejects the whole text of a box after each change. Writing to the box raises
// textChanged again, so this method is re-entered: the checked form n and the empty text must both
// pass Zahl_Prüfen unchanged, or the calls would not come to rest.
void SP_FST::Zahlfilter(QLineEdit* feld) {
    const std::string text = Text_Von(feld);
    std::string n;
    if (Zahl_Prüfen(text, n)) {
        if (n != text) Text_Setzen(feld, n);
        Caret_Ans_Ende(feld);
        return;
    }
    // The message comes before the box is emptied, so the user still sees the rejected text while
    // reading it.
    Meldung(Sprachtexte[276]);
    Text_Setzen(feld, "");
    Fokus_Setzen(feld);
}

void SP_FST::F_Change() {
    Ergebnisse_Leeren();
    Zahlfilter(F);
}

void SP_FST::U_Change() {
    Ergebnisse_Leeren();
    Zahlfilter(U);
}

void SP_FST::Option_Click() {
    Ergebnisse_Leeren();
    // A number typed as µV would mean something quite different as dBm, so the level is dropped
    // rather than carried over.
    Text_Setzen(U, "");
    if (Option1->isChecked()) {
        Label4->setText(Text(485));
        Label3->setText(Q("µV"));
    } else {
        Label4->setText(Text(486));
        Label3->setText(Q("dBm"));
    }
}

void SP_FST::Command1_Click() {
    if (Text_Von(F).empty()) {
        std::string tx;
        // form_ is null once the input form has been destroyed; tx then stays empty and the
        // default of 150 MHz applies, just as it does for an empty TxF box.
        if (form_) tx = Text_Von(form_->TxF);
        Text_Setzen(F, tx.empty() ? "150" : tx);
        Fokus_Setzen(F);
    }
    // A missing level has no default: the message for the selected option appears and nothing is
    // converted. An empty frequency has been filled by now and stays filled after this return.
    if (Text_Von(U).empty()) {
        Meldung(Sprachtexte[Option1->isChecked() ? 490 : 491]);
        Fokus_Setzen(U);
        return;
    }
    TUmrechnung r;
    // The third argument is true when the level is in dBm and false when it is in µV. The result
    // labels are written last because filling F above runs F_Change, which clears them.
    Pegel_Umrechnen(Zahlwert(Text_Von(F)), Zahlwert(Text_Von(U)), Option2->isChecked(), r);
    Fst->setText(QString::fromStdString(r.Feldstärke));
    LFD->setText(QString::fromStdString(r.Leistungsflussdichte));
    Label11->setText(QString::fromStdString(r.Feldstärke_Dipol));
    Label14->setText(QString::fromStdString(r.Leistungsflussdichte_Dipol));
}

SP_FST* SP_FST_Fenster() { return fenster; }

void SP_FST_Zeigen(Eingabe* form) {
    if (!fenster) fenster = new SP_FST(form);
    // A converter that is still loaded may have been opened from another form, so the source of
    // the default frequency is renewed on every show.
    fenster->form_ = form;
    Fenster_Zeigen(fenster);
}
