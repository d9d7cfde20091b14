// Overlay data files under the data folder's Border tree: the readers and Regionen_Einlesen live
// in the Qt-free run library.
#pragma once

#include "run/Overlaydaten.h"
