/*
 * Captures the map window into one shared picture and passes it to a printer, an image file or the
 * report document. The three menu actions renew the picture first; the printer list and the name
 * window work on it later, so they put out the map as it was at the menu call. Both windows are
 * built at first use and afterwards hidden and shown again. Printers are reached through a
 * replaceable set of functions, and a choice in the list is remembered for
 * Bild_Auf_Aktuellem_Drucker.
 */
#include "display/ui/Kartenausgabe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <random>

#include "common/Katalogname.h"
#include "display/ui/Berichtsdokument.h"
#include "display/ui/FunkProg.h"
#include "display/ui/Kartendialoge.h"
#include "platform/Meldungen.h"
#include "platform/ui/Aufnahme.h"
#include "platform/ui/Bildfeld.h"
#include "platform/ui/Bildschirm.h"
#include "display/ui/Karteneinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/ui/Steuerereignisse.h"
#include "common/Records.h"

namespace {

namespace fs = std::filesystem;

QString Text(int n) { return QString::fromStdString(Sprachtexte[n]); }

// Fixed texts: the language table has none for a missing or failing printer.
constexpr const char* KEIN_DRUCKER = "Es ist kein Drucker eingerichtet; die Karte kann nicht gedruckt werden.";
constexpr const char* DRUCK_FEHLGESCHLAGEN = "Der Druck auf dem Drucker konnte nicht begonnen werden: ";

// The functions ask QPrinterInfo at each call instead of holding a list, so a caller has to expect
// that two calls give different printers.
Druckerzugang Installierte_Drucker() {
    Druckerzugang z;
    z.Namen = [] {
        std::vector<std::string> n;
        for (const QPrinterInfo& p : QPrinterInfo::availablePrinters()) n.push_back(p.printerName().toStdString());
        return n;
    };
    z.Standard = [] { return QPrinterInfo::defaultPrinter().printerName().toStdString(); };
    z.Drucker = [](const std::string& name) {
        return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(QString::fromStdString(name)), QPrinter::HighResolution);
    };
    return z;
}

Druckerzugang& Zugang() {
    static Druckerzugang z = Installierte_Drucker();
    return z;
}

// A null image until the first capture; the static keeps the picture between the menu call and the
// later click in a window.
QImage& Bild1() {
    static QImage bild;
    return bild;
}

// QPointer turns null when its widget is destroyed, so the tests before use build a new window or
// skip it instead of following a dangling pointer.
QPointer<PrinterListe> druckerliste;
QPointer<PictFN> pictFN;

// Without a loaded map window the previous picture stays in place. The test also matters because
// FunkProg_Fenster would load the window.
void Aufnehmen() {
    if (FunkProg_Geladen()) Bild1() = Formular_Aufnehmen(FunkProg_Fenster());
}

// The printer chosen in the map window's printer list; it stays the program's printer for the
// rest of the run. Empty: the default printer.
std::string& Gewählter_Drucker() {
    // Handed out by reference: Druckerliste_Click writes it and Druckerzugang_Setzen empties it.
    static std::string name;
    return name;
}

void Bild_Drucken_Auf(const std::string& name, const QImage& bild) {
    std::unique_ptr<QPrinter> drucker = Zugang().Drucker(name);
    // A printer that cannot be had and a print that does not start end in the same message; the
    // null test has to come first because the printer is dereferenced after it.
    if (!drucker || !Bild_Seitenfüllend_Drucken(*drucker, bild)) Meldung(DRUCK_FEHLGESCHLAGEN + name);
}

void Drucken_Auf(const std::string& name) { Bild_Drucken_Auf(name, Bild1()); }

// Whether anything has the name: a file, a folder or a link, also one that leads nowhere (a saved
// picture must not take the place of any of them, nor go where a link points).
bool Name_Belegt(const std::string& pfad) {
    std::error_code ec;
    // symlink_status looks at the link itself. With fs::status a link to nowhere would count as
    // absent and its name as free.
    return fs::exists(fs::symlink_status(pfad, ec));
}

