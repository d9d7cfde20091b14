// The system's description of a failed file operation, in the program's language: the messages
// that end in it are German whatever language the system speaks.
#pragma once

#include <string>

// A German description of the error number (errno); an unknown number gives a general text with
// the number.
std::string Systemfehler_Text(int fehler);
