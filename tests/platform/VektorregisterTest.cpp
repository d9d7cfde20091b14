// The upper halves of the vector registers: put in use, seen in use, cleared.
#include "platform/Vektorregister.h"

#include <gtest/gtest.h>

namespace {

TEST(Vektorregister, ClearingLeavesTheUpperHalvesFree) {
    if (!Vektorzustand_Lesbar()) GTEST_SKIP() << "the processor does not report the register state";
    Obere_Vektorhälften_Belegen();
    EXPECT_TRUE(Obere_Vektorhälften_Belegt());
    Obere_Vektorhälften_Löschen();
    EXPECT_FALSE(Obere_Vektorhälften_Belegt());
}

}  // namespace
