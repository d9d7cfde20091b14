// The start window: shown while the program loads, then hidden (never closed).
#pragma once

class QWidget;

QWidget* Start_Fenster();  // created on first use
void Start_Zeigen();
void Start_Verbergen();