// A name for the intermediate BMP that nothing in the folder has.
std::string Zwischenname(const std::string& ordner) {
    std::random_device zufall;
    for (;;) {
        // The remainder gives 0 to 99999999, so at most eight digits follow the prefix; a name
        // already taken leads to another draw.
        const std::string p = ordner + "/~Quor_" + std::to_string(zufall() % 100000000u) + ".BMP";
        if (!Name_Belegt(p)) return p;
    }
}

}  // namespace

void Druckerzugang_Setzen(Druckerzugang zugang) {
    // Namen alone decides whether the access counts as empty. The remembered choice is dropped as
    // well, since it names a printer of the access just replaced.
    Zugang() = zugang.Namen ? std::move(zugang) : Installierte_Drucker();
    Gewählter_Drucker().clear();
}

const QImage& Picture1() { return Bild1(); }

bool Bildname_Zulässig(const std::string& name) {
    // Only the point and the double quote are tested here, the remaining rules come from
    // Katalogname_Zulässig. "karte.1" is refused at its point before that call.
    if (name.find('.') != std::string::npos || name.find('"') != std::string::npos) return false;
    return Katalogname_Zulässig(name);
}

// ---------------------------------------------------------------- printing

PrinterListe::PrinterListe() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("PrinterListe"));
    // Qt then leaves this window out when it decides whether closing the last window ends the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Druckerliste = new QListWidget(this);
    Druckerliste->setObjectName(QStringLiteral("Druckerliste"));
    Abbruch = new QPushButton(this);
    Abbruch->setObjectName(QStringLiteral("Abbruch"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Label2);
    l->addWidget(Druckerliste);
    l->addWidget(Abbruch, 0, Qt::AlignLeft);
    connect(Druckerliste, &QListWidget::itemClicked, this, &PrinterListe::Druckerliste_Click);
    // Return on an entry is the keyboard's click
    connect(Druckerliste, &QListWidget::itemActivated, this, &PrinterListe::Druckerliste_Click);
    connect(Abbruch, &QPushButton::clicked, this, &QWidget::hide);
    setWindowTitle(Text(370));
    Label1->setText(Text(371));
    Label2->setText(Text(372));
    Abbruch->setText(Text(7));
    resize(420, 300);
    Fenster_Zentrieren(this);
}

void PrinterListe::Druckerliste_Click(QListWidgetItem* eintrag) {
    // One user action can raise both itemClicked and itemActivated. The first call hides the list,
    // so the second returns here and the map is printed once.
    if (!eintrag || !isVisible()) return;
    const std::string name = eintrag->text().toStdString();
    hide();
    // The names are fetched again because the list may have been open for a while: a printer gone
    // since then prints nothing and is not remembered. The break keeps a name that occurs twice
    // from printing twice.
    for (const std::string& n : Zugang().Namen())
        if (n == name) {
            Gewählter_Drucker() = n;
            Drucken_Auf(n);
            break;
        }
}

void Bild_Auf_Aktuellem_Drucker(const QImage& bild) {
    const std::vector<std::string> namen = Zugang().Namen();
    if (namen.empty()) {
        Meldung(KEIN_DRUCKER);
        return;
    }
    std::string name = Gewählter_Drucker();
    // Falls back in steps: with printers A and B and a remembered C that is gone, the default is
    // taken, and if there is no default, A as the first. An empty choice takes the same path, as
    // it is not among the names.
    if (std::find(namen.begin(), namen.end(), name) == namen.end()) name = Zugang().Standard();
    Bild_Drucken_Auf(name.empty() ? namen.front() : name, bild);
}

