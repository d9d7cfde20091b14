#include "input/ui/Anz_Funkst.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "input/ui/Eingabeeinstiege.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/ui/Steuerereignisse.h"
#include "input/Eingabeprüfung.h"
#include "common/Records.h"

namespace {
// designed size of the dialog
constexpr int Breite = 480;
constexpr int Höhe = 300;
}  // namespace

Anz_Funkst::~Anz_Funkst() { Ereignisse_Trennen(this); }

Anz_Funkst::Anz_Funkst() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("Anz_Funkst"));
    resize(Breite, Höhe);
    QRect schirm = QGuiApplication::primaryScreen()->geometry();
    move((schirm.width() - Breite) / 2, (schirm.height() - Höhe) / 2);

    auto label = [this](const char* name, int y, int text) {
        auto* l = new QLabel(QString::fromStdString(Sprachtexte[text]), this);
        l->setObjectName(QString::fromUtf8(name));
        l->setGeometry(20, y, Breite - 40, 26);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        return l;
    };
    Label1 = label("Label1", 16, 2);
    Label2 = label("Label2", 104, 3);
    Label3 = label("Label3", 130, 4);
    Label4 = label("Label4", 156, 5);
    Label5 = label("Label5", 182, 6);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);

    Anzahl = new QLineEdit(this);
    Anzahl->setObjectName(QStringLiteral("Anzahl"));
    Anzahl->setGeometry((Breite - 60) / 2, 52, 60, 32);
    Anzahl->setAlignment(Qt::AlignHCenter);
    QFont fett = Anzahl->font();
    fett.setBold(true);
    Anzahl->setFont(fett);

    ANZFUSTABB = new QPushButton(QString::fromStdString(Sprachtexte[7]), this);
    ANZFUSTABB->setObjectName(QStringLiteral("ANZFUSTABB"));
    ANZFUSTABB->setGeometry(40, 232, 160, 44);
    ANZFUSTWEITER = new QPushButton(QString::fromStdString(Sprachtexte[8]), this);
    ANZFUSTWEITER->setObjectName(QStringLiteral("ANZFUSTWEITER"));
    ANZFUSTWEITER->setGeometry(Breite - 200, 232, 160, 44);
    setTabOrder(Anzahl, ANZFUSTWEITER);
    setTabOrder(ANZFUSTWEITER, ANZFUSTABB);

    connect(Anzahl, &QLineEdit::textChanged, this, &Anz_Funkst::Anzahl_Change);
    Enter_Verbinden(Anzahl, [this](QWidget* von) -> QWidget* { return von == Anzahl ? ANZFUSTWEITER : nullptr; });
    connect(ANZFUSTWEITER, &QPushButton::clicked, this, &Anz_Funkst::ANZFUSTWEITER_Click);
    connect(ANZFUSTABB, &QPushButton::clicked, this, &Anz_Funkst::ANZFUSTABB_Click);

    Laufparameter.Anzahl_Funkstellen = 1;
}

void Anz_Funkst::Form_Activate() {
    Anzahl->setText(QStringLiteral("1"));
    Anzahl->setSelection(0, 1);
    Fokus_Setzen(Anzahl);
}

void Anz_Funkst::Anzahl_Change() {
    Prüfergebnis r = Anzahl_Prüfen(Anzahl->text().toStdString());
    if (!r.Meldung.empty()) Meldung(Meldungstext(r.Meldung));
    if (r.Ändern) Anzahl->setText(QString::fromStdString(r.Neuer_Text));
    if (r.Caret_Ans_Ende) Caret_Ans_Ende(Anzahl);
}

void Anz_Funkst::ANZFUSTWEITER_Click() {
    std::string text = Anzahl->text().toStdString();
    int16_t anzahl = CInt(Zahlwert(text));
    // no stations is no input: refused like an empty box
    if (text.empty() || anzahl < 1) {
        Meldung(Sprachtexte[279]);
        Fokus_Setzen(Anzahl);
        Alles_Markieren(Anzahl);
        return;
    }
    Laufparameter.Anzahl_Funkstellen = anzahl;
    Laufparameter.Aktuelle_Funkstelle = 0;
    hide();
    Eingabe_Zeigen();
}

void Anz_Funkst::ANZFUSTABB_Click() { Programm_Sofort_Beenden(); }
