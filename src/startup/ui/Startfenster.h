// The start window: shown while the program loads, then hidden (never closed).
#pragma once

#include "platform/ui/Fenstereinstiege.h"
