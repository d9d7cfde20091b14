// The upper halves of the processor's 256-bit vector registers, per thread.
//
// Our code is built for the plain 128-bit instruction set. On x86 processors with AVX, once a
// library (the windowing and picture code does) leaves the upper halves of the ymm registers in
// use without clearing them, every 128-bit floating-point instruction of the thread carries a
// false dependency on them: the cell computation then runs several times slower (measured: a
// whole map 5 times slower). A new thread may inherit its creator's register state (it does on
// some processors; others report a new thread's upper halves as free), so the workers of a pass
// started from the window thread clear them before their work as well.
#pragma once

// Clears the upper halves of the calling thread's vector registers (the instruction vzeroupper):
// call it before long floating-point work that follows foreign code. Nothing on processors without
// AVX or outside x86. It changes no value our code can see.
void Obere_Vektorhälften_Löschen();

// For the tests: whether the processor reports the calling thread's upper halves as in use
// (false where it cannot tell; Vektorzustand_Lesbar says which).
bool Vektorzustand_Lesbar();
bool Obere_Vektorhälften_Belegt();
// For the tests: puts a value into the upper half of ymm0 (only where Vektorzustand_Lesbar).
void Obere_Vektorhälften_Belegen();