void Karte_Drucken() {
    // Captured before any list or message appears, and needed early because Druckerliste_Click
    // prints this picture without capturing again.
    Aufnehmen();
    const std::vector<std::string> namen = Zugang().Namen();
    if (namen.empty()) {
        Meldung(KEIN_DRUCKER);
        return;
    }
    // With a single printer there is nothing to choose, so it prints at once; this path leaves the
    // remembered choice unchanged.
    if (namen.size() < 2) {
        const std::string standard = Zugang().Standard();
        Drucken_Auf(standard.empty() ? namen.front() : standard);
        return;
    }
    if (!druckerliste) druckerliste = new PrinterListe;
    // Refilled at every showing, since the window outlives the call and would otherwise collect
    // the entries of earlier ones.
    druckerliste->Druckerliste->clear();
    for (const std::string& n : namen) druckerliste->Druckerliste->addItem(QString::fromStdString(n));
    Fenster_Zeigen(druckerliste);
}

// ---------------------------------------------------------------- saving under a name

PictFN::PictFN() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("PictFN"));
    setAttribute(Qt::WA_QuitOnClose, false);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DatNa = new QLineEdit(this);
    DatNa->setObjectName(QStringLiteral("DatNa"));
    Abbruch = new QPushButton(this);
    Abbruch->setObjectName(QStringLiteral("Abbruch"));
    Übernahme = new QPushButton(this);
    Übernahme->setObjectName(QString::fromUtf8("Übernahme"));
    // The window has no system frame, so this box draws its visible border.
    auto* rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::Box);
    auto* außen = new QVBoxLayout(this);
    außen->setContentsMargins(0, 0, 0, 0);
    außen->addWidget(rahmen);
    auto* l = new QVBoxLayout(rahmen);
    l->addWidget(Label1);
    l->addWidget(DatNa);
    auto* knöpfe = new QHBoxLayout;
    knöpfe->addWidget(Abbruch);
    knöpfe->addStretch();
    knöpfe->addWidget(Übernahme);
    l->addLayout(knöpfe);
    connect(DatNa, &QLineEdit::textChanged, this, &PictFN::DatNa_Change);
    connect(Abbruch, &QPushButton::clicked, this, &PictFN::Abbruch_Click);
    connect(Übernahme, &QPushButton::clicked, this, &PictFN::Übernahme_Click);
    // Return in the box takes the same path as the button, with all its checks.
    connect(DatNa, &QLineEdit::returnPressed, this, &PictFN::Übernahme_Click);
    Label1->setText(Text(207));
    Abbruch->setText(Text(7));
    Übernahme->setText(Text(8));
    resize(400, 130);
    Fenster_Zentrieren(this);
}

void PictFN::DatNa_Change() {
    // one message per such character as it comes in (the part that differs from the text before),
    // so typing "a.b" warns at the point and not again at the b
    const QString neu = DatNa->text();
    // Length of the common beginning, then of the common end; what lies between them is new. From
    // "karte" to "ka.r.te" both are 2, so positions 2 to 4 are examined and the two points give
    // two messages.
    qsizetype anfang = 0;
    while (anfang < neu.size() && anfang < vorher.size() && neu[anfang] == vorher[anfang]) ++anfang;
    qsizetype ende = 0;
    // Subtracting anfang keeps the two parts from overlapping: from "aa" to "aaa" the beginning
    // takes 2, the end stays 0, and just the third letter counts as new.
    while (ende < neu.size() - anfang && ende < vorher.size() - anfang &&
           neu[neu.size() - 1 - ende] == vorher[vorher.size() - 1 - ende])
        ++ende;
    // Stored ahead of the messages, so a change that arrives during one is compared with this text
    // and not with an outdated one.
    vorher = neu;
    for (qsizetype k = anfang; k < neu.size() - ende; ++k)
        if (neu[k] == u'"' || neu[k] == u'.') Meldung(Sprachtexte[369]);
}

void PictFN::Abbruch_Click() {
    hide();
    // Turns the pointer handling on again, which Karte_Speichern_Unter put to rest with 0.
    Anzeigezustand.Anzeige_Fertig = -1;
}

