#include "input/ui/Eingabe.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <cmath>
#include <utility>

#include "engine/Modelle.h"
#include "display/ui/Karteneinstiege.h"
#include "input/ui/Eingabeanschluss.h"
#include "input/ui/Eingabeeinstiege.h"
#include "run/ui/Laufeinstiege.h"
#include "input/ui/Hilfefenster.h"
#include "input/ui/SP_FST.h"
#include "input/ui/Stationsübernahme.h"
#include "platform/Meldungen.h"
#include "platform/Zahlen.h"
#include "platform/ui/Fensteraktivierung.h"
#include "platform/ui/Steuerereignisse.h"
#include "input/Eingabelayout.h"
#include "input/Letzte_Eingabe.h"
#include "common/Records.h"
#include "input/Stationsübernahme.h"

namespace {

QString T(int i) { return QString::fromStdString(Sprachtexte[i]); }
QString U(const char* s) { return QString::fromUtf8(s); }

// Bold "TimesNewRoman" at the general font size: every control the form places at run time.
QFont Feldschrift() {
    QFont f(QStringLiteral("TimesNewRoman"));
    f.setBold(true);
    if (Bildschirmmaße.Schriftgröße > 0) f.setPointSize(Bildschirmmaße.Schriftgröße);
    return f;
}

// The form's own design font.
QFont Formschrift() {
    QFont f(QStringLiteral("Times New Roman"));
    f.setBold(true);
    return f;
}

}  // namespace

template <class T>
T* Eingabe::Neu(const char* name, QWidget* eltern) {
    auto* w = new T(eltern);
    w->setObjectName(U(name));
    elemente_[name] = w;
    return w;
}

Eingabe::Eingabe() : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // The load: sized to the screen, controls at fixed fractions of the whole screen.
    QRect schirm = QGuiApplication::primaryScreen()->geometry();
    W_ = schirm.width();
    H_ = schirm.height();
    setWindowTitle(QStringLiteral("Quor"));
    setFont(Formschrift());
    Pixelrechteck form = Eingabe_Formrechteck(W_, H_);
    move(form.Links, form.Oben);
    resize(form.Breite, form.Höhe);

    Steuerelemente_Anlegen();
    for (const Platzierung& p : Eingabe_Ladeplätze()) Platzieren(p);

    // header labels keep the form's font and take only the size
    QFont kopf = Formschrift();
    if (Bildschirmmaße.Schriftgröße > 0) kopf.setPointSize(Bildschirmmaße.Schriftgröße);
    for (QLabel* l : {TitelT, VersiT, VTxt, ZählL, FuNaTxt}) l->setFont(kopf);
    ER1->setFont(font());
    ER2->setFont(font());

    // captions
    TitelT->setText(T(9));
    VersiT->setText(T(21));
    std::string version = Format(5.19, "0.00");
    version[1] = '.';  // also where a comma is the locale's decimal separator
    VTxt->setText(QString::fromStdString(version));
    FuNaTxt->setText(T(23));
    GKoTxt->setText(T(24));
    AntHT->setText(T(30));
    SenderT->setText(T(31));
    RxT->setText(T(32));
    StHT->setText(T(33));
    SFT->setText(T(36));
    TxLT->setText(T(37));
    SLWT->setText(T(38));
    DimT->setText(T(39));
    KaDT->setText(T(40));
    AntGT->setText(T(41));
    ABT->setText(T(42));
    AntHDT->setText(T(43));
    AntVDT->setText(T(47));
    AHR->setText(T(44));
    AHHCM->setText(T(45));
    AHKat->setText(T(46));
    AVR->setText(T(44));
    AVHCM->setText(T(45));
    AVKat->setText(T(46));
    AziT->setText(T(48));
    EleT->setText(T(49));
    BerMT->setText(T(53));
    BerMH->setText(T(56));
    Abbruch->setText(T(7));
    FuStKB->setText(T(86));
    LetzteB->setText(T(87));
    InFuStB->setText(T(88));
    WeiterB->setText(T(8));
    EingabeDatei->setTitle(T(10));
    HCM2A->setText(T(11));
    HCM2B->setText(T(12));
    EingabeDateiBeenden->setText(T(13));
    EingabeEinstellungen->setTitle(T(14));
    KooFest->setText(T(15));
    AnzPix->setText(T(16));
    PfadS->setText(T(17));
    Hilfe_A->setTitle(T(18));
    Hilfe->setText(T(19));
    Hilfe_Prg->setText(T(20));
    Umrechnungen->setText(T(367));

    // lists; no entry selected, the text fields stay empty
    Liste_Füllen(TxLD, {"pW", "mW", "W", "kW", "MW", "dBm", "dBW", "dBkW"});
    Liste_Füllen(BezA, {"I", "E"});
    std::vector<std::string> modelle;
    for (const TModell& m : Modelle) modelle.push_back(Listentext(m));
    Liste_Füllen(BerMA, modelle);
    Liste_Füllen(TimeI, {"1", "10", "50"});

    // the handlers are in place before the load assigns its texts, which raise their Change
    Ereignisse_Verbinden();
    HCMH->setText(QStringLiteral("000ND00"));
    HCMV->setText(QStringLiteral("000ND00"));
    AziE->setText(QStringLiteral("0.0"));
    EleE->setText(QStringLiteral("0.0"));
    KatH->clear();
    KatV->clear();
    Sec1->clear();
    Sec2->clear();
    RxAh->setEnabled(true);
    WeiterB->setEnabled(false);
    InFuStB->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{HCMH, AziT, AziE, GradT1, HCMV, EleT, EleE, GradT2, EleH, KatH, KatV})
        w->setVisible(false);

    // the statistical model; its switch places the time row
    Text_Setzen(BerMA, Listentext(MODELL_STATISTISCH));
}

