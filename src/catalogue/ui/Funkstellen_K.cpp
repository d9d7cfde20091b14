#include "catalogue/ui/Funkstellen_K.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "catalogue/Dateiauswahl.h"
#include "catalogue/Funkstellenkatalog.h"
#include "catalogue/Katalogliste.h"
#include "input/Eingabeformular.h"
#include "platform/Meldungen.h"
#include "platform/ui/Fensteraktivierung.h"
#include "catalogue/ui/Katalogeinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "common/Records.h"

namespace {

QString T(int i) { return QString::fromStdString(Sprachtexte[i]); }

QFont Schrift(const QString& name, bool fest) {
    QFont f(name);
    if (fest) {
        // the padded name column and the coordinates line up only in a fixed-pitch face
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    }
    f.setBold(true);
    if (Bildschirmmaße.Schriftgröße > 0) f.setPointSize(Bildschirmmaße.Schriftgröße);
    return f;
}

int Teil(double anteil, int ganz) { return static_cast<int>(anteil * ganz + 0.5); }

}  // namespace

Funkstellen_K::Funkstellen_K() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Funkstellen_K"));
    // the load: the whole screen wide, 0.96 of it high, controls at fractions of the whole screen
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    const int W = schirm.width(), H = schirm.height();
    move(0, 0);
    resize(W, Teil(0.96, H));
    setWindowTitle(T(260));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    FustZ = new QPushButton(this);
    FustZ->setObjectName(QStringLiteral("FustZ"));
    FstL = new QPushButton(this);
    FstL->setObjectName(QStringLiteral("FstL"));
    FstÜ = new QPushButton(this);
    FstÜ->setObjectName(QString::fromUtf8("FstÜ"));

    struct Platz {
        QWidget* w;
        double links, oben, breite, höhe;
    };
    const Platz plätze[] = {
        {Label1, 0.01, 0.02, 0.97, 0.035}, {Label2, 0.014, 0.062, 0.93, 0.03}, {List1, 0.01, 0.09, 0.94, 0.76},
        {FustZ, 0.01, 0.86, 0.07, 0.035},  {FstL, 0.4, 0.86, 0.15, 0.035},     {FstÜ, 0.8, 0.86, 0.15, 0.035}};
    for (const Platz& p : plätze)
        p.w->setGeometry(Teil(p.links, W), Teil(p.oben, H), Teil(p.breite, W), Teil(p.höhe, H));
    const QFont times = Schrift(QStringLiteral("TimesNewRoman"), false);
    const QFont courier = Schrift(QStringLiteral("Courier New"), true);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, FustZ, FstL, FstÜ}) w->setFont(times);
    Label2->setFont(courier);
    List1->setFont(courier);

    Label1->setText(T(261));
    Label2->setText(T(262));
    FustZ->setText(T(7));
    FstL->setText(T(263));
    FstÜ->setText(T(8));

    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* z) { Katalogsatz_Auswählen(z); });
    // a line selected with the keyboard counts as clicked
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        const auto gewählt = List1->selectedItems();
        if (!füllt_ && !gewählt.isEmpty()) Katalogsatz_Auswählen(gewählt.front());
    });
    connect(FustZ, &QPushButton::clicked, this, &Funkstellen_K::FustZ_Click);
    connect(FstL, &QPushButton::clicked, this, &Funkstellen_K::FstL_Click);
    connect(FstÜ, &QPushButton::clicked, this, &Funkstellen_K::FstÜ_Click);
}

void Funkstellen_K::Katalogliste_Füllen() {
    füllt_ = true;
    List1->clear();
    for (const Listenzeile& z : Katalogliste()) List1->addItem(QString::fromStdString(z.Text));
    // Nothing is picked, but the keyboard starts at the first line, as it does when the list gets
    // the focus after it was filled: with no current line the list takes End for the first line,
    // and whether the focus came before or after the filling depends on the window manager.
    List1->setCurrentRow(-1);
    if (List1->count() > 0)
        List1->selectionModel()->setCurrentIndex(List1->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    füllt_ = false;
    FstL->setEnabled(false);
    FstÜ->setEnabled(false);
}

void Funkstellen_K::Katalogsatz_Auswählen(const QListWidgetItem* zeile) {
    const int32_t satz = Katalogsatz_Zur_Zeile(zeile->text().toStdString());
    if (satz == 0) return;
    Funkstellenkatalog.Katalog_Auswahl = satz;
    FstL->setEnabled(true);
    FstÜ->setEnabled(true);
}

void Funkstellen_K::FstL_Click() {
    if (Katalogsatz_Löschen()) Katalogliste_Füllen();
}

void Funkstellen_K::FstÜ_Click() {
    // The window may still be open beside the map: while a run or a result holds the input, the
    // form is neither filled nor shown, as with the imports.
    if (!Eingabe_Offen()) {
        Meldung(EINGABE_NICHT_OFFEN);
        return;
    }
    Eingabe_Boxen_Füllen([](Eingabeformular& form) { Katalogsatz_Übernehmen(form); });
    hide();
    // the input form becomes the active window again, which runs its activation
    Eingabe_Zeigen();
    Eingabe_Boxen_Füllen([](Eingabeformular& form) { form.Fokus_Setzen(Kasten::Fst_Name); });
}

void Funkstellen_K::FustZ_Click() { hide(); }

Funkstellen_K* Funkstellen_K_Form() {
    static Funkstellen_K* form = nullptr;
    if (!form) {
        form = new Funkstellen_K;
        Aktivierung_Anmelden(form, [f = form] { f->Katalogliste_Füllen(); });
    }
    return form;
}

QWidget* Funkstellen_K_Fenster() { return Funkstellen_K_Form(); }
void Funkstellen_K_Zeigen() { Fenster_Zeigen(Funkstellen_K_Form()); }