// Each refusal or failure returns with the window still open and the pointer handling at rest, so
// the user can correct the name and try again. Only a finished save hides the window and sets the
// flag back.
void PictFN::Übernahme_Click() {
    const std::string name = Text_Von(DatNa);
    if (name.empty()) {
        Meldung(Sprachtexte[208]);
        Fokus_Setzen(DatNa);
        return;
    }
    // the typing rule, enforced here: the name cannot leave the picture folder or pick its type
    if (!Bildname_Zulässig(name)) {
        Meldung(Sprachtexte[369]);
        Fokus_Setzen(DatNa);
        return;
    }
    Pfade.Bilddateiname = name;
    // Format 1 writes BMP, any other value JPG: "karte" becomes karte.BMP or karte.JPG in the
    // picture folder.
    const bool bmp = Programmeinstellungen.Bildformat == 1;
    const std::string endung = bmp ? ".BMP" : ".JPG";
    const std::string ziel = Pfade.Bildpfad + "/" + name + endung;
    std::error_code ec;
    // An existing target is refused, not overwritten; the user has to pick another name.
    if (Name_Belegt(ziel)) {
        Meldung(Sprachtexte[209] + name + Sprachtexte[210] + "\n" + Sprachtexte[211]);
        Fokus_Setzen(DatNa);
        return;
    }
    // in JPEG format the BMP on the way has a name of its own, so no BMP of the folder is touched
    const std::string bmp_pfad = bmp ? ziel : Zwischenname(Pfade.Bildpfad);
    if (!Bild_Ablegen(Bild1(), bmp_pfad, "BMP")) {
        // Removes what a broken write may have left. In BMP format this path is the target itself,
        // which was found free above. The overload with ec reports a missing file without
        // throwing.
        fs::remove(bmp_pfad, ec);
        Meldung(Bild_Meldung());
        return;
    }
    if (!bmp && !Bmp_In_Jpeg_Umwandeln(bmp_pfad, ziel)) {
        fs::remove(bmp_pfad, ec);
        return;
    }
    Meldung(Sprachtexte[212] + name + endung + Sprachtexte[213] + "\n" + Pfade.Bildpfad);
    hide();
    Anzeigezustand.Anzeige_Fertig = -1;
}

void Karte_Speichern_Unter() {
    // The capture has to precede the showing of PictFN, as Übernahme_Click saves this picture and
    // takes none of its own.
    Aufnehmen();
    if (!pictFN) pictFN = new PictFN;
    // the pointer handling rests at every showing, not only the first
    Anzeigezustand.Anzeige_Fertig = 0;
    Fenster_Zeigen(pictFN);
    Fokus_Setzen(pictFN->DatNa);
}

// ---------------------------------------------------------------- report

void Karte_In_Bericht() {
    // The template is looked for in the current working directory, while picture and report go to
    // the result folder.
    const std::string vorlage = (fs::current_path() / "Quor.dotx").string();
    const std::string ziel = Pfade.Ergebnispfad + "/Quor.docx";
    Aufnehmen();
    const std::string basis = Pfade.Ergebnispfad + "/Quor.";
    std::string bild = basis + "BMP";
    std::error_code ec;
    bool gut = Bild_Ablegen(Bild1(), bild, "BMP");
    // The report takes the JPG only when format 2 is set and the conversion succeeded; otherwise
    // bild still names the BMP, so a failed conversion does not stop the report.
    if (gut && Programmeinstellungen.Bildformat == 2 && Bmp_In_Jpeg_Umwandeln(bild, basis + "JPG")) bild = basis + "JPG";
    // The chain stops at the first failure: without a stored picture or without the template
    // Bericht_Erstellen is not called, and each of these cases ends in text 327.
    gut = gut && fs::exists(vorlage, ec) && Bericht_Erstellen(vorlage, ziel, bild);
    Meldung(Sprachtexte[gut ? 326 : 327]);
}

// ---------------------------------------------------------------- windows

PrinterListe* PrinterListe_Fenster() { return druckerliste; }
// Does not build the window: nullptr until Karte_Speichern_Unter has run once.
PictFN* PictFN_Fenster() { return pictFN; }

void Kartenausgabe_Verbergen() {
    if (druckerliste) druckerliste->hide();
    if (pictFN) pictFN->hide();
}