// Deleting the controls moves the focus out of them, and a model box that loses it reports a pick:
// none of that may reach the form once its members are gone.
Eingabe::~Eingabe() { Ereignisse_Trennen(this); }

void Eingabe::Steuerelemente_Anlegen() {
    auto* m = new QWidget(this);
    m->setObjectName(QStringLiteral("Formfläche"));
    setCentralWidget(m);

    TitelT = Neu<QLabel>("TitelT", m);
    TitelT->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    VersiT = Neu<QLabel>("VersiT", m);
    VersiT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VTxt = Neu<QLabel>("VTxt", m);
    ZählL = Neu<QLabel>("ZählL", m);
    FuNaTxt = Neu<QLabel>("FuNaTxt", m);
    Fst_Name = Neu<QLineEdit>("Fst_Name", m);
    Fst_Name->setMaxLength(50);
    GKoTxt = Neu<QLabel>("GKoTxt", m);
    GKoTxt->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    LL1 = Neu<QLabel>("LL1", m);
    LL2 = Neu<QLabel>("LL2", m);
    LL1_1 = Neu<QLabel>("LL1_1", m);
    LL1_2 = Neu<QLabel>("LL1_2", m);
    LL1_3 = Neu<QLabel>("LL1_3", m);
    LL1_4 = Neu<QLabel>("LL1_4", m);
    LL2_1 = Neu<QLabel>("LL2_1", m);
    LL2_2 = Neu<QLabel>("LL2_2", m);
    LL2_3 = Neu<QLabel>("LL2_3", m);
    LL2_4 = Neu<QLabel>("LL2_4", m);
    Deg1 = Neu<QLineEdit>("Deg1", m);
    NSEW1 = Neu<QComboBox>("NSEW1", m);
    Min1 = Neu<QLineEdit>("Min1", m);
    Sec1 = Neu<QLineEdit>("Sec1", m);
    Deg2 = Neu<QLineEdit>("Deg2", m);
    NSEW2 = Neu<QComboBox>("NSEW2", m);
    Min2 = Neu<QLineEdit>("Min2", m);
    Sec2 = Neu<QLineEdit>("Sec2", m);

    AntHT = Neu<QLabel>("AntHT", m);
    AntHT->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    SenderT = Neu<QLabel>("SenderT", m);
    RxT = Neu<QLabel>("RxT", m);
    TxAh = Neu<QLineEdit>("TxAh", m);
    M1T = Neu<QLabel>("M1T", m);
    M1T->setText(QStringLiteral("m"));
    RxAh = Neu<QLineEdit>("RxAh", m);
    M2T = Neu<QLabel>("M2T", m);
    M2T->setText(QStringLiteral("m"));

    StHT = Neu<QLabel>("StHT", m);
    MSL = Neu<QLineEdit>("MSL", m);
    M3T = Neu<QLabel>("M3T", m);
    M3T->setText(QStringLiteral("m"));
    MSLH = Neu<QPushButton>("MSLH", m);
    MSLH->setText(QStringLiteral("?"));
    SFT = Neu<QLabel>("SFT", m);
    SFT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxF = Neu<QLineEdit>("TxF", m);
    MHzT = Neu<QLabel>("MHzT", m);
    MHzT->setText(QStringLiteral("MHz"));
    TxLT = Neu<QLabel>("TxLT", m);
    SLWT = Neu<QLabel>("SLWT", m);
    SLWT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxLstg = Neu<QLineEdit>("TxLstg", m);
    DimT = Neu<QLabel>("DimT", m);
    DimT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxLD = Neu<QComboBox>("TxLD", m);
    KaDT = Neu<QLabel>("KaDT", m);
    KaDT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    KaDä = Neu<QLineEdit>("KaDä", m);
    dBT1 = Neu<QLabel>("dBT1", m);
    dBT1->setText(QStringLiteral("dB"));
    AntGT = Neu<QLabel>("AntGT", m);
    AntGW = Neu<QLineEdit>("AntGW", m);
    dBT2 = Neu<QLabel>("dBT2", m);
    dBT2->setText(QStringLiteral("dB"));
    ABT = Neu<QLabel>("ABT", m);
    ABT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BezA = Neu<QComboBox>("BezA", m);

    AntHDT = Neu<QLabel>("AntHDT", m);
    ER1 = Neu<QWidget>("ER1", m);
    AHR = Neu<QRadioButton>("AHR", ER1);
    AHHCM = Neu<QRadioButton>("AHHCM", ER1);
    AHKat = Neu<QRadioButton>("AHKat", ER1);
    HCMH = Neu<QLineEdit>("HCMH", m);
    KatH = Neu<QLineEdit>("KatH", m);
    AziT = Neu<QLabel>("AziT", m);
    AziE = Neu<QLineEdit>("AziE", m);
    GradT1 = Neu<QLabel>("GradT1", m);
    GradT1->setText(U("°"));
    AntVDT = Neu<QLabel>("AntVDT", m);
    ER2 = Neu<QWidget>("ER2", m);
    AVR = Neu<QRadioButton>("AVR", ER2);
    AVHCM = Neu<QRadioButton>("AVHCM", ER2);
    AVKat = Neu<QRadioButton>("AVKat", ER2);
    HCMV = Neu<QLineEdit>("HCMV", m);
    KatV = Neu<QLineEdit>("KatV", m);
    EleT = Neu<QLabel>("EleT", m);
    EleE = Neu<QLineEdit>("EleE", m);
    GradT2 = Neu<QLabel>("GradT2", m);
    GradT2->setText(U("°"));
    EleH = Neu<QPushButton>("EleH", m);
    EleH->setText(QStringLiteral("?"));

    BerMT = Neu<QLabel>("BerMT", m);
    BerMA = Neu<QComboBox>("BerMA", m);
    BerMH = Neu<QPushButton>("BerMH", m);

    ZeitWT = Neu<QLabel>("ZeitWT", m);
    TimeI = Neu<QComboBox>("TimeI", m);
    PzT = Neu<QLabel>("PzT", m);
    PzT->setText(QStringLiteral("%"));
    SchwT = Neu<QLabel>("SchwT", m);
    EinsT = Neu<QLabel>("EinsT", m);
    EinsT->setText(QStringLiteral("1."));
    ErsteE = Neu<QLineEdit>("ErsteE", m);
    SWT1 = Neu<QLabel>("SWT1", m);
    ZweiT = Neu<QLabel>("ZweiT", m);
    ZweiT->setText(QStringLiteral("2."));
    ZweiteE = Neu<QLineEdit>("ZweiteE", m);
    SWT2 = Neu<QLabel>("SWT2", m);
    DreiT = Neu<QLabel>("DreiT", m);
    DreiT->setText(QStringLiteral("3."));
    DritteE = Neu<QLineEdit>("DritteE", m);
    SWT3 = Neu<QLabel>("SWT3", m);
    for (QLabel* l : {SWT1, SWT2, SWT3}) l->setText(U("dBµV/m"));
    SetLT = Neu<QLabel>("SetLT", m);
    SetLE = Neu<QLineEdit>("SetLE", m);
    kmT = Neu<QLabel>("kmT", m);
    kmT->setText(QStringLiteral("km"));
    SLH = Neu<QPushButton>("SLH", m);
    SLH->setText(QStringLiteral("Info"));

    Abbruch = Neu<QPushButton>("Abbruch", m);
    FuStKB = Neu<QPushButton>("FuStKB", m);
    LetzteB = Neu<QPushButton>("LetzteB", m);
    InFuStB = Neu<QPushButton>("InFuStB", m);
    WeiterB = Neu<QPushButton>("WeiterB", m);

    // menu bar, in the platform's menu font rather than the form's
    // (every property set explicitly, or the form's bold serif font would fill them in)
    QFont menü = QApplication::font(menuBar());
    menü.setFamilies(menü.families().isEmpty() ? QStringList{menü.family()} : menü.families());
    menü.setPointSizeF(menü.pointSizeF());
    menü.setWeight(menü.weight());
    menü.setItalic(menü.italic());
    menuBar()->setFont(menü);
    EingabeDatei = menuBar()->addMenu(QString());
    EingabeDatei->setObjectName(QStringLiteral("EingabeDatei"));
    HCM2A = EingabeDatei->addAction(QString());
    HCM2B = EingabeDatei->addAction(QString());
    EingabeDateiBeenden = EingabeDatei->addAction(QString());
    EingabeEinstellungen = menuBar()->addMenu(QString());
    EingabeEinstellungen->setObjectName(QStringLiteral("EingabeEinstellungen"));
    KooFest = EingabeEinstellungen->addAction(QString());
    AnzPix = EingabeEinstellungen->addAction(QString());
    PfadS = EingabeEinstellungen->addAction(QString());
    Hilfe_A = menuBar()->addMenu(QString());
    Hilfe_A->setObjectName(QStringLiteral("Hilfe_A"));
    Hilfe = Hilfe_A->addAction(QString());
    Hilfe_Prg = Hilfe_A->addAction(QString());
    Umrechnungen = menuBar()->addAction(QString());
    struct { QAction* a; const char* n; } aktionen[] = {
        {HCM2A, "HCM2A"}, {HCM2B, "HCM2B"}, {EingabeDateiBeenden, "EingabeDateiBeenden"},
        {KooFest, "KooFest"}, {AnzPix, "AnzPix"}, {PfadS, "PfadS"}, {Hilfe, "Hilfe"},
        {Hilfe_Prg, "Hilfe_Prg"}, {Umrechnungen, "Umrechnungen"}};
    for (auto& a : aktionen) a.a->setObjectName(U(a.n));

    // the combo boxes: editable drop-downs; labels and frames never take the focus
    for (QLabel* l : findChildren<QLabel*>()) l->setFocusPolicy(Qt::NoFocus);
    ER1->setFocusPolicy(Qt::NoFocus);
    ER2->setFocusPolicy(Qt::NoFocus);

    QWidget* tabfolge[] = {Fst_Name, Deg1, NSEW1, Min1, Sec1, Deg2, NSEW2, Min2, Sec2, TxAh, RxAh, MSL, TxF,
                           TxLstg, TxLD, KaDä, AntGW, BezA, AHR, AHHCM, AHKat, HCMH, AziE, AVR, AVHCM, AVKat,
                           HCMV, EleE, BerMA, TimeI, ErsteE, ZweiteE, DritteE, SetLE, WeiterB, InFuStB,
                           LetzteB, FuStKB, Abbruch, EleH, BerMH, SLH, KatH, KatV, MSLH};
    for (size_t i = 1; i < std::size(tabfolge); ++i) setTabOrder(tabfolge[i - 1], tabfolge[i]);

    for (const TKastenzeile& z : Kastentabelle) kästen_[static_cast<size_t>(z.Wert)] = Element(z.Name);
}

