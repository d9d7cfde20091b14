/*
 * Keeps a window with the sorted names of the catalogue files and starts the actions on the
 * selected one. Activation fills the list from the folder and clears the selection, and selecting
 * a line enables the buttons that need one. Taking over a pattern or going back hides this window,
 * brings up the input form if it is open, and reports to it with the horizontal or vertical choice
 * kept in Eingabesteuerung. While the window exists, Antennenliste_Anfügen lets new entries be
 * sorted into the list without a refill.
 */
#include "catalogue/ui/Antennenkatalog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "catalogue/Antennendatei.h"
#include "catalogue/ui/Antennenbild.h"
#include "catalogue/ui/Manuelles_Diagramm.h"
#include "platform/Meldungen.h"
#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "catalogue/ui/Katalogeinstiege.h"
#include "input/ui/Eingabeeinstiege.h"
#include "platform/Ordner.h"
#include "common/Records.h"

namespace fs = std::filesystem;

namespace {

Antennenkatalog* geladen = nullptr;

QString Q(const std::string& s) { return QString::fromStdString(s); }
int Px(double v) { return static_cast<int>(std::lround(v)); }

std::string Klein(std::string s) {
    // tolower is defined only for unsigned char values and EOF; a negative char, as in the bytes
    // of an umlaut, must be cast first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The order of the list: by name, case aside first (the folder gives no order of its own).
bool Vor(const std::string& a, const std::string& b) {
    const std::string ka = Klein(a), kb = Klein(b);
    // Names that differ only in case fall back to the exact comparison, so the order does not
    // depend on how the folder lists them: "Dipol" comes before "dipol".
    return ka != kb ? ka < kb : a < b;
}

}  // namespace

std::vector<std::string> Antennenkatalog_Einträge(const std::string& ordner) {
    std::vector<std::string> namen;
    std::error_code ec;
    // With the error code nothing is thrown: a folder that is missing or cannot be opened gives an
    // empty list, and an error on the way ends the loop with the names found so far.
    for (fs::directory_iterator it(ordner, ec), ende; !ec && it != ende; it.increment(ec)) {
        const std::string datei = it->path().filename().string();
        // The length test demands at least one character before the ending: "Yagi.DAT" gives
        // "Yagi", a file called just ".dat" is left out, and so is a folder whose name ends that
        // way.
        if (datei.size() > 4 && Klein(datei.substr(datei.size() - 4)) == ".dat" && !it->is_directory(ec))
            namen.push_back(datei.substr(0, datei.size() - 4));
    }
    std::sort(namen.begin(), namen.end(), Vor);
    return namen;
}

Antennenkatalog::Antennenkatalog() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Antennenkatalog"));
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    const double W = schirm.width(), H = schirm.height();
    move(0, 0);  // the outer window, title included, at the corner
    resize(Px(W), Px(0.96 * H));
    setWindowTitle(Q(Sprachtexte[241]));

    const QFont fett = Programmschrift(Bildschirmmaße.Schriftgröße);
    QFont normal = fett;
    normal.setBold(false);

    T1 = new QLabel(Q(Sprachtexte[242]), this);
    T1->setObjectName(QStringLiteral("T1"));
    T1->setTextFormat(Qt::PlainText);
    T1->setGeometry(Px(0.01 * W), Px(0.02 * H), Px(0.97 * W), Px(0.03 * H));
    T1->setFont(fett);

    Antennenliste = new QListWidget(this);
    Antennenliste->setObjectName(QStringLiteral("Antennenliste"));
    Antennenliste->setGeometry(Px(0.01 * W), Px(0.05 * H), Px(0.94 * W), Px(0.7 * H));
    Antennenliste->setFont(normal);

    // Left edge and width are fractions of the screen width; text is the index of the caption in
    // Sprachtexte. Height and row are common to all the buttons.
    auto knopf = [&](const char* name, int text, double links, double breite) {
        auto* k = new QPushButton(Q(Sprachtexte[text]), this);
        k->setObjectName(QString::fromUtf8(name));
        k->setGeometry(Px(links * W), Px(0.83 * H), Px(breite * W), Px(0.065 * H));
        k->setFont(fett);
        return k;
    };
    AZur = knopf("AZur", 7, 0.01, 0.065);
    Auto = knopf("Auto", 243, 0.095, 0.12);
    Manu = knopf("Manu", 244, 0.235, 0.15);
    Ant_Darst = knopf("Ant_Darst", 245, 0.405, 0.1);
    AntLö = knopf("AntLö", 246, 0.525, 0.12);
    AÜ = knopf("AÜ", 8, 0.87, 0.11);
    Knöpfe_Freigeben(false);

    // A click on the line that is already current changes no row and arrives only here; a click on
    // another line may reach the handler through both signals, which does no harm, as it only sets
    // the buttons from the selection.
    connect(Antennenliste, &QListWidget::itemClicked, this, [this] { Antennenliste_Click(); });
    connect(Antennenliste, &QListWidget::currentRowChanged, this, [this](int zeile) {
        // choosing a line with the keyboard counts as a click on it
        if (zeile >= 0) Antennenliste_Click();
    });
    connect(AZur, &QPushButton::clicked, this, &Antennenkatalog::AZur_Click);
    connect(Auto, &QPushButton::clicked, this, &Antennenkatalog::Auto_Click);
    connect(Manu, &QPushButton::clicked, this, &Antennenkatalog::Manu_Click);
    connect(Ant_Darst, &QPushButton::clicked, this, &Antennenkatalog::Ant_Darst_Click);
    connect(AntLö, &QPushButton::clicked, this, &Antennenkatalog::AntLö_Click);
    connect(AÜ, &QPushButton::clicked, this, &Antennenkatalog::AÜ_Click);

