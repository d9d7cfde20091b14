/*
 * Runs the dialogue in which a pattern is typed in value by value and then saved under a name.
 * Manuelle_Diagrammeingabe_Zeigen resets the entry and opens the first window; Enter on a filled
 * box passes one value on, until Manuellen_Wert_Eingeben returns true and the name window takes
 * over. Angle, step and values are kept outside the two classes, so Winkel_Zeigen has to follow
 * the calls that may move the angle. Both windows are created once and afterwards hidden and shown
 * again.
 */
#include "catalogue/ui/Manuelles_Diagramm.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "catalogue/Manuelles_Diagramm.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Helfer.h"
#include "common/Records.h"

namespace {

AntManuEing* eingabe = nullptr;
AntManFN* namensfenster = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// steps in tenths of a degree and their captions
constexpr std::array<int32_t, 11> SCHRITT = {1, 2, 3, 5, 10, 20, 30, 50, 100, 200, 300};
// The three arrays share one index: index 3 is the step 5, the object name Opt05 and the caption
// 0.5.
constexpr std::array<const char*, 11> SCHRITT_NAME = {"Opt01", "Opt02", "Opt03", "Opt05", "Opt1", "Opt2",
                                                      "Opt3",  "Opt5",  "Opt10", "Opt20", "Opt30"};
constexpr std::array<const char*, 11> SCHRITT_TEXT = {"0.1", "0.2", "0.3", "0.5", "1", "2", "3", "5", "10", "20", "30"};

QFont Fensterschrift() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(11.25);
    f.setBold(true);
    return f;
}

// The new widget belongs to eltern, which deletes it. Labels are set to plain text so that a
// caption with markup characters is shown as it stands; a QLineEdit takes no text here, whatever
// is passed.
template <class T>
T* Neu(QWidget* eltern, const char* name, const QString& text = {}) {
    auto* w = new T(eltern);
    w->setObjectName(QString::fromUtf8(name));
    if constexpr (std::is_same_v<T, QLabel>) {
        w->setTextFormat(Qt::PlainText);
        w->setText(text);
    } else if constexpr (!std::is_same_v<T, QLineEdit>) {
        w->setText(text);
    }
    return w;
}

}  // namespace

// ---------------------------------------------------------------- entry window

AntManuEing::AntManuEing() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AntManuEing"));
    // designed 9885 × 7800 twips
    resize(Twips_Zu_Pixel(9885), Twips_Zu_Pixel(7800));
    Fenster_Zentrieren(this);
    setFont(Fensterschrift());
    const auto& T = Sprachtexte;
    setWindowTitle(Q(T[250]));

    Label1 = Neu<QLabel>(this, "Label1", Q(T[251]));
    Label1->setGeometry(16, 12, 627, 22);
    Label2 = Neu<QLabel>(this, "Label2", Q(T[252]));
    Label2->setGeometry(16, 36, 627, 22);
    AntSym = Neu<QCheckBox>(this, "AntSym", Q(T[253]));
    AntSym->setGeometry(16, 76, 420, 26);

    Label4 = Neu<QLabel>(this, "Label4", Q(T[256]));
    Label4->setGeometry(16, 190, 120, 26);
    LabGrad = Neu<QLabel>(this, "LabGrad");
    LabGrad->setGeometry(140, 190, 100, 26);
    DäEing = Neu<QLineEdit>(this, "DäEing");
    DäEing->setGeometry(244, 188, 110, 30);
    Label5 = Neu<QLabel>(this, "Label5", QStringLiteral("dB"));
    Label5->setGeometry(360, 190, 40, 26);
    Label6 = Neu<QLabel>(this, "Label6", Q(T[255]));
    Label6->setGeometry(16, 236, 420, 26);
    for (QLabel* l : {Label4, LabGrad, Label5, Label6}) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Label3 = Neu<QLabel>(this, "Label3", Q(T[254]));
    Label3->setGeometry(470, 76, 170, 26);
    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    rahmen->setFrameShape(QFrame::NoFrame);
    // Eleven rows of 30 pixels, the pitch used in the loop below; a further step needs a higher
    // frame. As their common parent the frame also makes the radio buttons exclusive, since Qt
    // groups them by parent.
    rahmen->setGeometry(470, 104, 170, 11 * 30);
    for (size_t i = 0; i < SCHRITT.size(); ++i) {
        Schritte[i] = Neu<QRadioButton>(rahmen, SCHRITT_NAME[i], QString::fromLatin1(SCHRITT_TEXT[i]));
        Schritte[i]->setGeometry(0, static_cast<int>(i) * 30, 80, 28);
        Einheiten[i] = Neu<QLabel>(rahmen, ("Label" + std::to_string(7 + i)).c_str(), Q(T[27]));
        Einheiten[i]->setGeometry(84, static_cast<int>(i) * 30, 80, 28);
        connect(Schritte[i], &QRadioButton::clicked, this, [this, i] { Schritt_Click(static_cast<int>(i)); });
    }

    AMEAbb = Neu<QPushButton>(this, "AMEAbb", Q(T[7]));
    AMEAbb->setGeometry(16, height() - 60, 140, 44);

    connect(AntSym, &QCheckBox::clicked, this, &AntManuEing::AntSym_Click);
    connect(DäEing, &QLineEdit::textChanged, this, &AntManuEing::DäEing_Change);
    // Enter stores the value; the focus stays in the box
    Enter_Verbinden(DäEing, [this](QWidget*) -> QWidget* {
        DäEing_Enter();
        return nullptr;
    });
    connect(AMEAbb, &QPushButton::clicked, this, &AntManuEing::AMEAbb_Click);
}

