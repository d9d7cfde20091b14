// Stand-in until the curve tables are filled from their constants.
#include "engine/Ausbreitungskurven.h"

void Ausbreitungskurven_Laden_1() {}
void Ausbreitungskurven_Laden_2() {}
void Ausbreitungskurven_Laden_3() {}