void Eingabe::Ereignisse_Verbinden() {
    auto nachfolger = [this](QWidget* w) { return Enter_Nachfolger(w); };
    for (const TKastenzeile& z : Kastentabelle) {
        if (!z.Prüfen) continue;
        const Kasten k = z.Wert;
        QWidget* box = Feldbox(k);
        if (auto* e = qobject_cast<QLineEdit*>(box)) {
            connect(e, &QLineEdit::textChanged, this, [this, k] { Feld_Change(k); });
        } else if (auto* c = qobject_cast<QComboBox*>(box)) {
            Kombifeld_Einrichten(c, [this, k] { Feld_Change(k); }, {});
        }
        Fokus_Verbinden(box, [this, box] { Box_GotFocus(box); },
                        z.Verlassen ? std::function<void()>([this, k] { Feld_LostFocus(k); }) : nullptr);
        Enter_Verbinden(box, nachfolger);
    }

    Kombifeld_Einrichten(BerMA, [this] { BerMA_Change(); }, [this] { BerMA_Click(); });
    Fokus_Verbinden(BerMA, [this] { Box_GotFocus(BerMA); }, [this] { BerMA_LostFocus(); });
    Enter_Verbinden(BerMA, nachfolger);
    connect(BerMH, &QPushButton::clicked, this, &Eingabe::BerMH_Click);

    Option_Verbinden(AHR, [this] { AHR_Click(); });
    Option_Verbinden(AHHCM, [this] { AHHCM_Click(); });
    Option_Verbinden(AHKat, [this] { AHKat_Click(); });
    Option_Verbinden(AVR, [this] { AVR_Click(); });
    Option_Verbinden(AVHCM, [this] { AVHCM_Click(); });
    Option_Verbinden(AVKat, [this] { AVKat_Click(); });
    connect(MSLH, &QPushButton::clicked, this, &Eingabe::MSLH_Click);
    connect(EleH, &QPushButton::clicked, this, &Eingabe::EleH_Click);
    connect(SLH, &QPushButton::clicked, this, &Eingabe::SLH_Click);

    connect(WeiterB, &QPushButton::clicked, this, &Eingabe::WeiterB_Click);
    connect(InFuStB, &QPushButton::clicked, this, &Eingabe::InFuStB_Click);
    connect(LetzteB, &QPushButton::clicked, this, &Eingabe::LetzteB_Click);
    connect(FuStKB, &QPushButton::clicked, this, &Eingabe::FuStKB_Click);
    connect(Abbruch, &QPushButton::clicked, this, &Eingabe::Abbruch_Click);
    connect(HCM2A, &QAction::triggered, this, &Eingabe::HCM2A_Click);
    connect(HCM2B, &QAction::triggered, this, &Eingabe::HCM2B_Click);
    connect(EingabeDateiBeenden, &QAction::triggered, this, &Eingabe::EingabeDateiBeenden_Click);
    connect(KooFest, &QAction::triggered, this, &Eingabe::KooFest_Click);
    connect(AnzPix, &QAction::triggered, this, &Eingabe::AnzPix_Click);
    connect(PfadS, &QAction::triggered, this, &Eingabe::PfadS_Click);
    connect(Hilfe, &QAction::triggered, this, &Eingabe::Hilfe_Click);
    connect(Hilfe_Prg, &QAction::triggered, this, &Eingabe::Hilfe_Prg_Click);
    connect(Umrechnungen, &QAction::triggered, this, &Eingabe::Umrechnungen_Click);
}

