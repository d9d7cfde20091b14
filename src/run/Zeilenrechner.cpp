#include "run/Zeilenrechner.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/Pfadprofil.h"
#include "engine/Profil.h"
#include "engine/Tervoldmodell.h"
#include "platform/Kernzahl.h"
#include "platform/Vektorregister.h"
#include "platform/Zahlen.h"
#include "run/Ergebnisdateien.h"
#include "run/Mehrfachlauf.h"
#include "run/Shapeausgabe.h"
#include "run/Stationslauf.h"
#include "common/Records.h"

// ---------------------------------------------------------------- context and walk

TDurchgangskontext Durchgangskontext_Bilden(Durchgangsart art) {
    TDurchgangskontext k;
    k.Art = art;
    const int16_t p = Laufparameter.Aktuelle_Funkstelle;
    k.Funkstelle = p;
    k.Modell = Modell_Genau(Laufparameter.Modellname);
    if (art == Durchgangsart::Station && p >= 0 && p < MAX_FUNKSTELLEN) {
        const TFunkstelle& F = Funkstelle;
        k.Sender_Breite = F.Breite_Dezimal[p];
        k.Sender_Länge = F.Länge_Dezimal[p];
        // an entered site height counts over the terrain's
        k.Standorthöhe = F.Standorthöhe_Text[p].empty() ? F.Geländehöhe_Standort[p] : CInt(Zahlwert(F.Standorthöhe_Text[p]));
        k.Antenne = Antennenangaben_Von(p);
        k.ERP = F.ERP_Funkstelle[p];
        k.Modelleingaben = Modelleingaben_Von(p);
    }
    k.Schrittweite = Pfadprofil.Schrittweite;
    k.Bildbreite = Bildschirmmaße.Bildbreite;
    k.Bildhöhe = Bildschirmmaße.Bildhöhe;
    k.Pixelschritt = Programmeinstellungen.Pixelschritt;
    k.Nord_Breite = Kartengebiet.Nord_Breite;
    k.Grad_pro_Pixel = Kartengebiet.Grad_pro_Pixel;
    k.Mitte_Länge = Kartengebiet.Mitte_Länge;
    k.km_pro_Pixel = Kartengebiet.km_pro_Pixel;
    // the walk of Lauf_Weiter: step 1 every pixel 0..W of every row 0..H, step 3 the centres 1, 4, ...
    if (k.Pixelschritt == 1) {
        k.Spalten = k.Bildbreite >= 0 ? k.Bildbreite + 1 : 0;
        k.Zeilen = k.Bildhöhe >= 0 ? k.Bildhöhe + 1 : 0;
    } else if (k.Pixelschritt >= 2) {
        const int s = k.Pixelschritt;
        k.Spalten = k.Bildbreite >= 1 ? (k.Bildbreite - 1) / s + 1 : 0;
        k.Zeilen = k.Bildhöhe >= 1 ? (k.Bildhöhe - 1) / s + 1 : 0;
    }
    return k;
}

TZellort Zellort_Von(const TDurchgangskontext& k, int32_t spalte, int32_t zeile) {
    TZellort o;
    o.Lauf_Spalte = static_cast<int16_t>(spalte);
    o.Lauf_Zeile = static_cast<int16_t>(zeile);
    const int s = k.Pixelschritt;
    o.Lauf_X = static_cast<int16_t>(s == 1 ? spalte : 1 + s * spalte);
    o.Lauf_Y = static_cast<int16_t>(s == 1 ? zeile : 1 + s * zeile);
    return o;
}

// ---------------------------------------------------------------- thread count

namespace {

int Festgelegte_Fäden = 0;
int Umgebungsfäden = 0;  // 0: the environment not read yet

int Fäden_Der_Umgebung() {
    if (const char* t = std::getenv("QUOR_THREADS")) {
        char* ende = nullptr;
        const long n = std::strtol(t, &ende, 10);
        if (ende != t && *ende == '\0' && n >= 1) return static_cast<int>(std::min<long>(n, 256));
    }
    return std::min(Nutzbare_Kerne(), 256);
}

}  // namespace

