/*
 * Keeps one window per name in a shared map: the first call for a name builds it, later calls only
 * replace title and text and show it again.
 */
#include "input/ui/Fenster_Vorläufig.h"

#include <QLabel>
#include <QMap>
#include <QVBoxLayout>
#include <QWidget>

namespace {
QMap<QString, QWidget*>& Fenster() {
    static QMap<QString, QWidget*> f;
    return f;
}
}  // namespace

QWidget* Vorläufiges_Fenster_Zeigen(const std::string& name, const std::string& titel, const std::string& text) {
    QString n = QString::fromStdString(name);
    QWidget*& w = Fenster()[n];
    if (!w) {
        w = new QWidget(nullptr, Qt::Window);
        w->setObjectName(n);
        auto* l = new QLabel(w);
        l->setObjectName("Label1");
        auto* lay = new QVBoxLayout(w);
        lay->addWidget(l);
        w->resize(420, 160);
    }
    w->setWindowTitle(QString::fromStdString(titel.empty() ? name : titel));
    // The label is found by the object name given at creation, so both strings must match or
    // findChild returns null.
    w->findChild<QLabel*>("Label1")->setText(QString::fromStdString(text));
    w->show();
    return w;
}

QWidget* Vorläufiges_Fenster(const std::string& name) { return Fenster().value(QString::fromStdString(name), nullptr); }
