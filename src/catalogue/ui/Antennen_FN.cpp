/*
 * Lets the user browse drives and folders and hands the chosen file to the reader for the current
 * mode. Antennen_FN_Zeigen creates the window if none is loaded and sets its mode. Every change of
 * folder goes through Ordner_Setzen, which keeps the drive box, the folder list and the file list
 * in step. A chosen file's path is put in the mode's global variable, the window is hidden and the
 * reader is called. Hiding keeps the window and its folders for the next opening, while closing it
 * discards them.
 */
#include "catalogue/ui/Antennen_FN.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>

#include <algorithm>
#include <filesystem>

#include "catalogue/Anlage2A.h"
#include "catalogue/Anlage2B.h"
#include "catalogue/Antennendatei.h"
#include "catalogue/Dateiauswahl.h"
#include "catalogue/ui/A2List.h"
#include "catalogue/ui/B2Sel.h"
#include "platform/Meldungen.h"
#include "platform/ui/Fensteraktivierung.h"
#include "common/Records.h"
#include "catalogue/ui/Katalogeinstiege.h"

namespace fs = std::filesystem;

namespace {

QString T(int i) { return QString::fromStdString(Sprachtexte[i]); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// 15 twips a pixel: the design placements of the window.
QRect Twips(int links, int oben, int breite, int höhe) { return {links / 15, oben / 15, breite / 15, höhe / 15}; }

QFont Schrift(const char* name, double punkte, bool fett) {
    QFont f(QString::fromLatin1(name));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

// Both numbers are indexes into Sprachtexte: the window title and the prompt above the lists.
struct Modusangaben {
    int titel, aufforderung;
};
Modusangaben Angaben(Dateiauswahl_Modus m) {
    switch (m) {
    case Dateiauswahl_Modus::Anlage2A: return {270, 272};
    case Dateiauswahl_Modus::Anlage2B: return {271, 273};
    case Dateiauswahl_Modus::Antennendatei: break;
    }
    return {247, 248};
}

// The root folders of the mounted file systems that are folders (a mount may be a single file).
std::vector<std::string> Laufwerke() {
    std::vector<std::string> wurzeln;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        const std::string w = v.rootPath().toStdString();
        std::error_code ec;
        if (!w.empty() && fs::is_directory(w, ec)) wurzeln.push_back(w);
    }
    // Keeps the list from being empty even when no mounted volume is reported.
    if (std::find(wurzeln.begin(), wurzeln.end(), "/") == wurzeln.end()) wurzeln.push_back("/");
    return Laufwerke_Ordnen(std::move(wurzeln));
}

struct Ordnerinhalt {
    std::vector<std::string> ordner, dateien;
};

// Ignores case first, then compares the bytes, so names that differ only in case still have a
// fixed order: "A" comes before "a".
bool Nach_Namen(const std::string& a, const std::string& b) {
    const int c = Q(a).compare(Q(b), Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Folders and files of a folder, by name; every one is listed, names beginning with "." as well.
bool Ordner_Lesen(const std::string& pfad, Ordnerinhalt& inhalt) {
    std::error_code ec;
    // With skip_permission_denied, a folder that may not be read counts as empty rather than as an
    // error. Other failures, such as a folder that no longer exists, return false.
    fs::directory_iterator it(pfad, fs::directory_options::skip_permission_denied, ec);
    if (ec) return false;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) return false;
        const std::string name = it->path().filename().string();
        if (name.empty()) continue;
        // A separate error code, so that an entry whose type cannot be found out, such as a broken
        // link, is left out without ending the listing. Links are followed: one that leads to a
        // folder is listed as a folder.
        std::error_code e2;
        if (it->is_directory(e2)) inhalt.ordner.push_back(name);
        else if (it->is_regular_file(e2)) inhalt.dateien.push_back(name);
    }
    std::sort(inhalt.ordner.begin(), inhalt.ordner.end(), Nach_Namen);
    std::sort(inhalt.dateien.begin(), inhalt.dateien.end(), Nach_Namen);
    return true;
}

// The one loaded window, or null. QPointer turns null by itself when the window is destroyed, so
// no dangling pointer remains.
QPointer<Antennen_FN>& Geladen() {
    static QPointer<Antennen_FN> fenster;
    return fenster;
}

// Item data role for the full path of a folder entry; the visible text is indented and holds only
// the name.
constexpr int PFAD = Qt::UserRole;

}  // namespace

Antennen_FN::Antennen_FN() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("Antennen_FN"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(Schrift("Times New Roman", 9.75, false));
    // Design units again, 15 to a pixel: 774 by 476 pixels.
    setFixedSize(11610 / 15, 7140 / 15);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips(90, 180, 11220, 495));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(Schrift("Times New Roman", 11.25, true));
    DriveA = new QComboBox(this);
    DriveA->setObjectName(QStringLiteral("DriveA"));
    DriveA->setGeometry(Twips(105, 705, 2445, 360));
    DirA = new QListWidget(this);
    DirA->setObjectName(QStringLiteral("DirA"));
    DirA->setGeometry(Twips(2595, 720, 4425, 6300));
    FileA = new QListWidget(this);
    FileA->setObjectName(QStringLiteral("FileA"));
    FileA->setGeometry(Twips(7065, 705, 4350, 6090));
    FileA->setFont(Schrift("MS Sans Serif", 9.75, false));
    AFNAbr = new QPushButton(this);
    AFNAbr->setObjectName(QStringLiteral("AFNAbr"));
    AFNAbr->setGeometry(Twips(480, 6330, 1215, 495));
    AFNAbr->setFont(Schrift("Times New Roman", 11.25, true));
    setTabOrder(DriveA, DirA);
    setTabOrder(DirA, FileA);
    setTabOrder(FileA, AFNAbr);

