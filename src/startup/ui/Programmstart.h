#pragma once

#include <string>

class QApplication;

// Runs the start-up sequence and then the event loop; returns the exit status.
int Programm_Starten(QApplication& app, int argc, char** argv);

// The start-up steps up to the hand-over to the windows, in the current folder. Returns -1 when
// the program lives on in its windows, else the exit status of a start-up that ends the program.
int Programmstart_Ablauf(const std::string& argument);

// The program's argument as one text, as the run-file branch expects it.
std::string Argumenttext(int argc, char** argv);