int Rechenfäden() {
    if (Festgelegte_Fäden >= 1) return Festgelegte_Fäden;
    if (Umgebungsfäden < 1) Umgebungsfäden = Fäden_Der_Umgebung();
    return Umgebungsfäden;
}

void Rechenfäden_Festlegen(int fäden) {
    Festgelegte_Fäden = fäden;
    if (fäden < 1) Umgebungsfäden = 0;
}

// ---------------------------------------------------------------- one row

void Zelle_Bilden(const TDurchgangskontext& k, const TZellort& ort, bool wertezeilen, bool texte,
                  TZeilenergebnis& e, TZellausgabe& a) {
    std::array<int32_t, MODELLANZAHL> fehler_vorher;
    for (size_t m = 0; m < MODELLANZAHL; ++m) fehler_vorher[m] = Modelle[m].Fehlerzahl();
    switch (k.Art) {
    case Durchgangsart::Station: Stationszelle(k, ort, a.Zelle); break;
    case Durchgangsart::Stärkster_Wert: Maximumzelle(ort, a.Zelle); break;
    case Durchgangsart::Störung: Störungszelle(ort, a.Zelle); break;
    }
    for (size_t m = 0; m < MODELLANZAHL; ++m) {
        a.Modellfehler[m] = Modelle[m].Fehlerzahl() != fehler_vorher[m];
        Modelle[m].Fehlerzahl() = fehler_vorher[m];
    }
    a.Eigenes_Profil = k.Art == Durchgangsart::Station && !Profil_Behält_Vorgänger(Pfadprofil);
    if (wertezeilen) {
        char puffer[WERTEZEILE_HÖCHSTENS];
        const TWertezeile z{a.Zelle.Breite, a.Zelle.Länge, static_cast<float>(a.Zelle.Feldwert)};
        const char* ende = Wertezeile_Schreiben(puffer, z);
        e.Wertezeilen.append(puffer, static_cast<size_t>(ende - puffer));
    }
    a.Zeile_Ende = static_cast<uint32_t>(e.Wertezeilen.size());
    if (texte) {
        Shapesatz_Vorbereiten(a.Zelle, e.Text, e.Hilfe, a.Satz);
        e.Texte.append(e.Text.c_str(), e.Text.size() + 1);  // with its zero
    }
    a.Text_Ende = static_cast<uint32_t>(e.Texte.size());
}

// About the profile that keeps the path before it (Profil_Behält_Vorgänger): a cell whose path
// would need more than 25000 steps is not sampled, and its model then works on the profile points
// and end index of the cell computed before it in the walk. Without workers that is the previous
// cell of the walk. A worker, whose cell before is another worker's, stops such a row at its first
// cell (a later cell of the row has a predecessor the worker computed itself), and the window
// thread computes that row with its own profile, which it first rebuilds from the last committed
// cell that had a profile of its own. The files are therefore the same with any number of
// threads, whatever the lengths of the paths.
void Zeile_Rechnen(const TDurchgangskontext& k, int32_t zeile, bool wertezeilen, bool texte,
                   bool vorgänger_bekannt, TZeilenergebnis& e) {
    e.Zeile = zeile;
    e.Selbst_Rechnen = false;
    e.Zellen.resize(static_cast<size_t>(k.Spalten));
    e.Wertezeilen.clear();
    e.Texte.clear();
    bool eigenes = vorgänger_bekannt;
    for (int32_t c = 0; c < k.Spalten; ++c) {
        TZellausgabe& a = e.Zellen[static_cast<size_t>(c)];
        const TZellort ort = Zellort_Von(k, c, zeile);
        // a failed model keeps the cell's value: a row given back must leave it as it was
        const float alt = k.Art == Durchgangsart::Station && !eigenes
                              ? Ergebnisraster.Wert(k.Funkstelle, ort.Lauf_Spalte, ort.Lauf_Zeile) : 0.0f;
        Zelle_Bilden(k, ort, wertezeilen, texte, e, a);
        if (k.Art == Durchgangsart::Station && !a.Eigenes_Profil && !eigenes) {
            Ergebnisraster.Wert(k.Funkstelle, ort.Lauf_Spalte, ort.Lauf_Zeile) = alt;
            e.Selbst_Rechnen = true;
            return;
        }
        eigenes = eigenes || a.Eigenes_Profil;
    }
}

