/*
 * Lets the Qt-free commit code work on the real input form: each Formzugriff call turns a Kasten
 * or Option into its widget and passes the request on.
 */
#include "input/ui/Stationsübernahme.h"

#include <QRadioButton>

#include "input/ui/Eingabe.h"
#include "platform/ui/Steuerereignisse.h"
#include "input/Stationsübernahme.h"

namespace {
QWidget* Box(const Eingabe& form, Kasten k) { return form.Feldbox(k); }
// The cast yields nullptr for anything but a radio button and callers use the result unchecked, so
// each Option needs a matching button.
QRadioButton* Knopf(const Eingabe& form, Option o) { return qobject_cast<QRadioButton*>(form.Element(Optionsname(o))); }
}  // namespace

std::string Formzugriff::Text(Kasten k) const { return Text_Von(Box(form_, k)); }
// Without the leading :: the name would find this member instead of the free function.
void Formzugriff::Text_Setzen(Kasten k, const std::string& text) { ::Text_Setzen(Box(form_, k), text); }
bool Formzugriff::Gewählt(Option o) const { return Knopf(form_, o)->isChecked(); }
void Formzugriff::Wählen(Option o) { Option_Wählen(Knopf(form_, o)); }
void Formzugriff::Fokus_Setzen(Kasten k) { ::Fokus_Setzen(Box(form_, k)); }
void Formzugriff::Sichtbar_Setzen(Kasten k, bool sichtbar) { Box(form_, k)->setVisible(sichtbar); }
void Formzugriff::Freigeben(Kasten k, bool frei) { Box(form_, k)->setEnabled(frei); }

void Eingaben_Übernehmen(int16_t& fehlgeschlagen) {
    // The form is dereferenced at once, so it must already exist.
    Formzugriff form(*Eingabe_Form());
    Eingaben_Übernehmen(form, fehlgeschlagen);
}