    // the load: centred, the current folder of its drive, the antenna mode's prompt
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    move((schirm.width() - width()) / 2, (schirm.height() - height()) / 2);
    // The drives and all three lists must exist before Ordner_Setzen is called below, because it
    // fills the lists and looks up the folder's drive.
    laufwerke_ = Laufwerke();
    // The root is stored twice, as visible text and as item data; findData and currentData work on
    // the latter.
    for (const std::string& l : laufwerke_) DriveA->addItem(Q(l), Q(l));
    std::error_code ec;
    std::string hier = fs::current_path(ec).string();
    // Starts at the root when the current folder cannot be determined or listed.
    if (ec || !Ordner_Setzen(hier)) Ordner_Setzen("/");
    Label1->setText(T(248));
    AFNAbr->setText(T(7));

    // activated is emitted only when the user chooses an entry, so setCurrentIndex in
    // Laufwerk_Anzeigen does not lead back into DriveA_Change.
    connect(DriveA, &QComboBox::activated, this, [this](int) { DriveA_Change(); });
    // a folder opens with a double click or Enter, as in a folder list; a file is chosen with one
    // click or Enter
    connect(DirA, &QListWidget::itemDoubleClicked, this, &Antennen_FN::DirA_Change);
    connect(FileA, &QListWidget::itemClicked, this, &Antennen_FN::FileA_Click);
    connect(AFNAbr, &QPushButton::clicked, this, &Antennen_FN::AFNAbr_Click);
    DirA->installEventFilter(this);
    FileA->installEventFilter(this);
}

// Watches the folder and file lists so that Enter acts on the current entry.
bool Antennen_FN::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ev)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            if (obj == DirA && DirA->currentItem()) DirA_Change(DirA->currentItem());
            if (obj == FileA && FileA->currentItem()) FileA_Click(FileA->currentItem());
            // Enter is consumed even when no entry is current, so the list does not process it as
            // well.
            return true;
        }
    }
    return QWidget::eventFilter(obj, ev);
}

// Also called after a failed change, where it sets the box back from the drive just chosen to that
// of the folder still shown.
void Antennen_FN::Laufwerk_Anzeigen() {
    const std::string laufwerk = Laufwerk_Von(ordner_, laufwerke_);
    const int i = DriveA->findData(Q(laufwerk));
    if (i >= 0) DriveA->setCurrentIndex(i);
}

