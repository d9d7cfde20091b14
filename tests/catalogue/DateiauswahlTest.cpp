// What the file picker decides without its window: the order of the drives, the drive of a
// folder, and the path of a chosen file.
#include <gtest/gtest.h>

#include "catalogue/Dateiauswahl.h"

namespace {

using Liste = std::vector<std::string>;

TEST(Dateiauswahl, WurzelZuerstDannNachNamenJedesEinmal) {
    EXPECT_EQ(Laufwerke_Ordnen({"/media/usb", "/boot", "/", "/media/usb", "/data"}),
              (Liste{"/", "/boot", "/data", "/media/usb"}));
    EXPECT_EQ(Laufwerke_Ordnen({}), Liste{});
}

TEST(Dateiauswahl, LaufwerkIstDerLängsteEinhängepunkt) {
    const Liste l{"/", "/media/usb", "/media/usb2"};
    EXPECT_EQ(Laufwerk_Von("/home/anna", l), "/");
    EXPECT_EQ(Laufwerk_Von("/media/usb", l), "/media/usb");
    EXPECT_EQ(Laufwerk_Von("/media/usb/daten", l), "/media/usb");
    EXPECT_EQ(Laufwerk_Von("/media/usb2/x", l), "/media/usb2");
    EXPECT_EQ(Laufwerk_Von("/media/usbx", l), "/");  // a name that only begins like the mount
    EXPECT_EQ(Laufwerk_Von("relativ", l), "");
}

TEST(Dateiauswahl, PfadMitEinemTrenner) {
    EXPECT_EQ(Dateiauswahl_Pfad("/home/anna", "a2a.dat"), "/home/anna/a2a.dat");
    EXPECT_EQ(Dateiauswahl_Pfad("/", "a2a.dat"), "/a2a.dat");  // a file in the root folder
    EXPECT_EQ(Dateiauswahl_Pfad("/media/usb/", "x y.txt"), "/media/usb/x y.txt");
}

}  // namespace
