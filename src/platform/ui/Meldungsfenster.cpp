/*
 * Puts the program's messages and questions into modal Qt boxes. The three methods of the class
 * all go through one helper, which blocks until the box is answered.
 */
#include "platform/ui/Meldungsfenster.h"

#include <QMessageBox>
#include <QString>

#include "platform/ui/Fensteraktivierung.h"

namespace {

int Zeigen_Mit(const std::string& text, QMessageBox::StandardButtons knöpfe, QMessageBox::StandardButton vorgabe,
               const QString& titel = QStringLiteral("Quor")) {
    QString t = QString::fromStdString(text);
    // Message texts may carry Windows line ends; Qt's text needs only the line feed.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::NoIcon, titel, t, knöpfe, Aktives_Programmfenster());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(vorgabe);
    return box.exec();
}

}  // namespace

void Meldungsfenster::Zeigen(const std::string& text) { Zeigen_Mit(text, QMessageBox::Ok, QMessageBox::Ok); }

void Meldungsfenster::Zeigen_Mit_Titel(const std::string& titel, const std::string& text) {
    Zeigen_Mit(text, QMessageBox::Ok, QMessageBox::Ok, QString::fromStdString(titel));
}

bool Meldungsfenster::Fragen(const std::string& text) {
    // Anything but Yes, leaving the box with Escape included, counts as no.
    return Zeigen_Mit(text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void Meldungsfenster_Einrichten() {
    // Static, because the service is handed this object's address, which must outlive the call.
    static Meldungsfenster fenster;
    if (!Meldungsprotokoll_Aktiv()) Meldungsdienst_Setzen(&fenster);
}
