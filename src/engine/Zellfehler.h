// What a model's computation of one cell reports besides its value. The models show no message:
// the pass counts the failed cells and shows one message for them when it ends.
#pragma once

#include <cstdint>

enum class Zellfehler : int16_t {
    Keiner = 0,
    // an index outside its bounds, an invalid argument, an overflow or a result that is not a
    // finite number: the cell keeps the value it had
    Laufzeitfehler = 1,
};