QWidget* Eingabe::Element(const std::string& name) const {
    auto i = elemente_.find(name);
    return i == elemente_.end() ? nullptr : i->second;
}

QWidget* Eingabe::Feldbox(Kasten k) const { return kästen_[static_cast<size_t>(k)]; }

void Eingabe::Platzieren(const Platzierung& p) {
    QWidget* w = Element(p.Name);
    if (!w) return;
    if (w != ER1 && w != ER2) w->setFont(Feldschrift());
    Pixelrechteck r = In_Pixel(p, W_, H_);
    int höhe = r.Höhe < 0 ? w->sizeHint().height() : r.Höhe;
    w->setGeometry(r.Links, r.Oben, r.Breite, höhe);
}

// ---------------------------------------------------------------- activation

void Eingabe::Form_Activate() {
    Eingabesteuerung.Diagramme_Geladen = NEIN;

    // station counter
    if (Laufparameter.Anzahl_Funkstellen <= 1) {
        ZählL->hide();
    } else {
        ZählL->setText(T(22) + " " + QString::fromStdString(Format(Laufparameter.Aktuelle_Funkstelle + 1, "#0")));
        ZählL->show();
    }

    Minutenformat_Angleichen();
    // coordinate block: the order changes captions and letters, the minute format the seconds
    bool breite_zuerst = Programmeinstellungen.Länge_Zuerst == 0;
    bool dezimal = Programmeinstellungen.Minuten_Dezimal == 1;
    for (const Platzierung& p : Koordinatenblock_Plätze(Programmeinstellungen.Minuten_Dezimal)) Platzieren(p);
    LL1->setText(T(breite_zuerst ? 25 : 26));
    LL2->setText(T(breite_zuerst ? 26 : 25));
    LL1_1->setText(T(27));
    LL2_1->setText(T(27));
    LL1_2->setText(breite_zuerst ? QStringLiteral("N/S") : QStringLiteral("E/W"));
    LL2_2->setText(breite_zuerst ? QStringLiteral("E/W") : QStringLiteral("N/S"));
    LL1_3->setText(T(28));
    LL2_3->setText(T(28));
    LL1_4->setText(dezimal ? QString() : T(29));
    LL2_4->setText(dezimal ? QString() : T(29));
    Sec1->setVisible(!dezimal);
    Sec2->setVisible(!dezimal);

    // hemisphere lists hold exactly the two letters of their coordinate
    std::vector<std::string> ns = {"N", "S"}, ew = {"E", "W"};
    Liste_Füllen(NSEW1, breite_zuerst ? ns : ew);
    Liste_Füllen(NSEW2, breite_zuerst ? ew : ns);
    Caret_Ans_Ende(NSEW1);
    Caret_Ans_Ende(NSEW2);

    // time row only with a model that has a time percentage
    const TModell* gewählt = Modell_Von_Listentext(Text_Von(BerMA));
    if (gewählt && gewählt->Zeitprozent) {
        Zeitzeile_Zeigen();
        ZeitWT->setText(T(74));
    } else {
        ZeitWT->hide();
        TimeI->hide();
        PzT->hide();
    }

    // the values shared by all stations are entered with the first one only
    bool erste = Laufparameter.Aktuelle_Funkstelle == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{BerMA, RxAh, TimeI, ErsteE, ZweiteE, DritteE, SetLE})
        w->setEnabled(erste);

    for (const Platzierung& p : Schwellenzeile_Plätze()) Platzieren(p);
    SchwT->setText(T(75));
    for (const Platzierung& p : Seitenlängenzeile_Plätze()) Platzieren(p);
    SetLT->setText(T(Laufparameter.Anzahl_Funkstellen == 1 ? 76 : 77));
    SLH->setText(T(78));

    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Eingabe::Minutenformat_Angleichen() {
    // The boxes are brought into a changed minute format at once, so that what the user types
    // next is never mixed with a text of the other format (hidden seconds would be added).
    auto& st = Eingabesteuerung;
    const int16_t jetzt = Programmeinstellungen.Minuten_Dezimal;
    if (st.Koordinatenformat_Gespeichert == jetzt) return;
    for (auto [minuten, sekunden] : {std::pair{Min1, Sec1}, std::pair{Min2, Sec2}}) {
        const std::string m = Text_Von(minuten), s = Text_Von(sekunden);
        if (m.empty() && s.empty()) continue;
        const double mw = Zahlwert(m), sw = Zahlwert(s);
        if (jetzt == 1) {
            Text_Setzen(minuten, Format(mw + sw / 60, "#0.000"));
            Text_Setzen(sekunden, "");
        } else {
            const double ganz = std::floor(mw);
            Text_Setzen(minuten, Format(ganz, "00"));
            Text_Setzen(sekunden, Format((mw - ganz) * 60, "#0.0"));
        }
    }
    st.Koordinatenformat_Gespeichert = jetzt;
}