AntManuEing::~AntManuEing() {
    // no handler may run on members that are going
    for (QObject* o : findChildren<QObject*>()) o->disconnect(this);
}

void AntManuEing::Winkel_Zeigen() { LabGrad->setText(Q(Winkelposition_Text())); }

void AntManuEing::Eingabe_Zurücksetzen() {
    // Comes first because Winkel_Zeigen shows the position that holds after the reset.
    Manuelle_Eingabe_Zurücksetzen();
    Winkel_Zeigen();
    {
        const QSignalBlocker s(DäEing);
        DäEing->clear();
    }
    // setChecked emits no clicked signal, so AntSym_Click does not run and Diagramm_Symmetrisch is
    // not written here.
    AntSym->setChecked(false);
    // selected without its own rule: the reset itself asks 0.1°
    Schritte[0]->setChecked(true);
    Fokus_Setzen(DäEing);
}

void AntManuEing::AntSym_Click() {
    Diagramm_Symmetrisch = AntSym->isChecked() ? JA : NEIN;
    Fokus_Setzen(DäEing);
}

// Runs on every change of the text, including those it makes itself. A comma typed after 1 gives
// normal "1."; setText then calls this method again, where both texts agree and the nesting ends.
// A refused text clears the whole box, not just the last character: "1.2." has two points and
// leaves nothing.
void AntManuEing::DäEing_Change() {
    const std::string text = DäEing->text().toStdString();
    if (text.empty()) return;
    std::string normal;
    if (!Zahl_Prüfen(text, normal)) {
        Meldung(Sprachtexte[276]);
        DäEing->clear();
        return;
    }
    if (Zahlwert(normal) < 0) {
        Meldung(Sprachtexte[277]);
        DäEing->clear();
        return;
    }
    if (normal != text) DäEing->setText(Q(normal));
    Caret_Ans_Ende(DäEing);
}

void AntManuEing::DäEing_Enter() {
    const std::string text = DäEing->text().toStdString();
    if (text.empty()) {
        Meldung(Sprachtexte[278]);
        return;
    }
    // A true result ends the entry and leads to the name window. Otherwise the box is emptied for
    // the next value, and the label is read anew after the call because the angle asked for may
    // have moved on.
    if (Manuellen_Wert_Eingeben(static_cast<float>(Zahlwert(text)))) {
        hide();
        Fenster_Zeigen(&AntManFN_Fenster());
        return;
    }
    DäEing->clear();
    Winkel_Zeigen();
    Fokus_Setzen(DäEing);
}

