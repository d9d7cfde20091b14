// The start window: shown while the program loads, then hidden (never closed).
#include "startup/ui/Starteinstiege.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Bildschirm.h"
#include "platform/ui/Fensteraktivierung.h"
#include "common/Records.h"

namespace {

// A parentless window with one centred, wrapping label. It has no logic of its own; the functions
// below show and hide it.
class Start : public QWidget {
public:
    Start() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName(QStringLiteral("Start"));
        setFixedSize(420, 140);
        Label1 = new QLabel(this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setAlignment(Qt::AlignCenter);
        Label1->setWordWrap(true);
        auto* l = new QVBoxLayout(this);
        l->addWidget(Label1);
        // load: centred, captions from the language table
        Fenster_Zentrieren(this);
        // Title and text are copied once, so the language table has to be read before the first
        // Start_Zeigen, as Programmstart_Ablauf does.
        setWindowTitle(QString::fromStdString(Sprachtexte[0]));
        Label1->setText(QString::fromStdString(Sprachtexte[1]));
    }
    QLabel* Label1;
};

// Turns null if the window is deleted, and Start_Fenster then creates another.
QPointer<Start> fenster;

}  // namespace

QWidget* Start_Fenster() {
    if (!fenster) fenster = new Start;
    return fenster;
}

void Start_Zeigen() { Fenster_Zeigen(Start_Fenster()); }
// Goes through Start_Fenster, so hiding before any showing creates the window and leaves it
// hidden.
void Start_Verbergen() { Start_Fenster()->hide(); }