    // the import and the manual entry add their new entries here while the window is loaded
    Antennenliste_Anfügen = [this](const std::string& name) { Eintrag_Einordnen(name); };
}

Antennenkatalog::~Antennenkatalog() {
    // The function holds this window's pointer; left in place, the next import or manual entry
    // would call into a destroyed window.
    Antennenliste_Anfügen = nullptr;
    disconnect();
    Antennenliste->disconnect();
}

// Only the buttons that act on a selected entry are switched; back, import and manual entry stay
// usable with an empty list.
void Antennenkatalog::Knöpfe_Freigeben(bool frei) {
    for (QPushButton* k : {Ant_Darst, AntLö, AÜ}) k->setEnabled(frei);
}

void Antennenkatalog::Eintrag_Einordnen(const std::string& name) {
    // in its place at once, as the next filling from the folder would put it
    int zeile = 0;
    while (zeile < Antennenliste->count() && !Vor(name, Antennenliste->item(zeile)->text().toStdString())) ++zeile;
    // The row found is that of the first entry sorting after the name: "Loop" between "Dipol" and
    // "Yagi" gets row 1. In an empty list it is 0, and past the last entry it equals the count,
    // which appends.
    Antennenliste->insertItem(zeile, Q(name));
}

void Antennenkatalog::Liste_Füllen() {
    // Without the block, clearing and filling would emit row changes, and Antennenliste_Click
    // would switch the buttons in the middle of the refill.
    const QSignalBlocker sperre(Antennenliste);
    Antennenliste->clear();
    for (const std::string& name : Antennenkatalog_Einträge(Im_Arbeitsordner("Antenna_data")))
        Antennenliste->addItem(Q(name));
    Antennenliste->setCurrentRow(-1);
}

// The refill drops the selection, so the buttons must be locked with it; the blocked signals would
// not do that.
void Antennenkatalog::Form_Activate() {
    Liste_Füllen();
    Knöpfe_Freigeben(false);
}

std::string Antennenkatalog::Auswahl() const {
    const QListWidgetItem* z = Antennenliste->currentItem();
    // A current line need not be selected, for the keyboard focus can rest on one without choosing
    // it; only both together count as a choice.
    return z && z->isSelected() ? z->text().toStdString() : std::string();
}

void Antennenkatalog::Antennenliste_Click() { Knöpfe_Freigeben(!Auswahl().empty()); }

void Antennenkatalog::Ant_Darst_Click() {
    if (Auswahl().empty()) return;
    Antennen_Bild_Zeigen();
}

void Antennenkatalog::AntLö_Click() {
    const std::string name = Auswahl();
    if (name.empty()) return;
    const std::string pfad = Antennenkatalog_Pfad(name);
    std::error_code ec;
    // remove also returns false when the file was already gone. That is no failure here, so the
    // message comes only if the file still exists afterwards, or if there is no path for the name.
    if (pfad.empty() || (!fs::remove(pfad, ec) && fs::exists(pfad, ec)))
        Meldung(Sprachtexte[275] + " " + pfad);
    Knöpfe_Freigeben(false);
    // Read from the folder again instead of removing the line, so an entry whose deletion failed
    // stays in the list.
    Liste_Füllen();
}

void Antennenkatalog::AÜ_Click() {
    // Copied before the windows change, since a later activation refills the list and loses the
    // selection.
    const std::string name = Auswahl();
    if (name.empty()) return;
    // The form is shown first: the focus can move into it only once this window no longer holds
    // the input, and the form takes it as soon as it is active.
    hide();
    if (Eingabe_Offen()) Eingabe_Zeigen();
    Eingabe_Katalogdiagramm_Übernehmen(Eingabesteuerung.Katalog_Vertikal, name);
    // the commit reads the catalogue files again
    Eingabesteuerung.Diagramme_Geladen = NEIN;
}

// Leaves without a pattern: the form learns only which of the two choices, horizontal or vertical,
// was given up. The order of hiding and showing is the same as when taking one over.
void Antennenkatalog::AZur_Click() {
    hide();
    if (Eingabe_Offen()) Eingabe_Zeigen();
    Eingabe_Katalogwahl_Zurück(Eingabesteuerung.Katalog_Vertikal);
}

void Antennenkatalog::Manu_Click() { Manuelle_Diagrammeingabe_Zeigen(); }

void Antennenkatalog::Auto_Click() { Antennen_FN_Zeigen(Dateiauswahl_Modus::Antennendatei); }

Antennenkatalog& Antennenkatalog_Fenster() {
    if (!geladen) {
        geladen = new Antennenkatalog;
        // Registered once, together with the creation; a second registration would fill the list
        // twice per activation.
        Aktivierung_Anmelden(geladen, [f = geladen] { f->Form_Activate(); });
    }
    return *geladen;
}

// Answers without loading the window, unlike Antennenkatalog_Fenster.
bool Antennenkatalog_Geladen() { return geladen != nullptr; }

void Antennenkatalog_Zeigen() { Fenster_Zeigen(&Antennenkatalog_Fenster()); }