// index is the position in SCHRITT, whose values are tenths of a degree: index 6, caption 3,
// passes 30. The label is refreshed because the new step may change the angle asked for.
void AntManuEing::Schritt_Click(int index) {
    Winkelschritt_Wählen(SCHRITT[static_cast<size_t>(index)]);
    Winkel_Zeigen();
    Fokus_Setzen(DäEing);
}

void AntManuEing::AMEAbb_Click() { hide(); }

// ---------------------------------------------------------------- name window

AntManFN::AntManFN() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AntManFN"));
    // designed 10095 × 3195 twips
    resize(Twips_Zu_Pixel(10095), Twips_Zu_Pixel(3195));
    Fenster_Zentrieren(this);
    setFont(Fensterschrift());
    const auto& T = Sprachtexte;
    setWindowTitle(Q(T[257]));
    Label1 = Neu<QLabel>(this, "Label1", Q(T[258]));
    Label1->setGeometry(16, 12, width() - 32, 26);
    AntMN = Neu<QLineEdit>(this, "AntMN");
    AntMN->setGeometry(16, 46, width() - 32, 30);
    AntMA = Neu<QPushButton>(this, "AntMA", Q(T[7]));
    AntMA->setGeometry(16, height() - 60, 140, 44);
    AntManSp = Neu<QPushButton>(this, "AntManSp", Q(T[8]));
    AntManSp->setGeometry(width() - 156, height() - 60, 140, 44);
    // Qt tabs in order of creation, which would reach AntMA before AntManSp; these calls put the
    // saving button right after the name box.
    setTabOrder(AntMN, AntManSp);
    setTabOrder(AntManSp, AntMA);
    Enter_Verbinden(AntMN, [this](QWidget*) -> QWidget* { return AntManSp; });
    connect(AntMA, &QPushButton::clicked, this, &AntManFN::AntMA_Click);
    connect(AntManSp, &QPushButton::clicked, this, &AntManFN::AntManSp_Click);
}

// The child widgets are deleted by the QWidget base, after this class's own part is gone, so their
// connections to the window are cut beforehand.
AntManFN::~AntManFN() {
    for (QObject* o : findChildren<QObject*>()) o->disconnect(this);
}

void AntManFN::AntMA_Click() { hide(); }

void AntManFN::AntManSp_Click() {
    // The three results that concern the name keep the window open, so that another can be typed.
    // The other three close it, failed writing included.
    switch (Manuelles_Diagramm_Speichern(AntMN->text().toStdString())) {
    case Diagrammsicherung::Gespeichert:
    case Diagrammsicherung::Nicht_Anlegbar:
    case Diagrammsicherung::Schreibfehler:
        hide();
        break;
    case Diagrammsicherung::Name_Fehlt:
    case Diagrammsicherung::Name_Ungültig:
    case Diagrammsicherung::Vorhanden:
        Fokus_Setzen(AntMN);
        break;
    }
}

AntManuEing& AntManuEing_Fenster() {
    if (!eingabe) {
        eingabe = new AntManuEing;
        // turning back to the window keeps what was entered: only its menu starts a new entry
        Aktivierung_Anmelden(eingabe, [f = eingabe] { f->DäEing->setFocus(Qt::OtherFocusReason); });
    }
    return *eingabe;
}

AntManFN& AntManFN_Fenster() {
    if (!namensfenster) {
        namensfenster = new AntManFN;
        Aktivierung_Anmelden(namensfenster, [f = namensfenster] { f->AntMN->setFocus(Qt::OtherFocusReason); });
    }
    return *namensfenster;
}

void Manuelle_Diagrammeingabe_Zeigen() {
    AntManuEing& f = AntManuEing_Fenster();
    // Reset before showing, so the window appears with an empty box; if it was still open, its
    // unfinished entry is dropped.
    f.Eingabe_Zurücksetzen();
    Fenster_Zeigen(&f);
    // the window system may make it active only later: the box is the focus it then gets
    f.DäEing->setFocus(Qt::OtherFocusReason);
}
