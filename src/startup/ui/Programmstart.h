#pragma once

class QApplication;

// Runs the start-up sequence and then the event loop; returns the exit status.
int Programm_Starten(QApplication& app, int argc, char** argv);
