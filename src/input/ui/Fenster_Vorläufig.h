// Stand-ins for the windows that the input form opens and that are not built yet: each shows its
// name as title and the caption it was opened with, so that a user sees what would open.
#pragma once

#include <string>

class QWidget;

// Shows (creating on first use) the stand-in window `name` with a title and a line of text.
QWidget* Vorläufiges_Fenster_Zeigen(const std::string& name, const std::string& titel, const std::string& text);
// The stand-in window of that name, nullptr when it was never opened.
QWidget* Vorläufiges_Fenster(const std::string& name);