// ---------------------------------------------------------------- the pool

namespace {

// The workers of one pass. Row r goes into slot r % Plätze; a worker takes the next row only when
// its slot has been committed, so the workers run at most Plätze rows ahead of the commit.
class Zeilenwerk {
public:
    Zeilenwerk(const TDurchgangskontext& k, int fäden, bool wertezeilen, bool texte)
        : k_(k), wertezeilen_(wertezeilen), texte_(texte),
          plätze_(static_cast<size_t>(2 * fäden + 2)), fertig_(plätze_.size(), -1) {
        fäden_.reserve(static_cast<size_t>(fäden));
        for (int i = 0; i < fäden; ++i) fäden_.emplace_back([this] { Arbeiten(); });
    }
    ~Zeilenwerk() {
        {
            std::lock_guard<std::mutex> l(m_);
            halt_ = true;
        }
        arbeit_.notify_all();
        for (std::thread& t : fäden_) t.join();
    }
    Zeilenwerk(const Zeilenwerk&) = delete;
    Zeilenwerk& operator=(const Zeilenwerk&) = delete;

    const TDurchgangskontext& Kontext() const { return k_; }
    int Arbeiter() const { return static_cast<int>(fäden_.size()); }
    bool Wertezeilen() const { return wertezeilen_; }
    bool Texte() const { return texte_; }

    // Row `zeile` once it is computed.
    TZeilenergebnis* Zeile(int32_t zeile) {
        const size_t platz = static_cast<size_t>(zeile) % plätze_.size();
        std::unique_lock<std::mutex> l(m_);
        fertig_cv_.wait(l, [&] { return fertig_[platz] == zeile; });
        return &plätze_[platz];
    }
    // Row `zeile` if it is computed by `frist`, else nullptr.
    TZeilenergebnis* Zeile_Bis(int32_t zeile, std::chrono::steady_clock::time_point frist) {
        const size_t platz = static_cast<size_t>(zeile) % plätze_.size();
        std::unique_lock<std::mutex> l(m_);
        if (!fertig_cv_.wait_until(l, frist, [&] { return fertig_[platz] == zeile; })) return nullptr;
        return &plätze_[platz];
    }
    // Every cell of row `zeile` is committed: its slot may take a later row.
    void Zeile_Erledigt(int32_t zeile) {
        {
            std::lock_guard<std::mutex> l(m_);
            erledigt_ = zeile + 1;
        }
        arbeit_.notify_all();
    }

private:
    void Arbeiten() {
        // this thread's own profile gets the pass's step
        Pfadprofil.Schrittweite = k_.Schrittweite;
        const int32_t plätze = static_cast<int32_t>(plätze_.size());
        for (;;) {
            int32_t zeile;
            {
                std::unique_lock<std::mutex> l(m_);
                arbeit_.wait(l, [&] { return halt_ || nächste_ >= k_.Zeilen || nächste_ < erledigt_ + plätze; });
                if (halt_ || nächste_ >= k_.Zeilen) return;
                zeile = nächste_++;
            }
            TZeilenergebnis& e = plätze_[static_cast<size_t>(zeile % plätze)];
            // the thread may have begun with the window thread's registers (platform/Vektorregister.h)
            Obere_Vektorhälften_Löschen();
            try {
                Zeile_Rechnen(k_, zeile, wertezeilen_, texte_, false, e);
            } catch (...) {
                // (no memory for the buffers) the window thread tries the row itself
                e.Zeile = zeile;
                e.Selbst_Rechnen = true;
            }
            {
                std::lock_guard<std::mutex> l(m_);
                fertig_[static_cast<size_t>(zeile % plätze)] = zeile;
            }
            fertig_cv_.notify_all();
        }
    }