void Eingabe::Zeitzeile_Zeigen() {
    for (const Platzierung& p : Zeitzeile_Plätze()) Platzieren(p);
    ZeitWT->show();
    TimeI->show();
    Caret_Ans_Ende(TimeI);
    PzT->show();
}

void Eingabe::Felder_Leeren() {
    for (const TKastenzeile& z : Kastentabelle)
        if (z.Leeren) Text_Setzen(Feldbox(z.Wert), "");
    Option_Wählen(AHR);
    Option_Wählen(AVR);
}

// ---------------------------------------------------------------- field checks

void Eingabe::Anwenden(QWidget* box, const Prüfergebnis& r) {
    if (!r.Meldung.empty()) Meldung(Meldungstext(r.Meldung));
    if (r.Ändern) Text_Setzen(box, r.Neuer_Text);  // runs the box's check again on the new text
    if (r.Caret_Ans_Ende) Caret_Ans_Ende(box);
    if (r.Fokus_Zurück) Fokus_Setzen(box);
}

void Eingabe::Feld_Change(Kasten f) {
    QWidget* box = Feldbox(f);
    Anwenden(box, Änderung_Prüfen(f, Text_Von(box), Aktueller_Prüfkontext()));
    if (f == Kasten::Deg1 || f == Kasten::Deg2) Weiter_Freigeben();
    // A minute or second text written now is in the current minute format, whoever wrote it; so
    // the commit converts only texts that were there before the setting changed.
    if (f == Kasten::Min1 || f == Kasten::Sec1 || f == Kasten::Min2 || f == Kasten::Sec2)
        Eingabesteuerung.Koordinatenformat_Gespeichert = Programmeinstellungen.Minuten_Dezimal;
}

