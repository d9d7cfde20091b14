// The progress window of the terrain load: a scale from 0 to 100 % and a growing red bar.
#pragma once

#include "engine/Fortschrittsanzeige.h"

#include <QWidget>
#include <array>

class QLabel;

class Fortschritt : public QWidget, public Fortschrittsanzeige {
public:
    explicit Fortschritt(QWidget* parent = nullptr);

    // Fortschrittsanzeige
    void Zeigen() override;
    void Balken(int32_t länge) override;
    void Ereignisse_Verarbeiten() override;
    void Verbergen() override;

    QLabel* LabTM;
    std::array<QLabel*, 11> LabP{};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Form_Load();
    void Skala_Anlegen();

    int x0_ = 0, x1_ = 0, y0_ = 0;
    std::array<int, 11> striche_{};
    int balken_ = 0;
    bool skala_ = false;
};

// The one progress window of the program (created on first use).
Fortschritt& Fortschritt_Fenster();
// Creates the window and lets the terrain loader report to it.
void Fortschritt_Einrichten();