    const TDurchgangskontext k_;
    const bool wertezeilen_, texte_;
    std::vector<TZeilenergebnis> plätze_;
    std::vector<int32_t> fertig_;  // per slot: the row it holds computed, -1 none
    int32_t nächste_ = 0;          // next row to hand out
    int32_t erledigt_ = 0;         // rows committed entirely
    bool halt_ = false;
    std::mutex m_;
    std::condition_variable arbeit_, fertig_cv_;
    std::vector<std::thread> fäden_;
};

// The pass under way. The workers only compute; every window, timer and file stays on the window
// thread, the only one that calls anything here.
struct TZeilenlauf {
    std::unique_ptr<Zeilenwerk> Werk;
    int64_t Übernommen = 0;  // cells committed
    // the last committed cell whose profile was its own, for a row the window thread computes
    bool Vorgänger = false;
    double Vorgänger_Sender[2] = {0, 0}, Vorgänger_Zelle[2] = {0, 0};
};
TZeilenlauf Zeilenlauf;

// The window thread's profile as the cell before the next uncommitted one left it.
void Vorgänger_Herstellen() {
    if (!Zeilenlauf.Vorgänger) return;  // nothing committed had a profile: it still is as before the pass
    const TZeilenlauf& z = Zeilenlauf;
    Profil_Erstellen(z.Vorgänger_Sender[0], z.Vorgänger_Sender[1], z.Vorgänger_Zelle[0], z.Vorgänger_Zelle[1]);
}

}  // namespace

void Zeilenlauf_Starten() {
    Zeilenlauf_Beenden();
    const TDurchgangskontext& k = Durchgangskontext;
    const bool wertezeilen = k.Art == Durchgangsart::Station && Wertedatei.Offen();
    const bool texte = Shapedatei_Offen();
    Zeilenlauf.Übernommen = 0;
    Zeilenlauf.Vorgänger = false;
    Zeilenlauf.Werk = std::make_unique<Zeilenwerk>(k, std::max(1, Rechenfäden()), wertezeilen, texte);
}

bool Zeilenlauf_Läuft() { return Zeilenlauf.Werk != nullptr; }

int Zeilenlauf_Arbeiter() { return Zeilenlauf.Werk ? Zeilenlauf.Werk->Arbeiter() : 0; }

void Zeilenlauf_Beenden() {
    if (!Zeilenlauf.Werk) return;
    Zeilenlauf.Werk.reset();  // stops and joins the workers
    // the window thread's profile as a pass without workers leaves it
    Vorgänger_Herstellen();
    Zeilenlauf.Vorgänger = false;
}

void Zelle_Festschreiben(const TDurchgangskontext& k, const TZeilenergebnis& e, int32_t c, bool wertezeilen,
                         bool texte) {
    const size_t i = static_cast<size_t>(c);
    const TZellausgabe& a = e.Zellen[i];
    for (size_t m = 0; m < MODELLANZAHL; ++m)
        if (a.Modellfehler[m]) ++Modelle[m].Fehlerzahl();
    if (wertezeilen) {
        const uint32_t von = i == 0 ? 0 : e.Zellen[i - 1].Zeile_Ende;
        Wertedatei.Text_Schreiben(e.Wertezeilen.data() + von, a.Zeile_Ende - von);
    }
    const uint32_t text_von = i == 0 ? 0 : e.Zellen[i - 1].Text_Ende;
    Shapesatz_Schreiben(texte ? e.Texte.data() + text_von : "", a.Satz);
    if (a.Eigenes_Profil) {
        Zeilenlauf.Vorgänger = true;
        Zeilenlauf.Vorgänger_Sender[0] = k.Sender_Breite;
        Zeilenlauf.Vorgänger_Sender[1] = k.Sender_Länge;
        Zeilenlauf.Vorgänger_Zelle[0] = a.Zelle.Breite;
        Zeilenlauf.Vorgänger_Zelle[1] = a.Zelle.Länge;
    }
    Rasterlauf.Lauf_Spalte = static_cast<int16_t>(Rasterlauf.Lauf_Spalte + 1);
}