// Reads the new folder into a local object first and changes the window only on success. After a
// failure, ordner_ and both lists stay as they were and the result is false.
bool Antennen_FN::Ordner_Setzen(const std::string& ordner) {
    Ordnerinhalt inhalt;
    if (!Ordner_Lesen(ordner, inhalt)) {
        Meldung(Sprachtexte[249]);
        Laufwerk_Anzeigen();
        return false;
    }
    ordner_ = ordner;
    // Remembered for each drive, so that returning to a drive opens the folder last shown there.
    ordner_je_laufwerk_[Laufwerk_Von(ordner_, laufwerke_)] = ordner_;
    Laufwerk_Anzeigen();

    // the folder list: the folders from the root down to this one, then its sub-folders
    DirA->clear();
    std::vector<std::pair<std::string, std::string>> kette;  // shown name, path
    fs::path p(ordner_);
    for (fs::path q = p; !q.empty(); q = q.parent_path()) {
        // The root has no file name part and is shown by its whole path. Inserting at the front
        // turns the walk upwards round: /usr/share gives "/", "usr", "share", indented by 0, 2 and
        // 4 blanks, with the sub-folders at 6.
        const std::string name = q.has_filename() ? q.filename().string() : q.string();
        kette.insert(kette.begin(), {name, q.string()});
        // The root is its own parent, so the loop would not end without this.
        if (q == q.parent_path()) break;
    }
    int tiefe = 0;
    for (const auto& [name, pfad] : kette) {
        auto* e = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + Q(name), DirA);
        e->setData(PFAD, Q(pfad));
        ++tiefe;
    }
    // Must come before the sub-folders are added: at this point the last row is the open folder
    // itself.
    DirA->setCurrentRow(DirA->count() - 1);
    for (const std::string& name : inhalt.ordner) {
        auto* e = new QListWidgetItem(QString(tiefe * 2, QLatin1Char(' ')) + Q(name), DirA);
        e->setData(PFAD, Q(Dateiauswahl_Pfad(ordner_, name)));
    }

    FileA->clear();
    // Only names are stored; FileA_Click joins them with ordner_, so the list must always belong
    // to that folder.
    for (const std::string& name : inhalt.dateien) FileA->addItem(Q(name));
    return true;
}

void Antennen_FN::DriveA_Change() {
    const std::string laufwerk = DriveA->currentData().toString().toStdString();
    auto it = ordner_je_laufwerk_.find(laufwerk);
    // A drive not visited since the window was created opens at its root.
    Ordner_Setzen(it != ordner_je_laufwerk_.end() ? it->second : laufwerk);
}

void Antennen_FN::DirA_Change(QListWidgetItem* eintrag) {
    // The path is copied out of the entry before the call, because Ordner_Setzen clears the list
    // and so deletes the entry.
    if (eintrag) Ordner_Setzen(eintrag->data(PFAD).toString().toStdString());
}

void Antennen_FN::FileA_Click(QListWidgetItem* eintrag) {
    // The first click hides the window, so a further click or Enter still arriving is ignored and
    // the file is not read twice.
    if (!eintrag || !isVisible()) return;
    const std::string pfad = Dateiauswahl_Pfad(ordner_, eintrag->text().toStdString());
    switch (modus_) {
    case Dateiauswahl_Modus::Anlage2A:
        // In each case the path is set before the reader is called, as the reader is given no
        // argument, and the window is hidden first so that it does not stand beside whatever the
        // reader shows.
        Anlage2A_Pfad = pfad;
        hide();
        Anlage2A_Lesen();
        break;
    case Dateiauswahl_Modus::Anlage2B:
        Anlage2B_Pfad = pfad;
        hide();
        Anlage2B_Lesen();
        break;
    case Dateiauswahl_Modus::Antennendatei:
        Antennendatei_Pfad = pfad;
        hide();
        Antennendatei_Einlesen();
        break;
    }
}

void Antennen_FN::AFNAbr_Click() { hide(); }

void Antennen_FN::closeEvent(QCloseEvent* e) {
    // the close box unloads the window: the next opening starts again from the current folder
    if (Geladen() == this) Geladen() = nullptr;
    e->accept();
}

// Sets only mode, prompt and title; the folder and the lists stay as last read when a hidden
// window is shown again.
void Antennen_FN::Öffnen(Dateiauswahl_Modus modus) {
    Fenster_Zeigen(this);
    modus_ = modus;
    const Modusangaben a = Angaben(modus);
    Label1->setText(T(a.aufforderung));
    setWindowTitle(T(a.titel));
}

// Null before the first opening and after the window has been closed; a merely hidden window is
// still returned.
Antennen_FN* Antennen_FN_Fenster() { return Geladen().data(); }

void Antennen_FN_Zeigen(Dateiauswahl_Modus modus) {
    QPointer<Antennen_FN>& f = Geladen();
    if (!f) f = new Antennen_FN;
    f->Öffnen(modus);
}
