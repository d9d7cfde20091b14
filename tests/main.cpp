#include <QApplication>
#include <QtGlobal>
#include <gtest/gtest.h>

#include "platform/ui/Bildschirm.h"
#include "platform/ui/Qt_Texte.h"
#include "platform/ui/Steuerereignisse.h"
#include "startup/ui/Fensterverbindung.h"
#include "Ausgangszustand.h"

// One application object for every test; windows are created on the offscreen platform with a
// fixed 1024 x 768 screen unless the caller chose a platform.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUOR_SOURCE_DIR "/tests/fixtures/screen-1024x768.json");
    QApplication app(argc, argv);
    // as the program's start does
    Fenster_Verbinden();
    Qt_Texte_Laden();
    Beschriftungen_Schlicht();
    Knopfbedienung_Einrichten();
    ::testing::UnitTest::GetInstance()->listeners().Append(new Ausgangszustand);
    return RUN_ALL_TESTS();
}