namespace {

// The window thread's one cell without workers (its buffers keep their room from cell to cell).
TZeilenergebnis Einzelzelle;

}  // namespace

int16_t Durchgangsschritt(Durchgangsart art) {
    if (!Lauf_Weiter()) return 0;
    // (the combined passes read no context but their kind: their cells combine the grids)
    const TDurchgangskontext* kontext = &Durchgangskontext;
    TDurchgangskontext anders;
    if (kontext->Art != art) {
        if (art == Durchgangsart::Station) anders = Durchgangskontext;
        anders.Art = art;
        kontext = &anders;
    }
    const TDurchgangskontext& k = *kontext;
    const TRasterlauf& R = Rasterlauf;
    const TZellort ort{R.Lauf_Spalte, R.Lauf_Zeile, R.Lauf_X, R.Lauf_Y};
    const bool wertezeilen = art == Durchgangsart::Station && Wertedatei.Offen(), texte = Shapedatei_Offen();
    TZeilenergebnis& e = Einzelzelle;
    e.Zellen.resize(1);
    e.Wertezeilen.clear();
    e.Texte.clear();
    Zelle_Bilden(k, ort, wertezeilen, texte, e, e.Zellen[0]);
    Zelle_Festschreiben(k, e, 0, wertezeilen, texte);
    return e.Zellen[0].Zelle.Klasse;
}

int16_t Zellschritt() { return Durchgangsschritt(Durchgangsart::Station); }
int16_t Maximumschritt() { return Durchgangsschritt(Durchgangsart::Stärkster_Wert); }
int16_t Störungsschritt() { return Durchgangsschritt(Durchgangsart::Störung); }

bool Zellen_Übernehmen(int32_t mindestens, std::chrono::steady_clock::duration budget, Zellmaler malen, void* data) {
    if (!Zeilenlauf.Werk) return false;
    Zeilenwerk& w = *Zeilenlauf.Werk;
    const TDurchgangskontext& k = w.Kontext();
    const int64_t spalten = k.Spalten, gesamt = spalten * k.Zeilen;
    const int64_t ziel = std::min<int64_t>(Zeilenlauf.Übernommen + std::max(mindestens, 0), gesamt);
    const auto frist = std::chrono::steady_clock::now() + budget;
    int64_t& zelle = Zeilenlauf.Übernommen;
    while (zelle < gesamt) {
        const bool müssen = zelle < ziel;
        if (!müssen && std::chrono::steady_clock::now() >= frist) break;
        const int32_t zeile = static_cast<int32_t>(zelle / spalten);
        // Beyond the batch a row not yet done is waited for while the budget lasts: the tick that
        // gave up at once would leave the window thread idle for a whole timer interval.
        TZeilenergebnis* e = müssen ? w.Zeile(zeile) : w.Zeile_Bis(zeile, frist);
        if (!e) break;
        if (e->Selbst_Rechnen) {
            Vorgänger_Herstellen();
            Zeile_Rechnen(k, zeile, w.Wertezeilen(), w.Texte(), true, *e);
        }
        for (int32_t c = static_cast<int32_t>(zelle % spalten); c < spalten; ++c) {
            // (the clock is read every 32 cells: a read per cell was a twentieth of the commit)
            if (zelle >= ziel && zelle % 32 == 0 && std::chrono::steady_clock::now() >= frist) return true;
            Lauf_Weiter();
            Zelle_Festschreiben(k, *e, c, w.Wertezeilen(), w.Texte());
            ++zelle;
            const TZellort ort = Zellort_Von(k, c, zeile);
            malen(ort.Lauf_X, ort.Lauf_Y, e->Zellen[static_cast<size_t>(c)].Zelle.Klasse, data);
            // the slot goes back to the workers only after its last cell is entirely committed
            if (c + 1 == spalten) w.Zeile_Erledigt(zeile);
        }
    }
    return zelle < gesamt;
}