void Eingabe::Feld_LostFocus(Kasten f) {
    QWidget* box = Feldbox(f);
    if (Text_Von(box).empty()) {
        std::string vorgabe = Vorgabe_Beim_Verlassen(f, Aktueller_Prüfkontext());
        if (!vorgabe.empty()) Text_Setzen(box, vorgabe);
    }
    Anwenden(box, Verlassen_Prüfen(f, Text_Von(box), Aktueller_Prüfkontext()));
}

void Eingabe::Weiter_Freigeben() {
    bool beide = !Deg1->text().isEmpty() && !Deg2->text().isEmpty();
    WeiterB->setEnabled(beide);
    InFuStB->setEnabled(beide);
}

void Eingabe::Box_GotFocus(QWidget* box) { Alles_Markieren(box); }


QWidget* Eingabe::Enter_Nachfolger(QWidget* von) const {
    // the pattern block joins the chain at the model list
    if (von == HCMH) return AziE;
    if (von == HCMV) return EleE;
    if (von == AziE || von == EleE) return BerMA;
    if (von == BerMA) return Modell_Von_Name(Laufparameter.Modellname).Zeitprozent ? static_cast<QWidget*>(TimeI) : ErsteE;
    // the boxes of the chain in their order, then the button that commits
    bool gefunden = false;
    for (const TKastenzeile& z : Kastentabelle) {
        if (!z.Enterkette) continue;
        if (gefunden) return Feldbox(z.Wert);
        gefunden = Feldbox(z.Wert) == von;
    }
    return gefunden ? WeiterB : nullptr;
}

// ---------------------------------------------------------------- model switch

