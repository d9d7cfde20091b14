/*
 * Lets the user edit three folder texts held in Pfade and writes them to the path file.
 * Pfade_Lesen opens the window when reading that file fails; PfadEinstell_Zeigen opens it on
 * request. Form_Activate copies Pfade into the boxes, Pfad_Übern_Click copies the boxes back, and
 * the window hides only after the file has been written. One window object is kept and reused.
 */
#include "startup/ui/PfadEinstell.h"

#include <algorithm>

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QPointer>
#include <QWidget>

#include "platform/Meldungen.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/Ordner.h"
#include "startup/Pfaddatei.h"
#include "common/Records.h"
#include "startup/ui/Starteinstiege.h"

namespace {

QString Text(int n) { return QString::fromStdString(Sprachtexte[n]); }

// Long enough for the paths of this platform; a shorter limit would cut a path read from the file.
constexpr int HÖCHSTLÄNGE = 255;

class PfadEinstell : public QWidget {
public:
    // The flags ask for a title bar without the usual system buttons, so the accept button is the
    // dialog's own way out.
    PfadEinstell() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName(QStringLiteral("PfadEinstell"));
        setFixedSize(560, 330);
        Label1 = Beschriftung("Label1");
        Pfad_Eing = Box("Pfad_Eing");
        Label4 = Beschriftung("Label4");
        BildPfad = Box("BildPfad");
        Label2 = Beschriftung("Label2");
        Res_Dir = Box("Res_Dir");
        Label3 = Beschriftung("Label3");
        PfEingHi = new QPushButton(this);
        PfEingHi->setObjectName(QStringLiteral("PfEingHi"));
        Pfad_Übern = new QPushButton(this);
        Pfad_Übern->setObjectName(QString::fromUtf8("Pfad_Übern"));

        auto* l = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{Label1, Pfad_Eing, Label4, BildPfad, Label2, Res_Dir, Label3})
            l->addWidget(w);
        l->addStretch();
        auto* knöpfe = new QHBoxLayout;
        knöpfe->addWidget(PfEingHi);
        knöpfe->addStretch();
        knöpfe->addWidget(Pfad_Übern);
        l->addLayout(knöpfe);

        // Connected to textChanged, not textEdited, so pasted text and text set by Box_Füllen are
        // checked as well as typing.
        for (QLineEdit* box : {Pfad_Eing, BildPfad, Res_Dir})
            connect(box, &QLineEdit::textChanged, this, [this, box] { Anführung_Filtern(box); });
        Pfad_Eing->installEventFilter(this);
        connect(PfEingHi, &QPushButton::clicked, this, &PfadEinstell::PfEingHi_Click);
        connect(Pfad_Übern, &QPushButton::clicked, this, &PfadEinstell::Pfad_Übern_Click);
        Aktivierung_Anmelden(this, [this] { Form_Activate(); });

