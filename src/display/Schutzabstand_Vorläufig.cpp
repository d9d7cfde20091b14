// Stand-in of the protection-ratio dialog until it is built: a small window named Schutzabstand
// with its first line of text, and a count of its calls.
#include "display/Schutzabstand.h"
#include "display/Schutzabstand_Vorläufig.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "startup/Records.h"

namespace {
QWidget* fenster = nullptr;
}

QWidget* Schutzabstand_Fenster() { return fenster; }

void Schutzabstand_Zeigen() {
    ++Schutzabstand_Aufrufe;
    if (!fenster) {
        // the dialog has no caption of its own; its first label says what it asks
        fenster = new QWidget(nullptr, Qt::Dialog);
        fenster->setObjectName(QStringLiteral("Schutzabstand"));
        fenster->setAttribute(Qt::WA_QuitOnClose, false);
        auto* label = new QLabel(fenster);
        label->setObjectName(QStringLiteral("Label1"));
        (new QVBoxLayout(fenster))->addWidget(label);
        fenster->resize(320, 120);
    }
    fenster->findChild<QLabel*>(QStringLiteral("Label1"))->setText(QString::fromStdString(Sprachtexte[380]));
    fenster->show();
}