void Eingabe::Modell_Umschalten() {
    QLineEdit* schwellen[] = {ErsteE, ZweiteE, DritteE};
    const TModell* gewählt = Modell_Von_Listentext(Text_Von(BerMA));
    const TModell& m = gewählt ? *gewählt : Ersatzmodell();
    if (m.Zeitprozent) {
        Zeitzeile_Zeigen();
    } else {
        ZeitWT->hide();
        TimeI->hide();
        PzT->hide();
    }
    if (m.Bezug == Modellbezug::Isotrop) {
        Text_Setzen(BezA, "I");
        BezA->setEnabled(false);
    } else {
        BezA->setEnabled(true);
    }
    const QString einheit = QString::fromUtf8(m.Einheit.data(), static_cast<qsizetype>(m.Einheit.size()));
    for (QLabel* l : {SWT1, SWT2, SWT3}) l->setText(einheit);
    Laufparameter.Modellname = m.Name;
    for (QLineEdit* e : schwellen) {
        std::string alt = Text_Von(e);
        std::string neu = Schwelle_Umrechnen(alt, m);
        if (neu != alt) Text_Setzen(e, neu);
    }
}

void Eingabe::BerMA_Change() { Modell_Umschalten(); }

void Eingabe::BerMA_Click() {
    for (QLineEdit* e : {ErsteE, ZweiteE, DritteE}) {
        QString t = e->text();
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        e->setText(t);
    }
    Modell_Umschalten();
}

void Eingabe::BerMA_LostFocus() {
    if (Text_Von(BerMA).empty()) Text_Setzen(BerMA, Listentext(MODELL_STATISTISCH));
    if (!Modell_Genau(Laufparameter.Modellname)) {
        Meldung(Sprachtexte[145]);
        Text_Setzen(BerMA, "");
        Fokus_Setzen(BerMA);
    }
}

void Eingabe::BerMH_Click() {
    const TModell* m = Modell_Genau(Laufparameter.Modellname);
    if (m == &MODELL_STATISTISCH) {
        Berechnungsmodell_Hilfe_Zeigen(BerMA);
    } else if (m == &MODELL_RICHTFUNK) {
        ErläuterungRiFu_Zeigen();
    } else {
        Meldung(Sprachtexte[308]);
        Fokus_Setzen(BerMA);
    }
}

// ---------------------------------------------------------------- pattern choice

namespace {
void Zeigen(std::initializer_list<QWidget*> w, bool sichtbar) {
    for (QWidget* x : w) x->setVisible(sichtbar);
}
void Antennenkatalog_Öffnen() {
    if (Eingabesteuerung.Katalogauswahl_Aus == NEIN) Eingabeanschluss.Antennenkatalog_Zeigen();
}
}  // namespace

void Eingabe::AHR_Click() {
    Text_Setzen(HCMH, "000ND00");
    Text_Setzen(AziE, "0.0");
    Zeigen({HCMH, AziE, AziT, GradT1, KatH}, false);
}

void Eingabe::AHHCM_Click() {
    Text_Setzen(HCMH, "");
    Zeigen({HCMH, AziE, AziT, GradT1}, true);
    KatH->hide();
    Fokus_Setzen(HCMH);
}

void Eingabe::AHKat_Click() {
    Eingabesteuerung.Katalog_Vertikal = 0;
    Text_Setzen(HCMH, "");
    Text_Setzen(KatH, "");
    Zeigen({AziE, AziT, GradT1}, true);
    HCMH->hide();
    Antennenkatalog_Öffnen();
}

void Eingabe::AVR_Click() {
    Text_Setzen(HCMV, "000ND00");
    Text_Setzen(EleE, "0.0");
    Zeigen({HCMV, EleE, EleT, GradT2, EleH, KatV}, false);
}

void Eingabe::AVHCM_Click() {
    Text_Setzen(HCMV, "");
    Zeigen({HCMV, EleE, EleT, GradT2, EleH}, true);
    KatV->hide();
    Fokus_Setzen(HCMV);
}

void Eingabe::AVKat_Click() {
    Eingabesteuerung.Katalog_Vertikal = 1;
    Text_Setzen(HCMV, "");
    Text_Setzen(KatV, "");
    Zeigen({EleE, EleT, GradT2, EleH}, true);
    HCMV->hide();
    Antennenkatalog_Öffnen();
}

void Eingabe::MSLH_Click() {
    Meldung(Meldungstext({34, 35}));
    Fokus_Setzen(MSL);
}

void Eingabe::EleH_Click() {
    Meldung_Mit_Titel(Sprachtexte[52], Meldungstext({50, 51}));
    Fokus_Setzen(EleE);
}

void Eingabe::SLH_Click() {
    Meldung_Mit_Titel(Sprachtexte[79], Meldungstext({80, 81, 82, -1, 83, 84, 85}));
    Fokus_Setzen(SetLE);
}

// ---------------------------------------------------------------- commands and menu

void Eingabe::WeiterB_Click() {
    Formzugriff form(*this);
    int16_t fehlgeschlagen = 0;
    Eingaben_Übernehmen(form, fehlgeschlagen);
    if (fehlgeschlagen != 0) return;
    hide();
    QCoreApplication::processEvents();
    Weitergehen();
}

