/*
 * Hands Qt's German texts to the application and remembers success in a static pointer, so
 * repeated calls do nothing more.
 */
#include "platform/ui/Qt_Texte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool Qt_Texte_Laden() {
    static QTranslator* übersetzung = nullptr;
    if (übersetzung) return true;
    if (!QCoreApplication::instance()) return false;
    auto* t = new QTranslator(QCoreApplication::instance());
    // the interface is German whatever language the system speaks
    if (!t->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return false;
    }
    // Set only after both steps succeeded, so a failed call can be repeated.
    übersetzung = t;
    return true;
}
