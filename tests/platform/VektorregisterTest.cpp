// The upper halves of the vector registers: put in use, seen in use, cleared.
#include "platform/Vektorregister.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Vektorregister, ClearingLeavesTheUpperHalvesFree) {
    if (!Vektorzustand_Lesbar()) GTEST_SKIP() << "the processor does not report the register state";
    Obere_Vektorhälften_Belegen();
    EXPECT_TRUE(Obere_Vektorhälften_Belegt());
    Obere_Vektorhälften_Löschen();
    EXPECT_FALSE(Obere_Vektorhälften_Belegt());
}

// Why the workers clear them too: a thread starts with the registers of the thread that made it.
TEST(Vektorregister, ANewThreadInheritsTheUpperHalvesInUse) {
    if (!Vektorzustand_Lesbar()) GTEST_SKIP() << "the processor does not report the register state";
    Obere_Vektorhälften_Belegen();
    bool belegt = false, danach = true;
    std::thread t([&] {
        belegt = Obere_Vektorhälften_Belegt();
        Obere_Vektorhälften_Löschen();
        danach = Obere_Vektorhälften_Belegt();
    });
    t.join();
    Obere_Vektorhälften_Löschen();
    EXPECT_TRUE(belegt);
    EXPECT_FALSE(danach);
}

}  // namespace