        Fenster_Zentrieren(this);
        // Captions are read once, at construction. The language table must therefore be loaded
        // before the window is first created.
        setWindowTitle(Text(198));
        Label1->setText(Text(199));
        Label4->setText(Text(200));
        Label2->setText(Text(492));
        Label3->setText(Text(493));
        PfEingHi->setText(Text(18));
        Pfad_Übern->setText(Text(201));
    }

    // Refills the boxes from Pfade, so text that was typed but not accepted is replaced. Setting
    // the focus also reaches eventFilter, which selects the data path if the box did not have the
    // focus already.
    void Form_Activate() {
        Box_Füllen(Pfad_Eing, Pfade.Datenpfad);
        Box_Füllen(BildPfad, Pfade.Bildpfad);
        Box_Füllen(Res_Dir, Pfade.Ergebnispfad);
        Pfad_Eing->setFocus();
    }

    // The limit is for typing: a longer folder text from the file is shown whole, not cut.
    static void Box_Füllen(QLineEdit* box, const std::string& text) {
        const QString t = QString::fromStdString(text);
        // The limit must be raised before the text is set, because QLineEdit cuts text to its
        // current limit. A text of 300 characters gets a limit of 300, one of 40 goes back to 255.
        box->setMaxLength(std::max<int>(HÖCHSTLÄNGE, t.size()));
        box->setText(t);
    }

    // A folder text holds no double quote: the quote and what follows it go.
    void Anführung_Filtern(QLineEdit* box) {
        const QString t = box->text();
        if (t.isEmpty()) return;
        const int q = t.indexOf(QLatin1Char('"'));
        if (q < 0) return;
        Meldung(Sprachtexte[281] + "\n" + Sprachtexte[282]);
        // With C:\Da"ten the quote is at index 5, so C:\Da remains. Setting the text fires
        // textChanged and enters this method again; that inner call finds no quote, or an empty
        // text if the quote came first, and returns at once, so the message appears only once.
        box->setText(t.left(q));
        box->setCursorPosition(box->text().size());
        box->setFocus();
    }

    void PfEingHi_Click() {
        Meldung(Sprachtexte[202] + "\n" + Sprachtexte[203] + "\n" + Sprachtexte[204] + "\n" + Sprachtexte[205] + "\n" +
                Sprachtexte[206]);
        Pfad_Eing->setFocus();
    }

    void Pfad_Übern_Click() {
        // Only the data path is compulsory: an empty text or a single character is refused before
        // Pfade is touched, while D: with two characters passes.
        if (Pfad_Eing->text().size() < 2) {
            Meldung(Sprachtexte[368]);
            Pfad_Eing->setFocus();
            return;
        }
        // Pfaddatei_Schreiben takes no arguments, so the new paths go into Pfade first. They stay
        // there even when writing fails.
        Pfade.Datenpfad = Ordnertext_Angleichen(Pfad_Eing->text().toStdString());
        Pfade.Bildpfad = Ordnertext_Angleichen(BildPfad->text().toStdString());
        // A results text of fewer than two characters means the default folder and is not refused.
        Pfade.Ergebnispfad = Res_Dir->text().size() < 2 ? Standard_Ergebnispfad()
                                                         : Ordnertext_Angleichen(Res_Dir->text().toStdString());
        if (!Pfaddatei_Schreiben()) return;  // the window stays open
        Pfadordner_Übernehmen();
        hide();
    }

protected:
    // Watches the data path box only. The focus event is passed on, so the box still handles it;
    // Return and Enter are consumed, and they move the focus to the accept button without pressing
    // it.
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == Pfad_Eing) {
            if (ev->type() == QEvent::FocusIn) {
                // Coming back from a popup or another window keeps the existing selection and
                // cursor; other ways of entering select the whole path, ready to be overwritten.
                auto grund = static_cast<QFocusEvent*>(ev)->reason();
                if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason && !Pfad_Eing->text().isEmpty())
                    // after the line edit's own handling of the focus and of a mouse press
                    QTimer::singleShot(0, Pfad_Eing, [box = Pfad_Eing] { box->selectAll(); });
            } else if (ev->type() == QEvent::KeyPress) {
                int k = static_cast<QKeyEvent*>(ev)->key();
                if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                    Pfad_Übern->setFocus();
                    return true;
                }
            }
        }
        return QWidget::eventFilter(obj, ev);
    }

private:
    QLabel* Beschriftung(const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        l->setWordWrap(true);
        return l;
    }
    QLineEdit* Box(const char* name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromUtf8(name));
        b->setMaxLength(HÖCHSTLÄNGE);
        return b;
    }

public:
    QLabel *Label1, *Label4, *Label2, *Label3;
    QLineEdit *Pfad_Eing, *BildPfad, *Res_Dir;
    QPushButton *PfEingHi, *Pfad_Übern;
};

// Becomes null by itself if the window is destroyed, so the next request builds a new one instead
// of using a dangling pointer.
QPointer<PfadEinstell> fenster;

}  // namespace

QWidget* PfadEinstell_Fenster() {
    if (!fenster) fenster = new PfadEinstell;
    return fenster;
}

void PfadEinstell_Zeigen() { Fenster_Zeigen(PfadEinstell_Fenster()); }

void Pfade_Lesen() {
    if (!Pfaddatei_Lesen()) PfadEinstell_Zeigen();
}
