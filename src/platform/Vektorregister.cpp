#include "platform/Vektorregister.h"

#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>

namespace {

bool Mit_Avx() {
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

// XGETBV with ECX = 1 gives the register components in use (bit 2: the upper ymm halves); the
// processor has it when CPUID leaf 0DH, sub-leaf 1 sets EAX bit 2.
bool Mit_Xinuse() {
    static const bool da = [] {
        unsigned a, b, c, d;
        if (!Mit_Avx() || __get_cpuid_max(0, nullptr) < 0xD) return false;
        __cpuid_count(0xD, 1, a, b, c, d);
        return (a & 4u) != 0;
    }();
    return da;
}

}  // namespace

void Obere_Vektorhälften_Löschen() {
    if (Mit_Avx()) asm volatile("vzeroupper");
}

bool Vektorzustand_Lesbar() { return Mit_Xinuse(); }

bool Obere_Vektorhälften_Belegt() {
    if (!Mit_Xinuse()) return false;
    uint32_t lo, hi;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & 4u) != 0;
}

void Obere_Vektorhälften_Belegen() {
    if (Mit_Xinuse()) asm volatile("vpcmpeqd %%ymm0, %%ymm0, %%ymm0" ::: "xmm0");
}

#else

void Obere_Vektorhälften_Löschen() {}
bool Vektorzustand_Lesbar() { return false; }
bool Obere_Vektorhälften_Belegt() { return false; }
void Obere_Vektorhälften_Belegen() {}

#endif