void Eingabe::InFuStB_Click() {
    Formzugriff form(*this);
    int16_t fehlgeschlagen = 0;
    Eingaben_Übernehmen(form, fehlgeschlagen);
    if (fehlgeschlagen != 0) return;
    // a refused name leaves the station committed but not stored; the index stays
    const std::string ablehnung = Katalogname_Ablehnung(Funkstelle.Funkstelle_Name[Laufparameter.Aktuelle_Funkstelle]);
    if (!ablehnung.empty()) {
        Meldung(ablehnung);
        Fokus_Setzen(Fst_Name);
        return;
    }
    Eingabeanschluss.Funkstelle_In_Katalog();
    hide();
    Weitergehen();
}

void Eingabe::LetzteB_Click() {
    Formzugriff form(*this);
    Letzte_Eingabe_Lesen(form);
}

void Eingabe::Weitergehen() {
    const auto& l = Laufparameter;
    if (l.Aktuelle_Funkstelle >= l.Anzahl_Funkstellen - 1) Übergeben();
    else Nächste_Funkstelle();
}

void Eingabe::Übergeben() {
    auto& l = Laufparameter;
    if (l.Anzahl_Funkstellen <= 1) {
        FunkProg_Zeigen();  // the user places the station; the map window starts the run
        return;
    }
    Gleiche_Frequenz_Prüfen();
    if (l.Gleiche_Frequenz == JA) {
        Schutzabstand_Zeigen();  // the dialog goes on with the run
        return;
    }
    l.Aktuelle_Funkstelle = 0;
    FunkProg_Zeigen();
    Mehrfachberechnung_Starten();
}

void Eingabe::Nächste_Funkstelle() {
    auto& l = Laufparameter;
    ++l.Aktuelle_Funkstelle;
    Fenster_Zeigen(this);  // runs the activation
    ZählL->setText(T(22) + " " + QString::fromStdString(Format(l.Aktuelle_Funkstelle + 1, "#0")));
    for (const TKastenzeile& z : Kastentabelle)
        if (z.Gilt == TKastenzeile::Station) Text_Setzen(Feldbox(z.Wert), "");
    // the fixed-link model holds the reference at "I"
    const TModell* modell = Modell_Genau(l.Modellname);
    Text_Setzen(BezA, modell && modell->Bezug == Modellbezug::Isotrop ? "I" : "");
    Option_Wählen(AHR);
    Option_Wählen(AVR);
    // the run values of the first station hold for all
    for (const TKastenzeile& z : Kastentabelle)
        if (z.Gilt == TKastenzeile::Lauf) Feldbox(z.Wert)->setEnabled(false);
    Eingabesteuerung.Diagramme_Geladen = NEIN;
}

void Eingabe::FuStKB_Click() {
    if (Eingabeanschluss.Katalog_Anzahl() != 0)
        Eingabeanschluss.Funkstellen_K_Zeigen();
    else
        Meldung(Sprachtexte[264]);
}

void Eingabe::Abbruch_Click() { Programm_Sofort_Beenden(); }
void Eingabe::EingabeDateiBeenden_Click() { Programm_Sofort_Beenden(); }
void Eingabe::HCM2A_Click() { Eingabeanschluss.Anlage2A_Wählen(); }
void Eingabe::HCM2B_Click() { Eingabeanschluss.Anlage2B_Wählen(); }
void Eingabe::KooFest_Click() { Eingabeanschluss.Einstellungen_Zeigen(); }
void Eingabe::AnzPix_Click() { Eingabeanschluss.AnzeigePixels_Zeigen(); }
void Eingabe::PfadS_Click() { Eingabeanschluss.PfadEinstell_Zeigen(); }
void Eingabe::Hilfe_Click() { HelpE_Zeigen(); }
void Eingabe::Hilfe_Prg_Click() { Hilfe_Argument_Zeigen(); }
void Eingabe::Umrechnungen_Click() { SP_FST_Zeigen(this); }

// ---------------------------------------------------------------- from the antenna catalogue

void Eingabe_Katalogdiagramm_Übernehmen(int16_t vertikal, const std::string& name) {
    Eingabe& e = *Eingabe_Form();
    QLineEdit* kasten = vertikal == 1 ? e.KatV : e.KatH;
    Text_Setzen(kasten, name);
    // the name can no longer be typed over
    kasten->setEnabled(false);
    Fokus_Setzen(vertikal == 1 ? e.EleE : e.AziE);
    kasten->show();
}

void Eingabe_Katalogwahl_Zurück(int16_t vertikal) {
    Eingabe& e = *Eingabe_Form();
    Text_Setzen(vertikal == 1 ? e.KatV : e.KatH, "");
    QRadioButton* rund = vertikal == 1 ? e.AVR : e.AHR;
    Option_Wählen(rund);
    Fokus_Setzen(rund);
}
